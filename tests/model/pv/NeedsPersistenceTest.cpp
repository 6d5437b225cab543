// Object files of the usage profile, the electrical device and the power-needs
// scenario: golden XML, composed binary bytes, and the size checks of the
// profile tables read from a file.

#include "PvSamples.h"

#include "foundation/C_ZarkelException.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace PvSamples;

namespace
{
// The class preambles come with the first object of each class in an archive only.
void profileBytes(PortableBytes& bytes, const C_ElectricalDeviceUsageProfile& profile, bool first = true)
{
    if (first)
        bytes.preamble(1).preamble(0);
    bytes.string(profile.getName()).integer(profile.getTypeId()).integer(0).string("");
    // Week profile: count, item version, then 4 raw bytes per day type.
    bytes.integer(12).integer(0);
    for (int month = 0; month < 12; ++month)
    {
        const unsigned int dayType = profile.getWeekProfile(month);
        bytes.bytes({static_cast<int>(dayType & 0xFF), static_cast<int>((dayType >> 8) & 0xFF),
                     static_cast<int>((dayType >> 16) & 0xFF), static_cast<int>(dayType >> 24)});
    }
    // The table of rows carries its class information; the rows do not.
    if (first)
        bytes.preamble(0);
    bytes.integer(12).integer(0);
    for (int month = 0; month < 12; ++month)
    {
        bytes.integer(24).integer(0);
        for (int hour = 0; hour < 24; ++hour)
            bytes.real(profile.getHourlyMaxPowerUsage(month, hour));
    }
}
} // namespace

TEST(NeedsPersistence, DeviceXmlMatchesTheGoldenFile)
{
    TestSupport::TemporaryDirectory folder;
    const C_ElectricalDevice sample = pump();
    sample.saveToFile(folder.file("pump.device.xml"));
    expectSameXml("device.golden.xml", folder.file("pump.device.xml"));

    C_ElectricalDevice loaded;
    loaded.loadFromFile(TestSupport::referencePath("pv/device.golden.xml"));
    EXPECT_TRUE(loaded == sample);
    EXPECT_DOUBLE_EQ(sample.getYearEnergy(), loaded.getYearEnergy());
}

TEST(NeedsPersistence, DeviceBinaryBytes)
{
    const C_ElectricalDevice sample = pump();
    PortableBytes expected;
    expected.header().preamble(1).preamble(0).string("Pump").integer(2).integer(0).string("").real(100.0);
    profileBytes(expected, sample.getUsageProfile());

    TestSupport::TemporaryDirectory folder;
    sample.saveToBinaryFile(folder.file("pump.bin"));
    EXPECT_EQ(expected.data(), readBytes(folder.file("pump.bin")));
    C_ElectricalDevice loaded;
    loaded.loadFromBinaryFile(folder.file("pump.bin"));
    EXPECT_TRUE(loaded == sample);
}

TEST(NeedsPersistence, ProfileTablesOfTheWrongSizeAreRefused)
{
    // The layout example of a device whose profile holds two day types and no
    // hourly rows: readable as an archive, but not a usable profile.
    PortableBytes shortTables;
    shortTables.header()
        .preamble(1)
        .preamble(0)
        .string("Pump")
        .integer(2)
        .integer(0)
        .string("")
        .real(100.0)
        .preamble(1)
        .preamble(0)
        .string("Day")
        .integer(1)
        .integer(0)
        .string("")
        .bytes({0x01, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00})
        .bytes({0x00, 0x00, 0x00, 0x00});

    // A full device whose last hourly row lacks one hour.
    C_ElectricalDevice full = pump();
    PortableBytes shortRow;
    shortRow.header().preamble(1).preamble(0).string("Pump").integer(2).integer(0).string("").real(100.0);
    profileBytes(shortRow, full.getUsageProfile());
    std::vector<std::uint8_t> cut = shortRow.data();
    cut.resize(cut.size() - 8 * 24 - 3); // the last row: count 01 18, item version 00, 24 doubles
    PortableBytes lastRow;
    lastRow.integer(23).integer(0);
    for (int hour = 0; hour < 23; ++hour)
        lastRow.real(0.0);
    cut.insert(cut.end(), lastRow.data().begin(), lastRow.data().end());

    TestSupport::TemporaryDirectory folder;
    for (const std::vector<std::uint8_t>& bytes : {shortTables.data(), cut})
    {
        writeBytes(folder.file("device.bin"), bytes);
        C_ElectricalDevice target;
        target.setName("kept");
        try
        {
            target.loadFromBinaryFile(folder.file("device.bin"));
            ADD_FAILURE() << "a profile of the wrong size was accepted";
        }
        catch (const C_ZarkelException& error)
        {
            EXPECT_NE(std::string::npos, std::string(error.what()).find("12 months of 24")) << error.what();
        }
        EXPECT_EQ("kept", target.getName());
        EXPECT_EQ(0.0, target.getUsageProfile().getHourlyMaxPowerUsage(11, 23));
    }
}

TEST(NeedsPersistence, ProfileXmlWithMissingMonthsIsRefused)
{
    TestSupport::TemporaryDirectory folder;
    const C_ElectricalDeviceUsageProfile sample = pump().getUsageProfile();
    sample.saveToFile(folder.file("day.xml"));
    std::string text = TestSupport::readFile(folder.file("day.xml"));
    // Announce and hold 11 day types only.
    const std::string week = "<m_WeekProfile>\n\t\t<count>12</count>";
    const std::size_t at = text.find(week);
    ASSERT_NE(std::string::npos, at);
    text.replace(at, week.size(), "<m_WeekProfile>\n\t\t<count>11</count>");
    const std::size_t item = text.find("<item>", at);
    text.erase(item, text.find('\n', item) - item + 1);
    TestSupport::writeFile(folder.file("short.xml"), text);

    C_ElectricalDeviceUsageProfile target;
    EXPECT_THROW(target.loadFromFile(folder.file("short.xml")), C_ZarkelException);
    C_ElectricalDeviceUsageProfile loaded;
    loaded.loadFromFile(folder.file("day.xml"));
    EXPECT_TRUE(loaded == sample);
}

TEST(NeedsPersistence, ScenarioXmlMatchesTheGoldenFile)
{
    TestSupport::TemporaryDirectory folder;
    C_PowerNeedsScenario loaded;
    loaded.loadFromFile(TestSupport::referencePath("pv/scenario.golden.xml"));
    ASSERT_EQ(2u, loaded.getDevicesCount());
    const C_PowerNeedsScenario sample = scenario();
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(loaded.getDevice(i).first == sample.getDevice(i).first) << i;
        EXPECT_EQ(sample.getDevice(i).second, loaded.getDevice(i).second) << i;
    }
    EXPECT_EQ("House", loaded.getName());
    EXPECT_DOUBLE_EQ(sample.getYearNeeds(), loaded.getYearNeeds());

    // The comment has no accessor: written back, the file is the golden one.
    loaded.saveToFile(folder.file("house.xml"));
    expectSameXml("scenario.golden.xml", folder.file("house.xml"));
    EXPECT_FALSE(loaded == sample);
}

TEST(NeedsPersistence, ScenarioBinaryBytes)
{
    const C_PowerNeedsScenario sample = scenario();
    PortableBytes expected;
    expected.header().preamble(1).preamble(0).string("House").integer(0).integer(0).string("");
    // The list: its class information, count, item version (that of the pair),
    // then each entry as "first" (the device) and "second" (the count).
    expected.preamble(0).integer(2).integer(0);
    expected.preamble(0); // the pair, before the first entry only
    for (int i = 0; i < 2; ++i)
    {
        const C_ElectricalDevice& device = sample.getDevice(i).first;
        if (i == 0)
            expected.preamble(1).preamble(0);
        expected.string(device.getName()).integer(device.getTypeId()).integer(0).string(device.getComment());
        expected.real(device.getMaxPower());
        profileBytes(expected, device.getUsageProfile(), i == 0);
        expected.integer(sample.getDevice(i).second);
    }

    TestSupport::TemporaryDirectory folder;
    sample.saveToBinaryFile(folder.file("house.bin"));
    EXPECT_EQ(expected.data(), readBytes(folder.file("house.bin")));
}

TEST(NeedsPersistence, ScenarioBinaryRoundTrip)
{
    TestSupport::TemporaryDirectory folder;
    const C_PowerNeedsScenario sample = scenario();
    sample.saveToBinaryFile(folder.file("house.bin"));
    C_PowerNeedsScenario loaded;
    loaded.addDevice();
    loaded.addDevice();
    loaded.addDevice();
    loaded.loadFromBinaryFile(folder.file("house.bin"));
    EXPECT_TRUE(loaded == sample);
    EXPECT_EQ(2u, loaded.getDevicesCount());
}
