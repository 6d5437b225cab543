#pragma once
// The far horizon as a closed loop: its points (azimuth in degrees from south,
// east negative, each within one turn; elevation in degrees) are joined by
// straight lines in the order of their azimuths, and the last point is joined
// to the first across north the same way, one turn further on. So the height
// at any azimuth lies on the line between the two points either side of it,
// in whatever turn the azimuth asked for is written, north included; the mean
// height is that of the whole turn. The site's irradiation, the mask editor's
// diagram and the report's sun-path picture all read the horizon through
// these functions. Whoever sets a horizon refuses points outside one turn
// (strayPoint), so that each direction has one height.

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace HorizonMask
{
// One turn of the horizon, degrees.
constexpr double TURN = 360.0;
// The turn the diagrams draw, from north to north.
constexpr double TURN_START = -180.0;
constexpr double TURN_END = 180.0;

// The height (degrees) of the horizon in the direction azimuth (degrees, in
// any turn): the height of a point at that azimuth, else the linear
// interpolation between its two neighbours round the loop. 0 (the flat
// horizon) for a mask without points, the point's height for a single point;
// the first point's height for an azimuth that is not a number.
double elevationAt(const std::map<double, double>& mask, double azimuth);

// The mean height (degrees) over the whole turn: the integral of the closed
// piecewise-linear horizon over 360 degrees divided by 360. Points spread
// over more than a turn have no closing line: their mean is over their own
// span. 0 for a mask without points.
double meanElevation(const std::map<double, double>& mask);

// The horizon from north to north for drawing it from -180 to 180: the
// mask's points in ascending azimuth, preceded by the height at north at
// -180 and followed by it at 180 where the mask holds no point there.
std::vector<std::pair<double, double>> outline(const std::map<double, double>& mask);

// The azimuth (degrees from south, positive west, within the turn from -180
// up to 180) of a direction given from the equator, positive west, as a
// site measures the sun's and its planes' azimuths. On the equator and north
// of it the equator lies south and the two are one; south of it the equator
// lies north, and the direction is mirrored across the east-west line (from
// the equator a, from south 180 - a): east and west stay where they are,
// north and south change places. Not a number stays not a number.
double fromEquator(double azimuthFromEquator, bool southOfEquator);

// The first point of mask (in ascending azimuth) that is no point of one turn
// of the horizon: its azimuth outside the turn from -180 (north, included) up
// to 180 (north again, excluded), or its elevation not a finite number. None
// when every point is one. Held, such a point would give one direction two
// heights (points at -180 and at 180) or make the mean height infinite.
std::optional<std::pair<double, double>> strayPoint(const std::map<double, double>& mask);

// Refuses a horizon that holds a stray point (strayPoint): throws
// C_ZarkelException naming the point, in the designer's language.
void refuseStrayPoints(const std::map<double, double>& mask);
} // namespace HorizonMask
