#pragma once
// Editor of a charge regulator: name, type and comments, nominal voltage and
// current, and the three costs. Manufacturer, reference and web site are
// neither shown nor changed. Like the other equipment editors it tells its
// owner of every edit, so that an edit is never lost when another regulator
// is chosen.

#include "screens/editors/C_EquipmentIhmFrame.h"

#include "model/pv/C_Regulator.h"

class C_RegulatorIhm : public C_EquipmentIhmFrame<C_Regulator>
{
public:
    C_RegulatorIhm();
    ~C_RegulatorIhm() override;
};
