#include "screens/results/widgets/C_ValueOutputWidget.h"

#include "catalogue/ShownNumbers.h"
#include "foundation/C_CaracterSetConversions.h"

#include <string>

#include <algorithm>
#include <cmath>

namespace
{
// Magnitudes at or beyond 2^53 are not whole numbers a double holds one by
// one: their last digits would be the binary rounding's, not the value's.
const double LARGEST_FIGURE = 9007199254740992.0;
} // namespace

C_ValueOutputWidget::C_ValueOutputWidget(int x, int y, int w, int h, const char* label)
    : Widget<Fl_Output>(x, y, w, h, label)
    , m_Value(0.0)
    , m_Precision(2)
    , m_Largest(0.0)
    , m_Negative(false)
{
    color(FL_GRAY);
    updateText();
}

int C_ValueOutputWidget::handle(int event)
{
    return Fl_Input::handle(event);
}

void C_ValueOutputWidget::setValue(const double& value)
{
    m_Value = value;
    updateText();
}

void C_ValueOutputWidget::setPrecision(int decimals)
{
    m_Precision = decimals;
    updateText();
}

std::string C_ValueOutputWidget::formatValue(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::string();
    // Raised by one part in 10^12: a decimal value that binary doubles hold
    // just below itself (30 degrees back from radians is 29.999999999999996,
    // 0.29 x 100 is 28.999999999999996) keeps its digits instead of losing one
    // unit to the cut; no shown digit moves otherwise. On a large value the
    // raise stays a thousandth of the last shown digit, so that it never
    // reaches that digit.
    const double raise = std::min(std::fabs(value) * 1e-12, 1e-3 * std::pow(10.0, -decimals));
    value += value < 0.0 ? -raise : raise;

    // Both parts are magnitudes; the sign is written on its own.
    const bool negative = value < 0.0;
    double integerPart;
    double fraction;
    if (negative)
    {
        integerPart = -std::ceil(value);
        fraction = std::pow(10, decimals) * (std::fabs(value) - integerPart);
    }
    else
    {
        integerPart = std::floor(value);
        fraction = std::pow(10, decimals) * (value - integerPart);
    }
    if (!(integerPart < LARGEST_FIGURE) || !(fraction < LARGEST_FIGURE))
        return std::string();

    // 64-bit integers: the totals of a project (module counts, peak powers,
    // productions, costs) pass what 32 bits hold.
    const std::string integerDigits = std::to_string(static_cast<long long>(integerPart));
    std::string fractionDigits = std::to_string(static_cast<long long>(fraction));
    while (static_cast<int>(fractionDigits.size()) < decimals)
        fractionDigits.insert(0, "0");

    std::string text = " ";
    if (negative)
        text += "-";
    // Result figures group every number by threes with a space, in every
    // language: "1 234 567".
    text += ShownNumbers::grouped(integerDigits, " ", 1);
    if (decimals > 0)
        text += "." + fractionDigits;
    return text;
}

void C_ValueOutputWidget::setLargest(double magnitude, bool negative)
{
    m_Largest = magnitude;
    m_Negative = negative;
}

std::string C_ValueOutputWidget::widestText() const
{
    if (!(m_Largest > 0.0))
        return std::string();
    return formatValue(m_Negative ? -m_Largest : m_Largest, m_Precision);
}

void C_ValueOutputWidget::updateText()
{
    m_Text = formatValue(m_Value, m_Precision);
    Fl_Input_::value(C_CaracterSetConversions::Latin1ToLocal(m_Text).c_str()); // FLTK copies it
}
