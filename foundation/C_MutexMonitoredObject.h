#pragma once
// Base of objects that carry their own recursive mutex (the guarded console
// streams among them). Users lock the mutex directly, for as long as a sequence
// of operations must stay together:
//     boost::recursive_mutex::scoped_lock lock(std::mtcout.m_Mutex);

#include <boost/thread/recursive_mutex.hpp>

namespace std
{
class C_MutexMonitoredObject
{
public:
    C_MutexMonitoredObject();
    // Releases one level of the lock when the destroying thread still holds it,
    // then destroys the mutex.
    virtual ~C_MutexMonitoredObject();

    C_MutexMonitoredObject(const C_MutexMonitoredObject&) = delete;
    C_MutexMonitoredObject& operator=(const C_MutexMonitoredObject&) = delete;

    boost::recursive_mutex m_Mutex;
};
} // namespace std

namespace MutexMonitoring
{
// Releases one level of `mutex` when the calling thread holds it and tells
// whether it did; a mutex that is free or held by another thread is left as it is.
bool releaseOneLevelIfHeld(boost::recursive_mutex& mutex);
} // namespace MutexMonitoring
