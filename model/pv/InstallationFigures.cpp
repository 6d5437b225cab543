#include "model/pv/InstallationFigures.h"

#include "model/pv/C_PVProject.h"
#include "model/pv/CostFigures.h"

#include <cmath>

namespace InstallationFigures
{
namespace
{
using EquipmentFigures::finite;
using EquipmentFigures::NONE;

// kWh per kWp of peak power; none without peak power.
double perPeakKilowatt(double kilowattHours, double peakWatts)
{
    return peakWatts > 0.0 ? finite(kilowattHours * 1000.0 / peakWatts) : NONE;
}

// The group's K coefficient divides each field's production by the
// irradiation of its plane: none while a field of peak power receives none.
double systemKCoefficient(const C_PVFieldsGroup& group, double peakWatts)
{
    if (!(peakWatts > 0.0))
        return NONE;
    for (unsigned int i = 0; i < group.getFieldsCount(); ++i)
    {
        const C_PVField& field = group.getField(static_cast<int>(i));
        if (field.getPeakPower() > 0.0 && !(field.getYearPlaneIrradiation() > 0.0))
            return NONE;
    }
    return finite(group.getSystemKCoefficient() * 100.0);
}
} // namespace

C_InstallationFigures of(C_PVProject& project)
{
    C_InstallationFigures figures;
    const C_PVFieldsGroup& group = project.getPVFields();
    C_EconomicParameters& economics = project.getEconomicParameters();
    if (group.getFieldNotComputed() != nullptr)
        return figures;
    const double peak = group.getPeakPower();
    const double yearAC = group.getYearACProduction();
    figures.m_PeakPower = finite(peak);
    figures.m_YearDCProduction = finite(group.getYearDCProduction());
    figures.m_YearACProduction = finite(yearAC);
    figures.m_YearDCSpecificProduction = perPeakKilowatt(figures.m_YearDCProduction, peak);
    figures.m_YearACSpecificProduction = perPeakKilowatt(figures.m_YearACProduction, peak);
    figures.m_SystemKCoefficient = systemKCoefficient(group, peak);

    // The investment and the indicators built on the global cost: none while
    // a price or a life time they are made of is not given (CostFigures).
    const C_CostFigures costs = CostFigures::of(economics);
    figures.m_TotalInvestment = costs.m_TotalInvestment;
    if (std::isnan(costs.m_GlobalCost))
        return figures;
    // The cost of each kWh produced: none without production (nor peak power).
    figures.m_DiscountedEnergyCost = peak > 0.0 && yearAC > 0.0 ? finite(economics.getCGA()) : NONE;
    figures.m_NetPresentValue = finite(economics.getVAN());
    figures.m_PaybackTime = finite(economics.getTRA());
    // A project that costs nothing returns no investment: its net present
    // value is the discounted sales alone, which no rate makes vanish (or
    // every rate, without sales), so it has no rate of return; nor has it a
    // net present value per unit of global cost.
    const bool costsSomething = costs.m_GlobalCost != 0.0;
    figures.m_InternalRateOfReturn = costsSomething ? finite(economics.getTRI()) : NONE;
    figures.m_CapitalEnrichmentRate = costsSomething ? finite(economics.getTEC()) : NONE;
    return figures;
}
} // namespace InstallationFigures
