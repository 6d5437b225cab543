#pragma once
// The memory mappings of the test process, as /proc/self/smaps lists them:
// where each lies, what it maps and whether its pages carry the advice of
// large pages (the flag "hg" of its VmFlags).

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport
{
struct C_Mapping
{
    std::uintptr_t m_Begin = 0;
    std::uintptr_t m_End = 0;
    // The mapping's first line in smaps ("start-end perms offset dev inode name").
    std::string m_Line;
    bool m_LargePagesAdvised = false;
};

std::vector<C_Mapping> processMappings();

// The mapping that holds address; one of m_Begin == m_End == 0 when none does.
C_Mapping mappingHolding(const void* address);

// The first lines of the mappings whose pages carry the advice of large pages.
std::vector<std::string> mappingsAdvisedLargePages();

// Whether the system takes the advice of large pages (asked on a mapping of
// the test's own).
bool systemAdvisesLargePages();
} // namespace TestSupport
