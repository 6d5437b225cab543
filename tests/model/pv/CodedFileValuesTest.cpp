// Coded values read from files: a type id, a manufacturer id, a country, a
// climate, a tracking type, an output current type, a tariff class or a day
// type that its table does not hold refuses the file, in the XML and in the
// binary form of every kind that has it, told as a value in the editor's
// words (the object, the field's label, the value and its choices), never as
// damage; the object the file was read into stays as it was. A bundle sets
// aside the object that holds it alone. Sound values, the last entries of
// each table among them, still load.

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/LoadNotes.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/portable_binary_oarchive.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"
#include "support/ProgramEarth.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The bytes of an object's binary form: what a load must leave unchanged.
template <class T> std::string binaryForm(const T& object)
{
    std::ostringstream out(std::ios::out | std::ios::binary);
    {
        boost::archive::portable_binary_oarchive ar(out);
        ar << object;
    }
    return out.str();
}

class CodedFileValues : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
    }

    void SetUp() override { m_Project = TestSupport::makeSampleProject(2); }

    // Runs load, expects a refusal whose message names path and holds
    // reported, and the target's binary form unchanged.
    template <class T>
    void expectRefused(const std::string& context, T& target, const std::string& path,
                       const std::function<void()>& load, const std::string& reported)
    {
        const std::string before = binaryForm(target);
        try
        {
            load();
            ADD_FAILURE() << context << ": accepted";
        }
        catch (const C_ZarkelException& e)
        {
            const std::string message = e.what();
            EXPECT_NE(message.find("The file " + path + " could not be read"), std::string::npos)
                << context << ": " << message;
            EXPECT_NE(message.find(reported), std::string::npos) << context << ": " << message;
            expectToldAsAValue(message);
        }
        EXPECT_EQ(binaryForm(target), before) << context << ": the target changed";
    }

    // bad saved in the XML and in the binary form, each loaded into a copy of
    // original: refused with reported.
    template <class T> void expectRefusedInBothForms(const T& original, const T& bad, const std::string& reported)
    {
        const std::string xml = m_Folder.file("object.xml");
        bad.saveToFile(xml);
        T xmlTarget = original;
        expectRefused(reported + " (XML)", xmlTarget, xml, [&] { xmlTarget.loadFromFile(xml); }, reported);

        const std::string binary = m_Folder.file("object.bin");
        bad.saveToBinaryFile(binary);
        T binaryTarget = original;
        expectRefused(reported + " (binary)", binaryTarget, binary, [&] { binaryTarget.loadFromBinaryFile(binary); },
                      reported);
    }

    // A message that tells a value: no member's name, no damage.
    static void expectToldAsAValue(const std::string& message)
    {
        EXPECT_EQ(message.find("damaged"), std::string::npos) << message;
        EXPECT_EQ(message.find("endommag"), std::string::npos) << message;
        EXPECT_EQ(message.find(" m_"), std::string::npos) << message;
        EXPECT_EQ(message.find("must be"), std::string::npos) << message;
    }

    // A bundle holding original, bad, then original again: bad alone is set
    // aside and told with reported, the others are read; the check of the
    // data-server installer takes the bundle.
    template <class T> void expectBundleSetsAside(const T& original, const T& bad, const std::string& reported)
    {
        C_CommercialDatabaseBundle<T> bundle;
        bundle.m_Identifier = "Catalogue";
        bundle.m_Objects = {original, bad, original};
        const std::string path = m_Folder.file("objects" + C_GenericDatabaseObject<T>::ms_BundleFileExtension);
        bundle.saveToFile(path);
        EXPECT_NO_THROW(C_CommercialDatabaseBundle<T>::checkFile(path)) << reported;
        LoadNotes::take();
        C_CommercialDatabaseBundle<T> target;
        ASSERT_NO_THROW(target.loadFromFile(path)) << reported;
        EXPECT_EQ(target.m_Identifier, "Catalogue") << reported;
        ASSERT_EQ(target.m_Objects.size(), 2u) << reported;
        EXPECT_EQ(binaryForm(target.m_Objects[0]), binaryForm(original)) << reported;
        EXPECT_EQ(binaryForm(target.m_Objects[1]), binaryForm(original)) << reported;
        const std::string note = LoadNotes::take();
        EXPECT_NE(note.find(path), std::string::npos) << note;
        EXPECT_NE(note.find(reported), std::string::npos) << note;
        expectToldAsAValue(note);
    }

    // The base ids of every kind: one type id and one manufacturer id that the
    // kind's lists do not hold.
    template <class T> void expectIdsRefused(const T& original, unsigned int badType, unsigned int badManufacturer)
    {
        const std::string owner = original.getName().empty() ? "" : original.getName() + ", ";
        T badTypeObject = original;
        badTypeObject.setTypeId(badType);
        expectRefusedInBothForms(original, badTypeObject,
                                 owner + "Type: " + std::to_string(badType) + " is not one of ");
        T badManufacturerObject = original;
        badManufacturerObject.setManufacturerId(badManufacturer);
        expectRefusedInBothForms(original, badManufacturerObject,
                                 owner + "Manufacturer: " + std::to_string(badManufacturer) + " is not one of ");
    }

    TestSupport::TemporaryDirectory m_Folder;
    std::unique_ptr<C_PVProject> m_Project;
};

TEST_F(CodedFileValues, TypeAndManufacturerIdsOfEveryKindMustBeEntriesOfItsLists)
{
    C_PVProject& project = *m_Project;
    C_PVField& field = project.getPVFields().getField(0);
    C_PowerNeedsScenario& needs = project.getPowerNeedsScenario();
    C_Battery battery;
    battery.setName("OPzS 550");
    C_Regulator regulator;
    regulator.setName("MPPT 40");

    // The first id past each list's last entry, and one far beyond it.
    expectIdsRefused(project.getMeteoStation(), 174, 1);
    expectIdsRefused(project.getPVSite(), 3, 4294967295u);
    expectIdsRefused(project, 4, 1);
    expectIdsRefused(project.getPVFields(), 1, 1);
    expectIdsRefused(field, 1, 7);
    expectIdsRefused(field.getPVModule(), 5, 20);
    expectIdsRefused(field.getInverter(), 3, 9);
    expectIdsRefused(battery, 5, 1);
    expectIdsRefused(regulator, 3, 1);
    expectIdsRefused(project.getHVConverter(), 2, 1);
    expectIdsRefused(project.getEconomicParameters(), 1, 1);
    expectIdsRefused(needs, 2, 1);
    expectIdsRefused(needs.getDevice(0).first, 6, 1);
    expectIdsRefused(needs.getDevice(0).first.getUsageProfile(), 2, 1);
}

TEST_F(CodedFileValues, CodesOfTheKindsOwnTablesMustBeTheirs)
{
    const C_PVProject& project = *m_Project;

    const C_MeteoStation& station = project.getMeteoStation();
    C_MeteoStation unknownCountry = station;
    unknownCountry.setCountry(500);
    expectRefusedInBothForms(station, unknownCountry, "Country: 500 is not one of the entries of its list");
    C_MeteoStation unknownClimate = station;
    unknownClimate.setClimate(8);
    expectRefusedInBothForms(station, unknownClimate, "Climate: 8 is not one of its choices (");

    C_PVProject direct = project;
    direct.setOutputCurrentType(2);
    expectRefusedInBothForms(project, direct,
                             "Output current: 2 is not one of its choices (Alternating current (AC), Direct current "
                             "(DC))");

    const C_PVField& field = project.getPVFields().getField(0);
    for (const unsigned int tracking : {5u, 4294967294u})
    {
        C_PVField tracked = field;
        tracked.setTrackingType(tracking);
        expectRefusedInBothForms(field, tracked,
                                 field.getName() + ", Tracking: " + std::to_string(tracking) +
                                     " is not one of its choices (Fixed plane, Azimuthal tracking, Equatorial "
                                     "tracking, Two-axis tracking, North-south axis tracking)");
    }
    {
        // In the designer's language, the whole message.
        I_StringsLocalizer::setLanguage(std::string("Francais"));
        C_PVField tracked = field;
        tracked.setTrackingType(7);
        const std::string path = m_Folder.file("field.bin");
        tracked.saveToBinaryFile(path);
        C_PVField target = field;
        std::string message;
        try
        {
            target.loadFromBinaryFile(path);
        }
        catch (const C_ZarkelException& e)
        {
            message = e.what();
        }
        I_StringsLocalizer::setLanguage(std::string("English"));
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(field.getName() + ", Suivi du soleil\xA0: 7 n'est pas l'un de ses choix (Plan fixe, Suivi "
                                                 "azimutal, Suivi \xE9quatorial, Suivi deux axes, Suivi sur axe "
                                                 "nord-sud)"),
                  std::string::npos)
            << message;
        EXPECT_EQ(message.find("The file"), std::string::npos) << message;
        expectToldAsAValue(message);
    }

    const C_EconomicParameters& economics = project.getEconomicParameters();
    C_EconomicParameters tariff = economics;
    tariff.setHourPriceRate(7, 2);
    expectRefusedInBothForms(economics, tariff,
                             "Hour 7, Tariff: 2 is not one of its choices (Full rate, Off-peak rate)");

    const C_ElectricalDevice& device = project.getPowerNeedsScenario().getDevice(0).first;
    C_ElectricalDeviceUsageProfile days = device.getUsageProfile();
    days.setWeekProfile(11, 3);
    expectRefusedInBothForms(device.getUsageProfile(), days,
                             "December, Days of use: 3 is not one of its choices (Every day, Weekend only, Business "
                             "days only)");
}

TEST_F(CodedFileValues, ACodeDeepInsideAProjectRefusesTheProject)
{
    C_PVProject& project = *m_Project;
    struct Case
    {
        const char* reported;
        std::function<void(C_PVProject&)> damage;
    };
    const Case cases[] = {
        {"Grenoble - Saint-Geoirs, Type: 174 is not one of", [](C_PVProject& p) { p.getMeteoStation().setTypeId(174); }},
        {"Climate: 12 is not one of its choices", [](C_PVProject& p) { p.getMeteoStation().setClimate(12); }},
        {"SunPeak 250 M60, Manufacturer: 99 is not one of",
         [](C_PVProject& p) { p.getPVFields().getField(1).getPVModule().setManufacturerId(99); }},
        {", Tracking: 9 is not one of its choices", [](C_PVProject& p) { p.getPVFields().getField(1).setTrackingType(9); }},
        {"January, Days of use: 5 is not one of its choices",
         [](C_PVProject& p) { p.getPowerNeedsScenario().getDevice(1).first.getUsageProfile().setWeekProfile(0, 5); }},
        {"Hour 23, Tariff: 7 is not one of its choices",
         [](C_PVProject& p) { p.getEconomicParameters().setHourPriceRate(23, 7); }},
    };
    for (const Case& c : cases)
    {
        C_PVProject damaged = project;
        c.damage(damaged);
        const std::string path = m_Folder.file("project.orventa");
        damaged.saveToBinaryFile(path);
        C_PVProject target = project;
        expectRefused(c.reported, target, path, [&] { target.loadFromBinaryFile(path); }, c.reported);
    }
}

TEST_F(CodedFileValues, ABundleSetsAsideTheOneObjectWithABadCodeAndListsTheOthers)
{
    const C_PVProject& project = *m_Project;
    const C_MeteoStation& station = project.getMeteoStation();
    C_MeteoStation badStation = station;
    badStation.setName("Station " + std::to_string(2));
    badStation.setTypeId(174);
    expectBundleSetsAside(station, badStation, "Station 2, Type: 174 is not one of");

    const C_PVModule& module = project.getPVFields().getField(0).getPVModule();
    C_PVModule badModule = module;
    badModule.setManufacturerId(25);
    expectBundleSetsAside(module, badModule, module.getName() + ", Manufacturer: 25 is not one of");

    const C_Inverter& inverter = project.getPVFields().getField(0).getInverter();
    C_Inverter badInverter = inverter;
    badInverter.setTypeId(3);
    expectBundleSetsAside(inverter, badInverter, inverter.getName() + ", Type: 3 is not one of its choices (");

    const C_EconomicParameters& economics = project.getEconomicParameters();
    C_EconomicParameters badEconomics = economics;
    badEconomics.setHourPriceRate(0, 3);
    expectBundleSetsAside(economics, badEconomics, "Hour 0, Tariff: 3 is not one of its choices");

    const C_PVSite& site = project.getPVSite();
    C_PVSite badSite = site;
    badSite.setTypeId(7);
    expectBundleSetsAside(site, badSite, site.getName() + ", Type: 7 is not one of");
}

TEST_F(CodedFileValues, TheLastEntryOfEachTableAndTheUnchosenTrackingStillLoad)
{
    C_PVProject sound = *m_Project;
    sound.setTypeId(1);
    sound.setOutputCurrentType(1);
    sound.getMeteoStation().setTypeId(1);
    sound.getMeteoStation().setCountry(73);
    sound.getMeteoStation().setClimate(7);
    sound.getPVFields().getField(0).setTrackingType(4);
    sound.getPVFields().getField(1).setTrackingType(C_PVField::NO_TRACKING_CHOSEN);
    sound.getPVFields().getField(1).getPVModule().setManufacturerId(19);
    sound.getEconomicParameters().setHourPriceRate(23, 1);
    sound.getPowerNeedsScenario().getDevice(0).first.getUsageProfile().setWeekProfile(11, 2);
    const std::string path = m_Folder.file("sound.orventa");
    sound.saveToBinaryFile(path);

    C_PVProject read;
    ASSERT_NO_THROW(read.loadFromBinaryFile(path));
    EXPECT_EQ(binaryForm(read), binaryForm(sound));
    EXPECT_EQ(read.getMeteoStation().getClimate().getName(), "Equatorial");
    EXPECT_EQ(read.getPVFields().getField(1).getTrackingType(), C_PVField::NO_TRACKING_CHOSEN);

    // The last project type, stand-alone, holds one PV field: it is read with
    // the first field alone.
    C_PVProject standAlone = sound;
    standAlone.setTypeId(3);
    standAlone.getPVFields().removeField(1);
    const std::string standAlonePath = m_Folder.file("stand-alone.orventa");
    standAlone.saveToBinaryFile(standAlonePath);
    C_PVProject readStandAlone;
    ASSERT_NO_THROW(readStandAlone.loadFromBinaryFile(standAlonePath));
    EXPECT_EQ(binaryForm(readStandAlone), binaryForm(standAlone));
}
} // namespace

namespace
{
// The codes of one table file of a language folder (the ids of a type or
// manufacturer list, the codes of a names file).
std::set<unsigned int> codesOf(const std::string& path, const std::string& element, bool namesByCode)
{
    std::ifstream in(path);
    boost::archive::xml_iarchive ar(in);
    std::set<unsigned int> codes;
    if (namesByCode)
    {
        std::map<unsigned int, std::string> names;
        ar >> boost::serialization::make_nvp(element.c_str(), names);
        for (const auto& entry : names)
            codes.insert(entry.first);
    }
    else
    {
        std::map<std::string, unsigned int> list;
        ar >> boost::serialization::make_nvp(element.c_str(), list);
        for (const auto& entry : list)
            codes.insert(entry.second);
    }
    return codes;
}
} // namespace

// A file written in one language is read in the other: every table that a
// load checks a code against holds the same codes in every shipped language.
TEST(ShippedCodeTables, EveryLanguageHoldsTheSameCodes)
{
    const std::string folder = TestSupport::dataPath("Tavrell/Language");
    struct Table
    {
        std::string file;
        std::string element;
        bool namesByCode;
    };
    std::vector<Table> tables = {{"ClimateNames.xml", "ClimateNames", true},
                                 {"CountryNames.xml", "CountryNames", true}};
    for (const char* collection : {"Batteries", "DevicePowerProfiles", "Devices", "Economics", "FieldGroups", "Fields",
                                   "HVConverters", "Inverters", "MeteoStations", "Modules", "PowerNeedsScenarii",
                                   "Projects", "Regulators", "Sites"})
    {
        tables.push_back({std::string(collection) + "TypesList.xml", "types_list", false});
        tables.push_back({std::string(collection) + "ManufacturersList.xml", "manufacturers_list", false});
    }
    for (const Table& table : tables)
    {
        const std::set<unsigned int> english = codesOf(folder + "/English/" + table.file, table.element, table.namesByCode);
        EXPECT_FALSE(english.empty()) << table.file;
        EXPECT_EQ(codesOf(folder + "/Francais/" + table.file, table.element, table.namesByCode), english) << table.file;
    }
    // The eight climate types of the program.
    EXPECT_EQ(codesOf(folder + "/English/ClimateNames.xml", "ClimateNames", true),
              (std::set<unsigned int>{0, 1, 2, 3, 4, 5, 6, 7}));
}
