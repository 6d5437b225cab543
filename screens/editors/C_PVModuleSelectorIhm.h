#pragma once
// Catalogue screen of PV modules: the list narrowed by manufacturer, type and
// a range of peak power at standard test conditions, with the module editor.

#include "screens/editors/C_PVModuleIhm.h"
#include "screens/editors/C_ValueRangeSelectorIhm.h"

class C_PVModuleSelectorIhm : public C_ValueRangeSelectorIhm<C_PVModuleIhm, C_PVModule>
{
public:
    C_PVModuleSelectorIhm();
    ~C_PVModuleSelectorIhm() override;
};
