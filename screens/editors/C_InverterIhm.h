#pragma once
// Editor of an inverter: reference data, the nine electrical values and two
// descriptive texts of the model, the mass, and the costs, with the cost per
// watt and the installation cost (which the inverter computes from its mass)
// shown as computed values.

#include "screens/editors/C_EquipmentIhmFrame.h"

#include "model/pv/C_Inverter.h"

class C_InverterIhm : public C_EquipmentIhmFrame<C_Inverter>
{
public:
    C_InverterIhm();
    ~C_InverterIhm() override;
};
