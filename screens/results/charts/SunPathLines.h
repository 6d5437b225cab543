#pragma once
// The sun's lines of a site's sun-path chart, computed without a window so
// that every chart draws the same ones (the far-horizon editor's diagram, the
// report's sun-path page): each month's day path, the hour loops (one time of
// day through the twelve months) and the times of the month leader lines.
//
// Positions are (azimuth, elevation) in degrees, the azimuth counted from
// north, clockwise, 0 to 360. The charts run from north (left edge) through
// east, south and west to north again (right edge): a line that passes north
// leaves the chart at one edge and comes back at the other, so it is drawn as
// pieces, broken wherever the azimuth jumps by 180 degrees or more between two
// consecutive positions (the shorter way between them then crosses north).

#include <utility>
#include <vector>

class C_PVSite;

namespace SunPathLines
{
using Point = std::pair<double, double>;
using Polyline = std::vector<Point>;

// Step of the day paths' positions, minutes, and their number over a day.
constexpr int SAMPLE_STEP_MINUTES = 10;
constexpr int SAMPLES_PER_DAY = 24 * 60 / SAMPLE_STEP_MINUTES;

// The sun's position on month m's day at a legal time of day in hours: the
// site's own clock, as the production counts hours.
Point sunPosition(const C_PVSite& site, int month, double hours);

// The 144 positions of month m's day, every 10 minutes from 0:00 to 23:50
// legal time.
Polyline sunPathSamples(const C_PVSite& site, int month);

// The positions of the twelve months at one legal time of day, month order.
Polyline hourLoop(const C_PVSite& site, double hours);

// A line of positions broken into pieces wherever the azimuth jumps by 180
// degrees or more between two consecutive positions.
std::vector<Polyline> breakAtNorth(const Polyline& positions);

// What a chart does with the positions below the horizon: it draws them (and
// clips its drawing at the horizon line), or leaves them out, each line
// joining the positions kept on either side of them.
enum class BelowHorizon
{
    Drawn,
    LeftOut
};

// The pieces drawn for month m's day path.
std::vector<Polyline> dayPath(const C_PVSite& site, int month, BelowHorizon below);

// The pieces drawn for the loop of a legal time of day: January to December
// and back to January.
std::vector<Polyline> hourLoopPath(const C_PVSite& site, double hours, BelowHorizon below);

// Time of day (hours) at which month m's leader line leaves its path: 10:40
// less 8 minutes a month for January to June, 14:08 plus 8 minutes a month
// from July.
double leaderTime(int month);
} // namespace SunPathLines
