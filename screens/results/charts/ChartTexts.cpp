/*
 * Prepares numbers for display by turning what cannot be shown into an empty text, and gives
 * charts series of a fixed length so that they can index them without size checks.
 */
#include "screens/results/charts/ChartTexts.h"

#include <boost/format.hpp>

#include <cmath>
#include <limits>

namespace ChartTexts
{
const char* const MONTH_KEYS[12] = {"LABEL_JANUARY", "LABEL_FEBRUARY", "LABEL_MARCH",     "LABEL_APRIL",
                                    "LABEL_MAY",     "LABEL_JUNE",     "LABEL_JULY",      "LABEL_AUGUST",
                                    "LABEL_SEPTEMBER", "LABEL_OCTOBER", "LABEL_NOVEMBER", "LABEL_DECEMBER"};

const char* const LONG_MONTH_KEYS[12] = {"LABEL_JANUARY2", "LABEL_FEBRUARY2", "LABEL_MARCH2",     "LABEL_APRIL2",
                                         "LABEL_MAY2",     "LABEL_JUNE2",     "LABEL_JULY2",      "LABEL_AUGUST2",
                                         "LABEL_SEPTEMBER2", "LABEL_OCTOBER2", "LABEL_NOVEMBER2", "LABEL_DECEMBER2"};

std::string formatted(const char* format, double value)
{
    if (!std::isfinite(value))
        return std::string();
    return (boost::format(format) % value).str();
}

std::string truncatedInteger(double value)
{
    const double truncated = std::trunc(value);
    // Tested after truncation and before the cast, whose result would be undefined out of range:
    // 2147483647.9 becomes 2147483647 and passes. The negated form also rejects NaN, which fails
    // every comparison.
    if (!(truncated > -2147483649.0 && truncated < 2147483648.0))
        return std::string();
    return (boost::format("%d") % static_cast<int>(truncated)).str();
}

std::vector<double> series(const std::vector<double>& values, std::size_t count)
{
    // Starts as all NaN, then copies what exists: ten values for a count of twelve leave two NaN,
    // and fourteen lose their last two.
    std::vector<double> result(count, std::numeric_limits<double>::quiet_NaN());
    for (std::size_t i = 0; i < count && i < values.size(); ++i)
        result[i] = values[i];
    return result;
}
} // namespace ChartTexts
