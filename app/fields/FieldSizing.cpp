/*
 * Works out how many batteries and strings a PV field needs, and its tilt, by turning ratios into
 * whole counts and by trying values on the field itself. The first functions take plain numbers or
 * a cost or yield callback and refuse what cannot become a count. The later ones take a field:
 * they write a trial value into it, call computeProduction, then read the result, in that order.
 * The field is thus the shared working state, and a search must finish by writing back a chosen or
 * saved value and computing again. The cost search also runs the battery sizing at each string
 * count it tries.
 */
#include "app/fields/FieldSizing.h"

#include "catalogue/ValueRanges.h"
#include "foundation/Units.h"
#include "model/pv/C_PVField.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/CostFigures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FieldSizing
{
namespace
{
const double LARGEST_COUNT = static_cast<double>(std::numeric_limits<int>::max());
// The most modules in series, and strings in parallel, that a field's load
// accepts: what the assistants set never goes beyond it.
const double MOST_MODULES = ValueRanges::MODULES_COUNT.m_High;
// Tilts tried by the winter search: 0 to 89 degrees (a vertical plane is not tried).
const int WINTER_ANGLES = 90;

// NaN fails the comparisons as well as the finite test. Callers check this before casting, since
// converting a double outside the int range is undefined behaviour.
bool isCount(double value)
{
    return std::isfinite(value) && value >= 0.0 && value <= LARGEST_COUNT;
}

std::optional<int> atLeastOne(double count)
{
    if (!isCount(count))
        return std::nullopt;
    const int whole = static_cast<int>(count);
    // A fraction below one, such as 0.4, casts to 0 and is raised to 1 here.
    return whole == 0 ? 1 : whole;
}
} // namespace

std::optional<int> batteriesInSeries(double outputVoltage, double voltagePerElement)
{
    // The negated comparison also refuses NaN, which a plain "<= 0.0" test would let through.
    if (!(voltagePerElement > 0.0))
        return std::nullopt;
    // 50 V over 12 V elements gives 4.17, hence 5 in series; 48 V gives exactly 4.
    return atLeastOne(std::ceil(outputVoltage / voltagePerElement));
}

std::optional<int> batteriesInParallel(double requiredCapacity, double capacityPerElement)
{
    if (!(capacityPerElement > 0.0) || std::isnan(requiredCapacity))
        return std::nullopt;
    if (requiredCapacity <= 0.0)
        return 1; // nothing to store
    // 250 over 100 gives 2, and 60 over 100 gives 0, which becomes 1.
    return atLeastOne(std::trunc(requiredCapacity / capacityPerElement));
}

std::optional<double> automaticModulesPerString(double inputVoltage, const C_PVModule& module)
{
    // Both values must be tested: if power and current were both -1, their quotient would be a
    // plausible 1 V and a count would come out of it.
    if (!(module.getP_noct() > 0.0) || !(module.getI_P_noct() > 0.0))
        return std::nullopt;
    // With 400 V at the input and a module of 250 W and 8 A, the module voltage is 31.25 V and the
    // answer 12.8.
    const double modules = inputVoltage / module.getNOCTMaxPowerVoltage();
    if (!isCount(modules))
        return std::nullopt;
    return std::min(modules, MOST_MODULES);
}

int stringsForNeeds(double yearNeeds, double oneStringOutput)
{
    // Needs equal to one string's output, or NaN needs, also end here with one string.
    if (!(oneStringOutput > 0.0) || !(yearNeeds > oneStringOutput))
        return 1;
    // Needs of 5000 against 1200 per string give 4.17, hence 5 strings.
    const double strings = std::ceil(yearNeeds / oneStringOutput);
    return isCount(strings) ? static_cast<int>(std::min(strings, MOST_MODULES)) : 1;
}

int truncatedCount(double value, int unchanged)
{
    const double whole = std::trunc(value);
    // The range is tested after truncation. Unlike isCount, this accepts negative values: -2.7
    // becomes -2.
    if (!std::isfinite(whole) || whole > LARGEST_COUNT || whole < static_cast<double>(std::numeric_limits<int>::min()))
        return unchanged;
    return static_cast<int>(whole);
}

int bestWinterAngle(const std::function<double(int)>& winterValueAt)
{
    double best = 0.0;
    int bestAngle = 0;
    for (int angle = 0; angle < WINTER_ANGLES; ++angle)
    {
        const double value = winterValueAt(angle);
        // On a tie the smaller angle stays, and a NaN value loses the comparison, so it is passed
        // over.
        if (value > best)
        {
            best = value;
            bestAngle = angle;
        }
    }
    return bestAngle;
}

// With a start of 3 at cost 100, then 90, 85 and 87 for 4, 5 and 6, the answer is 5. The search
// ends at the first rise, so a lower cost beyond it is not seen.
int lowestCostCount(int start, double startCost, const std::function<double(int)>& costAt, int maxSteps)
{
    int current = start;
    double previousCost = startCost;
    for (int step = 0; step < maxSteps && current < MOST_MODULES; ++step)
    {
        const int next = current + 1;
        const double cost = costAt(next);
        // Negated so that a NaN cost stops the search; minimizeCostStrings relies on this to end
        // it when a price is missing.
        if (!(cost < previousCost))
            break;
        previousCost = cost;
        current = next;
    }
    return current;
}

std::vector<BatteriesNotSized> sizeBatteries(C_PVField& field)
{
    C_PVProject& project = *field.getPVProject();
    const C_Battery& battery = field.getBattery();
    std::vector<BatteriesNotSized> causes;
    if (!(battery.getTensionPerElement() > 0.0))
        causes.push_back(BatteriesNotSized::VOLTAGE_NOT_GIVEN);
    if (!(battery.getCapacityPerElement() > 0.0))
        causes.push_back(BatteriesNotSized::CAPACITY_NOT_GIVEN);
    // The group's mean depth of discharge has no value when a battery it
    // weighs gives none.
    if (!(battery.getUnloadDeepness() >= 0.0) && std::isnan(project.getPVFields().getMeanUnloadDeepness()))
        causes.push_back(BatteriesNotSized::DEPTH_NOT_GIVEN);
    // The values are all tested before returning, so the caller can report every missing one at
    // once, with the field still untouched.
    if (!causes.empty())
        return causes;
    const std::optional<int> serial = batteriesInSeries(project.getOutputVoltage(), battery.getTensionPerElement());
    // The required capacity depends on production, so it is computed before that capacity is read.
    field.computeProduction();
    const std::optional<int> parallel =
        batteriesInParallel(project.getPVFields().getRequiredBatteryCapacity(), battery.getCapacityPerElement());
    // Multiplied as doubles because two valid counts can overflow an int: 100000 by 100000 is 10
    // billion, which isCount then refuses.
    const double total = serial && parallel ? static_cast<double>(*serial) * *parallel : 0.0;
    if (!serial || !parallel || !isCount(total))
        return {BatteriesNotSized::NOT_COUNTABLE};
    field.setSerialBatteriesCount(*serial);
    field.setParallelBatteriesCount(*parallel);
    field.setBatteriesCount(static_cast<int>(total));
    field.computeProduction();
    return {};
}

// The number of strings is not looked at, so a field with none can still have its strings sized.
bool stringProducesNothing(const C_PVField& field)
{
    return field.getSerialModulesCount() <= 0 || !field.hasModulePower();
}

bool fieldProducesNothing(const C_PVField& field)
{
    return !field.producesSomething();
}

InvertersCount invertersCount(const C_PVField& field)
{
    if (fieldProducesNothing(field))
        return InvertersCount::FIELD_PRODUCES_NOTHING;
    const double nominal = field.getInverter().getNominalPower();
    // An infinite power passes the first test, hence the second.
    if (!(nominal > 0.0) || !std::isfinite(nominal))
        return InvertersCount::INVERTER_POWER_NOT_GIVEN;
    return InvertersCount::COUNTABLE;
}

std::optional<int> sizeStringsFromNeeds(C_PVField& field)
{
    if (stringProducesNothing(field))
        return std::nullopt;
    // One string is set to measure its yearly output. If one is enough, the field is already
    // computed for it and the second pass is skipped.
    field.setParallelModulesCount(1);
    field.computeProduction();
    const double oneString = field.getYearACProduction();
    const double needs = field.getPVProject()->getPowerNeedsScenario().getYearNeeds();
    const int strings = stringsForNeeds(needs, oneString);
    if (strings != 1)
    {
        field.setParallelModulesCount(strings);
        field.computeProduction();
    }
    return strings;
}

std::optional<int> optimizeWinterTilt(C_PVField& field)
{
    const unsigned int tracking = field.getTrackingType();
    if (tracking != 0 && tracking != 1)
        return std::nullopt;
    if (fieldProducesNothing(field))
        return std::nullopt;
    // Until a battery gives its charge efficiency the winter storage is not
    // computed: there is nothing to compare, and the tilt stays.
    field.computeProduction();
    if (std::isnan(field.getWinterStorageProduction()))
        return std::nullopt;
    const double tilt = field.getInclinaison();
    // Tells a true best angle of 0 from the 0 that bestWinterAngle answers when nothing is
    // produced.
    bool produces = false;
    const int best = bestWinterAngle([&field, &produces](int angle) {
        field.setInclinaison(angle * Units::DEG_TO_RAD);
        field.computeProduction();
        const double winter = field.getWinterStorageProduction();
        produces = produces || winter > 0.0;
        return winter;
    });
    // No tilt gives a winter production: there is no best one.
    field.setInclinaison(produces ? best * Units::DEG_TO_RAD : tilt);
    // The last trial left the field computed at 89 degrees, so production is computed again for
    // the tilt just set.
    field.computeProduction();
    if (!produces)
        return std::nullopt;
    return best;
}

LowestCost minimizeCostStrings(C_PVField& field, int maxSteps)
{
    LowestCost found;
    if (stringProducesNothing(field))
    {
        found.m_FieldProducesNothing = true;
        return found;
    }
    C_EconomicParameters& economics = field.getPVProject()->getEconomicParameters();
    const int start = field.getParallelModulesCount();
    // Saved because sizeBatteries overwrites these counts during the search.
    const int serialBatteries = field.getSerialBatteriesCount();
    const int parallelBatteries = field.getParallelBatteriesCount();
    const int batteries = field.getBatteriesCount();
    // The project's total cost as the field now stands; none (which stops
    // the search) when a value it needs is not given.
    const auto totalCost = [&economics, &found]() {
        found.m_CostsMissing = CostFigures::missingTotalCosts(economics);
        return found.m_CostsMissing.empty() ? economics.getTotalCost() : std::numeric_limits<double>::quiet_NaN();
    };
    const double startCost = totalCost();
    int best = start;
    if (found.m_CostsMissing.empty())
        best = lowestCostCount(start, startCost,
                               [&field, &totalCost](int strings) {
                                   field.setParallelModulesCount(strings);
                                   // Needed even though sizeBatteries computes too: it returns
                                   // before computing when a battery value is missing, and the
                                   // cost would then be read from the previous count's production.
                                   field.computeProduction();
                                   sizeBatteries(field);
                                   return totalCost();
                               },
                               maxSteps);
    // The list is rewritten at each cost evaluation, so it reflects the last count tried. A price
    // missing there discards the search even if earlier counts had lowered the cost.
    if (!found.m_CostsMissing.empty())
    {
        // Nothing chosen: the field as it was.
        field.setParallelModulesCount(start);
        field.setSerialBatteriesCount(serialBatteries);
        field.setParallelBatteriesCount(parallelBatteries);
        field.setBatteriesCount(batteries);
        field.computeProduction();
        return found;
    }
    field.setParallelModulesCount(best);
    field.computeProduction();
    found.m_Strings = best;
    return found;
}
} // namespace FieldSizing
