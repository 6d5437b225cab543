/*
 * Labels the battery catalogue screen once its generic base is built.
 */
#include "screens/editors/C_BatterySelectorIhm.h"

C_BatterySelectorIhm::C_BatterySelectorIhm()
{
    setLabels();
}

C_BatterySelectorIhm::~C_BatterySelectorIhm() = default;
