#pragma once
// Helpers of the geodesy tests: a scope in which numbered geodesy errors throw
// (carrying the reporter's message) instead of opening the dialog, and an Earth
// model whose terrain and geoid answer fixed heights.

#include "foundation/C_ZarkelException.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoErrorReporter.h"
#include "geodesy/I_GeoidCalculator.h"
#include "geodesy/I_MNT.h"

#include <string>

namespace GeoTest
{
class ThrowingGeoErrors
{
public:
    ThrowingGeoErrors()
        : m_Previous(C_GeoErrorReporter::setHandler([](const std::string& message) { throw C_ZarkelException(message); }))
    {
    }
    ~ThrowingGeoErrors() { C_GeoErrorReporter::setHandler(m_Previous); }

private:
    C_GeoErrorReporter::Handler m_Previous;
};

// The message of the geodesy error raised by f, or "" when none is raised.
template <class F> std::string geoErrorOf(F f)
{
    ThrowingGeoErrors scope;
    try
    {
        f();
    }
    catch (const C_ZarkelException& e)
    {
        return e.what();
    }
    return "";
}

inline bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class FixedTerrain : public Geo::I_MNT
{
public:
    explicit FixedTerrain(double height) : m_Height(height) {}
    double get_Height_MSL(const Geo::C_GeoPoint&) const override { return m_Height; }

private:
    double m_Height;
};

class FixedGeoid : public Geo::I_GeoidCalculator
{
public:
    explicit FixedGeoid(double height) : m_Height(height) {}
    double get_GeoidHeightWGS84_m(const Geo::C_GeoPoint&) const override { return m_Height; }
    std::valarray<double> get_Gravity_ms2(const Geo::C_GeoPoint&) const override { return {1.0, 2.0, 3.0, 4.0}; }

private:
    double m_Height;
};

// An Earth model answering terrain T and geoid N everywhere.
class FixedEarth : public Geo::C_Earth
{
public:
    FixedEarth(double geoid, double terrain)
    {
        m_pGeoidCalculator = new FixedGeoid(geoid);
        m_pMNT = new FixedTerrain(terrain);
    }
};
} // namespace GeoTest
