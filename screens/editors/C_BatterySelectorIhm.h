#pragma once
// Catalogue screen of batteries: the generic selector with a battery editor.

#include "screens/editors/C_BatteryIhm.h"
#include "screens/generic/C_GenericSelectorIhmBase.h"

class C_BatterySelectorIhm : public C_GenericSelectorIhmBase<C_BatteryIhm, C_Battery>
{
public:
    C_BatterySelectorIhm();
    ~C_BatterySelectorIhm() override;
};
