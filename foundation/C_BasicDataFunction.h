#pragma once
// Tabulated function interpolated linearly between its points, with its mean value.

#include "foundation/C_BasicLinearInterpolator.h"
#include "foundation/I_DataFunction.h"

#include <memory>

namespace Maths
{
class C_BasicDataFunction : public I_DataFunction
{
public:
    C_BasicDataFunction();
    // Copies the points and the mean; the copy has its own, empty interpolator.
    C_BasicDataFunction(const C_BasicDataFunction& other);
    C_BasicDataFunction& operator=(const C_BasicDataFunction& other);
    ~C_BasicDataFunction() override;

    // The value of the first (last) point below (above) the domain, a point's own value at
    // its abscissa, the linear interpolation between the two neighbours otherwise; the first
    // point's value for NaN. Throws C_ZarkelException for a function without points.
    double operator()(const double& x) const override;
    std::pair<double, double> Min() const override;
    std::pair<double, double> Max() const override;
    // (first abscissa, last abscissa)
    std::pair<double, double> domain() const override;
    // Both recompute the mean.
    void setData(const std::map<double, double>& data) override;
    void addPoint(const double& x, const double& y) override;

    virtual const double& getMean() const;
    // Trapezoidal integral over the points divided by their width; 0 without points, the
    // point's value for a single point.
    virtual void computeMean();

protected:
    // Throws C_ZarkelException when the function has no point.
    void requirePoints() const;

private:
    double m_Mean;
    // Scratch samples of the evaluation in progress, never shared nor copied.
    std::unique_ptr<C_BasicLinearInterpolator<double>> m_pInterpolator;
};
} // namespace Maths
