#pragma once
// Time sources of the platform: a high-resolution counter with its frequency
// (CLOCK_MONOTONIC in nanoseconds) and a 32-bit millisecond timer that wraps
// after 2^32 ms. Tests replace the source to drive the clocks built on it.

#include <cstdint>
#include <functional>

namespace Platform
{
struct ClockSource
{
    // Ticks per second of the counter; false when there is no counter.
    std::function<bool(std::int64_t& ticksPerSecond)> counterFrequency;
    std::function<std::int64_t()> counter;
    std::function<std::uint32_t()> milliseconds;
};

bool performanceCounterFrequency(std::int64_t& ticksPerSecond);
std::int64_t performanceCounter();
std::uint32_t millisecondTimer();

// Installs a replacement source; a member left empty keeps the system's.
// An empty ClockSource restores the system's source.
void setClockSource(const ClockSource& source);
} // namespace Platform
