#pragma once
// Monotonic seconds counter. It counts with the platform's high-resolution
// counter when there is one, else with the 32-bit millisecond timer (whose
// difference wraps after 2^32 ms, about 49.7 days). The counter's frequency
// is asked once per process, by the first clock constructed: `systemclock`,
// built when the library is loaded.

#include <cstdint>

class C_SystemClock
{
public:
    C_SystemClock();
    virtual ~C_SystemClock();

    // Seconds since this clock was constructed. Writes m_CurrentCount: one
    // clock object is read by one thread at a time.
    double get_seconds() const;

    static bool ms_HPTimerInitialized;
    static int ms_HighResolutionTimerAvailable;
    static std::int64_t ms_ProcFrequency;
    static double ms_Resolution;

private:
    std::int64_t m_StartCount;
    std::uint32_t m_StartTime;
    mutable std::int64_t m_CurrentCount;
};

// The library's clock; its seconds count from the library's load.
extern C_SystemClock systemclock;
