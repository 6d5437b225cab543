#pragma once
// Inverse-distance interpolator: the value at x is the mean of the sample values weighted by
// 1 / distance(x, sample). With two samples on a line it is the linear interpolation
// between them. The distance is Maths::norm of the difference of two positions.

#include "foundation/I_Interpolator.h"
#include "foundation/Maths.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Maths
{
template <class T> class C_BasicLinearInterpolator : public I_Interpolator<T>
{
public:
    C_BasicLinearInterpolator() {}
    ~C_BasicLinearInterpolator() override {}

    // 0 without samples; the value of the earliest sample at distance 0, if any.
    double interpolate(const T& position) const override
    {
        m_Weights.clear();
        for (const std::pair<T, double>& sample : m_Samples)
        {
            const double distance = Maths::norm(position - sample.first);
            if (distance == 0.0)
                return sample.second;
            m_Weights.push_back(1.0 / distance);
        }
        // Sum of the weights from the smallest up.
        m_SortedWeights = m_Weights;
        std::sort(m_SortedWeights.begin(), m_SortedWeights.end());
        double sum = 0.0;
        for (double w : m_SortedWeights)
            sum += w;

        double result = 0.0;
        for (std::size_t i = 0; i < m_Samples.size(); ++i)
            result += (m_Weights[i] / sum) * m_Samples[i].second;
        return result;
    }

    void addPoint(const T& position, const double& value) override { m_Samples.emplace_back(position, value); }

    void addPoints(const std::vector<std::pair<T, double>>& samples) override
    {
        m_Samples.insert(m_Samples.end(), samples.begin(), samples.end());
    }

    // Empties the samples and keeps their storage for the next ones.
    void clear() override { m_Samples.clear(); }

private:
    // (position, value) in insertion order; duplicates allowed.
    std::vector<std::pair<T, double>> m_Samples;
    // Scratch of interpolate, kept to reuse its storage.
    mutable std::vector<double> m_Weights;
    mutable std::vector<double> m_SortedWeights;
};
} // namespace Maths
