#include "foundation/C_MutexMonitoredObject.h"

#include <pthread.h>

#ifndef BOOST_THREAD_HAS_PTHREAD_MUTEXATTR_SETTYPE
#error "boost::recursive_mutex is expected to be a recursive pthread mutex"
#endif

namespace MutexMonitoring
{
bool releaseOneLevelIfHeld(boost::recursive_mutex& mutex)
{
    // POSIX: unlocking a recursive mutex that the calling thread does not own
    // (free, or held by another thread) fails with EPERM and changes nothing;
    // for its owner it releases one level. So the unlock itself tells whether
    // the mutex was held, with no look into the mutex's private state.
    return pthread_mutex_unlock(mutex.native_handle()) == 0;
}
} // namespace MutexMonitoring

namespace std
{
C_MutexMonitoredObject::C_MutexMonitoredObject() = default;

C_MutexMonitoredObject::~C_MutexMonitoredObject()
{
    // A mutex held once is free afterwards and can be destroyed.
    MutexMonitoring::releaseOneLevelIfHeld(m_Mutex);
}
} // namespace std
