#pragma once
// Battery sizing of installations with batteries, in electric charge: energies
// become charge through the installation's output voltage, and the capacity to
// install follows from the days of autonomy and the monthly deficits.
//
// Charges in Ah, energies in kWh, voltages in V, autonomy in days. The project
// type id selects the rule: 0 and 1 grid-connected without batteries, 2
// batteries that cover network outages, 3 stand-alone.

namespace BatterySizing
{
// Mean charge drawn in one day of the year: yearly energy (Wh) / 365 / V.
double dayMeanNeedsAh(double yearNeedsKWh, double outputVoltage);
// Charge drawn over a month: monthly energy (Wh) / V.
double monthNeedsAh(double monthNeedsKWh, double outputVoltage);
// Shortfall of a month: minus its balance (production - needs) when negative,
// else 0; not computed (NaN) when the balance is not.
double monthDeficitAh(double monthBalanceAh);
// Capacity covering the days of autonomy plus five, at the mean depth of
// discharge: 0 for type ids 0 and 1 and for a depth of discharge of 0.
double autonomyBatteryCapacity(unsigned int projectTypeId, double meanUnloadDeepness, double dayMeanNeedsAh,
                               double noSunAutonomy);
// Capacity to install: 0 for type ids 0 and 1; the autonomy capacity for type
// id 2; for type id 3 the yearly deficit over the depth of discharge when it
// exceeds the needs of the days of autonomy, else (and without a depth of
// discharge) the autonomy capacity; NaN for any other type id.
double requiredBatteryCapacity(unsigned int projectTypeId, double yearDeficitAh, double meanUnloadDeepness,
                               double dayMeanNeedsAh, double noSunAutonomy);
} // namespace BatterySizing
