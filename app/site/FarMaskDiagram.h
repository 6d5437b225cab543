#pragma once
// What the far-horizon mask editor computes without a window: the rules that
// keep its point list, the lines of that list, the sun-path diagram's pixel
// mapping, the month leader lines, and the split of near-obstacle outlines
// where they cross north. The sun's positions and lines it draws are those of
// every sun-path chart (SunPathLines).
//
// Two azimuth conventions meet here: the mask's (degrees from south, east
// negative: 0 south, -90 east, -180 north, 179 just east of north going west)
// and the diagram's (degrees from north, clockwise, 0 to 360). A mask azimuth
// a is drawn at the diagram azimuth a + 180.

#include "screens/results/charts/SunPathLines.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class C_PVSite;

namespace FarMaskDiagram
{
// The two boundary azimuths of every mask the editor changes.
constexpr double NORTH_AZIMUTH = -180.0;
constexpr double LAST_AZIMUTH = 179.0;

// (azimuth, elevation); the units are those of the function using it.
using SunPathLines::Point;
using SunPathLines::Polyline;

// ------------------------------------------------------------ point list
// The boundary points the editor placed itself (their azimuths), told apart
// from points the designer typed or a file gave at -180 or 179: a point the
// editor placed follows the horizon it closes, one typed keeps its height.
// The editor alone knows which they are; the mask's stored form holds none of it.
using PlacedBoundaries = std::set<double>;

// Inserts the entries at -180 and 179 where they are missing, each at the
// height the horizon has there (HorizonMask::elevationAt: on the line across
// north between its neighbours) to the hundredth of a degree, as the point
// list shows it, so that the horizon stays as it was; an empty mask gets both
// at 0, the flat horizon. An existing entry keeps its elevation. Returns the
// azimuths of the entries inserted.
PlacedBoundaries ensureBoundaryPoints(std::map<double, double>& mask);

// Completes a mask the editor takes in (ensureBoundaryPoints) and returns its
// boundary points that are the editor's: those inserted, and both of a mask
// that holds no points of its own (holdsOwnPoints: the flat horizon of a new
// site, whose boundary points are those the editor places on an empty mask).
PlacedBoundaries completeTakenMask(std::map<double, double>& mask);

// True for an elevation of the skyline: within the mask's range in the table
// of ranges (ValueFields::SITE_MASK_ELEVATION, the nadir to the zenith).
bool isElevation(double elevation);

// True for an azimuth of the mask: within its range in the table of ranges
// (ValueFields::SITE_MASK_AZIMUTH, one turn from north to north).
bool isAzimuth(double azimuth);

// Whether the mask holds points of its own: any entry other than the two
// boundary points at elevation 0 (a flat horizon). Replacing such a mask
// loses them.
bool holdsOwnPoints(const std::map<double, double>& mask);

// Takes in the points imported from a file: into a mask that holds points
// of its own (holdsOwnPoints) each replaces the point of its azimuth and the
// others stay, but for the boundary points the editor placed (placed): one
// the file gives no point for is placed again where the merged horizon runs
// (ensureBoundaryPoints: on the line across north between its neighbours), as
// it comes back after being removed, so that it leaves no notch the file does
// not hold; one the file gives is the file's. A mask that holds none (the flat
// horizon of a new site) becomes the file's points, so that its horizon is
// the file's. placed becomes the boundary points the editor placed after the
// merge. No point imported leaves the mask and placed as they were.
void mergeImported(std::map<double, double>& mask, const std::map<double, double>& imported,
                   PlacedBoundaries& placed);

// What placing a point did, by adding it or by moving one: one rule for both.
enum class Placing
{
    PLACED,        // the point lies at the azimuth's direction with the elevation given
    AZIMUTH_TAKEN, // another point lies at that direction: nothing changed
    NOT_A_POINT    // no azimuth or elevation of the mask, or for a move no point
                   // at the old azimuth: nothing changed
};

// Adds the point of azimuth's direction with the elevation given when the
// azimuth is one (isAzimuth) and the elevation is one (isElevation): the
// direction within the mask's half-open turn (Directions::wrapped), so that
// 180 is north, -180. A point the mask holds at that direction is never
// replaced (AZIMUTH_TAKEN): its elevation is changed by moving it.
Placing addPoint(std::map<double, double>& mask, double azimuth, double elevation);

// One line of the point list: azimuth and elevation as held, each with two
// decimals and as many more as it needs to be read back as the same value,
// as a field shows the number it holds (NumericText::shown), right-aligned
// eight characters wide and after at least one blank.
std::string formatPointLine(double azimuth, double elevation);

// The azimuth of the point on line `line` (from 1) of the point list, which
// lists the mask's entries in ascending azimuth; none for a line beyond them.
std::optional<double> azimuthOfLine(const std::map<double, double>& mask, int line);

// The line (from 1) of the point at that azimuth, or at the same direction in
// another turn (180: the point at -180); 0 when the mask holds none.
int lineOfAzimuth(const std::map<double, double>& mask, double azimuth);

// Moves the point at azimuth `from` to azimuth `to` (the same azimuth: only
// its elevation changes) with the elevation given; `to` is taken within the
// turn, as a point added is (180 is north, -180). Another point is never
// replaced, as addPoint never replaces one.
Placing movePoint(std::map<double, double>& mask, double from, double to, double elevation);

// The line selected after removing line `removed` (from 1) of a list that held
// `countBefore` lines: the same line number, or the one before it when the last
// line was removed.
int lineAfterRemoval(int removed, int countBefore);

// The line selected after the mask was replaced: none (0) stays none; a line
// number beyond the new list's end falls back to line 1.
int lineAfterReplacement(int selected, int lineCount);

// ------------------------------------------------------------ pixel mapping
// The diagram box's top-left corner (x, y): a point of azimuth A (degrees from
// north, clockwise) and elevation E (degrees) lies at (x + 2 + 2 A, y + 361 - 4 E).
struct C_DiagramMapping
{
    int m_X = 0;
    int m_Y = 0;

    double toX(double azimuthFromNorthDeg) const { return m_X + 2.0 + 2.0 * azimuthFromNorthDeg; }
    double toY(double elevationDeg) const { return m_Y + 361.0 - 4.0 * elevationDeg; }
};

// The mask's filled outline, in pixels: the horizon row at the left edge,
// the far horizon from north to north (HorizonMask::outline: north's height at
// both edges, one vertex per entry in ascending azimuth between them), the
// horizon row at the right edge.
Polyline maskPolygon(const std::map<double, double>& mask, const C_DiagramMapping& mapping);

// ------------------------------------------------------------ near obstacles
// One face outline (azimuth from north in [0, 2 pi), elevation; radians) cut
// where it crosses north: the part near azimuth 0 and the part near 2 pi, each
// closed along the north line at the elevation of the point before the crossing.
struct C_OutlineParts
{
    Polyline m_NearZero;
    Polyline m_NearTwoPi;
};
C_OutlineParts splitOutline(const Polyline& outline);

// ------------------------------------------------------------ month leaders
// End of month m's leader line, in pixels, beside the month's name.
Point leaderEnd(int month, const C_DiagramMapping& mapping);
// The month leader lines, in pixels: from the sun's place on month m's path at
// SunPathLines::leaderTime(m) to leaderEnd(m). A month whose sun is below the
// horizon then has no leader: its line would leave the diagram.
std::vector<Polyline> leaderLines(const C_PVSite& site, const C_DiagramMapping& mapping);
} // namespace FarMaskDiagram
