#include "model/pv/CostFigures.h"

#include "catalogue/LabelTexts.h"
#include "catalogue/ValueRanges.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/EquipmentFigures.h"
#include "model/pv/ProjectTypeRules.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

bool C_MissingCost::emptiesTotals() const { return m_Reason != Reason::LIFE_TIME; }

bool C_MissingCost::operator==(const C_MissingCost& other) const
{
    return m_Reason == other.m_Reason && m_Equipment == other.m_Equipment && m_Name == other.m_Name &&
           m_Value == other.m_Value && m_FieldName == other.m_FieldName;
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

// Whether a reason empties the totals and the investment: the reason decides.
const auto emptiesTotals = std::mem_fn(&C_MissingCost::emptiesTotals);

// A cost item: the designer's figure when typed; computed (Auto), the
// model's automatic value, which needs the peak power.
double costItem(bool automatic, double typed, double computed, bool peakPowerGiven)
{
    return automatic ? figure(peakPowerGiven, computed) : figure(true, typed);
}

using Kind = C_MissingCost::Equipment;
using Reason = C_MissingCost::Reason;

// Which of the values the costs of the equipment are made of are given.
struct C_GivenCosts
{
    bool m_PeakPower = true;        // every field's module gives its power
    bool m_Modules = true;          // the unit cost of every module counted
    bool m_Inverters = true;        // of every inverter counted
    bool m_Batteries = true;        // of every battery counted
    bool m_Regulators = true;       // of every charge regulator counted
    bool m_RegulatorsCounts = true; // every field's regulator count can be made (the values it reads are given)
    bool m_HVConverter = true;      // of the HV converter, when the project counts one
};

// The kind of the equipment of a field that holds a value.
Kind kindOf(C_NeededValue::Equipment equipment)
{
    using Held = C_NeededValue::Equipment;
    switch (equipment)
    {
    case Held::MODULE: return Kind::MODULE;
    case Held::INVERTER: return Kind::INVERTER;
    case Held::BATTERY: return Kind::BATTERY;
    case Held::REGULATOR: break;
    }
    return Kind::REGULATOR;
}

// The reasons why figures are empty, each once, in the order they are noted:
// each is built here.
class C_MissingCostList
{
public:
    explicit C_MissingCostList(std::vector<C_MissingCost>& missing) : m_Missing(missing) { m_Missing.clear(); }

    // A price counted: whether it is given, noted when it is not.
    template <class T>
    bool price(const T& equipment, Kind kind)
    {
        const bool isPriced = isGiven(equipment.getUnitCost());
        if (!isPriced)
            note(cost(Reason::PRICE, kind, equipment.getName(), nullptr));
        return isPriced;
    }
    // A value of the field's equipment that the economics read: whether it
    // is given, noted for its equipment (whatever the field) when it is not.
    bool given(const C_PVField& field, const C_NeededValue& value, Reason reason)
    {
        const bool isGivenBy = value.isGivenBy(field);
        if (!isGivenBy)
            note(cost(reason, kindOf(value.m_Equipment), value.equipmentName(field), &value));
        return isGivenBy;
    }
    // The count of the field's regulators, which the model's regulators cost
    // stores and multiplies: whether it can be made, noted for the field
    // when a value it reads is not given.
    bool regulatorsCount(const C_PVField& field)
    {
        const C_NeededValue* const value = field.getMissingRegulatorsCountValue();
        if (value == nullptr)
            return true;
        C_MissingCost c =
            cost(Reason::REGULATORS_COUNT, kindOf(value->m_Equipment), value->equipmentName(field), value);
        c.m_FieldName = field.getName();
        note(std::move(c));
        return false;
    }

private:
    void note(C_MissingCost cost)
    {
        if (std::find(m_Missing.begin(), m_Missing.end(), cost) == m_Missing.end())
            m_Missing.push_back(std::move(cost));
    }
    static C_MissingCost cost(Reason reason, Kind kind, const std::string& name, const C_NeededValue* value)
    {
        C_MissingCost c;
        c.m_Reason = reason;
        c.m_Equipment = kind;
        c.m_Name = name;
        c.m_Value = value;
        return c;
    }

    std::vector<C_MissingCost>& m_Missing;
};

// Walks the equipment the project counts, as the model costs it: notes which
// of the values the costs of the equipment are made of are given, and every
// reason missing, each once, in the order missingCosts() gives.
C_GivenCosts walk(C_EconomicParameters& economics, std::vector<C_MissingCost>& missing)
{
    C_GivenCosts given;
    C_MissingCostList list(missing);
    C_PVFieldsGroup* const group = economics.getFieldsGroup();
    if (group == nullptr)
        return given;
    // The kinds of equipment the model counts, by the project's type and output.
    const C_PVProject* const project = group->getPVProject();
    const ProjectTypeRules::C_CountedEquipment counted = ProjectTypeRules::countedEquipment(project);
    const int count = static_cast<int>(group->getFieldsCount());
    for (int i = 0; i < count; ++i)
    {
        C_PVField& field = group->getField(i);
        if (field.getModulesCount() > 0)
        {
            // A field of no module counts for nothing whatever its module;
            // otherwise its module's power at STC is needed.
            given.m_PeakPower = list.given(field, NeededValues::MODULE_P_STC, Reason::PEAK_POWER) && given.m_PeakPower;
            given.m_Modules = list.price(field.getPVModule(), Kind::MODULE) && given.m_Modules;
        }
        if (counted.m_Inverters && field.getInvertersCount() > 0)
            given.m_Inverters = list.price(field.getInverter(), Kind::INVERTER) && given.m_Inverters;
        if (counted.m_Storage && field.getBatteriesCount() > 0)
            given.m_Batteries = list.price(field.getBattery(), Kind::BATTERY) && given.m_Batteries;
        if (!counted.m_Storage)
            continue;
        // No regulators cost made from a count not made.
        if (!list.regulatorsCount(field))
            given.m_RegulatorsCounts = false;
        else if (field.computeRegulatorsCount() > 0)
            given.m_Regulators = list.price(field.getRegulator(), Kind::REGULATOR) && given.m_Regulators;
    }
    given.m_HVConverter = !counted.m_HVConverter || list.price(project->getHVConverter(), Kind::HV_CONVERTER);

    // The replacements of the inverters and batteries counted, over the life
    // of their field's modules.
    for (int i = 0; i < count; ++i)
    {
        C_PVField& field = group->getField(i);
        const bool inverters = counted.m_Inverters && field.getInvertersCount() > 0;
        const bool batteries = counted.m_Storage && field.getBatteriesCount() > 0;
        if (!inverters && !batteries)
            continue;
        list.given(field, NeededValues::MODULE_LIFE_TIME, Reason::LIFE_TIME);
        if (inverters)
            list.given(field, NeededValues::INVERTER_LIFE_TIME, Reason::LIFE_TIME);
        if (batteries)
            list.given(field, NeededValues::BATTERY_LIFE_TIME, Reason::LIFE_TIME);
    }
    return given;
}

// The words of a reason, by its equipment.
const char* lineKey(const C_MissingCost& missing)
{
    const Kind kind = missing.m_Equipment;
    switch (missing.m_Reason)
    {
    case Reason::PRICE: break;
    case Reason::PEAK_POWER: return "LABEL_MODULE_PEAK_POWER_NOT_GIVEN";
    case Reason::REGULATORS_COUNT:
        return kind == Kind::MODULE ? "LABEL_MODULE_REGULATORS_VALUE_NOT_GIVEN"
                                    : "LABEL_REGULATOR_REGULATORS_VALUE_NOT_GIVEN";
    case Reason::LIFE_TIME:
        return kind == Kind::MODULE     ? "LABEL_MODULE_LIFETIME_NOT_GIVEN"
               : kind == Kind::INVERTER ? "LABEL_INVERTER_LIFETIME_NOT_GIVEN"
                                        : "LABEL_BATTERY_LIFETIME_NOT_GIVEN";
    }
    switch (kind)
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

std::vector<C_MissingCost> missingCosts(C_EconomicParameters& economics)
{
    std::vector<C_MissingCost> missing;
    walk(economics, missing);
    return missing;
}

std::vector<C_MissingCost> missingTotalCosts(C_EconomicParameters& economics)
{
    std::vector<C_MissingCost> missing = missingCosts(economics);
    missing.erase(std::remove_if(missing.begin(), missing.end(), std::not_fn(emptiesTotals)), missing.end());
    return missing;
}

std::string missingCostLine(const C_MissingCost& missing)
{
    // %1% the equipment, %2% the value as its editor names it; a regulator
    // count's words name the field first.
    std::vector<std::string> arguments{missing.m_Name};
    if (const C_NeededValue* value = missing.m_Value)
        arguments.push_back(LabelTexts::of(value->labelFile(*value->m_Field), value->m_Field->m_LabelKey));
    if (missing.m_Reason == Reason::REGULATORS_COUNT)
        arguments.insert(arguments.begin(), missing.m_FieldName);
    return LabelTexts::message(LABELS_FILE, lineKey(missing), arguments);
}

std::string missingCostLines(const std::vector<C_MissingCost>& missing)
{
    std::string lines;
    for (const C_MissingCost& cost : missing)
        lines += (lines.empty() ? "" : "\n") + missingCostLine(cost);
    return lines;
}

const char* const LABELS_FILE = "EconomicsIhm.xml";

C_CostFigures of(C_EconomicParameters& economics)
{
    std::vector<C_MissingCost> missing;
    const C_GivenCosts g = walk(economics, missing);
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
    f.m_BOSCost = figure(bosGiven, economics.getBOSCost());
    // The totals and the investment, unless a value missing empties them; a
    // part that is not finite leaves its sum not finite, hence empty too.
    const bool totalsGiven = std::none_of(missing.begin(), missing.end(), emptiesTotals);
    f.m_TotalCost = figure(totalsGiven, economics.getTotalCost());
    f.m_TotalTTC = figure(totalsGiven, economics.getTotalTTC());
    f.m_TotalInvestment = figure(totalsGiven, economics.getTotalInvestment());
    // Without a loan the composite rate is the nominal one, whatever the
    // investment; a loan weighs by its share of the investment.
    const bool ratesGiven = economics.getMontantEmprunt() == 0.0 || hasValue(f.m_TotalInvestment);
    f.m_CompositeDiscountRate = figure(ratesGiven, economics.getTauxActualisationComposite());
    f.m_RealDiscountRate = figure(ratesGiven, economics.getTauxActualisationReel());
    // The investment and the discounted replacements: every value the
    // economics read, the life times among them.
    f.m_GlobalCost = figure(hasValue(f.m_TotalInvestment) && missing.empty(), economics.getGlobalCost());

    const double peakPower = economics.getPeakPower();
    for (double cost : {f.m_ModulesCost, f.m_InvertersCost, f.m_CablesCost, f.m_ElectricBoxCost,
                        f.m_ElectricProtectionsCost, f.m_StructureCost, f.m_HVConverterCost, f.m_RegulatorsCost,
                        f.m_BatteriesCost, f.m_InstallationCost, f.m_OtherCosts, f.m_BOSCost, f.m_TotalCost,
                        f.m_TotalTTC, f.m_TotalInvestment})
        f.m_PerPeakWatt.push_back(figure(g.m_PeakPower && peakPower > 0.0, cost / peakPower));
    return f;
}
} // namespace CostFigures
