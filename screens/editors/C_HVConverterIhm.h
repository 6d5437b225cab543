#pragma once
// Editor of an HV converter (transformer): reference data, the eight
// electrical values and the costs, with the cost per watt computed.

#include "screens/editors/C_EquipmentIhmFrame.h"

#include "model/pv/C_HVConverter.h"

class C_HVConverterIhm : public C_EquipmentIhmFrame<C_HVConverter>
{
public:
    C_HVConverterIhm();
    ~C_HVConverterIhm() override;
};
