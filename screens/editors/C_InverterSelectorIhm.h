#pragma once
// Catalogue screen of inverters: the list narrowed by manufacturer, type and
// a range of nominal input voltage, with the inverter editor.

#include "screens/editors/C_InverterIhm.h"
#include "screens/editors/C_ValueRangeSelectorIhm.h"

class C_InverterSelectorIhm : public C_ValueRangeSelectorIhm<C_InverterIhm, C_Inverter>
{
public:
    C_InverterSelectorIhm();
    ~C_InverterSelectorIhm() override;
};
