#pragma once
// Base of objects that carry their own recursive mutex (the guarded console
// streams among them). Users lock the mutex directly, for as long as a sequence
// of operations must stay together:
//     C_RecursiveMutex::scoped_lock lock(std::mtcout.m_Mutex);

#include "foundation/C_RecursiveMutex.h"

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

    C_RecursiveMutex m_Mutex;
};
} // namespace std
