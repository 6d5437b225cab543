#include "networking/C_Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
// Waits, for at most ten seconds, until the condition holds.
template <class Condition>
bool waitFor(Condition condition)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// An owner whose worker loops poll its own stop flag, as the socket classes do.
class Owner
{
public:
    ~Owner()
    {
        m_Stop = true;
        delete m_First;
        delete m_Second;
    }
    void startOne() { m_First = new C_Thread(this, &Owner::first); }
    void startBoth()
    {
        m_First = new C_Thread(this, &Owner::first);
        m_Second = new C_Thread(this, &Owner::second);
    }

    std::atomic<bool> m_Stop{false};
    std::atomic<bool> m_FirstRunning{false};
    std::atomic<bool> m_SecondRunning{false};
    std::atomic<bool> m_SawEachOther{false};
    std::atomic<int> m_Passes{0};

private:
    void first()
    {
        m_FirstRunning = true;
        while (!m_Stop)
        {
            ++m_Passes;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void second()
    {
        m_SecondRunning = true;
        // Both bodies run at once: this one sees the other running.
        if (waitFor([this] { return m_FirstRunning.load(); }))
            m_SawEachOther = true;
        while (!m_Stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    C_Thread* m_First = nullptr;
    C_Thread* m_Second = nullptr;
};
} // namespace

TEST(Thread, CallableThatReturnsAtOnceRunsOnceAndIsJoined)
{
    std::atomic<int> calls{0};
    std::thread::id worker;
    {
        C_Thread thread([&] {
            worker = std::this_thread::get_id();
            ++calls;
        });
    }
    EXPECT_EQ(1, calls.load());
    EXPECT_NE(std::this_thread::get_id(), worker); // it ran on a thread of its own
}

TEST(Thread, OwnerStopsItsLoopThenDestroysTheHandle)
{
    auto* owner = new Owner;
    owner->startOne();
    ASSERT_TRUE(waitFor([&] { return owner->m_Passes.load() > 2; }));
    delete owner; // raises the stop flag, then joins
    SUCCEED();
}

TEST(Thread, TwoHandlesOnOneObjectRunTogether)
{
    Owner owner;
    owner.startBoth();
    ASSERT_TRUE(waitFor([&] { return owner.m_SecondRunning.load() && owner.m_SawEachOther.load(); }));
    EXPECT_TRUE(owner.m_FirstRunning.load());
}
