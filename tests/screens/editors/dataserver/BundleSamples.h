#pragma once
// Bundle files of the data server's kinds, as the bundle generator writes
// them, for the installation tests.

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <ostream>
#include <string>

namespace DataServerTest
{
// The bytes of a bundle of T holding count objects named "<prefix> 1", ...
template <class T>
std::string bundleBytes(const std::string& identifier, int count, const std::string& prefix = "object")
{
    C_CommercialDatabaseBundle<T> bundle;
    bundle.m_Identifier = identifier;
    for (int i = 1; i <= count; ++i)
    {
        T object;
        object.setName(prefix + " " + std::to_string(i));
        bundle.m_Objects.push_back(object);
    }
    const boost::filesystem::path file =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("orventa-bundle-%%%%-%%%%.tmp");
    bundle.saveToFile(file.string());
    const std::string bytes = TestSupport::readFile(file.string());
    boost::filesystem::remove(file);
    return bytes;
}

// A bundle of T with extra bytes after it inside the compressed stream.
template <class T>
std::string bundleBytesFollowedBy(const std::string& extra)
{
    C_CommercialDatabaseBundle<T> bundle;
    bundle.m_Identifier = "followed";
    bundle.m_Objects.push_back(T());
    const boost::filesystem::path file =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("orventa-bundle-%%%%-%%%%.tmp");
    BundleStreams::write(file.string(), [&](std::ostream& out) {
        {
            boost::archive::portable_binary_oarchive archive(out);
            archive << bundle;
        }
        out << extra;
    });
    const std::string bytes = TestSupport::readFile(file.string());
    boost::filesystem::remove(file);
    return bytes;
}

// The identifier and object names of the bundle of T in file.
template <class T>
std::string bundleSummary(const std::string& file)
{
    C_CommercialDatabaseBundle<T> bundle;
    bundle.loadFromFile(file);
    std::string summary = bundle.m_Identifier;
    for (const T& object : bundle.m_Objects)
        summary += "|" + object.getName();
    return summary;
}
} // namespace DataServerTest
