// The sun's lines of the sun-path charts without a window, for sites whose sun
// passes north: the pieces hold every position drawn, in order, none of their
// segments runs across more than half the chart, and they are cut where the
// sun passes north as python3-ephem tells it.

#include "screens/results/charts/SunPathLines.h"

#include "geodesy/C_Earth.h"
#include "model/solar/C_PVSite.h"

#include "support/NorthCrossingSites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace SunPathLines;

namespace
{
// The positions a chart draws of a line: all, or those at or above the horizon.
Polyline drawnPositions(const Polyline& positions, BelowHorizon below)
{
    Polyline drawn;
    for (const Point& p : positions)
        if (below == BelowHorizon::Drawn || p.second >= 0.0)
            drawn.push_back(p);
    return drawn;
}

// The pieces hold the drawn positions, in order, and no segment of a piece
// spans half a turn of azimuth (half the chart) or more.
void expectPiecesOf(const Polyline& drawn, const std::vector<Polyline>& pieces, const std::string& what)
{
    Polyline joined;
    for (const Polyline& piece : pieces)
    {
        EXPECT_FALSE(piece.empty()) << what;
        for (std::size_t i = 1; i < piece.size(); ++i)
            EXPECT_LT(std::fabs(piece[i].first - piece[i - 1].first), 180.0)
                << what << ": from " << piece[i - 1].first << " to " << piece[i].first;
        joined.insert(joined.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(joined, drawn) << what;
}

// The angle (degrees) between two directions of the sky given as positions.
double separation(const Point& a, const Point& b)
{
    const double r = std::acos(-1.0) / 180.0;
    const double cosine = std::sin(a.second * r) * std::sin(b.second * r) +
                          std::cos(a.second * r) * std::cos(b.second * r) * std::cos((a.first - b.first) * r);
    return std::acos(std::min(1.0, cosine)) / r;
}

class SunPathLinesTest : public ::testing::Test
{
protected:
    Geo::C_Earth m_Earth;
};

TEST_F(SunPathLinesTest, EveryLineKeepsItsPositionsAndNoSegmentCrossesTheChart)
{
    for (const TestSupport::NorthCrossingSite& where : TestSupport::northCrossingSites())
    {
        C_PVSite site;
        where.place(site, m_Earth);
        for (BelowHorizon below : {BelowHorizon::Drawn, BelowHorizon::LeftOut})
        {
            const std::string mode = where.name + (below == BelowHorizon::Drawn ? " all" : " above the horizon");
            for (int month = 0; month < 12; ++month)
                expectPiecesOf(drawnPositions(sunPathSamples(site, month), below), dayPath(site, month, below),
                               mode + ", day of month " + std::to_string(month));
            for (int hour = 0; hour < 24; ++hour)
            {
                Polyline loop = hourLoop(site, hour);
                loop.push_back(loop.front());
                expectPiecesOf(drawnPositions(loop, below), hourLoopPath(site, hour, below),
                               mode + ", loop of " + std::to_string(hour) + " h");
            }
        }
    }
}

// Above the horizon a day path is cut once, between a position east and one
// west of north, on the days the sun culminates north; the noon loop at every
// passage north of its months' noon sun.
TEST_F(SunPathLinesTest, LinesAreCutWhereTheSunPassesNorth)
{
    for (const TestSupport::NorthCrossingSite& where : TestSupport::northCrossingSites())
    {
        C_PVSite site;
        where.place(site, m_Earth);
        for (int month = 0; month < 12; ++month)
        {
            SCOPED_TRACE(where.name + " month " + std::to_string(month));
            const std::vector<Polyline> pieces = dayPath(site, month, BelowHorizon::LeftOut);
            ASSERT_EQ(pieces.size(), where.culminatesNorth[month] ? 2u : 1u);
            if (pieces.size() == 2)
            {
                const double before = pieces[0].back().first, after = pieces[1].front().first;
                EXPECT_TRUE((before < 90.0 && after > 270.0) || (before > 270.0 && after < 90.0))
                    << before << " then " << after;
            }
            // The noon sun stands where ephem puts it, within the two tenths
            // of a degree of the transits' geocentric latitude and their own
            // refraction (measured on the sky: near the zenith the azimuth
            // itself swings with the slightest difference).
            const Point noon = sunPosition(site, month, 12.0);
            EXPECT_LT(separation(noon, Point(where.noonAzimuth[month], where.noonElevation[month])), 0.3);
        }
        EXPECT_EQ(hourLoopPath(site, 12.0, BelowHorizon::LeftOut).size(), 1u + where.noonLoopCrossings())
            << where.name;
    }
}
} // namespace
