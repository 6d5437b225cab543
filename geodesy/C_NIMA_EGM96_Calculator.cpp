/*
 * Evaluates a spherical-harmonic gravity model: potential, gravity vector and geoid height at a
 * point. init_gravitation deduces the degree from the file size, loads four coefficient blocks and
 * sizes the work tables; until it succeeds, queries that need coefficients throw. Such a query has
 * the point in WGS84, calls prepare for the factors that depend on it, then goes order by order,
 * building a column of Legendre values and adding its terms into one sum per degree. After the
 * last order these sums are weighted by (a/r)^n and added up. The centrifugal part and normal
 * gravity are closed formulas that need no tables.
 */
#include "geodesy/C_NIMA_EGM96_Calculator.h"

#include "foundation/C_ZarkelException.h"
#include "geodesy/C_Ellipsoid.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/C_GeodesicSystem.h"
#include "geodesy/GeoStandards.h"
#include "geodesy/TerrainSerialization.h"

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

namespace Geo
{
namespace
{
// Reads count little-endian IEEE 754 doubles; false when the stream runs short.
bool readDoubles(std::istream& in, std::vector<double>& values, std::size_t count)
{
    values.assign(count, 0.0);
    std::vector<unsigned char> bytes(count * 8);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::size_t>(in.gcount()) != bytes.size())
        return false;
    for (std::size_t i = 0; i < count; ++i)
    {
        std::uint64_t word = 0;
        // Going from the highest byte down makes the result independent of the host's byte order.
        // Six zero bytes followed by F0 3F give 0x3FF0000000000000, which is 1.0.
        for (int b = 7; b >= 0; --b)
            word = (word << 8) | bytes[8 * i + static_cast<std::size_t>(b)];
        std::memcpy(&values[i], &word, sizeof(double));
    }
    return true;
}

// True when every value is finite and within [-limit, limit].
bool allWithin(const std::vector<double>& values, double limit)
{
    for (double value : values)
        if (!(std::fabs(value) <= limit))
            return false;
    return true;
}

// Bounds of the coefficients. A fully normalised coefficient is at most the
// RMS of its field over the sphere (Parseval): at most 1 for the geopotential
// relative to GM/a (c(0,0) = 1), a few metres for the correction series, a
// term of the geoid height; 100 m leaves a wide margin.
const double POTENTIAL_COEFFICIENT_LIMIT = 1.0;
const double CORRECTION_COEFFICIENT_LIMIT_m = 100.0;

std::uint64_t integerSquareRoot(std::uint64_t v)
{
    // The conversion to double and the rounding of sqrt can leave q slightly off for large v. The
    // two loops correct it until q^2 <= v < (q+1)^2.
    std::uint64_t q = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(v)));
    while (q > 0 && q * q > v)
        --q;
    while ((q + 1) * (q + 1) <= v)
        ++q;
    return q;
}
} // namespace

C_NIMA_EGM96_Calculator::C_NIMA_EGM96_Calculator() : m_Initialized(false), m_MaxDegree(0) {}

C_NIMA_EGM96_Calculator::C_NIMA_EGM96_Calculator(const std::string& fileName)
    : m_EGM96_DataFileName(fileName), m_Initialized(false), m_MaxDegree(0)
{
    init_gravitation();
}

C_NIMA_EGM96_Calculator::~C_NIMA_EGM96_Calculator() = default;

void C_NIMA_EGM96_Calculator::freeTables()
{
    // Swapping with an empty temporary releases the memory, which clear() would not do.
    for (std::vector<double>* table :
         {&m_Inv, &m_Sqrt, &m_InvSqrt, &m_CosMLambda, &m_SinMLambda, &m_C, &m_S, &m_CorrC, &m_CorrS, &m_P, &m_Pmm,
          &m_SumP, &m_Q, &m_Qmm, &m_SumLambda, &m_D, &m_Dmm, &m_SumXsi, &m_ArN})
        std::vector<double>().swap(*table);
    m_MaxDegree = 0;
    m_Initialized = false;
}

bool C_NIMA_EGM96_Calculator::init_gravitation()
{
    // Done first, so that each early exit below leaves an uninitialised calculator rather than the
    // tables of an earlier file.
    freeTables();
    std::ifstream file(m_EGM96_DataFileName, std::ios::binary);
    if (!file)
        return false;
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    const std::uint64_t size = end > 0 ? static_cast<std::uint64_t>(end) : 0;

    // The degree follows from the size: 32 K bytes with K = (N+1)(N+2)/2, so that
    // size/4 + 1 = (2N+3)^2. Anything else is not a coefficient file.
    const std::uint64_t q = integerSquareRoot(size / 4 + 1);
    const std::uint64_t degree = q >= 5 ? (q - 3) / 2 : 0;
    const std::uint64_t entries = (degree + 1) * (degree + 2) / 2;
    // The root is rounded down, so the size has to be compared again: 100 bytes give q = 5 and
    // degree 1, but degree 1 takes 96 bytes. An empty file gives degree 0 and is refused. The
    // middle test caps the degree at 32766, which fits the 16-bit m_MaxDegree.
    if (degree < 1 || 2 * degree + 2 > 0xFFFFu || 32 * entries != size)
        throw C_ZarkelException("Invalid EGM96 coefficient file (" + std::to_string(size) +
                                " bytes, not 32(N+1)(N+2)/2 for a degree N >= 1) : " + m_EGM96_DataFileName);

    file.seekg(0, std::ios::beg);
    // The blocks follow one another in the file and each call starts where the previous one
    // stopped, so the order of these calls is the file format.
    if (!file || !readDoubles(file, m_C, entries) || !readDoubles(file, m_S, entries) ||
        !readDoubles(file, m_CorrC, entries) || !readDoubles(file, m_CorrS, entries))
    {
        freeTables();
        throw C_ZarkelException("Error while reading EGM96 coefficient file : " + m_EGM96_DataFileName);
    }
    if (!allWithin(m_C, POTENTIAL_COEFFICIENT_LIMIT) || !allWithin(m_S, POTENTIAL_COEFFICIENT_LIMIT) ||
        !allWithin(m_CorrC, CORRECTION_COEFFICIENT_LIMIT_m) || !allWithin(m_CorrS, CORRECTION_COEFFICIENT_LIMIT_m))
    {
        freeTables();
        throw C_ZarkelException("EGM96 coefficient file holds values that are not finite or out of range : " +
                                m_EGM96_DataFileName);
    }

    const std::size_t n1 = static_cast<std::size_t>(degree) + 1;
    // The recursions read m_Sqrt[2n + 1] up to n = N, so the last index needed is 2N + 1.
    const std::size_t tableLength = 2 * static_cast<std::size_t>(degree) + 2;
    m_MaxDegree = static_cast<std::uint16_t>(degree);
    for (std::vector<double>* work : {&m_CosMLambda, &m_SinMLambda, &m_P, &m_Pmm, &m_SumP, &m_Q, &m_Qmm, &m_SumLambda,
                                      &m_D, &m_Dmm, &m_SumXsi, &m_ArN})
        work->assign(n1, 0.0);
    m_Inv.assign(tableLength, std::numeric_limits<double>::infinity());
    m_Sqrt.assign(tableLength, 0.0);
    m_InvSqrt.assign(tableLength, std::numeric_limits<double>::infinity());
    for (std::size_t i = 1; i < tableLength; ++i)
    {
        m_Inv[i] = 1.0 / static_cast<double>(i);
        m_Sqrt[i] = std::sqrt(static_cast<double>(i));
        m_InvSqrt[i] = 1.0 / m_Sqrt[i];
    }
    // Set last, once all tables have their full length, because the queries check nothing but this
    // flag before indexing.
    m_Initialized = true;
    return true;
}

void C_NIMA_EGM96_Calculator::checkInitialized() const
{
    if (!m_Initialized)
        throw C_ZarkelException("EGM96 geoid calculator has no coefficients : " + m_EGM96_DataFileName);
}

// Position of (n,m) in a coefficient block, valid for m <= n <= N. Columns of order m are stored
// one after the other and shrink by one entry each. With N = 3 they start at 0, 4, 7 and 9, so
// (3,2) is at 2*4 - 1 + 1 = 8. For m = 0 the unsigned m - 1 wraps round, but it is multiplied by
// 0.
std::size_t C_NIMA_EGM96_Calculator::index(unsigned int n, unsigned int m) const
{
    return static_cast<std::size_t>(m) * (m_MaxDegree + 1u) - static_cast<std::size_t>(m) * (m - 1) / 2 + (n - m);
}

// Takes u = cos(latitude), the longitude and the radius. It must run before any column is built,
// and it clears m_SumP because the queries add into it. Entries 1 are written without a test,
// which relies on the degree being at least 1.
void C_NIMA_EGM96_Calculator::prepare(double u, double lambda, double r) const
{
    const unsigned int N = m_MaxDegree;
    const double cosLambda = std::cos(lambda);
    m_CosMLambda[0] = 1.0;
    m_SinMLambda[0] = 0.0;
    m_CosMLambda[1] = cosLambda;
    m_SinMLambda[1] = std::sin(lambda);
    for (unsigned int m = 2; m <= N; ++m)
    {
        // cos(m x) = 2 cos(x) cos((m-1)x) - cos((m-2)x), and the same for the sine: only one
        // cosine and one sine are computed, whatever the degree.
        m_CosMLambda[m] = 2.0 * cosLambda * m_CosMLambda[m - 1] - m_CosMLambda[m - 2];
        m_SinMLambda[m] = 2.0 * cosLambda * m_SinMLambda[m - 1] - m_SinMLambda[m - 2];
    }
    const double aOverR = a_WGS84 / r;
    m_ArN[0] = 1.0;
    for (unsigned int n = 1; n <= N; ++n)
        m_ArN[n] = m_ArN[n - 1] * aOverR;
    m_Pmm[0] = 1.0;
    m_Pmm[1] = m_Sqrt[3] * u;
    for (unsigned int m = 2; m <= N; ++m)
        m_Pmm[m] = m_Sqrt[2 * m + 1] * m_InvSqrt[2 * m] * u * m_Pmm[m - 1];
    for (unsigned int n = 0; n <= N; ++n)
        m_SumP[n] = 0.0;
}

namespace
{
// Coefficients of the degree recursion of the fully normalised Legendre
// functions, X(n,m) = f (sqrt(2n-1) t X(n-1,m) - g X(n-2,m)).
struct Recursion
{
    double f;
    double g;
};

// Order 0: f = sqrt(2n+1)/n, g = (n-1)/sqrt(2n-3); order m > 0:
// f = sqrt(2n+1)/sqrt((n+m)(n-m)), g = sqrt((n+m-1)(n-m-1))/sqrt(2n-3).
Recursion recursion(const std::vector<double>& sqrtOf, const std::vector<double>& invSqrtOf,
                    const std::vector<double>& invOf, unsigned int n, unsigned int m)
{
    // Needs n >= m + 2, as the callers' loops ensure; a smaller n would make the unsigned index 2n
    // - 3 or n - m - 1 wrap or reach entry 0. For n = 2, m = 0: f = sqrt(5)/2 and g = 1, and with
    // P(1,0) = sqrt(3) t this yields P(2,0) = sqrt(5)/2 (3t^2 - 1).
    if (m == 0)
        return Recursion{sqrtOf[2 * n + 1] * invOf[n], (n - 1) * invSqrtOf[2 * n - 3]};
    return Recursion{sqrtOf[2 * n + 1] * invSqrtOf[n + m] * invSqrtOf[n - m],
                     sqrtOf[n + m - 1] * sqrtOf[n - m - 1] * invSqrtOf[2 * n - 3]};
}
} // namespace

// Fully normalised Legendre functions of order m for every degree n >= m, at
// t = sin(latitude), into m_P, from the sectoral value prepared in m_Pmm.
void C_NIMA_EGM96_Calculator::fillLegendreColumn(unsigned int m, double t) const
{
    const unsigned int N = m_MaxDegree;
    // m_P is reused for each order. Entries below m still hold values of earlier columns, so
    // callers may read from n = m upwards only.
    m_P[m] = m_Pmm[m];
    // The last order, m = N, has the sectoral value alone; without the test the write would pass
    // the end of m_P.
    if (m < N)
        m_P[m + 1] = m_Sqrt[2 * m + 3] * t * m_Pmm[m];
    for (unsigned int n = m + 2; n <= N; ++n)
    {
        const Recursion k = recursion(m_Sqrt, m_InvSqrt, m_Inv, n, m);
        m_P[n] = k.f * (m_Sqrt[2 * n - 1] * t * m_P[n - 1] - k.g * m_P[n - 2]);
    }
}

double C_NIMA_EGM96_Calculator::calc_U(const C_GeoPoint& point) const
{
    // Systems are compared by address, so a distinct object with equal parameters also takes the
    // conversion path. The recursion ends because the copy is expected to refer to WGS84_System
    // itself.
    if (&point.get_GeodesicSystem() != &WGS84_System)
    {
        C_GeoPoint copy(point);
        copy.change_GeodesicSystem(WGS84_System);
        return calc_U(copy);
    }
    checkInitialized();
    const std::valarray<double> xlr = point.get_XsiLambdaR(0);
    const double t = std::sin(xlr[0]);
    const double u = std::cos(xlr[0]);
    const double r = xlr[2];
    prepare(u, xlr[1], r);
    const unsigned int N = m_MaxDegree;
    for (unsigned int m = 0; m <= N; ++m)
    {
        const double cm = m_CosMLambda[m];
        const double sm = m_SinMLambda[m];
        fillLegendreColumn(m, t);
        for (unsigned int n = m; n <= N; ++n)
        {
            const std::size_t i = index(n, m);
            m_SumP[n] += m_P[n] * (m_C[i] * cm + m_S[i] * sm);
        }
    }
    double sum = 0.0;
    for (unsigned int n = 0; n <= N; ++n)
        sum += m_ArN[n] * m_SumP[n];
    // The 1 is the central term GM/r, kept outside the series. Degree 0 is part of sum as well, so
    // a c(0,0) held by the file adds to it.
    return (1.0 + sum) * GM_WGS84 / r;
}

// Same sums as calc_U, plus the derivatives in latitude and longitude, carried by recursions of
// their own (m_D and m_Q) next to m_P. The three local derivatives are then turned into X, Y, Z.
std::valarray<double> C_NIMA_EGM96_Calculator::calc_U_gradU(const C_GeoPoint& point) const
{
    if (&point.get_GeodesicSystem() != &WGS84_System)
    {
        C_GeoPoint copy(point);
        copy.change_GeodesicSystem(WGS84_System);
        return calc_U_gradU(copy);
    }
    checkInitialized();
    const std::valarray<double> xlr = point.get_XsiLambdaR(0);
    const double t = std::sin(xlr[0]);
    const double u = std::cos(xlr[0]);
    const double lambda = xlr[1];
    const double r = xlr[2];
    prepare(u, lambda, r);
    const unsigned int N = m_MaxDegree;

    // P/cos(xi) and dP/dxi of the sectoral terms.
    m_Qmm[0] = std::numeric_limits<double>::infinity(); // never used: order 0 has no longitude term
    // P(1,1) = sqrt(3) cos(xi), so its quotient by cos(xi) is the constant sqrt(3). Starting from
    // it, the longitude term needs no division by cos(xi) and stays finite at the poles.
    m_Qmm[1] = m_Sqrt[3];
    m_Dmm[0] = 0.0;
    m_Dmm[1] = -m_Sqrt[3] * t;
    for (unsigned int m = 2; m <= N; ++m)
    {
        const double k = m_Sqrt[2 * m + 1] * m_InvSqrt[2 * m];
        m_Qmm[m] = k * u * m_Qmm[m - 1];
        // Product rule on k cos(xi) P(m-1,m-1): the derivative of the cosine brings -t, that of P
        // brings m_Dmm[m - 1].
        m_Dmm[m] = k * (u * m_Dmm[m - 1] - t * m_Pmm[m - 1]);
    }
    for (unsigned int n = 0; n <= N; ++n)
    {
        m_SumLambda[n] = 0.0;
        m_SumXsi[n] = 0.0;
    }

    for (unsigned int m = 0; m <= N; ++m)
    {
        const double cm = m_CosMLambda[m];
        const double sm = m_SinMLambda[m];
        m_P[m] = m_Pmm[m];
        m_Q[m] = m_Qmm[m];
        m_D[m] = m_Dmm[m];
        if (m < N)
        {
            const double k = m_Sqrt[2 * m + 3];
            m_P[m + 1] = k * t * m_Pmm[m];
            m_Q[m + 1] = k * t * m_Qmm[m];
            m_D[m + 1] = k * (u * m_Pmm[m] + t * m_Dmm[m]);
        }
        for (unsigned int n = m + 2; n <= N; ++n)
        {
            const Recursion k = recursion(m_Sqrt, m_InvSqrt, m_Inv, n, m);
            const double s = m_Sqrt[2 * n - 1];
            m_P[n] = k.f * (s * t * m_P[n - 1] - k.g * m_P[n - 2]);
            // For order 0 the first entries of m_Q come from the infinite m_Qmm[0]. This test and
            // the one on m_SumLambda keep them out of the result, and order 1 overwrites what it
            // needs.
            if (m > 0)
                m_Q[n] = k.f * (s * t * m_Q[n - 1] - k.g * m_Q[n - 2]);
            // Derivative of the line that fills m_P[n]: t P(n-1) becomes u P(n-1) + t D(n-1),
            // while f and g do not depend on the latitude.
            m_D[n] = k.f * (s * (u * m_P[n - 1] + t * m_D[n - 1]) - k.g * m_D[n - 2]);
        }
        for (unsigned int n = m; n <= N; ++n)
        {
            const std::size_t i = index(n, m);
            const double cosTerm = m_C[i] * cm + m_S[i] * sm;
            m_SumP[n] += m_P[n] * cosTerm;
            m_SumXsi[n] += m_D[n] * cosTerm;
            // The derivative of C cos(m lambda) + S sin(m lambda) is m (S cos - C sin); m_Q
            // already includes the 1/cos(xi) of the eastward derivative.
            if (m > 0)
                m_SumLambda[n] += m * m_Q[n] * (m_S[i] * cm - m_C[i] * sm);
        }
    }

    double sum0 = 0.0, sum1 = 0.0, sumL = 0.0, sumG = 0.0;
    for (unsigned int n = 0; n <= N; ++n)
    {
        sum0 += m_ArN[n] * m_SumP[n];
        sum1 += n * m_ArN[n] * m_SumP[n];
        sumL += m_ArN[n] * m_SumLambda[n];
        sumG += m_ArN[n] * m_SumXsi[n];
    }
    const double k = GM_WGS84 / (r * r);
    const double U = (1.0 + sum0) * GM_WGS84 / r;
    // U is GM/r times a series in (a/r)^n. Deriving the 1/r in front gives -U/r, deriving the
    // powers gives the factor n gathered in sum1.
    const double Ur = -U / r - k * sum1;
    const double Uxsi = k * sumG;
    const double Ulambda = k * sumL;
    const double cl = std::cos(lambda);
    const double sl = std::sin(lambda);
    // Rotates the radial, eastward (Ulambda) and northward (Uxsi) components into X, Y, Z. At
    // latitude 0 and longitude 0 they reduce to Ur, Ulambda and Uxsi in that order.
    return std::valarray<double>{U, u * cl * Ur - sl * Ulambda - t * cl * Uxsi,
                                 u * sl * Ur + cl * Ulambda - t * sl * Uxsi, t * Ur + u * Uxsi};
}

double C_NIMA_EGM96_Calculator::calc_V(const C_GeoPoint& point) const
{
    if (&point.get_GeodesicSystem() != &WGS84_System)
    {
        C_GeoPoint copy(point);
        copy.change_GeodesicSystem(WGS84_System);
        return calc_V(copy);
    }
    const std::valarray<double> xy = point.get_XY();
    // Uses the distance to the Z axis only and no coefficient, so it also works on an
    // uninitialised calculator.
    return 0.5 * Omega_t2_WGS84 * (xy[0] * xy[0] + xy[1] * xy[1]);
}

std::valarray<double> C_NIMA_EGM96_Calculator::calc_V_gradV(const C_GeoPoint& point) const
{
    if (&point.get_GeodesicSystem() != &WGS84_System)
    {
        C_GeoPoint copy(point);
        copy.change_GeodesicSystem(WGS84_System);
        return calc_V_gradV(copy);
    }
    const std::valarray<double> xy = point.get_XY();
    return std::valarray<double>{0.5 * Omega_t2_WGS84 * (xy[0] * xy[0] + xy[1] * xy[1]), Omega_t2_WGS84 * xy[0],
                                 Omega_t2_WGS84 * xy[1], 0.0};
}

double C_NIMA_EGM96_Calculator::calc_W(const C_GeoPoint& point) const
{
    const double U = calc_U(point);
    return U + calc_V(point);
}

std::valarray<double> C_NIMA_EGM96_Calculator::calc_W_gradW(const C_GeoPoint& point) const
{
    const std::valarray<double> gradU = calc_U_gradU(point);
    // Element-wise sum of two arrays of four: the potentials add up in element 0, the X, Y, Z
    // derivatives in 1 to 3.
    return gradU + calc_V_gradV(point);
}

double C_NIMA_EGM96_Calculator::calc_g_Somigliana(const C_GeoPoint& point) const
{
    if (&point.get_GeodesicSystem() != &WGS84_System)
    {
        C_GeoPoint copy(point);
        copy.change_GeodesicSystem(WGS84_System);
        return calc_g_Somigliana(copy);
    }
    // Somigliana's closed formula of normal gravity on the ellipsoid (NIMA TR8350.2, 2000, eq. 4-1).
    const double s = std::sin(point.get_Lat());
    const double s2 = s * s;
    // At the equator s2 is 0 and the result is ge0_WGS84 itself.
    return ge0_WGS84 * (1.0 + k_g_WGS84 * s2) / std::sqrt(1.0 - WGS84_Ellipsoid.get_e2() * s2);
}

double C_NIMA_EGM96_Calculator::get_GeoidHeightWGS84_m(const C_GeoPoint& point) const
{
    if (&point.get_GeodesicSystem() != &WGS84_System)
    {
        C_GeoPoint copy(point);
        copy.change_GeodesicSystem(WGS84_System);
        return get_GeoidHeightWGS84_m(copy);
    }
    checkInitialized();
    const std::valarray<double> xlr = point.get_XsiLambdaR(0);
    const double t = std::sin(xlr[0]);
    const double u = std::cos(xlr[0]);
    const double r = xlr[2];
    prepare(u, xlr[1], r);
    const unsigned int N = m_MaxDegree;
    // Even zonal coefficients of the WGS84 normal field, removed from the model.
    const double normalField[6] = {0.0, C_2_0_WGS84, C_4_0_WGS84, C_6_0_WGS84, C_8_0_WGS84, C_10_0_WGS84};

    double correction = 0.0;
    for (unsigned int m = 0; m <= N; ++m)
    {
        const double cm = m_CosMLambda[m];
        const double sm = m_SinMLambda[m];
        fillLegendreColumn(m, t);
        for (unsigned int n = m; n <= N; ++n)
        {
            const std::size_t i = index(n, m);
            double c = m_C[i];
            // Subtracting the normal field leaves the disturbing potential. Degree n = 4 uses
            // normalField[2], that is C_4_0_WGS84; entry 0 is a filler that keeps the index at n /
            // 2.
            if (m == 0 && n >= 2 && n <= 10 && n % 2 == 0)
                c -= normalField[n / 2];
            m_SumP[n] += m_P[n] * (c * cm + m_S[i] * sm);
            // Added straight to the total in metres: the correction series has no (a/r)^n factor,
            // hence no sum per degree.
            correction += m_P[n] * (m_CorrC[i] * cm + m_CorrS[i] * sm);
        }
    }
    double sum = 0.0;
    for (unsigned int n = 0; n <= N; ++n)
        sum += m_ArN[n] * m_SumP[n];
    const double gamma = calc_g_Somigliana(point);
    // Dividing the disturbing potential by normal gravity turns it into a height (Bruns' formula).
    // No 1 is added to sum as in calc_U, because the central term belongs to the normal field.
    return sum * GM_WGS84 / (gamma * r) + correction - 0.53;
}

std::valarray<double> C_NIMA_EGM96_Calculator::get_Gravity_ms2(const C_GeoPoint& point) const
{
    // The array has four elements: the potential W first, then the gravity vector in X, Y, Z.
    return calc_W_gradW(point);
}

// Only the coefficient file's path is stored; a calculator read back reads that file.
template <class Archive> void C_NIMA_EGM96_Calculator::serialize(Archive& ar, const unsigned int)
{
    ar& boost::serialization::make_nvp("I_GeoidCalculator", boost::serialization::base_object<I_GeoidCalculator>(*this));
    ar& boost::serialization::make_nvp("m_EGM96_DataFileName", m_EGM96_DataFileName);
    // Runs after the path has been read. A file that cannot be opened does not throw here: the
    // calculator stays uninitialised and the first query needing coefficients throws. A malformed
    // file throws out of the load.
    if (Archive::is_loading::value)
        init_gravitation();
}

GEO_INSTANTIATE_XML_SERIALIZE(C_NIMA_EGM96_Calculator)
} // namespace Geo

BOOST_CLASS_EXPORT_IMPLEMENT(Geo::C_NIMA_EGM96_Calculator)
