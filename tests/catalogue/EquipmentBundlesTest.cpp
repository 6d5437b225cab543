// Bundles of the equipment, economics, meteo-station and site kinds: the empty
// bundle of each kind carries the kind's class version as the item version of
// its list.

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_Regulator.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "support/BundleBytes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// A reference rather than a copy: binding it does not read the string, so the order in which
// globals are initialized in different sources does not matter here.
const std::string& HEADER = TestSupport::BUNDLE_ARCHIVE_HEADER;

// Saves a default bundle of the kind, decompresses the file and returns the bytes that follow the
// common header. The header is checked here, so callers compare only the part that varies with the
// kind.
template <class T>
std::string emptyBundleAfterHeader()
{
    TestSupport::TemporaryDirectory folder;
    const C_CommercialDatabaseBundle<T> bundle;
    bundle.saveToFile(folder.file("empty" + T::ms_BundleFileExtension));
    const std::string plain =
        TestSupport::bzip2Decompress(TestSupport::readFile(folder.file("empty" + T::ms_BundleFileExtension)));
    EXPECT_EQ(HEADER, plain.substr(0, HEADER.size()));
    return plain.substr(HEADER.size());
}

// Six zero bytes, then 1 and 1. The zeros come from a count because a literal starting with a zero
// byte would be taken as an empty C string.
const std::string VERSION_1(std::string(6, '\0') + "\x01\x01");
} // namespace

TEST(EquipmentBundles, EmptyBundleOfEachKind)
{
    EXPECT_EQ(VERSION_1, emptyBundleAfterHeader<C_Inverter>());
    EXPECT_EQ(VERSION_1, emptyBundleAfterHeader<C_PVModule>());
    EXPECT_EQ(VERSION_1, emptyBundleAfterHeader<C_Regulator>());
    EXPECT_EQ(VERSION_1, emptyBundleAfterHeader<C_Battery>());
    // This kind's tail is one byte shorter than the others: seven zeros, with no closing pair such
    // as 1, 1 or 1, 2.
    EXPECT_EQ(std::string(7, '\0'), emptyBundleAfterHeader<C_HVConverter>());
    EXPECT_EQ(std::string(6, '\0') + "\x01\x02", emptyBundleAfterHeader<C_EconomicParameters>());
    EXPECT_EQ(VERSION_1, emptyBundleAfterHeader<C_MeteoStation>());
    EXPECT_EQ(VERSION_1, emptyBundleAfterHeader<C_PVSite>());
}

// The empty bundles of the solar kinds (their bytes checked above) read back
// as an empty identifier and an empty list, replacing what the bundle held.
template <class T>
void expectEmptyBundleReadsEmpty()
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("empty" + T::ms_BundleFileExtension);
    C_CommercialDatabaseBundle<T>().saveToFile(path);
    C_CommercialDatabaseBundle<T> read;
    // The bundle is filled first, with an identifier and two objects, so a load that left either
    // untouched would fail the checks below.
    read.m_Identifier = "before";
    read.m_Objects.resize(2);
    read.loadFromFile(path);
    EXPECT_EQ("", read.m_Identifier);
    EXPECT_TRUE(read.m_Objects.empty());
}

TEST(EquipmentBundles, EmptyBundlesOfTheSolarKindsReadEmpty)
{
    // The extensions are spelled out because the helper builds its path from the same constants
    // and would pass with any value.
    EXPECT_EQ(".meteostations.bundle", C_MeteoStation::ms_BundleFileExtension);
    EXPECT_EQ(".sites.bundle", C_PVSite::ms_BundleFileExtension);
    expectEmptyBundleReadsEmpty<C_MeteoStation>();
    expectEmptyBundleReadsEmpty<C_PVSite>();
}

TEST(EquipmentBundles, ModulesRoundTrip)
{
    TestSupport::TemporaryDirectory folder;
    C_CommercialDatabaseBundle<C_PVModule> bundle;
    bundle.m_Identifier = "modules";
    bundle.m_Objects.resize(3);
    for (int i = 0; i < 3; ++i)
    {
        // Each module differs from the others, M0 with 100, M1 with 200 and M2 with 300, so
        // objects read back in another order would not compare equal.
        bundle.m_Objects[i].setName("M" + std::to_string(i));
        bundle.m_Objects[i].setP_STC(100.0 * (i + 1));
    }
    bundle.saveToFile(folder.file("m.modules.bundle"));
    C_CommercialDatabaseBundle<C_PVModule> back;
    back.loadFromFile(folder.file("m.modules.bundle"));
    EXPECT_EQ("modules", back.m_Identifier);
    // An assertion that stops the test: the loop below indexes back.m_Objects up to 2 and must not
    // run on a shorter list.
    ASSERT_EQ(3u, back.m_Objects.size());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(back.m_Objects[i] == bundle.m_Objects[i]);
}
