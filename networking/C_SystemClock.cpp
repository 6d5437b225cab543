/*
 * Measures elapsed seconds as the difference between a start reading taken in the constructor and
 * a reading taken in get_seconds. The first construction settles the timer source and its scale
 * for all clocks, so every later difference is multiplied by one shared ms_Resolution.
 */
#include "networking/C_SystemClock.h"

#include "platform/Clock.h"

bool C_SystemClock::ms_HPTimerInitialized = false;
int C_SystemClock::ms_HighResolutionTimerAvailable = -1;
std::int64_t C_SystemClock::ms_ProcFrequency = 0;
double C_SystemClock::ms_Resolution = 0.001;

C_SystemClock systemclock;

C_SystemClock::C_SystemClock() : m_StartCount(0), m_StartTime(0), m_CurrentCount(0)
{
    if (!ms_HPTimerInitialized)
    {
        std::int64_t frequency = 0;
        // A reported frequency of zero counts as no counter, which keeps the division below from
        // dividing by zero.
        const bool available = Platform::performanceCounterFrequency(frequency) && frequency > 0;
        ms_HighResolutionTimerAvailable = available ? -1 : 0;
        ms_ProcFrequency = frequency;
        // At 10,000,000 counts per second this gives 0.0000001; without a counter the initial
        // 0.001 stays, which suits milliseconds.
        if (available)
            ms_Resolution = 1.0 / static_cast<double>(frequency);
        ms_HPTimerInitialized = true;
    }
    if (ms_HighResolutionTimerAvailable)
        m_StartCount = Platform::performanceCounter();
    else
        m_StartTime = Platform::millisecondTimer();
}

C_SystemClock::~C_SystemClock() = default;

double C_SystemClock::get_seconds() const
{
    if (ms_HighResolutionTimerAvailable)
    {
        m_CurrentCount = Platform::performanceCounter();
        return static_cast<double>(m_CurrentCount - m_StartCount) * ms_Resolution;
    }
    // Unsigned 32-bit difference: correct across one wrap of the timer.
    const std::uint32_t elapsed = Platform::millisecondTimer() - m_StartTime;
    return static_cast<double>(elapsed) * ms_Resolution;
}
