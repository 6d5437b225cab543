#include "networking/mtdeque.h"
#include "networking/mtmap.h"
#include "networking/mtvector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <new>
#include <pthread.h>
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

// Builds a guarded container in storage of the test's own, locks it `levels`
// times from this thread, destroys it and tells what another thread then finds
// where its mutex was. A mutex can only be destroyed while free: glibc's
// pthread_mutex_destroy refuses a held one (EBUSY) and leaves it locked, and
// marks a destroyed one so that a later trylock answers EINVAL. So EINVAL
// means that the destructor released the hold before the mutex went; EBUSY
// means that the lock outlived its container (in builds with assertions the
// mutex library stops the program there instead).
template <class Container>
int trylockAfterDestroying(int levels)
{
    alignas(Container) unsigned char storage[sizeof(Container)];
    auto* container = new (storage) Container;
    for (int i = 0; i < levels; ++i)
        container->m_Mutex.lock();
    pthread_mutex_t* handle = container->m_Mutex.native_handle();
    container->~Container();
    int answer = 0;
    std::thread([&] {
        answer = pthread_mutex_trylock(handle);
        if (answer == 0)
            pthread_mutex_unlock(handle);
    }).join();
    return answer;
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
    EXPECT_EQ(EINVAL, trylockAfterDestroying<std::mtvector<int*>>(0));
    EXPECT_EQ(EINVAL, trylockAfterDestroying<std::mtvector<int*>>(1));
    using PointerCounts = std::mtmap<const int*, unsigned int>;
    EXPECT_EQ(EINVAL, trylockAfterDestroying<PointerCounts>(1));
    EXPECT_EQ(EINVAL, trylockAfterDestroying<std::mtdeque<unsigned int>>(1));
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
