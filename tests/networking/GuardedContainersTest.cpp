#include "networking/mtdeque.h"
#include "networking/mtmap.h"
#include "networking/mtvector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <type_traits>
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

// Builds a guarded container, locks it `levels` times and destroys it. Only a
// mutex that is free can be destroyed: the mutex library asserts on it in
// builds with assertions (Debug), which abort here unless the container's
// destructor releases the hold first (what it releases is checked on live
// mutexes by the foundation's tests of the guarded object).
template <class Container>
void destroyAfterLocking(int levels)
{
    auto* container = new Container;
    for (int i = 0; i < levels; ++i)
        container->m_Mutex.lock();
    delete container;
}
} // namespace

TEST(GuardedContainers, AreTheirStandardContainerWithOneRecursiveLock)
{
    static_assert(std::is_base_of<std::map<int, double>, std::mtmap<int, double>>::value, "");
    static_assert(std::is_base_of<std::vector<int>, std::mtvector<int>>::value, "");
    static_assert(std::is_base_of<std::deque<int>, std::mtdeque<int>>::value, "");
    static_assert(std::is_base_of<std::C_MutexMonitoredObject, std::mtdeque<int>>::value, "");

    std::mtmap<unsigned int, std::vector<unsigned int>> subscriptions;
    subscriptions[3].push_back(1);
    subscriptions[3].push_back(2);
    EXPECT_EQ(2u, subscriptions[3].size());
    std::mtdeque<unsigned int> freeIds;
    freeIds.push_back(2);
    freeIds.push_back(5);
    EXPECT_EQ(2u, freeIds.front());

    // Locked twice, released twice: free for another thread.
    std::mtvector<int> queue;
    queue.m_Mutex.lock();
    queue.m_Mutex.lock();
    EXPECT_FALSE(lockableFromAnotherThread(queue.m_Mutex));
    queue.m_Mutex.unlock();
    EXPECT_FALSE(lockableFromAnotherThread(queue.m_Mutex));
    queue.m_Mutex.unlock();
    EXPECT_TRUE(lockableFromAnotherThread(queue.m_Mutex));
}

TEST(GuardedContainers, DestroyedWhileHeldOnceLeavesNoLock)
{
    destroyAfterLocking<std::mtvector<int*>>(0);
    destroyAfterLocking<std::mtvector<int*>>(1);
    destroyAfterLocking<std::mtmap<const int*, unsigned int>>(1);
    destroyAfterLocking<std::mtdeque<unsigned int>>(1);
    SUCCEED();
}

TEST(GuardedContainers, ElementsStayTheBusinessOfTheirOwner)
{
    int value = 7;
    {
        std::mtvector<int*> pointers;
        pointers.push_back(&value); // destroying the container must not delete it
    }
    EXPECT_EQ(7, value);
}

TEST(GuardedContainers, ThreadsThatTakeTheLockLoseNoUpdate)
{
    std::mtmap<unsigned int, unsigned int> counts;
    std::vector<std::thread> threads;
    for (unsigned int t = 0; t < 4; ++t)
        threads.emplace_back([&counts] {
            for (int i = 0; i < 2000; ++i)
            {
                C_RecursiveMutex::scoped_lock outer(counts.m_Mutex);
                C_RecursiveMutex::scoped_lock inner(counts.m_Mutex); // recursive
                ++counts[static_cast<unsigned int>(i % 3)];
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(8000u, counts[0] + counts[1] + counts[2]);
}
