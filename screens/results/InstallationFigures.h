#pragma once
// The installation's figures that the results page and the report show, each
// one the program can stand behind. While a field is not computed (its module
// gives no power) the installation's power, production and economics are not
// known: none of them has a value. A figure divided by an energy or a power
// of 0 (a project that produces nothing: a field of no module in series, a
// station of no irradiation) has none either, nor one divided by a cost of 0.
// The investment and the economic indicators have none while a price or a
// life time they are made of is not given (CostFigures).
// A figure that has no value is not a number, which the value outputs and the
// report show as an empty text; the model's own answers for those cases (its
// guards' 0) stay the model's.

class C_PVProject;

struct C_InstallationFigures
{
    double m_PeakPower;                // W
    double m_YearDCProduction;         // kWh
    double m_YearACProduction;         // kWh
    double m_YearDCSpecificProduction; // kWh/kWp
    double m_YearACSpecificProduction; // kWh/kWp
    double m_SystemKCoefficient;       // percent
    double m_TotalInvestment;          // money
    double m_DiscountedEnergyCost;     // money per kWh
    double m_NetPresentValue;          // money
    double m_PaybackTime;              // years (the model's 99999: never paid back)
    double m_InternalRateOfReturn;     // fraction per year
    double m_CapitalEnrichmentRate;    // net present value per unit of global cost
};

namespace InstallationFigures
{
// The figures of the project as computed last (its economics recompute
// their costs, as every read of them does).
C_InstallationFigures of(C_PVProject& project);
} // namespace InstallationFigures
