#pragma once
// The parabola y = a.x^2 + b.x + c, from its coefficients or through three points.

#include <utility>

namespace Maths
{
class C_Parabola
{
public:
    // y = x^2
    C_Parabola();
    C_Parabola(const double& a, const double& b, const double& c);
    // The parabola through (x1, y1), (x2, y2), (x3, y3).
    C_Parabola(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
               const double& y3);
    C_Parabola(const C_Parabola& other);
    C_Parabola& operator=(const C_Parabola& other);
    ~C_Parabola();

    void setCoefs(const double& a, const double& b, const double& c);
    // Two equal abscissas divide by zero: the coefficients become IEEE infinities or NaN.
    void setPoints(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                   const double& y3);

    double operator()(const double& x) const;
    // (abscissa, ordinate) of the vertex; a = 0 divides by zero (IEEE result, no error).
    std::pair<double, double> getExtremum() const;

private:
    double m_A;
    double m_B;
    double m_C;
};
} // namespace Maths
