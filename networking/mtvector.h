#pragma once
// A std::vector shared between threads, with the recursive mutex of
// C_MutexMonitoredObject. The container operations are those of std::vector and
// take no lock: every user takes m_Mutex with a scoped lock around its use.
// Destroying the container does not release the elements it holds.

#include "foundation/C_MutexMonitoredObject.h"

#include <vector>

namespace std
{
template <class T, class Allocator = std::allocator<T>>
class mtvector : public std::vector<T, Allocator>, public C_MutexMonitoredObject
{
public:
    using std::vector<T, Allocator>::vector;
};
} // namespace std
