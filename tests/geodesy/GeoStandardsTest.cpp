/*
 * Pins the shared geodesy constants, and the ellipsoid, translation, rotation and scale terms of
 * each predefined geodesic system.
 */
#include "geodesy/GeoStandards.h"

#include <gtest/gtest.h>

using namespace Geo;

TEST(GeoStandards, ComputedConstants)
{
    // In radians, about 2.33723 degrees.
    EXPECT_NEAR(PARIS_LON, 0.0407923443319766, 1e-16);
    EXPECT_EQ(EPSILON_IGN, 8.881784197001252e-16);
    EXPECT_EQ(GEOMAX_ITERATIONS, 100.0);
}

TEST(GeoStandards, ObjectsAndTheirParameters)
{
    // Two names for one object, so code that compares ellipsoids by address gets the same answer
    // with either.
    EXPECT_EQ(&International_1924_Ellipsoid, &Hayford_1909_Ellipsoid);
    EXPECT_EQ(WGS84_Ellipsoid.get_a(), 6378137.0);
    EXPECT_EQ(Clark_1880_Ellipsoid.get_a(), 6378249.2);
    struct Case
    {
        const C_GeodesicSystem* system;
        const char* name;
        const C_Ellipsoid* ellipsoid;
        double tx, ty, tz;
    };
    const Case cases[] = {{&WGS84_System, "WGS84 Datum", &WGS84_Ellipsoid, 0, 0, 0},
                          {&ED50_System, "ED50 Datum", &Hayford_1909_Ellipsoid, -84, -97, -117},
                          {&NTF_System, "NTF Datum", &Clark_1880_Ellipsoid, -168, -60, 320},
                          {&RGF93_System, "RGF93 Datum", &IAG_GRS_80_Ellipsoid, 0, 0, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.system->get_Name(), c.name);
        // Compares identity, not values: a system holding its own copy of the ellipsoid would fail
        // even with equal radii.
        EXPECT_EQ(&c.system->get_Ellipsoid(), c.ellipsoid);
        EXPECT_EQ(c.system->get_T()[0], c.tx);
        EXPECT_EQ(c.system->get_T()[1], c.ty);
        EXPECT_EQ(c.system->get_T()[2], c.tz);
        EXPECT_EQ(c.system->get_D(), 0.0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.system->get_R()[i], 0.0);
    }
}
