#pragma once
// The installation's figures that the results page and the report show, each
// one the program can stand behind. While a field is not computed (its
// equipment does not give a value its production reads, the module's power
// among them) the installation's power, production and economics are not
// known: none of them has a value. A figure divided by an energy or a power
// of 0 (a project that produces nothing: a field of no module in series, a
// station of no irradiation) has none either, nor one divided by a cost of 0,
// nor the rate of return of a project that costs nothing.
// The investment and the economic indicators have none while a price or a
// life time they are made of is not given (CostFigures).
// A figure that has no value is not a number, which the value outputs and the
// report show as an empty text; the model's own answers for those cases (its
// guards' 0) stay the model's. Each figure is none until it is given a value.

#include "model/pv/EquipmentFigures.h"

class C_PVProject;

struct C_InstallationFigures
{
    double m_PeakPower = EquipmentFigures::NONE;                // W
    double m_YearDCProduction = EquipmentFigures::NONE;         // kWh
    double m_YearACProduction = EquipmentFigures::NONE;         // kWh
    double m_YearDCSpecificProduction = EquipmentFigures::NONE; // kWh/kWp
    double m_YearACSpecificProduction = EquipmentFigures::NONE; // kWh/kWp
    double m_SystemKCoefficient = EquipmentFigures::NONE;       // percent
    double m_TotalInvestment = EquipmentFigures::NONE;          // money
    double m_DiscountedEnergyCost = EquipmentFigures::NONE;     // money per kWh
    double m_NetPresentValue = EquipmentFigures::NONE;          // money
    double m_PaybackTime = EquipmentFigures::NONE;              // years (the model's 99999: never paid back)
    double m_InternalRateOfReturn = EquipmentFigures::NONE;     // fraction per year
    double m_CapitalEnrichmentRate = EquipmentFigures::NONE;    // net present value per unit of global cost
};

namespace InstallationFigures
{
// The figures of the project as computed last (its economics recompute
// their costs, as every read of them does).
C_InstallationFigures of(C_PVProject& project);
} // namespace InstallationFigures
