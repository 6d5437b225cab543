#include "geodesy/C_SunTransit.h"

#include "SunTransitTestSupport.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/MathsConstants.h"
#include "platform/astro/CAADate.h"
#include "platform/astro/CAARefraction.h"
#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

namespace
{
using SunTransitTest::angleDifferenceDeg;
using TestSupport::ReferenceTable;

constexpr double MINUTE = 1.0 / 1440.0;

class SunTransit : public SunTransitTest::WithEarth
{
protected:
    C_SunTransit computed(double latitudeDeg, double longitudeDeg, double startJD, int step = 10)
    {
        C_SunTransit transit;
        transit.setDate(startJD);
        transit.setOrigin(place(latitudeDeg, longitudeDeg));
        transit.setComputationTimeStep(step);
        transit.computeTransit();
        return transit;
    }
    // The stored sample at a number of minutes after the start.
    static const C_SunPositionElement& sample(const C_SunTransit& transit, int minutes)
    {
        const auto& byDate = transit.getDataSetByDate();
        const auto it = byDate.find(transit.getDate() + minutes / 1440.0);
        EXPECT_TRUE(it != byDate.end()) << minutes;
        return *it;
    }
    static void expectSame(const C_SunPositionElement& a, const C_SunPositionElement& b)
    {
        EXPECT_EQ(a.m_Date, b.m_Date);
        EXPECT_EQ(a.m_Azimuth, b.m_Azimuth);
        EXPECT_EQ(a.m_Elevation, b.m_Elevation);
        EXPECT_EQ(a.m_RadiusVector, b.m_RadiusVector);
        EXPECT_EQ(a.m_SemiDiameter, b.m_SemiDiameter);
    }
};

const double PARIS_MIDSUMMER = 2455003.5; // 2009-06-21 00:00

TEST_F(SunTransit, DefaultsAndQueriesWithoutSamples)
{
    C_SunTransit transit;
    EXPECT_EQ(transit.getDate(), CAADate(2008, 1, 1.0, true).Julian());
    EXPECT_EQ(transit.getDate(), 2454466.5);
    EXPECT_EQ(transit.getComputationTimeStep(), 10);
    EXPECT_EQ(transit.getOrigin().get_Lat(), 0.0);
    EXPECT_EQ(transit.getOrigin().get_Lon(), 0.0);
    EXPECT_EQ(transit.getOrigin().get_Alt(), 0.0);
    EXPECT_TRUE(transit.getDataSetByDate().empty());
    // Without samples a date query computes exactly; azimuth and culmination queries refuse.
    const C_SunPositionElement exact = transit.getExactSunPositionElementsAtDate(2454466.75);
    expectSame(transit.getSunPosAtDate(2454466.75), exact);
    expectSame(transit.getSunPosAtTime(6.0), exact);
    EXPECT_THROW(transit.getSunPosAtAzimuth(1.0), C_ZarkelException);
    EXPECT_THROW(transit.getZenithElements(), C_ZarkelException);
}

TEST_F(SunTransit, SamplingSteps)
{
    C_SunTransit transit = computed(48.8566, 2.3522, PARIS_MIDSUMMER);
    const auto& byDate = transit.getDataSetByDate();
    ASSERT_EQ(byDate.size(), 145u);
    EXPECT_EQ(byDate.begin()->m_Date, PARIS_MIDSUMMER);
    EXPECT_EQ(std::prev(byDate.end())->m_Date, PARIS_MIDSUMMER + 1.0);
    EXPECT_EQ(transit.getDataSetByAzimuth().size(), 145u);
    double previous = -1.0;
    for (const C_SunPositionElement& e : transit.getDataSetByAzimuth())
    {
        EXPECT_GT(e.m_Azimuth, previous);
        EXPECT_LT(e.m_Azimuth, Maths::DEUX_PI);
        EXPECT_GT(e.m_RadiusVector, 1.01); // aphelion season
        EXPECT_NEAR(e.m_SemiDiameter, 959.63 / e.m_RadiusVector / 3600.0 * Maths::PI / 180.0, 1e-15);
        previous = e.m_Azimuth;
    }

    transit.setComputationTimeStep(7);
    transit.computeTransit();
    ASSERT_EQ(byDate.size(), 206u);
    EXPECT_EQ(std::prev(byDate.end())->m_Date, PARIS_MIDSUMMER + 1435 / 1440.0);

    // A step of a day or more: one sample, returned as it is for every instant.
    transit.setComputationTimeStep(1441);
    transit.computeTransit();
    ASSERT_EQ(byDate.size(), 1u);
    expectSame(transit.getSunPosAtTime(13.0), *byDate.begin());
    expectSame(transit.getSunPosAtDate(PARIS_MIDSUMMER + 5.0), *byDate.begin());
    expectSame(transit.getSunPosAtAzimuth(2.0), *byDate.begin());

    // A step of zero or less is refused and the samples held stay.
    for (int step : {0, -10})
    {
        transit.setComputationTimeStep(step);
        EXPECT_EQ(transit.getComputationTimeStep(), step);
        EXPECT_THROW(transit.computeTransit(), C_ZarkelException);
        EXPECT_EQ(byDate.size(), 1u);
    }
}

TEST_F(SunTransit, QueriesByTimeAndDate)
{
    const C_SunTransit transit = computed(48.8566, 2.3522, PARIS_MIDSUMMER);
    expectSame(transit.getSunPosAtTime(12.0), sample(transit, 720));
    expectSame(transit.getSunPosAtTime(0.0), sample(transit, 0));
    expectSame(transit.getSunPosAtTime(24.0), sample(transit, 1440));

    // Between two samples by day: a plain linear interpolation of every quantity.
    for (double hours : {12.1, 7.77})
    {
        SCOPED_TRACE(hours);
        const int first = static_cast<int>(hours * 6.0) * 10;
        const C_SunPositionElement& a = sample(transit, first);
        const C_SunPositionElement& b = sample(transit, first + 10);
        const C_SunPositionElement r = transit.getSunPosAtTime(hours);
        EXPECT_EQ(r.m_Date, PARIS_MIDSUMMER + hours / 24.0);
        const double t = (r.m_Date - a.m_Date) / (b.m_Date - a.m_Date);
        EXPECT_NEAR(t, (hours * 60.0 - first) / 10.0, 1e-6);
        EXPECT_DOUBLE_EQ(r.m_Elevation, b.m_Elevation * t + a.m_Elevation * (1 - t));
        EXPECT_DOUBLE_EQ(r.m_Azimuth, b.m_Azimuth * t + a.m_Azimuth * (1 - t));
        EXPECT_DOUBLE_EQ(r.m_RadiusVector, b.m_RadiusVector * t + a.m_RadiusVector * (1 - t));
        EXPECT_DOUBLE_EQ(r.m_SemiDiameter, b.m_SemiDiameter * t + a.m_SemiDiameter * (1 - t));
        const C_SunPositionElement exact = transit.getExactSunPositionElementsAtDate(r.m_Date);
        EXPECT_NEAR(r.m_Elevation, exact.m_Elevation, 0.03 * Units::DEG_TO_RAD);
        EXPECT_NEAR(r.m_Azimuth, exact.m_Azimuth, 0.1 * Units::DEG_TO_RAD);
    }
    // Beyond the day, extrapolated from the two nearest samples. Around midnight in Paris
    // the Sun is due north, so these samples lie either side of north: the azimuth goes on
    // round the circle and lands near the exact one.
    struct Case
    {
        double hours;
        int a;
        int b;
    };
    for (const Case& c : {Case{25.0, 1430, 1440}, Case{-1.0, 0, 10}})
    {
        SCOPED_TRACE(c.hours);
        const C_SunPositionElement& a = sample(transit, c.a);
        const C_SunPositionElement& b = sample(transit, c.b);
        const C_SunPositionElement r = transit.getSunPosAtTime(c.hours);
        EXPECT_EQ(r.m_Date, PARIS_MIDSUMMER + c.hours / 24.0);
        const double t = (r.m_Date - a.m_Date) / (b.m_Date - a.m_Date);
        EXPECT_NEAR(t, (c.hours * 60.0 - c.a) / (c.b - c.a), 1e-6);
        EXPECT_NEAR(r.m_Elevation, b.m_Elevation * t + a.m_Elevation * (1 - t), 1e-12);
        EXPECT_GE(r.m_Azimuth, 0.0);
        EXPECT_LT(r.m_Azimuth, Maths::DEUX_PI);
        const C_SunPositionElement exact = transit.getExactSunPositionElementsAtDate(r.m_Date);
        EXPECT_NEAR(angleDifferenceDeg(r.m_Azimuth * Units::RAD_TO_DEG, exact.m_Azimuth * Units::RAD_TO_DEG), 0.0, 2.0);
    }
}

TEST_F(SunTransit, AzimuthStaysOnTheCircleAcrossNorth)
{
    // Honolulu at the June solstice: the Sun culminates to the north, so the samples on
    // either side of noon lie either side of north (near 2 pi and near 0).
    const C_SunTransit transit = computed(21.3069, -157.8583, PARIS_MIDSUMMER);
    const C_SunPositionElement zenith = transit.getZenithElements();
    EXPECT_GT(std::cos(zenith.m_Azimuth), 0.99);
    const double noonHours = (zenith.m_Date - PARIS_MIDSUMMER) * 24.0;
    bool crossed = false;
    for (double h = noonHours - 0.5; h <= noonHours + 0.5; h += 1.0 / 60.0)
    {
        const C_SunPositionElement r = transit.getSunPosAtTime(h);
        ASSERT_GE(r.m_Azimuth, 0.0) << h;
        ASSERT_LT(r.m_Azimuth, Maths::DEUX_PI) << h;
        const C_SunPositionElement exact = transit.getExactSunPositionElementsAtDate(r.m_Date);
        ASSERT_LT(std::fabs(angleDifferenceDeg(r.m_Azimuth * Units::RAD_TO_DEG, exact.m_Azimuth * Units::RAD_TO_DEG)),
                  10.0)
            << h; // never through the south (near the zenith the azimuth sweeps fast between samples)
        crossed = crossed || r.m_Azimuth > 6.0;
    }
    EXPECT_TRUE(crossed);

    // By azimuth: the Sun passes north twice here, the pair of samples found either side
    // of north (the highest and the lowest azimuth) gives one of these passages, where the
    // exact position is indeed due north.
    for (double azimuth : {0.0, Maths::DEUX_PI - 1e-4, 1e-4})
    {
        const C_SunPositionElement north = transit.getSunPosAtAzimuth(azimuth);
        EXPECT_EQ(north.m_Azimuth, azimuth);
        const C_SunPositionElement exact = transit.getExactSunPositionElementsAtDate(north.m_Date);
        EXPECT_NEAR(angleDifferenceDeg(exact.m_Azimuth * Units::RAD_TO_DEG, azimuth * Units::RAD_TO_DEG), 0.0, 0.5);
        EXPECT_NEAR(north.m_Elevation, exact.m_Elevation, 0.05 * Units::DEG_TO_RAD);
    }

    // Paris at night: the Sun passes north at its lower culmination.
    const C_SunTransit paris = computed(48.8566, 2.3522, PARIS_MIDSUMMER);
    const C_SunPositionElement night = paris.getSunPosAtAzimuth(0.0);
    const double hours = std::fmod((night.m_Date - PARIS_MIDSUMMER) * 24.0 + 24.0, 24.0);
    EXPECT_TRUE(hours < 0.5 || hours > 23.5) << hours;
    EXPECT_LT(night.m_Elevation, -17.0 * Units::DEG_TO_RAD);
    // East in the morning, west in the evening, interpolated between two samples.
    const C_SunPositionElement east = paris.getSunPosAtAzimuth(Maths::DEMI_PI);
    const C_SunPositionElement exactEast = paris.getExactSunPositionElementsAtDate(east.m_Date);
    EXPECT_NEAR(exactEast.m_Azimuth, Maths::DEMI_PI, 0.05 * Units::DEG_TO_RAD);
    EXPECT_NEAR(east.m_Elevation, exactEast.m_Elevation, 0.02 * Units::DEG_TO_RAD);
}

TEST_F(SunTransit, CulminationAtTheVertexOrAtTheEndOfTheDay)
{
    const C_SunTransit transit = computed(48.8566, 2.3522, PARIS_MIDSUMMER);
    const C_SunPositionElement zenith = transit.getZenithElements();
    expectSame(zenith, transit.getExactSunPositionElementsAtDate(zenith.m_Date));
    for (const C_SunPositionElement& e : transit.getDataSetByDate())
        EXPECT_GE(zenith.m_Elevation, e.m_Elevation);
    EXPECT_NE(std::fmod((zenith.m_Date - PARIS_MIDSUMMER) * 1440.0, 10.0), 0.0);

    // At 175.9 degrees east on 2 November 2009 the Sun culminates at about 00:00 UT, so
    // the highest sample is the first or the last one and comes back as it is.
    const C_SunTransit suva = computed(-18.1248, 175.9, CAADate(2009, 11, 2.0, true).Julian());
    const C_SunPositionElement edge = suva.getZenithElements();
    const auto& byDate = suva.getDataSetByDate();
    EXPECT_TRUE(edge.m_Date == byDate.begin()->m_Date || edge.m_Date == std::prev(byDate.end())->m_Date);
    expectSame(edge, edge.m_Date == byDate.begin()->m_Date ? *byDate.begin() : *std::prev(byDate.end()));
}

TEST_F(SunTransit, CopiesAnswerAlikeAndKeepTheirSamples)
{
    C_SunTransit original = computed(-33.8688, 151.2093, PARIS_MIDSUMMER);
    C_SunTransit copy(original);
    C_SunTransit assigned;
    assigned = original;
    for (const C_SunTransit* t : {&copy, &assigned})
    {
        EXPECT_EQ(t->getDataSetByAzimuth().size(), 145u);
        expectSame(t->getSunPosAtTime(3.3), original.getSunPosAtTime(3.3));
        expectSame(t->getSunPosAtAzimuth(1.0), original.getSunPosAtAzimuth(1.0));
        expectSame(t->getZenithElements(), original.getZenithElements());
        EXPECT_EQ(t->getOrigin(), original.getOrigin());
    }
    // A new date without recomputing: the times map onto the old samples from the new start.
    copy.setDate(PARIS_MIDSUMMER + 0.5);
    expectSame(copy.getSunPosAtTime(2.0), original.getSunPosAtTime(14.0));
    const C_SunPositionElement beyond = copy.getSunPosAtTime(13.0); // extrapolated past the last sample
    EXPECT_EQ(beyond.m_Date, PARIS_MIDSUMMER + 0.5 + 13.0 / 24.0);
    // The original is untouched.
    EXPECT_EQ(original.getDate(), PARIS_MIDSUMMER);

    // Copies share the samples until one of them is recomputed: each then answers from
    // its own, whichever of them is recomputed.
    const C_SunPositionElement before = original.getSunPosAtTime(3.3);
    const auto& originalSamples = original.getDataSetByDate();
    copy.setOrigin(place(48.8566, 2.3522));
    copy.setComputationTimeStep(7);
    copy.computeTransit();
    EXPECT_EQ(copy.getDataSetByDate().size(), 206u);
    EXPECT_EQ(originalSamples.size(), 145u);
    expectSame(original.getSunPosAtTime(3.3), before);
    expectSame(assigned.getSunPosAtTime(3.3), before);
    original.setComputationTimeStep(30);
    original.computeTransit();
    EXPECT_EQ(original.getDataSetByDate().size(), 49u);
    EXPECT_EQ(assigned.getDataSetByDate().size(), 145u);
    expectSame(assigned.getSunPosAtTime(3.3), before);
    EXPECT_EQ(copy.getDataSetByDate().size(), 206u);
    // A transit alone with its samples refills them in place: a reference follows.
    const auto& own = copy.getDataSetByDate();
    copy.setComputationTimeStep(10);
    copy.computeTransit();
    EXPECT_EQ(own.size(), 145u);
    // A move leaves the source its samples.
    C_SunTransit moved(std::move(assigned));
    EXPECT_EQ(moved.getDataSetByDate().size(), 145u);
    EXPECT_EQ(assigned.getDataSetByDate().size(), 145u);
}

// ---------------------------------------------------------------- reference places

class SunTransitReference : public SunTransit
{
protected:
    const C_SunTransit& transitFor(const ReferenceTable& table, std::size_t i)
    {
        const std::pair<double, double> key(table(i, "start_jd"), table(i, "latitude_deg") * 1000.0 + table(i, "longitude_deg"));
        auto found = m_Transits.find(key);
        if (found == m_Transits.end())
        {
            const C_SunTransit t = computed(table(i, "latitude_deg"), table(i, "longitude_deg"), table(i, "start_jd"));
            // The observer of the references stands at the geocentric latitude of the point.
            EXPECT_NEAR(t.getOrigin().get_Xsi() * Units::RAD_TO_DEG, table(i, "geocentric_latitude_deg"), 1e-9);
            found = m_Transits.emplace(key, std::make_unique<C_SunTransit>(t)).first;
        }
        return *found->second;
    }
    // The sampled position at a whole multiple of the step, else the exact one.
    static C_SunPositionElement positionAt(const C_SunTransit& t, double minutes, double jd)
    {
        if (std::fmod(minutes, 10.0) == 0.0)
        {
            const C_SunPositionElement e = t.getSunPosAtTime(minutes / 60.0);
            EXPECT_NEAR(e.m_Date, jd, 1e-9);
            return e;
        }
        return t.getExactSunPositionElementsAtDate(jd);
    }

    std::map<std::pair<double, double>, std::unique_ptr<C_SunTransit>> m_Transits;
};

TEST_F(SunTransitReference, AstronomiaAzimuthAndApparentElevation)
{
    const ReferenceTable table("suntransit/transit_astronomia.tsv");
    ASSERT_GT(table.size(), 800u);
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "row " << i + 2);
        const C_SunPositionElement e = positionAt(transitFor(table, i), table(i, "minutes"), table(i, "jd"));
        EXPECT_NEAR(angleDifferenceDeg(e.m_Azimuth * Units::RAD_TO_DEG, table(i, "azimuth_deg")), 0.0, 0.01);
        const double apparent = table(i, "apparent_elevation_deg");
        const double trueAltitude = table(i, "true_altitude_deg");
        if (!std::isnan(apparent))
        {
            EXPECT_NEAR(e.m_Elevation * Units::RAD_TO_DEG, apparent, 0.01);
        }
        else // further below the horizon, our own continuation of the refraction
        {
            EXPECT_NEAR(e.m_Elevation * Units::RAD_TO_DEG,
                        trueAltitude + CAARefraction::RefractionFromTrue(trueAltitude, 1010, 10), 0.01);
        }
    }
}

TEST_F(SunTransitReference, EphemCrossCheck)
{
    // ephem's Sun is topocentric and its refraction its own: positions are compared
    // through the true altitude with our refraction added, azimuths scaled by the
    // cosine of the altitude (near the zenith any azimuth is the same place).
    const ReferenceTable table("suntransit/transit_ephem.tsv");
    ASSERT_GT(table.size(), 800u);
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "row " << i + 2);
        const C_SunPositionElement e = positionAt(transitFor(table, i), table(i, "minutes"), table(i, "jd"));
        const double trueAltitude = table(i, "true_altitude_deg");
        EXPECT_NEAR(angleDifferenceDeg(e.m_Azimuth * Units::RAD_TO_DEG, table(i, "azimuth_deg"))
                        * std::cos(trueAltitude * Units::DEG_TO_RAD),
                    0.0, 0.01);
        EXPECT_NEAR(e.m_Elevation * Units::RAD_TO_DEG,
                    trueAltitude + CAARefraction::RefractionFromTrue(trueAltitude, 1010, 10), 0.01);
        if (trueAltitude > 5.0)
        {
            EXPECT_NEAR(e.m_Elevation * Units::RAD_TO_DEG, table(i, "apparent_elevation_deg"), 0.01);
        }
    }
}

TEST_F(SunTransitReference, Culminations)
{
    // Culmination proper: the instant of greatest altitude (ephem, golden-section search).
    // Within 30 s and 0.01 degree, except where the Sun culminates within 5 degrees of the
    // zenith: there the altitude peaks sharply and the parabola through the highest sample
    // and its neighbours ten minutes away places the vertex up to about 35 s off (0.03 degree).
    const ReferenceTable table("suntransit/culmination_ephem.tsv");
    ASSERT_GT(table.size(), 70u);
    int compared = 0;
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "row " << i + 2);
        const C_SunTransit& t = transitFor(table, i);
        const C_SunPositionElement zenith = t.getZenithElements();
        const auto& byDate = t.getDataSetByDate();
        if (zenith.m_Date == byDate.begin()->m_Date || zenith.m_Date == std::prev(byDate.end())->m_Date)
        {
            // The highest of the span is at one of its ends (a culmination near 00:00 UT, or a
            // polar Sun climbing from day to day): that sample comes back as it is.
            for (const C_SunPositionElement& e : byDate)
                EXPECT_LE(e.m_Elevation, zenith.m_Elevation);
            continue;
        }
        ++compared;
        const double elevation = table(i, "apparent_elevation_deg");
        const bool nearZenith = elevation > 85.0;
        EXPECT_NEAR(zenith.m_Date, table(i, "culmination_jd"), (nearZenith ? 40.0 : 30.0) / 86400.0);
        if (elevation > 5.0)
        {
            EXPECT_NEAR(zenith.m_Elevation * Units::RAD_TO_DEG, elevation, nearZenith ? 0.03 : 0.01);
        }
    }
    EXPECT_GT(compared, 60);
}
} // namespace

// ---------------------------------------------------------------- samples against the full series

// The samples take the slow part of the Sun's place from a polynomial through a few
// evaluations of the full series over the day: every sample must stay within 1e-8 rad of
// the position computed with the full series at its own instant. Both poles, the date
// line from either side, both hemispheres, the equinox (the Sun's longitude passes 360
// degrees during the day), the solstices and the years the program computes (2008 and
// 2009), and years well away from them.
TEST_F(SunTransit, EverySampleFollowsTheFullSeriesWithin1e8Radian)
{
    struct Case
    {
        const char* where;
        double latitudeDeg;
        double longitudeDeg;
        int year;
        int month;
        double day;
        int step;
    };
    const Case cases[] = {
        {"Paris, June solstice", 48.8566, 2.3522, 2009, 6, 21.0, 10},
        {"North pole, midnight Sun", 90.0, 0.0, 2009, 6, 21.0, 10},
        {"North pole, polar night", 90.0, -120.0, 2008, 12, 21.0, 10},
        {"South pole, midnight Sun", -90.0, 0.0, 2008, 12, 21.0, 10},
        {"South pole, polar night", -90.0, 45.0, 2009, 6, 21.0, 7},
        {"Date line, east side", -18.1248, 179.9999, 2009, 11, 2.0, 10},
        {"Date line, west side", -18.1248, -179.9999, 2009, 11, 2.0, 10},
        {"Date line, equator", 0.0, 180.0, 2008, 1, 1.0, 10},
        {"Gulf of Guinea, March equinox", 0.0, 0.0, 2009, 3, 20.0, 10},
        {"Quito, March equinox (Sun near the zenith)", -0.1807, -78.4678, 2008, 3, 20.0, 10},
        {"Honolulu, June solstice", 21.3069, -157.8583, 2009, 6, 21.0, 10},
        {"Sydney, September equinox", -33.8688, 151.2093, 2009, 9, 23.0, 7},
        {"Tromso, October, step of one minute", 69.6492, 18.9553, 2009, 10, 15.0, 1},
        {"Cape Town, 1990", -33.9249, 18.4241, 1990, 2, 14.0, 10},
        {"Reykjavik, 2050", 64.1466, -21.9426, 2050, 8, 1.0, 15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.where);
        const C_SunTransit transit = computed(c.latitudeDeg, c.longitudeDeg,
                                              CAADate(c.year, c.month, c.day, true).Julian(), c.step);
        ASSERT_EQ(transit.getDataSetByDate().size(), static_cast<std::size_t>(1440 / c.step + 1));
        double azimuth = 0.0, elevation = 0.0, radius = 0.0, semiDiameter = 0.0;
        for (const C_SunPositionElement& e : transit.getDataSetByDate())
        {
            const C_SunPositionElement full = transit.getExactSunPositionElementsAtDate(e.m_Date);
            ASSERT_EQ(e.m_Date, full.m_Date);
            double turn = std::fabs(e.m_Azimuth - full.m_Azimuth);
            turn = std::min(turn, Maths::DEUX_PI - turn);
            azimuth = std::max(azimuth, turn);
            elevation = std::max(elevation, std::fabs(e.m_Elevation - full.m_Elevation));
            radius = std::max(radius, std::fabs(e.m_RadiusVector - full.m_RadiusVector));
            semiDiameter = std::max(semiDiameter, std::fabs(e.m_SemiDiameter - full.m_SemiDiameter));
        }
        EXPECT_LE(azimuth, 1e-8);
        EXPECT_LE(elevation, 1e-8);
        EXPECT_LE(radius, 1e-10); // astronomical units
        EXPECT_LE(semiDiameter, 1e-12);
    }
}
