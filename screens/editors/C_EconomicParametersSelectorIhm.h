#pragma once
// Catalogue screen of economic parameters: the generic selector over the
// economic parameters editor, in a larger area, its two buttons below the
// object list.

#include "screens/editors/C_EconomicParametersIhm.h"
#include "screens/generic/C_GenericSelectorIhmBase.h"

class C_EconomicParametersSelectorIhm
    : public C_GenericSelectorIhmBase<C_EconomicParametersIhm, C_EconomicParameters>
{
public:
    C_EconomicParametersSelectorIhm();
    ~C_EconomicParametersSelectorIhm() override;
};
