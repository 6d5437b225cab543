// Every number that a project, an object file or a bundle holds has its range:
// a value that is not a number, or that lies outside the range its editor's
// own controls give it, costs only that value, is told once in the editor's
// words and language, and the file opens with everything else it holds. The
// files are written by the program's own saves and bundle writer, then
// altered.

#include "catalogue/C_CatalogueFolderReader.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/LoadNotes.h"
#include "foundation/MathsConstants.h"
#include "model/pv/C_PVProject.h"
#include "PvSamples.h"
#include "SampleProjectLoads.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const double INFINITE = std::numeric_limits<double>::infinity();
// 100 radians within one turn of -pi to pi (Python's math.remainder(100, 2 pi)).
const double SAME_DIRECTION_AS_100_RADIANS = -0.5309649148733797;

// A number as the messages show it: ten significant digits.
std::string shown(double value)
{
    std::ostringstream text;
    text << std::setprecision(10) << value;
    return text.str();
}

// The same number as the French messages write it: a decimal comma.
std::string shownInFrench(double value)
{
    std::string text = shown(value);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// One value of the sample project, set to a marker before the project is
// saved, then found in the file by that marker.
struct ProjectValue
{
    const char* what;
    std::function<void(C_PVProject&, double)> set;
    std::function<double(const C_PVProject&)> get;
};

C_PVField& field0(C_PVProject& project) { return project.getPVFields().getField(0); }
const C_PVField& field0(const C_PVProject& project) { return project.getPVFields().getField(0); }

class EveryStoredNumberHasItsRange : public SampleProjectLoads
{
protected:
    // The sample project saved in its binary form with value set to marker,
    // then the marker's bytes replaced by bad (the first time only when
    // firstOnly); loaded into a copy of the sample project.
    C_PVProject loadAltered(const ProjectValue& value, double marker, double bad, bool firstOnly = false)
    {
        C_PVProject marked = *m_Project;
        value.set(marked, marker);
        SCOPED_TRACE(value.what);
        return readWithNumberReplaced(marked, *m_Project, projectPath(), marker, bad, firstOnly);
    }

    std::string projectPath() const { return m_Folder.file("project.orventa"); }
};

const ProjectValue ORIENTATION{"orientation", [](C_PVProject& p, double v) { field0(p).setOrientation(v); },
                               [](const C_PVProject& p) { return field0(p).getOrientation(); }};
const ProjectValue WIDTH{"width", [](C_PVProject& p, double v) { field0(p).setFieldWidth(v); },
                         [](const C_PVProject& p) { return field0(p).getFieldWidth(); }};
const ProjectValue ROWS_SPACING{"spacing", [](C_PVProject& p, double v) { field0(p).setVerticalModulesSpacing(v); },
                                [](const C_PVProject& p) { return field0(p).getVerticalModulesSpacing(); }};
const ProjectValue SIDE_MARGIN{"half margin", [](C_PVProject& p, double v) { field0(p).setHorizontalHalfMargin(v); },
                               [](const C_PVProject& p) { return field0(p).getHorizontalHalfMargin(); }};
const ProjectValue CABLE{"cable", [](C_PVProject& p, double v) { field0(p).setFieldToInverterCableLength(v); },
                         [](const C_PVProject& p) { return field0(p).getFieldToInverterCableLength(); }};

// A number that is not a number (NaN, an infinity) in a field, its equipment,
// the site's far horizon or the project's own HV converter: the project opens
// with everything else, the value is taken as not given or as the value of
// its range nearest to 0, and told once with the object that holds it (the
// project's HV converter and the field's battery named too). None of them
// makes the whole project "damaged (a number read is not finite)".
TEST_F(EveryStoredNumberHasItsRange, NotANumberAnywhereInAProjectCostsOnlyThatValue)
{
    const C_PVField& sound = field0(*m_Project);
    struct Case
    {
        ProjectValue value;
        double marker;
        bool firstOnly;
        double bad;
        double taken;
        std::string told;
    };
    const std::string module = "Pan sud, " + sound.getPVModule().getName();
    const std::string inverter = "Pan sud, " + sound.getInverter().getName();
    const ProjectValue currentCoefficient{
        "current coefficient", [](C_PVProject& p, double v) { field0(p).getPVModule().setCurrentCoefficient(v); },
        [](const C_PVProject& p) { return field0(p).getPVModule().getCurrentCoefficient(); }};
    // The lifetime is stored twice and the second one kept: the first alone
    // is not a number.
    const ProjectValue moduleLifetime{"module lifetime",
                                      [](C_PVProject& p, double v) { field0(p).getPVModule().setLifeTime(v); },
                                      [](const C_PVProject& p) { return field0(p).getPVModule().getLifeTime(); }};
    const ProjectValue inverterLifetime{"inverter lifetime",
                                        [](C_PVProject& p, double v) { field0(p).getInverter().setLifeTime(v); },
                                        [](const C_PVProject& p) { return field0(p).getInverter().getLifeTime(); }};
    const ProjectValue hvPower{"HV converter power",
                               [](C_PVProject& p, double v) { p.getHVConverter().setNominalPower(v); },
                               [](const C_PVProject& p) { return p.getHVConverter().getNominalPower(); }};
    const ProjectValue batteryCapacity{
        "battery capacity", [](C_PVProject& p, double v) { field0(p).getBattery().setCapacityPerElement(v); },
        [](const C_PVProject& p) { return field0(p).getBattery().getCapacityPerElement(); }};
    const Case cases[] = {
        {ORIENTATION, 0.0517578125, false, NOT_A_NUMBER, 0.0, "Pan sud, Orientation (\xB0): not a number; 0 is taken."},
        {ORIENTATION, 0.0517578125, false, -INFINITE, 0.0, "Pan sud, Orientation (\xB0): not a number; 0 is taken."},
        // The layout sizes a field whose width holds no row from its counts.
        {WIDTH, 17.0517578125, false, NOT_A_NUMBER, sound.getFieldWidth(),
         "Pan sud, Field width (m): not a number; " + shown(sound.getFieldWidth()) + " is taken."},
        {ROWS_SPACING, 0.0517578125, false, NOT_A_NUMBER, 0.0,
         "Pan sud, Spacing between rows (mm): not a number; 0 is taken."},
        {SIDE_MARGIN, 0.3517578125, false, INFINITE, 0.0, "Pan sud, Side margin (mm): not a number; 0 is taken."},
        // 0, a new field's cable, is the cable not given.
        {CABLE, 12.0517578125, false, NOT_A_NUMBER, 0.0,
         "Pan sud, Field to inverter cable (m): not a number; it is taken as not given."},
        {currentCoefficient, 0.0617578125, false, NOT_A_NUMBER, -1.0,
         module + ", Current coefficient: not a number; it is taken as not given."},
        {moduleLifetime, 25.0517578125, true, NOT_A_NUMBER, 25.0517578125,
         module + ", Lifetime (years): not a number; 25.05175781 is taken."},
        {inverterLifetime, 11.0517578125, true, INFINITE, 11.0517578125,
         inverter + ", Lifetime (years): not a number; 11.05175781 is taken."},
        {hvPower, 250000.0517578125, false, NOT_A_NUMBER, -1.0,
         "HV converter, Nominal power (VA): not a number; it is taken as not given."},
        {batteryCapacity, 100.0517578125, false, NOT_A_NUMBER, -1.0,
         "Pan sud, Battery, Element capacity (Ah): not a number; it is taken as not given."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value.what);
        const C_PVProject read = loadAltered(c.value, c.marker, c.bad, c.firstOnly);
        EXPECT_DOUBLE_EQ(c.value.get(read), c.taken);
        // Everything else as saved.
        EXPECT_EQ(read.getPVFields().getFieldsCount(), m_Project->getPVFields().getFieldsCount());
        EXPECT_EQ(read.getPVFields().getField(1).getOrientation(), m_Project->getPVFields().getField(1).getOrientation());
        EXPECT_TRUE(read.getMeteoStation() == m_Project->getMeteoStation());
        expectTold(projectPath(), {c.told});
    }
}

// The far horizon's azimuths, the first point's and every other's: a point
// whose azimuth is not a number is taken as not given, so the horizon goes
// without it, and the others stay. A later point's refused the whole project:
// the horizon's order could not place it.
TEST_F(EveryStoredNumberHasItsRange, AFarHorizonPointNotANumberCostsOnlyThatPoint)
{
    const std::map<double, double> horizon = m_Project->getPVSite().getMaskData();
    for (const double azimuth : {-180.0, 45.0517578125, 180.0})
    {
        SCOPED_TRACE(azimuth);
        C_PVProject marked = *m_Project;
        std::map<double, double> mask = horizon;
        const double marker = azimuth == 45.0517578125 ? azimuth : azimuth + 0.0000152587890625 * (azimuth > 0 ? -1 : 1);
        mask.erase(azimuth);
        mask[marker] = 9.0;
        marked.getPVSite().setMaskData(mask);
        const std::string path = projectPath();
        const C_PVProject read = readWithNumberReplaced(marked, *m_Project, path, marker, NOT_A_NUMBER);
        std::map<double, double> kept = mask;
        kept.erase(marker);
        EXPECT_EQ(read.getPVSite().getMaskData(), kept);
        expectTold(path, {"Toiture sud, Grenoble, Far horizon azimuth (\xB0): not a number; it is taken as not given."});
    }
}

// Values no designer could mean (an orientation of 100 radians, a cable of
// -5 m, a field width of -3 m, a spacing of 1e300 m) are told and taken
// within the range that the field editor's own controls give them: the
// orientation's -180 to 180 degrees (as the same direction, 100 radians less
// 16 turns: -0.5309649149 radians, by an independent computation), the
// cable's 1 to 200 m, the layout designer's sliders; the production is the
// one of the orientation taken.
TEST_F(EveryStoredNumberHasItsRange, ValuesNoDesignerCouldMeanAreToldAndTakenWithinTheEditorsRange)
{
    const C_PVField& sound = field0(*m_Project);
    struct Case
    {
        ProjectValue value;
        double marker;
        double bad;
        double taken;
        std::string told;
        std::string toldInFrench;
    };
    const Case cases[] = {
        {ORIENTATION, 0.0517578125, 100.0, SAME_DIRECTION_AS_100_RADIANS,
         "Pan sud, Orientation (\xB0): 5,729.577951 lies outside -180 to 180 and is the same direction as "
         "-30.42204869; -30.42204869 is taken.",
         "Pan sud, Orientation (\xB0)\xA0: 5729,577951 est hors de la plage -180 \xE0 180 et donne la m\xEAme "
         "direction que -30,42204869\xA0; -30,42204869 est retenu."},
        {CABLE, 12.0517578125, -5.0, 1.0, "Pan sud, Field to inverter cable (m): -5 lies outside 1 to 200; 1 is taken.",
         "Pan sud, C\xE2" "ble champ - onduleur (m)\xA0: -5 est hors de la plage 1 \xE0 200\xA0; 1 est retenu."},
        {WIDTH, 17.0517578125, -3.0, sound.getFieldWidth(),
         "Pan sud, Field width (m): -3 lies outside 0 to 100,000; " + shown(sound.getFieldWidth()) + " is taken.",
         "Pan sud, Largeur du champ (m)\xA0: -3 est hors de la plage 0 \xE0 100\xA0" "000\xA0; " +
             shownInFrench(sound.getFieldWidth()) +
             " est retenu."},
        {ROWS_SPACING, 0.0517578125, 1e300, 0.2,
         "Pan sud, Spacing between rows (mm): 1e+303 lies outside -200 to 200; 200 is taken.",
         "Pan sud, Espacement entre rang\xE9" "es (mm)\xA0: 1e+303 est hors de la plage -200 \xE0 200\xA0; 200 est "
         "retenu."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value.what);
        const C_PVProject read = loadAltered(c.value, c.marker, c.bad);
        EXPECT_DOUBLE_EQ(c.value.get(read), c.taken);
        expectTold(projectPath(), {c.told});
        const InLanguage french("Francais");
        C_PVProject readInFrench = *m_Project;
        ASSERT_NO_THROW(readInFrench.loadFromBinaryFile(projectPath()));
        expectTold(projectPath(), {c.toldInFrench});
    }

    // The production is that of the orientation taken.
    C_PVProject read = loadAltered(ORIENTATION, 0.0517578125, 100.0);
    LoadNotes::take();
    C_PVProject facing = *m_Project;
    field0(facing).setOrientation(SAME_DIRECTION_AS_100_RADIANS);
    TestSupport::recomputeProject(read);
    TestSupport::recomputeProject(facing);
    EXPECT_NEAR(read.getPVFields().getYearACProduction(), facing.getPVFields().getYearACProduction(),
                1e-9 * facing.getPVFields().getYearACProduction());
}

// A field's orientation is held in the one half-open turn of directions,
// -180 up to 180 degrees: 1.5, -1.5 and 2.5 turns (3 pi, -3 pi and 5 pi
// radians) are each -180, north, told as the same direction; 180 itself is
// -180 untold; an angle more than a thousand turns away names no direction
// and is taken as 0, facing the equator.
TEST_F(EveryStoredNumberHasItsRange, AFieldsOrientationIsHeldInTheOneHalfOpenTurn)
{
    struct Case
    {
        double bad;
        double taken;
        std::string told; // empty: read untold
    };
    const Case cases[] = {
        {3.0 * Maths::PI, -Maths::PI,
         "Pan sud, Orientation (\xB0): 540 lies outside -180 to 180 and is the same direction as -180; -180 is taken."},
        {-3.0 * Maths::PI, -Maths::PI,
         "Pan sud, Orientation (\xB0): -540 lies outside -180 to 180 and is the same direction as -180; -180 is "
         "taken."},
        {5.0 * Maths::PI, -Maths::PI,
         "Pan sud, Orientation (\xB0): 900 lies outside -180 to 180 and is the same direction as -180; -180 is taken."},
        {Maths::PI, -Maths::PI, ""},
        {-Maths::PI, -Maths::PI, ""},
        {1e300, 0.0,
         "Pan sud, Orientation (\xB0): 5.729577951e+301 lies too far outside -180 to 180 to name a direction; 0 is "
         "taken."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bad << " radians");
        const C_PVProject read = loadAltered(ORIENTATION, 0.0517578125, c.bad);
        EXPECT_EQ(ORIENTATION.get(read), c.taken);
        if (c.told.empty())
            EXPECT_EQ(LoadNotes::take(), "");
        else
            expectTold(projectPath(), {c.told});
    }
}

// The message of a file read with values taken as not given or at 0 says
// what each entry is, in the user's language: its heading spoke of values
// taken "at their nearest limit" above entries taken as not given.
TEST_F(EveryStoredNumberHasItsRange, TheHeadingOfAFileNoteIsTrueForEveryEntry)
{
    loadAltered(CABLE, 12.0517578125, NOT_A_NUMBER);
    const std::string note = LoadNotes::take();
    EXPECT_EQ(note.find("nearest limit"), std::string::npos) << note;
    EXPECT_NE(note.find(projectPath() + " holds values that are not numbers or lie outside their range. Each is "
                                        "taken as told below until you change it"),
              std::string::npos)
        << note;
    const InLanguage french("Francais");
    loadAltered(CABLE, 12.0517578125, NOT_A_NUMBER);
    const std::string inFrench = LoadNotes::take();
    EXPECT_NE(inFrench.find(projectPath() + " contient des valeurs qui ne sont pas des nombres ou qui sont hors de "
                                            "leur plage. Chacune est prise comme indiqu\xE9 ci-dessous"),
              std::string::npos)
        << inFrench;
}

// A battery file whose area or lifetime (both items) is not a number is
// listed with its other values, never left out of the list.
TEST_F(EveryStoredNumberHasItsRange, ABatteryFileWithNotANumberAreaOrLifetimeIsListed)
{
    const PvSamples::SampleIdsListed sampleIds;
    struct Case
    {
        const char* element;
        std::string told;
    };
    const std::string battery = PvSamples::battery().getName();
    const Case cases[] = {
        {"m_Surface", battery + ", Area (m\xB2): not a number; it is taken as not given."},
        {"m_LifeTime", battery + ", Lifetime (years): not a number; it is taken as not given."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.element);
        const std::string folder = m_Folder.file(std::string("batteries-") + c.element);
        boost::filesystem::create_directories(folder);
        const std::string path = xmlWith(PvSamples::battery(), c.element, "nan");
        const std::string listed = folder + "/altered" + C_Battery::ms_FileExtension;
        boost::filesystem::rename(path, listed);
        std::vector<C_Battery*> objects;
        std::vector<std::string> failures;
        C_CatalogueFolderReader<C_Battery>::read(folder, false, objects, failures);
        EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures.front());
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(objects[0]->getCapacityPerElement(), PvSamples::battery().getCapacityPerElement());
        for (C_Battery* object : objects)
            delete object;
        expectTold(listed, {c.told});
    }
}

// A station whose parameter c, a or D10 is not a number opens with its month
// told; in a bundle it sets aside that station alone, never the station whole
// nor the whole bundle.
TEST_F(EveryStoredNumberHasItsRange, AStationParameterNotANumberCostsOnlyThatValue)
{
    using Series = std::function<std::vector<double>(const C_MeteoStation&)>;
    using Store = std::function<void(C_MeteoStation&, const std::vector<double>&)>;
    struct Case
    {
        const char* label;
        Series get;
        Store set;
    };
    const Case cases[] = {
        {"Parameter c", [](const C_MeteoStation& s) { return s.getParameter_cData(); },
         [](C_MeteoStation& s, const std::vector<double>& v) { s.setParameter_cData(v, false); }},
        {"Parameter a", [](const C_MeteoStation& s) { return s.getParameter_aData(); },
         [](C_MeteoStation& s, const std::vector<double>& v) { s.setParameter_aData(v, false); }},
        {"Parameter D10", [](const C_MeteoStation& s) { return s.getParameter_D10Data(); },
         [](C_MeteoStation& s, const std::vector<double>& v) { s.setParameter_D10Data(v, false); }},
    };
    const C_MeteoStation& sound = m_Project->getMeteoStation();
    const double marker = 7.0517578125;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        C_MeteoStation marked = sound;
        std::vector<double> values = c.get(sound);
        values[2] = marker;
        c.set(marked, values);
        const std::string path = m_Folder.file("station.meteostation");
        const C_MeteoStation read = readWithNumberReplaced(marked, C_MeteoStation(), path, marker, NOT_A_NUMBER);
        EXPECT_EQ(c.get(read)[2], 0.0);
        EXPECT_EQ(c.get(read)[3], values[3]);
        expectTold(path, {sound.getName() + ", March, " + c.label + ": not a number; 0 is taken."});

        C_CommercialDatabaseBundle<C_MeteoStation> bundle;
        bundle.m_Objects.push_back(sound);
        marked.setName("Altered station");
        bundle.m_Objects.push_back(marked);
        C_MeteoStation other = sound;
        other.setName("Other station");
        bundle.m_Objects.push_back(other);
        const std::string bundlePath = m_Folder.file("stations" + C_MeteoStation::ms_BundleFileExtension);
        // The bundle file is compressed: the station is altered before the
        // bundle writer writes it.
        std::vector<double> notANumber = values;
        notANumber[2] = NOT_A_NUMBER;
        c.set(bundle.m_Objects[1], notANumber);
        bundle.saveToFile(bundlePath);
        C_CommercialDatabaseBundle<C_MeteoStation> readBundle;
        ASSERT_NO_THROW(readBundle.loadFromFile(bundlePath));
        ASSERT_EQ(readBundle.m_Objects.size(), 2u);
        EXPECT_EQ(readBundle.m_Objects[0].getName(), sound.getName());
        EXPECT_EQ(readBundle.m_Objects[1].getName(), "Other station");
        expectTold(bundlePath, {"Altered station, March, " + std::string(c.label) + ": not a number"});
    }
}

// Every number the project file holds, of the project, its site and station,
// its fields and their equipment, its needs and its economics, altered in
// turn to what no designer means (not a number, a huge value, a negative
// count): the project still opens, with one value told. A number that no
// entry of the table of ranges names refuses the whole file, and fails here.
TEST_F(EveryStoredNumberHasItsRange, EveryNumberOfAProjectFileIsRangedOneByOne)
{
    const std::string path = m_Folder.file("project.xml");
    m_Project->saveToFile(path);
    const std::string text = TestSupport::readFile(path);

    // Items that are not values of a range: a collection's size, flags, and
    // the coded values checked against their tables (CodedFileValuesTest).
    const std::set<std::string> notRanged = {
        "count", "item_version", "m_TypeId", "m_ManufacturerId", "m_Code", "m_TrackingType", "m_OutputCurrentType",
        "m_isLandscapeOriented", "m_SerialWiringIsTowardWidth", "m_SerialBatteriesCountAuto",
        "m_SerialModulesCountAuto", "m_InputVoltageAuto", "m_OverProductionSelling", "m_CablesCostIsAuto",
        "m_ElectricBoxCostIsAuto", "m_ElectricProtectionsCostIsAuto", "m_StructureCostIsAuto",
        "m_InstallationCostIsAuto", "m_WeekProfile", "m_HourACPriceRate"};
    // Whole numbers: a negative one is what no designer means.
    const std::set<std::string> wholeNumbers = {
        "m_SerialModulesCount", "m_ParallelModulesCount", "m_InvertersCount", "m_BatteriesCount",
        "m_RegulatorsCount",    "m_SerialBatteriesCount", "m_ParallelBatteriesCount", "m_CellsCount", "second"};

    // Each leaf element holding a number, with the path of element names to it.
    struct Leaf
    {
        std::string path;
        std::string name;
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Leaf> leaves;
    std::vector<std::string> open;
    const std::regex tag("<(/?)([A-Za-z_][A-Za-z0-9_]*)([^>]*)>");
    std::size_t textBegin = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it)
    {
        const std::smatch& m = *it;
        const std::string name = m[2];
        if (m[1] == "/")
        {
            const std::size_t begin = textBegin;
            const std::size_t end = static_cast<std::size_t>(m.position(0));
            const std::string value = text.substr(begin, end - begin);
            std::string at;
            for (const std::string& element : open)
                at += "/" + element;
            const bool inNotRanged = std::any_of(open.begin(), open.end(), [&](const std::string& element) {
                return notRanged.count(element) != 0;
            });
            if (!open.empty() && open.back() == name && !value.empty() &&
                std::regex_match(value, std::regex("-?[0-9.]+(e[-+]?[0-9]+)?")) && !inNotRanged)
            {
                // In a devices list, "second" is the count of a device.
                const bool deviceCount = name == "second" && at.find("m_DevicesList") != std::string::npos;
                leaves.push_back({at, deviceCount || name != "second" ? name : "value", begin, end});
            }
            if (!open.empty())
                open.pop_back();
        }
        else if (m[3].str().empty() || m[3].str().back() != '/')
            open.push_back(name);
        textBegin = static_cast<std::size_t>(m.position(0) + m.length(0));
    }
    ASSERT_GT(leaves.size(), 500u);

    // The first and the last item of each path (the first and the second
    // lifetime of an equipment, the first and a later point of the horizon).
    std::map<std::string, std::vector<const Leaf*>> byPath;
    for (const Leaf& leaf : leaves)
        byPath[leaf.path].push_back(&leaf);
    std::size_t tried = 0;
    for (const auto& entry : byPath)
    {
        std::vector<const Leaf*> chosen{entry.second.front()};
        if (entry.second.size() > 1)
            chosen.push_back(entry.second.back());
        for (const Leaf* leaf : chosen)
        {
            const bool whole = wholeNumbers.count(leaf->name) != 0;
            const std::vector<std::string> values =
                whole ? std::vector<std::string>{"-5"} : std::vector<std::string>{"nan", "1e300", "-inf"};
            for (const std::string& value : values)
            {
                SCOPED_TRACE(leaf->path + " = " + value + " at " + std::to_string(leaf->begin));
                std::string altered = text;
                altered.replace(leaf->begin, leaf->end - leaf->begin, value);
                TestSupport::writeFile(path, altered);
                C_PVProject read = *m_Project;
                EXPECT_NO_THROW(read.loadFromFile(path));
                const std::string note = LoadNotes::take();
                // The heading, then one value told; and a far-horizon azimuth
                // taken as the same direction within the turn (1e300 degrees
                // is south) may land on another point of the horizon, which
                // is told as left out.
                const bool landsOnAPoint = leaf->path.find("m_MaskData") != std::string::npos &&
                                           note.find("holds a second point") != std::string::npos;
                EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), landsOnAPoint ? 2 : 1) << note;
                EXPECT_EQ(note.find("damaged"), std::string::npos) << note;
                EXPECT_EQ(note.find(" m_"), std::string::npos) << note;
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 300u);
}
} // namespace
