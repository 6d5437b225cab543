#include "model/pv/BatterySizing.h"

#include "foundation/MathsConstants.h"
#include "model/pv/ProjectTypeRules.h"

namespace BatterySizing
{
double dayMeanNeedsAh(double yearNeedsKWh, double outputVoltage)
{
    return yearNeedsKWh / 365.0 * 1000.0 / outputVoltage;
}

double monthNeedsAh(double monthNeedsKWh, double outputVoltage)
{
    return monthNeedsKWh * 1000.0 / outputVoltage;
}

double monthDeficitAh(double monthBalanceAh)
{
    // A balance not computed (NaN) stays so: no deficit is not the same as none known.
    return monthBalanceAh >= 0.0 ? 0.0 : -monthBalanceAh;
}

namespace
{
// The autonomy capacity of a project that stores.
double storedAutonomyCapacity(double meanUnloadDeepness, double dayMeanNeedsAh, double noSunAutonomy)
{
    if (meanUnloadDeepness == 0.0)
        return 0.0;
    return dayMeanNeedsAh * (noSunAutonomy + 5.0) / meanUnloadDeepness;
}
} // namespace

double autonomyBatteryCapacity(unsigned int projectTypeId, double meanUnloadDeepness, double dayMeanNeedsAh,
                               double noSunAutonomy)
{
    if (!ProjectTypeRules::hasStorage(projectTypeId))
        return 0.0;
    return storedAutonomyCapacity(meanUnloadDeepness, dayMeanNeedsAh, noSunAutonomy);
}

double requiredBatteryCapacity(unsigned int projectTypeId, double yearDeficitAh, double meanUnloadDeepness,
                               double dayMeanNeedsAh, double noSunAutonomy)
{
    if (!ProjectTypeRules::hasStorage(projectTypeId))
        return 0.0;
    if (ProjectTypeRules::batteriesBackUpTheNetwork(projectTypeId))
        return storedAutonomyCapacity(meanUnloadDeepness, dayMeanNeedsAh, noSunAutonomy);
    // Stand-alone: sized for a kind of the list only.
    if (!ProjectTypeRules::isListedKind(projectTypeId))
        return Maths::QUIET_NAN;
    // Without a depth of discharge (batteries that state 0, or fields
    // without peak power) the deficit gives no capacity: the autonomy
    // capacity, 0 there too, rather than an infinite one.
    const double deficitCapacity = meanUnloadDeepness > 0.0 ? yearDeficitAh / meanUnloadDeepness : 0.0;
    // A capacity that is not a number fails the comparison.
    if (deficitCapacity > noSunAutonomy * dayMeanNeedsAh)
        return deficitCapacity;
    return storedAutonomyCapacity(meanUnloadDeepness, dayMeanNeedsAh, noSunAutonomy);
}
} // namespace BatterySizing
