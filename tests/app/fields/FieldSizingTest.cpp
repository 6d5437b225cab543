// The sizing rules of a field with storage, headless: the counts from
// voltages, capacities and needs on values worked by hand, "cannot size" for
// values not given, the winter tilt search and the bounded lowest-cost
// search; then the four assistants on a sample project.
#include "catalogue/ValueRanges.h"
#include "app/fields/FieldSizing.h"

#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "support/ProjectSamples.h"
#include "support/SolarSamples.h"
#include "support/ProgramEarth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace
{
const double NOT_GIVEN = -1.0;
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

struct QuotientRow
{
    double numerator;
    double perElement;
    std::optional<int> count;
};

std::string describe(const QuotientRow& row)
{
    return std::to_string(row.numerator) + " / " + std::to_string(row.perElement);
}

TEST(FieldSizingRules, BatteriesInSeriesAreTheVoltageQuotientRoundedUp)
{
    const QuotientRow rows[] = {
        {48.0, 12.0, 4},  // worked value: 48 V of 12 V elements
        {48.0, 2.0, 24},  // 2 V cells
        {48.0, 5.0, 10},  // ceil(9.6)
        {12.0, 12.0, 1},  {5.0, 12.0, 1}, {230.0, 12.0, 20}, // ceil(19.17)
        {48.0, 0.0, std::nullopt},       // not given or nonsense: cannot size
        {48.0, NOT_GIVEN, std::nullopt}, {48.0, NaN, std::nullopt},
        {48.0, 1e-300, std::nullopt},    // a count no integer holds
        {INF, 12.0, std::nullopt},
    };
    for (const QuotientRow& row : rows)
    {
        SCOPED_TRACE(describe(row));
        EXPECT_EQ(FieldSizing::batteriesInSeries(row.numerator, row.perElement), row.count);
    }
}

TEST(FieldSizingRules, BatteriesInParallelAreTheCapacityQuotientTruncated)
{
    const QuotientRow rows[] = {
        {1000.0, 230.0, 4}, // worked value: 4.35 truncated, not rounded up
        {690.0, 230.0, 3},  {919.0, 230.0, 3},
        {100.0, 230.0, 1},  // less than one element
        {0.0, 230.0, 1},    // nothing to store
        {-40.0, 230.0, 1},
        {1000.0, 0.0, std::nullopt}, {1000.0, NOT_GIVEN, std::nullopt},
        {NaN, 230.0, std::nullopt},  {1e300, 1e-300, std::nullopt},
    };
    for (const QuotientRow& row : rows)
    {
        SCOPED_TRACE(describe(row));
        EXPECT_EQ(FieldSizing::batteriesInParallel(row.numerator, row.perElement), row.count);
    }
    // The worked bank: 4 in series x 4 in parallel = 16 batteries.
    EXPECT_EQ(*FieldSizing::batteriesInSeries(48.0, 12.0) * *FieldSizing::batteriesInParallel(1000.0, 230.0), 16);
}

TEST(FieldSizingRules, ModulesPerStringFromTheNoctVoltage)
{
    struct Row
    {
        double inputVoltage;
        double noctPower;
        double noctCurrent;
        std::optional<double> modules;
    };
    // NOCT voltage = NOCT power / NOCT current.
    const Row rows[] = {
        {600.0, 175.0, 5.0, 600.0 / 35.0}, // worked value: 600 / 35 = 17.14
        {48.0, 120.0, 5.0, 2.0},
        {600.0, NOT_GIVEN, NOT_GIVEN, std::nullopt}, // -1 / -1 would give 1 V
        {600.0, 175.0, 0.0, std::nullopt},
        {600.0, 0.0, 5.0, std::nullopt},
        {600.0, 1e-300, 1.0, std::nullopt},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.noctPower) + " W, " + std::to_string(row.noctCurrent) + " A");
        C_PVModule module;
        module.setP_noct(row.noctPower);
        module.setI_P_noct(row.noctCurrent);
        const std::optional<double> modules = FieldSizing::automaticModulesPerString(row.inputVoltage, module);
        ASSERT_EQ(modules.has_value(), row.modules.has_value());
        if (modules)
        {
            EXPECT_NEAR(*modules, *row.modules, 1e-12);
        }
    }
    // The field gets the quotient truncated toward zero: 17 modules.
    C_PVModule module;
    module.setP_noct(175.0);
    module.setI_P_noct(5.0);
    EXPECT_EQ(FieldSizing::truncatedCount(*FieldSizing::automaticModulesPerString(600.0, module), 9), 17);
}

TEST(FieldSizingRules, StringsForNeeds)
{
    struct Row { double needs; double oneString; int strings; };
    const Row rows[] = {
        {3000.0, 700.0, 5}, // worked value: ceil(4.29)
        {700.0, 700.0, 1},  // needs not above one string's output
        {500.0, 700.0, 1},  {1400.0, 700.0, 2}, {1401.0, 700.0, 3},
        {3000.0, 0.0, 1},   // a field without output keeps one string
        {3000.0, -5.0, 1},  {NaN, 700.0, 1}, {3000.0, NaN, 1}, {1e300, 1e-300, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.needs) + " kWh for " + std::to_string(row.oneString) + " kWh");
        EXPECT_EQ(FieldSizing::stringsForNeeds(row.needs, row.oneString), row.strings);
    }
}

// What the assistants set lies within what a load of the field accepts: at
// most ValueRanges::MODULES_COUNT modules in series and strings in parallel,
// so that a project sized from large needs saves counts that load back.
TEST(FieldSizingRules, SizedCountsStayWithinWhatTheLoadsAccept)
{
    const double most = ValueRanges::MODULES_COUNT.m_High;
    C_PVModule tiny; // 1 mV at NOCT: 1500 V asks for 1.5 million in series
    tiny.setP_noct(0.001);
    tiny.setI_P_noct(1.0);
    const std::optional<double> series = FieldSizing::automaticModulesPerString(1500.0, tiny);
    ASSERT_TRUE(series.has_value());
    EXPECT_EQ(*series, most);
    EXPECT_EQ(FieldSizing::stringsForNeeds(1e9, 1.0), static_cast<int>(most));
    EXPECT_EQ(FieldSizing::lowestCostCount(static_cast<int>(most) - 10, 0.0, [](int n) { return -1.0 * n; }, 100),
              static_cast<int>(most));
}

// The inverters are counted from the field's peak power over the inverter's
// nominal power: a field without peak power (no module in series, no string,
// a module whose STC power is not given) or an inverter whose nominal power
// is not given gives no count, and says which.
TEST(FieldSizingRules, InvertersAreCountedOnlyFromAPeakPowerAndAnInverterPower)
{
    using FieldSizing::InvertersCount;
    struct Row
    {
        const char* name;
        double moduleSTC, inverterNominal;
        int serial, parallel;
        InvertersCount answer;
    };
    const Row rows[] = {
        {"9 x 10 modules of 250 W, 4.6 kW inverters", 250.0, 4600.0, 9, 10, InvertersCount::COUNTABLE},
        {"a tiny field still needs one inverter", 1.0, 4600.0, 1, 1, InvertersCount::COUNTABLE},
        {"no module in series", 250.0, 4600.0, 0, 10, InvertersCount::FIELD_PRODUCES_NOTHING},
        {"no string", 250.0, 4600.0, 9, 0, InvertersCount::FIELD_PRODUCES_NOTHING},
        {"module STC power not given", NOT_GIVEN, 4600.0, 9, 10, InvertersCount::FIELD_PRODUCES_NOTHING},
        {"module STC power 0", 0.0, 4600.0, 9, 10, InvertersCount::FIELD_PRODUCES_NOTHING},
        {"module STC power not a number", NaN, 4600.0, 9, 10, InvertersCount::FIELD_PRODUCES_NOTHING},
        {"inverter power not given", 250.0, NOT_GIVEN, 9, 10, InvertersCount::INVERTER_POWER_NOT_GIVEN},
        {"inverter power 0", 250.0, 0.0, 9, 10, InvertersCount::INVERTER_POWER_NOT_GIVEN},
        {"inverter power not a number", 250.0, NaN, 9, 10, InvertersCount::INVERTER_POWER_NOT_GIVEN},
        {"neither: the field comes first", NOT_GIVEN, NOT_GIVEN, 9, 10, InvertersCount::FIELD_PRODUCES_NOTHING},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        C_PVField field;
        field.getPVModule().setP_STC(row.moduleSTC);
        field.getInverter().setNominalPower(row.inverterNominal);
        field.setSerialModulesCount(row.serial);
        field.setParallelModulesCount(row.parallel);
        EXPECT_EQ(FieldSizing::invertersCount(field), row.answer);
    }
}

TEST(FieldSizingRules, TypedCountsAreTruncatedTowardZero)
{
    struct Row { double value; int count; };
    const Row rows[] = {{17.14, 17}, {2.99, 2}, {-3.7, -3}, {0.4, 0}, {NaN, 9}, {INF, 9}, {-INF, 9}, {1e12, 9},
                        {2147483647.0, 2147483647}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.value));
        EXPECT_EQ(FieldSizing::truncatedCount(row.value, 9), row.count);
    }
}

TEST(FieldSizingRules, WinterAngleIsTheFirstLargestValue)
{
    struct Row
    {
        const char* what;
        double (*value)(int);
        int angle;
    };
    const Row rows[] = {
        {"equal at 55 and 60, lower elsewhere", [](int a) { return (a == 55 || a == 60) ? 900.0 : 800.0; }, 55},
        {"peak at 63", [](int a) { return 1000.0 - (a - 63.0) * (a - 63.0); }, 63},
        {"rising to the last tried angle", [](int a) { return static_cast<double>(a); }, 89},
        {"no positive value", [](int) { return 0.0; }, 0},
        {"negative values", [](int a) { return -1.0 - a; }, 0},
        {"undefined values", [](int) { return NaN; }, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<int> tried;
        const int angle = FieldSizing::bestWinterAngle([&](int a) {
            tried.push_back(a);
            return row.value(a);
        });
        EXPECT_EQ(angle, row.angle);
        ASSERT_EQ(tried.size(), 90u); // 0 to 89 degrees, 90 is never tried
        EXPECT_EQ(tried.front(), 0);
        EXPECT_EQ(tried.back(), 89);
    }
}

TEST(FieldSizingRules, LowestCostSearchOnlyAddsAndIsBounded)
{
    struct Row
    {
        const char* what;
        int start;
        double (*cost)(int);
        int maxSteps;
        int count;
    };
    const Row rows[] = {
        {"same cost for the next count", 3, [](int) { return 5000.0; }, FieldSizing::MAX_COST_STEPS, 3},
        {"rising cost", 3, [](int n) { return 1000.0 * n; }, FieldSizing::MAX_COST_STEPS, 3},
        {"lowest at 7", 2, [](int n) { return (n - 7.0) * (n - 7.0); }, FieldSizing::MAX_COST_STEPS, 7},
        {"lowest below the start is never reached", 9, [](int n) { return (n - 7.0) * (n - 7.0); },
         FieldSizing::MAX_COST_STEPS, 9},
        {"undefined cost", 3, [](int n) { return n == 3 ? 100.0 : NaN; }, FieldSizing::MAX_COST_STEPS, 3},
        {"cost falling for ever (subsidies)", 1, [](int n) { return -1000.0 * n; }, FieldSizing::MAX_COST_STEPS,
         1 + FieldSizing::MAX_COST_STEPS},
        {"cost falling for ever, small bound", 4, [](int n) { return -1.0 * n; }, 5, 9},
        {"at the largest count", std::numeric_limits<int>::max(), [](int) { return -1.0; }, 5,
         std::numeric_limits<int>::max()},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        int calls = 0;
        const int count = FieldSizing::lowestCostCount(row.start, row.cost(row.start),
                                                       [&](int n) {
                                                           ++calls;
                                                           return row.cost(n);
                                                       },
                                                       row.maxSteps);
        EXPECT_EQ(count, row.count);
        EXPECT_LE(calls, row.maxSteps);
    }
    // A few hundred steps at most.
    EXPECT_GE(FieldSizing::MAX_COST_STEPS, 100);
    EXPECT_LE(FieldSizing::MAX_COST_STEPS, 1000);
}

// ------------------------------------------------------------ on a project
// A stand-alone project (type id 3) holding one field of the sample roof,
// with a 12 V, 230 Ah battery and a 48 V output.
class FieldSizingOnProject : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
    }

    void SetUp() override
    {
        m_Project = TestSupport::makeSampleProject(1);
        m_Project->setTypeId(3);
        m_Project->setOutputVoltage(48.0);
        field().setBattery(TestSupport::gelBattery());
        field().setSerialBatteriesCount(3);
        field().setParallelBatteriesCount(2);
        field().setBatteriesCount(6);
        TestSupport::recomputeProject(*m_Project);
    }

    C_PVField& field() { return m_Project->getPVFields().getField(0); }

    std::unique_ptr<C_PVProject> m_Project;
};

TEST_F(FieldSizingOnProject, BatteriesFollowTheOutputVoltageAndTheRequiredCapacity)
{
    ASSERT_TRUE(FieldSizing::sizeBatteries(field()).empty());
    EXPECT_EQ(field().getSerialBatteriesCount(), 4); // 48 V / 12 V
    // The capacity the group asks for with the field as it now stands.
    const double required = m_Project->getPVFields().getRequiredBatteryCapacity();
    ASSERT_GT(required, 230.0);
    const int parallel = static_cast<int>(std::trunc(required / 230.0));
    EXPECT_EQ(field().getParallelBatteriesCount(), parallel);
    EXPECT_EQ(field().getBatteriesCount(), 4 * parallel);
}

// Each value the sizing reads that the battery does not give is named, and
// only those: the voltage and the capacity per element, and the depth of
// discharge that a stand-alone project's required capacity reads (a project
// whose batteries cover network outages takes 90 % and reads none).
TEST_F(FieldSizingOnProject, BatteryValuesNotGivenCannotSizeAndAreNamed)
{
    using Cause = FieldSizing::BatteriesNotSized;
    struct Row
    {
        unsigned int type;
        double voltage;
        double capacity;
        double depth;
        std::vector<Cause> causes;
    };
    const Row rows[] = {
        {3, NOT_GIVEN, 230.0, 0.5, {Cause::VOLTAGE_NOT_GIVEN}},
        {3, 0.0, 230.0, 0.5, {Cause::VOLTAGE_NOT_GIVEN}},
        {3, 12.0, NOT_GIVEN, 0.5, {Cause::CAPACITY_NOT_GIVEN}},
        {3, 12.0, 0.0, 0.5, {Cause::CAPACITY_NOT_GIVEN}},
        {3, 12.0, 230.0, NOT_GIVEN, {Cause::DEPTH_NOT_GIVEN}},
        {3, NOT_GIVEN, NOT_GIVEN, NOT_GIVEN,
         {Cause::VOLTAGE_NOT_GIVEN, Cause::CAPACITY_NOT_GIVEN, Cause::DEPTH_NOT_GIVEN}},
        {2, NOT_GIVEN, NOT_GIVEN, NOT_GIVEN, {Cause::VOLTAGE_NOT_GIVEN, Cause::CAPACITY_NOT_GIVEN}},
        {2, 12.0, 230.0, NOT_GIVEN, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE("type " + std::to_string(row.type) + ", " + std::to_string(row.voltage) + " V, " +
                     std::to_string(row.capacity) + " Ah, depth " + std::to_string(row.depth));
        m_Project->setTypeId(row.type);
        field().getBattery().setTensionPerElement(row.voltage);
        field().getBattery().setCapacityPerElement(row.capacity);
        field().getBattery().setUnloadDeepness(row.depth);
        field().setSerialBatteriesCount(3);
        field().setParallelBatteriesCount(2);
        field().setBatteriesCount(6);
        EXPECT_EQ(FieldSizing::sizeBatteries(field()), row.causes);
        if (!row.causes.empty())
        {
            EXPECT_EQ(field().getSerialBatteriesCount(), 3);
            EXPECT_EQ(field().getParallelBatteriesCount(), 2);
            EXPECT_EQ(field().getBatteriesCount(), 6);
        }
        else
        {
            EXPECT_EQ(field().getSerialBatteriesCount(), 4); // 48 V / 12 V
        }
    }
}

TEST_F(FieldSizingOnProject, StringsCoverTheYearlyNeeds)
{
    for (const unsigned int fridges : {1u, 25u})
    {
        SCOPED_TRACE(std::to_string(fridges) + " fridges");
        m_Project->getPowerNeedsScenario().getDevice(0).second = fridges;
        field().setParallelModulesCount(4);
        // One string's yearly output, computed here on its own.
        field().setParallelModulesCount(1);
        field().computeProduction();
        const double oneString = field().getYearACProduction();
        const double needs = m_Project->getPowerNeedsScenario().getYearNeeds();
        ASSERT_GT(oneString, 0.0);
        const int expected = needs > oneString ? static_cast<int>(std::ceil(needs / oneString)) : 1;
        field().setParallelModulesCount(4);

        EXPECT_EQ(FieldSizing::sizeStringsFromNeeds(field()), expected);
        EXPECT_EQ(field().getParallelModulesCount(), expected);
        if (fridges == 25u)
        {
            EXPECT_GT(expected, 1);
        }
        else
        {
            EXPECT_EQ(expected, 1);
        }
    }
}

TEST_F(FieldSizingOnProject, WinterTiltOnlyForFixedOrAzimuthalFields)
{
    for (const unsigned int tracking : {2u, 3u, 4u, std::numeric_limits<unsigned int>::max()})
    {
        SCOPED_TRACE("tracking " + std::to_string(tracking));
        field().setTrackingType(tracking);
        field().setInclinaison(30.0 * Units::DEG_TO_RAD);
        EXPECT_FALSE(FieldSizing::optimizeWinterTilt(field()).has_value());
        EXPECT_DOUBLE_EQ(field().getInclinaison(), 30.0 * Units::DEG_TO_RAD);
    }

    field().setTrackingType(0);
    const std::optional<int> angle = FieldSizing::optimizeWinterTilt(field());
    ASSERT_TRUE(angle.has_value());
    EXPECT_DOUBLE_EQ(field().getInclinaison(), *angle * Units::DEG_TO_RAD);
    const double atBest = field().getWinterStorageProduction();
    // At 45 degrees north the winter sun is low: a steep plane gathers more
    // from October to March than a flat one or the latitude tilt.
    EXPECT_GT(*angle, 45);
    EXPECT_LT(*angle, 90);
    for (const int other : {0, 30, 45, 89})
    {
        field().setInclinaison(other * Units::DEG_TO_RAD);
        field().computeProduction();
        EXPECT_GE(atBest, field().getWinterStorageProduction()) << other << " degrees";
    }
}

// A site's winter is its own: the six months around its winter solstice.
// The same stand-alone field north and south of the equator, each with a
// station at its place filled from a climate's defaults (shifted by six
// months in the south, as the station editor fills them), faces the equator
// under mirrored skies: the best winter tilt is the same within the sun's
// yearly asymmetry and the flatness of the optimum (a few degrees). Near
// Pretoria (25.75 S) it is far steeper than the latitude, the winter sun
// being low; summed over the northern winter's months, the southern field
// would take the tilt of its summer (8 degrees), and so from 35 to 55 degrees
// south under the climates' defaults.
TEST_F(FieldSizingOnProject, WinterTiltIsTheSitesOwnWinter)
{
    struct Row
    {
        double latitude;
        unsigned int climate;
    };
    std::vector<Row> rows = {{25.75, 1}};
    for (unsigned int climate = 0; climate < 8; ++climate)
        for (double latitude : {35.0, 45.0, 55.0})
            rows.push_back({latitude, climate});
    for (const Row& row : rows)
    {
        SCOPED_TRACE("climate " + std::to_string(row.climate) + " at " + std::to_string(row.latitude) + " degrees");
        int angles[2] = {0, 0};
        for (int k = 0; k < 2; ++k)
        {
            const bool south = k == 1;
            const double latitude = south ? -row.latitude : row.latitude;
            const Geo::C_GeoPoint place(latitude * Units::DEG_TO_RAD, 28.2 * Units::DEG_TO_RAD, 1300.0, 0,
                                        Geo::WGS84_System, *Geo::C_GeoPoint::m_pDefaultEarth);
            C_MeteoStation& station = m_Project->getMeteoStation();
            TestSupport::fillStationFromClimate(station, row.climate, south);
            station.setGMT_Offset(2.0);
            station.setGeoPoint(place);
            C_PVSite& site = m_Project->getPVSite();
            site.setGMT_Offset(2.0);
            site.setGeoPoint(place);
            TestSupport::recomputeProject(*m_Project);
            field().setTrackingType(0);
            field().setOrientation(0.0); // facing the equator

            const std::optional<int> angle = FieldSizing::optimizeWinterTilt(field());
            ASSERT_TRUE(angle.has_value());
            angles[k] = *angle;
            if (row.latitude < 30.0)
            {
                EXPECT_GT(*angle, 40) << (south ? "south" : "north");
            }
            // The winter storage is that of the site's winter months.
            const MonthTable& months = field().getMonthStorageProductions();
            double winter = 0.0;
            for (int m = 0; m < 12; ++m)
                if ((m >= 3 && m <= 8) == south)
                    winter += months[m];
            EXPECT_DOUBLE_EQ(field().getWinterStorageProduction(), winter) << (south ? "south" : "north");
        }
        EXPECT_NEAR(angles[1], angles[0], 5);
    }
}

// Before a battery is chosen the winter storage is not computed: the search
// has nothing to compare and leaves the tilt as it was, never 0.
TEST_F(FieldSizingOnProject, WinterTiltWaitsForTheBattery)
{
    field().setBattery(C_Battery());
    field().setTrackingType(0);
    field().setInclinaison(30.0 * Units::DEG_TO_RAD);
    EXPECT_FALSE(FieldSizing::optimizeWinterTilt(field()).has_value());
    EXPECT_DOUBLE_EQ(field().getInclinaison(), 30.0 * Units::DEG_TO_RAD);
}

TEST_F(FieldSizingOnProject, LowestCostStopsWhenTheCostRises)
{
    // Module, inverter and battery costs all positive: every string added
    // costs more, so the search keeps the present count.
    field().setParallelModulesCount(2);
    const FieldSizing::LowestCost found = FieldSizing::minimizeCostStrings(field());
    EXPECT_EQ(found.m_Strings, 2);
    EXPECT_TRUE(found.m_CostsMissing.empty());
    EXPECT_EQ(field().getParallelModulesCount(), 2);
}

TEST_F(FieldSizingOnProject, LowestCostIsBoundedWhenTheCostKeepsFalling)
{
    // A module sold below nothing (a subsidy per module larger than its
    // price): the total cost falls with every string added.
    C_PVModule module = field().getPVModule();
    module.setUnitCost(-5000.0);
    field().setPVModule(module);
    field().setParallelModulesCount(2);
    EXPECT_EQ(FieldSizing::minimizeCostStrings(field(), 12).m_Strings, 2 + 12);
    EXPECT_EQ(field().getParallelModulesCount(), 14);
}

// A 24 V, 40 A charge regulator of 420: the field's strings count one.
C_Regulator regulator40A()
{
    C_Regulator regulator;
    regulator.setName("MPPT 24 V 40 A");
    regulator.setNominalVoltage(24.0);
    regulator.setNominalCurrent(40.0);
    regulator.setUnitCost(420.0);
    return regulator;
}

// No cost is compared that holds a price not given (-1): a module without a
// price, counted -1 a piece, would have each string added "save" its
// modules' -1 up to the search's bound. Each piece of equipment the
// project counts is emptied of its price in turn: the module, the inverter
// (an alternating-current output), the battery and the regulator; the search
// compares nothing, names it, and leaves the strings and the battery counts
// as they were. Equipment the project does not count needs no price: the
// inverter of a direct-current output. Nor is a cost compared whose
// regulator count reads a current not given, the module's or the regulator's.
TEST_F(FieldSizingOnProject, LowestCostComparesNoPriceNotGiven)
{
    using Reason = C_MissingCost::Reason;
    using Kind = C_MissingCost::Equipment;
    using Missing = std::pair<Reason, Kind>;
    struct Row
    {
        const char* what;
        unsigned int outputCurrentType;
        std::function<void(C_PVField&)> withoutPrice;
        std::vector<Missing> missing;
    };
    const Missing MODULE{Reason::PRICE, Kind::MODULE}, BATTERY{Reason::PRICE, Kind::BATTERY};
    const auto modulePrice = [](C_PVField& f) {
        C_PVModule module = f.getPVModule();
        module.setUnitCost(NOT_GIVEN);
        f.setPVModule(module);
    };
    const auto inverterPrice = [](C_PVField& f) {
        C_Inverter inverter = f.getInverter();
        inverter.setUnitCost(NOT_GIVEN);
        f.setInverter(inverter);
    };
    const Row rows[] = {
        {"module", 0, modulePrice, {MODULE}},
        {"module, direct current", 1, modulePrice, {MODULE}},
        {"inverter", 0, inverterPrice, {{Reason::PRICE, Kind::INVERTER}}},
        {"battery", 0, [](C_PVField& f) { f.getBattery().setUnitCost(NOT_GIVEN); }, {BATTERY}},
        {"regulator", 0, [](C_PVField& f) { f.getRegulator().setUnitCost(NOT_GIVEN); },
         {{Reason::PRICE, Kind::REGULATOR}}},
        {"module and battery", 0,
         [modulePrice](C_PVField& f) {
             modulePrice(f);
             f.getBattery().setUnitCost(NOT_GIVEN);
         },
         {MODULE, BATTERY}},
        {"inverter, direct current", 1, inverterPrice, {}},
        // The regulator count unmade: no cost to compare either.
        {"the module's current", 0, [](C_PVField& f) { f.getPVModule().setI_pmax(NOT_GIVEN); },
         {{Reason::REGULATORS_COUNT, Kind::MODULE}}},
        {"the regulator's current", 0, [](C_PVField& f) { f.getRegulator().setNominalCurrent(NOT_GIVEN); },
         {{Reason::REGULATORS_COUNT, Kind::REGULATOR}}},
        // A life time empties no total: the costs are compared.
        {"the battery's life time", 0, [](C_PVField& f) { f.getBattery().setLifeTime(NOT_GIVEN); }, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        SetUp();
        m_Project->setOutputCurrentType(row.outputCurrentType);
        field().setRegulator(regulator40A());
        field().setParallelModulesCount(2);
        row.withoutPrice(field());
        TestSupport::recomputeProject(*m_Project);
        const FieldSizing::LowestCost found = FieldSizing::minimizeCostStrings(field());
        std::vector<Missing> missing;
        for (const C_MissingCost& cost : found.m_CostsMissing)
            missing.emplace_back(cost.m_Reason, cost.m_Equipment);
        EXPECT_EQ(missing, row.missing);
        EXPECT_FALSE(found.m_FieldProducesNothing);
        EXPECT_EQ(found.m_Strings.has_value(), row.missing.empty());
        EXPECT_EQ(field().getParallelModulesCount(), 2);
        if (!row.missing.empty())
        {
            EXPECT_EQ(field().getSerialBatteriesCount(), 3);
            EXPECT_EQ(field().getParallelBatteriesCount(), 2);
            EXPECT_EQ(field().getBatteriesCount(), 6);
        }
    }
}

// A string that produces nothing has no peak power to cost: nothing is compared.
TEST_F(FieldSizingOnProject, LowestCostOfAFieldThatProducesNothing)
{
    field().setParallelModulesCount(2);
    field().setSerialModulesCount(0);
    const FieldSizing::LowestCost found = FieldSizing::minimizeCostStrings(field());
    EXPECT_TRUE(found.m_FieldProducesNothing);
    EXPECT_FALSE(found.m_Strings.has_value());
    EXPECT_EQ(field().getParallelModulesCount(), 2);
}
} // namespace
