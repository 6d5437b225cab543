#include "screens/editors/ModuleLimits.h"

#include "catalogue/ValueFields.h"
#include "foundation/widgets/NumericText.h"

#include <cmath>

namespace ModuleLimits
{
Reason reason(const C_ValueField& field, double typed, const C_ValueRange& allowed, double stcPower)
{
    using namespace ValueFields;
    const bool below = typed < allowed.m_Low;
    if (&field == &MODULE_P_STC)
        // Its lower limit is the NOCT power, its upper one what its area gives.
        return below ? Reason::NOCT_ABOVE_STC : Reason::EFFICIENCY;
    if (&field == &MODULE_P_NOCT)
        // Its upper limit is the STC power, or what its area gives at NOCT when lower.
        return stcPower >= 0.0 && allowed.m_High == stcPower ? Reason::NOCT_ABOVE_STC : Reason::EFFICIENCY;
    if (&field == &MODULE_WIDTH || &field == &MODULE_HEIGHT)
        // Narrower or shorter, the area is too small for the STC power;
        // wider or longer, the volume too large.
        return below ? Reason::EFFICIENCY : Reason::VOLUME;
    return Reason::VOLUME;
}

namespace
{
// The limit as the figure it is, with the decimals it needs from the
// field's own on; past NumericText::MOST_EXTRA_DECIMALS more, rounded
// inward (a lower limit up, an upper one down) so that the figure told is
// itself taken.
double shownLimit(double limit, int decimals, bool lower)
{
    const int most = decimals + NumericText::MOST_EXTRA_DECIMALS;
    const double needed = std::pow(10.0, NumericText::decimalsNeeded(limit, decimals, most));
    const double figure = std::round(limit * needed) / needed;
    if (NumericText::sameValue(figure, limit))
        return figure + 0.0; // (+ 0.0: a limit of 0 shows as 0, not -0.)
    const double unit = std::pow(10.0, most);
    return (lower ? std::ceil(limit * unit) : std::floor(limit * unit)) / unit + 0.0;
}
} // namespace

C_ValueRange shownLimits(const C_ValueRange& allowed, double shownScale, int decimals)
{
    const double low = allowed.m_Low * shownScale;
    const double high = allowed.m_High * shownScale;
    const double shownLow = shownLimit(low, decimals, true);
    const double shownHigh = shownLimit(high, decimals, false);
    if (shownLow > shownHigh)
        return C_ValueRange{low, high, allowed.m_LowExcluded};
    return C_ValueRange{shownLow, shownHigh, allowed.m_LowExcluded};
}
} // namespace ModuleLimits
