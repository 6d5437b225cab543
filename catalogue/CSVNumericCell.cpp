#include "catalogue/CSVNumericCell.h"

#include "foundation/C_CSVFileParser.h"

#include <algorithm>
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

    // The mantissa: runs of digits, each mark ('.' or ',') between two
    // digits ('.' also before the first digit: ".5"). Copied with a '.' as
    // its decimal mark, for from_chars.
    std::size_t i = start;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
    {
        negative = text[i] == '-';
        ++i;
    }
    const auto digitsFrom = [&text](std::size_t at) {
        std::size_t j = at;
        while (j < text.size() && isDigit(text[j]))
            ++j;
        return j - at;
    };
    // Where each run of digits begins and how long it is, and the mark before
    // each run after the first.
    std::vector<std::size_t> runs{i};
    std::vector<std::size_t> lengths{digitsFrom(i)};
    std::vector<char> marks;
    i += lengths.back();
    while (i + 1 < text.size() && (text[i] == '.' || text[i] == ',') && isDigit(text[i + 1]) &&
           (lengths.back() > 0 || (marks.empty() && text[i] == '.')))
    {
        marks.push_back(text[i]);
        runs.push_back(i + 1);
        lengths.push_back(digitsFrom(i + 1));
        i = runs.back() + lengths.back();
    }
    if (lengths.front() + (lengths.size() > 1 ? lengths[1] : 0) == 0)
        return {C_Cell::NOT_A_NUMBER, 0.0};

    std::size_t decimal = 0; // the run after the decimal mark; 0 for none
    bool commaMayGroup = false;
    const bool mixed = marks.size() > 1 && std::find(marks.begin(), marks.end(), marks.back() == '.' ? ',' : '.') !=
                                                 marks.end();
    if (mixed)
    {
        // Both marks: the last is the decimal mark, the others group thousands
        // in threes.
        const char grouping = marks.front();
        for (std::size_t k = 0; k + 1 < marks.size(); ++k)
            if (marks[k] != grouping || lengths[k + 1] != 3)
                return {C_Cell::NOT_A_NUMBER, 0.0};
        if (grouping == marks.back() || lengths.front() < 1 || lengths.front() > 3)
            return {C_Cell::NOT_A_NUMBER, 0.0};
        decimal = marks.size();
    }
    else if (!marks.empty())
    {
        // One mark, or the same mark again and again: the first is the
        // decimal mark, and the number ends before the second ("1.5.2").
        decimal = 1;
        runs.resize(2);
        lengths.resize(2);
        i = runs[1] + lengths[1];
        // "12,345": a comma that may group thousands.
        commaMayGroup = marks.front() == ',' && lengths[0] >= 1 && lengths[0] <= 3 && text[runs[0]] != '0' &&
                        lengths[1] == 3;
    }
    else if (i < text.size() && text[i] == '.')
        ++i; // "5.": a mark without decimals
    std::string number;
    for (std::size_t k = 0; k < runs.size(); ++k)
    {
        if (decimal != 0 && k == decimal)
            number += '.';
        number.append(text, runs[k], lengths[k]);
    }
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
            return {C_Cell::NUMBER, 0.0, textAfter, endInCell, commaMayGroup};
        return {C_Cell::TOO_LARGE, 0.0, textAfter, endInCell, commaMayGroup};
    }
    return {C_Cell::NUMBER, negative ? -value : value, textAfter, endInCell, commaMayGroup};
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
