// The ranges of the physical quantities, as the editors and the loads read
// them: which values each takes at its ends, and how a load names a value
// outside its range.

#include "catalogue/C_Bounds.h"
#include "catalogue/FindingTexts.h"
#include "foundation/C_ImplausibleValue.h"
#include "catalogue/ValueFields.h"
#include "catalogue/ValueRanges.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/LocalizerStateGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
TEST(ValueRanges, EachRangeTakesItsEndsAsItsMeaningSays)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* name;
        C_ValueRange range;
        double value;
        bool taken;
    };
    const Case cases[] = {
        {"a loss of 0 %", ValueRanges::PERCENT, 0.0, true},
        {"a loss of 100 %", ValueRanges::PERCENT, 100.0, true},
        {"a loss of 150 %", ValueRanges::PERCENT, 150.0, false},
        {"a loss of -40 %", ValueRanges::PERCENT, -40.0, false},
        {"a loss of -0 %", ValueRanges::PERCENT, -0.0, true},
        {"a fraction of 1", ValueRanges::FRACTION, 1.0, true},
        {"a fraction of 85", ValueRanges::FRACTION, 85.0, false},
        {"a voltage of 0 V", ValueRanges::VOLTAGE, 0.0, false},
        {"a voltage of 1 mV", ValueRanges::VOLTAGE, 0.001, true},
        {"a module of 2000 V", ValueRanges::MODULE_VOLTAGE, 2000.0, false},
        {"a study of one year", ValueRanges::STUDY_YEARS, 1.0, true},
        {"a study of half a year", ValueRanges::STUDY_YEARS, 0.5, false},
        {"a study of 5000 years", ValueRanges::STUDY_YEARS, 5000.0, false},
        {"a lifetime of -3 years", ValueRanges::LIFETIME_YEARS, -3.0, false},
        {"an autonomy of a year", ValueRanges::AUTONOMY_DAYS, 365.0, true},
        {"no cycle", ValueRanges::CYCLES, 0.0, false},
        {"not a number", ValueRanges::MONEY, nan, false},
        {"infinite", ValueRanges::MONEY, inf, false},
        {"-infinite", ValueRanges::TEMPERATURE_COEFFICIENT, -inf, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.range.contains(c.value), c.taken) << c.name;
}

// Only a count refuses a fraction: cells, connectors, cycles, devices, the
// modules, inverters, regulators and batteries of a field, and the whole
// minutes of an angle typed in degrees, minutes and seconds. Every other
// value takes decimals, whatever the type the model stores it in or the
// decimals its editor shows: costs, powers, sizes, masses, temperatures,
// lifetimes and periods in years, which the model keeps as decimals.
TEST(ValueRanges, OnlyACountRefusesAFraction)
{
    using namespace ValueFields;
    const C_ValueField* const counts[] = {
        &MODULE_CELLS_COUNT,     &INVERTER_CONNECTORS,     &BATTERY_CYCLES,         &SCENARIO_DEVICES_COUNT,
        &FIELD_SERIAL_MODULES,   &FIELD_PARALLEL_MODULES,  &FIELD_INVERTERS,        &FIELD_REGULATORS,
        &FIELD_BATTERIES,        &FIELD_SERIAL_BATTERIES,  &FIELD_PARALLEL_BATTERIES, &POSITION_ARC_MINUTES};
    for (const C_ValueField* count : counts)
    {
        EXPECT_EQ(count->m_Range.m_Kind, ValueKind::COUNT) << count->m_LabelKey;
    }
    const C_ValueField* const decimals[] = {
        &MODULE_UNIT_COST,         &MODULE_SURFACIC_INSTALLATION_COST, &MODULE_P_STC,
        &MODULE_P_NOCT,            &MODULE_T_UC,                       &MODULE_TEMPERATURE_COEFFICIENT,
        &MODULE_WIDTH,             &MODULE_HEIGHT,                     &MODULE_THICKNESS,
        &MODULE_GUARANTEE_TIME,    &MODULE_CELL_SURFACE,               &SHOWN_MASS,
        &SHOWN_LIFETIME,           &SHOWN_UNIT_COST,                   &SHOWN_INSTALLATION_COST,
        &EQUIPMENT_MASS,           &EQUIPMENT_LIFETIME,                &INVERTER_NOMINAL_POWER,
        &INVERTER_UNIT_COST,       &BATTERY_UNIT_COST,                 &BATTERY_VOLUMIC_INSTALLATION_COST,
        &HV_NOMINAL_POWER,         &HV_OPEN_LOOP_LOSSES,               &DEVICE_MAX_POWER,
        &ECONOMICS_STUDY,          &ECONOMICS_REPAYMENT,               &ECONOMICS_LOAN,
        &PROJECT_AUTONOMY,         &POSITION_TIME_OFFSET,              &POSITION_ARC_SECONDS,
        &STATION_SUNSHINE_HOURS,   &FIELD_CABLE_LENGTH};
    for (const C_ValueField* value : decimals)
    {
        EXPECT_EQ(value->m_Range.m_Kind, ValueKind::DECIMAL) << value->m_LabelKey;
    }
}

// A load bounds each value to its range: within it the value passes as read;
// outside it, under a reader's findings, the value is taken at its nearest
// limit and the finding kept; with no reader to tell it, refused in the same
// words. "Not given" (-1) passes where the value may be not given.
TEST(ValueRanges, ALoadTakesAValueOutsideItsRangeAtItsNearestLimitAndTellsIt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const C_ValueField percent{ValueRanges::PERCENT, "ValueRanges.xml", "LABEL_EQUIPMENT_MASS", 1.0};
    const C_ValueField voltage{ValueRanges::VOLTAGE, "ValueRanges.xml", "LABEL_EQUIPMENT_MASS", 1.0};
    const C_ValueField fraction{ValueRanges::FRACTION, "ValueRanges.xml", "LABEL_EQUIPMENT_MASS", 100.0};
    struct Case
    {
        const char* name;
        const C_ValueField& field;
        bool notGivenAllowed;
        double read;
        double kept;
        const char* told; // empty: passes untold
    };
    const Case cases[] = {
        {"a loss of 150 %", percent, false, 150.0, 100.0, "Mass (kg): 150 lies outside 0 to 100; 100 is taken."},
        {"a loss of -40 %", percent, false, -40.0, 0.0, "Mass (kg): -40 lies outside 0 to 100; 0 is taken."},
        {"a loss of 100 %", percent, false, 100.0, 100.0, ""},
        // Not a number has no nearest limit: the value of the range nearest 0,
        // or "not given" where the field has it.
        {"not a number", percent, false, nan, 0.0, "Mass (kg): not a number; 0 is taken."},
        {"an infinity", fraction, false, -std::numeric_limits<double>::infinity(), 0.0,
         "Mass (kg): not a number; 0 is taken."},
        {"a voltage that is not a number", voltage, true, nan, -1.0,
         "Mass (kg): not a number; it is taken as not given."},
        {"a voltage that is not a number, not given refused", voltage, false, nan, 1.0,
         "Mass (kg): not a number; 1 is taken."},
        // Below a limit the range excludes: one unit of the editor above it,
        // which every editor shows as itself.
        {"a voltage of 0 V", voltage, true, 0.0, 1.0,
         "Mass (kg): 0 lies outside the range above 0 up to 10000; 1 is taken."},
        {"a voltage not given", voltage, true, -1.0, -1.0, ""},
        {"a voltage of -2 V", voltage, true, -2.0, 1.0,
         "Mass (kg): -2 lies outside the range above 0 up to 10000; 1 is taken."},
        {"a fraction of 85, shown in percent", fraction, false, 85.0, 1.0,
         "Mass (kg): 8500 lies outside 0 to 100; 100 is taken."},
    };
    // The labels as the program shows them, in English.
    const LocalizerStateGuard localizerState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    I_StringsLocalizer::setLanguage("English");
    const std::string owner;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        double value = c.read;
        LoadedValues::C_Findings findings;
        LoadedValues::C_Bounds bounds("ValueRanges.xml", owner);
        if (c.notGivenAllowed)
            bounds.orNotGiven(c.field, value);
        else
            bounds.in(c.field, value);
        EXPECT_EQ(value, c.kept);
        ASSERT_EQ(findings.m_Bounded.size(), std::string(c.told).empty() ? 0u : 1u);
        if (findings.m_Bounded.empty())
            continue;
        EXPECT_NE(FindingTexts::describe(findings.m_Bounded[0]).find(c.told), std::string::npos)
            << FindingTexts::describe(findings.m_Bounded[0]);
    }

    // Without a reader's findings the value is refused, named the same way.
    double loss = 150.0;
    LoadedValues::C_Bounds bounds("ValueRanges.xml", owner);
    try
    {
        bounds.in(percent, loss);
        ADD_FAILURE() << "taken";
    }
    catch (const C_ImplausibleValue& e)
    {
        EXPECT_EQ(std::string(e.what()), "Mass (kg): 150 lies outside 0 to 100");
    }
    EXPECT_EQ(loss, 150.0);
}
} // namespace
