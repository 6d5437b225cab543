#include "foundation/C_MutexMonitoredObject.h"

#include <pthread.h>
#include <unistd.h>

#ifndef BOOST_THREAD_HAS_PTHREAD_MUTEXATTR_SETTYPE
#error "boost::recursive_mutex is expected to be a recursive pthread mutex"
#endif

namespace MutexMonitoring
{
namespace
{
// glibc keeps the thread id of a locked mutex's owner in the mutex (0 while
// it is free); only the owner writes its own id there, so the comparison is
// exact whatever other threads do meanwhile. Asking this way, rather than by
// an unlock that fails for a mutex the thread does not own, keeps the
// thread checker's view of the mutex right.
bool heldByCallingThread(pthread_mutex_t* mutex)
{
    return __atomic_load_n(&mutex->__data.__owner, __ATOMIC_RELAXED) == static_cast<int>(::gettid());
}
} // namespace

bool releaseOneLevelIfHeld(boost::recursive_mutex& mutex)
{
    pthread_mutex_t* native = mutex.native_handle();
    return heldByCallingThread(native) && pthread_mutex_unlock(native) == 0;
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
