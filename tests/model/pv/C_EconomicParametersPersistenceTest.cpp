// Object files of the economic parameters: the version-2 form pinned by a
// golden file and by composed binary bytes, older version-1 files, the
// refresh of the automatic cost items, and the size check of the tariff hours.

#include "PvSamples.h"

#include "model/pv/C_PVFieldsGroup.h"

#include "foundation/C_ZarkelException.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace PvSamples;

namespace
{
// Reads an XML object file straight into an existing object, as a project
// reads its economic parameters inside its own archive.
void readInto(C_EconomicParameters& target, const std::string& path)
{
    std::ifstream stream(path);
    boost::archive::xml_iarchive archive(stream);
    archive >> boost::serialization::make_nvp("object", target);
}
} // namespace

TEST(EconomicParametersPersistence, XmlMatchesTheGoldenFile)
{
    const PvSamples::SampleIdsListed sampleIds;
    TestSupport::TemporaryDirectory folder;
    const C_EconomicParameters sample = economics();
    sample.saveToFile(folder.file("eco.xml"));
    expectSameXml("economics.golden.xml", folder.file("eco.xml"));

    C_EconomicParameters loaded;
    loaded.loadFromFile(TestSupport::referencePath("pv/economics.golden.xml"));
    EXPECT_TRUE(loaded == sample);
}

TEST(EconomicParametersPersistence, BinaryBytes)
{
    const PvSamples::SampleIdsListed sampleIds;
    const C_EconomicParameters sample = economics();
    PortableBytes expected;
    expected.header().preamble(2).preamble(0).string("Eco").integer(0).integer(1).string("Tarif bleu");
    for (double value : {0.02, 0.06, 25.0, 1.5, 4.5, 12.0, 200.0, 300.0, 1000.0, 500.0, 19.6, 0.55, 0.12, 0.3,
                         0.2, 450.0, 150.0, 750.0, 600.0, 2250.0, 99.0, 5000.0})
        expected.real(value);
    expected.bytes({0, 0, 0, 0, 0}); // the five automatic flags, false
    expected.integer(1);             // m_OverProductionSelling
    expected.integer(24).integer(0);
    for (int hour = 0; hour < 24; ++hour)
        expected.bytes({(hour <= 5 || hour >= 22) ? 1 : 0, 0, 0, 0});
    expected.real(0.08);

    TestSupport::TemporaryDirectory folder;
    sample.saveToBinaryFile(folder.file("eco.bin"));
    EXPECT_EQ(expected.data(), readBytes(folder.file("eco.bin")));
    C_EconomicParameters loaded;
    loaded.loadFromBinaryFile(folder.file("eco.bin"));
    EXPECT_TRUE(loaded == sample);
}

TEST(EconomicParametersPersistence, VersionOneFileLeavesTheLaterMembersAtTheirDefaults)
{
    const PvSamples::SampleIdsListed sampleIds;
    const std::string v1 = TestSupport::referencePath("pv/economics-v1.golden.xml");
    C_EconomicParameters expected = economics();
    expected.setOverProductionSelling(false);
    expected.setHourACPriceRate(std::vector<unsigned int>(24, 0u));
    expected.setPrixAchatACHC(0.0);

    // Into an object holding other values, through the object file...
    C_EconomicParameters target = economics();
    target.setPrixAchatACHC(0.5);
    target.loadFromFile(v1);
    EXPECT_TRUE(target == expected);

    // ...and straight from an archive, as inside a project file.
    C_EconomicParameters inPlace = economics();
    inPlace.setPrixAchatACHC(0.5);
    readInto(inPlace, v1);
    EXPECT_TRUE(inPlace == expected);
    EXPECT_FALSE(inPlace.getOverProductionSelling());
    EXPECT_EQ(0.0, inPlace.getPrixAchatACHC());
}

TEST(EconomicParametersPersistence, AutomaticItemsAreRefreshedOnLoadAndAfterTheSavedValues)
{
    const PvSamples::SampleIdsListed sampleIds;
    TestSupport::TemporaryDirectory folder;
    C_EconomicParameters sample = economics();
    sample.setCablesCostIsAuto(true);
    sample.setInstallationCostIsAuto(true);
    sample.saveToFile(folder.file("auto.xml"));

    // The file keeps the values from before the refresh...
    const std::string text = TestSupport::readFile(folder.file("auto.xml"));
    EXPECT_NE(std::string::npos, text.find("<m_CablesCost>4.5")) << text;
    EXPECT_NE(std::string::npos, text.find("<m_InstallationCost>2.25")) << text;

    // ...and a load without a fields group gives 0 for the automatic items.
    C_EconomicParameters loaded;
    readInto(loaded, folder.file("auto.xml"));
    EXPECT_EQ(0.0, loaded.getCablesCost());
    EXPECT_EQ(0.0, loaded.getInstallationCost());
    EXPECT_EQ(150.0, loaded.getElectricBoxCost());
    EXPECT_EQ(600.0, loaded.getStructureCost());
}

TEST(EconomicParametersPersistence, TariffHoursOfTheWrongCountAreRefused)
{
    const PvSamples::SampleIdsListed sampleIds;
    TestSupport::TemporaryDirectory folder;
    std::string text = TestSupport::readFile(TestSupport::referencePath("pv/economics.golden.xml"));
    const std::string count = "<m_HourACPriceRate>\n\t\t<count>24</count>";
    const std::size_t at = text.find(count);
    ASSERT_NE(std::string::npos, at);
    text.replace(at, count.size(), "<m_HourACPriceRate>\n\t\t<count>23</count>");
    const std::size_t item = text.find("<item>", at);
    text.erase(item, text.find('\n', item) - item + 1);
    TestSupport::writeFile(folder.file("short.xml"), text);

    C_EconomicParameters target = economics();
    target.setName("kept");
    try
    {
        target.loadFromFile(folder.file("short.xml"));
        ADD_FAILURE() << "23 tariff hours were accepted";
    }
    catch (const C_ZarkelException& error)
    {
        EXPECT_NE(std::string::npos, std::string(error.what()).find("24 hourly price rates")) << error.what();
    }
    EXPECT_EQ("kept", target.getName());
    EXPECT_EQ(24u, target.getHourACPriceRate().size());
}

namespace
{
// A group of one field of 4 x 3 modules of 250 W: 3 kW peak.
void makeThreeKilowatts(C_PVFieldsGroup& group)
{
    group.addField();
    C_PVField& field = group.getField(0);
    C_PVModule module;
    module.setP_STC(250.0);
    field.setPVModule(module);
    field.setSerialModulesCount(4);
    field.setParallelModulesCount(3);
}
} // namespace

TEST(EconomicParametersPersistence, LoadKeepsTheFieldsGroupAndRefreshesFromIt)
{
    const PvSamples::SampleIdsListed sampleIds;
    C_PVFieldsGroup group;
    makeThreeKilowatts(group);
    ASSERT_EQ(3000.0, group.getPeakPower());

    TestSupport::TemporaryDirectory folder;
    C_EconomicParameters sample = economics();
    sample.setCablesCostIsAuto(true);
    sample.setElectricBoxCostIsAuto(true);
    sample.setElectricProtectionsCostIsAuto(true);
    sample.setStructureCostIsAuto(true);
    sample.setInstallationCostIsAuto(true);
    sample.setCablesCost(1.0);
    sample.saveToFile(folder.file("auto.xml"));

    // What the members hold once refreshed from the group.
    C_EconomicParameters refreshed = sample;
    refreshed.setCablesCost(450.0);
    refreshed.setElectricBoxCost(450.0);
    refreshed.setElectricProtectionsCost(750.0);
    refreshed.setStructureCost(600.0);
    refreshed.setInstallationCost(2250.0);

    C_EconomicParameters linked;
    linked.setFieldsGroup(&group);
    for (bool binary : {false, true})
    {
        if (binary)
        {
            sample.saveToBinaryFile(folder.file("auto.bin"));
            linked.loadFromBinaryFile(folder.file("auto.bin"));
        }
        else
            linked.loadFromFile(folder.file("auto.xml"));
        EXPECT_TRUE(linked == refreshed) << (binary ? "binary" : "xml");
        // The refresh during the load used the group; the items are then read
        // back as the members hold them, the link still in place.
        EXPECT_EQ(3000.0, linked.getPeakPower());
        EXPECT_DOUBLE_EQ(450.0, linked.computeAutoCablesCost());
        EXPECT_DOUBLE_EQ(450.0, linked.getCablesCost());
        EXPECT_DOUBLE_EQ(450.0, linked.getElectricBoxCost());
        EXPECT_DOUBLE_EQ(750.0, linked.getElectricProtectionsCost());
        EXPECT_DOUBLE_EQ(600.0, linked.getStructureCost());
        EXPECT_DOUBLE_EQ(2250.0, linked.getInstallationCost());
    }
}
