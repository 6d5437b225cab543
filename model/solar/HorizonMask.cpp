#include "model/solar/HorizonMask.h"

#include "catalogue/LabelTexts.h"
#include "catalogue/ShownNumbers.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/Directions.h"

#include <cmath>
#include <iterator>

namespace HorizonMask
{
namespace
{
// The height at x on the straight line from (x0, y0) to (x1, y1), x0 < x1.
double onLine(double x0, double y0, double x1, double y1, double x)
{
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// The width of the line that closes the loop across north, from the last
// point to the first one a turn further on; 0 or less for points spread over
// a turn or more.
double closingWidth(const std::map<double, double>& mask)
{
    return mask.begin()->first + TURN - mask.rbegin()->first;
}
} // namespace

double elevationAt(const std::map<double, double>& mask, double azimuth)
{
    if (mask.empty())
        return 0.0;
    const auto first = mask.begin();
    const auto last = std::prev(mask.end());
    if (!std::isfinite(azimuth))
        return first->second;
    // The azimuth within the turn that starts at the first point (fmod is
    // exact; a remainder that rounds up to a whole turn is the first point).
    double past = std::fmod(azimuth - first->first, TURN);
    if (past < 0.0)
        past += TURN;
    if (past >= TURN)
        past = 0.0;
    const double within = first->first + past;
    if (within > last->first)
        return onLine(last->first, last->second, first->first + TURN, first->second, within);
    const auto upper = mask.lower_bound(within);
    if (upper->first == within)
        return upper->second;
    const auto lower = std::prev(upper);
    return onLine(lower->first, lower->second, upper->first, upper->second, within);
}

double meanElevation(const std::map<double, double>& mask)
{
    if (mask.empty())
        return 0.0;
    // Trapezoids between neighbours, then the one across north.
    double area = 0.0;
    for (auto previous = mask.begin(), it = std::next(previous); it != mask.end(); previous = it++)
        area += (previous->second + it->second) * 0.5 * (it->first - previous->first);
    const double closing = closingWidth(mask);
    double width = mask.rbegin()->first - mask.begin()->first;
    if (closing > 0.0)
    {
        area += (mask.rbegin()->second + mask.begin()->second) * 0.5 * closing;
        width += closing;
    }
    return area / width;
}

std::vector<std::pair<double, double>> outline(const std::map<double, double>& mask)
{
    std::vector<std::pair<double, double>> points;
    points.reserve(mask.size() + 2);
    const double north = elevationAt(mask, TURN_START);
    if (mask.empty() || mask.begin()->first > TURN_START)
        points.emplace_back(TURN_START, north);
    points.insert(points.end(), mask.begin(), mask.end());
    if (mask.empty() || mask.rbegin()->first < TURN_END)
        points.emplace_back(TURN_END, north);
    return points;
}
double fromEquator(double azimuthFromEquator, bool southOfEquator)
{
    const double fromSouth = southOfEquator ? 180.0 - azimuthFromEquator : azimuthFromEquator;
    if (!Directions::isDirection(fromSouth, TURN))
        return fromSouth;
    return Directions::wrapped(fromSouth, TURN);
}

std::optional<std::pair<double, double>> strayPoint(const std::map<double, double>& mask)
{
    for (const auto& point : mask)
    {
        const bool inTurn =
            Directions::isDirection(point.first, TURN) && Directions::wrapped(point.first, TURN) == point.first;
        if (!inTurn || !std::isfinite(point.second))
            return point;
    }
    return std::nullopt;
}

void refuseStrayPoints(const std::map<double, double>& mask)
{
    const std::optional<std::pair<double, double>> stray = strayPoint(mask);
    if (stray)
        throw C_ZarkelException(LabelTexts::message("SitesIhm.xml", "LABEL_MASK_POINT_OUTSIDE_TURN",
                                                    {ShownNumbers::shown(stray->first),
                                                     ShownNumbers::shown(stray->second)}));
}
} // namespace HorizonMask
