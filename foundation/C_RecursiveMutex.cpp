/*
 * Wraps a boost recursive mutex with a record of its holder and depth. Both ways of locking update
 * the record through taken() once the mutex is acquired, and unlock checks it before changing
 * anything.
 */
#include "foundation/C_RecursiveMutex.h"

#include <boost/thread/exceptions.hpp>

#include <cerrno>

C_RecursiveMutex::C_RecursiveMutex() : m_Holder(std::thread::id()), m_Depth(0) {}

void C_RecursiveMutex::taken()
{
    if (m_Depth++ == 0)
        m_Holder.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

void C_RecursiveMutex::lock()
{
    m_Mutex.lock();
    taken();
}

bool C_RecursiveMutex::try_lock()
{
    if (!m_Mutex.try_lock())
        return false;
    taken();
    return true;
}

void C_RecursiveMutex::unlock()
{
    if (!heldByCallingThread())
        throw boost::lock_error(EPERM, "unlock of a recursive mutex the calling thread does not hold");
    // The holder is cleared before the mutex is let go, because afterwards another thread may
    // already have stored its own id.
    if (--m_Depth == 0)
        m_Holder.store(std::thread::id(), std::memory_order_relaxed);
    m_Mutex.unlock();
}

bool C_RecursiveMutex::heldByCallingThread() const
{
    return m_Holder.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

bool C_RecursiveMutex::releaseOneLevelIfHeld()
{
    if (!heldByCallingThread())
        return false;
    unlock();
    return true;
}
