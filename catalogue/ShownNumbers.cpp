#include "catalogue/ShownNumbers.h"

#include "catalogue/LabelTexts.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace ShownNumbers
{
namespace
{
const char* const SEPARATOR_KEY = "LABEL_THOUSANDS_SEPARATOR";
const char* const FEWEST_DIGITS_KEY = "LABEL_THOUSANDS_FEWEST_DIGITS";
const char* const DECIMAL_SEPARATOR_KEY = "LABEL_DECIMAL_SEPARATOR";

// Figures of ten digits and more are still read digit by digit up to 10^15
// (a count of modules, a power in watts): written whole, never "1e+10".
const double LARGEST_WHOLE = 1e15;
const double SMALLEST_WITHOUT_EXPONENT = 1e10;

// The fewest digits the language groups; 0 (no grouping) when its label file
// cannot be read.
std::size_t fewestDigitsOfLanguage()
{
    const std::string text = LabelTexts::ranges(FEWEST_DIGITS_KEY);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 2)
        return 0;
    return static_cast<std::size_t>(std::stoi(text));
}

// plain, a number written with a point, with the language's decimal
// separator in its place; a point when the label file cannot be read.
std::string withDecimalSeparatorOfLanguage(std::string plain)
{
    const std::string separator = LabelTexts::ranges(DECIMAL_SEPARATOR_KEY);
    const std::string::size_type point = plain.find('.');
    if (point != std::string::npos && !separator.empty() && separator != DECIMAL_SEPARATOR_KEY)
        plain.replace(point, 1, separator);
    return plain;
}

// value written with a point, its digits not grouped.
std::string plainFigure(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    const double magnitude = std::fabs(value);
    if (magnitude >= SMALLEST_WITHOUT_EXPONENT && magnitude < LARGEST_WHOLE)
        out << std::fixed << std::setprecision(0);
    else
        out.precision(10);
    out << value;
    return out.str();
}
} // namespace

std::string typed(double value)
{
    return withDecimalSeparatorOfLanguage(plainFigure(value));
}

std::string grouped(const std::string& plain, const std::string& separator, std::size_t fewestDigits)
{
    if (plain.find('e') != std::string::npos)
        return plain;
    const std::size_t first = !plain.empty() && plain[0] == '-' ? 1 : 0;
    std::size_t end = plain.find_first_not_of("0123456789", first);
    if (end == std::string::npos)
        end = plain.size();
    const std::size_t digits = end - first;
    if (digits == 0 || fewestDigits == 0 || digits < fewestDigits)
        return plain;
    std::string text = plain.substr(0, first);
    for (std::size_t i = first; i < end; ++i)
    {
        if (i > first && (end - i) % 3 == 0)
            text += separator;
        text += plain[i];
    }
    return text + plain.substr(end);
}

std::string shown(double value)
{
    const std::string separator = LabelTexts::ranges(SEPARATOR_KEY);
    if (separator == SEPARATOR_KEY)
        return typed(value);
    return withDecimalSeparatorOfLanguage(grouped(plainFigure(value), separator, fewestDigitsOfLanguage()));
}
} // namespace ShownNumbers
