#pragma once
// How a cell of the older CSV database becomes a number, whatever the
// user's locale: every space is removed, an empty text is 0, and otherwise the
// value is the longest prefix that reads as a decimal number ('.' as the
// decimal point, optional sign, optional exponent; leading white space
// skipped), 0 when the text starts with no number or the number lies outside
// the range of a double. "1 5.25" gives 15.25, "3.5V" 3.5, "12,5" 12, "1e3"
// 1000, "1e999" 0. C_CSVFileParser::getElement<double> reads cells this way.

#include <string>

namespace CSVNumericCell
{
double parse(const std::string& cellText);
}
