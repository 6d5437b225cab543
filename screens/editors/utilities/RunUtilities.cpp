/*
 * Forwards each call to the static run of its window class, so callers need not include the window
 * headers.
 */
#include "screens/editors/utilities/RunUtilities.h"

#include "screens/editors/utilities/C_CommercialBundleGeneratorUtilityIhm.h"
#include "screens/editors/utilities/C_DataBaseConverterUtilityIhm.h"

void runDataBaseConverterUtility()
{
    C_DataBaseConverterUtilityIhm::run();
}

void runCommercialBundleGeneratorUtility()
{
    C_CommercialBundleGeneratorUtilityIhm::run();
}
