#pragma once
// The figures of one PV field that the field page and the report show, each
// made from given values only (as EquipmentFigures makes the equipment's):
// a figure made from a module or inverter value that is not given as the
// production and the checks need it (NeededValues: not given, -1, or at 0 or
// below where it must be above 0), or divided by 0, has no value: not a
// number, shown as an empty text. The model's own answers for such values
// stay the model's.

class C_PVField;

namespace FieldFigures
{
// W: the module's STC power x the field's modules; none while the module
// gives no power (C_PVField::hasModulePower).
double peakPower(const C_PVField& field);
// m2: the module's surface x the field's modules; none while the module
// gives no area the production can read.
double modulesSurface(const C_PVField& field);
// V: one string's voltage at maximum power; none while the module's is not
// given, or for a field of no module in series or no string (it produces
// nothing).
double maxPowerVoltage(const C_PVField& field);
// V: one string's open-circuit voltage; none while the module's is not given,
// or for a field of no module in series or no string.
double openCircuitVoltage(const C_PVField& field);
// A: the field's current at maximum power (C_PVField::getMaxPowerCurrent)
// per inverter; none while the module's is not given, without inverter, or
// for a field of no module in series or no string.
double currentPerInverter(const C_PVField& field);
// Fraction: the inverters' nominal power over the field's peak power; none
// without peak power or while the inverter's power is not given.
double powerRatio(const C_PVField& field);
// The relative loss of the field-to-inverter cable, which its current makes
// over its peak power; none while the module's current is not given, or
// without peak power.
double cableLosses(const C_PVField& field);
// The field's charge regulators (C_PVField::getRegulatorsCountFromEquipment):
// none for a field of no module in series or no string (it carries no
// current to regulate), and none while the field counts regulators and its
// module's current or its regulator's nominal current is not given; 0 for a
// field that counts none (a project without batteries, no regulator chosen).
double regulatorsCount(const C_PVField& field);
} // namespace FieldFigures
