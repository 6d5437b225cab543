#include "catalogue/CSVNumericCell.h"

#include "foundation/C_CSVFileParser.h"

#include <charconv>
#include <system_error>
#include <vector>

namespace CSVNumericCell
{
namespace
{
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWhiteSpace(char c) { return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
// The spaces removed wherever they stand: the space, and the no-break space
// of Windows-1252 with which a French spreadsheet groups thousands.
bool isRemovedSpace(char c) { return c == ' ' || c == '\xA0'; }
} // namespace

C_Cell read(const std::string& cellText)
{
    // The text without its spaces, and where each of its characters stands in the cell.
    std::string text;
    std::vector<std::size_t> origin;
    text.reserve(cellText.size());
    origin.reserve(cellText.size());
    for (std::size_t k = 0; k < cellText.size(); ++k)
        if (!isRemovedSpace(cellText[k]))
        {
            text += cellText[k];
            origin.push_back(k);
        }
    std::size_t start = 0;
    while (start < text.size() && isWhiteSpace(text[start]))
        ++start;
    if (start == text.size())
        return {C_Cell::EMPTY, 0.0};

    // Longest prefix of the form [sign] digits [mark digits] [(e|E) [sign] digits],
    // the mark a '.' or a ',' between two digits; the mantissa is copied with
    // a '.' as its mark, for from_chars.
    std::size_t i = start;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
    {
        negative = text[i] == '-';
        ++i;
    }
    std::string number;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        number += text[i++], ++digits;
    const bool commaMark =
        i < text.size() && text[i] == ',' && digits > 0 && i + 1 < text.size() && isDigit(text[i + 1]);
    if (i < text.size() && (text[i] == '.' || commaMark))
    {
        number += '.';
        ++i;
        while (i < text.size() && isDigit(text[i]))
            number += text[i++], ++digits;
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
            number += text.substr(i, j - i);
            end = j;
        }
    }
    std::size_t after = end;
    while (after < text.size() && isWhiteSpace(text[after]))
        ++after;
    const bool textAfter = after < text.size();
    const std::size_t endInCell = origin[end - 1] + 1;

    double value = 0.0;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    const std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last)
    {
        // Outside the range of a double: too small reads as 0 (a digit string
        // of zeros with a large exponent is 0 and never out of range).
        if (negativeExponent)
            return {C_Cell::NUMBER, 0.0, textAfter, endInCell};
        return {C_Cell::TOO_LARGE, 0.0, textAfter, endInCell};
    }
    return {C_Cell::NUMBER, negative ? -value : value, textAfter, endInCell};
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
