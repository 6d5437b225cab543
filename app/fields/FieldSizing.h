#pragma once
// Sizing rules of a PV field with storage, apart from any window: how many
// batteries in series and in parallel, how many strings cover the yearly
// needs, which tilt yields the most in winter, how many strings cost the
// least. The field editor window runs them and shows their results.
//
// A value of 0 or less for a battery's voltage or capacity per element, or
// for a module's NOCT power or current, means "not given" (-1 in the
// catalogue): no count can be derived from it, so the functions answer "cannot
// size" (an empty optional or false) and change nothing. A quotient that is
// not finite or does not fit a count gives the same answer; no negative or
// undefined value ever becomes a count.

#include "model/pv/CostFigures.h"

#include <functional>
#include <optional>
#include <vector>

class C_PVField;
class C_PVModule;

namespace FieldSizing
{
// The lowest-cost search stops after this many added strings even when the
// cost still falls (a cost that keeps falling, negative costs or subsidies).
const int MAX_COST_STEPS = 300;

// ceil(output voltage / voltage per element), at least 1.
std::optional<int> batteriesInSeries(double outputVoltage, double voltagePerElement);
// Required capacity / capacity per element, truncated toward zero (not
// rounded up), at least 1; a required capacity of 0 or less (nothing to
// store) gives 1.
std::optional<int> batteriesInParallel(double requiredCapacity, double capacityPerElement);
// Modules per string that make a string's NOCT voltage at maximum power reach
// the input voltage: input voltage / (NOCT power / NOCT current), not rounded,
// at most the ValueRanges::MODULES_COUNT a field's load accepts.
std::optional<double> automaticModulesPerString(double inputVoltage, const C_PVModule& module);
// Strings that cover the yearly needs: ceil(needs / output of one string)
// when the needs exceed that output and the output is positive, else 1; at
// most the ValueRanges::MODULES_COUNT a field's load accepts.
int stringsForNeeds(double yearNeeds, double oneStringOutput);
// A typed or slid count truncated toward zero; `unchanged` when the value is
// not finite or does not fit a count.
int truncatedCount(double value, int unchanged);

// The whole angle of 0 to 89 degrees whose value is the largest (strictly
// above 0 and above every smaller angle's); 0 when no angle gives a positive
// value. Angles are tried in increasing order.
int bestWinterAngle(const std::function<double(int)>& winterValueAt);
// From `start`, adds one at a time while the cost falls strictly below the
// cost of the count before; answers the last count whose cost fell (or
// `start`). An equal, larger or undefined cost stops the search, and so do
// `maxSteps` added counts and the ValueRanges::MODULES_COUNT a field's load
// accepts.
int lowestCostCount(int start, double startCost, const std::function<double(int)>& costAt,
                    int maxSteps = MAX_COST_STEPS);

// ------------------------------------------------------------ on a field
// The field must be bound to its project and site; each function leaves the
// field's production computed for the field's final values.

// What keeps a field's batteries from being sized: each value the sizing
// reads that the battery does not give, or a bank that no count holds.
enum class BatteriesNotSized
{
    VOLTAGE_NOT_GIVEN,  // the battery's voltage per element (the batteries in series)
    CAPACITY_NOT_GIVEN, // its capacity per element (the batteries in parallel)
    DEPTH_NOT_GIVEN,    // its depth of discharge, which the required capacity reads
    NOT_COUNTABLE       // the required capacity gives no count a field holds
};
// Batteries in series from the project's output voltage, in parallel from the
// group's required capacity (with the production of the present field), and
// their product as the count. Empty when sized; otherwise every cause found,
// in the order above (a count is judged only from given values), and the
// field is left as it was. The depth of discharge is read where the required
// capacity reads it (C_PVFieldsGroup::getMeanUnloadDeepness: not for a
// project whose batteries cover network outages).
std::vector<BatteriesNotSized> sizeBatteries(C_PVField& field);
// Whether one string of the field produces nothing: no module in series, or
// a module that gives no power. No assistant can size from such a field.
bool stringProducesNothing(const C_PVField& field);
// Whether the whole field produces nothing (C_PVField::producesSomething):
// its string produces nothing, or it has no string. No tilt can be searched
// for such a field.
bool fieldProducesNothing(const C_PVField& field);
// Whether the field's inverters can be counted from its peak power over the
// inverter's nominal power (C_PVField::getOptimalInvertersCount), or why not:
// a field that produces nothing (fieldProducesNothing) has no peak power to
// share, and an inverter whose nominal power is not given shares none. The
// field is told first.
enum class InvertersCount
{
    COUNTABLE,
    FIELD_PRODUCES_NOTHING,
    INVERTER_POWER_NOT_GIVEN
};
InvertersCount invertersCount(const C_PVField& field);
// Sets the strings that cover the project's yearly needs (at least 1);
// answers the count. A field whose string produces nothing is left as it
// was (empty answer).
std::optional<int> sizeStringsFromNeeds(C_PVField& field);
// For a field without tracking or with azimuthal tracking, sets the tilt of
// bestWinterAngle over the field's winter storage production (the six months
// around its site's winter solstice) and answers it
// (degrees); other tracking types, a field that produces nothing (no module
// in series, no string, a module that gives no power), a winter storage not
// computed (a battery not chosen yet) and a winter that no tilt makes
// produce leave the field's tilt as it was (empty answer).
std::optional<int> optimizeWinterTilt(C_PVField& field);
// What the lowest-cost search found: the count set, or why it compared
// nothing (the field then left as it was, its battery counts included).
struct LowestCost
{
    std::optional<int> m_Strings;
    // The field's string produces nothing (stringProducesNothing): no peak
    // power to cost.
    bool m_FieldProducesNothing = false;
    // Why the project's total cost is empty at a count the search reached
    // (CostFigures::missingTotalCosts): a price not given, a regulator count
    // that a value not given leaves unmade.
    std::vector<C_MissingCost> m_CostsMissing;
};
// Adds strings while the project's total cost falls, the batteries sized at
// each count; sets the field to the count found. No cost is compared that
// holds a price not given: the search then stops, the field goes back to what
// it was and the answer names the equipment without a price.
LowestCost minimizeCostStrings(C_PVField& field, int maxSteps = MAX_COST_STEPS);
} // namespace FieldSizing
