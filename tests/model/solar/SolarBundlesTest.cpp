// Bundles of the meteo-station and site kinds: the empty bundle, byte for byte
// after decompression, as written and as read.

#include "SolarFixture.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "support/TestSupport.h"

#include <boost/iostreams/copy.hpp>
#include <boost/iostreams/filter/bzip2.hpp>
#include <boost/iostreams/filtering_stream.hpp>

#include <sstream>
#include <string>

namespace
{
class SolarBundles : public SolarTest
{
};

// The archive header: the signature as a string item, the library version
// (18, Boost 1.74) as a portable integer, the flags byte 0.
const std::string HEADER = std::string("\x01\x16", 2) + "serialization::archive" + std::string("\x01\x12\x00", 3);

// An empty bundle with an empty identifier, after the header: the bundle's
// tracking flag and class version 0, the identifier's length 0, the list's
// tracking flag and class version 0, the count 0, then the item version: the
// kind's class version, 1 for both kinds (a length byte, then the magnitude).
const std::string EMPTY_BUNDLE_VERSION_1 = HEADER + std::string(6, '\0') + "\x01\x01";

std::string decompressed(const std::string& path)
{
    std::istringstream in(TestSupport::readFile(path), std::ios::binary);
    boost::iostreams::filtering_istream filter;
    filter.push(boost::iostreams::bzip2_decompressor());
    filter.push(in);
    std::ostringstream out(std::ios::binary);
    boost::iostreams::copy(filter, out);
    return out.str();
}

void writeCompressed(const std::string& path, const std::string& plain)
{
    std::ostringstream compressed(std::ios::binary);
    {
        boost::iostreams::filtering_ostream filter;
        filter.push(boost::iostreams::bzip2_compressor());
        filter.push(compressed);
        filter.write(plain.data(), static_cast<std::streamsize>(plain.size()));
    }
    TestSupport::writeFile(path, compressed.str());
}

template <class T>
void checkEmptyBundle()
{
    SCOPED_TRACE(T::ms_CollectionName);
    TestSupport::TemporaryDirectory folder;
    const C_CommercialDatabaseBundle<T> empty;
    const std::string written = folder.file("empty" + T::ms_BundleFileExtension);
    empty.saveToFile(written);
    EXPECT_EQ(decompressed(written), EMPTY_BUNDLE_VERSION_1);

    const std::string golden = folder.file("golden" + T::ms_BundleFileExtension);
    writeCompressed(golden, EMPTY_BUNDLE_VERSION_1);
    C_CommercialDatabaseBundle<T> read;
    read.m_Identifier = "before";
    read.m_Objects.resize(2);
    read.loadFromFile(golden);
    EXPECT_EQ(read.m_Identifier, "");
    EXPECT_TRUE(read.m_Objects.empty());
}

TEST_F(SolarBundles, EmptyBundleOfEachKind)
{
    EXPECT_EQ(C_MeteoStation::ms_BundleFileExtension, ".meteostations.bundle");
    EXPECT_EQ(C_PVSite::ms_BundleFileExtension, ".sites.bundle");
    checkEmptyBundle<C_MeteoStation>();
    checkEmptyBundle<C_PVSite>();
}
} // namespace
