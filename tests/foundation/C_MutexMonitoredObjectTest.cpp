#include "foundation/C_MutexMonitoredObject.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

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

// Holds a mutex in a thread of its own until it is destroyed.
class OtherHolder
{
public:
    explicit OtherHolder(boost::recursive_mutex& mutex)
        : m_Thread([this, &mutex] {
              mutex.lock();
              {
                  std::unique_lock<std::mutex> lock(m_Guard);
                  m_Holding = true;
                  m_Changed.notify_all();
                  m_Changed.wait(lock, [this] { return m_Release; });
              }
              mutex.unlock();
          })
    {
        std::unique_lock<std::mutex> lock(m_Guard);
        m_Changed.wait(lock, [this] { return m_Holding; });
    }
    ~OtherHolder()
    {
        {
            std::lock_guard<std::mutex> lock(m_Guard);
            m_Release = true;
        }
        m_Changed.notify_all();
        m_Thread.join();
    }

private:
    std::mutex m_Guard;
    std::condition_variable m_Changed;
    bool m_Holding = false;
    bool m_Release = false;
    std::thread m_Thread;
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

// What the destructor does before the mutex is destroyed, on live mutexes.
TEST(MutexMonitoredObject, ReleasesOneLevelOnlyOfItsOwnHold)
{
    boost::recursive_mutex free;
    EXPECT_FALSE(MutexMonitoring::releaseOneLevelIfHeld(free));
    EXPECT_TRUE(lockableFromAnotherThread(free));

    boost::recursive_mutex heldOnce;
    heldOnce.lock();
    EXPECT_TRUE(MutexMonitoring::releaseOneLevelIfHeld(heldOnce));
    EXPECT_TRUE(lockableFromAnotherThread(heldOnce));
    EXPECT_FALSE(MutexMonitoring::releaseOneLevelIfHeld(heldOnce)); // nothing left to release

    boost::recursive_mutex heldTwice;
    heldTwice.lock();
    heldTwice.lock();
    EXPECT_TRUE(MutexMonitoring::releaseOneLevelIfHeld(heldTwice));
    EXPECT_FALSE(lockableFromAnotherThread(heldTwice)); // one level still held
    heldTwice.unlock();
    EXPECT_TRUE(lockableFromAnotherThread(heldTwice));

    boost::recursive_mutex heldElsewhere;
    {
        OtherHolder other(heldElsewhere);
        EXPECT_FALSE(MutexMonitoring::releaseOneLevelIfHeld(heldElsewhere));
        EXPECT_FALSE(heldElsewhere.try_lock()); // still the other thread's
    }
    EXPECT_TRUE(lockableFromAnotherThread(heldElsewhere));
}

TEST(MutexMonitoredObject, DestroyingAnObjectItsThreadHoldsOnceLeavesNoLock)
{
    // Destroying a held mutex is an error that the mutex library asserts on in
    // builds with assertions (Debug): there these destructions abort unless the
    // hold is released first. The release itself is checked above.
    auto* heldOnce = new std::C_MutexMonitoredObject;
    heldOnce->m_Mutex.lock();
    delete heldOnce;

    auto* free = new std::C_MutexMonitoredObject;
    delete free;

    {
        std::C_MutexMonitoredObject scoped;
        scoped.m_Mutex.lock();
    }
    SUCCEED();
}
