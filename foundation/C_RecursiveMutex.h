#pragma once
// The recursive mutex of the guarded objects (std::C_MutexMonitoredObject): a
// boost::recursive_mutex that also keeps which thread holds it and how many
// times. A thread can so ask whether it holds the mutex (the guarded object's
// destructor releases one level of its own hold) without an unlock that fails
// and without a look into the C library's private mutex state; the thread
// checker sees only ordinary locks, unlocks and atomic reads.
//
// Locked and unlocked with boost's scoped lock:
//     C_RecursiveMutex::scoped_lock lock(object.m_Mutex);

#include <boost/core/noncopyable.hpp>
#include <boost/thread/lock_types.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include <atomic>
#include <thread>

class C_RecursiveMutex : private boost::noncopyable
{
public:
    typedef boost::unique_lock<C_RecursiveMutex> scoped_lock;

    C_RecursiveMutex();

    void lock();
    bool try_lock();
    // Releases one level of the calling thread's hold; boost::lock_error
    // (nothing changed) when the calling thread does not hold the mutex.
    void unlock();

    // True while the calling thread holds the mutex, at any depth.
    bool heldByCallingThread() const;
    // Releases one level when the calling thread holds the mutex and tells
    // whether it did; a mutex that is free or held by another thread is left
    // as it is.
    bool releaseOneLevelIfHeld();

private:
    // Called by the holder just after it took the mutex.
    void taken();

    boost::recursive_mutex m_Mutex;
    // The holding thread (no thread while free). Only the holder writes it,
    // with its own id after it locks and with no id before its last unlock,
    // so a thread reading its own id there is exact whatever others do.
    std::atomic<std::thread::id> m_Holder;
    // Levels held; read and written by the holder only, under the mutex.
    unsigned long m_Depth;
};
