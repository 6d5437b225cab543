#include "foundation/widgets/NumericText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <sstream>

namespace NumericText
{
namespace
{
// Whether the digits before the decimal point are grouped by thousands:
// "1,500", "12,345,678"; a first group of one to three digits, then groups of
// exactly three, each after one comma.
bool groupedByThousands(const std::string& integer)
{
    std::string::size_type groupStart = 0;
    bool first = true;
    for (std::string::size_type i = 0; i <= integer.size(); ++i)
    {
        if (i < integer.size() && integer[i] != ',')
            continue;
        const std::string::size_type length = i - groupStart;
        if (first ? (length < 1 || length > 3) : length != 3)
            return false;
        first = false;
        groupStart = i + 1;
    }
    return true;
}

std::string withoutBlanksAround(const std::string& text)
{
    const std::string::size_type first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string withoutCommas(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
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
} // namespace

C_Read read(const std::string& typed, const C_Kind& kind)
{
    const std::string text = withoutBlanksAround(typed);
    if (text.find_first_not_of("0123456789.,-") != std::string::npos)
        return {Reading::NOT_A_NUMBER, 0.0};
    if (!holdsNumber(text))
        return {Reading::NO_NUMBER, 0.0};
    const bool negative = text[0] == '-';
    const std::string body = text.substr(negative ? 1 : 0);
    if (body.find('-') != std::string::npos)
        return {Reading::NOT_A_NUMBER, 0.0};

    const char* const decimalSeparators = kind.m_Comma == Comma::DECIMAL ? ".," : ".";
    const std::string::size_type point = body.find_first_of(decimalSeparators);
    std::string integer = body.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : body.substr(point + 1);
    if (fraction.find_first_of(".,") != std::string::npos)
        return {Reading::NOT_A_NUMBER, 0.0};
    if (integer.find(',') != std::string::npos)
    {
        if (!groupedByThousands(integer))
            return {Reading::NOT_A_NUMBER, 0.0};
        integer = withoutCommas(integer);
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
    return text.find_first_not_of(" \t") == std::string::npos;
}

std::string plain(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, 5 - exponent);
    char text[400];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    std::string result = text;
    if (result.find('.') != std::string::npos)
    {
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.')
            result.pop_back();
    }
    return result == "-0" ? "0" : result;
}
} // namespace NumericText
