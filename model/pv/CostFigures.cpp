#include "model/pv/CostFigures.h"

#include "catalogue/LabelTexts.h"
#include "catalogue/ValueRanges.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/EquipmentFigures.h"
#include "model/pv/ProjectTypeRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

bool C_GivenCosts::equipment() const
{
    return m_PeakPower && m_Modules && m_Inverters && m_Batteries && m_Regulators && m_RegulatorsCounts &&
           m_HVConverter;
}

bool C_GivenCosts::all() const { return equipment() && m_Replacements; }

bool C_MissingCost::operator==(const C_MissingCost& other) const
{
    return m_Equipment == other.m_Equipment && m_Name == other.m_Name && m_Value == other.m_Value &&
           m_FieldName == other.m_FieldName;
}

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

namespace
{
using Kind = C_MissingCost::Equipment;

// Walks the equipment the project counts, as the model costs it: notes which
// of the values the costs are made of are given, and every cost missing,
// each once (fields in order, the module, inverter, battery and regulator of
// each, then the HV converter).
C_GivenCosts walk(C_EconomicParameters& economics, std::vector<C_MissingCost>& missing)
{
    C_GivenCosts given{true, true, true, true, true, true, true, true};
    missing.clear();
    C_PVFieldsGroup* const group = economics.getFieldsGroup();
    if (group == nullptr)
        return given;
    const auto note = [&missing](C_MissingCost cost) {
        if (std::find(missing.begin(), missing.end(), cost) == missing.end())
            missing.push_back(std::move(cost));
    };
    // A price counted: whether it is given, noted when it is not.
    const auto price = [&note](const auto& equipment, Kind kind) {
        const bool isPriced = isGiven(equipment.getUnitCost());
        if (!isPriced)
        {
            C_MissingCost cost;
            cost.m_Equipment = kind;
            cost.m_Name = equipment.getName();
            note(std::move(cost));
        }
        return isPriced;
    };
    // The kinds of equipment the model counts, by the project's type and output.
    const C_PVProject* const project = group->getPVProject();
    const ProjectTypeRules::C_CountedEquipment counted = ProjectTypeRules::countedEquipment(project);
    const bool inverters = counted.m_Inverters;
    const bool storage = counted.m_Storage;
    given.m_PeakPower = group->getFieldWithoutModulePower() == nullptr;
    const int count = static_cast<int>(group->getFieldsCount());
    for (int i = 0; i < count; ++i)
    {
        C_PVField& field = group->getField(i);
        const bool moduleLifeTime = isGiven(field.getPVModule().getLifeTime());
        if (field.getModulesCount() > 0)
            given.m_Modules = price(field.getPVModule(), Kind::MODULE) && given.m_Modules;
        if (inverters && field.getInvertersCount() > 0)
        {
            given.m_Inverters = price(field.getInverter(), Kind::INVERTER) && given.m_Inverters;
            given.m_Replacements =
                given.m_Replacements && moduleLifeTime && isGiven(field.getInverter().getLifeTime());
        }
        if (storage && field.getBatteriesCount() > 0)
        {
            given.m_Batteries = price(field.getBattery(), Kind::BATTERY) && given.m_Batteries;
            given.m_Replacements =
                given.m_Replacements && moduleLifeTime && isGiven(field.getBattery().getLifeTime());
        }
        if (!storage)
            continue;
        // The count the model's regulators cost stores and multiplies: none
        // made from a value not given.
        if (const C_NeededValue* value = field.getMissingRegulatorsCountValue())
        {
            given.m_RegulatorsCounts = false;
            C_MissingCost cost;
            cost.m_Equipment = value->m_Equipment == C_NeededValue::Equipment::MODULE ? Kind::MODULE : Kind::REGULATOR;
            cost.m_Name = value->equipmentName(field);
            cost.m_Value = value;
            cost.m_FieldName = field.getName();
            note(std::move(cost));
        }
        else if (field.computeRegulatorsCount() > 0)
            given.m_Regulators = price(field.getRegulator(), Kind::REGULATOR) && given.m_Regulators;
    }
    given.m_HVConverter = !counted.m_HVConverter || price(project->getHVConverter(), Kind::HV_CONVERTER);
    return given;
}

const char* priceKey(Kind equipment)
{
    switch (equipment)
    {
    case Kind::MODULE: return "LABEL_MODULE_PRICE_NOT_GIVEN";
    case Kind::INVERTER: return "LABEL_INVERTER_PRICE_NOT_GIVEN";
    case Kind::BATTERY: return "LABEL_BATTERY_PRICE_NOT_GIVEN";
    case Kind::REGULATOR: return "LABEL_REGULATOR_PRICE_NOT_GIVEN";
    case Kind::HV_CONVERTER: break;
    }
    return "LABEL_HVCONVERTER_PRICE_NOT_GIVEN";
}
} // namespace

C_GivenCosts given(C_EconomicParameters& economics)
{
    std::vector<C_MissingCost> missing;
    return walk(economics, missing);
}

std::vector<C_MissingCost> missingCosts(C_EconomicParameters& economics)
{
    std::vector<C_MissingCost> missing;
    walk(economics, missing);
    return missing;
}

std::string missingCostLine(const C_MissingCost& missing)
{
    if (missing.m_Value == nullptr)
        return LabelTexts::message(LABELS_FILE, priceKey(missing.m_Equipment), {missing.m_Name});
    const char* const key = missing.m_Equipment == Kind::MODULE ? "LABEL_MODULE_REGULATORS_VALUE_NOT_GIVEN"
                                                                : "LABEL_REGULATOR_REGULATORS_VALUE_NOT_GIVEN";
    const C_NeededValue& value = *missing.m_Value;
    return LabelTexts::message(LABELS_FILE, key,
                               {missing.m_FieldName, missing.m_Name,
                                LabelTexts::of(value.labelFile(*value.m_Field), value.m_Field->m_LabelKey)});
}

std::string missingCostLines(const std::vector<C_MissingCost>& missing)
{
    std::string lines;
    for (const C_MissingCost& cost : missing)
        lines += (lines.empty() ? "" : "\n") + missingCostLine(cost);
    return lines;
}

const char* const LABELS_FILE = "EconomicsIhm.xml";

namespace
{
C_CostFigures figuresOf(C_EconomicParameters& economics)
{
    const C_GivenCosts g = given(economics);
    C_CostFigures f;
    f.m_ModulesCost = figure(g.m_PeakPower && g.m_Modules, economics.getModulesCost());
    f.m_InvertersCost = figure(g.m_Inverters, economics.getInvertersCost());
    f.m_HVConverterCost = figure(g.m_HVConverter, economics.getHVConverterCost());
    f.m_RegulatorsCost = figure(g.m_Regulators && g.m_RegulatorsCounts, economics.getRegulatorsCost());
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
} // namespace

C_CostFigures of(C_EconomicParameters& economics)
{
    if (economics.getFieldsGroup() != nullptr)
        return figuresOf(economics);
    // A copy linked to a group of no field: the economics themselves stay
    // linked to nothing, as their holder left them.
    C_PVFieldsGroup noField;
    C_EconomicParameters linked(economics);
    linked.setFieldsGroup(&noField);
    return figuresOf(linked);
}
} // namespace CostFigures
