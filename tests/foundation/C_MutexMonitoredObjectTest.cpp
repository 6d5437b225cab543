#include "foundation/C_MutexMonitoredObject.h"

#include <gtest/gtest.h>

#include <new>
#include <pthread.h>
#include <thread>
#include <type_traits>
#include <unistd.h>

namespace
{
bool lockableFromAnotherThread(boost::recursive_mutex& mutex)
{
    bool locked = false;
    std::thread([&] {
        locked = mutex.try_lock();
        if (locked)
            mutex.unlock();
    }).join();
    return locked;
}

// An object built in storage of our own, so that the state its mutex is left
// in by the destructor can still be looked at.
struct DestroyedObject
{
    std::aligned_storage_t<sizeof(std::C_MutexMonitoredObject), alignof(std::C_MutexMonitoredObject)> storage;
    pthread_mutex_t* native = nullptr;

    // Builds the object, locks its mutex `levels` times and destroys it.
    explicit DestroyedObject(int levels)
    {
        auto* object = new (&storage) std::C_MutexMonitoredObject;
        native = object->m_Mutex.native_handle();
        for (int i = 0; i < levels; ++i)
            object->m_Mutex.lock();
        object->~C_MutexMonitoredObject();
    }
    // glibc marks a mutex it destroyed with kind -1; a mutex still held
    // cannot be destroyed and keeps its owner.
    bool destroyed() const { return native->__data.__kind == -1; }
};
} // namespace

TEST(MutexMonitoredObject, RecursiveForItsHolderExclusiveForOthers)
{
    std::C_MutexMonitoredObject object;
    EXPECT_TRUE(lockableFromAnotherThread(object.m_Mutex)); // created unlocked
    {
        boost::recursive_mutex::scoped_lock outer(object.m_Mutex);
        {
            boost::recursive_mutex::scoped_lock inner(object.m_Mutex);
            EXPECT_FALSE(lockableFromAnotherThread(object.m_Mutex));
        }
        EXPECT_FALSE(lockableFromAnotherThread(object.m_Mutex)); // still held once
    }
    EXPECT_TRUE(lockableFromAnotherThread(object.m_Mutex));
}

TEST(MutexMonitoredObject, DestructorReleasesOneLevelOfItsHoldersLock)
{
    const DestroyedObject free(0);
    EXPECT_TRUE(free.destroyed());

    const DestroyedObject heldOnce(1);
    EXPECT_TRUE(heldOnce.destroyed());

    const DestroyedObject heldTwice(2);
    EXPECT_FALSE(heldTwice.destroyed());
    EXPECT_EQ(heldTwice.native->__data.__owner, ::gettid());
    EXPECT_EQ(heldTwice.native->__data.__count, 1u);
}
