#pragma once
// The sample project the program ships (build/Data/Samples/Projects), the one
// a new user opens first.

#include <boost/filesystem.hpp>

#include <string>

namespace ProjectTest
{
// The first ".orventa" file of the shipped samples, by name; empty when none.
inline std::string sampleProjectFile()
{
    const boost::filesystem::path folder = boost::filesystem::path(ORVENTA_DATA_DIR) / "Samples" / "Projects";
    std::string first;
    boost::system::error_code error;
    for (boost::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; ++entry)
    {
        const std::string path = entry->path().string();
        if (entry->path().extension() == ".orventa" && (first.empty() || path < first))
            first = path;
    }
    return first;
}
} // namespace ProjectTest
