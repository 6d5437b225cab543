#pragma once
// How a cell of the older CSV database becomes a number, whatever the
// user's locale and the program's language: every space (and every no-break
// space, with which a French spreadsheet groups thousands) is removed, an
// empty text is 0, and otherwise the value is the longest prefix that reads as
// a decimal number (optional sign, optional exponent; leading white space
// skipped), 0 when the text starts with no number or the number lies outside
// the range of a double. The decimal mark is '.', or a ',' between two
// digits, as a spreadsheet in French writes it: one file gives the same
// numbers in every language. With both marks, the last is the decimal mark
// and the other groups thousands in threes ("1.234,5" and "1,234.5" give
// 1234.5; a grouping not in threes is no number). "1 5.25" gives 15.25,
// "12,5" 12.5, "3.5V" 3.5, "1e3" 1000, "1e999" 0.
// C_CSVFileParser::getElement<double> reads cells this way.
//
// The record readers of the import use read(), which tells the three cases
// apart that parse() reads as 0: an empty cell, a cell that starts with no
// number ("abc", "nan", "inf") and a number beyond the range of a double
// ("1e400"); a number too small for a double ("1e-400") reads as 0. It also
// tells a cell whose text goes on after its number ("3.5V", "12,5,1"), so
// that the import takes the number and says so.

#include <cstddef>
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
    // For NUMBER and TOO_LARGE: text other than white space follows the number.
    bool m_TextAfter = false;
    // For NUMBER and TOO_LARGE: where the number ends in the cell's text
    // (the index after its last character).
    std::size_t m_End = 0;
    // A comma read as the decimal mark that may as well group thousands: one
    // to three digits (not beginning with 0), the comma, exactly three digits
    // ("12,345" is 12.345, or 12345 from an English spreadsheet).
    bool m_CommaMayGroup = false;
};

C_Cell read(const std::string& cellText);
double parse(const std::string& cellText);
} // namespace CSVNumericCell
