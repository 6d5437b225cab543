#include "foundation/widgets/NumericText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>

namespace NumericText
{
namespace
{
// The one character that stands for a space between groups of digits, once
// the no-break spaces are brought to it.
constexpr char GROUP_SPACE = ' ';
// UTF-8, as the field hands its text: a no-break space (U+00A0) and a narrow
// no-break space (U+202F).
constexpr const char* NO_BREAK_SPACES[] = {"\xC2\xA0", "\xE2\x80\xAF"};

// Whether the digits before the decimal point are grouped by thousands:
// "1,500", "12,345,678"; a first group of one to three digits, then groups of
// exactly three, each after one separator.
bool groupedByThousands(const std::string& integer, char separator)
{
    std::string::size_type groupStart = 0;
    bool first = true;
    for (std::string::size_type i = 0; i <= integer.size(); ++i)
    {
        if (i < integer.size() && integer[i] != separator)
            continue;
        const std::string::size_type length = i - groupStart;
        if (first ? (length < 1 || length > 3) : length != 3)
            return false;
        first = false;
        groupStart = i + 1;
    }
    return true;
}

// The length of the blank that starts at `at`: a space, a tab or a no-break
// space (UTF-8); 0 when none starts there.
std::string::size_type blankAt(const std::string& text, std::string::size_type at)
{
    if (text[at] == ' ' || text[at] == '\t')
        return 1;
    for (const char* const space : NO_BREAK_SPACES)
        if (text.compare(at, std::strlen(space), space) == 0)
            return std::strlen(space);
    return 0;
}

// The length of the blank that ends just before `end`; 0 when none ends there.
std::string::size_type blankBefore(const std::string& text, std::string::size_type end)
{
    if (text[end - 1] == ' ' || text[end - 1] == '\t')
        return 1;
    for (const char* const space : NO_BREAK_SPACES)
    {
        const std::string::size_type length = std::strlen(space);
        if (end >= length && text.compare(end - length, length, space) == 0)
            return length;
    }
    return 0;
}

// A text pasted may bring blanks around the number, no-break ones included.
std::string withoutBlanksAround(const std::string& text)
{
    std::string::size_type first = 0;
    std::string::size_type end = text.size();
    while (first < end)
    {
        const std::string::size_type blank = blankAt(text, first);
        if (blank == 0)
            break;
        first += blank;
    }
    while (end > first)
    {
        const std::string::size_type blank = blankBefore(text, end);
        if (blank == 0)
            break;
        end -= blank;
    }
    return text.substr(first, end - first);
}

std::string without(std::string text, char removed)
{
    text.erase(std::remove(text.begin(), text.end(), removed), text.end());
    return text;
}

std::string withPlainSpaces(std::string text)
{
    for (const char* const space : NO_BREAK_SPACES)
        for (std::string::size_type at = text.find(space); at != std::string::npos; at = text.find(space, at + 1))
            text.replace(at, std::strlen(space), 1, GROUP_SPACE);
    return text;
}

// The number of a text of digits with an optional point, read in the C
// locale, whatever the process's own.
double decimalNumber(const std::string& digits)
{
    std::istringstream in(digits.empty() || digits == "." ? std::string("0") : digits);
    in.imbue(std::locale::classic());
    double number = 0.0;
    in >> number;
    // Beyond the doubles: a number no range holds, never the largest double.
    if (in.fail())
        return digits.find_first_of("123456789") < digits.find('.') ? std::numeric_limits<double>::infinity() : 0.0;
    return number;
}

CommaOfLanguage& installedComma()
{
    static CommaOfLanguage comma;
    return comma;
}

// value written with decimals figures after the point, in the C locale's way.
std::string fixed(double value, int decimals)
{
    char text[400];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}
} // namespace

C_Read read(const std::string& typed, const C_Kind& kind)
{
    const std::string text = withoutBlanksAround(typed);
    if (text.empty())
        return {Reading::NO_NUMBER, 0.0};
    const bool hasSign = text[0] == '-' || text[0] == '+';
    const bool negative = text[0] == '-';
    // Where a comma marks the decimals, spaces separate thousands.
    const bool decimalComma = kind.m_Comma == Comma::DECIMAL;
    const std::string body =
        decimalComma ? withPlainSpaces(text.substr(hasSign ? 1 : 0)) : text.substr(hasSign ? 1 : 0);
    const char thousands = decimalComma ? GROUP_SPACE : ',';
    const std::string allowed = std::string("0123456789.,") + (decimalComma ? std::string(1, GROUP_SPACE) : "");
    if (body.find_first_not_of(allowed) != std::string::npos || !holdsNumber(body))
        return {Reading::NOT_A_NUMBER, 0.0};

    const char* const decimalSeparators = decimalComma ? ".," : ".";
    const std::string::size_type point = body.find_first_of(decimalSeparators);
    std::string integer = body.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : body.substr(point + 1);
    if (fraction.find_first_not_of("0123456789") != std::string::npos)
        return {Reading::NOT_A_NUMBER, 0.0};
    if (integer.find(thousands) != std::string::npos)
    {
        if (!groupedByThousands(integer, thousands))
            return {Reading::NOT_A_NUMBER, 0.0};
        integer = without(integer, thousands);
    }

    double number = 0.0;
    if (kind.m_Whole)
    {
        if (fraction.find_first_not_of('0') != std::string::npos)
            return {Reading::FRACTION, 0.0};
        number = decimalNumber(integer);
    }
    else
    {
        number = decimalNumber(integer + "." + fraction);
    }
    if (negative)
        number = -number;
    return {Reading::NUMBER, number == 0.0 ? 0.0 : number};
}

void setCommaOfLanguage(CommaOfLanguage comma)
{
    installedComma() = std::move(comma);
}

Comma commaOfLanguage()
{
    return installedComma() ? installedComma()() : Comma::THOUSANDS;
}

bool holdsNumber(const std::string& text)
{
    return text.find_first_of("0123456789") != std::string::npos;
}

bool isBlank(const std::string& text)
{
    return withoutBlanksAround(text).empty();
}

bool sameValue(double shown, double held)
{
    return shown == held || std::fabs(shown - held) <= 1e-9 * std::max(1.0, std::fabs(held));
}

int decimalsNeeded(double value, int atLeast, int atMost)
{
    if (!std::isfinite(value))
        return atLeast;
    int decimals = std::max(0, atLeast);
    while (decimals < atMost && !sameValue(std::strtod(fixed(value, decimals).c_str(), nullptr), value))
        ++decimals;
    return decimals;
}

int stepDecimals(double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
        return 0;
    const std::string text = fixed(step, 12);
    const std::string::size_type point = text.find('.');
    const std::string::size_type last = text.find_last_not_of('0');
    return point == std::string::npos || last <= point ? 0 : static_cast<int>(last - point);
}

namespace
{
// value with at least decimals figures after the point and as many more as
// it needs, up to atMost, rounded there without trailing zeros beyond the
// display's.
std::string withDecimalsNeeded(double value, int decimals, int atMost)
{
    const int atLeast = std::max(0, decimals);
    const int needed = decimalsNeeded(value, atLeast, std::max(atLeast, atMost));
    std::string text = fixed(value, needed);
    const std::string::size_type point = text.find('.');
    if (needed > atLeast)
        text.erase(std::max(text.find_last_not_of('0') + 1, point + 1 + atLeast));
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // A value a hair below zero shows as zero, without its sign.
    if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

// The figures before the point of a magnitude of 1 or more: 1 for 1 to 9.99.
int figuresBeforePoint(double magnitude)
{
    int figures = 1;
    for (double power = 10.0; power <= magnitude && figures < 400; power *= 10.0)
        ++figures;
    return figures;
}
} // namespace

std::string shown(double value, int decimals)
{
    return withDecimalsNeeded(value, decimals, MOST_DECIMALS);
}

std::string rounded(double value, int decimals)
{
    return withDecimalsNeeded(value, decimals, std::min(std::max(0, decimals) + MOST_EXTRA_DECIMALS, MOST_DECIMALS));
}

std::string widestShown(double low, double high, int decimals, bool whole)
{
    const bool negative = low < 0.0;
    const double largest = std::max(std::fabs(low), std::fabs(high));
    const double smallest = low <= 0.0 && high >= 0.0 ? 0.0 : std::min(std::fabs(low), std::fabs(high));
    const int mostFigures = figuresBeforePoint(largest);
    const std::string sign = negative ? "-" : "";
    if (whole)
        return sign + std::string(static_cast<std::string::size_type>(mostFigures), '8');
    std::string widest;
    for (int figures = figuresBeforePoint(smallest); figures <= mostFigures; ++figures)
    {
        // The smallest magnitude of this power of ten in the range needs the
        // most decimals: its rounding may leave half a unit of the last
        // decimal, which must stay within 1e-9 of it (1e-9 below 1, which
        // least, at least 1, gives too).
        const double least = std::max(std::pow(10.0, figures - 1), smallest);
        const double tolerance = 1e-9 * least;
        int needed = 0;
        while (needed < MOST_DECIMALS && 0.5 * std::pow(10.0, -needed) > tolerance)
            ++needed;
        const int shownDecimals = std::max(std::max(0, decimals), needed);
        std::string text = sign + std::string(static_cast<std::string::size_type>(figures), '8');
        if (shownDecimals > 0)
            text += "." + std::string(static_cast<std::string::size_type>(shownDecimals), '8');
        if (text.size() > widest.size())
            widest = text;
    }
    return widest;
}

std::string plain(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, 5 - exponent);
    std::string result = fixed(value, decimals);
    if (result.find('.') != std::string::npos)
    {
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.')
            result.pop_back();
    }
    return result == "-0" ? "0" : result;
}
} // namespace NumericText
