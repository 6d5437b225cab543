#include "model/pv/CostFigures.h"

#include "catalogue/ValueRanges.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/EquipmentFigures.h"
#include "model/pv/ProjectTypeRules.h"

#include <cmath>

bool C_GivenCosts::equipment() const
{
    return m_PeakPower && m_Modules && m_Inverters && m_Batteries && m_Regulators && m_HVConverter;
}

bool C_GivenCosts::all() const { return equipment() && m_Replacements; }

namespace CostFigures
{
namespace
{
using EquipmentFigures::finite;
using ValueRanges::isGiven;
using EquipmentFigures::NONE;

// The model's figure when every value it is made of is given, else none.
double figure(bool given, double value)
{
    return given ? finite(value) : NONE;
}

bool hasValue(double figure) { return !std::isnan(figure); }

// A cost item: the designer's figure when typed; computed (Auto), the
// model's automatic value, which needs the peak power.
double costItem(bool automatic, double typed, double computed, bool peakPowerGiven)
{
    return automatic ? figure(peakPowerGiven, computed) : figure(true, typed);
}
} // namespace

C_GivenCosts given(C_EconomicParameters& economics)
{
    C_GivenCosts given{true, true, true, true, true, true, true};
    C_PVFieldsGroup* const group = economics.getFieldsGroup();
    if (group == nullptr)
        return given;
    // The kinds of equipment the model counts, by the project's type and output.
    const C_PVProject* const project = group->getPVProject();
    const ProjectTypeRules::C_CountedEquipment counted = ProjectTypeRules::countedEquipment(project);
    const bool inverters = counted.m_Inverters;
    const bool storage = counted.m_Storage;
    given.m_PeakPower = group->getFieldWithoutModulePower() == nullptr;
    given.m_HVConverter = !counted.m_HVConverter || isGiven(project->getHVConverter().getUnitCost());
    const int count = static_cast<int>(group->getFieldsCount());
    for (int i = 0; i < count; ++i)
    {
        C_PVField& field = group->getField(i);
        const bool moduleLifeTime = isGiven(field.getPVModule().getLifeTime());
        if (field.getModulesCount() > 0)
            given.m_Modules = given.m_Modules && isGiven(field.getPVModule().getUnitCost());
        if (inverters && field.getInvertersCount() > 0)
        {
            given.m_Inverters = given.m_Inverters && isGiven(field.getInverter().getUnitCost());
            given.m_Replacements =
                given.m_Replacements && moduleLifeTime && isGiven(field.getInverter().getLifeTime());
        }
        if (storage && field.getBatteriesCount() > 0)
        {
            given.m_Batteries = given.m_Batteries && isGiven(field.getBattery().getUnitCost());
            given.m_Replacements =
                given.m_Replacements && moduleLifeTime && isGiven(field.getBattery().getLifeTime());
        }
        // The count the model's regulators cost stores and multiplies.
        if (storage && field.computeRegulatorsCount() > 0)
            given.m_Regulators = given.m_Regulators && isGiven(field.getRegulator().getUnitCost());
    }
    return given;
}

C_CostFigures of(C_EconomicParameters& economics)
{
    const C_GivenCosts g = given(economics);
    C_CostFigures f;
    f.m_ModulesCost = figure(g.m_PeakPower && g.m_Modules, economics.getModulesCost());
    f.m_InvertersCost = figure(g.m_Inverters, economics.getInvertersCost());
    f.m_HVConverterCost = figure(g.m_HVConverter, economics.getHVConverterCost());
    f.m_RegulatorsCost = figure(g.m_Regulators, economics.getRegulatorsCost());
    f.m_BatteriesCost = figure(g.m_Batteries, economics.getBatteriesCost());
    f.m_CablesCost = costItem(economics.getCablesCostIsAuto(), economics.getCablesCost(),
                              economics.computeAutoCablesCost(), g.m_PeakPower);
    f.m_ElectricBoxCost = costItem(economics.getElectricBoxCostIsAuto(), economics.getElectricBoxCost(),
                                   economics.computeAutoElectricBoxCost(), g.m_PeakPower);
    f.m_ElectricProtectionsCost =
        costItem(economics.getElectricProtectionsCostIsAuto(), economics.getElectricProtectionsCost(),
                 economics.computeAutoElectricProtectionsCost(), g.m_PeakPower);
    f.m_StructureCost = costItem(economics.getStructureCostIsAuto(), economics.getStructureCost(),
                                 economics.computeAutoStructureCost(), g.m_PeakPower);
    f.m_InstallationCost = costItem(economics.getInstallationCostIsAuto(), economics.getInstallationCost(),
                                    economics.computeAutoInstallationCost(), g.m_PeakPower);
    f.m_OtherCosts = figure(true, economics.getOtherCosts());

    // The balance of system: every cost but the modules' and the other costs.
    bool bosGiven = true;
    for (double part : {f.m_InvertersCost, f.m_CablesCost, f.m_ElectricBoxCost, f.m_ElectricProtectionsCost,
                        f.m_StructureCost, f.m_HVConverterCost, f.m_RegulatorsCost, f.m_BatteriesCost,
                        f.m_InstallationCost})
        bosGiven = bosGiven && hasValue(part);
    const bool totalGiven = bosGiven && hasValue(f.m_ModulesCost) && hasValue(f.m_OtherCosts);
    f.m_BOSCost = figure(bosGiven, economics.getBOSCost());
    f.m_TotalCost = figure(totalGiven, economics.getTotalCost());
    f.m_TotalTTC = figure(totalGiven, economics.getTotalTTC());
    f.m_TotalInvestment = figure(totalGiven, economics.getTotalInvestment());
    // Without a loan the composite rate is the nominal one, whatever the
    // investment; a loan weighs by its share of the investment.
    const bool ratesGiven = economics.getMontantEmprunt() == 0.0 || hasValue(f.m_TotalInvestment);
    f.m_CompositeDiscountRate = figure(ratesGiven, economics.getTauxActualisationComposite());
    f.m_RealDiscountRate = figure(ratesGiven, economics.getTauxActualisationReel());
    f.m_GlobalCost = figure(hasValue(f.m_TotalInvestment) && g.m_Replacements, economics.getGlobalCost());

    const double peakPower = economics.getPeakPower();
    for (double cost : {f.m_ModulesCost, f.m_InvertersCost, f.m_CablesCost, f.m_ElectricBoxCost,
                        f.m_ElectricProtectionsCost, f.m_StructureCost, f.m_HVConverterCost, f.m_RegulatorsCost,
                        f.m_BatteriesCost, f.m_InstallationCost, f.m_OtherCosts, f.m_BOSCost, f.m_TotalCost,
                        f.m_TotalTTC, f.m_TotalInvestment})
        f.m_PerPeakWatt.push_back(figure(g.m_PeakPower && peakPower > 0.0, cost / peakPower));
    return f;
}
} // namespace CostFigures
