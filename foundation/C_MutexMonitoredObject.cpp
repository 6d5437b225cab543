#include "foundation/C_MutexMonitoredObject.h"

namespace std
{
C_MutexMonitoredObject::C_MutexMonitoredObject() = default;

C_MutexMonitoredObject::~C_MutexMonitoredObject()
{
    // A mutex held once is free afterwards and can be destroyed.
    m_Mutex.releaseOneLevelIfHeld();
}
} // namespace std
