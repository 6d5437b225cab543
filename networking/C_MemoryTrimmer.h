#pragma once
// Hands the allocator's free memory back to the system, on a thread of its
// own, when the connections a server holds have dropped by many since the
// last time, and at most once per interval. The C library keeps what threads
// freed in their arenas for reuse, which would hold the peak of a crowd of
// connections for the life of the process; trimming after every connection
// that ends would only cost time, as the next connections fault the same
// memory in again.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

class C_Thread;

class C_MemoryTrimmer
{
public:
    // A drop of this many connections held (their buffers alone are about
    // half a megabyte each) is worth a trim.
    static const std::size_t TRIM_DROP = 32;
    // The least time between two trims.
    static constexpr std::chrono::milliseconds TRIM_INTERVAL{5000};

    C_MemoryTrimmer();
    // Waits for a trim under way.
    ~C_MemoryTrimmer();
    C_MemoryTrimmer(const C_MemoryTrimmer&) = delete;
    C_MemoryTrimmer& operator=(const C_MemoryTrimmer&) = delete;

    // Told the connections held now (after the ended ones were released):
    // when they have settled at least TRIM_DROP below their peak since the
    // last trim, and the interval has passed, wakes the trimming thread and
    // returns true. Called by one thread (the accept thread); never waits.
    bool observe(std::size_t held, std::chrono::steady_clock::time_point now);

private:
    void trimLoop();

    std::size_t m_Peak = 0;
    std::size_t m_Last = 0;
    bool m_Trimmed = false;
    std::chrono::steady_clock::time_point m_LastTrim;

    std::mutex m_Mutex;
    std::condition_variable m_WakeUp;
    bool m_TrimWanted = false;
    bool m_Stopping = false;
    C_Thread* m_Thread;
};
