#pragma once
// Module and inverter samples of the field and project tests: a crystalline
// module of 1.6 m2 (NOCT power 73 % of STC, 46 °C, -0.42 %/°C) and an
// inverter of 96 % maximum and 95 % European efficiency.

#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"

inline C_PVModule moduleOf(double power, double vmax, double imax)
{
    C_PVModule module;
    module.setP_STC(power);
    module.setSurface(1.6);
    module.setP_noct(0.73 * power);
    module.setT_uc(46.0);
    module.setTemperatureCoefficient(-0.42);
    module.setV_pmax(vmax);
    // The open-circuit voltage equal to it, so that one figure sets both
    // voltage checks.
    module.setV_oc(vmax);
    module.setI_pmax(imax);
    return module;
}

inline C_Inverter inverterOf(double nominal, double maxVoltage, double maxCurrent)
{
    C_Inverter inverter;
    inverter.setNominalPower(nominal);
    inverter.setMaximumInputVoltage(maxVoltage);
    inverter.setMaximumInputCurrent(maxCurrent);
    inverter.setMaximumEfficiency(96.0);
    inverter.setEuropeanEfficiency(95.0);
    return inverter;
}
