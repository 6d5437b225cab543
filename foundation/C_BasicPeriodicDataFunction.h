#pragma once
// Tabulated function repeated with the period (last abscissa - first abscissa).
// The abscissa is reduced by fmod(x, period), not shifted by the first abscissa: the
// points are meant to start at 0 (0 to 360 degrees, for example).

#include "foundation/C_BasicDataFunction.h"

namespace Maths
{
class C_BasicPeriodicDataFunction : public C_BasicDataFunction
{
public:
    C_BasicPeriodicDataFunction();
    C_BasicPeriodicDataFunction(const C_BasicPeriodicDataFunction& other);
    C_BasicPeriodicDataFunction& operator=(const C_BasicPeriodicDataFunction& other);
    ~C_BasicPeriodicDataFunction() override;

    // The value at fmod(x, period); every reduced abscissa <= 0 gives the first point's
    // value. Throws C_ZarkelException for a function without points.
    double operator()(const double& x) const override;
    // (Maths::REEL_MIN, Maths::REEL_MAX)
    std::pair<double, double> domain() const override;

    // Last abscissa - first abscissa. Throws C_ZarkelException for a function without points.
    double getPeriod() const;
};
} // namespace Maths
