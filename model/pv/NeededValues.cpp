/*
 * Describes the equipment values that a PV field's production, checks and regulator count depend
 * on, and finds the first one its equipment leaves out. A C_NeededValue ties a kind of equipment
 * and an editor field to a function that reads the stored number from a C_PVField. ofProduction,
 * ofCheck and ofRegulatorsCount each choose a list of pointers to these constants, and
 * firstMissing walks that list in order. The entry it returns can then tell a notice which editor
 * fields to name, from which label file, and on which piece of equipment.
 */
#include "model/pv/NeededValues.h"

#include "catalogue/ValueRanges.h"
#include "model/pv/C_PVField.h"
#include "model/pv/EquipmentFigures.h"

namespace
{
using Equipment = C_NeededValue::Equipment;
namespace F = ValueFields;

// The module's editor computes its area from its width and height: the
// designer gives those above 0. With both given, the area is the stored one
// that disagrees with them (a damaged file's).
std::vector<const C_ValueField*> moduleAreaTypedAs(const C_PVField& field)
{
    const C_PVModule& module = field.getPVModule();
    std::vector<const C_ValueField*> typed;
    // Width and height are tested apart, so a module with width 1.6 and height -1 names the height
    // alone.
    if (!ValueRanges::isGivenPositive(module.getWidth()))
        typed.push_back(&F::MODULE_WIDTH);
    if (!ValueRanges::isGivenPositive(module.getHeight()))
        typed.push_back(&F::MODULE_HEIGHT);
    // Reached only when both sides are above 0. It keeps the list from ever being empty, so a
    // notice always has a field to name.
    if (typed.empty())
        typed.push_back(&F::MODULE_SURFACE);
    return typed;
}
} // namespace

namespace NeededValues
{
const C_NeededValue MODULE_P_STC{Equipment::MODULE, &F::MODULE_P_STC,
                                 [](const C_PVField& f) { return f.getPVModule().getP_STC(); }, true};
// Goes through EquipmentFigures rather than a plain getter, and is the one value with a m_TypedAs
// function, because the designer enters two lengths and not the area.
const C_NeededValue MODULE_SURFACE{
    Equipment::MODULE, &F::MODULE_SURFACE,
    [](const C_PVField& f) { return EquipmentFigures::Module::surface(f.getPVModule()); }, true, &moduleAreaTypedAs};
const C_NeededValue MODULE_P_NOCT{Equipment::MODULE, &F::MODULE_P_NOCT,
                                  [](const C_PVField& f) { return f.getPVModule().getP_noct(); }, true};
// Not required to be positive: a module that loses power as it warms has a negative coefficient,
// and -0.4 would be refused by isGivenPositive.
const C_NeededValue MODULE_TEMPERATURE_COEFFICIENT{
    Equipment::MODULE, &F::MODULE_TEMPERATURE_COEFFICIENT,
    [](const C_PVField& f) { return f.getPVModule().getTemperatureCoefficient(); }, false};
const C_NeededValue MODULE_V_PMAX{Equipment::MODULE, &F::MODULE_V_PMAX,
                                  [](const C_PVField& f) { return f.getPVModule().getV_pmax(); }, true};
const C_NeededValue MODULE_V_OC{Equipment::MODULE, &F::MODULE_V_OC,
                                [](const C_PVField& f) { return f.getPVModule().getV_oc(); }, true};
const C_NeededValue MODULE_I_PMAX{Equipment::MODULE, &F::MODULE_I_PMAX,
                                  [](const C_PVField& f) { return f.getPVModule().getI_pmax(); }, true};

const C_NeededValue INVERTER_NOMINAL_POWER{Equipment::INVERTER, &F::INVERTER_NOMINAL_POWER,
                                           [](const C_PVField& f) { return f.getInverter().getNominalPower(); }, true};
const C_NeededValue INVERTER_MAXIMUM_EFFICIENCY{
    Equipment::INVERTER, &F::INVERTER_MAXIMUM_EFFICIENCY,
    [](const C_PVField& f) { return f.getInverter().getMaximumEfficiency(); }, true};
const C_NeededValue INVERTER_EUROPEAN_EFFICIENCY{
    Equipment::INVERTER, &F::INVERTER_EUROPEAN_EFFICIENCY,
    [](const C_PVField& f) { return f.getInverter().getEuropeanEfficiency(); }, true};
const C_NeededValue INVERTER_MAXIMUM_VOLTAGE{
    Equipment::INVERTER, &F::INVERTER_MAXIMUM_VOLTAGE,
    [](const C_PVField& f) { return f.getInverter().getMaximumInputVoltage(); }, true};
const C_NeededValue INVERTER_MAXIMUM_CURRENT{
    Equipment::INVERTER, &F::INVERTER_MAXIMUM_CURRENT,
    [](const C_PVField& f) { return f.getInverter().getMaximumInputCurrent(); }, true};
// A life time of 0 is a figure: the equipment is never replaced.
const C_NeededValue MODULE_LIFE_TIME{Equipment::MODULE, &F::SHOWN_LIFETIME,
                                     [](const C_PVField& f) { return f.getPVModule().getLifeTime(); }, false};
// The three life times share one editor field, so m_Equipment is what tells them apart. None of
// them is in a list below, so a missing life time does not stop the production run.
const C_NeededValue INVERTER_LIFE_TIME{Equipment::INVERTER, &F::SHOWN_LIFETIME,
                                       [](const C_PVField& f) { return f.getInverter().getLifeTime(); }, false};
const C_NeededValue BATTERY_LIFE_TIME{Equipment::BATTERY, &F::SHOWN_LIFETIME,
                                      [](const C_PVField& f) { return f.getBattery().getLifeTime(); }, false};
} // namespace NeededValues

namespace
{
using namespace NeededValues;

// Kept out of the header: other code reaches it through ofRegulatorsCount.
const C_NeededValue REGULATOR_NOMINAL_CURRENT{
    Equipment::REGULATOR, &F::REGULATOR_CURRENT,
    [](const C_PVField& f) { return f.getRegulator().getNominalCurrent(); }, true};

// The order matters, since firstMissing reports the earliest gap. The lists store addresses of the
// constants above, not copies.
const Values MODULE_PRODUCTION{&MODULE_P_STC, &MODULE_SURFACE, &MODULE_P_NOCT, &MODULE_TEMPERATURE_COEFFICIENT};
// Repeats the module's four values ahead of the inverter's three, so a value added to
// MODULE_PRODUCTION has to be added here too.
const Values INVERTER_PRODUCTION{&MODULE_P_STC,
                                 &MODULE_SURFACE,
                                 &MODULE_P_NOCT,
                                 &MODULE_TEMPERATURE_COEFFICIENT,
                                 &INVERTER_NOMINAL_POWER,
                                 &INVERTER_MAXIMUM_EFFICIENCY,
                                 &INVERTER_EUROPEAN_EFFICIENCY};

// An empty list makes firstMissing return nullptr, which reads as everything given.
const Values NOTHING{};
const Values INPUT_VOLTAGE{&MODULE_V_PMAX};
const Values INVERTER_VOLTAGE{&MODULE_V_OC, &INVERTER_MAXIMUM_VOLTAGE};
const Values INVERTER_CURRENT{&MODULE_I_PMAX, &INVERTER_MAXIMUM_CURRENT};
const Values POWER_RATIO{&INVERTER_NOMINAL_POWER};
const Values REGULATORS_COUNT{&MODULE_I_PMAX, &REGULATOR_NOMINAL_CURRENT};
} // namespace

// Applies the stricter or looser test according to m_Positive: a stored 0 fails as a nominal power
// but passes as a life time.
bool C_NeededValue::isGivenBy(const C_PVField& field) const
{
    const double value = m_Value(field);
    return m_Positive ? ValueRanges::isGivenPositive(value) : ValueRanges::isGiven(value);
}

std::vector<const C_ValueField*> C_NeededValue::namedFields(const C_PVField& field) const
{
    if (m_TypedAs != nullptr)
        return m_TypedAs(field);
    return {m_Field};
}

// A label file carried by the field itself wins; only without one does the kind of equipment
// decide.
const char* C_NeededValue::labelFile(const C_ValueField& field) const
{
    if (field.m_LabelFile != nullptr)
        return field.m_LabelFile;
    switch (m_Equipment)
    {
    case Equipment::MODULE: return "ModulesIhm.xml";
    case Equipment::INVERTER: return "InvertersIhm.xml";
    case Equipment::BATTERY: return "BatteriesIhm.xml";
    // Leaves the switch for the return below, so every path returns a value. With no default, a
    // compiler can warn about a kind not listed; such a kind would be answered as a regulator.
    case Equipment::REGULATOR: break;
    }
    return "RegulatorsIhm.xml";
}

const std::string& C_NeededValue::equipmentName(const C_PVField& field) const
{
    switch (m_Equipment)
    {
    case Equipment::MODULE: return field.getPVModule().getName();
    case Equipment::INVERTER: return field.getInverter().getName();
    case Equipment::BATTERY: return field.getBattery().getName();
    case Equipment::REGULATOR: break;
    }
    return field.getRegulator().getName();
}

namespace NeededValues
{
// ofCheck compares against these same member pointers. A check added here also needs its own
// branch there, or it is taken to need no values.
const Check CHECKS[4] = {&C_PVField::checkInputVoltage, &C_PVField::checkInverterVoltage,
                         &C_PVField::checkInverterCurrent, &C_PVField::checkPowerRatio};

const Values& ofProduction(bool throughInverters)
{
    return throughInverters ? INVERTER_PRODUCTION : MODULE_PRODUCTION;
}

// Matches the check by its member pointer. For example, checkPowerRatio gives the inverter's
// nominal power with inverter output, and the empty list without it.
const Values& ofCheck(Check check, bool inverterOutput)
{
    // Tested before the output current because this check reads the module's voltage, which
    // matters with DC output as well.
    if (check == &C_PVField::checkInputVoltage)
        return INPUT_VOLTAGE;
    if (!inverterOutput)
        return NOTHING;
    if (check == &C_PVField::checkInverterVoltage)
        return INVERTER_VOLTAGE;
    if (check == &C_PVField::checkInverterCurrent)
        return INVERTER_CURRENT;
    if (check == &C_PVField::checkPowerRatio)
        return POWER_RATIO;
    return NOTHING;
}

const Values& ofRegulatorsCount() { return REGULATORS_COUNT; }

// Stops at the first gap: a module with an STC power but neither area nor NOCT power yields
// MODULE_SURFACE. The pointer returned refers to a namespace constant, so the caller must not
// delete it.
const C_NeededValue* firstMissing(const C_PVField& field, const Values& values)
{
    for (const C_NeededValue* value : values)
        if (!value->isGivenBy(field))
            return value;
    return nullptr;
}
} // namespace NeededValues
