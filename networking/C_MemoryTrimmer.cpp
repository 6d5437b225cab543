#include "networking/C_MemoryTrimmer.h"

#include "networking/C_Thread.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

constexpr std::chrono::milliseconds C_MemoryTrimmer::TRIM_INTERVAL;

C_MemoryTrimmer::C_MemoryTrimmer() : m_Thread(new C_Thread(this, &C_MemoryTrimmer::trimLoop)) {}

C_MemoryTrimmer::~C_MemoryTrimmer()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Stopping = true;
    }
    m_WakeUp.notify_one();
    delete m_Thread;
}

bool C_MemoryTrimmer::observe(std::size_t held, std::chrono::steady_clock::time_point now)
{
    // The count has settled when it is the same twice in a row: the
    // connections that were ending have all been released.
    const bool settled = held == m_Last;
    m_Last = held;
    if (held > m_Peak)
        m_Peak = held;
    if (!settled || m_Peak - held < TRIM_DROP)
        return false;
    if (m_Trimmed && now - m_LastTrim < TRIM_INTERVAL)
        return false; // the drop waits for the interval to pass
    m_Trimmed = true;
    m_LastTrim = now;
    m_Peak = held;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_TrimWanted = true;
    }
    m_WakeUp.notify_one();
    return true;
}

void C_MemoryTrimmer::trimLoop()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    for (;;)
    {
        m_WakeUp.wait(lock, [this] { return m_TrimWanted || m_Stopping; });
        if (m_Stopping)
            return;
        m_TrimWanted = false;
        lock.unlock();
#if defined(__GLIBC__)
        ::malloc_trim(0);
#endif
        lock.lock();
    }
}
