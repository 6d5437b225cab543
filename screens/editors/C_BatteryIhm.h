#pragma once
// Editor of a storage battery: reference data, electrochemical values, volume
// and mass, costs. The volume is shown in litres (stored in cubic metres) and
// the installation cost per volume per litre (stored per cubic metre).

#include "screens/editors/C_EquipmentIhmFrame.h"

#include "model/pv/C_Battery.h"

class C_BatteryIhm : public C_EquipmentIhmFrame<C_Battery>
{
public:
    C_BatteryIhm();
    ~C_BatteryIhm() override;
};
