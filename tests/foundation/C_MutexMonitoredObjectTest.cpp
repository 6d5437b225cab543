#include "foundation/C_MutexMonitoredObject.h"

#include <gtest/gtest.h>

#include <boost/thread/exceptions.hpp>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
bool lockableFromAnotherThread(C_RecursiveMutex& mutex)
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
    explicit OtherHolder(C_RecursiveMutex& mutex)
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
        C_RecursiveMutex::scoped_lock outer(object.m_Mutex);
        {
            C_RecursiveMutex::scoped_lock inner(object.m_Mutex);
            EXPECT_FALSE(lockableFromAnotherThread(object.m_Mutex));
        }
        EXPECT_FALSE(lockableFromAnotherThread(object.m_Mutex)); // still held once
    }
    EXPECT_TRUE(lockableFromAnotherThread(object.m_Mutex));
}

// Whether the calling thread holds the mutex, through every way of taking
// and leaving it.
TEST(MutexMonitoredObject, KnowsWhetherTheCallingThreadHoldsIt)
{
    C_RecursiveMutex mutex;
    EXPECT_FALSE(mutex.heldByCallingThread()); // free
    mutex.lock();
    EXPECT_TRUE(mutex.heldByCallingThread());
    ASSERT_TRUE(mutex.try_lock()); // recursive for its holder
    mutex.unlock();
    EXPECT_TRUE(mutex.heldByCallingThread()); // one level left
    mutex.unlock();
    EXPECT_FALSE(mutex.heldByCallingThread());

    {
        OtherHolder other(mutex);
        EXPECT_FALSE(mutex.heldByCallingThread()); // another thread's
        EXPECT_FALSE(mutex.try_lock());
        // An unlock by a thread that does not hold it fails and changes nothing.
        EXPECT_THROW(mutex.unlock(), boost::lock_error);
        EXPECT_FALSE(mutex.try_lock());
    }
    EXPECT_THROW(mutex.unlock(), boost::lock_error); // free
    EXPECT_TRUE(lockableFromAnotherThread(mutex));
}

// Threads taking one mutex in turn, each at two levels: each sees itself as
// the holder exactly while it holds the mutex, never while another does.
TEST(MutexMonitoredObject, EachThreadSeesOnlyItsOwnHold)
{
    C_RecursiveMutex mutex;
    std::atomic<int> wrong{0};
    std::atomic<long> inside{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
            {
                if (mutex.heldByCallingThread())
                    ++wrong;
                C_RecursiveMutex::scoped_lock outer(mutex);
                {
                    C_RecursiveMutex::scoped_lock inner(mutex);
                    if (!mutex.heldByCallingThread() || ++inside != 1)
                        ++wrong;
                    --inside;
                }
                if (!mutex.heldByCallingThread())
                    ++wrong;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0, wrong.load());
    EXPECT_TRUE(lockableFromAnotherThread(mutex));
}

// What the destructor does before the mutex is destroyed, on live mutexes.
TEST(MutexMonitoredObject, ReleasesOneLevelOnlyOfItsOwnHold)
{
    C_RecursiveMutex free;
    EXPECT_FALSE(free.releaseOneLevelIfHeld());
    EXPECT_TRUE(lockableFromAnotherThread(free));

    C_RecursiveMutex heldOnce;
    heldOnce.lock();
    EXPECT_TRUE(heldOnce.releaseOneLevelIfHeld());
    EXPECT_TRUE(lockableFromAnotherThread(heldOnce));
    EXPECT_FALSE(heldOnce.releaseOneLevelIfHeld()); // nothing left to release

    C_RecursiveMutex heldTwice;
    heldTwice.lock();
    heldTwice.lock();
    EXPECT_TRUE(heldTwice.releaseOneLevelIfHeld());
    EXPECT_FALSE(lockableFromAnotherThread(heldTwice)); // one level still held
    heldTwice.unlock();
    EXPECT_TRUE(lockableFromAnotherThread(heldTwice));

    C_RecursiveMutex heldElsewhere;
    {
        OtherHolder other(heldElsewhere);
        EXPECT_FALSE(heldElsewhere.releaseOneLevelIfHeld());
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
