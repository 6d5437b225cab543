#include "foundation/widgets/C_FormattedValueInput.h"

#include "foundation/widgets/NumericText.h"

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

int C_FormattedValueInput::format(char* buffer)
{
    // The buffer Fl_Valuator::format is given holds 128 characters.
    m_Format.clear();
    const double shown = value();
    std::string text = m_Whole ? (m_Format % static_cast<long long>(std::llround(shown))).str()
                               : (m_Format % shown).str();
    // A value holding more decimals than the format shows is shown with them.
    if (!m_Whole && std::isfinite(shown) && !NumericText::sameValue(std::strtod(text.c_str(), nullptr), shown))
    {
        const std::string::size_type point = text.find('.');
        text = NumericText::shown(shown, point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1));
    }
    return std::snprintf(buffer, 128, "%s", text.c_str());
}
