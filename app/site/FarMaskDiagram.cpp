#include "app/site/FarMaskDiagram.h"

#include "catalogue/ValueFields.h"
#include "foundation/Directions.h"
#include "foundation/widgets/NumericText.h"
#include "model/solar/HorizonMask.h"

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace FarMaskDiagram
{
namespace
{
constexpr double PI = 3.141592653589793;

// An azimuth's direction within the mask's half-open turn: 180 is -180, north.
double direction(double azimuth)
{
    const C_ValueRange& turn = ValueFields::SITE_MASK_AZIMUTH.m_Range;
    return Directions::wrapped(azimuth, turn.m_High - turn.m_Low);
}
} // namespace

namespace
{
// Places each of the boundary points at azimuths that mask lacks where the
// horizon runs; returns the azimuths placed.
PlacedBoundaries placeBoundaryPoints(std::map<double, double>& mask, const std::vector<double>& azimuths)
{
    // Every height read before any point is inserted, each to the hundredth
    // of a degree that the point list shows: the point is one the designer
    // reads whole and can type again, and it lies within 0.005 degrees of the
    // line it is placed on.
    const auto listed = [](double height) { return std::round(height * 100.0) / 100.0; };
    std::vector<std::pair<double, double>> points;
    for (const double azimuth : azimuths)
        if (mask.count(azimuth) == 0)
            points.emplace_back(azimuth, listed(HorizonMask::elevationAt(mask, azimuth)));
    PlacedBoundaries placed;
    for (const auto& point : points)
    {
        mask.insert(point);
        placed.insert(point.first);
    }
    return placed;
}
} // namespace

PlacedBoundaries ensureBoundaryPoints(std::map<double, double>& mask)
{
    return placeBoundaryPoints(mask, {NORTH_AZIMUTH, LAST_AZIMUTH});
}

PlacedBoundaries completeTakenMask(std::map<double, double>& mask)
{
    const PlacedBoundaries inserted = ensureBoundaryPoints(mask);
    if (!holdsOwnPoints(mask))
        return {NORTH_AZIMUTH, LAST_AZIMUTH};
    return inserted;
}

bool isElevation(double elevation)
{
    return ValueFields::SITE_MASK_ELEVATION.m_Range.contains(elevation);
}

bool isAzimuth(double azimuth)
{
    return ValueFields::SITE_MASK_AZIMUTH.m_Range.contains(azimuth);
}

bool holdsOwnPoints(const std::map<double, double>& mask)
{
    for (const auto& entry : mask)
        if (!((entry.first == NORTH_AZIMUTH || entry.first == LAST_AZIMUTH) && entry.second == 0.0))
            return true;
    return false;
}

void mergeImported(std::map<double, double>& mask, const std::map<double, double>& imported,
                   PlacedBoundaries& placed)
{
    if (imported.empty())
        return;
    // The boundary points the editor placed are taken out before the merge,
    // and those the file does not give placed again on the merged horizon.
    std::vector<double> following;
    if (holdsOwnPoints(mask))
        for (const double azimuth : placed)
        {
            mask.erase(azimuth);
            if (imported.count(azimuth) == 0)
                following.push_back(azimuth);
        }
    else
        mask.clear();
    for (const auto& point : imported)
        mask[point.first] = point.second;
    placed = placeBoundaryPoints(mask, following);
}

Placing addPoint(std::map<double, double>& mask, double azimuth, double elevation)
{
    if (!isAzimuth(azimuth) || !isElevation(elevation))
        return Placing::NOT_A_POINT;
    return mask.emplace(direction(azimuth), elevation).second ? Placing::PLACED : Placing::AZIMUTH_TAKEN;
}

namespace
{
// One column of a point line: the number right-aligned in eight characters,
// after at least one blank, so that wider numbers stay apart.
std::string pointColumn(double value)
{
    const std::size_t WIDTH = 8;
    const std::string number = NumericText::shown(value, 2);
    const std::size_t blanks = number.size() < WIDTH ? WIDTH - number.size() : 1;
    return std::string(blanks, ' ') + number;
}
} // namespace

std::string formatPointLine(double azimuth, double elevation)
{
    return pointColumn(azimuth) + pointColumn(elevation);
}

std::optional<double> azimuthOfLine(const std::map<double, double>& mask, int line)
{
    if (line < 1 || static_cast<std::size_t>(line) > mask.size())
        return std::nullopt;
    return std::next(mask.begin(), line - 1)->first;
}

int lineOfAzimuth(const std::map<double, double>& mask, double azimuth)
{
    // The point of that direction, as the mask holds it within the turn.
    const auto entry = std::isfinite(azimuth) ? mask.find(direction(azimuth)) : mask.end();
    if (entry == mask.end())
        return 0;
    return static_cast<int>(std::distance(mask.begin(), entry)) + 1;
}

Placing movePoint(std::map<double, double>& mask, double from, double to, double elevation)
{
    const auto point = mask.find(from);
    if (point == mask.end() || !isAzimuth(to) || !isElevation(elevation))
        return Placing::NOT_A_POINT;
    if (direction(to) == from)
    {
        point->second = elevation;
        return Placing::PLACED;
    }
    // Placed as a point added, then taken from where it was.
    const Placing placing = addPoint(mask, to, elevation);
    if (placing == Placing::PLACED)
        mask.erase(point);
    return placing;
}

int lineAfterRemoval(int removed, int countBefore)
{
    return removed < countBefore ? removed : removed - 1;
}

int lineAfterReplacement(int selected, int lineCount)
{
    if (selected == 0)
        return 0;
    return lineCount < selected ? 1 : selected;
}

Polyline maskPolygon(const std::map<double, double>& mask, const C_DiagramMapping& mapping)
{
    const std::vector<std::pair<double, double>> horizon = HorizonMask::outline(mask);
    Polyline polygon;
    polygon.reserve(horizon.size() + 2);
    polygon.emplace_back(mapping.toX(0.0), mapping.toY(0.0));
    for (const auto& point : horizon)
        polygon.emplace_back(mapping.toX(point.first + 180.0), mapping.toY(point.second));
    polygon.emplace_back(mapping.toX(360.0), mapping.toY(0.0));
    return polygon;
}

C_OutlineParts splitOutline(const Polyline& outline)
{
    C_OutlineParts parts;
    if (outline.empty())
        return parts;
    const double firstAzimuth = outline.front().first;
    bool nearZero = std::fabs(firstAzimuth) < std::fabs(2.0 * PI - firstAzimuth);
    const Point* previous = &outline.front();
    for (const Point& point : outline)
    {
        if (std::fabs(point.first - previous->first) >= PI)
        {
            // The outline crosses north: both parts are closed along the north
            // line at the elevation reached before the crossing.
            const double elevation = previous->second;
            if (nearZero)
            {
                parts.m_NearZero.emplace_back(0.0, elevation);
                parts.m_NearTwoPi.emplace_back(2.0 * PI, elevation);
            }
            else
            {
                parts.m_NearTwoPi.emplace_back(2.0 * PI, elevation);
                parts.m_NearZero.emplace_back(0.0, elevation);
            }
            nearZero = !nearZero;
        }
        (nearZero ? parts.m_NearZero : parts.m_NearTwoPi).push_back(point);
        previous = &point;
    }
    return parts;
}

Point leaderEnd(int month, const C_DiagramMapping& mapping)
{
    if (month < 6)
        return Point(mapping.m_X + 110.0, mapping.m_Y + 232.0 - 20.0 * month);
    return Point(mapping.m_X + 595.0, mapping.m_Y + 133.0 + 20.0 * (month - 6));
}

std::vector<Polyline> leaderLines(const C_PVSite& site, const C_DiagramMapping& mapping)
{
    std::vector<Polyline> lines;
    for (int month = 0; month < 12; ++month)
    {
        const Point sun = SunPathLines::sunPosition(site, month, SunPathLines::leaderTime(month));
        if (!(sun.second >= 0.0))
            continue;
        lines.push_back({Point(mapping.toX(sun.first), mapping.toY(sun.second)), leaderEnd(month, mapping)});
    }
    return lines;
}
} // namespace FarMaskDiagram
