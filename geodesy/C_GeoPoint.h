#pragma once
// Geographic point: geodetic latitude, longitude and height above the ellipsoid
// in one geodesic system, tied to one Earth model for terrain and geoid heights.
// Offers the geodetic, degree, geocentric cartesian and spherical forms, heights
// above the ellipsoid, sea level or terrain, datum changes, the local
// north-east-down frame, and the geometry between two points (offsets,
// distance, azimuth, elevation, intervisibility).
//
// Assignment copies position, system and frame but keeps the target's Earth
// model; the copy constructor also copies the Earth model.

#include <boost/multi_array.hpp>
#include <valarray>

namespace Geo
{
class C_Earth;
class C_GeodesicSystem;
class C_GeographicMap;

// Flags word of the point's operations.
constexpr unsigned int GEO_MODE_MASK = 0x0E000000;         // how three values are read
constexpr unsigned int GEO_MODE_LAT_LON_ALT = 0x00000000;  // latitude, longitude, height
constexpr unsigned int GEO_MODE_XYZ = 0x02000000;          // geocentric cartesian X, Y, Z
constexpr unsigned int GEO_MODE_XSI_LAMBDA_R = 0x04000000; // geocentric latitude, longitude, radius
constexpr unsigned int GEO_MODE_NED = 0x08000000;          // north-east-down offsets (refused there)
constexpr unsigned int GEO_PARIS_MERIDIAN = 0x10000000;    // longitudes from the Paris meridian
constexpr unsigned int GEO_ALT_MASK = 0x60000000;          // reference of a height
constexpr unsigned int GEO_ALT_MSL = 0x20000000;           // above mean sea level
constexpr unsigned int GEO_ALT_TERRAIN = 0x40000000;       // above the terrain
constexpr unsigned int GEO_PATH_MASK = 0x81000000;         // path of a distance or azimuth
constexpr unsigned int GEO_PATH_STRAIGHT = 0x01000000;     // straight line through space
constexpr unsigned int GEO_PATH_RHUMB = 0x80000000;        // rhumb line

class C_GeoPoint
{
public:
    using Matrix = boost::multi_array<double, 2>;

    // The default Earth model: the one constructed last that is still alive.
    static C_Earth* m_pDefaultEarth;
    static void InitClassGeoPoint(C_Earth& earth);

    // Main constructor: three values read according to the mode field of flags.
    C_GeoPoint(const double& a, const double& b, const double& c, unsigned int flags, const C_GeodesicSystem& system,
               const C_Earth& earth);
    // The same on an Earth model given by address, which may be null: a point
    // made before any Earth model exists (the default one, m_pDefaultEarth, is
    // set at start-up) holds its coordinates and refuses only what needs heights.
    C_GeoPoint(const double& a, const double& b, const double& c, unsigned int flags, const C_GeodesicSystem& system,
               const C_Earth* earth);
    C_GeoPoint(const double* values, unsigned int flags, const C_GeodesicSystem& system, const C_Earth& earth);
    C_GeoPoint(const std::valarray<double>& values, unsigned int flags, const C_GeodesicSystem& system,
               const C_Earth& earth);
    // Degrees, minutes and seconds; a negative sign means south or west.
    C_GeoPoint(char latSign, unsigned short latDeg, unsigned short latMin, const double& latSec, char lonSign,
               unsigned short lonDeg, unsigned short lonMin, const double& lonSec, const double& h, unsigned int flags,
               const C_GeodesicSystem& system, const C_Earth& earth);
    // At a north-east-down offset from origin.
    C_GeoPoint(const C_GeoPoint& origin, const double& north, const double& east, const double& down,
               const C_GeodesicSystem& system, const C_Earth& earth);
    C_GeoPoint(const C_GeoPoint& origin, const double* ned, const C_GeodesicSystem& system, const C_Earth& earth);
    C_GeoPoint(const C_GeoPoint& origin, const std::valarray<double>& ned, const C_GeodesicSystem& system,
               const C_Earth& earth);
    C_GeoPoint(const C_GeoPoint& other);
    virtual ~C_GeoPoint();

    // ---- setters
    virtual void set_Lat(const double& lat);
    virtual void set_Lon(const double& lon);
    virtual void set_Alt(const double& alt);
    virtual void set_LatLonAlt(const double& lat, const double& lon, const double& alt);
    virtual void set_LatLonAlt(const double& lat, const double& lon, const double& alt, unsigned int flags);
    virtual void set_LatLonAlt(const double* values, unsigned int flags);
    virtual void set_LatLonAlt(const std::valarray<double>& values, unsigned int flags);
    virtual void set_LatLonAlt(char latSign, unsigned short latDeg, unsigned short latMin, const double& latSec,
                               char lonSign, unsigned short lonDeg, unsigned short lonMin, const double& lonSec,
                               const double& alt, unsigned int flags);
    virtual void set_XsiLambdaR(const double& xsi, const double& lambda, const double& r, unsigned int flags);
    virtual void set_XsiLambdaR(char xsiSign, unsigned short xsiDeg, unsigned short xsiMin, const double& xsiSec,
                                char lambdaSign, unsigned short lambdaDeg, unsigned short lambdaMin,
                                const double& lambdaSec, const double& r, unsigned int flags);
    virtual void set_XsiLambdaR(const double* values, unsigned int flags);
    virtual void set_XsiLambdaR(const std::valarray<double>& values, unsigned int flags);
    virtual void set_XYZ(const double& x, const double& y, const double& z);
    virtual void set_XYZ(const double* xyz);
    virtual void set_XYZ(const std::valarray<double>& xyz);
    virtual void set_NED(const C_GeoPoint& origin, const double& north, const double& east, const double& down);
    virtual void set_NED(const C_GeoPoint& origin, const double* ned);
    virtual void set_NED(const C_GeoPoint& origin, const std::valarray<double>& ned);
    virtual void set_Earth(const C_Earth& earth);

    // Turns values given under flags (Paris meridian, height reference) into the stored form.
    void set_ApplyFlag(unsigned int flags);
    // Latitude into [-pi/2, pi/2] (folding over the pole), longitude into [-pi, pi].
    void reduce_LatLon();
    void change_GeodesicSystem(const C_GeodesicSystem& system);

    // ---- stored values
    const double& get_Lat() const { return m_Lat; }
    const C_GeodesicSystem& get_GeodesicSystem() const { return *m_pGeodesicSystem; }
    // Null only when no Earth model was alive when the point was built.
    const C_Earth* get_Earth() const { return m_pEarth; }
    const Matrix& get_T_RGL_Geo() const { return m_T_RGL_Geo; }

    // ---- getters
    double get_Lon(unsigned int flags = 0) const;
    double get_Lambda(unsigned int flags = 0) const;
    char get_LatSign() const;
    char get_XsiSign() const;
    char get_LonSign(unsigned int flags = 0) const;
    char get_LambdaSign(unsigned int flags = 0) const;
    unsigned short get_LatDeg() const;
    unsigned short get_LatMin() const;
    double get_LatSec() const;
    unsigned short get_LonDeg(unsigned int flags = 0) const;
    unsigned short get_LonMin(unsigned int flags = 0) const;
    double get_LonSec(unsigned int flags = 0) const;
    unsigned short get_LambdaDeg(unsigned int flags = 0) const;
    unsigned short get_LambdaMin(unsigned int flags = 0) const;
    double get_LambdaSec(unsigned int flags = 0) const;
    unsigned short get_XsiDeg() const;
    unsigned short get_XsiMin() const;
    double get_XsiSec() const;
    std::valarray<double> get_XYZ() const;
    double get_X() const;
    double get_Y() const;
    double get_Z() const;
    std::valarray<double> get_XY() const;
    double get_R() const;
    double get_Xsi() const;
    std::valarray<double> get_XsiLambdaR(unsigned int flags = 0) const;
    double get_Alt(unsigned int flags = 0) const;
    double get_TerrainAlt(unsigned int flags = 0) const;
    double get_GeoidAlt(unsigned int flags = 0) const;
    std::valarray<double> get_LGH(unsigned int flags = 0) const;

    // ---- operators
    C_GeoPoint& operator=(const C_GeoPoint& other);
    // Latitude, longitude, height in WGS84, stored as given.
    C_GeoPoint& operator=(const std::valarray<double>& values);
    C_GeoPoint& operator=(const double* values);
    // Equal when at most 0.1 mm apart in space.
    bool operator==(const C_GeoPoint& other) const;
    bool operator!=(const C_GeoPoint& other) const;
    bool operator==(const double* values) const;
    bool operator!=(const double* values) const;
    bool operator==(const std::valarray<double>& values) const;
    bool operator!=(const std::valarray<double>& values) const;
    C_GeoPoint operator-() const;

    // ---- local north-east-down frame
    void update_T_RGL_Geo();
    std::valarray<double> conv_Vec_from_Geo_to_RGL(const std::valarray<double>& v) const;
    std::valarray<double> conv_Vec_from_RGL_to_Geo(const std::valarray<double>& v) const;

    // ---- geometry between two points
    std::valarray<double> get_NED(const C_GeoPoint& origin) const;
    double calc_a_isoecc() const;
    double distTo(const C_GeoPoint& target, unsigned int flags) const;
    double distTo(const double* values, unsigned int flags) const;
    double distTo(const std::valarray<double>& values, unsigned int flags) const;
    double azimuthTo(const C_GeoPoint& target, unsigned int flags) const;
    double azimuthTo(const double* values, unsigned int flags) const;
    double azimuthTo(const std::valarray<double>& values, unsigned int flags) const;
    double elevationTo(const C_GeoPoint& target, unsigned int flags) const;
    double elevationTo(const double* values, unsigned int flags) const;
    double elevationTo(const std::valarray<double>& values, unsigned int flags) const;
    bool test_intervisibility_with(const C_GeoPoint& target, unsigned int flags) const;

private:
    friend class C_GeodesicSystem;
    friend class C_GeographicMap;

    // Common start of every constructor but the copy: position 0, zero matrix.
    C_GeoPoint(const C_GeodesicSystem& system, const C_Earth* earth);

    void constructFromValues(const double& a, const double& b, const double& c, unsigned int flags);
    const C_Earth& earth(const char* operation) const;
    double lonFrom(unsigned int flags) const;
    // A temporary WGS84 point on the default Earth model built from three values.
    C_GeoPoint temporaryPoint(const double* values, unsigned int flags) const;
    // target itself when in this point's system, else a converted copy.
    C_GeoPoint inMySystem(const C_GeoPoint& target) const;
    double straightDistance(const C_GeoPoint& other) const;
    double reducedLonDifference(const C_GeoPoint& target) const;

    const C_Earth* m_pEarth;
    const C_GeodesicSystem* m_pGeodesicSystem;
    double m_Lat;
    double m_Lon;
    double m_Alt;
    Matrix m_T_RGL_Geo;
};
} // namespace Geo
