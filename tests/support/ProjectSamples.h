#pragma once
// A complete sample project, as a PV designer would describe it: a client, a
// site near Grenoble with a far-horizon mask and its twelve sun transits, a
// station fed by the oceanic climate's default series, PV fields of real modules and
// inverters on a roof, electrical needs and economics; linked and computed as
// the project screen does on every change.

#include <memory>

class C_Battery;
class C_Inverter;
class C_PVModule;
class C_PVProject;
class C_Regulator;

namespace TestSupport
{
// The project with `fieldsCount` fields (each its own module count, tracking
// and layout), its production and economics computed. Needs localisation
// started and the default Earth model alive.
std::unique_ptr<C_PVProject> makeSampleProject(unsigned int fieldsCount);

// What the project screen does on every change: link the members, compute the
// site's sun transits and every field's production.
void recomputeProject(C_PVProject& project);

// The sample project made a stand-alone 24 V installation with DC output:
// its one field "Pan sud" of `strings` strings of one SunPeak 250 M60 (8.17 A
// at maximum power), four gel batteries and the regulator, computed.
std::unique_ptr<C_PVProject> makeStandAlone24VProject(int strings, const C_Regulator& regulator);

// A 12 V, 230 Ah gel battery as catalogues list them, for stand-alone fields.
C_Battery gelBattery();

// Real equipment, as the public tables give it (pv-modules.csv, inverters.csv).
// Jinko Solar JKM335M-72: STC 334.85 W, V_oc 46.9 V, I_sc 9.18 A, V_mp 38.4 V,
// I_mp 8.72 A; written over the module's name and ratings, its other values
// left as they are.
void setJinkoJKM335M72Ratings(C_PVModule& module);
// The same module whole: its ratings, T_uc 44.9 °C, -0.41 %/K and A_c 1.835 m2.
C_PVModule jinkoJKM335M72();
// Fronius Primo 6.0-1: 6,000 W, at most 800 V (Vdcmax) and 9.340762 A (Idcmax)
// at its input; written over the inverter's name and ratings, its other values
// left as they are.
void setFroniusPrimo60Ratings(C_Inverter& inverter);
C_Inverter froniusPrimo60();
} // namespace TestSupport
