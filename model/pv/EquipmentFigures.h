#pragma once
// The figures that the equipment editors, the field pages and the report
// compute from a piece of equipment's values, as they show them. Each figure
// is made from given values only: a figure one of whose values is not given
// (ValueRanges::isGiven: the catalogue's -1, or a value that is not a number), whose
// divisor is 0, or that comes out not finite has no value. It is then not a
// number, which every value output and the report show as an empty text.
//
// The model's own answers for such values (the 0 or -1 of its guards, the
// quotients it forms with a -1) stay the model's, for the callers and the
// files that rely on them; they are never shown. A figure that has a value is
// the model's own.

#include <limits>

class C_HVConverter;
class C_Inverter;
class C_PVModule;

namespace EquipmentFigures
{
// A figure that has no value: not a number.
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
// The value when it is finite; none otherwise.
double finite(double value);

namespace Module
{
// m2: width x height (the module's surface, which the three hold together):
// the area the production reads too (NeededValues::MODULE_SURFACE), which
// needs it above 0.
double surface(const C_PVModule& module);
// Fractions: STC power / (1000 W/m2 x surface), NOCT power / (800 W/m2 x
// surface); none above 1 (more light turned into power than received).
double stcEfficiency(const C_PVModule& module);
double noctEfficiency(const C_PVModule& module);
// Cells count x cell surface / surface.
double cellsSurfaceRatio(const C_PVModule& module);
// Fractions: STC power / (1000 W/m2 x cells count x cell surface), NOCT
// power / (800 W/m2 x cells count x cell surface); none above 1.
double cellsSTCEfficiency(const C_PVModule& module);
double cellsNOCTEfficiency(const C_PVModule& module);
// Vmp x Imp / (Voc x Isc), and 0.84 over it.
double fillFactor(const C_PVModule& module);
double referenceFillFactorRatio(const C_PVModule& module);
// V: NOCT power / NOCT current.
double noctMaxPowerVoltage(const C_PVModule& module);
// Money per W: unit cost / STC power; (surface x installation cost per m2 +
// unit cost) / STC power.
double costPerWatt(const C_PVModule& module);
double installedCostPerWatt(const C_PVModule& module);
} // namespace Module

namespace Inverter
{
// Money per W: unit cost / nominal power.
double costPerWatt(const C_Inverter& inverter);
// Money: the installation cost the inverter's mass gives.
double installationCost(const C_Inverter& inverter);
} // namespace Inverter

namespace HVConverter
{
// Money per W: unit cost / nominal power.
double costPerWatt(const C_HVConverter& converter);
} // namespace HVConverter
} // namespace EquipmentFigures
