#include "geodesy/C_SunTransit.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/MathsConstants.h"
#include "foundation/Units.h"
#include "geodesy/C_SunDayEphemeris.h"
#include "geodesy/GeoStandards.h"
#include "platform/astro/CAACoordinateTransformation.h"
#include "platform/astro/CAADate.h"
#include "platform/astro/CAADiameters.h"
#include "platform/astro/CAARefraction.h"
#include "platform/astro/CAASidereal.h"

#include <cmath>
#include <iterator>
#include <memory>

namespace
{
// Pressure (millibars) and temperature (degrees C) of the refraction.
constexpr double PRESSURE = 1010.0;
constexpr double TEMPERATURE = 10.0;

double wrapAzimuth(double azimuth)
{
    double a = std::fmod(azimuth, Maths::DEUX_PI);
    if (a < 0.0)
        a += Maths::DEUX_PI;
    if (a >= Maths::DEUX_PI)
        a -= Maths::DEUX_PI;
    return a;
}

// b t + a (1 - t) for every quantity but the azimuth, which goes from a to b the short
// way round the circle (never through the south between two samples either side of
// the north) and comes back in [0, 2 pi).
C_SunPositionElement interpolate(const C_SunPositionElement& a, const C_SunPositionElement& b, double t)
{
    C_SunPositionElement r;
    r.m_Date = b.m_Date * t + a.m_Date * (1.0 - t);
    double turn = b.m_Azimuth - a.m_Azimuth;
    if (turn > Maths::PI)
        turn -= Maths::DEUX_PI;
    else if (turn < -Maths::PI)
        turn += Maths::DEUX_PI;
    r.m_Azimuth = wrapAzimuth(a.m_Azimuth + t * turn);
    r.m_Elevation = b.m_Elevation * t + a.m_Elevation * (1.0 - t);
    r.m_RadiusVector = b.m_RadiusVector * t + a.m_RadiusVector * (1.0 - t);
    r.m_SemiDiameter = b.m_SemiDiameter * t + a.m_SemiDiameter * (1.0 - t);
    return r;
}

// Position at an instant, from the Sun's apparent place at that instant, for a
// geocentric latitude in degrees and a longitude in hours.
C_SunPositionElement elementFromPlace(double date, const C_SunDayEphemeris::Place& place, double latitudeDeg,
                                      double longitudeHours)
{
    // Apparent place of the Sun (Meeus 1998, ch. 25), to equatorial (ch. 13), then to
    // the local horizon through the apparent sidereal time (ch. 12).
    const CAA2DCoordinate equatorial =
        CAACoordinateTransformation::Ecliptic2Equatorial(place.m_Longitude, place.m_Latitude, place.m_Obliquity);
    const double theta =
        CAASidereal::ApparentGreenwichSiderealTime(date, place.m_NutationInLongitude, place.m_Obliquity);
    const double hourAngle = theta + longitudeHours - equatorial.X;
    const CAA2DCoordinate horizontal =
        CAACoordinateTransformation::Equatorial2Horizontal(hourAngle, equatorial.Y, latitudeDeg);

    C_SunPositionElement element;
    element.m_Date = date;
    // From "south towards west" to "north towards east".
    double azimuth = horizontal.X - 180.0;
    while (azimuth < 0.0)
        azimuth += 360.0;
    while (azimuth >= 360.0)
        azimuth -= 360.0;
    element.m_Azimuth = azimuth * Units::DEG_TO_RAD;
    const double h = horizontal.Y;
    element.m_Elevation =
        h * Units::DEG_TO_RAD + CAARefraction::RefractionFromTrue(h, PRESSURE, TEMPERATURE) * Units::DEG_TO_RAD;
    element.m_RadiusVector = place.m_RadiusVector;
    element.m_SemiDiameter = CAADiameters::SunSemidiameterA(element.m_RadiusVector) / 3600.0 * Units::DEG_TO_RAD;
    return element;
}
} // namespace

C_SunTransit::C_SunTransit()
    : m_DataSet(std::make_shared<DataSet>())
    , m_Date(CAADate(2008, 1, 1.0, true).Julian())
    , m_Origin(0.0, 0.0, 0.0, 0, Geo::WGS84_System, Geo::C_GeoPoint::m_pDefaultEarth)
    , m_ComputationTimeStep(10)
    , m_Parabola()
{
}

void C_SunTransit::setDate(const double& date)
{
    m_Date = date;
}

const double& C_SunTransit::getDate() const
{
    return m_Date;
}

void C_SunTransit::setOrigin(const Geo::C_GeoPoint& origin)
{
    m_Origin = origin;
}

const Geo::C_GeoPoint& C_SunTransit::getOrigin() const
{
    return m_Origin;
}

void C_SunTransit::setComputationTimeStep(int minutes)
{
    m_ComputationTimeStep = minutes;
}

int C_SunTransit::getComputationTimeStep() const
{
    return m_ComputationTimeStep;
}

void C_SunTransit::originInDegreesAndHours(double& latitudeDeg, double& longitudeHours) const
{
    latitudeDeg = m_Origin.get_Xsi() * Units::RAD_TO_DEG;
    longitudeHours = m_Origin.get_Lon() * Units::RAD_TO_DEG / 15.0;
}

C_SunPositionElement C_SunTransit::computeElement(double date, double latitudeDeg, double longitudeHours)
{
    return elementFromPlace(date, C_SunDayEphemeris::exactPlace(date), latitudeDeg, longitudeHours);
}

C_SunPositionElement C_SunTransit::getExactSunPositionElementsAtDate(const double& date) const
{
    double latitude, longitude;
    originInDegreesAndHours(latitude, longitude);
    return computeElement(date, latitude, longitude);
}

void C_SunTransit::computeTransit()
{
    if (m_ComputationTimeStep <= 0)
        throw C_ZarkelException("C_SunTransit::computeTransit : the computation time step must be a positive "
                                "number of minutes, not "
                                + std::to_string(m_ComputationTimeStep));
    if (m_DataSet.use_count() == 1)
        m_DataSet->clear();
    else
        m_DataSet = std::make_shared<DataSet>();
    double latitude, longitude;
    originInDegreesAndHours(latitude, longitude);
    // The Earth's position and the nutation change little within a day: the full series
    // are evaluated a few times over the day and interpolated for every sample, which
    // stays within 1e-8 rad of computeElement (1e-11 rad in the Sun's place).
    const C_SunDayEphemeris day(m_Date, 1.0);
    for (int k = 0; k <= 1440; k += m_ComputationTimeStep)
    {
        const double date = m_Date + k / 1440.0;
        m_DataSet->insert(elementFromPlace(date, day.placeAt(date), latitude, longitude));
    }
}

C_SunPositionElement C_SunTransit::getSunPosAtDate(const double& date) const
{
    const DataSetByDate& byDate = m_DataSet->get<0>();
    if (byDate.size() == 1)
        return *byDate.begin();
    if (byDate.empty())
        return getExactSunPositionElementsAtDate(date);
    const auto found = byDate.lower_bound(date);
    if (found != byDate.end() && found->m_Date == date)
        return *found;

    auto b = byDate.upper_bound(date);
    if (b == byDate.end())
        b = std::prev(byDate.end());
    else if (b == byDate.begin())
        b = std::next(byDate.begin());
    const auto a = std::prev(b);
    C_SunPositionElement result = interpolate(*a, *b, (date - a->m_Date) / (b->m_Date - a->m_Date));
    result.m_Date = date;
    return result;
}

C_SunPositionElement C_SunTransit::getSunPosAtTime(const double& hours) const
{
    return getSunPosAtDate(m_Date + hours / 24.0);
}

C_SunPositionElement C_SunTransit::getSunPosAtAzimuth(const double& azimuth) const
{
    const DataSetByAzimuth& byAzimuth = m_DataSet->get<1>();
    if (byAzimuth.empty())
        throw C_ZarkelException("C_SunTransit::getSunPosAtAzimuth : the transit holds no sample; "
                                "computeTransit must run first");
    if (byAzimuth.size() == 1)
        return *byAzimuth.begin();
    const auto found = byAzimuth.find(azimuth);
    if (found != byAzimuth.end())
        return *found;

    const C_SunPositionElement& lowest = *byAzimuth.begin();
    const C_SunPositionElement& highest = *std::prev(byAzimuth.end());
    const double gapAcrossNorth = lowest.m_Azimuth + Maths::DEUX_PI - highest.m_Azimuth;
    const bool outside = azimuth < lowest.m_Azimuth || azimuth > highest.m_Azimuth;
    C_SunPositionElement result;
    if (outside && gapAcrossNorth <= Maths::PI)
    {
        // Between the last sample before north and the first after it, on the circle.
        double offset = azimuth - highest.m_Azimuth;
        if (offset < 0.0)
            offset += Maths::DEUX_PI;
        result = interpolate(highest, lowest, offset / gapAcrossNorth);
    }
    else
    {
        auto b = byAzimuth.upper_bound(azimuth);
        if (b == byAzimuth.end())
            b = std::prev(byAzimuth.end());
        else if (b == byAzimuth.begin())
            b = std::next(byAzimuth.begin());
        const auto a = std::prev(b);
        result = interpolate(*a, *b, (azimuth - a->m_Azimuth) / (b->m_Azimuth - a->m_Azimuth));
    }
    result.m_Azimuth = azimuth;
    return result;
}

C_SunPositionElement C_SunTransit::getZenithElements() const
{
    const DataSetByDate& byDate = m_DataSet->get<0>();
    if (byDate.empty())
        throw C_ZarkelException("C_SunTransit::getZenithElements : the transit holds no sample; "
                                "computeTransit must run first");
    auto c = byDate.begin();
    for (auto it = byDate.begin(); it != byDate.end(); ++it)
        if (it->m_Elevation >= c->m_Elevation) // the later of equal elevations
            c = it;
    if (c == byDate.begin() || std::next(c) == byDate.end())
        return *c;

    const auto p = std::prev(c);
    const auto n = std::next(c);
    // Abscissas in days from the whole part of the highest sample's instant, so that the
    // parabola is fitted on small numbers.
    double wholeC, wholeP, wholeN;
    const double fractionC = std::modf(c->m_Date, &wholeC);
    const double fractionP = std::modf(p->m_Date, &wholeP);
    const double fractionN = std::modf(n->m_Date, &wholeN);
    m_Parabola.setPoints((wholeP - wholeC) + fractionP, p->m_Elevation, fractionC, c->m_Elevation,
                         (wholeN - wholeC) + fractionN, n->m_Elevation);
    return getExactSunPositionElementsAtDate(m_Parabola.getExtremum().first + wholeC);
}

const C_SunTransit::DataSetByDate& C_SunTransit::getDataSetByDate() const
{
    return m_DataSet->get<0>();
}

const C_SunTransit::DataSetByAzimuth& C_SunTransit::getDataSetByAzimuth() const
{
    return m_DataSet->get<1>();
}
