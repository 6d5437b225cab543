#include "screens/editors/ModuleLimits.h"

#include "catalogue/ValueFields.h"

#include <cmath>

namespace ModuleLimits
{
Reason reason(const C_ValueField& field, double typed, const C_ValueRange& allowed)
{
    using namespace ValueFields;
    const bool below = typed < allowed.m_Low;
    if (&field == &MODULE_P_STC)
        // Its lower limit is the NOCT power, its upper one what its area gives.
        return below ? Reason::NOCT_ABOVE_STC : Reason::EFFICIENCY;
    if (&field == &MODULE_P_NOCT)
        return Reason::NOCT_ABOVE_STC;
    if (&field == &MODULE_WIDTH || &field == &MODULE_HEIGHT)
        // Narrower or shorter, the area is too small for the STC power;
        // wider or longer, the volume too large.
        return below ? Reason::EFFICIENCY : Reason::VOLUME;
    return Reason::VOLUME;
}

C_ValueRange shownLimits(const C_ValueRange& allowed, double shownScale, int decimals)
{
    const double unit = std::pow(10.0, decimals);
    // A limit that the product with the scale puts a hair off a figure of
    // the field's decimals is that figure.
    const double hair = 1e-9;
    const double low = allowed.m_Low * shownScale;
    const double high = allowed.m_High * shownScale;
    // (+ 0.0: a limit of 0 rounded up from a hair below shows as 0, not -0.)
    const double shownLow = std::ceil(low * unit - hair) / unit + 0.0;
    const double shownHigh = std::floor(high * unit + hair) / unit + 0.0;
    if (shownLow > shownHigh)
        return C_ValueRange{low, high, allowed.m_LowExcluded};
    return C_ValueRange{shownLow, shownHigh, allowed.m_LowExcluded};
}
} // namespace ModuleLimits
