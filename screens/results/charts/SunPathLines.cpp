/*
 * Samples the site's sun positions by time of day or by month, converts them to degrees, drops
 * those below the horizon if asked, and cuts the rest into drawable pieces. Both path functions
 * end in the same filter and cut, so day paths and hour loops follow the same rules.
 */
#include "screens/results/charts/SunPathLines.h"

#include "foundation/Units.h"
#include "model/solar/C_PVSite.h"

#include <cmath>

namespace SunPathLines
{
namespace
{
// The pieces of a line whose positions below the horizon may be left out.
std::vector<Polyline> piecesOf(const Polyline& positions, BelowHorizon below)
{
    if (below == BelowHorizon::Drawn)
        return breakAtNorth(positions);
    Polyline kept;
    kept.reserve(positions.size());
    // Filtered before the cut, so the azimuth jump is measured between positions that are kept,
    // and no piece ends up empty.
    for (const Point& p : positions)
        if (p.second >= 0.0)
            kept.push_back(p);
    return breakAtNorth(kept);
}
} // namespace

Point sunPosition(const C_PVSite& site, int month, double hours)
{
    const C_SunPositionElement position = site.getSunPosAtLegalTime(month, hours);
    return Point(position.m_Azimuth * Units::RAD_TO_DEG, position.m_Elevation * Units::RAD_TO_DEG);
}

Polyline sunPathSamples(const C_PVSite& site, int month)
{
    Polyline samples;
    samples.reserve(SAMPLES_PER_DAY);
    for (int k = 0; k < SAMPLES_PER_DAY; ++k)
        samples.push_back(sunPosition(site, month, k * SAMPLE_STEP_MINUTES / 60.0));
    return samples;
}

Polyline hourLoop(const C_PVSite& site, double hours)
{
    Polyline loop;
    loop.reserve(13);
    for (int month = 0; month < 12; ++month)
        loop.push_back(sunPosition(site, month, hours));
    return loop;
}

std::vector<Polyline> breakAtNorth(const Polyline& positions)
{
    std::vector<Polyline> pieces;
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        // The first position opens the first piece, so back() is valid. From 350 to 10 degrees the
        // difference is 340, which starts a new piece; from 170 to 190 it is 20.
        if (i == 0 || std::fabs(positions[i].first - positions[i - 1].first) >= 180.0)
            pieces.emplace_back();
        pieces.back().push_back(positions[i]);
    }
    return pieces;
}

std::vector<Polyline> dayPath(const C_PVSite& site, int month, BelowHorizon below)
{
    return piecesOf(sunPathSamples(site, month), below);
}

std::vector<Polyline> hourLoopPath(const C_PVSite& site, double hours, BelowHorizon below)
{
    Polyline loop = hourLoop(site, hours);
    // If January is below the horizon and left out, both its copies go and the loop stays open.
    loop.push_back(loop.front());
    return piecesOf(loop, below);
}

double leaderTime(int month)
{
    // Months count from 0: June (5) gives 10:00, December (11) gives 14:48.
    if (month < 6)
        return 10.0 + (40.0 - 8.0 * month) / 60.0;
    return 14.0 + (8.0 + 8.0 * (month - 6)) / 60.0;
}
} // namespace SunPathLines
