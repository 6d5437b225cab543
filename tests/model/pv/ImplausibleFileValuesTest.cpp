// Values read from files that have no physical sense are refused with the
// file's name and the value, and the object being loaded stays as it was: a
// project, its site, its station, its fields and its economics, in the XML
// and in the binary form, and in bundles.

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "foundation/C_ZarkelException.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "PvSamples.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <type_traits>

namespace
{
class ImplausibleFileValues : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static Geo::C_Earth earth; // the default Earth model, as the program makes it at start-up
        (void)earth;
    }

    void SetUp() override { m_Project = TestSupport::makeSampleProject(2); }

    // Loads path with load into a copy of the sample project's member and
    // expects a refusal naming the file and reported, the copy unchanged.
    template <class T, class Load>
    void expectRefused(const std::string& what, const T& original, const std::string& path, Load load,
                       const std::string& reported)
    {
        T target = original;
        try
        {
            std::invoke(load, target, path);
            ADD_FAILURE() << what << ": accepted";
        }
        catch (const C_ZarkelException& e)
        {
            const std::string message = e.what();
            EXPECT_NE(message.find(path), std::string::npos) << what << ": " << message;
            EXPECT_NE(message.find(reported), std::string::npos) << what << ": " << message;
        }
        EXPECT_TRUE(target == original) << what << ": the target changed";
    }

    // The XML file of object with the first element <name>...</name> given value.
    template <class T> std::string xmlWith(const T& object, const std::string& name, const std::string& value)
    {
        const std::string path = m_Folder.file("object.xml");
        object.saveToFile(path);
        const std::string text = TestSupport::readFile(path);
        const std::regex element("<" + name + ">[^<]*</" + name + ">");
        EXPECT_TRUE(std::regex_search(text, element)) << name;
        TestSupport::writeFile(path, std::regex_replace(text, element, "<" + name + ">" + value + "</" + name + ">",
                                                        std::regex_constants::format_first_only));
        return path;
    }

    TestSupport::TemporaryDirectory m_Folder;
    std::unique_ptr<C_PVProject> m_Project;
};

TEST_F(ImplausibleFileValues, SiteValuesOutOfTheirRangeAreRefused)
{
    const C_PVSite& site = m_Project->getPVSite();
    struct Case { const char* element; const char* value; const char* reported; };
    const Case cases[] = {
        {"m_Lat", "1.6", "latitude m_Lat = 1.6"},
        {"m_Lat", "-1e+308", "latitude m_Lat = -1e+308"},
        {"m_Lon", "3.2", "longitude m_Lon = 3.2"},
        {"m_Alt", "1e+300", "altitude m_Alt = 1e+300"},
        {"m_GMT_Offset", "15", "time offset m_GMT_Offset = 15"},
        {"m_GMT_Offset", "-12.5", "time offset m_GMT_Offset = -12.5"},
        {"item", "1.5", "albedo m_AlbedoValues of month 1 = 1.5"},
        {"item", "-0.01", "albedo m_AlbedoValues of month 1 = -0.01"},
        {"first", "1e+308", "azimuth of the mask point at azimuth 1e+308"},
        {"second", "90.5", "elevation of the mask point"},
    };
    for (const Case& c : cases)
        expectRefused<C_PVSite>(std::string(c.element) + " " + c.value, site, xmlWith(site, c.element, c.value),
                                &C_PVSite::loadFromFile, c.reported);
}

TEST_F(ImplausibleFileValues, StationValuesOutOfTheirRangeAreRefused)
{
    const C_MeteoStation& station = m_Project->getMeteoStation();
    struct Case { const char* element; const char* value; const char* reported; };
    const Case cases[] = {
        {"m_Lat", "-2", "latitude m_Lat = -2"},
        {"m_GMT_Offset", "1e+300", "m_GMT_Offset = 1e+300"},
    };
    for (const Case& c : cases)
        expectRefused<C_MeteoStation>(std::string(c.element) + " " + c.value, station,
                                      xmlWith(station, c.element, c.value), &C_MeteoStation::loadFromFile, c.reported);

    // Each monthly series in turn, one month out of its range, in the binary form.
    struct Series
    {
        const char* name;
        void (C_MeteoStation::*set)(const std::vector<double>&, bool);
        const std::vector<double>& (C_MeteoStation::*get)() const;
        double bad;
    };
    const Series series[] = {
        {"m_AirTemperatureData", &C_MeteoStation::setAirTemperatureData, &C_MeteoStation::getAirTemperatureData, 150.0},
        {"m_WindSpeedData", &C_MeteoStation::setWindSpeedData, &C_MeteoStation::getWindSpeedData, -1.0},
        {"m_MonthInsolationData", &C_MeteoStation::setMonthInsolationData, &C_MeteoStation::getMonthInsolationData, 745.0},
        {"m_GlobalInsolationData", &C_MeteoStation::setGlobalInsolationData, &C_MeteoStation::getGlobalInsolationData, -5.0},
        {"m_DirectRadiationData", &C_MeteoStation::setDirectRadiationData, &C_MeteoStation::getDirectRadiationData, 2000.0},
        {"m_DiffuseRadiationData", &C_MeteoStation::setDiffuseRadiationData, &C_MeteoStation::getDiffuseRadiationData, -0.5},
        {"m_SolarFractionData", &C_MeteoStation::setSolarFractionData, &C_MeteoStation::getSolarFractionData, 1.2},
        {"m_LinkTroubleData", &C_MeteoStation::setLinkTroubleData, &C_MeteoStation::getLinkTroubleData, -3.0},
        {"m_RainData", &C_MeteoStation::setRainData, &C_MeteoStation::getRainData, -1.0},
    };
    for (const Series& s : series)
    {
        C_MeteoStation bad = station;
        std::vector<double> values = (station.*s.get)();
        values[4] = s.bad;
        (bad.*s.set)(values, false);
        const std::string path = m_Folder.file("station.bin");
        bad.saveToBinaryFile(path);
        expectRefused<C_MeteoStation>(s.name, station, path, &C_MeteoStation::loadFromBinaryFile,
                                      std::string(s.name) + " of month 5 = ");
    }
}

// A battery's charge efficiency, depth of discharge and monthly self-discharge
// are fractions; -1 stands for a value not given.
TEST_F(ImplausibleFileValues, BatteryFractionsOutsideZeroToOneAreRefused)
{
    const PvSamples::SampleIdsListed sampleIds;
    const C_Battery battery = PvSamples::battery(); // 0.8, 0.7 and 0.03
    struct Case { const char* element; const char* value; const char* reported; };
    const Case cases[] = {
        {"m_FaradicEfficiency", "85", "faradic efficiency m_FaradicEfficiency = 85"},
        {"m_FaradicEfficiency", "1.01", "faradic efficiency m_FaradicEfficiency = 1.01"},
        {"m_UnloadDeepness", "70", "depth of discharge m_UnloadDeepness = 70"},
        {"m_UnloadDeepness", "-0.5", "depth of discharge m_UnloadDeepness = -0.5"},
        {"m_MonthlySelfLosses", "3", "monthly self-discharge m_MonthlySelfLosses = 3"},
        {"m_MonthlySelfLosses", "-1e+308", "monthly self-discharge m_MonthlySelfLosses = -1e+308"},
    };
    for (const Case& c : cases)
        expectRefused<C_Battery>(std::string(c.element) + " " + c.value, battery, xmlWith(battery, c.element, c.value),
                                 // called on the battery itself: the load is a member
                                 // of its second base
                                 [](C_Battery& read, const std::string& file) { read.loadFromFile(file); },
                                 c.reported);

    // The ends of the range and "not given" load.
    for (const char* sound : {"0", "1", "-1"})
        for (const char* element : {"m_FaradicEfficiency", "m_UnloadDeepness", "m_MonthlySelfLosses"})
        {
            C_Battery read;
            EXPECT_NO_THROW(read.loadFromFile(xmlWith(battery, element, sound))) << element << " " << sound;
        }
}

// The stored tilt of a field is its fixed plane's: 0 to 90 degrees (in
// radians in the file), in a field's own file and in a project's.
TEST_F(ImplausibleFileValues, FieldTiltsOutsideZeroToNinetyDegreesAreRefused)
{
    const C_PVField& field = m_Project->getPVFields().getField(0);
    for (const char* tilt : {"1.6", "3.1416", "-0.01"})
        expectRefused<C_PVField>(std::string("field tilt ") + tilt, field, xmlWith(field, "m_Inclinaison", tilt),
                                 &C_PVField::loadFromFile, std::string("tilt m_Inclinaison = ") + tilt);
    for (const char* tilt : {"0", "1.5707963267948966"})
    {
        C_PVField read;
        EXPECT_NO_THROW(read.loadFromFile(xmlWith(field, "m_Inclinaison", tilt))) << tilt;
    }

    // In a project the site's own plane comes first: the field's tilt is the
    // second element of that name.
    const std::string path = m_Folder.file("project.xml");
    m_Project->saveToFile(path);
    std::string text = TestSupport::readFile(path);
    const std::string element = "<m_Inclinaison>";
    const std::size_t fieldTilt = text.find(element, text.find(element) + 1);
    ASSERT_NE(std::string::npos, fieldTilt);
    const std::size_t value = fieldTilt + element.size();
    text.replace(value, text.find('<', value) - value, "2.5");
    TestSupport::writeFile(path, text);
    C_PVProject target = *m_Project;
    try
    {
        target.loadFromFile(path);
        ADD_FAILURE() << "accepted";
    }
    catch (const C_ZarkelException& e)
    {
        const std::string message = e.what();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find("tilt m_Inclinaison = 2.5"), std::string::npos) << message;
    }
    EXPECT_EQ(target.getPVFields().getField(0).getInclinaison(), field.getInclinaison());
}

TEST_F(ImplausibleFileValues, NumbersThatAreNotFiniteAreRefusedByTheBinaryForm)
{
    const C_MeteoStation& station = m_Project->getMeteoStation();
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()})
    {
        C_MeteoStation damaged = station;
        std::vector<double> values = station.getParameter_cData();
        values[0] = bad;
        damaged.setParameter_cData(values, false);
        const std::string path = m_Folder.file("station.bin");
        damaged.saveToBinaryFile(path);
        expectRefused<C_MeteoStation>("parameter c", station, path, &C_MeteoStation::loadFromBinaryFile,
                                      "not finite");
    }
}

TEST_F(ImplausibleFileValues, ProjectValuesOfItsOwnAndOfItsMembersAreRefused)
{
    struct Case { const char* element; const char* value; const char* reported; };
    const Case cases[] = {
        {"m_OutputVoltage", "0", "output voltage m_OutputVoltage = 0"},
        {"m_OutputVoltage", "-48", "output voltage m_OutputVoltage = -48"},
        {"m_TauxInflation", "-1", "inflation rate m_TauxInflation = -1"},
        {"m_DureeAmortissment", "0.5", "depreciation period m_DureeAmortissment = 0.5"},
        {"m_MontantEmprunt", "-1000", "loan amount m_MontantEmprunt = -1000"},
        {"m_SerialModulesCount", "-3", "m_SerialModulesCount = -3"},
        {"m_FaradicEfficiency", "85", "faradic efficiency m_FaradicEfficiency = 85"},
        {"m_Lat", "4", "latitude m_Lat = 4"},
        // Losses and uncertainty in percent of the production: a loss above
        // 100 % made the production negative, one below 0 a gain.
        {"m_MeteoUncertainty", "150", "meteo uncertainty m_MeteoUncertainty = 150"},
        {"m_ModulesDirt", "150", "modules soiling m_ModulesDirt = 150"},
        {"m_ModulesDirt", "-40", "modules soiling m_ModulesDirt = -40"},
        {"m_CaracteristicsSpreading", "-20", "characteristics spreading m_CaracteristicsSpreading = -20"},
        {"m_ModulesOlding", "100.5", "modules ageing m_ModulesOlding = 100.5"},
        {"m_NoSunAutonomy", "-2", "days of autonomy m_NoSunAutonomy = -2"},
        {"m_NoSunAutonomy", "5000", "days of autonomy m_NoSunAutonomy = 5000"},
        {"m_OutputVoltage", "1e+06", "output voltage m_OutputVoltage = 1e+06"},
        {"m_InputVoltage", "0", "input voltage m_InputVoltage = 0"},
        {"m_DureeAmortissment", "5000", "depreciation period m_DureeAmortissment = 5000"},
        {"m_TauxTVA", "150", "VAT rate m_TauxTVA = 150"},
        {"m_PrixVenteAC", "-0.1", "price m_PrixVenteAC = -0.1"},
        {"m_OtherCosts", "-600", "cost m_OtherCosts = -600"},
        {"m_PerYearModulePerformanceDecreaseCoefficient", "1.5",
         "yearly ageing m_PerYearModulePerformanceDecreaseCoefficient = 1.5"},
        {"m_ParallelModulesCount", "1000000", "m_ParallelModulesCount = 1e+06"},
    };
    const C_PVProject& project = *m_Project;
    for (const Case& c : cases)
    {
        const std::string path = xmlWith(project, c.element, c.value);
        C_PVProject target = project;
        const double before = target.getPVFields().getYearACProduction();
        try
        {
            target.loadFromFile(path);
            ADD_FAILURE() << c.element << ": accepted";
        }
        catch (const C_ZarkelException& e)
        {
            const std::string message = e.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find(c.reported), std::string::npos) << message;
        }
        EXPECT_EQ(target.getOutputVoltage(), project.getOutputVoltage()) << c.element;
        EXPECT_TRUE(target.getPVSite() == project.getPVSite()) << c.element;
        EXPECT_EQ(target.getPVFields().getYearACProduction(), before) << c.element;
    }
}

// Every value of a piece of equipment lies within the physical range of its
// quantity or is "not given" (-1).
TEST_F(ImplausibleFileValues, EquipmentValuesOutsideTheirPhysicalRangeAreRefused)
{
    const PvSamples::SampleIdsListed sampleIds;
    struct Case { const char* element; const char* value; const char* reported; };
    const auto expectEach = [this](const auto& object, std::initializer_list<Case> cases) {
        using T = std::decay_t<decltype(object)>;
        for (const Case& c : cases)
            expectRefused<T>(std::string(c.element) + " " + c.value, object, xmlWith(object, c.element, c.value),
                             [](T& read, const std::string& file) { read.loadFromFile(file); }, c.reported);
    };
    expectEach(PvSamples::battery(), {{"m_NumberOfCycles", "0", "number of cycles m_NumberOfCycles = 0"},
                                      {"m_CapacityPerElement", "0", "capacity per element m_CapacityPerElement = 0"},
                                      {"m_TensionPerElement", "-2", "voltage per element m_TensionPerElement = -2"},
                                      {"m_Mass", "-39", "mass m_Mass = -39"},
                                      {"m_UnitCost", "-310", "unit cost m_UnitCost = -310"}});
    expectEach(PvSamples::module(), {{"m_V_oc", "2000", "open-circuit voltage m_V_oc = 2000"},
                                     {"m_TemperatureCoefficient", "-50", "m_TemperatureCoefficient = -50"},
                                     {"m_CellsCount", "0", "cells count m_CellsCount = 0"},
                                     {"m_ConstructorPerformanceGuarantee", "80",
                                      "guaranteed performance m_ConstructorPerformanceGuarantee = 80"},
                                     {"m_ConstructorPerformanceGuaranteeTime", "2500",
                                      "guarantee period m_ConstructorPerformanceGuaranteeTime = 2500"}});
    expectEach(PvSamples::inverter(), {{"m_MaximumEfficiency", "150", "maximum efficiency m_MaximumEfficiency = 150"},
                                       {"m_MinimumInputVoltage", "0", "m_MinimumInputVoltage = 0"},
                                       {"m_Width", "-1.5", "width m_Width = -1.5"}});
    expectEach(PvSamples::regulator(), {{"m_NominalVoltage", "0", "nominal voltage m_NominalVoltage = 0"},
                                        {"m_NominalCurrent", "-40", "nominal current m_NominalCurrent = -40"}});
    expectEach(PvSamples::hvConverter(), {{"m_Efficiency", "101", "efficiency m_Efficiency = 101"},
                                          {"m_SecondaryVoltage", "0", "secondary voltage m_SecondaryVoltage = 0"}});

    // The ends of each range and "not given" load.
    const auto expectLoads = [this](const auto& object, const char* element,
                                    std::initializer_list<const char*> values) {
        for (const char* value : values)
        {
            std::decay_t<decltype(object)> read;
            EXPECT_NO_THROW(read.loadFromFile(xmlWith(object, element, value))) << element << " " << value;
        }
    };
    expectLoads(PvSamples::battery(), "m_NumberOfCycles", {"1", "100000", "-1"});
    expectLoads(PvSamples::module(), "m_TemperatureCoefficient", {"-1", "1", "0"});
    expectLoads(PvSamples::inverter(), "m_MaximumEfficiency", {"0", "100", "-1"});
}

TEST_F(ImplausibleFileValues, TheFarMaskThatMadeTheProductionNaNIsRefusedWithTheProject)
{
    // A mask from -1e308 to 1e308 once gave the mask a mean of inf / inf and
    // the project a yearly production of NaN.
    C_PVProject damaged = *m_Project;
    damaged.getPVSite().setMaskData({{-1e308, 10.0}, {1e308, 10.0}});
    const std::string path = m_Folder.file("project.orventa");
    damaged.saveToBinaryFile(path);
    C_PVProject target = *m_Project;
    try
    {
        target.loadFromBinaryFile(path);
        ADD_FAILURE() << "accepted";
    }
    catch (const C_ZarkelException& e)
    {
        EXPECT_NE(std::string(e.what()).find("the azimuth of the mask point at azimuth -1e+308"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(target.getPVSite() == m_Project->getPVSite());
}

TEST_F(ImplausibleFileValues, ABundleHoldingOneImplausibleObjectIsRefusedWithItsFile)
{
    C_CommercialDatabaseBundle<C_MeteoStation> bundle;
    bundle.m_Identifier = "Stations";
    bundle.m_Objects.push_back(m_Project->getMeteoStation());
    C_MeteoStation hot = m_Project->getMeteoStation();
    hot.setAirTemperatureData(std::vector<double>(12, 120.0), false);
    bundle.m_Objects.push_back(hot);
    const std::string path = m_Folder.file("stations.bundle");
    bundle.saveToFile(path);
    C_CommercialDatabaseBundle<C_MeteoStation> read;
    try
    {
        read.loadFromFile(path);
        ADD_FAILURE() << "accepted";
    }
    catch (const C_ZarkelException& e)
    {
        const std::string message = e.what();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find("m_AirTemperatureData of month 1 = 120"), std::string::npos) << message;
    }
}

TEST_F(ImplausibleFileValues, SoundFilesStillLoadWithTheEndsOfTheRanges)
{
    C_PVProject edge = *m_Project;
    edge.getPVSite().setAlbedoValues({0.0, 1.0, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2});
    edge.getPVSite().setMaskData({{-360.0, -90.0}, {0.0, 90.0}, {360.0, 0.0}});
    const std::string path = m_Folder.file("edge.orventa");
    edge.saveToBinaryFile(path);
    C_PVProject read;
    ASSERT_NO_THROW(read.loadFromBinaryFile(path));
    EXPECT_TRUE(read.getPVSite() == edge.getPVSite());
}
} // namespace
