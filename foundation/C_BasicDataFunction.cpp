/*
 * Evaluates a function given as a table of points and keeps its mean up to date. Changes go
 * through setData and addPoint, which store the points in the base class and then recompute the
 * mean, so reading the mean costs nothing. An evaluation picks the two points around x and hands
 * them to the interpolator, whose samples are replaced at each use.
 */
#include "foundation/C_BasicDataFunction.h"

#include "foundation/C_ZarkelException.h"

namespace Maths
{
C_BasicDataFunction::C_BasicDataFunction() : m_Mean(0.0), m_pInterpolator(new C_BasicLinearInterpolator<double>) {}

C_BasicDataFunction::C_BasicDataFunction(const C_BasicDataFunction& other)
    : I_DataFunction(other), m_Mean(other.m_Mean), m_pInterpolator(new C_BasicLinearInterpolator<double>)
{
}

C_BasicDataFunction& C_BasicDataFunction::operator=(const C_BasicDataFunction& other)
{
    if (this != &other)
    {
        I_DataFunction::operator=(other);
        m_Mean = other.m_Mean;
    }
    return *this;
}

C_BasicDataFunction::~C_BasicDataFunction() {}

void C_BasicDataFunction::requirePoints() const
{
    if (m_Data.empty())
        throw C_ZarkelException("The tabulated function has no point");
}

double C_BasicDataFunction::operator()(const double& x) const
{
    requirePoints();
    // domain() is virtual: a derived class with a wider domain gets past the two end tests, which
    // is why the search below handles both ends again.
    const std::pair<double, double> bounds = domain();
    if (x < bounds.first)
        return m_Data.begin()->second;
    if (x > bounds.second)
        return m_Data.rbegin()->second;

    const auto upper = m_Data.lower_bound(x);
    // Past the last point or before the first: only a periodic domain wider than the
    // points leads here; the function holds its end values.
    if (upper == m_Data.end())
        return m_Data.rbegin()->second;
    if (upper->first == x)
        return upper->second;
    if (upper == m_Data.begin())
        return upper->second; // NaN, or below the first point
    const auto lower = std::prev(upper);

    // The samples of the previous evaluation must go first, or they would weigh in this one. With
    // (0, 10) and (4, 30), x = 1 gives the weights 1/3 for the upper point and 1 for the lower,
    // hence 0.25 * 30 + 0.75 * 10 = 15.
    m_pInterpolator->clear();
    m_pInterpolator->addPoint(upper->first, upper->second);
    m_pInterpolator->addPoint(lower->first, lower->second);
    return m_pInterpolator->interpolate(x);
}

std::pair<double, double> C_BasicDataFunction::Min() const
{
    requirePoints();
    // The strict comparison keeps the smallest abscissa among equal values; Max does the same.
    auto best = m_Data.begin();
    for (auto it = m_Data.begin(); it != m_Data.end(); ++it)
        if (it->second < best->second)
            best = it;
    return *best;
}

std::pair<double, double> C_BasicDataFunction::Max() const
{
    requirePoints();
    auto best = m_Data.begin();
    for (auto it = m_Data.begin(); it != m_Data.end(); ++it)
        if (it->second > best->second)
            best = it;
    return *best;
}

std::pair<double, double> C_BasicDataFunction::domain() const
{
    requirePoints();
    return std::make_pair(m_Data.begin()->first, m_Data.rbegin()->first);
}

void C_BasicDataFunction::setData(const std::map<double, double>& data)
{
    I_DataFunction::setData(data);
    computeMean();
}

void C_BasicDataFunction::addPoint(const double& x, const double& y)
{
    I_DataFunction::addPoint(x, y);
    computeMean();
}

const double& C_BasicDataFunction::getMean() const { return m_Mean; }

void C_BasicDataFunction::computeMean()
{
    m_Mean = 0.0;
    if (m_Data.empty())
        return;
    if (m_Data.size() == 1)
    {
        // A single point is a constant function: its width is 0, its mean is its value.
        m_Mean = m_Data.begin()->second;
        return;
    }
    double sum = 0.0;
    auto previous = m_Data.begin();
    for (auto it = std::next(previous); it != m_Data.end(); previous = it++)
        sum += (previous->second + it->second) * 0.5 * (it->first - previous->first);
    // The keys of the map are distinct, so with two points or more the width is above 0. For (0,
    // 0), (2, 4), (4, 4) the areas are 4 and 8, and the mean is 12 / 4 = 3.
    m_Mean = sum / (m_Data.rbegin()->first - m_Data.begin()->first);
}
} // namespace Maths
