#pragma once
// The words in which the module editor refuses a dimension or a power that
// would break the module's physics (C_PVModule::physicalRange): why the value
// is refused, and the limits as the values they are.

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
// allowed, the range physics leaves it, the module's STC power being
// stcPower (-1: not given): the limit the value passes says which. An NOCT
// power is held by the STC power and by what the module's area gives at
// NOCT, the lower of the two. In the model's units.
Reason reason(const C_ValueField& field, double typed, const C_ValueRange& allowed, double stcPower);

// The limits of allowed in the field's unit (x shownScale) as the values
// they are, with at least the field's display decimals and as many more as
// they need (a limit that is a value held, the power at STC of 334.85 W, is
// told 334.85); a limit that needs more than three decimals beyond the
// field's is rounded inward there (the lower one up, the upper one down), so
// that each limit told is itself taken. Where no such figure lies between
// them, the limits as they are.
C_ValueRange shownLimits(const C_ValueRange& allowed, double shownScale, int decimals);
} // namespace ModuleLimits
