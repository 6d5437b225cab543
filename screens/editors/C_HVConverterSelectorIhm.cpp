/*
 * Builds the HV converter selector, then gives it its texts.
 */
#include "screens/editors/C_HVConverterSelectorIhm.h"

C_HVConverterSelectorIhm::C_HVConverterSelectorIhm()
{
    setLabels();
}

C_HVConverterSelectorIhm::~C_HVConverterSelectorIhm() = default;
