// Memory of our own for large blocks: a mapping per block, aligned on a large
// page and advised to be backed with large pages where the system has the
// advice, the same mapping of normal pages where it has not; small blocks
// from the ordinary allocator.

#include "platform/C_LargePageAllocator.h"
#include "platform/LargePageMemory.h"

#include "support/ProcessMappings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
using LargePageMemory::LARGE_PAGE_BYTES;

// A system without the advice: the request is refused.
int refused(void*, std::size_t)
{
    errno = EINVAL;
    return -1;
}

// The advice of the system for the life of the object: the system's, or one
// that plays a system without it.
class AdviceOfTheTest
{
public:
    explicit AdviceOfTheTest(LargePageMemory::Advice advice) { LargePageMemory::setAdvice(advice); }
    ~AdviceOfTheTest() { LargePageMemory::setAdvice(nullptr); }
    AdviceOfTheTest(const AdviceOfTheTest&) = delete;
    AdviceOfTheTest& operator=(const AdviceOfTheTest&) = delete;
};

// A large block is a mapping of its own that begins at the block, spans whole
// large pages and holds every byte written into it; released, the mapping is
// gone. Whether its pages carry the advice of large pages is returned.
bool largeBlockAdvised()
{
    const std::size_t bytes = 5 * LARGE_PAGE_BYTES / 2; // 5 MB
    auto* block = static_cast<unsigned char*>(LargePageMemory::allocate(bytes));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % LARGE_PAGE_BYTES, 0u);
    for (std::size_t i = 0; i < bytes; i += 4096)
        block[i] = static_cast<unsigned char>(i / 4096);
    block[bytes - 1] = 0xA5;
    for (std::size_t i = 0; i < bytes; i += 4096)
        EXPECT_EQ(block[i], static_cast<unsigned char>(i / 4096)) << i;
    EXPECT_EQ(block[bytes - 1], 0xA5);

    const TestSupport::C_Mapping mapping = TestSupport::mappingHolding(block);
    EXPECT_EQ(mapping.m_Begin, reinterpret_cast<std::uintptr_t>(block)) << mapping.m_Line;
    EXPECT_EQ(mapping.m_End - mapping.m_Begin, 3 * LARGE_PAGE_BYTES) << mapping.m_Line;
    const bool advised = mapping.m_LargePagesAdvised;
    LargePageMemory::release(block, bytes);
    EXPECT_NE(TestSupport::mappingHolding(block).m_Line, mapping.m_Line);
    return advised;
}
} // namespace

TEST(LargePageMemory, ALargeBlockIsAMappingOfItsOwnAdvisedWhereTheSystemHasTheAdvice)
{
    EXPECT_EQ(largeBlockAdvised(), TestSupport::systemAdvisesLargePages());
}

TEST(LargePageMemory, OnASystemWithoutTheAdviceALargeBlockHasNormalPages)
{
    const AdviceOfTheTest without(&refused);
    EXPECT_FALSE(largeBlockAdvised());
}

// Below a large page a block comes from the ordinary allocator: no mapping
// of its own, no advice on the allocator's pages.
TEST(LargePageMemory, ASmallBlockComesFromTheOrdinaryAllocator)
{
    const std::size_t bytes = LargePageMemory::OWN_MAPPING_BYTES - 1;
    void* block = LargePageMemory::allocate(bytes);
    std::memset(block, 0x5A, bytes);
    const TestSupport::C_Mapping mapping = TestSupport::mappingHolding(block);
    EXPECT_NE(mapping.m_Begin, reinterpret_cast<std::uintptr_t>(block)) << mapping.m_Line;
    EXPECT_FALSE(mapping.m_LargePagesAdvised) << mapping.m_Line;
    LargePageMemory::release(block, bytes);
}

// A vector on the allocator grows from the ordinary allocator's storage into
// mappings of its own and keeps its values; a copy compares equal.
TEST(LargePageMemory, AVectorGrowsAcrossTheOwnMappingSizeAndKeepsItsValues)
{
    std::vector<std::uint32_t, C_LargePageAllocator<std::uint32_t>> values;
    const std::uint32_t count = 3 * LARGE_PAGE_BYTES / sizeof(std::uint32_t);
    for (std::uint32_t i = 0; i < count; ++i)
        values.push_back(i * 7u);
    ASSERT_EQ(values.size(), count);
    for (std::uint32_t i = 0; i < count; i += 4099)
        EXPECT_EQ(values[i], i * 7u);
    EXPECT_EQ(TestSupport::mappingHolding(values.data()).m_Begin, reinterpret_cast<std::uintptr_t>(values.data()));
    const auto copy = values;
    EXPECT_EQ(copy, values);
}
