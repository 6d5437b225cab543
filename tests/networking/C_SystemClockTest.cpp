#include "networking/C_Chronometer.h"
#include "networking/C_SystemClock.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// Replaces the platform's time source by counters the test sets, and makes
// the next clock constructed set up the clock statics again. Everything is
// put back afterwards.
class InjectedClock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Saved = {C_SystemClock::ms_HPTimerInitialized, C_SystemClock::ms_HighResolutionTimerAvailable,
                   C_SystemClock::ms_ProcFrequency, C_SystemClock::ms_Resolution};
        C_SystemClock::ms_HPTimerInitialized = false;
        C_SystemClock::ms_Resolution = 0.001;
    }
    void TearDown() override
    {
        Platform::setClockSource(Platform::ClockSource());
        C_SystemClock::ms_HPTimerInitialized = m_Saved.initialized;
        C_SystemClock::ms_HighResolutionTimerAvailable = m_Saved.available;
        C_SystemClock::ms_ProcFrequency = m_Saved.frequency;
        C_SystemClock::ms_Resolution = m_Saved.resolution;
    }
    // A counter of the given frequency (0: no counter) and a millisecond timer.
    void inject(std::int64_t frequency)
    {
        Platform::ClockSource source;
        source.counterFrequency = [frequency](std::int64_t& ticks) {
            ticks = frequency;
            return frequency > 0;
        };
        source.counter = [this] { return m_Count; };
        source.milliseconds = [this] { return m_Milliseconds; };
        Platform::setClockSource(source);
    }

    std::int64_t m_Count = 0;
    std::uint32_t m_Milliseconds = 0;

private:
    struct
    {
        bool initialized;
        int available;
        std::int64_t frequency;
        double resolution;
    } m_Saved{};
};
} // namespace

TEST_F(InjectedClock, HighResolutionCounterGivesTicksOverFrequency)
{
    inject(1000);
    m_Count = 5000;
    C_SystemClock clock;
    EXPECT_TRUE(C_SystemClock::ms_HPTimerInitialized);
    EXPECT_NE(0, C_SystemClock::ms_HighResolutionTimerAvailable);
    EXPECT_EQ(1000, C_SystemClock::ms_ProcFrequency);
    EXPECT_DOUBLE_EQ(0.001, C_SystemClock::ms_Resolution);
    EXPECT_DOUBLE_EQ(0.0, clock.get_seconds());
    m_Count = 7500;
    EXPECT_DOUBLE_EQ(2.5, clock.get_seconds());
}

TEST_F(InjectedClock, WithoutCounterTheMillisecondTimerCountsAndWraps)
{
    inject(0);
    struct Case
    {
        std::uint32_t start, now;
        double seconds;
    };
    const Case cases[] = {
        {100, 100, 0.0},
        {100, 101, 0.001},           // steps of one millisecond
        {100, 1100, 1.0},
        {0xFFFFFF00u, 0x100u, 0.512}, // across the wrap of the 32-bit timer
    };
    for (const Case& c : cases)
    {
        m_Milliseconds = c.start;
        C_SystemClock clock;
        EXPECT_EQ(0, C_SystemClock::ms_HighResolutionTimerAvailable);
        m_Milliseconds = c.now;
        EXPECT_DOUBLE_EQ(c.seconds, clock.get_seconds()) << c.start << " -> " << c.now;
    }
}

TEST_F(InjectedClock, ChronometerPausesAndRuns)
{
    inject(1); // one tick per second: m_Count is the clock's seconds
    {
        // Resumed, two seconds running, paused, one second more, resumed: 2 s.
        C_Chronometer chrono;
        EXPECT_TRUE(chrono.isPaused());
        EXPECT_EQ(0.0, chrono.getTime());
        chrono.resume();
        m_Count = 2;
        EXPECT_DOUBLE_EQ(2.0, chrono.getTime());
        chrono.pause();
        m_Count = 3;
        chrono.pause(); // already paused: nothing
        EXPECT_DOUBLE_EQ(2.0, chrono.getTime());
        chrono.resume();
        EXPECT_DOUBLE_EQ(2.0, chrono.getTime());
        m_Count = 4;
        chrono.resume(); // already running: nothing
        EXPECT_DOUBLE_EQ(3.0, chrono.getTime());
    }
    m_Count = 0;
    {
        // Rate 0.5 set after two seconds running: 2.5 s one second later.
        C_Chronometer chrono;
        chrono.resume();
        m_Count = 2;
        chrono.setRate(0.5);
        EXPECT_FALSE(chrono.isPaused());
        m_Count = 3;
        EXPECT_DOUBLE_EQ(2.5, chrono.getTime());
        // While paused the rate is only stored.
        chrono.pause();
        chrono.setRate(4.0);
        m_Count = 10;
        EXPECT_DOUBLE_EQ(2.5, chrono.getTime());
        EXPECT_EQ(4.0, chrono.getRate());
    }
    m_Count = 0;
    {
        C_Chronometer chrono;
        chrono.setTime(1500.0);
        EXPECT_DOUBLE_EQ(1.5, chrono.getTime());
        EXPECT_TRUE(chrono.isPaused());
        chrono.resume();
        m_Count = 1;
        chrono.setTime(1500.0); // running: set, and it keeps running from there
        EXPECT_FALSE(chrono.isPaused());
        m_Count = 3;
        EXPECT_DOUBLE_EQ(3.5, chrono.getTime());
    }
}

TEST(SystemClock, CountsForwardFromItsConstruction)
{
    C_SystemClock clock;
    double previous = clock.get_seconds();
    EXPECT_GE(previous, 0.0);
    for (int i = 0; i < 1000; ++i)
    {
        const double now = clock.get_seconds();
        EXPECT_GE(now, previous);
        previous = now;
    }
    EXPECT_LT(previous, 3600.0);
    // The library's clock started when the library was loaded, before this one.
    EXPECT_GE(systemclock.get_seconds(), clock.get_seconds());
}
