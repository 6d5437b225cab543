#pragma once
// A std::map shared between threads, with the recursive mutex of
// C_MutexMonitoredObject. The container operations are those of std::map and
// take no lock: every user takes m_Mutex with a scoped lock around its use.
// Destroying the container does not release the elements it holds.

#include "foundation/C_MutexMonitoredObject.h"

#include <map>

namespace std
{
template <class K, class V, class Compare = std::less<K>, class Allocator = std::allocator<std::pair<const K, V>>>
class mtmap : public std::map<K, V, Compare, Allocator>, public C_MutexMonitoredObject
{
public:
    using std::map<K, V, Compare, Allocator>::map;
};
} // namespace std
