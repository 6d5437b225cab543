/*
 * A reading comes from one process-wide ClockSource when its member is set, and from
 * CLOCK_MONOTONIC otherwise. The members are tested one by one, so a source with counter but no
 * counterFrequency has its ticks taken as nanoseconds.
 */
#include "platform/Clock.h"

#include <time.h>

namespace Platform
{
namespace
{
ClockSource& replacement()
{
    static ClockSource source;
    return source;
}

std::int64_t monotonicNanoseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before multiplying: 2 s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}
} // namespace

bool performanceCounterFrequency(std::int64_t& ticksPerSecond)
{
    if (replacement().counterFrequency)
        return replacement().counterFrequency(ticksPerSecond);
    ticksPerSecond = 1000000000LL;
    return true;
}

std::int64_t performanceCounter()
{
    if (replacement().counter)
        return replacement().counter();
    return monotonicNanoseconds();
}

std::uint32_t millisecondTimer()
{
    if (replacement().milliseconds)
        return replacement().milliseconds();
    // Truncated to 32 bits: the timer wraps as the millisecond timers do.
    return static_cast<std::uint32_t>(monotonicNanoseconds() / 1000000LL);
}

void setClockSource(const ClockSource& source) { replacement() = source; }
} // namespace Platform
