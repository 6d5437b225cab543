/*
 * Binds the range selector to getP_STC, the value its two bounds filter.
 */
#include "screens/editors/C_PVModuleSelectorIhm.h"

C_PVModuleSelectorIhm::C_PVModuleSelectorIhm() : C_ValueRangeSelectorIhm<C_PVModuleIhm, C_PVModule>(&C_PVModule::getP_STC)
{
}

C_PVModuleSelectorIhm::~C_PVModuleSelectorIhm() = default;
