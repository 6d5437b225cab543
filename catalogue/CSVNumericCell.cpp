#include "catalogue/CSVNumericCell.h"

#include "foundation/C_CSVFileParser.h"

#include <charconv>
#include <system_error>

namespace CSVNumericCell
{
namespace
{
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWhiteSpace(char c) { return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
} // namespace

C_Cell read(const std::string& cellText)
{
    std::string text;
    text.reserve(cellText.size());
    for (char c : cellText)
        if (c != ' ')
            text += c;
    std::size_t start = 0;
    while (start < text.size() && isWhiteSpace(text[start]))
        ++start;
    if (start == text.size())
        return {C_Cell::EMPTY, 0.0};

    // Longest prefix of the form [sign] digits [. digits] [(e|E) [sign] digits].
    std::size_t i = start;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
    {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.')
    {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return {C_Cell::NOT_A_NUMBER, 0.0};
    std::size_t end = i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        std::size_t j = i + 1;
        const bool minus = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j]))
        {
            negativeExponent = minus;
            while (j < text.size() && isDigit(text[j]))
                ++j;
            end = j;
        }
    }

    double value = 0.0;
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + end;
    const std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last)
    {
        // Outside the range of a double: too small reads as 0 (a digit string
        // of zeros with a large exponent is 0 and never out of range).
        if (negativeExponent)
            return {C_Cell::NUMBER, 0.0};
        return {C_Cell::TOO_LARGE, 0.0};
    }
    return {C_Cell::NUMBER, negative ? -value : value};
}

double parse(const std::string& cellText)
{
    const C_Cell cell = read(cellText);
    return cell.m_Kind == C_Cell::NUMBER ? cell.m_Value : 0.0;
}
} // namespace CSVNumericCell

template <>
double C_CSVFileParser::getElement<double>(int line, int column) const
{
    return CSVNumericCell::parse(getElement(line, column));
}
