// The table of values (catalogue/ValueFields.h), as the editors and the
// loads read it: every entry's range is one a model value can hold and is
// named in both languages, directions span one turn, what an editor takes a
// load keeps; and how a load names a value outside its range.

#include "catalogue/C_Bounds.h"
#include "catalogue/FindingTexts.h"
#include "foundation/C_ImplausibleValue.h"
#include "catalogue/ValueFields.h"
#include "catalogue/ValueRanges.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/LocalizerStateGuard.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/LoadedPosition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace
{
// Every entry of the table of values, by its name in catalogue/ValueFields.h.
struct NamedField
{
    const char* name;
    const C_ValueField* field;
};
#define FIELD(name) NamedField{#name, &ValueFields::name}
const NamedField EVERY_FIELD[] = {
    FIELD(MODULE_P_STC), FIELD(MODULE_P_NOCT), FIELD(MODULE_V_OC), FIELD(MODULE_I_SC), FIELD(MODULE_V_PMAX),
    FIELD(MODULE_I_PMAX), FIELD(MODULE_I_P_NOCT), FIELD(MODULE_T_UC), FIELD(MODULE_TEMPERATURE_COEFFICIENT),
    FIELD(MODULE_CURRENT_COEFFICIENT), FIELD(MODULE_CELLS_COUNT), FIELD(MODULE_CELL_SURFACE),
    FIELD(MODULE_GUARANTEE), FIELD(MODULE_GUARANTEE_TIME), FIELD(MODULE_SURFACIC_INSTALLATION_COST),
    FIELD(MODULE_WIDTH), FIELD(MODULE_HEIGHT), FIELD(MODULE_THICKNESS), FIELD(MODULE_SURFACE),
    FIELD(MODULE_UNIT_COST), FIELD(EQUIPMENT_WIDTH), FIELD(EQUIPMENT_HEIGHT), FIELD(EQUIPMENT_THICKNESS),
    FIELD(EQUIPMENT_VOLUME), FIELD(EQUIPMENT_MASS), FIELD(EQUIPMENT_LIFETIME), FIELD(EQUIPMENT_UNIT_COST),
    FIELD(EQUIPMENT_INSTALLATION_COST), FIELD(SHOWN_MASS), FIELD(SHOWN_LIFETIME), FIELD(SHOWN_UNIT_COST),
    FIELD(SHOWN_INSTALLATION_COST), FIELD(EQUIPMENT_SURFACE), FIELD(INVERTER_NOMINAL_POWER),
    FIELD(INVERTER_MAXIMAL_POWER), FIELD(INVERTER_MINIMUM_VOLTAGE), FIELD(INVERTER_MAXIMUM_VOLTAGE),
    FIELD(INVERTER_NOMINAL_VOLTAGE), FIELD(INVERTER_MAXIMUM_CURRENT), FIELD(INVERTER_CONNECTORS),
    FIELD(INVERTER_MAXIMUM_EFFICIENCY), FIELD(INVERTER_EUROPEAN_EFFICIENCY), FIELD(INVERTER_UNIT_COST),
    FIELD(BATTERY_VOLTAGE), FIELD(BATTERY_CAPACITY), FIELD(BATTERY_FARADIC_EFFICIENCY),
    FIELD(BATTERY_UNLOAD_DEEPNESS), FIELD(BATTERY_MONTHLY_SELF_LOSSES), FIELD(BATTERY_CYCLES),
    FIELD(BATTERY_VOLUME), FIELD(BATTERY_UNIT_COST), FIELD(BATTERY_VOLUMIC_INSTALLATION_COST),
    FIELD(REGULATOR_VOLTAGE), FIELD(REGULATOR_CURRENT), FIELD(HV_NOMINAL_POWER), FIELD(HV_PRIMARY_VOLTAGE),
    FIELD(HV_SECONDARY_VOLTAGE), FIELD(HV_VOLTAGE_VARIATION), FIELD(HV_EFFICIENCY), FIELD(HV_OPEN_LOOP_LOSSES),
    FIELD(HV_CLOSE_LOOP_LOSSES), FIELD(HV_IMPEDANCE), FIELD(DEVICE_MAX_POWER), FIELD(DEVICE_HOUR_SHARE),
    FIELD(SCENARIO_DEVICES_COUNT), FIELD(STATION_SOLAR_FRACTION), FIELD(STATION_GLOBAL), FIELD(STATION_DIRECT),
    FIELD(STATION_DIFFUSE), FIELD(STATION_LINKE), FIELD(STATION_AIR_TEMPERATURE), FIELD(STATION_WIND_SPEED),
    FIELD(STATION_WATER_TEMPERATURE), FIELD(STATION_SUNSHINE_HOURS), FIELD(STATION_RAIN),
    FIELD(STATION_PARAMETER_C), FIELD(STATION_PARAMETER_A), FIELD(STATION_PARAMETER_D10),
    FIELD(POSITION_LATITUDE), FIELD(POSITION_LONGITUDE), FIELD(POSITION_ALTITUDE), FIELD(POSITION_ARC_MINUTES),
    FIELD(POSITION_ARC_SECONDS), FIELD(POSITION_UTM_EASTING), FIELD(POSITION_UTM_NORTHING),
    FIELD(POSITION_TIME_OFFSET), FIELD(SITE_ALBEDO), FIELD(SITE_MASK_AZIMUTH), FIELD(SITE_MASK_ELEVATION),
    FIELD(FIELD_TILT), FIELD(FIELD_SERIAL_MODULES), FIELD(FIELD_PARALLEL_MODULES), FIELD(FIELD_INVERTERS),
    FIELD(FIELD_REGULATORS), FIELD(FIELD_BATTERIES), FIELD(FIELD_SERIAL_BATTERIES),
    FIELD(FIELD_PARALLEL_BATTERIES), FIELD(FIELD_YEARLY_AGEING), FIELD(FIELD_TYPED_YEARLY_AGEING),
    FIELD(FIELD_ORIENTATION), FIELD(FIELD_CABLE_LENGTH), FIELD(FIELD_VENTILATION), FIELD(FIELD_WIDTH),
    FIELD(FIELD_LENGTH), FIELD(FIELD_ROWS_SPACING), FIELD(FIELD_MODULES_SPACING), FIELD(FIELD_SIDE_MARGIN),
    FIELD(FIELD_TOP_MARGIN), FIELD(PROJECT_OUTPUT_VOLTAGE), FIELD(PROJECT_INPUT_VOLTAGE),
    FIELD(PROJECT_AUTONOMY), FIELD(PROJECT_METEO_UNCERTAINTY), FIELD(PROJECT_MODULES_DIRT),
    FIELD(PROJECT_MODULES_AGEING), FIELD(PROJECT_SPREADING), FIELD(ECONOMICS_INFLATION),
    FIELD(ECONOMICS_DISCOUNT), FIELD(ECONOMICS_LOAN_RATE), FIELD(ECONOMICS_REPAYMENT), FIELD(ECONOMICS_LOAN),
    FIELD(ECONOMICS_STUDY), FIELD(ECONOMICS_VAT), FIELD(ECONOMICS_MCO), FIELD(ECONOMICS_AIDE_REGION),
    FIELD(ECONOMICS_AIDE_DEPARTEMENT), FIELD(ECONOMICS_AIDE_ADEME), FIELD(ECONOMICS_AIDE_UE),
    FIELD(ECONOMICS_PRIX_ACHAT_AC), FIELD(ECONOMICS_PRIX_ACHAT_ACHC), FIELD(ECONOMICS_PRIX_ACHAT_DC),
    FIELD(ECONOMICS_PRIX_VENTE_AC), FIELD(ECONOMICS_PRIX_VENTE_DC), FIELD(ECONOMICS_CABLES),
    FIELD(ECONOMICS_ELECTRIC_BOX), FIELD(ECONOMICS_PROTECTIONS), FIELD(ECONOMICS_STRUCTURE),
    FIELD(ECONOMICS_INSTALLATION), FIELD(ECONOMICS_OTHER), FIELD(ECONOMICS_COST_PER_PEAK_WATT)
};
#undef FIELD

// The names of the entries that catalogue/ValueFields.h declares.
std::set<std::string> declaredFields()
{
    std::ifstream in(std::string(ORVENTA_SOURCE_DIR) + "/catalogue/ValueFields.h");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const std::regex declaration("constexpr\\s+C_ValueField\\s+([A-Z0-9_]+)\\s*\\{");
    std::set<std::string> names;
    for (std::sregex_iterator i(source.begin(), source.end(), declaration), e; i != e; ++i)
        names.insert((*i)[1]);
    return names;
}

// The keys of a label file of a language (its key<TAB>text source).
std::set<std::string> labelKeys(const std::string& language, std::string file)
{
    file.replace(file.rfind(".xml"), 4, ".tsv");
    std::ifstream in(std::string(ORVENTA_SOURCE_DIR) + "/data/Tavrell/Language/" + language + "/" + file);
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (line.find('\t') != std::string::npos)
            keys.insert(line.substr(0, line.find('\t')));
    return keys;
}

// The checks below go over every entry: none is left out of them.
TEST(ValueRanges, TheChecksGoOverEveryEntryOfTheTable)
{
    const std::set<std::string> declared = declaredFields();
    ASSERT_GT(declared.size(), 100u) << "the table is read";
    std::set<std::string> checked;
    for (const NamedField& f : EVERY_FIELD)
        checked.insert(f.name);
    EXPECT_EQ(checked, declared);
}

// Every range is an interval of finite limits, its low limit below its high
// one, shown in its editor's unit by a finite scale above 0; a count's
// limits are whole numbers within the int the model keeps counts in, so
// that a count taken at a limit is a count the model holds.
TEST(ValueRanges, EveryRangeIsAnIntervalAModelValueCanHold)
{
    for (const NamedField& f : EVERY_FIELD)
    {
        SCOPED_TRACE(f.name);
        const C_ValueRange& range = f.field->m_Range;
        EXPECT_TRUE(std::isfinite(range.m_Low) && std::isfinite(range.m_High));
        EXPECT_LT(range.m_Low, range.m_High);
        EXPECT_TRUE(std::isfinite(f.field->m_ShownScale) && f.field->m_ShownScale > 0.0);
        if (range.m_Kind == ValueKind::COUNT)
        {
            EXPECT_EQ(range.m_Low, std::floor(range.m_Low));
            EXPECT_EQ(range.m_High, std::floor(range.m_High));
            EXPECT_GE(range.m_Low, 0.0);
            EXPECT_LE(range.m_High, static_cast<double>(std::numeric_limits<int>::max()));
            EXPECT_FALSE(range.m_LowExcluded) << "a count's limits are counts";
        }
    }
}

// Every entry is named by a label that exists in both languages: in its own
// label file, or, for the entries of a catalogue kind, in one of the kinds'
// editors' files, so that a load tells a value in the editor's words.
TEST(ValueRanges, EveryEntryIsNamedInBothLanguages)
{
    const char* const kindFiles[] = {"ModulesIhm.xml",    "InvertersIhm.xml",     "BatteriesIhm.xml",
                                     "RegulatorsIhm.xml", "HVConvertersIhm.xml", "MeteoStationsIhm.xml"};
    for (const char* language : {"English", "Francais"})
        for (const NamedField& f : EVERY_FIELD)
        {
            SCOPED_TRACE(std::string(f.name) + " in " + language);
            bool named = false;
            if (f.field->m_LabelFile != nullptr)
                named = labelKeys(language, f.field->m_LabelFile).count(f.field->m_LabelKey) == 1;
            else
                for (const char* file : kindFiles)
                    named = named || labelKeys(language, file).count(f.field->m_LabelKey) == 1;
            EXPECT_TRUE(named) << f.field->m_LabelKey;
        }
}

// A direction's range (a far-horizon azimuth, a field's orientation) is one
// turn centred on 0, in its editor's degrees: the turn within which a load
// takes every direction (C_Bounds::direction, Directions::wrapped).
TEST(ValueRanges, ADirectionsRangeIsOneTurnCentredOnZero)
{
    for (const C_ValueField* direction : {&ValueFields::SITE_MASK_AZIMUTH, &ValueFields::FIELD_ORIENTATION})
    {
        SCOPED_TRACE(direction->m_LabelKey);
        const C_ValueRange& range = direction->m_Range;
        EXPECT_EQ(range.m_Low, -range.m_High);
        EXPECT_NEAR((range.m_High - range.m_Low) * direction->m_ShownScale, 360.0, 1e-12);
    }
}

// The longitude is no direction to its load but an angle (LoadedPosition,
// C_Bounds::angle): 180 east and 180 west are both held as written, and a
// longitude beyond them is taken at its nearest limit and told, never as the
// same direction a turn away (190 east is 180, not 170 west).
TEST(ValueRanges, TheLongitudeIsLoadedAsAnAngle)
{
    const LocalizerStateGuard localizerState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    I_StringsLocalizer::setLanguage("English");
    const double degree = ValueFields::HALF_TURN / 180.0;
    struct Case { double read, kept; bool told; }; // degrees
    const Case cases[] = {{180.0, 180.0, false}, {-180.0, -180.0, false}, {5.5, 5.5, false},
                          {190.0, 180.0, true},  {-200.0, -180.0, true}};
    Geo::C_Earth earth;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.read);
        // The position as a file holds it (a point built from it would
        // bring the longitude into its own range first).
        Geo::C_GeoPoint point(45.0 * degree, 0.0, 0.0, 0, Geo::WGS84_System, earth);
        point.set_LatLonAlt(45.0 * degree, c.read * degree, 0.0);
        double offset = 0.0;
        LoadedValues::C_Findings findings;
        const std::string owner;
        LoadedValues::C_Bounds bounds("ValueRanges.xml", owner);
        LoadedPosition::bound(bounds, point, offset);
        EXPECT_NEAR(point.get_Lon(), c.kept * degree, 1e-12);
        EXPECT_EQ(findings.m_Bounded.size(), c.told ? 1u : 0u);
    }
    const C_ValueRange& range = ValueFields::POSITION_LONGITUDE.m_Range;
    EXPECT_TRUE(range.contains(range.m_Low));
    EXPECT_TRUE(range.contains(range.m_High));
}

// What an editor takes, a load keeps: the yearly ageing typed lies within
// what a file may hold.
TEST(ValueRanges, WhatTheEditorsTakeALoadKeeps)
{
    const C_ValueRange& typed = ValueFields::FIELD_TYPED_YEARLY_AGEING.m_Range;
    EXPECT_TRUE(ValueFields::FIELD_YEARLY_AGEING.m_Range.contains(typed.m_Low));
    EXPECT_TRUE(ValueFields::FIELD_YEARLY_AGEING.m_Range.contains(typed.m_High));
}

// A range holds a finite value between its limits, its low limit too unless
// the range excludes it; -0 is 0; neither NaN nor an infinity is within any.
TEST(ValueRanges, ARangeHoldsTheFiniteValuesBetweenItsLimits)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const C_ValueRange closed{0.0, 100.0, false};
    const C_ValueRange aboveZero{0.0, 100.0, true};
    struct Case
    {
        const C_ValueRange& range;
        double value;
        bool held;
    };
    const Case cases[] = {
        {closed, 0.0, true},      {closed, -0.0, true},     {closed, 100.0, true},    {closed, 100.000001, false},
        {closed, -1e-300, false}, {aboveZero, 0.0, false},  {aboveZero, 1e-300, true}, {aboveZero, 100.0, true},
        {closed, nan, false},     {closed, inf, false},     {closed, -inf, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.range.contains(c.value), c.held) << c.value << (c.range.m_LowExcluded ? " above 0" : "");
}

// A stored value is given unless it is the catalogue's mark (-1) or not a
// number; one that a computation divides by or scales with must also be a
// finite figure above 0.
TEST(ValueRanges, AValueIsGivenUnlessItIsTheMarkOrNotANumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double value;
        bool given;
        bool givenPositive;
    } cases[] = {
        {ValueRanges::NOT_GIVEN, false, false}, {nan, false, false}, {0.0, true, false},   {-0.5, true, false},
        {-1.0000001, true, false},              {1e-300, true, true}, {250.0, true, true}, {inf, true, false},
        {-inf, true, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ValueRanges::isGiven(c.value), c.given) << c.value;
        EXPECT_EQ(ValueRanges::isGivenPositive(c.value), c.givenPositive) << c.value;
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
         "Mass (kg): 0 lies outside the range above 0 up to 10,000; 1 is taken."},
        {"a voltage not given", voltage, true, -1.0, -1.0, ""},
        {"a voltage of -2 V", voltage, true, -2.0, 1.0,
         "Mass (kg): -2 lies outside the range above 0 up to 10,000; 1 is taken."},
        {"a fraction of 85, shown in percent", fraction, false, 85.0, 1.0,
         "Mass (kg): 8,500 lies outside 0 to 100; 100 is taken."},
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
