#pragma once
// The physical limits of the values a designer types and a file holds: one
// table, read by the editors (a typed value outside its range is refused and
// the previous one kept) and by the loads (a file holding such a value is
// set to its nearest limit and told, see catalogue/C_Bounds.h), so that the
// two never disagree.
//
// The limits are those of the quantity's meaning, kept wide: a percentage of
// a loss lies between 0 and 100, a fraction between 0 and 1, a voltage above
// 0, a lifetime between 0 and a century. The upper limits of the open-ended
// quantities (powers, masses, costs) lie well above anything a PV
// installation holds; they also tell each field the largest value it must
// show whole. Values are in the units the model stores them in.

#include <cmath>

// What a value is: a count (cells, modules, cycles...) takes whole numbers
// only, and a fraction typed for it is refused; every other quantity takes
// decimals, whatever decimals its editor shows.
enum class ValueKind
{
    DECIMAL,
    COUNT
};

struct C_ValueRange
{
    double m_Low;
    double m_High;
    // true: the range begins just above m_Low (a voltage must be above 0 V).
    bool m_LowExcluded;
    // A count, or a quantity with decimals.
    ValueKind m_Kind = ValueKind::DECIMAL;

    // Whether value is a finite number within the range.
    bool contains(double value) const
    {
        const bool aboveLow = m_LowExcluded ? value > m_Low : value >= m_Low;
        return std::isfinite(value) && aboveLow && value <= m_High;
    }
};

// One value that a file holds and an editor shows: its range, the label its
// editor shows it under and the scale of the editor's unit, so that a load
// tells a value out of range in the words and the unit of the editor.
struct C_ValueField
{
    // In the units the model stores the value in.
    C_ValueRange m_Range;
    // The editor's label file ("FieldsIhm.xml"); nullptr: the editor of the
    // catalogue kind that holds the value (a module's width in ModulesIhm.xml,
    // an inverter's in InvertersIhm.xml).
    const char* m_LabelFile;
    // The key of the field's label in that file.
    const char* m_LabelKey;
    // The editor shows stored x m_ShownScale (a fraction in percent, radians
    // in degrees, metres in millimetres).
    double m_ShownScale;
};

namespace ValueRanges
{
// The catalogue's mark of a value that its source did not give. The model,
// the editors, the results and the report all ask the two rules below,
// never the mark itself: a value not given is never taken as a number.
constexpr double NOT_GIVEN = -1.0;
// Whether a stored value is given: a number, and not NOT_GIVEN.
inline bool isGiven(double value)
{
    return value != NOT_GIVEN && !std::isnan(value);
}
// Whether a stored value is given as a finite figure above 0: what a value
// that a computation divides by, or that scales what it computes (a power,
// a rating, an efficiency), must be to be used.
inline bool isGivenPositive(double value)
{
    return isGiven(value) && value > 0.0 && std::isfinite(value);
}
// A part of a whole in percent: losses, uncertainties, efficiencies, taxes.
// Above 100 a loss would make the production negative.
constexpr C_ValueRange PERCENT{0.0, 100.0, false};
// A part of a whole as a fraction: efficiencies, depths of discharge, the
// yearly loss of module performance.
constexpr C_ValueRange FRACTION{0.0, 1.0, false};
// The yearly loss of module performance a designer types, as a fraction:
// at most 35 % a year. A file may hold up to FRACTION: the loss a module's
// guarantee implies reaches 50 % a year for a guarantee of nothing.
constexpr C_ValueRange YEARLY_AGEING{0.0, 0.35, false};
// Modules in series in a string, and strings in parallel, of one PV field:
// at most 100,000 (a field of several hundred MW).
constexpr C_ValueRange MODULES_COUNT{0.0, 1.0e5, false, ValueKind::COUNT};
// Inverters of one PV field: at most 100,000, one for each string of the
// largest field (MODULES_COUNT strings). Their cost, 100,000 at the largest
// unit cost of MONEY, stays a figure the results show whole.
constexpr C_ValueRange INVERTERS_COUNT{0.0, 1.0e5, false, ValueKind::COUNT};
// Power of an electrical device the installation feeds, watts: at most
// 10 MW, beyond any single consumer.
constexpr C_ValueRange DEVICE_POWER{0.0, 1.0e7, false};
// Days the batteries cover without sun or without the network: at most a
// year, a reserve no battery bank of a PV installation is sized for.
constexpr C_ValueRange AUTONOMY_DAYS{0.0, 365.0, false};
// Lifetimes and guarantee periods, years: at most a century, beyond any
// piece of PV equipment (modules 25 to 40 years, transformers 40 to 60).
constexpr C_ValueRange LIFETIME_YEARS{0.0, 100.0, false};
// The period of an economic study, whole years: at least one (the
// discounting runs over whole years), at most a century.
constexpr C_ValueRange STUDY_YEARS{1.0, 100.0, false};
// Voltages of the installation's low-voltage side (module, string, inverter
// input, regulator, battery element, project output), volts: above 0, at
// most 10 kV, beyond the 1,500 V DC the low-voltage rules allow a PV array.
constexpr C_ValueRange VOLTAGE{0.0, 10000.0, true};
// The project's output voltage, volts: above 0, at most the 1,500 V DC (and
// 1,000 V AC) of the low-voltage side that inverters and batteries feed; the
// input voltage it gives (x 31/24) stays within VOLTAGE.
constexpr C_ValueRange OUTPUT_VOLTAGE{0.0, 1500.0, true};
// Voltages of the network a converter feeds, volts: above 0, at most 2 MV,
// beyond the highest transmission voltages in service (1,100 kV DC).
constexpr C_ValueRange GRID_VOLTAGE{0.0, 2.0e6, true};
// Currents, amperes: at most 100 kA, beyond the largest central inverter's
// input (a few kA).
constexpr C_ValueRange CURRENT{0.0, 1.0e5, false};
// Power of one PV module, watts: at most 5 kW, several times the largest
// modules (under 1 kW).
constexpr C_ValueRange MODULE_POWER{0.0, 5000.0, false};
// Voltage of one PV module, volts: above 0, at most the 1,500 V DC that the
// low-voltage rules allow a whole array.
constexpr C_ValueRange MODULE_VOLTAGE{0.0, 1500.0, true};
// Current of one PV module, amperes: at most 100 A, several times the
// largest modules (under 20 A).
constexpr C_ValueRange MODULE_CURRENT{0.0, 100.0, false};
// Temperature coefficients of a module, percent per degree: between -1 and
// 1, beyond every cell technology (crystalline silicon about -0.4); with
// -1 %/K the power stays above 0 up to 125 degrees C.
constexpr C_ValueRange TEMPERATURE_COEFFICIENT{-1.0, 1.0, false};
// The temperature coefficient of a module's current, as datasheets give it:
// in %/K (about 0.05), in A/K (0.005) or in mA/K (5); within 100 either way.
constexpr C_ValueRange CURRENT_COEFFICIENT{-100.0, 100.0, false};
// Cell temperature at NOCT, degrees C (modules give 40 to 50). The cell
// temperature model calibrates its loss coefficient on the NOCT brought to the
// plane's tilt, Tn = 34 + (NOCT - 34) sqrt(2) cos(tilt), and divides by
// Tn - 20: from 25 degrees on, Tn stays above 20 at every tilt (21.3 on a
// horizontal plane), and up to 80 degrees the loss coefficient stays above 0
// for every efficiency up to MODULE_EFFICIENCY_MAX, so the cells are never
// colder than the air.
constexpr C_ValueRange NOCT_TEMPERATURE{25.0, 80.0, false};
// Cells of one module: at most 10,000; 0 is "not given", as an empty
// datasheet cell and thin-film datasheets leave it.
constexpr C_ValueRange CELLS_COUNT{0.0, 10000.0, false, ValueKind::COUNT};
// Area of one cell, square metres: at most 1 m2 (0: not given, as the
// catalogues write it).
constexpr C_ValueRange CELL_SURFACE{0.0, 1.0, false};
// Width, height and thickness of a piece of equipment, metres: at most 100 m.
constexpr C_ValueRange DIMENSION{0.0, 100.0, false};
// Power of an inverter, watts: at most 10 MW, beyond the largest central
// inverters (a few MW).
constexpr C_ValueRange INVERTER_POWER{0.0, 1.0e7, false};
// Input connectors of an inverter: at most 1,000; 0 is "not given", as an
// empty datasheet cell leaves it.
constexpr C_ValueRange CONNECTORS{0.0, 1000.0, false, ValueKind::COUNT};
// Power of a converter and its losses, watts (volt-amperes): at most 1 GW,
// beyond the largest PV plants.
constexpr C_ValueRange POWER{0.0, 1.0e9, false};
// Mass, kilograms: at most 1,000 t, beyond the heaviest power transformers.
constexpr C_ValueRange MASS{0.0, 1.0e6, false};
// Volume, cubic metres: at most 1,000 m3, beyond the largest battery
// container.
constexpr C_ValueRange VOLUME{0.0, 1000.0, false};
// Costs, prices and subsidies in money: not below 0, at most a thousand
// million, beyond the cost of the largest PV plants.
constexpr C_ValueRange MONEY{0.0, 1.0e9, false};
// A cost item typed per peak watt of the installation, money per Wp: not
// below 0, at most 1,000, far above what a whole installation costs (a few
// per Wp).
constexpr C_ValueRange COST_PER_PEAK_WATT{0.0, 1000.0, false};
// Prices of energy, money per kWh: not below 0, at most 1,000, far above
// any tariff.
constexpr C_ValueRange ENERGY_PRICE{0.0, 1000.0, false};
// Capacity of a battery element, ampere-hours: above 0, at most 100 kAh,
// beyond the largest stationary cells (a few kAh).
constexpr C_ValueRange CAPACITY_AH{0.0, 1.0e5, true};
// Charge and discharge cycles a battery lasts: at least one, at most
// 100,000, beyond any electrochemical storage.
constexpr C_ValueRange CYCLES{1.0, 1.0e5, false, ValueKind::COUNT};
// The conversion efficiency of a whole module at STC, STC power / (1000 W/m2
// x module area): at most 50 %, above every cell made (the record without
// concentration is under 40 %), so that no module turns more light into
// electricity than it receives.
constexpr double MODULE_EFFICIENCY_MAX = 0.5;
// Yearly rates of an economic study, as fractions: inflation and discount
// from -20 % to +50 %, beyond what the euro area has seen (its members' yearly
// inflation stayed within -6 % and +25 %), and above the -100 % at which the
// discounting has no value.
constexpr C_ValueRange INFLATION_RATE{-0.2, 0.5, false};
constexpr C_ValueRange DISCOUNT_RATE{-0.2, 0.5, false};
// The interest rate of a loan, percent a year: 0 to 50 %, beyond any loan
// for an installation.
constexpr C_ValueRange LOAN_RATE{0.0, 50.0, false};
// The repayment period of a loan, whole years: 1 to 100.
constexpr C_ValueRange REPAYMENT_YEARS{1.0, 100.0, false};
// Monthly series of a meteo station.
// Monthly means of the air and of water, degrees C: beyond the coldest and
// hottest ever measured on Earth.
constexpr C_ValueRange AIR_TEMPERATURE{-100.0, 100.0, false};
// Monthly mean wind speed, metres per second.
constexpr C_ValueRange WIND_SPEED{0.0, 100.0, false};
// Hours of sunshine in a month of 31 days at most.
constexpr C_ValueRange SUNSHINE_HOURS{0.0, 744.0, false};
// Irradiation in a month, kWh/m2: at most the sun's extraterrestrial
// irradiance (1.42 kW/m2 at perihelion) for 744 hours.
constexpr C_ValueRange MONTH_IRRADIATION{0.0, 744.0 * 1.42, false};
// Linke turbidity: 1 for a clean dry sky, below 10 in the most turbid.
constexpr C_ValueRange LINKE_TURBIDITY{0.0, 20.0, false};
// The monthly parameters c, a and D10 that the older station database gives
// and no computation reads: any figure of such a table, within a million
// either way.
constexpr C_ValueRange STATION_PARAMETER{-1.0e6, 1.0e6, false};
// Area of a piece of equipment, square metres: at most that of its largest
// sides (DIMENSION).
constexpr C_ValueRange AREA{0.0, 10000.0, false};
// The layout of a PV field, metres. Its length and width: the layout
// designer's sliders give 0 to 100 m and a field sized from its counts is as
// long as its modules make it, at most 100 km, beyond the largest PV plants
// (some 10 km across). The spacing between its modules: the designer's
// sliders, -200 to 200 mm (modules overlapping to set apart). Its half
// margins: the room its modules leave at each edge, at most half the field.
constexpr C_ValueRange FIELD_DIMENSION{0.0, 1.0e5, false};
constexpr C_ValueRange MODULES_SPACING{-0.2, 0.2, false};
constexpr C_ValueRange FIELD_HALF_MARGIN{0.0, 0.5e5, false};
// The cable from a field to its inverter, metres: the field editor's slider,
// 1 to 200 m (a new field's 0 is a cable not given).
constexpr C_ValueRange CABLE_LENGTH{1.0, 200.0, false};
// Devices of one kind in a needs scenario: the scenario editor's counter,
// at least one, at most a million.
constexpr C_ValueRange DEVICES_COUNT{1.0, 1.0e6, false, ValueKind::COUNT};
} // namespace ValueRanges
