/*
 * Models a point as latitude, longitude and altitude in one geodesic system, and keeps the
 * rotation matrix of its local north-east-down frame beside them. Cartesian or geocentric input is
 * turned into these three values on entry, and the other coordinates are computed again on
 * request. A change of latitude or longitude must be followed by update_T_RGL_Geo, because the
 * vector conversions read the stored matrix. Distances, azimuths and elevations first bring both
 * points into one system. Heights above geoid or terrain come from the Earth model: a missing
 * model throws, while unusable flags end in C_GeoErrorReporter, which does not return.
 */
#include "geodesy/C_GeoPoint.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/Maths.h"
#include "foundation/MathsConstants.h"
#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoErrorReporter.h"
#include "geodesy/GeoStandards.h"

#include <algorithm>
#include <cmath>

namespace Geo
{
// Null until InitClassGeoPoint runs. temporaryPoint gives this model to the points it builds from
// raw values, so a height lookup on such a point throws while this is null.
C_Earth* C_GeoPoint::m_pDefaultEarth = nullptr;

// Keeps only the address, so the Earth object must outlive every point that still uses it. Points
// already built keep the pointer they were given.
void C_GeoPoint::InitClassGeoPoint(C_Earth& earth)
{
    m_pDefaultEarth = &earth;
}

namespace
{
// Straight-line distance in metres up to which two points count as equal. Equality is therefore
// not transitive: with points in a row 0.08 mm apart, neighbours are equal but the first and third
// are not.
const double EQUALITY_DISTANCE_M = 0.0001;

// Builds radians from sign, degrees, minutes and seconds. The sign is a number, not a character:
// '-' has a positive code and would count as plus. For example 10, 30, 36 gives 630 minutes, then
// 10.5 + 0.01 = 10.51 degrees before the conversion.
double angleFromDegrees(char sign, unsigned short deg, unsigned short min, const double& sec)
{
    const unsigned int minutes = static_cast<unsigned int>(deg) * 60U + min;
    const double angle = (minutes / 60.0 + sec / 3600.0) * Units::DEG_TO_RAD;
    return sign < 0 ? -angle : angle;
}

// Drops the sign, so the degree, minute and second helpers work on magnitudes. The sign has to be
// asked for separately.
double degreesOf(double x) { return std::fabs(x) * Units::RAD_TO_DEG; }
unsigned short wholeDegrees(double x) { return static_cast<unsigned short>(std::floor(degreesOf(x))); }
unsigned short wholeMinutes(double x)
{
    // Counts whole minutes over the full angle, then keeps the part within the degree: 10.51
    // degrees is 630.6 minutes, floored to 630, and 630 % 60 = 30.
    return static_cast<unsigned short>(static_cast<unsigned long>(std::floor(degreesOf(x) * 60.0)) % 60UL);
}
// Works on the full angle in seconds and is not rounded: 10.51 degrees is 37836 seconds, which
// leaves 36.
double secondsOf(double x) { return std::fmod(degreesOf(x) * 3600.0, 60.0); }

std::valarray<double> vector3(double x, double y, double z) { return {x, y, z}; }
} // namespace

// ---------------------------------------------------------------- construction

C_GeoPoint::C_GeoPoint(const C_GeodesicSystem& system, const C_Earth* earth)
    : m_pEarth(earth), m_pGeodesicSystem(&system), m_Lat(0.0), m_Lon(0.0), m_Alt(0.0), m_T_RGL_Geo(boost::extents[3][3])
{
    // Element [1][2] keeps this zero for good, since the east axis has no z part and
    // update_T_RGL_Geo does not write it.
    std::fill_n(m_T_RGL_Geo.data(), 9, 0.0);
}

// Takes the Earth model as a pointer that may be null, which temporaryPoint and operator- rely on.
// The mode bits in flags decide what a, b and c mean.
C_GeoPoint::C_GeoPoint(const double& a, const double& b, const double& c, unsigned int flags,
                       const C_GeodesicSystem& system, const C_Earth* earth)
    : C_GeoPoint(system, earth)
{
    constructFromValues(a, b, c, flags);
}

C_GeoPoint::C_GeoPoint(const double& a, const double& b, const double& c, unsigned int flags,
                       const C_GeodesicSystem& system, const C_Earth& earth)
    : C_GeoPoint(a, b, c, flags, system, &earth)
{
}

C_GeoPoint::C_GeoPoint(const double* values, unsigned int flags, const C_GeodesicSystem& system, const C_Earth& earth)
    : C_GeoPoint(values[0], values[1], values[2], flags, system, &earth)
{
}

C_GeoPoint::C_GeoPoint(const std::valarray<double>& values, unsigned int flags, const C_GeodesicSystem& system,
                       const C_Earth& earth)
    : C_GeoPoint(values[0], values[1], values[2], flags, system, &earth)
{
}

C_GeoPoint::C_GeoPoint(char latSign, unsigned short latDeg, unsigned short latMin, const double& latSec, char lonSign,
                       unsigned short lonDeg, unsigned short lonMin, const double& lonSec, const double& h,
                       unsigned int flags, const C_GeodesicSystem& system, const C_Earth& earth)
    : C_GeoPoint(system, &earth)
{
    set_LatLonAlt(latSign, latDeg, latMin, latSec, lonSign, lonDeg, lonMin, lonSec, h, flags);
}

C_GeoPoint::C_GeoPoint(const C_GeoPoint& origin, const double& north, const double& east, const double& down,
                       const C_GeodesicSystem& system, const C_Earth& earth)
    : C_GeoPoint(system, &earth)
{
    set_NED(origin, north, east, down);
}

C_GeoPoint::C_GeoPoint(const C_GeoPoint& origin, const double* ned, const C_GeodesicSystem& system, const C_Earth& earth)
    : C_GeoPoint(origin, ned[0], ned[1], ned[2], system, earth)
{
}

C_GeoPoint::C_GeoPoint(const C_GeoPoint& origin, const std::valarray<double>& ned, const C_GeodesicSystem& system,
                       const C_Earth& earth)
    : C_GeoPoint(origin, ned[0], ned[1], ned[2], system, earth)
{
}

// Takes over the Earth model as well, unlike operator=, which leaves the receiver's own model in
// place.
C_GeoPoint::C_GeoPoint(const C_GeoPoint& other)
    : m_pEarth(other.m_pEarth), m_pGeodesicSystem(other.m_pGeodesicSystem), m_Lat(other.m_Lat), m_Lon(other.m_Lon),
      m_Alt(other.m_Alt), m_T_RGL_Geo(other.m_T_RGL_Geo)
{
}

C_GeoPoint::~C_GeoPoint() = default;

void C_GeoPoint::constructFromValues(const double& a, const double& b, const double& c, unsigned int flags)
{
    switch (flags & GEO_MODE_MASK)
    {
    case GEO_MODE_LAT_LON_ALT:
        m_Lat = a;
        m_Lon = b;
        m_Alt = c;
        if (flags != 0)
            set_ApplyFlag(flags);
        // Runs even when flags is 0, because it also fills the matrix, which is still all zeros at
        // this point.
        reduce_LatLon();
        break;
    case GEO_MODE_XYZ:
        // The Paris and altitude bits have no effect in this mode: Cartesian coordinates already
        // fix longitude and height.
        set_XYZ(a, b, c);
        break;
    case GEO_MODE_XSI_LAMBDA_R:
        set_XsiLambdaR(a, b, c, flags);
        break;
    // An offset means nothing without an origin, so this mode is refused here; the constructors
    // that take an origin point serve it.
    case GEO_MODE_NED:
        C_GeoErrorReporter(this, "C_GeoPoint", GeoErrorTable[9], "");
    default:
        C_GeoErrorReporter(this, "C_GeoPoint", GeoErrorTable[10], "");
    }
}

// ---------------------------------------------------------------- setters

void C_GeoPoint::set_Lat(const double& lat)
{
    m_Lat = lat;
    update_T_RGL_Geo();
}

void C_GeoPoint::set_Lon(const double& lon)
{
    m_Lon = lon;
    update_T_RGL_Geo();
}

void C_GeoPoint::set_Alt(const double& alt)
{
    m_Alt = alt;
    update_T_RGL_Geo();
}

void C_GeoPoint::set_LatLonAlt(const double& lat, const double& lon, const double& alt)
{
    // Stores the angles as given, without folding them into range. A longitude of 4 rad stays 4
    // here, while the overload with flags turns it into 4 - 2 pi, about -2.283.
    m_Lat = lat;
    m_Lon = lon;
    m_Alt = alt;
    update_T_RGL_Geo();
}

void C_GeoPoint::set_LatLonAlt(const double& lat, const double& lon, const double& alt, unsigned int flags)
{
    m_Lat = lat;
    m_Lon = lon;
    m_Alt = alt;
    if (flags != 0)
        set_ApplyFlag(flags);
    // Must come after the flags, since the Paris offset can push the longitude past pi.
    reduce_LatLon();
}

void C_GeoPoint::set_LatLonAlt(const double* values, unsigned int flags)
{
    set_LatLonAlt(values[0], values[1], values[2], flags);
}

void C_GeoPoint::set_LatLonAlt(const std::valarray<double>& values, unsigned int flags)
{
    set_LatLonAlt(values[0], values[1], values[2], flags);
}

void C_GeoPoint::set_LatLonAlt(char latSign, unsigned short latDeg, unsigned short latMin, const double& latSec,
                               char lonSign, unsigned short lonDeg, unsigned short lonMin, const double& lonSec,
                               const double& alt, unsigned int flags)
{
    m_Lat = angleFromDegrees(latSign, latDeg, latMin, latSec);
    m_Lon = angleFromDegrees(lonSign, lonDeg, lonMin, lonSec);
    m_Alt = alt;
    set_ApplyFlag(flags);
    reduce_LatLon();
}

// Treats xsi as the angle at the Earth's centre between the equatorial plane and the point, and r
// as the distance from that centre. The values go through Cartesian coordinates, so set_XYZ yields
// the geodetic latitude and altitude. Of the flags, only the Paris bit is read.
void C_GeoPoint::set_XsiLambdaR(const double& xsi, const double& lambda, const double& r, unsigned int flags)
{
    double lon = lambda;
    if (flags & GEO_PARIS_MERIDIAN)
        lon += PARIS_LON;
    const double x = r * std::cos(xsi) * std::cos(lon);
    const double y = r * std::cos(xsi) * std::sin(lon);
    const double z = r * std::sin(xsi);
    set_XYZ(x, y, z);
}

void C_GeoPoint::set_XsiLambdaR(char xsiSign, unsigned short xsiDeg, unsigned short xsiMin, const double& xsiSec,
                                char lambdaSign, unsigned short lambdaDeg, unsigned short lambdaMin,
                                const double& lambdaSec, const double& r, unsigned int flags)
{
    set_XsiLambdaR(angleFromDegrees(xsiSign, xsiDeg, xsiMin, xsiSec),
                   angleFromDegrees(lambdaSign, lambdaDeg, lambdaMin, lambdaSec), r, flags);
}

void C_GeoPoint::set_XsiLambdaR(const double* values, unsigned int flags)
{
    set_XsiLambdaR(values[0], values[1], values[2], flags);
}

void C_GeoPoint::set_XsiLambdaR(const std::valarray<double>& values, unsigned int flags)
{
    set_XsiLambdaR(values[0], values[1], values[2], flags);
}

// Cartesian to geodetic by the IGN iteration (ALG0012).
void C_GeoPoint::set_XYZ(const double& x, const double& y, const double& z)
{
    const C_Ellipsoid& ell = m_pGeodesicSystem->get_Ellipsoid();
    const double a = ell.get_a();
    const double e2 = ell.get_e2();
    const double p2 = x * x + y * y;
    const double r = std::sqrt(p2 + z * z);
    // Latitude and longitude are undefined at the centre. Zero angles with altitude -a are chosen
    // because get_XYZ maps them back to (0, 0, 0): N equals a at the equator, and a - a = 0.
    if (r == 0.0)
    {
        m_Lat = 0.0;
        m_Lon = 0.0;
        m_Alt = -a;
    }
    else if (p2 == 0.0)
    {
        // On the polar axis the iteration would divide by p = 0: the pole itself.
        m_Lat = std::copysign(Maths::DEMI_PI, z);
        m_Lon = std::atan2(y, x);
        // Height along the axis beyond the polar radius: z = -(b + 100) gives the south pole with
        // altitude 100.
        m_Alt = std::fabs(z) - ell.get_b();
    }
    else
    {
        const double p = std::sqrt(p2);
        double phi = std::atan(z / (p * (1.0 - ell.get_a_e2() / r)));
        // The number of rounds is bounded; if the limit is reached, the last value is used without
        // a report. The NaN test leaves early, since a NaN change would never compare below the
        // threshold.
        for (int i = 0; i < static_cast<int>(GEOMAX_ITERATIONS); ++i)
        {
            const double s = std::sin(phi);
            const double w = std::sqrt(1.0 - e2 * s * s);
            const double next = std::atan(z / (p * (1.0 - ell.get_a_e2() * std::cos(phi) / (p * w))));
            const double change = std::fabs(next - phi);
            phi = next;
            if (change < EPSILON_IGN || std::isnan(change))
                break;
        }
        // The sine has to be taken again because phi moved after the last one was computed in the
        // loop.
        const double s = std::sin(phi);
        m_Lat = phi;
        m_Lon = std::atan2(y, x);
        m_Alt = p / std::cos(phi) - a / std::sqrt(1.0 - e2 * s * s);
    }
    // All three branches set new angles, so the matrix is rebuilt once here for them all.
    update_T_RGL_Geo();
}

void C_GeoPoint::set_XYZ(const double* xyz)
{
    set_XYZ(xyz[0], xyz[1], xyz[2]);
}

void C_GeoPoint::set_XYZ(const std::valarray<double>& xyz)
{
    set_XYZ(xyz[0], xyz[1], xyz[2]);
}

void C_GeoPoint::set_NED(const C_GeoPoint& origin, const double& north, const double& east, const double& down)
{
    // The receiver's system must be saved now, as it is overwritten below by the origin's. Offset
    // and position are also computed before any member changes, because origin may be this very
    // point.
    const C_GeodesicSystem* ownSystem = m_pGeodesicSystem;
    const std::valarray<double> offset = origin.conv_Vec_from_RGL_to_Geo(vector3(north, east, down));
    const std::valarray<double> position = origin.get_XYZ() + offset;
    // The origin's system has to be in place before set_XYZ, which reads the ellipsoid from it;
    // position is expressed in that system.
    if (this != &origin)
    {
        m_Lat = origin.m_Lat;
        m_Lon = origin.m_Lon;
        m_Alt = origin.m_Alt;
        m_pGeodesicSystem = origin.m_pGeodesicSystem;
        m_T_RGL_Geo = origin.m_T_RGL_Geo;
    }
    set_XYZ(position);
    // A receiver that was in WGS84 skips the conversion and so ends up in the origin's system.
    if (ownSystem != &WGS84_System)
        m_pGeodesicSystem->convert_to_system(*this, *ownSystem);
    update_T_RGL_Geo();
}

void C_GeoPoint::set_NED(const C_GeoPoint& origin, const double* ned)
{
    set_NED(origin, ned[0], ned[1], ned[2]);
}

void C_GeoPoint::set_NED(const C_GeoPoint& origin, const std::valarray<double>& ned)
{
    set_NED(origin, ned[0], ned[1], ned[2]);
}

void C_GeoPoint::set_Earth(const C_Earth& earth)
{
    // Stores the address only, so the model must outlive the point. The altitude already held is
    // not recomputed.
    m_pEarth = &earth;
}

void C_GeoPoint::set_ApplyFlag(unsigned int flags)
{
    // The longitude is shifted first because the height lookups below read the position from this
    // object.
    if (flags & GEO_PARIS_MERIDIAN)
        m_Lon += PARIS_LON;
    switch (flags & GEO_ALT_MASK)
    {
    case 0:
        break;
    case GEO_ALT_MSL:
    case GEO_ALT_TERRAIN:
    {
        // The geoid heights refer to the WGS84 ellipsoid, so adding them to an altitude in another
        // system would mix two reference surfaces.
        if (m_pGeodesicSystem != &WGS84_System)
            C_GeoErrorReporter(this, "set_ApplyFlag", GeoErrorTable[11], "");
        const C_Earth& model = earth("set_ApplyFlag");
        // Goes from the given reference up to the ellipsoid. With a geoid height of 45 and terrain
        // at 300 above sea level, 100 above terrain becomes 100 + 45 + 300 = 445, and 100 above
        // sea level becomes 145.
        m_Alt += model.get_GeoidHeightWGS84_m(*this);
        if ((flags & GEO_ALT_MASK) == GEO_ALT_TERRAIN)
            m_Alt += model.get_TerrainAltMSL_m(*this);
        break;
    }
    default:
        C_GeoErrorReporter(this, "set_ApplyFlag", GeoErrorTable[10], "");
    }
}

void C_GeoPoint::reduce_LatLon()
{
    if (std::fabs(m_Lat) > Maths::DEMI_PI)
    {
        // Splits the latitude into quarter turns k and a remainder r that has the latitude's sign.
        // For 100 degrees, r = 10 and k = 1, which gives latitude 80 with the longitude turned by
        // 180. For 300 degrees, r = 30 and k = 3, which gives -60 on the same meridian.
        const double r = std::fmod(m_Lat, Maths::DEMI_PI);
        const long long k = static_cast<long long>((m_Lat - r) / Maths::DEMI_PI);
        // The % operator keeps the sign of k, so 4 is added to reach 0..3. For -100 degrees, k =
        // -1 becomes q = 3 and r = -10 gives latitude -80 with the longitude turned.
        const long long q = ((k % 4) + 4) % 4;
        switch (q)
        {
        case 0:
            m_Lat = r;
            break;
        case 1:
            if (r > 0.0)
            {
                m_Lat = Maths::DEMI_PI - r;
                m_Lon += Maths::PI;
            }
            else
                m_Lat = Maths::DEMI_PI + r;
            break;
        case 2:
            m_Lat = -r;
            m_Lon += Maths::PI;
            break;
        default:
            if (r >= 0.0)
                m_Lat = r - Maths::DEMI_PI;
            else
            {
                m_Lat = -Maths::DEMI_PI - r;
                m_Lon += Maths::PI;
            }
            break;
        }
    }
    // Has to follow the latitude step, which may have added pi. Values of exactly pi or -pi stay
    // as they are; 190 degrees becomes -170, and 370 becomes 10.
    if (std::fabs(m_Lon) > Maths::PI)
    {
        m_Lon = std::fmod(m_Lon, Maths::DEUX_PI);
        if (m_Lon > Maths::PI)
            m_Lon -= Maths::DEUX_PI;
        else if (m_Lon < -Maths::PI)
            m_Lon += Maths::DEUX_PI;
    }
    update_T_RGL_Geo();
}

void C_GeoPoint::change_GeodesicSystem(const C_GeodesicSystem& system)
{
    m_pGeodesicSystem->convert_to_system(*this, system);
    update_T_RGL_Geo();
}

// ---------------------------------------------------------------- getters

const C_Earth& C_GeoPoint::earth(const char* operation) const
{
    // Throws instead of ending the process, so a caller can recover from a point without a model.
    // The operation name only serves the message.
    if (!m_pEarth)
        throw C_ZarkelException(std::string("No Earth model for the heights of a geographic point (") + operation + ")");
    return *m_pEarth;
}

double C_GeoPoint::lonFrom(unsigned int flags) const
{
    // Undoes the shift made by set_ApplyFlag. The result is not wrapped, so it can leave the range
    // from -pi to pi.
    return (flags & GEO_PARIS_MERIDIAN) ? m_Lon - PARIS_LON : m_Lon;
}

double C_GeoPoint::get_Lon(unsigned int flags) const { return lonFrom(flags); }
// Same value as get_Lon: the normal to an ellipsoid of revolution lies in the meridian plane, so
// geodetic and geocentric longitudes agree.
double C_GeoPoint::get_Lambda(unsigned int flags) const { return lonFrom(flags); }

// Returns the number -1 or 1, the form angleFromDegrees expects, and zero counts as positive. It
// is needed beside the magnitudes: -0.5 degrees reads as 0 degrees 30 minutes with sign -1.
char C_GeoPoint::get_LatSign() const { return m_Lat < 0.0 ? -1 : 1; }
char C_GeoPoint::get_XsiSign() const { return get_LatSign(); }
char C_GeoPoint::get_LonSign(unsigned int flags) const { return lonFrom(flags) < 0.0 ? -1 : 1; }
char C_GeoPoint::get_LambdaSign(unsigned int flags) const { return get_LonSign(flags); }

unsigned short C_GeoPoint::get_LatDeg() const { return wholeDegrees(m_Lat); }
unsigned short C_GeoPoint::get_LatMin() const { return wholeMinutes(m_Lat); }
double C_GeoPoint::get_LatSec() const { return secondsOf(m_Lat); }
unsigned short C_GeoPoint::get_LonDeg(unsigned int flags) const { return wholeDegrees(lonFrom(flags)); }
unsigned short C_GeoPoint::get_LonMin(unsigned int flags) const { return wholeMinutes(lonFrom(flags)); }
double C_GeoPoint::get_LonSec(unsigned int flags) const { return secondsOf(lonFrom(flags)); }
unsigned short C_GeoPoint::get_LambdaDeg(unsigned int flags) const { return get_LonDeg(flags); }
unsigned short C_GeoPoint::get_LambdaMin(unsigned int flags) const { return get_LonMin(flags); }
double C_GeoPoint::get_LambdaSec(unsigned int flags) const { return get_LonSec(flags); }
unsigned short C_GeoPoint::get_XsiDeg() const { return wholeDegrees(get_Xsi()); }
unsigned short C_GeoPoint::get_XsiMin() const { return wholeMinutes(get_Xsi()); }
double C_GeoPoint::get_XsiSec() const { return secondsOf(get_Xsi()); }

std::valarray<double> C_GeoPoint::get_XYZ() const
{
    const C_Ellipsoid& ell = m_pGeodesicSystem->get_Ellipsoid();
    const double sinLat = std::sin(m_Lat);
    const double cosLat = std::cos(m_Lat);
    // N is the length of the ellipsoid's normal from the surface to the polar axis. The normal
    // misses the centre, so z uses (1 - e2) * N instead of N. At the equator this gives x = a +
    // altitude for longitude 0, and at the north pole z = b + altitude.
    const double N = ell.get_a() / std::sqrt(1.0 - ell.get_e2() * sinLat * sinLat);
    return vector3((N + m_Alt) * cosLat * std::cos(m_Lon), (N + m_Alt) * cosLat * std::sin(m_Lon),
                   ((1.0 - ell.get_e2()) * N + m_Alt) * sinLat);
}

// Computes the whole triple for one component; code that needs several should call get_XYZ once.
double C_GeoPoint::get_X() const { return get_XYZ()[0]; }
double C_GeoPoint::get_Y() const { return get_XYZ()[1]; }
double C_GeoPoint::get_Z() const { return get_XYZ()[2]; }

std::valarray<double> C_GeoPoint::get_XY() const
{
    const std::valarray<double> xyz = get_XYZ();
    return {xyz[0], xyz[1]};
}

double C_GeoPoint::get_R() const
{
    const std::valarray<double> xyz = get_XYZ();
    return std::sqrt(xyz[0] * xyz[0] + xyz[1] * xyz[1] + xyz[2] * xyz[2]);
}

double C_GeoPoint::get_Xsi() const
{
    const std::valarray<double> xyz = get_XYZ();
    // atan2 needs no special case on the polar axis, where the horizontal distance is 0.
    return std::atan2(xyz[2], std::sqrt(xyz[0] * xyz[0] + xyz[1] * xyz[1]));
}

std::valarray<double> C_GeoPoint::get_XsiLambdaR(unsigned int flags) const
{
    return vector3(get_Xsi(), lonFrom(flags), get_R());
}

double C_GeoPoint::get_Alt(unsigned int flags) const
{
    const unsigned int reference = flags & GEO_ALT_MASK;
    if (reference == 0)
        return m_Alt;
    // Rejects the two altitude bits set together before any conversion or model lookup is made.
    if (reference == GEO_ALT_MASK)
        C_GeoErrorReporter(this, "get_Alt", GeoErrorTable[10], "");
    // Works on a converted copy and asks that one again; the second call finds WGS84 and goes on
    // below.
    if (m_pGeodesicSystem != &WGS84_System)
        return m_pGeodesicSystem->convert_to_system(*this, WGS84_System).get_Alt(flags);
    // Inverse of set_ApplyFlag. An ellipsoidal altitude of 445 with geoid 45 and terrain 300 gives
    // 400 above sea level, and 445 - 345 = 100 above terrain.
    return reference == GEO_ALT_MSL ? m_Alt - get_GeoidAlt(0) : m_Alt - get_TerrainAlt(0);
}

double C_GeoPoint::get_TerrainAlt(unsigned int flags) const
{
    switch (flags & GEO_ALT_MASK)
    {
    case 0:
    {
        // Calling earth() first guarantees that m_pEarth is not null on the next line.
        const double T = earth("get_TerrainAlt").get_TerrainAltMSL_m(*this);
        return T + m_pEarth->get_GeoidHeightWGS84_m(*this);
    }
    case GEO_ALT_MSL:
        return earth("get_TerrainAlt").get_TerrainAltMSL_m(*this);
    case GEO_ALT_TERRAIN:
        return 0.0;
    default:
        C_GeoErrorReporter(this, "get_TerrainAlt", GeoErrorTable[10], "");
    }
}

double C_GeoPoint::get_GeoidAlt(unsigned int flags) const
{
    switch (flags & GEO_ALT_MASK)
    {
    case 0:
        return earth("get_GeoidAlt").get_GeoidHeightWGS84_m(*this);
    case GEO_ALT_MSL:
        return 0.0;
    case GEO_ALT_TERRAIN:
        // Seen from the ground the geoid lies below it, hence the minus: terrain at 300 above sea
        // level gives -300.
        return -earth("get_GeoidAlt").get_TerrainAltMSL_m(*this);
    default:
        C_GeoErrorReporter(this, "get_GeoidAlt", GeoErrorTable[10], "");
    }
}

std::valarray<double> C_GeoPoint::get_LGH(unsigned int flags) const
{
    return vector3(m_Lat, lonFrom(flags), get_Alt(flags));
}

// ---------------------------------------------------------------- operators

C_GeoPoint& C_GeoPoint::operator=(const C_GeoPoint& other)
{
    // m_pEarth is left out on purpose of the copy: after an assignment the point still asks its
    // own Earth model for heights.
    if (this != &other)
    {
        m_Lat = other.m_Lat;
        m_Lon = other.m_Lon;
        m_Alt = other.m_Alt;
        m_pGeodesicSystem = other.m_pGeodesicSystem;
        m_T_RGL_Geo = other.m_T_RGL_Geo;
    }
    return *this;
}

C_GeoPoint& C_GeoPoint::operator=(const std::valarray<double>& values)
{
    return *this = &values[0];
}

C_GeoPoint& C_GeoPoint::operator=(const double* values)
{
    // Raw values are taken as WGS84 latitude, longitude and altitude, whatever system the point
    // had before. The angles are not folded into range.
    m_pGeodesicSystem = &WGS84_System;
    m_Lat = values[0];
    m_Lon = values[1];
    m_Alt = values[2];
    update_T_RGL_Geo();
    return *this;
}

double C_GeoPoint::straightDistance(const C_GeoPoint& other) const
{
    // Systems are compared by address, so two separate objects with the same parameters count as
    // different and go through a conversion.
    if (other.m_pGeodesicSystem == m_pGeodesicSystem)
        return Maths::norm<std::valarray<double>>(get_XYZ() - other.get_XYZ());
    return straightDistance(inMySystem(other));
}

bool C_GeoPoint::operator==(const C_GeoPoint& other) const
{
    return straightDistance(other) <= EQUALITY_DISTANCE_M;
}

bool C_GeoPoint::operator!=(const C_GeoPoint& other) const
{
    // Not quite the negation of operator==: if the distance is NaN, both operators return false.
    return straightDistance(other) > EQUALITY_DISTANCE_M;
}

bool C_GeoPoint::operator==(const double* values) const { return *this == temporaryPoint(values, 0); }
bool C_GeoPoint::operator!=(const double* values) const { return *this != temporaryPoint(values, 0); }
bool C_GeoPoint::operator==(const std::valarray<double>& values) const { return *this == &values[0]; }
bool C_GeoPoint::operator!=(const std::valarray<double>& values) const { return *this != &values[0]; }

C_GeoPoint C_GeoPoint::operator-() const
{
    // Mirrors the point through the equator and the zero meridian and keeps the altitude: (10, 20)
    // degrees at 100 m becomes (-10, -20) at 100 m. This is not the opposite point of the globe.
    return C_GeoPoint(-m_Lat, -m_Lon, m_Alt, 0U, *m_pGeodesicSystem, m_pEarth);
}

// ---------------------------------------------------------------- frame

void C_GeoPoint::update_T_RGL_Geo()
{
    // The rows are the unit vectors north, east and down in Earth-centred axes. At latitude 0 and
    // longitude 0 they are (0, 0, 1), (0, 1, 0) and (-1, 0, 0).
    const double sinLat = std::sin(m_Lat);
    const double cosLat = std::cos(m_Lat);
    const double sinLon = std::sin(m_Lon);
    const double cosLon = std::cos(m_Lon);
    m_T_RGL_Geo[0][0] = -sinLat * cosLon;
    m_T_RGL_Geo[0][1] = -sinLat * sinLon;
    m_T_RGL_Geo[0][2] = cosLat;
    m_T_RGL_Geo[1][0] = -sinLon;
    m_T_RGL_Geo[1][1] = cosLon;
    m_T_RGL_Geo[2][0] = -cosLat * cosLon;
    m_T_RGL_Geo[2][1] = -cosLat * sinLon;
    m_T_RGL_Geo[2][2] = -sinLat;
}

std::valarray<double> C_GeoPoint::conv_Vec_from_Geo_to_RGL(const std::valarray<double>& v) const
{
    const Matrix& m = m_T_RGL_Geo;
    return vector3(m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1],
                   m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]);
}

std::valarray<double> C_GeoPoint::conv_Vec_from_RGL_to_Geo(const std::valarray<double>& v) const
{
    // The axes are orthonormal, so the transposed matrix is the inverse; the term with m[1][2] is
    // omitted because it is zero.
    const Matrix& m = m_T_RGL_Geo;
    return vector3(m[0][0] * v[0] + m[1][0] * v[1] + m[2][0] * v[2], m[0][1] * v[0] + m[1][1] * v[1] + m[2][1] * v[2],
                   m[0][2] * v[0] + m[2][2] * v[2]);
}

// ---------------------------------------------------------------- geometry between two points

C_GeoPoint C_GeoPoint::temporaryPoint(const double* values, unsigned int flags) const
{
    // Uses the class default model and WGS84, not the model and system of this point.
    return C_GeoPoint(values[0], values[1], values[2], flags, WGS84_System, m_pDefaultEarth);
}

C_GeoPoint C_GeoPoint::inMySystem(const C_GeoPoint& target) const
{
    if (target.m_pGeodesicSystem == m_pGeodesicSystem)
        return target;
    return target.m_pGeodesicSystem->convert_to_system(target, *m_pGeodesicSystem);
}

// Gives this point as seen from origin, in origin's axes: a point 100 m straight above origin
// yields (0, 0, -100). Callers wanting the direction to a target therefore write
// target.get_NED(*this).
std::valarray<double> C_GeoPoint::get_NED(const C_GeoPoint& origin) const
{
    if (origin.m_pGeodesicSystem != m_pGeodesicSystem)
        return origin.inMySystem(*this).get_NED(origin);
    return origin.conv_Vec_from_Geo_to_RGL(get_XYZ() - origin.get_XYZ());
}

// Finds the semi-major axis of the ellipsoid that passes through this point with the same
// eccentricity as the system's own. At altitude 0 it equals a; at a pole it is |z| divided by b/a.
double C_GeoPoint::calc_a_isoecc() const
{
    const std::valarray<double> xyz = get_XYZ();
    const C_Ellipsoid& ell = m_pGeodesicSystem->get_Ellipsoid();
    const double cosLon = std::cos(m_Lon);
    const double sinLon = std::sin(m_Lon);
    double p;
    // Recovers the distance p to the polar axis from x, or from y where x or the cosine vanishes,
    // so that no division by zero occurs.
    if (xyz[0] != 0.0 && cosLon != 0.0)
        p = xyz[0] / cosLon;
    else if (xyz[1] != 0.0 && sinLon != 0.0)
        p = xyz[1] / sinLon;
    else
        return std::fabs(xyz[2]) / ell.get_b_over_a();
    return p * std::sqrt(1.0 + xyz[2] * xyz[2] / ((1.0 - ell.get_e2()) * p * p));
}

// Longitude difference to target, brought into [-pi, pi] on the side of the target's sign.
double C_GeoPoint::reducedLonDifference(const C_GeoPoint& target) const
{
    // With both longitudes within -pi to pi, a gap of more than half a turn means opposite signs,
    // so the target's sign tells which way to correct. From -170 to 170 degrees the gap of 340
    // becomes -20.
    double dLon = target.m_Lon - m_Lon;
    if (std::fabs(dLon) >= Maths::PI)
        dLon -= std::copysign(Maths::DEUX_PI, target.m_Lon);
    return dLon;
}

double C_GeoPoint::distTo(const C_GeoPoint& target, unsigned int flags) const
{
    if (target.m_pGeodesicSystem != m_pGeodesicSystem)
        return distTo(inMySystem(target), flags);

    const C_Ellipsoid& ell = m_pGeodesicSystem->get_Ellipsoid();
    const double dh = m_Alt - target.m_Alt;
    switch (flags & GEO_PATH_MASK)
    {
    case GEO_PATH_STRAIGHT:
        return straightDistance(target);
    case 0:
    {
        if (*this == target)
            return 0.0;
        // Chord between the foot points, then the arc of the normal section's
        // radius of curvature on that chord (series of arc over chord).
        const double a = ell.get_a();
        // With these parametric latitudes a foot point is (a cos b cos lon, a cos b sin lon, b sin
        // b), which is where the chord D comes from.
        const double b1 = ell.calc_L_param(m_Lat);
        const double b2 = ell.calc_L_param(target.m_Lat);
        const double dx = std::cos(m_Lon) * std::cos(b1) - std::cos(target.m_Lon) * std::cos(b2);
        const double dy = std::sin(m_Lon) * std::cos(b1) - std::sin(target.m_Lon) * std::cos(b2);
        const double dz = std::sin(b1) - std::sin(b2);
        const double D = std::sqrt(ell.get_a2() * (dx * dx + dy * dy) + ell.get_b() * ell.get_b() * dz * dz);
        // The larger axis of the two is used, so the path runs at the level of the higher point.
        // At altitude 0 the factor A / a below is 1.
        const double A = std::max(calc_a_isoecc(), target.calc_a_isoecc());
        const double alpha = azimuthTo(target, 0);
        const double sm = std::sin((m_Lat + target.m_Lat) / 2.0);
        const double w = std::sqrt(1.0 - ell.get_e2() * sm * sm);
        const double M = a * (1.0 - ell.get_e2()) / (w * w * w);
        const double N = a / w;
        const double ca = std::cos(alpha);
        const double sa = std::sin(alpha);
        // Euler's formula for the curvature in direction alpha: due north it gives the meridian
        // radius M, due east the radius N.
        const double Ralpha = M * N / (N * ca * ca + M * sa * sa);
        const double R2 = Ralpha * Ralpha;
        // Expands 2 R asin(D / 2R). For a chord of 1000 km and R = 6371 km, the two correction
        // terms add about 1.03 km and 2.8 m.
        const double s = D + D * D * D / (24.0 * R2) + 3.0 * std::pow(D, 5) / (640.0 * R2 * R2);
        const double scaled = s * A / a;
        // Joins the level path and the height difference as the sides of a right triangle.
        return std::sqrt(scaled * scaled + dh * dh);
    }
    case GEO_PATH_RHUMB:
    {
        if (*this == target)
            return 0.0;
        const double A = std::max(calc_a_isoecc(), target.calc_a_isoecc());
        const double alpha = azimuthTo(target, GEO_PATH_RHUMB);
        double s;
        // On one parallel the general formula would divide zero by a cosine of about zero, so the
        // arc of the parallel is taken instead. Otherwise the meridian arc between the latitudes
        // is divided by |cos(alpha)|: a course of 60 degrees doubles it.
        if (m_Lat == target.m_Lat)
        {
            const double sinLat = std::sin(m_Lat);
            s = A * std::cos(m_Lat) * std::fabs(reducedLonDifference(target)) / std::sqrt(1.0 - ell.get_e2() * sinLat * sinLat);
        }
        else
            s = A * ell.get_HelmertFactor() * std::fabs(ell.calc_L_rectif(m_Lat) - ell.calc_L_rectif(target.m_Lat)) /
                std::fabs(std::cos(alpha));
        return std::sqrt(s * s + dh * dh);
    }
    default:
        C_GeoErrorReporter(this, "distTo", GeoErrorTable[10], "");
    }
}

double C_GeoPoint::distTo(const double* values, unsigned int flags) const
{
    // The same flags serve twice: they tell how to read the raw values, and the path bits then
    // select the kind of distance.
    return distTo(temporaryPoint(values, flags), flags);
}

double C_GeoPoint::distTo(const std::valarray<double>& values, unsigned int flags) const
{
    return distTo(&values[0], flags);
}

double C_GeoPoint::azimuthTo(const C_GeoPoint& target, unsigned int flags) const
{
    if (*this == target)
        return 0.0;
    if (target.m_pGeodesicSystem != m_pGeodesicSystem)
        return azimuthTo(inMySystem(target), flags);

    const C_Ellipsoid& ell = m_pGeodesicSystem->get_Ellipsoid();
    const unsigned int path = flags & GEO_PATH_MASK;
    if (path == GEO_PATH_MASK)
        C_GeoErrorReporter(this, "azimuthTo", GeoErrorTable[10], "");
    if (path == GEO_PATH_STRAIGHT)
    {
        const std::valarray<double> v = target.get_NED(*this);
        // North is v[0] and east v[1]. This path returns a value from -pi to pi; the shift to
        // positive angles below applies to the other two paths.
        return std::atan2(v[1], v[0]);
    }
    // Every direction to the north pole is north, and to the south pole south. Returning here also
    // keeps the formulas below from dividing by a vanishing cosine or taking the logarithm of a
    // huge tangent.
    if (target.m_Lat == Maths::DEMI_PI)
        return 0.0;
    if (target.m_Lat == -Maths::DEMI_PI)
        return Maths::PI;

    double alpha;
    if (path == 0)
    {
        // Azimuth of the normal section through the target.
        const double phi1 = m_Lat;
        const double phi2 = target.m_Lat;
        // Needs no reduction, since only its sine and cosine are used.
        const double dLon = target.m_Lon - m_Lon;
        const double b1 = ell.calc_L_param(phi1);
        const double b2 = ell.calc_L_param(phi2);
        const double e2 = ell.get_e2();
        // The e2 terms allow for normals that meet the polar axis at different heights; with e2 =
        // 0 the expression becomes the great-circle azimuth on a sphere.
        alpha = std::atan2(std::cos(phi2) * std::sin(dLon),
                           (1.0 - e2) * std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLon) +
                               e2 * std::sin(phi1) * std::cos(phi2) * std::cos(b1) / std::cos(b2));
    }
    else
    {
        // Constant azimuth of the rhumb line, from the isometric latitudes on the conformal sphere.
        const double psi1 = std::log(std::tan(Maths::QUART_PI + ell.calc_L_conf(m_Lat) / 2.0));
        const double psi2 = std::log(std::tan(Maths::QUART_PI + ell.calc_L_conf(target.m_Lat) / 2.0));
        // A line of constant azimuth is straight on a Mercator map, so its angle follows from the
        // longitude and isometric latitude differences. Equal latitudes need no special case:
        // atan2 gives a quarter turn east or west.
        alpha = std::atan2(reducedLonDifference(target), psi2 - psi1);
    }
    // Turns compass angles positive: -90 degrees becomes 270.
    if (alpha < 0.0)
        alpha += Maths::DEUX_PI;
    return alpha;
}

double C_GeoPoint::azimuthTo(const double* values, unsigned int flags) const
{
    return azimuthTo(temporaryPoint(values, flags), flags);
}

double C_GeoPoint::azimuthTo(const std::valarray<double>& values, unsigned int flags) const
{
    return azimuthTo(&values[0], flags);
}

// Angle above the horizontal plane at this point, positive upwards. The Earth's curvature counts,
// so a distant target at the same altitude comes out negative. The flags have no effect in this
// overload; they matter when raw values are read.
double C_GeoPoint::elevationTo(const C_GeoPoint& target, unsigned int flags) const
{
    if (*this == target)
        return 0.0;
    if (target.m_pGeodesicSystem != m_pGeodesicSystem)
        return elevationTo(inMySystem(target), flags);
    const std::valarray<double> v = target.get_NED(*this);
    const double rho = std::sqrt(v[0] * v[0] + v[1] * v[1]);
    // v[2] points down, hence the minus: 100 m away and 100 m higher gives v[2] = -100 and +45
    // degrees. Without horizontal distance the sign of v[2] alone decides between straight up and
    // straight down.
    if (rho != 0.0)
        return -std::atan(v[2] / rho);
    if (v[2] > 0.0)
        return -Maths::DEMI_PI;
    if (v[2] < 0.0)
        return Maths::DEMI_PI;
    return 0.0;
}

double C_GeoPoint::elevationTo(const double* values, unsigned int flags) const
{
    return elevationTo(temporaryPoint(values, flags), flags);
}

double C_GeoPoint::elevationTo(const std::valarray<double>& values, unsigned int flags) const
{
    return elevationTo(&values[0], flags);
}

bool C_GeoPoint::test_intervisibility_with(const C_GeoPoint& target, unsigned int flags) const
{
    if (flags != 0)
        C_GeoErrorReporter(this, "test_intervisibility_with", GeoErrorTable[10], "");
    // An end point below the terrain cannot see or be seen; exactly on the ground is accepted.
    if (target.get_Alt(GEO_ALT_TERRAIN) < 0.0 || get_Alt(GEO_ALT_TERRAIN) < 0.0)
        return false;
    const std::valarray<double> v = target.get_NED(*this);
    const double length = Maths::norm<std::valarray<double>>(v);
    const double step = earth("test_intervisibility_with").get_GridStep_m();
    // For coincident points the length is 0 and this vector is unusable, but n is then 0 and the
    // method returns before reading it.
    const std::valarray<double> unit = v / length;
    // Number of whole grid steps on the line. A length of 1050 with a step of 100 gives n = 10 and
    // probes at 100 to 900; with n of 0 or 1 there is nothing to probe between the ends.
    const unsigned long n = static_cast<unsigned long>(std::floor(length / step));
    if (n <= 1)
        return true;
    C_GeoPoint probe(*this);
    for (unsigned long i = 1; i < n; ++i)
    {
        // Each probe is placed from the starting point, not from the previous probe, so the
        // offsets stay in one frame and rounding does not build up along the line.
        probe.set_NED(*this, unit * (static_cast<double>(i) * step));
        // Merely touching the ground blocks the view here, stricter than the test on the two end
        // points.
        if (probe.get_Alt(GEO_ALT_TERRAIN) <= 0.0)
            return false;
    }
    return true;
}
} // namespace Geo
