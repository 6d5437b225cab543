#pragma once
// How a cell of the older CSV database becomes a number, whatever the
// user's locale: every space is removed, an empty text is 0, and otherwise the
// value is the longest prefix that reads as a decimal number ('.' as the
// decimal point, optional sign, optional exponent; leading white space
// skipped), 0 when the text starts with no number or the number lies outside
// the range of a double. "1 5.25" gives 15.25, "3.5V" 3.5, "12,5" 12, "1e3"
// 1000, "1e999" 0. C_CSVFileParser::getElement<double> reads cells this way.
//
// The record readers of the import use read(), which tells the three cases
// apart that parse() reads as 0: an empty cell, a cell that starts with no
// number ("abc", "nan", "inf") and a number beyond the range of a double
// ("1e400"); a number too small for a double ("1e-400") reads as 0.

#include <string>

namespace CSVNumericCell
{
struct C_Cell
{
    enum Kind
    {
        EMPTY,
        NUMBER,
        NOT_A_NUMBER,
        TOO_LARGE
    };
    Kind m_Kind;
    // The number, for NUMBER; 0 otherwise.
    double m_Value;
};

C_Cell read(const std::string& cellText);
double parse(const std::string& cellText);
} // namespace CSVNumericCell
