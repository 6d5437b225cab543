#pragma once
// The equipment a new user finds in the object database (written there by
// SampleObjectsGenerator): a battery element, a charge regulator and an HV
// converter, with the values of such equipment as sold; a value nobody
// knows (their installation costs) is not given (-1). The tests of the
// editors take them as equipment whose values are given.

#include "model/pv/C_Battery.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Regulator.h"

namespace SampleEquipment
{
C_Battery battery();
C_Regulator regulator();
C_HVConverter hvConverter();
} // namespace SampleEquipment
