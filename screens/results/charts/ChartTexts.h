#pragma once
// Texts and series shared by the charts: the month label keys, numbers
// formatted for tooltips and captions (empty when not finite: "nan" and "inf"
// are never shown), and series brought to the count a chart reads.

#include <cstddef>
#include <string>
#include <vector>

namespace ChartTexts
{
// "LABEL_JANUARY" .. "LABEL_DECEMBER": short month names.
extern const char* const MONTH_KEYS[12];
// "LABEL_JANUARY2" .. "LABEL_DECEMBER2": long month names.
extern const char* const LONG_MONTH_KEYS[12];

// The value through a boost::format text; empty when the value is not finite.
std::string formatted(const char* format, double value);

// The value truncated toward zero and written "%d"; empty when it is not
// finite or does not fit a 32-bit signed integer.
std::string truncatedInteger(double value);

// The first count values; missing ones are NaN, so they are not drawn.
std::vector<double> series(const std::vector<double>& values, std::size_t count);
} // namespace ChartTexts
