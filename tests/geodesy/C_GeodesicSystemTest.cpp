/*
 * Checks the conversion of geocentric coordinates between geodesic systems. A system's translation
 * leads from that system to WGS84, so converting to WGS84 adds it and converting from WGS84
 * subtracts it. The tests go from the plain pass-through, through standard systems that differ by
 * translation alone, to a system with rotations and scale, whose matrices M and Minv must undo
 * each other. The systems are shared global objects, and whether an argument is WGS84_System
 * itself or a copy changes the length of the result.
 */
#include "geodesy/GeoStandards.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace Geo;

namespace
{
void expectNear3(const std::valarray<double>& a, const std::valarray<double>& b, double tol)
{
    // Indexing a valarray out of range is undefined, so the size is settled first. A failed ASSERT
    // leaves this helper only; the calling test goes on.
    ASSERT_EQ(a.size(), 3U);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], tol) << "element " << i;
}
} // namespace

TEST(C_GeodesicSystem, Wgs84ToWgs84ReturnsTheInputWithItsLength)
{
    const std::valarray<double> X = {4201000.5, 177000.25, 4779000.125, 42.0};
    const std::valarray<double> W = WGS84_System.convert_to_system(X, WGS84_System);
    ASSERT_EQ(W.size(), 4U);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(W[i], X[i]);
}

TEST(C_GeodesicSystem, TranslationsOnlyBetweenStandardSystems)
{
    const std::valarray<double> X = {4201000.0, 177000.0, 4779000.0};
    // Doubles between 4.2 and 8.4 million are about 9.3e-10 apart, so 1e-9 allows a single
    // rounding step on the large components.
    expectNear3(NTF_System.convert_to_system(X, WGS84_System), X + std::valarray<double>{-168.0, -60.0, 320.0}, 1e-9);
    expectNear3(WGS84_System.convert_to_system(X, NTF_System), X - std::valarray<double>{-168.0, -60.0, 320.0}, 1e-9);
    // ED50 -> NTF: T(ED50) - T(NTF).
    expectNear3(ED50_System.convert_to_system(X, NTF_System), X + std::valarray<double>{84.0, -37.0, -437.0}, 1e-9);
    // RGF93 coincides with WGS84.
    expectNear3(RGF93_System.convert_to_system(X, WGS84_System), X, 0.0);
    for (const C_GeodesicSystem* s : {&WGS84_System, &ED50_System, &NTF_System, &RGF93_System})
        for (int i = 0; i < 9; ++i)
        {
            // The matrices are stored as nine values in a row; the diagonal sits at 0, 4 and 8,
            // the multiples of 4.
            EXPECT_EQ(s->get_M()[i], (i % 4 == 0) ? 1.0 : 0.0);
            EXPECT_EQ(s->get_Minv()[i], (i % 4 == 0) ? 1.0 : 0.0);
        }
}

TEST(C_GeodesicSystem, ACopyOfWgs84IsNotRecognisedButConvertsTheSame)
{
    const C_GeodesicSystem copy(WGS84_System);
    EXPECT_EQ(&copy.get_Ellipsoid(), &WGS84_Ellipsoid);
    const std::valarray<double> X = {1.0e6, 2.0e6, 3.0e6, 9.0};
    const std::valarray<double> W = WGS84_System.convert_to_system(X, copy);
    // Being another object, the copy does not get the pass-through: the result has three elements
    // and the fourth input, 9.0, is dropped.
    ASSERT_EQ(W.size(), 3U);
    expectNear3(W, std::valarray<double>{1.0e6, 2.0e6, 3.0e6}, 0.0);
}

TEST(C_GeodesicSystem, RoundTripsReproduceTheCoordinates)
{
    const std::valarray<double> X = {4201234.567, 177654.321, 4779111.222};
    expectNear3(NTF_System.convert_to_system(X, NTF_System), X, 1e-8);
    expectNear3(WGS84_System.convert_to_system(NTF_System.convert_to_system(X, WGS84_System), NTF_System), X, 1e-8);
}

TEST(C_GeodesicSystem, SevenParameterMatricesAreExactInverses)
{
    // A datum with rotations and scale (values of the order of the published NTF/ED50 sets).
    const std::valarray<double> T = {-84.0, -97.0, -117.0};
    const std::valarray<double> R = {2.0e-6, -1.5e-6, 3.0e-6};
    const C_GeodesicSystem system("Test", Hayford_1909_Ellipsoid, T, R, 1.2e-5);
    const std::valarray<double>& M = system.get_M();
    const std::valarray<double>& Mi = system.get_Minv();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum += M[3 * i + k] * Mi[3 * k + j];
            // The bound demands a true inverse. Merely negating the parameters would leave the
            // square of the scale, about 1.4e-10, on the diagonal.
            EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-15);
        }
    // WGS84 = T + k.X + X x R.
    const std::valarray<double> X = {4201000.0, 177000.0, 4779000.0};
    const double k = 1.0 + 1.2e-5;
    // For the first component, scale adds 50.412, the translation takes off 84 and the cross
    // product adds 0.531 + 7.1685, giving 4200974.1115.
    const std::valarray<double> expected = {T[0] + k * X[0] + (X[1] * R[2] - X[2] * R[1]),
                                            T[1] + k * X[1] + (X[2] * R[0] - X[0] * R[2]),
                                            T[2] + k * X[2] + (X[0] * R[1] - X[1] * R[0])};
    const std::valarray<double> W = system.convert_to_system(X, WGS84_System);
    expectNear3(W, expected, 1e-8);
    expectNear3(WGS84_System.convert_to_system(W, system), X, 1e-8);
}
