/*
 * Evaluates and fits a quadratic held as three coefficients. The three-point constructor sets
 * placeholder coefficients and leaves the fitting to setPoints.
 */
#include "foundation/C_Parabola.h"

namespace Maths
{
C_Parabola::C_Parabola() : m_A(1.0), m_B(0.0), m_C(0.0) {}

C_Parabola::C_Parabola(const double& a, const double& b, const double& c) : m_A(a), m_B(b), m_C(c) {}

C_Parabola::C_Parabola(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                       const double& y3)
    : m_A(1.0), m_B(0.0), m_C(0.0)
{
    setPoints(x1, y1, x2, y2, x3, y3);
}

C_Parabola::C_Parabola(const C_Parabola& other) = default;
C_Parabola& C_Parabola::operator=(const C_Parabola& other) = default;
C_Parabola::~C_Parabola() = default;

void C_Parabola::setCoefs(const double& a, const double& b, const double& c)
{
    m_A = a;
    m_B = b;
    m_C = c;
}

// Lagrange form of the interpolating polynomial of degree 2, expanded into its coefficients.
void C_Parabola::setPoints(const double& x1, const double& y1, const double& x2, const double& y2,
                           const double& x3, const double& y3)
{
    // Each denominator is an expanded product of differences, here (x1 - x2)(x1 - x3). The points
    // (0, 1), (1, 2), (2, 5) give p1 = 0.5, p2 = -2 and p3 = 2.5, hence a = 1, b = 0, c = 1.
    const double p1 = y1 / (x1 * (x1 - (x2 + x3)) + x2 * x3);
    const double p2 = y2 / (x2 * (x2 - (x1 + x3)) + x1 * x3);
    const double p3 = y3 / (x3 * (x3 - (x1 + x2)) + x1 * x2);
    m_A = p3 + (p1 + p2);
    m_B = -((x2 + x3) * p1 + (x1 + x3) * p2 + (x1 + x2) * p3);
    m_C = x2 * x3 * p1 + x1 * x3 * p2 + x1 * x2 * p3;
}

double C_Parabola::operator()(const double& x) const { return x * (x * m_A + m_B) + m_C; }

std::pair<double, double> C_Parabola::getExtremum() const
{
    // For a = 1, b = -4, c = 7 the vertex is (2, 3).
    return std::make_pair(-m_B / (2.0 * m_A), -m_B * m_B / (4.0 * m_A) + m_C);
}
} // namespace Maths
