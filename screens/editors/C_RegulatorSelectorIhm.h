#pragma once
// Catalogue screen of charge regulators: the generic selector, laid out like
// the other equipment selectors, with no filter on screen.

#include "screens/editors/C_RegulatorIhm.h"
#include "screens/generic/C_GenericSelectorIhmBase.h"

class C_RegulatorSelectorIhm : public C_GenericSelectorIhmBase<C_RegulatorIhm, C_Regulator>
{
public:
    C_RegulatorSelectorIhm();
    ~C_RegulatorSelectorIhm() override;
};
