#pragma once
// The allocator of a container whose storage grows large and is filled in
// order (the objects of a bundle): its storage comes from LargePageMemory, a
// mapping of its own backed with large pages where the system can, or the
// ordinary allocator for a small one. Every instance gives and takes back the
// same memory: instances compare equal.

#include "platform/LargePageMemory.h"

#include <cstddef>
#include <limits>
#include <new>

template <class T>
class C_LargePageAllocator
{
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the ordinary allocator's alignment holds T");

public:
    typedef T value_type;

    C_LargePageAllocator() noexcept = default;
    template <class U>
    C_LargePageAllocator(const C_LargePageAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(LargePageMemory::allocate(count * sizeof(T)));
    }

    void deallocate(T* block, std::size_t count) noexcept { LargePageMemory::release(block, count * sizeof(T)); }
};

template <class T, class U>
bool operator==(const C_LargePageAllocator<T>&, const C_LargePageAllocator<U>&) noexcept
{
    return true;
}

template <class T, class U>
bool operator!=(const C_LargePageAllocator<T>&, const C_LargePageAllocator<U>&) noexcept
{
    return false;
}
