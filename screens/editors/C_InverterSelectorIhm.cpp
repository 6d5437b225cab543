/*
 * Hands the base the getter its range filter compares, the nominal input voltage.
 */
#include "screens/editors/C_InverterSelectorIhm.h"

C_InverterSelectorIhm::C_InverterSelectorIhm()
    : C_ValueRangeSelectorIhm<C_InverterIhm, C_Inverter>(&C_Inverter::getNominalInputVoltage)
{
}

C_InverterSelectorIhm::~C_InverterSelectorIhm() = default;
