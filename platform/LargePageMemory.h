#pragma once
// Memory of our own for large blocks that their owner fills in order (the
// objects of a large bundle). A block from OWN_MAPPING_BYTES on is a mapping
// of its own, aligned on a large page, which the system is asked to back with
// large pages (transparent huge pages) where it has that advice: a block of
// many megabytes then costs a few page faults instead of thousands, and the
// advice ends with the mapping, touching no memory of anybody else. Where the
// system lacks the advice (a kernel without it, or one that refuses it), the
// block is the same mapping with pages of the normal size. A smaller block
// comes from the ordinary allocator.

#include <cstddef>

namespace LargePageMemory
{
// One large page of the system: 2 MB.
constexpr std::size_t LARGE_PAGE_BYTES = std::size_t(2) << 20;
// Blocks from this size on are mappings of their own.
constexpr std::size_t OWN_MAPPING_BYTES = LARGE_PAGE_BYTES;

// A block of bytes, aligned for any object; throws std::bad_alloc when the
// system gives none.
void* allocate(std::size_t bytes);
// Gives back a block that allocate(bytes) gave.
void release(void* block, std::size_t bytes) noexcept;

// The request that asks the system to back a mapping with large pages: 0 when
// the system takes it. The system's is madvise(MADV_HUGEPAGE) where the system
// has it, else a request refused. Tests replace it to play a system without
// the advice; nullptr restores the system's.
using Advice = int (*)(void* mapping, std::size_t bytes);
void setAdvice(Advice advice);
} // namespace LargePageMemory
