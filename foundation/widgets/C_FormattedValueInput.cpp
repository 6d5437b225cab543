/*
 * Builds the text of a value field from a boost format, falling back on NumericText when that
 * format would hide decimals. The same formatting serves to measure the widest text.
 */
#include "foundation/widgets/C_FormattedValueInput.h"

#include "foundation/widgets/NumericText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

C_FormattedValueInput::C_FormattedValueInput(int x, int y, int w, int h, const std::string& format, bool whole)
    : Widget<Fl_Value_Input>(x, y, w, h), m_Format(format), m_Whole(whole)
{
    setWhole(whole);
    step(whole ? 1.0 : 0.0);
    when(FL_WHEN_CHANGED);
}

std::string C_FormattedValueInput::formatted(double value) const
{
    // Drops the argument fed by the previous call, so that the one format object can be used
    // again.
    m_Format.clear();
    return m_Whole ? (m_Format % static_cast<long long>(std::llround(value))).str() : (m_Format % value).str();
}

int C_FormattedValueInput::formatDecimals() const
{
    // Measured on a sample: "%|1$.1f|" gives "0.0", three characters with the point at index 1,
    // hence 3 - 1 - 1 = 1 decimal.
    const std::string text = formatted(0.0);
    const std::string::size_type point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

int C_FormattedValueInput::format(char* buffer)
{
    const double shown = value();
    // With one decimal, 12.34 reads "12.3", which parses back to another number, so the longer
    // text replaces it.
    std::string text = formatted(shown);
    // A value holding more decimals than the format shows is shown with them.
    if (!m_Whole && std::isfinite(shown) && !NumericText::sameValue(std::strtod(text.c_str(), nullptr), shown))
        text = NumericText::shown(shown, formatDecimals());
    // The buffer Fl_Valuator::format is given holds 128 characters.
    return std::snprintf(buffer, 128, "%s", text.c_str());
}

std::string C_FormattedValueInput::widestText() const
{
    // FLTK lets a range run backwards, with its minimum above its maximum.
    const double low = std::min(minimum(), maximum());
    const double high = std::max(minimum(), maximum());
    std::string widest = NumericText::widestShown(low, high, formatDecimals(), m_Whole);
    for (const double bound : {low, high})
    {
        const std::string text = formatted(bound);
        if (text.size() > widest.size())
            widest = text;
    }
    return widest;
}
