#include "foundation/C_MutexMonitoredObject.h"

#include <pthread.h>
#include <unistd.h>

namespace std
{
C_MutexMonitoredObject::C_MutexMonitoredObject() = default;

C_MutexMonitoredObject::~C_MutexMonitoredObject()
{
    // boost's recursive mutex is a recursive pthread mutex; glibc records its
    // owner's thread id. Only the owner may release it, and only one level is
    // released: a mutex held once is free afterwards and can be destroyed.
    pthread_mutex_t* native = m_Mutex.native_handle();
    if (native->__data.__owner == ::gettid())
        m_Mutex.unlock();
}
} // namespace std
