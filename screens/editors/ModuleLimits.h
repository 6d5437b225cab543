#pragma once
// The words in which the module editor refuses a dimension or a power that
// would break the module's physics (C_PVModule::physicalRange): why the value
// is refused, and the limits as the field shows numbers.

#include "catalogue/ValueRanges.h"

namespace ModuleLimits
{
enum class Reason
{
    EFFICIENCY,     // more than ValueRanges::MODULE_EFFICIENCY_MAX of the light at STC
    NOCT_ABOVE_STC, // the power at NOCT above the power at STC
    VOLUME,         // a volume beyond what a module's load holds
};

// Why physics refuses typed, a value of field (ValueFields::MODULE_WIDTH,
// MODULE_HEIGHT, MODULE_THICKNESS, MODULE_P_STC or MODULE_P_NOCT) outside
// allowed, the range physics leaves it: the limit the value passes says
// which. In the model's units.
Reason reason(const C_ValueField& field, double typed, const C_ValueRange& allowed);

// The limits of allowed in the field's unit (x shownScale) as a field of
// that many decimals shows them: the lower one rounded up, the upper one
// down, so that each limit shown is itself taken. Where no number of that
// many decimals lies between them, the limits as they are.
C_ValueRange shownLimits(const C_ValueRange& allowed, double shownScale, int decimals);
} // namespace ModuleLimits
