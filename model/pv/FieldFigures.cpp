#include "model/pv/FieldFigures.h"

#include "model/pv/C_PVField.h"
#include "model/pv/EquipmentFigures.h"
#include "model/pv/NeededValues.h"

namespace FieldFigures
{
using EquipmentFigures::finite;
using EquipmentFigures::NONE;

namespace
{
// Strings of modules: modules in series and strings of them. A field of no
// module in series or no string produces nothing, and has no voltage nor
// current to show (not the 0 V of strings of no module, nor the 0 A of no
// string).
bool hasStrings(const C_PVField& field)
{
    return field.getSerialModulesCount() > 0 && field.getParallelModulesCount() > 0;
}
} // namespace

double peakPower(const C_PVField& field)
{
    return field.hasModulePower() ? finite(field.getPeakPower()) : NONE;
}

double modulesSurface(const C_PVField& field)
{
    if (!NeededValues::MODULE_SURFACE.isGivenBy(field))
        return NONE;
    return finite(static_cast<double>(field.getModulesCount()) *
                  EquipmentFigures::Module::surface(field.getPVModule()));
}

double maxPowerVoltage(const C_PVField& field)
{
    return hasStrings(field) && NeededValues::MODULE_V_PMAX.isGivenBy(field) ? finite(field.getMaxPowerVoltage())
                                                                              : NONE;
}

double openCircuitVoltage(const C_PVField& field)
{
    return hasStrings(field) && NeededValues::MODULE_V_OC.isGivenBy(field) ? finite(field.getOpenCircuitVoltage())
                                                                            : NONE;
}

double currentPerInverter(const C_PVField& field)
{
    const int inverters = field.getInvertersCount();
    if (!hasStrings(field) || !NeededValues::MODULE_I_PMAX.isGivenBy(field) || inverters <= 0)
        return NONE;
    return finite(field.getMaxPowerCurrent() / inverters);
}

double powerRatio(const C_PVField& field)
{
    const double peak = peakPower(field);
    if (!(peak > 0.0) || !NeededValues::INVERTER_NOMINAL_POWER.isGivenBy(field))
        return NONE;
    return finite(field.getPowerRatio());
}

double cableLosses(const C_PVField& field)
{
    if (!(peakPower(field) > 0.0) || !NeededValues::MODULE_I_PMAX.isGivenBy(field))
        return NONE;
    return finite(field.getCableLosses());
}

double regulatorsCount(const C_PVField& field)
{
    if (!hasStrings(field))
        return NONE;
    const C_PVField::C_RegulatorsCount count = field.getRegulatorsCountFromEquipment();
    return count.m_Missing != nullptr ? NONE : static_cast<double>(count.m_Count);
}
} // namespace FieldFigures
