#pragma once
// A std::deque shared between threads, with the recursive mutex of
// C_MutexMonitoredObject. The container operations are those of std::deque and
// take no lock: every user takes m_Mutex with a scoped lock around its use.
// Destroying the container does not release the elements it holds.

#include "foundation/C_MutexMonitoredObject.h"

#include <deque>

namespace std
{
template <class T, class Allocator = std::allocator<T>>
class mtdeque : public std::deque<T, Allocator>, public C_MutexMonitoredObject
{
public:
    using std::deque<T, Allocator>::deque;
};
} // namespace std
