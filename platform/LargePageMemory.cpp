#include "platform/LargePageMemory.h"

#include <sys/mman.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <new>

namespace LargePageMemory
{
namespace
{
int systemAdvice(void* mapping, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    return ::madvise(mapping, bytes, MADV_HUGEPAGE);
#else
    (void)mapping;
    (void)bytes;
    errno = EINVAL;
    return -1;
#endif
}

std::atomic<Advice>& advice()
{
    static std::atomic<Advice> current(&systemAdvice);
    return current;
}

// The length of the mapping of a block: whole large pages.
std::size_t mappedBytes(std::size_t bytes)
{
    return (bytes + LARGE_PAGE_BYTES - 1) / LARGE_PAGE_BYTES * LARGE_PAGE_BYTES;
}
} // namespace

void* allocate(std::size_t bytes)
{
    if (bytes < OWN_MAPPING_BYTES)
        return ::operator new(bytes);
    const std::size_t length = mappedBytes(bytes);
    if (length < bytes || length + LARGE_PAGE_BYTES < length)
        throw std::bad_alloc();
    // A large page more than needed, so that a part of it begins on a large
    // page's boundary; the rest is given back at once.
    void* const mapped =
        ::mmap(nullptr, length + LARGE_PAGE_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + LARGE_PAGE_BYTES - 1) & ~(std::uintptr_t(LARGE_PAGE_BYTES) - 1);
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    const std::size_t after = start + length + LARGE_PAGE_BYTES - (aligned + length);
    if (after > 0)
        ::munmap(reinterpret_cast<void*>(aligned + length), after);
    void* const block = reinterpret_cast<void*>(aligned);
    // Only a hint: a system without it keeps pages of the normal size.
    advice().load()(block, length);
    return block;
}

void release(void* block, std::size_t bytes) noexcept
{
    if (block == nullptr)
        return;
    if (bytes < OWN_MAPPING_BYTES)
        ::operator delete(block);
    else
        ::munmap(block, mappedBytes(bytes));
}

void setAdvice(Advice newAdvice) { advice().store(newAdvice != nullptr ? newAdvice : &systemAdvice); }
} // namespace LargePageMemory
