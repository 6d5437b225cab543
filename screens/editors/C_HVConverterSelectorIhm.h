#pragma once
// Catalogue screen of HV converters: the generic selector with an HV converter editor.

#include "screens/editors/C_HVConverterIhm.h"
#include "screens/generic/C_GenericSelectorIhmBase.h"

class C_HVConverterSelectorIhm : public C_GenericSelectorIhmBase<C_HVConverterIhm, C_HVConverter>
{
public:
    C_HVConverterSelectorIhm();
    ~C_HVConverterSelectorIhm() override;
};
