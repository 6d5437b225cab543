#pragma once
// Interface of an interpolator over samples (position, value).

#include <utility>
#include <vector>

namespace Maths
{
template <class T> class I_Interpolator
{
public:
    virtual ~I_Interpolator() = 0;
    // The interpolated value at a position.
    virtual double interpolate(const T& position) const = 0;
    // Appends one sample.
    virtual void addPoint(const T& position, const double& value) = 0;
    // Appends every sample of the vector, in order.
    virtual void addPoints(const std::vector<std::pair<T, double>>& samples) = 0;
    // Removes every sample.
    virtual void clear() = 0;
};

template <class T> inline I_Interpolator<T>::~I_Interpolator() {}
} // namespace Maths
