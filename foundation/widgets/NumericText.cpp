#include "foundation/widgets/NumericText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace NumericText
{
bool takes(const std::string& text, const C_Kind& kind)
{
    std::string::size_type i = 0;
    if (kind.m_Negative && !text.empty() && text[0] == '-')
        ++i;
    bool point = false;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            continue;
        if (c != '.' || kind.m_Whole || point)
            return false;
        point = true;
    }
    return true;
}

namespace
{
// Whether after is before with characters taken away, none added.
bool onlyTakesAway(const std::string& before, const std::string& after)
{
    if (after.size() >= before.size())
        return false;
    std::string::size_type i = 0;
    for (const char c : before)
        if (i < after.size() && after[i] == c)
            ++i;
    return i == after.size();
}
} // namespace

bool takesEdit(const std::string& before, const std::string& after, const C_Kind& kind)
{
    return takes(after, kind) || onlyTakesAway(before, after);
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
