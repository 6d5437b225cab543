// Values read from files that have no physical sense: a value of the project,
// its site and station, its fields, its equipment or its economics outside its
// range is taken at its nearest limit and told in its editor's words; in the
// XML and in the binary form, and in bundles.

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/LoadNotes.h"
#include "foundation/MathsConstants.h"
#include "foundation/C_ZarkelException.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "PvSamples.h"
#include "SampleProjectLoads.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <type_traits>

namespace
{
class ImplausibleFileValues : public SampleProjectLoads
{
protected:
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

    // The note of path's load names the file and tells told; it calls the
    // file neither damaged nor gives a member's name.
    static void expectTold(const std::string& path, const std::string& told)
    {
        const std::string note = LoadNotes::take();
        EXPECT_NE(note.find(path), std::string::npos) << note;
        EXPECT_NE(note.find(told), std::string::npos) << note;
        EXPECT_EQ(note.find("damaged"), std::string::npos) << note;
        EXPECT_EQ(note.find(" m_"), std::string::npos) << note;
    }

    // The XML file of object with the first element <name>...</name> given value.
    template <class T> std::string xmlWith(const T& object, const std::string& name, const std::string& value)
    {
        return SampleProjectLoads::xmlWith(object, name, value, std::regex_constants::format_first_only);
    }
};

// A site's position, time offset, albedo and far horizon outside their range
// are taken at their nearest limit (a far-horizon azimuth, a direction, as
// the same direction within its turn) and told in the site editor's units.
TEST_F(ImplausibleFileValues, SiteValuesOutOfTheirRangeAreTakenAtTheirLimit)
{
    const C_PVSite& site = m_Project->getPVSite();
    ASSERT_FALSE(site.getMaskData().empty());
    using Get = std::function<double(const C_PVSite&)>;
    const Get lat = [](const C_PVSite& s) { return s.getGeoPoint().get_Lat(); };
    const Get lon = [](const C_PVSite& s) { return s.getGeoPoint().get_Lon(); };
    const Get alt = [](const C_PVSite& s) { return s.getGeoPoint().get_Alt(); };
    const Get offset = [](const C_PVSite& s) { return s.getGMT_Offset(); };
    const Get january = [](const C_PVSite& s) { return s.getAlbedoValues()[0]; };
    const Get firstKey = [](const C_PVSite& s) { return s.getMaskData().begin()->first; };
    const double firstAzimuth = site.getMaskData().begin()->first;
    const Get firstElevation = [firstAzimuth](const C_PVSite& s) { return s.getMaskData().at(firstAzimuth); };
    struct Case { const char* element; const char* value; Get kept; double expected; const char* told; };
    const Case cases[] = {
        {"m_Lat", "1.6", lat, Maths::DEMI_PI, "Latitude (\xB0): 91.67324722 lies outside -90 to 90; 90 is taken."},
        {"m_Lat", "-1e+308", lat, -Maths::DEMI_PI, "lies outside -90 to 90; -90 is taken."},
        {"m_Lon", "3.2", lon, Maths::PI, "Longitude (\xB0): 183.3464944 lies outside -180 to 180; 180 is taken."},
        {"m_Alt", "1e+300", alt, 10000.0, "Altitude (m): 1e+300 lies outside -1,000 to 10,000; 10,000 is taken."},
        {"m_GMT_Offset", "15", offset, 14.0, "Time offset (h): 15 lies outside -12 to 14; 14 is taken."},
        {"m_GMT_Offset", "-12.5", offset, -12.0, "Time offset (h): -12.5 lies outside -12 to 14; -12 is taken."},
        {"item", "1.5", january, 1.0, "January, Albedo: 1.5 lies outside 0 to 1; 1 is taken."},
        {"item", "-0.01", january, 0.0, "January, Albedo: -0.01 lies outside 0 to 1; 0 is taken."},
        // A direction: the one within the half-open turn -180 to 180 a whole
        // number of turns away (1.5 turns and -1.5 turns both give -180); the
        // first point of the sample's horizon, at -180, written otherwise.
        {"first", "540", firstKey, -180.0,
         "Far horizon azimuth (\xB0): 540 lies outside -180 to 180 and is the same direction as -180; -180 is "
         "taken."},
        {"first", "-540", firstKey, -180.0,
         "Far horizon azimuth (\xB0): -540 lies outside -180 to 180 and is the same direction as -180; -180 is "
         "taken."},
        {"first", "900", firstKey, -180.0,
         "Far horizon azimuth (\xB0): 900 lies outside -180 to 180 and is the same direction as -180; -180 is "
         "taken."},
        // Too many turns away to name a direction: the point is left out, and
        // the horizon begins at its next point, -120.
        {"first", "1e+308", firstKey, -120.0,
         "Far horizon azimuth (\xB0): 1e+308 lies too far outside -180 to 180 to name a direction; it is taken "
         "as not given."},
        {"second", "90.5", firstElevation, 90.0,
         "Far horizon elevation (\xB0): 90.5 lies outside -90 to 90; 90 is taken."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.element) + " " + c.value);
        const std::string path = xmlWith(site, c.element, c.value);
        C_PVSite read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        EXPECT_NEAR(c.kept(read), c.expected, 1e-12);
        EXPECT_EQ(read.getName(), site.getName()) << "the rest of the site as it was";
        expectTold(path, c.told);
    }
}

TEST_F(ImplausibleFileValues, StationValuesOutOfTheirRangeAreTakenAtTheirLimit)
{
    const C_MeteoStation& station = m_Project->getMeteoStation();
    struct Case { const char* element; const char* value; double kept; const char* told; };
    const Case cases[] = {
        {"m_Lat", "-2", -Maths::DEMI_PI, "Latitude (\xB0): -114.591559 lies outside -90 to 90; -90 is taken."},
        {"m_GMT_Offset", "1e+300", 14.0, "Time offset (h): 1e+300 lies outside -12 to 14; 14 is taken."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.element) + " " + c.value);
        const std::string path = xmlWith(station, c.element, c.value);
        C_MeteoStation read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        const double kept = std::string(c.element) == "m_Lat" ? read.getGeoPoint().get_Lat() : read.getGMT_Offset();
        EXPECT_NEAR(kept, c.kept, 1e-12);
        EXPECT_TRUE(read.getGlobalInsolationData() == station.getGlobalInsolationData());
        expectTold(path, c.told);
    }

    // Each monthly series in turn, one month out of its range, in the binary
    // form: the month is taken at its nearest limit and told with the
    // series' label and the month's name.
    struct Series
    {
        const char* told;
        void (C_MeteoStation::*set)(const std::vector<double>&, bool);
        const std::vector<double>& (C_MeteoStation::*get)() const;
        double bad;
        double kept;
    };
    const Series series[] = {
        {"May, Air temperature (\xB0""C): 150 lies outside -100 to 100; 100 is taken.",
         &C_MeteoStation::setAirTemperatureData, &C_MeteoStation::getAirTemperatureData, 150.0, 100.0},
        {"May, Wind speed (m/s): -1 lies outside 0 to 100; 0 is taken.", &C_MeteoStation::setWindSpeedData,
         &C_MeteoStation::getWindSpeedData, -1.0, 0.0},
        {"May, Hours of sunshine: 745 lies outside 0 to 744; 744 is taken.", &C_MeteoStation::setMonthInsolationData,
         &C_MeteoStation::getMonthInsolationData, 745.0, 744.0},
        {"May, Global radiation (kWh/m\xB2): -5 lies outside 0 to 1,056.48; 0 is taken.",
         &C_MeteoStation::setGlobalInsolationData, &C_MeteoStation::getGlobalInsolationData, -5.0, 0.0},
        {"May, Direct radiation (kWh/m\xB2): 2,000 lies outside 0 to 1,056.48; 1,056.48 is taken.",
         &C_MeteoStation::setDirectRadiationData, &C_MeteoStation::getDirectRadiationData, 2000.0, 744.0 * 1.42},
        {"May, Diffuse radiation (kWh/m\xB2): -0.5 lies outside 0 to 1,056.48; 0 is taken.",
         &C_MeteoStation::setDiffuseRadiationData, &C_MeteoStation::getDiffuseRadiationData, -0.5, 0.0},
        {"May, Sunshine fraction: 1.2 lies outside 0 to 1; 1 is taken.", &C_MeteoStation::setSolarFractionData,
         &C_MeteoStation::getSolarFractionData, 1.2, 1.0},
        {"May, Linke turbidity: -3 lies outside 0 to 20; 0 is taken.", &C_MeteoStation::setLinkTroubleData,
         &C_MeteoStation::getLinkTroubleData, -3.0, 0.0},
        {"May, Rain (mm): -1 lies outside 0 to 100,000; 0 is taken.", &C_MeteoStation::setRainData,
         &C_MeteoStation::getRainData, -1.0, 0.0},
    };
    for (const Series& s : series)
    {
        SCOPED_TRACE(s.told);
        C_MeteoStation bad = station;
        std::vector<double> values = (station.*s.get)();
        values[4] = s.bad;
        (bad.*s.set)(values, false);
        const std::string path = m_Folder.file("station.bin");
        bad.saveToBinaryFile(path);
        C_MeteoStation read;
        ASSERT_NO_THROW(read.loadFromBinaryFile(path));
        EXPECT_EQ((read.*s.get)()[4], s.kept);
        EXPECT_EQ((read.*s.get)()[3], (station.*s.get)()[3]) << "the other months as they were";
        expectTold(path, s.told);
    }
}

// A battery's charge efficiency, depth of discharge and monthly self-discharge
// are fractions; -1 stands for a value not given. One outside 0 to 1 is taken
// at its nearest limit and told with the editor's label.
TEST_F(ImplausibleFileValues, BatteryFractionsOutsideZeroToOneAreTakenAtTheirLimit)
{
    const PvSamples::SampleIdsListed sampleIds;
    const C_Battery battery = PvSamples::battery(); // 0.8, 0.7 and 0.03
    struct Case { const char* element; const char* value; double kept; const char* told; };
    const Case cases[] = {
        {"m_FaradicEfficiency", "85", 1.0, "Faradic efficiency (0 to 1): 85 lies outside 0 to 1; 1 is taken."},
        {"m_FaradicEfficiency", "1.01", 1.0, "Faradic efficiency (0 to 1): 1.01 lies outside 0 to 1; 1 is taken."},
        {"m_UnloadDeepness", "70", 1.0, "Depth of discharge (0 to 1): 70 lies outside 0 to 1; 1 is taken."},
        {"m_UnloadDeepness", "-0.5", 0.0, "Depth of discharge (0 to 1): -0.5 lies outside 0 to 1; 0 is taken."},
        {"m_MonthlySelfLosses", "3", 1.0, "Monthly self-discharge (0 to 1): 3 lies outside 0 to 1; 1 is taken."},
        {"m_MonthlySelfLosses", "-1e+308", 0.0,
         "Monthly self-discharge (0 to 1): -1e+308 lies outside 0 to 1; 0 is taken."},
    };
    const std::pair<const char*, double (C_Battery::*)() const> getters[] = {
        {"m_FaradicEfficiency", &C_Battery::getFaradicEfficiency},
        {"m_UnloadDeepness", &C_Battery::getUnloadDeepness},
        {"m_MonthlySelfLosses", &C_Battery::getMonthlySelfLosses}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.element) + " " + c.value);
        const std::string path = xmlWith(battery, c.element, c.value);
        C_Battery read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        for (const auto& getter : getters)
        {
            if (std::string(getter.first) == c.element)
            {
                EXPECT_EQ((read.*getter.second)(), c.kept);
            }
        }
        expectTold(path, c.told);
    }

    // The ends of the range and "not given" load untold.
    for (const char* sound : {"0", "1", "-1"})
        for (const char* element : {"m_FaradicEfficiency", "m_UnloadDeepness", "m_MonthlySelfLosses"})
        {
            C_Battery read;
            EXPECT_NO_THROW(read.loadFromFile(xmlWith(battery, element, sound))) << element << " " << sound;
            EXPECT_EQ(LoadNotes::take(), "") << element << " " << sound;
        }
}

// The stored tilt of a field is its fixed plane's: 0 to 90 degrees (in
// radians in the file), in a field's own file and in a project's; one outside
// is taken at its nearest limit and told in degrees.
TEST_F(ImplausibleFileValues, FieldTiltsOutsideZeroToNinetyDegreesAreTakenAtTheirLimit)
{
    const C_PVField& field = m_Project->getPVFields().getField(0);
    struct Case { const char* tilt; double kept; const char* told; };
    const Case cases[] = {{"1.6", Maths::DEMI_PI, "Tilt (\xB0): 91.67324722 lies outside 0 to 90; 90 is taken."},
                          {"3.1416", Maths::DEMI_PI, "Tilt (\xB0): 180.0004209 lies outside 0 to 90; 90 is taken."},
                          {"-0.01", 0.0, "Tilt (\xB0): -0.5729577951 lies outside 0 to 90; 0 is taken."}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tilt);
        const std::string path = xmlWith(field, "m_Inclinaison", c.tilt);
        C_PVField read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        EXPECT_EQ(read.getInclinaison(), c.kept);
        expectTold(path, c.told);
    }
    for (const char* tilt : {"0", "1.5707963267948966"})
    {
        C_PVField read;
        EXPECT_NO_THROW(read.loadFromFile(xmlWith(field, "m_Inclinaison", tilt))) << tilt;
        EXPECT_EQ(LoadNotes::take(), "") << tilt;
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
    ASSERT_NO_THROW(target.loadFromFile(path));
    const C_PVFieldsGroup& fields = target.getPVFields();
    bool vertical = false;
    for (unsigned int f = 0; f < fields.getFieldsCount(); ++f)
        vertical = vertical || fields.getField(f).getInclinaison() == Maths::DEMI_PI;
    EXPECT_TRUE(vertical) << "the field of the file's tilt is vertical";
    expectTold(path, "Tilt (\xB0): 143.2394488 lies outside 0 to 90; 90 is taken.");
}

// A number that is not finite in the binary form (NaN, +inf, -inf) costs
// only that value: the station opens, the month taken at 0 and told, rather
// than the whole file being refused.
TEST_F(ImplausibleFileValues, NumbersThatAreNotFiniteInTheBinaryFormCostOnlyThemselves)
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
        C_MeteoStation read;
        ASSERT_NO_THROW(read.loadFromBinaryFile(path));
        EXPECT_EQ(read.getParameter_cData()[0], 0.0);
        EXPECT_TRUE(read.getAirTemperatureData() == station.getAirTemperatureData());
        expectTold(path, station.getName() + ", January, Parameter c: not a number; 0 is taken.");
    }
}

// Values of the project and of its members outside their range: each is
// taken at its nearest limit and told with its editor's label, in its unit.
TEST_F(ImplausibleFileValues, ProjectValuesOfItsOwnAndOfItsMembersAreTakenAtTheirLimit)
{
    struct Case { const char* element; const char* value; const char* told; };
    const Case cases[] = {
        {"m_OutputVoltage", "0", "Output voltage (V): 0 lies outside the range above 0 up to 1,500;"},
        {"m_OutputVoltage", "-48", "Output voltage (V): -48 lies outside the range above 0 up to 1,500;"},
        {"m_TauxInflation", "-1", "Inflation rate (%): -100 lies outside -20 to 50; -20 is taken."},
        {"m_DureeAmortissment", "0.5", "Depreciation period (years): 0.5 lies outside 1 to 100; 1 is taken."},
        {"m_MontantEmprunt", "-1000", "Loan amount (\x80): -1,000 lies outside 0 to 1,000,000,000; 0 is taken."},
        {"m_SerialModulesCount", "-3", "Modules in series: -3 lies outside 0 to 100,000; 0 is taken."},
        {"m_FaradicEfficiency", "85", "Faradic efficiency (0 to 1): 85 lies outside 0 to 1; 1 is taken."},
        // Losses and uncertainty in percent of the production: a loss above
        // 100 % made the production negative, one below 0 a gain.
        {"m_MeteoUncertainty", "150", "Meteo uncertainty (%): 150 lies outside 0 to 100; 100 is taken."},
        {"m_ModulesDirt", "150", "Module soiling (%): 150 lies outside 0 to 100; 100 is taken."},
        {"m_ModulesDirt", "-40", "Module soiling (%): -40 lies outside 0 to 100; 0 is taken."},
        {"m_CaracteristicsSpreading", "-20", "Module mismatch (%): -20 lies outside 0 to 100; 0 is taken."},
        {"m_ModulesOlding", "100.5", "Module ageing (%): 100.5 lies outside 0 to 100; 100 is taken."},
        {"m_NoSunAutonomy", "-2", "Autonomy without sun (days): -2 lies outside 0 to 365; 0 is taken."},
        {"m_NoSunAutonomy", "5000", "Autonomy without sun (days): 5,000 lies outside 0 to 365; 365 is taken."},
        {"m_OutputVoltage", "1e+06",
         "Output voltage (V): 1e+06 lies outside the range above 0 up to 1,500; 1,500 is"},
        {"m_InputVoltage", "0", "Inverter input voltage (V): 0 lies outside the range above 0 up to 10,000;"},
        {"m_DureeAmortissment", "5000", "Depreciation period (years): 5,000 lies outside 1 to 100; 100 is taken."},
        {"m_TauxTVA", "150", "VAT rate (%): 150 lies outside 0 to 100; 100 is taken."},
        {"m_PrixVenteAC", "-0.1", "AC sale price (\x80/kWh): -0.1 lies outside 0 to 1,000; 0 is taken."},
        {"m_OtherCosts", "-600", "Other costs: -600 lies outside 0 to 1,000,000,000; 0 is taken."},
        {"m_PerYearModulePerformanceDecreaseCoefficient", "1.5",
         "Module ageing (% per year): 150 lies outside 0 to 100; 100 is taken."},
        {"m_ParallelModulesCount", "1000000",
         "Strings in parallel: 1,000,000 lies outside 0 to 100,000; 100,000 is taken."},
    };
    const C_PVProject& project = *m_Project;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.element) + " " + c.value);
        const std::string path = xmlWith(project, c.element, c.value);
        C_PVProject target = project;
        ASSERT_NO_THROW(target.loadFromFile(path));
        EXPECT_TRUE(target.getPVSite() == project.getPVSite());
        expectTold(path, c.told);
    }
}

// Every value of a piece of equipment lies within the physical range of its
// quantity or is "not given" (-1); one outside is taken at its nearest limit.
TEST_F(ImplausibleFileValues, EquipmentValuesOutsideTheirPhysicalRangeAreTakenAtTheirLimit)
{
    const PvSamples::SampleIdsListed sampleIds;
    struct Case { const char* element; const char* value; const char* told; };
    const auto expectEach = [this](const auto& object, std::initializer_list<Case> cases) {
        using T = std::decay_t<decltype(object)>;
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.element) + " " + c.value);
            const std::string path = xmlWith(object, c.element, c.value);
            T read;
            ASSERT_NO_THROW(read.loadFromFile(path));
            expectTold(path, c.told);
        }
    };
    expectEach(PvSamples::battery(),
               {{"m_NumberOfCycles", "0", "Number of cycles: 0 lies outside 1 to 100,000; 1 is taken."},
                {"m_CapacityPerElement", "0", "Element capacity (Ah): 0 lies outside the range above 0 up to 100,000"},
                {"m_TensionPerElement", "-2", "Element voltage (V): -2 lies outside the range above 0 up to 10,000"},
                {"m_Mass", "-39", "Mass (kg): -39 lies outside 0 to 1,000,000; 0 is taken."},
                {"m_UnitCost", "-310", "Unit cost (\x80): -310 lies outside 0 to 1,000,000,000; 0 is taken."}});
    expectEach(PvSamples::module(),
               {{"m_V_oc", "2000", "Voc (V): 2,000 lies outside the range above 0 up to 1,500; 1,500 is taken."},
                {"m_TemperatureCoefficient", "-50", "Coeff. T (%/\xB0""C): -50 lies outside -1 to 1; -1 is taken."},
                {"m_ConstructorPerformanceGuarantee", "80",
                 "Guaranteed output (%): 8,000 lies outside 0 to 100; 100 is taken."},
                {"m_ConstructorPerformanceGuaranteeTime", "2500",
                 "Guarantee period (years): 2,500 lies outside 0 to 100; 100 is taken."}});
    expectEach(PvSamples::inverter(),
               {{"m_MaximumEfficiency", "150", "Maximum efficiency (%): 150 lies outside 0 to 100; 100 is taken."},
                {"m_MinimumInputVoltage", "0", "Minimum input voltage (V): 0 lies outside the range above 0"},
                {"m_Width", "-1.5", "Width (m): -1.5 lies outside 0 to 100; 0 is taken."}});
    expectEach(PvSamples::regulator(),
               {{"m_NominalVoltage", "0", "Nominal voltage (V): 0 lies outside the range above 0 up to 10,000"},
                {"m_NominalCurrent", "-40", "Nominal current (A): -40 lies outside 0 to 100,000; 0 is taken."}});
    expectEach(PvSamples::hvConverter(),
               {{"m_Efficiency", "101", "Efficiency (%): 101 lies outside 0 to 100; 100 is taken."},
                {"m_SecondaryVoltage", "0",
                 "Secondary voltage (V): 0 lies outside the range above 0 up to 2,000,000"}});

    // The ends of each range and "not given" load untold.
    const auto expectLoads = [this](const auto& object, const char* element,
                                    std::initializer_list<const char*> values) {
        for (const char* value : values)
        {
            std::decay_t<decltype(object)> read;
            EXPECT_NO_THROW(read.loadFromFile(xmlWith(object, element, value))) << element << " " << value;
            EXPECT_EQ(LoadNotes::take(), "") << element << " " << value;
        }
    };
    expectLoads(PvSamples::battery(), "m_NumberOfCycles", {"1", "100000", "-1"});
    expectLoads(PvSamples::module(), "m_TemperatureCoefficient", {"-1", "1", "0"});
    expectLoads(PvSamples::module(), "m_CellsCount", {"0", "-1", "10000"});
    expectLoads(PvSamples::inverter(), "m_MaximumEfficiency", {"0", "100", "-1"});
}

// North is one direction of the far horizon, -180: a point at 180 is the
// point at -180, and of two points at north the first is kept and the
// second told, as for any two points at one azimuth.
TEST_F(ImplausibleFileValues, NorthIsOneDirectionOfTheFarHorizon)
{
    struct Case
    {
        const char* name;
        std::map<double, double> saved;
        std::map<double, double> read;
        const char* told; // empty: read untold
    };
    const Case cases[] = {
        {"180 alone", {{-90.0, 5.0}, {180.0, 7.0}}, {{-180.0, 7.0}, {-90.0, 5.0}}, ""},
        {"-180 and 180", {{-180.0, 4.0}, {0.0, 3.0}, {180.0, 7.0}}, {{-180.0, 4.0}, {0.0, 3.0}},
         "Far horizon azimuth (\xB0): -180 holds a second point, of elevation 7, which is left out; the point of "
         "elevation 4 is kept."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Written as another program's file holds it: the site's setter
        // refuses a horizon outside one turn, so the point at 180 is saved
        // at an azimuth within the turn whose bytes then become 180's.
        const double marker = 123.456789;
        std::map<double, double> marked = c.saved;
        marked[marker] = marked.at(180.0);
        marked.erase(180.0);
        C_PVProject saved = *m_Project;
        saved.getPVSite().setMaskData(marked);
        const std::string path = m_Folder.file("north.orventa");
        saved.saveToBinaryFile(path);
        ASSERT_EQ(replaceNumber(path, marker, 180.0), 1u);
        C_PVProject target = *m_Project;
        ASSERT_NO_THROW(target.loadFromBinaryFile(path));
        EXPECT_EQ(target.getPVSite().getMaskData(), c.read);
        if (std::string(c.told).empty())
            EXPECT_EQ(LoadNotes::take(), "");
        else
            expectTold(path, c.told);
    }
}

// A mask from -1e308 to 1e308, taken as it is, gives the mask a mean of inf
// / inf and the project a yearly production of NaN: such azimuths name no
// direction, and their points are left out.
TEST_F(ImplausibleFileValues, AFarMaskOfNoDirectionIsLeftOutAndTheProductionStaysFinite)
{
    // Written as another program's file holds it: the site's setter refuses
    // a horizon outside one turn, so its points are saved at azimuths within
    // the turn whose bytes then become those of -1e308 and 1e308.
    const double marker = 123.456789;
    C_PVProject damaged = *m_Project;
    damaged.getPVSite().setMaskData({{-marker, 10.0}, {marker, 10.0}});
    const std::string path = m_Folder.file("project.orventa");
    damaged.saveToBinaryFile(path);
    ASSERT_EQ(replaceNumber(path, -marker, -1e308), 1u);
    ASSERT_EQ(replaceNumber(path, marker, 1e308), 1u);
    C_PVProject target = *m_Project;
    ASSERT_NO_THROW(target.loadFromBinaryFile(path));
    // Neither names a direction: both points are left out, and the horizon
    // is flat.
    EXPECT_TRUE(target.getPVSite().getMaskData().empty());
    expectTold(path, "Far horizon azimuth (\xB0): -1e+308 lies too far outside -180 to 180 to name a direction; it "
                     "is taken as not given.");
    TestSupport::recomputeProject(target);
    EXPECT_TRUE(std::isfinite(target.getPVFields().getYearACProduction()));
}

TEST_F(ImplausibleFileValues, ABundleSetsAsideTheStationOutOfRangeAndListsTheOthers)
{
    C_CommercialDatabaseBundle<C_MeteoStation> bundle;
    bundle.m_Identifier = "Stations";
    bundle.m_Objects.push_back(m_Project->getMeteoStation());
    C_MeteoStation hot = m_Project->getMeteoStation();
    hot.setName("Hot station");
    hot.setAirTemperatureData(std::vector<double>(12, 120.0), false);
    bundle.m_Objects.push_back(hot);
    const std::string path = m_Folder.file("stations.bundle");
    bundle.saveToFile(path);
    C_CommercialDatabaseBundle<C_MeteoStation> read;
    ASSERT_NO_THROW(read.loadFromFile(path));
    ASSERT_EQ(read.m_Objects.size(), 1u);
    EXPECT_TRUE(read.m_Objects[0] == m_Project->getMeteoStation());
    expectTold(path, "Hot station, January, Air temperature (\xB0""C): 120 lies outside -100 to 100");
}

TEST_F(ImplausibleFileValues, SoundFilesStillLoadWithTheEndsOfTheRanges)
{
    C_PVProject edge = *m_Project;
    edge.getPVSite().setAlbedoValues({0.0, 1.0, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2});
    // The azimuths' half-open turn, -180 up to 180 (180 is -180 itself).
    edge.getPVSite().setMaskData({{-180.0, -90.0}, {0.0, 90.0}, {179.999, 0.0}});
    const std::string path = m_Folder.file("edge.orventa");
    edge.saveToBinaryFile(path);
    C_PVProject read;
    ASSERT_NO_THROW(read.loadFromBinaryFile(path));
    EXPECT_TRUE(read.getPVSite() == edge.getPVSite());
}
} // namespace
