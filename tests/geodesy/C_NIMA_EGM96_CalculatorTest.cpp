/*
 * Checks the gravitational potential U, the centrifugal potential V, their sum W, normal gravity
 * and geoid heights. The calculator reads its coefficients on construction, or again through
 * init_gravitation, and derives the maximum degree from the size of the file. Results with a
 * gradient hold four values, the potential first and then the X, Y and Z derivatives. A file of an
 * impossible size makes the constructor throw, whereas a missing one leaves an uninitialised
 * object whose coefficient-based queries throw. Normal gravity needs no coefficients and works on
 * such an object too.
 */
#include "TerrainTestSupport.h"

#include "foundation/C_ZarkelException.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_NIMA_EGM96_Calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using TerrainTest::pointDeg;

namespace
{
std::string coefficientFile() { return TestSupport::referencePath("egm96/egm96_degree12.bin"); }

// The fields stand in the order of the table's columns, which is the order referenceTable extracts
// them in.
struct Reference
{
    double lat, lon, h, U, dUdX, dUdY, dUdZ, V, gamma, geoid;
};

// Values of an independent numpy/scipy synthesis of the same coefficient file
// (egm96/make_egm96_reference.py).
std::vector<Reference> referenceTable()
{
    // A table that cannot be opened gives no rows rather than an error; the check for eight rows
    // in the first test catches that.
    std::ifstream table(TestSupport::referencePath("egm96/egm96_degree12_reference.csv"));
    std::vector<Reference> rows;
    std::string line;
    while (std::getline(table, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        // Stream extraction splits on blanks, not semicolons. Every field must hold a number,
        // because an empty one would shift the later values one place to the left.
        std::replace(line.begin(), line.end(), ';', ' ');
        std::istringstream in(line);
        Reference r;
        in >> r.lat >> r.lon >> r.h >> r.U >> r.dUdX >> r.dUdY >> r.dUdZ >> r.V >> r.gamma >> r.geoid;
        rows.push_back(r);
    }
    return rows;
}

class EGM96Test : public ::testing::Test
{
protected:
    // Members are built in the order declared and destroyed in reverse, so the Earth exists before
    // the calculator and outlives it.
    Geo::C_Earth m_Earth;
    Geo::C_NIMA_EGM96_Calculator m_Calculator{coefficientFile()};
};

TEST_F(EGM96Test, MatchesAnIndependentSphericalHarmonicSynthesis)
{
    ASSERT_TRUE(m_Calculator.is_Initialized());
    EXPECT_EQ(m_Calculator.get_MaxDegree(), 12);
    const std::vector<Reference> rows = referenceTable();
    ASSERT_EQ(rows.size(), 8u);
    for (const Reference& r : rows)
    {
        const Geo::C_GeoPoint p = pointDeg(r.lat, r.lon, r.h);
        // Near the Earth's surface U is about 6.26e7 m2/s2, so an absolute 1e-6 asks for agreement
        // to some 14 significant digits.
        EXPECT_NEAR(m_Calculator.calc_U(p), r.U, 1e-6) << r.lat << " " << r.lon;
        const std::valarray<double> gradU = m_Calculator.calc_U_gradU(p);
        ASSERT_EQ(gradU.size(), 4u);
        EXPECT_NEAR(gradU[0], r.U, 1e-6);
        EXPECT_NEAR(gradU[1], r.dUdX, 1e-7) << r.lat << " " << r.lon;
        EXPECT_NEAR(gradU[2], r.dUdY, 1e-7) << r.lat << " " << r.lon;
        EXPECT_NEAR(gradU[3], r.dUdZ, 1e-7) << r.lat << " " << r.lon;
        // The tolerance is relative for large V, but the floor of 1.0 keeps it from shrinking to
        // nothing close to the poles, where V tends to zero.
        EXPECT_NEAR(m_Calculator.calc_V(p), r.V, 1e-8 * std::max(1.0, r.V));
        EXPECT_NEAR(m_Calculator.calc_g_Somigliana(p), r.gamma, 1e-12);
        EXPECT_NEAR(m_Calculator.get_GeoidHeightWGS84_m(p), r.geoid, 1e-8) << r.lat << " " << r.lon;
    }
}

TEST_F(EGM96Test, GravityPotentialAddsTheCentrifugalPart)
{
    for (const Reference& r : referenceTable())
    {
        const Geo::C_GeoPoint p = pointDeg(r.lat, r.lon, r.h);
        EXPECT_DOUBLE_EQ(m_Calculator.calc_W(p), m_Calculator.calc_U(p) + m_Calculator.calc_V(p));
        const std::valarray<double> w = m_Calculator.calc_W_gradW(p);
        const std::valarray<double> u = m_Calculator.calc_U_gradU(p);
        const std::valarray<double> v = m_Calculator.calc_V_gradV(p);
        const std::valarray<double> g = m_Calculator.get_Gravity_ms2(p);
        ASSERT_EQ(w.size(), 4u);
        ASSERT_EQ(g.size(), 4u);
        // The centrifugal potential depends only on the distance from the rotation axis, which is
        // Z, so it has no slope along Z.
        EXPECT_DOUBLE_EQ(v[3], 0.0);
        for (std::size_t i = 0; i < 4; ++i)
        {
            EXPECT_DOUBLE_EQ(w[i], u[i] + v[i]);
            // Element 0 is the potential, which is why the norm below starts at index 1. Its band
            // of 9.75 to 9.85 covers both the 9.78 of the equator and the 9.83 of the poles.
            EXPECT_DOUBLE_EQ(g[i], w[i]);
        }
        // Gravity points down, about 9.8 m/s2.
        EXPECT_NEAR(std::sqrt(g[1] * g[1] + g[2] * g[2] + g[3] * g[3]), 9.8, 0.05);
    }
    // On the polar axis the centrifugal potential vanishes and the longitude
    // part of the gradient stays finite.
    const Geo::C_GeoPoint pole = pointDeg(90.0, 0.0, 0.0);
    // A tolerance is needed because the cosine of 90 degrees may come out as about 6e-17 instead
    // of 0. That puts the point some 4e-10 m off the axis, for a V of about 4e-28.
    EXPECT_NEAR(m_Calculator.calc_V(pole), 0.0, 1e-20);
    for (double value : m_Calculator.calc_U_gradU(pole))
        EXPECT_TRUE(std::isfinite(value));
}

TEST_F(EGM96Test, PointsOfOtherSystemsAreConvertedToWgs84)
{
    Geo::C_GeoPoint ntf = pointDeg(45.5, 6.25, 1250.0, Geo::NTF_System);
    // Only the copy is converted, so ntf still reaches the calculator in its own system. Taking
    // its coordinates for WGS84 ones would misplace the point by the length of the NTF
    // translation, about 366 m.
    Geo::C_GeoPoint wgs84(ntf);
    wgs84.change_GeodesicSystem(Geo::WGS84_System);
    EXPECT_DOUBLE_EQ(m_Calculator.get_GeoidHeightWGS84_m(ntf), m_Calculator.get_GeoidHeightWGS84_m(wgs84));
    EXPECT_DOUBLE_EQ(m_Calculator.calc_U(ntf), m_Calculator.calc_U(wgs84));
    EXPECT_DOUBLE_EQ(m_Calculator.calc_g_Somigliana(ntf), m_Calculator.calc_g_Somigliana(wgs84));
    const std::valarray<double> a = m_Calculator.get_Gravity_ms2(ntf);
    const std::valarray<double> b = m_Calculator.get_Gravity_ms2(wgs84);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(a[i], b[i]);
}

TEST(EGM96, SomiglianaGivesThePublishedNormalGravity)
{
    // WGS84 normal gravity: 9.7803253359 m/s2 at the equator, 9.8321849378 m/s2
    // at the poles (NIMA TR8350.2, 2000, table 3.4), the latter to the 1e-8 m/s2
    // that the library's rounded formula constant allows; the formula needs no coefficients.
    Geo::C_Earth earth;
    Geo::C_NIMA_EGM96_Calculator calculator;
    // At the equator the sine of the latitude is zero and the formula reduces to its leading
    // constant, hence the tighter comparison than at the poles.
    EXPECT_DOUBLE_EQ(calculator.calc_g_Somigliana(pointDeg(0.0, 10.0)), 9.7803253359);
    EXPECT_NEAR(calculator.calc_g_Somigliana(pointDeg(90.0, 0.0)), 9.8321849378, 1e-8);
    EXPECT_NEAR(calculator.calc_g_Somigliana(pointDeg(-90.0, 0.0)), 9.8321849378, 1e-8);
    // The height does not enter.
    EXPECT_DOUBLE_EQ(calculator.calc_g_Somigliana(pointDeg(45.0, 0.0, 8000.0)),
                     calculator.calc_g_Somigliana(pointDeg(45.0, 0.0, 0.0)));
}

TEST(EGM96, CoefficientFileSizeGivesTheDegree)
{
    Geo::C_Earth earth;
    TestSupport::TemporaryDirectory folder;
    struct Case
    {
        std::size_t bytes;
        int degree; // -1: refused
    };
    // A file of degree n holds K = (n + 1)(n + 2) / 2 records of 32 bytes. Degree 2 gives 6 x 32 =
    // 192, and degree 360 gives 65341 x 32 = 2090912. The sizes 95, 200 and 2090911 are not
    // multiples of 32.
    const Case cases[] = {
        {2090912, 360}, // EGM96 itself
        {96, 1},        // K = 3
        {192, 2},
        {0, -1},
        {32, -1},       // degree 0: the recursions need degree 1
        {95, -1},
        {200, -1},
        {2090911, -1},
    };
    for (const Case& c : cases)
    {
        const std::string path = folder.file("coefficients.bin");
        TestSupport::writeFile(path, std::string(c.bytes, '\0'));
        if (c.degree < 0)
        {
            Geo::C_NIMA_EGM96_Calculator calculator;
            EXPECT_THROW(Geo::C_NIMA_EGM96_Calculator refused(path), C_ZarkelException) << c.bytes;
        }
        else
        {
            Geo::C_NIMA_EGM96_Calculator calculator(path);
            EXPECT_TRUE(calculator.is_Initialized()) << c.bytes;
            EXPECT_EQ(calculator.get_MaxDegree(), c.degree) << c.bytes;
            // All-zero coefficients: the potential of a point mass.
            const Geo::C_GeoPoint p = pointDeg(30.0, 40.0, 0.0);
            // With every harmonic term zero, U reduces to GM / r, with r the distance from the
            // Earth's centre.
            EXPECT_NEAR(calculator.calc_U(p), Geo::GM_WGS84 / p.get_R(), 1e-6);
        }
    }
}

TEST(EGM96, MissingFileLeavesTheCalculatorUninitialised)
{
    Geo::C_Earth earth;
    Geo::C_NIMA_EGM96_Calculator calculator("no/such/egm96.bin");
    EXPECT_FALSE(calculator.is_Initialized());
    // Trying again with the file still absent reports false instead of throwing, so a caller has
    // to look at the result.
    EXPECT_FALSE(calculator.init_gravitation());
    const Geo::C_GeoPoint p = pointDeg(45.0, 6.0);
    EXPECT_THROW(calculator.get_GeoidHeightWGS84_m(p), C_ZarkelException);
    EXPECT_THROW(calculator.get_Gravity_ms2(p), C_ZarkelException);
    EXPECT_THROW(calculator.calc_U(p), C_ZarkelException);

    Geo::C_NIMA_EGM96_Calculator empty;
    EXPECT_FALSE(empty.is_Initialized());
    // An object built without any file name behaves like one whose file was missing.
    EXPECT_THROW(empty.calc_U_gradU(p), C_ZarkelException);
}

TEST(EGM96, ReinitialisingReadsTheFileAgain)
{
    Geo::C_Earth earth;
    Geo::C_NIMA_EGM96_Calculator calculator(coefficientFile());
    const Geo::C_GeoPoint p = pointDeg(45.0, 6.0);
    const double first = calculator.get_GeoidHeightWGS84_m(p);
    // The second reading must replace the coefficients. If they were added to those already held,
    // the geoid height would no longer equal the first one.
    EXPECT_TRUE(calculator.init_gravitation());
    EXPECT_DOUBLE_EQ(calculator.get_GeoidHeightWGS84_m(p), first);
}
} // namespace
