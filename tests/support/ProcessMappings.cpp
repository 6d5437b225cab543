/*
 * Parses Linux's account of this process's memory mappings, to find the one that holds an address
 * or those advised to use large pages. Each query reads the text afresh, so its answer is a
 * snapshot that later allocations can outdate. Whether the kernel takes such advice is tried on a
 * throwaway mapping instead.
 */
#include "support/ProcessMappings.h"

#include <sys/mman.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace TestSupport
{
std::vector<C_Mapping> processMappings()
{
    std::ifstream smaps("/proc/self/smaps");
    std::vector<C_Mapping> mappings;
    for (std::string line; std::getline(smaps, line);)
    {
        // The flags follow their mapping's header line, so they belong to the last mapping added.
        if (line.compare(0, 8, "VmFlags:") == 0 && !mappings.empty())
        {
            std::istringstream flags(line.substr(8));
            for (std::string flag; flags >> flag;)
                if (flag == "hg")
                    mappings.back().m_LargePagesAdvised = true;
            continue;
        }
        const std::size_t dash = line.find('-');
        // A header has its dash before the first space; "AnonHugePages:" also starts with a
        // hexadecimal digit but has no dash.
        if (line.empty() || !std::isxdigit(static_cast<unsigned char>(line[0])) || dash == std::string::npos ||
            dash > line.find(' '))
            continue; // a line of the mapping's figures
        C_Mapping mapping;
        mapping.m_Begin = std::stoull(line.substr(0, dash), nullptr, 16);
        // In "1000-3000 r--p" the dash is at 4 and the space at 9, so four characters, "3000", are
        // read.
        mapping.m_End = std::stoull(line.substr(dash + 1, line.find(' ') - dash - 1), nullptr, 16);
        mapping.m_Line = line;
        mappings.push_back(mapping);
    }
    return mappings;
}

C_Mapping mappingHolding(const void* address)
{
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(address);
    // The end is exclusive: 0x3000 belongs to the next mapping.
    for (const C_Mapping& mapping : processMappings())
        if (mapping.m_Begin <= at && at < mapping.m_End)
            return mapping;
    return C_Mapping();
}

std::vector<std::string> mappingsAdvisedLargePages()
{
    std::vector<std::string> advised;
    for (const C_Mapping& mapping : processMappings())
        if (mapping.m_LargePagesAdvised)
            advised.push_back(mapping.m_Line);
    return advised;
}

bool systemAdvisesLargePages()
{
#ifdef MADV_HUGEPAGE
    const std::size_t bytes = std::size_t(2) << 20;
    void* const mapping = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return false;
    // Success means the advice was accepted, not that large pages were supplied.
    const bool taken = ::madvise(mapping, bytes, MADV_HUGEPAGE) == 0;
    ::munmap(mapping, bytes);
    return taken;
#else
    return false;
#endif
}
} // namespace TestSupport
