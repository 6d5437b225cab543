#pragma once
// The values a PV field reads from its equipment, declared once: those its
// production reads, and those each of its checks reads. A field whose
// equipment does not give one of the production's values is not computed,
// and a check one of whose values is not given is not passed: nothing is
// made from a value not given (no -1 taken as a temperature coefficient, as
// a voltage or as a current, no efficiency of an inverter that gives none).
// The production run, the checks, the screens' notices and the report read
// these lists, so that the value a notice names is the one the computation
// lacks.
//
// What the production reads (PVFieldProductionRun.h):
//  - from the module: its STC power, its area (the STC and NOCT efficiencies
//    of the cells' heat balance; the area its editor shows,
//    EquipmentFigures::Module::surface), its NOCT power and its
//    power temperature coefficient. Its cell temperature at NOCT is read as
//    the module's 50 degrees when it is not given (C_PVModule::getT_uc): the
//    production needs none there;
//  - from the inverter, when the field's inverters deliver its power (AC
//    output and at least one inverter): its nominal power and its maximum
//    efficiency (the loss model), and its European efficiency, which puts
//    the inverter in the chain;
//  - from the battery of a stand-alone field, its charge efficiency, which
//    weighs the storage figures only: they are left not computed (NaN)
//    without it, while the field's energies are computed.
// What the checks read: the input voltage check the module's voltage at
// maximum power; the inverter's input voltage check the module's
// open-circuit voltage and the inverter's maximum input voltage; its input
// current check the module's current at maximum power and the inverter's
// maximum input current; the power ratio the inverter's nominal power (the
// module's STC power is the production's). With DC output the inverter's
// three checks pass every field and read nothing.
// What the count of charge regulators reads, in a field that counts them:
// the module's current at maximum power and the regulator's nominal current.
// What the economics read besides the prices: the module's STC power (the
// peak power, which the modules' cost, the costs computed from it and the
// costs per watt need), and the life times of the modules, inverters and
// batteries counted (their replacements, in the global cost that every
// economic indicator is built on).

#include "catalogue/ValueFields.h"

#include <string>
#include <vector>

class C_PVField;

struct C_NeededValue
{
    // The kinds of equipment of a field, which the values belong to.
    enum class Equipment
    {
        MODULE,
        INVERTER,
        BATTERY,
        REGULATOR
    };
    Equipment m_Equipment;
    // The value, as the equipment's editor names it.
    const C_ValueField* m_Field;
    // The value the field's equipment holds, as stored.
    double (*m_Value)(const C_PVField& field);
    // true: the value must be above 0 (a power, an area, a voltage, a current,
    // an efficiency); false: any value given serves (a temperature coefficient).
    bool m_Positive;
    // The values the designer types in the equipment's editor to give this
    // one, while the field's equipment does not give it; null: the value
    // itself.
    std::vector<const C_ValueField*> (*m_TypedAs)(const C_PVField& field) = nullptr;

    // Whether the field's equipment gives the value as the computation needs it
    // (ValueRanges::isGiven, or isGivenPositive). The figures the screens show
    // from such a value read the same rule (FieldFigures).
    bool isGivenBy(const C_PVField& field) const;
    // The values a notice names for this one, as the equipment's editor names
    // them: those the designer types to give it (m_TypedAs), else itself.
    std::vector<const C_ValueField*> namedFields(const C_PVField& field) const;
    // The label file of the equipment's editor, which names `field`.
    const char* labelFile(const C_ValueField& field) const;
    // The name of the field's equipment that holds the value.
    const std::string& equipmentName(const C_PVField& field) const;
};

namespace NeededValues
{
// Each value read, once. The module's area is the one its editor shows
// (EquipmentFigures::Module::surface); the designer gives it by the module's
// width and height, which a notice names (both when neither is given), and the
// area itself only where both are given and a damaged file's stored area is
// not.
extern const C_NeededValue MODULE_P_STC;
extern const C_NeededValue MODULE_SURFACE;
extern const C_NeededValue MODULE_P_NOCT;
extern const C_NeededValue MODULE_TEMPERATURE_COEFFICIENT;
extern const C_NeededValue MODULE_V_PMAX;
extern const C_NeededValue MODULE_V_OC;
extern const C_NeededValue MODULE_I_PMAX;
extern const C_NeededValue INVERTER_NOMINAL_POWER;
extern const C_NeededValue INVERTER_MAXIMUM_EFFICIENCY;
extern const C_NeededValue INVERTER_EUROPEAN_EFFICIENCY;
extern const C_NeededValue INVERTER_MAXIMUM_VOLTAGE;
extern const C_NeededValue INVERTER_MAXIMUM_CURRENT;
extern const C_NeededValue MODULE_LIFE_TIME;
extern const C_NeededValue INVERTER_LIFE_TIME;
extern const C_NeededValue BATTERY_LIFE_TIME;

using Values = std::vector<const C_NeededValue*>;
using Check = bool (C_PVField::*)() const;

// The values the production needs, in the order a notice names the first
// missing: the module's, then the inverter's when throughInverters (the
// field's inverters deliver its power).
const Values& ofProduction(bool throughInverters);
// The values `check` (one of CHECKS) needs; with DC output (inverterOutput
// false) the inverter's checks need none.
const Values& ofCheck(Check check, bool inverterOutput);
// The values the count of a field's charge regulators needs.
const Values& ofRegulatorsCount();
// The first of values that the field's equipment does not give; nullptr when
// it gives them all.
const C_NeededValue* firstMissing(const C_PVField& field, const Values& values);

// The field's four checks, in the order the notices look at them.
extern const Check CHECKS[4];
} // namespace NeededValues
