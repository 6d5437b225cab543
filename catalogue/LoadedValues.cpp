#include "catalogue/LoadedValues.h"

#include <cmath>
#include <locale>
#include <sstream>

namespace LoadedValues
{
namespace
{
constexpr double PI = 3.14159265358979323846;
// Angles that a degree-to-radian conversion rounds a hair past the ends.
constexpr double ANGLE_TOLERANCE = 1e-9;

[[noreturn]] void refuse(const std::string& what, double value, const std::string& range)
{
    throw C_ImplausibleValue(what + " = " + format(value) + " (" + range + ")");
}
} // namespace

std::string format(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

bool inRangeOrNotGiven(double value, double low, double high)
{
    return value == NOT_GIVEN || (value >= low && value <= high);
}

namespace
{
std::string rangeText(const C_ValueRange& range)
{
    if (range.m_LowExcluded)
        return "must be greater than " + format(range.m_Low) + " and at most " + format(range.m_High);
    return "must lie between " + format(range.m_Low) + " and " + format(range.m_High);
}
} // namespace

void checkIn(const std::string& what, double value, const C_ValueRange& range)
{
    if (!range.contains(value))
        refuse(what, value, rangeText(range));
}

void checkInOrNotGiven(const std::string& what, double value, const C_ValueRange& range)
{
    if (value != NOT_GIVEN && !range.contains(value))
        refuse(what, value, rangeText(range) + ", or be " + format(NOT_GIVEN) + ": not given");
}

void checkRange(const std::string& what, double value, double low, double high)
{
    checkIn(what, value, C_ValueRange{low, high, false});
}

void checkRangeOrNotGiven(const std::string& what, double value, double low, double high)
{
    checkInOrNotGiven(what, value, C_ValueRange{low, high, false});
}

void checkEachIn(const std::string& owner, std::initializer_list<C_LoadedItem> items)
{
    for (const C_LoadedItem& item : items)
        checkIn("the " + owner + "'s " + item.m_Name, item.m_Value, item.m_Range);
}

void checkEachInOrNotGiven(const std::string& owner, std::initializer_list<C_LoadedItem> items)
{
    for (const C_LoadedItem& item : items)
        checkInOrNotGiven("the " + owner + "'s " + item.m_Name, item.m_Value, item.m_Range);
}

void checkAtLeast(const std::string& what, double value, double low)
{
    if (!(value >= low && std::isfinite(value)))
        refuse(what, value, "must be a number of at least " + format(low));
}

void checkFinite(const std::string& what, double value)
{
    if (!std::isfinite(value))
        refuse(what, value, "must be a number");
}

void checkMonthly(const std::string& what, const std::vector<double>& values, double low, double high)
{
    checkMonthly(what, values, C_ValueRange{low, high, false});
}

void checkMonthly(const std::string& what, const std::vector<double>& values, const C_ValueRange& range)
{
    for (std::size_t m = 0; m < values.size(); ++m)
        checkIn(what + " of month " + std::to_string(m + 1), values[m], range);
}

void checkLatitude(const std::string& what, double latitudeRad)
{
    if (!(std::fabs(latitudeRad) <= PI / 2.0 + ANGLE_TOLERANCE))
        refuse(what, latitudeRad, "radians, must lie between -90 and 90 degrees");
}

void checkLongitude(const std::string& what, double longitudeRad)
{
    if (!(std::fabs(longitudeRad) <= PI + ANGLE_TOLERANCE))
        refuse(what, longitudeRad, "radians, must lie between -180 and 180 degrees");
}

void checkAltitude(const std::string& what, double altitude)
{
    // From below the deepest dry land to above the highest summit.
    checkRange(what, altitude, -1000.0, 10000.0);
}

void checkTimeOffset(const std::string& what, double hours)
{
    checkRange(what, hours, -12.0, 14.0);
}

void refuseCode(const std::string& what, long long code, const std::string& mustBe)
{
    throw C_ImplausibleValue(what + " = " + std::to_string(code) + " (must be " + mustBe + ")");
}

void checkCode(const std::string& what, unsigned int code, unsigned int count, const std::string& codes)
{
    if (code >= count)
        refuseCode(what, code, "one of the " + codes + ", 0 to " + std::to_string(count - 1));
}

} // namespace LoadedValues
