#pragma once
// The site of a PV installation: a catalogue object with a position, a clock
// offset, monthly ground albedos and a far-horizon mask; and the engine that
// turns the monthly climate of its meteo station into hourly irradiation on
// the horizontal, on a fixed plane and on four tracking planes, for the
// characteristic day of each month.

#include "catalogue/C_GenericDatabaseObject.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/C_SunTransit.h"
#include "model/solar/C_FarHorizonItems.h"
#include "model/solar/C_SunPowerModel.h"
#include "model/solar/SolarTables.h"

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

class C_MeteoStation;
class C_CSVFileParser;

class C_PVSite : public C_GenericDatabaseObject<C_PVSite>
{
public:
    C_PVSite();
    // Copies take every data member, the zone included. The station link is a
    // relation of the owner: a copy starts without a station and an assignment
    // keeps the target's own, so no copy can reach a station its owner freed.
    C_PVSite(const C_PVSite& other);
    C_PVSite& operator=(const C_PVSite& other);
    ~C_PVSite() override;

    bool operator==(const C_PVSite& other) const;
    bool operator!=(const C_PVSite& other) const { return !(*this == other); }

    // ---------------------------------------------------------------- data
    const std::string& getComment() const { return m_Comment; }
    void setComment(const std::string& comment) { m_Comment = comment; }
    const std::string& getZone() const { return m_Zone; }
    void setZone(const std::string& zone) { m_Zone = zone; }
    const std::vector<double>& getAlbedoValues() const { return m_AlbedoValues; }
    // Takes each month's albedo within [0, 1] (ValueFields::SITE_ALBEDO); a
    // month outside it keeps its value. The tables follow what the site
    // holds; then the months refused, if any, are named in one
    // C_ZarkelException in the user's language.
    void setAlbedoValues(const std::vector<double>& values);
    const Geo::C_GeoPoint& getGeoPoint() const { return m_GeoPoint; }
    void setGeoPoint(const Geo::C_GeoPoint& point);
    const double& getGMT_Offset() const { return m_GMT_Offset; }
    void setGMT_Offset(const double& offset);
    C_MeteoStation* getMeteoStation() const { return m_MeteoStation; }
    void setMeteoStation(C_MeteoStation* station);
    const std::map<double, double>& getMaskData() const { return m_MaskData; }
    // A horizon with a point outside one turn (HorizonMask::strayPoint) is
    // refused with C_ZarkelException, and the site keeps its own.
    void setMaskData(const std::map<double, double>& mask);
    // Holds the place, the time offset, the albedos and the far horizon's
    // points that a load read to their ranges (LoadedValues::C_Bounds), then
    // computes the position's sines and cosines from the place kept. horizon:
    // the points as the file holds them, which become the site's far horizon
    // (a point whose azimuth is not a number goes); without it, the site's own.
    void checkLoadedValues();
    void checkLoadedValues(const std::vector<std::pair<double, double>>& horizon);
    double getOrientation() const { return m_Orientation; }
    void setOrientation(const double& azimuth);
    double getInclinaison() const { return m_Inclinaison; }
    void setInclinaison(const double& tilt);
    // Both angles of the fixed plane at once (radians), with one recompute of
    // what depends on the plane: the incidences on the fixed, azimuth-tracking
    // and elevation-tracking planes and the real-sky stage. The tables are
    // those that setOrientation and setInclinaison would give.
    void setPlane(const double& azimuth, const double& tilt);

    C_SunTransit& getSunTransit(int month) { return m_SunTransits[month]; }
    const C_SunTransit& getSunTransit(int month) const { return m_SunTransits[month]; }
    void computeSunTransits();
    // The sun's position on month m's characteristic day at a legal time of
    // day (hours of the site's own clock, UT + the time offset, as the
    // production counts hours), read on that month's transit.
    C_SunPositionElement getSunPosAtLegalTime(int month, double hours) const;

    double getMeanAlbedo(unsigned int first, unsigned int last) const;
    // The far horizon's height (radians, at most 90 degrees) in the direction
    // azimuth (radians from south, in any turn), the horizon closed at north
    // (HorizonMask::elevationAt), and its mean over the whole turn.
    double getMaskElevation(const double& azimuth) const;
    double getMeanMaskElevation() const;

    // ---------------------------------------------------------------- stages
    void computeDayLengths();
    void computeSunshineDurations();
    void computeSunPositions();
    double computeHourAngle(int month, unsigned int hour) const;
    void computeIncidenceAngles();
    double computeAirMass(int month, int hour) const;
    double computeRayleighThickness(int month, int hour) const;
    double computeElevationTrackingCosIncidence(int month, int hour) const;
    double computeAzimuthTrackingCosIncidence(int month, int hour) const;
    double computeNorthSouthTrackingCosIncidence(int month, int hour) const;
    void computeClearSkyDiffuseIrradiation();
    void computeClearSkyBeamIrradiation();
    void computeRealSkyIrradiation();
    void updatePlaneIrradiation();
    void computeHourlyAirTemperatures();
    // The far horizon's height (radians) where the sun stands at that hour:
    // the sun's azimuth, from the equator, read in the horizon's directions,
    // from south, whatever the hemisphere (HorizonMask::fromEquator).
    double getMaskElevationAtSun(int hour, int month) const;
    double computePerezSkyClearness(int month, int hour) const;
    double getPerezClearnessBin(const double& clearness) const;
    double computePerezF1(int month, int hour) const;
    double computePerezF2(int month, int hour) const;
    double computePerezIsotropicDiffuse(int month, int hour) const;
    double computePerezCircumsolarDiffuse(int month, int hour) const;
    double computePerezHorizonDiffuse(int month, int hour) const;

    // Tracking planes (W/m2).
    double computePerezAzimuthTrackingIrradiation(int month, int hour, bool masked, bool withDirect) const;
    double computePerezElevationTrackingIrradiation(int month, int hour, bool masked, bool withDirect) const;
    double computePerezTwoAxisTrackingIrradiation(int month, int hour, bool masked, bool withDirect) const;
    double computePerezNorthSouthTrackingIrradiation(int month, int hour, bool masked, bool withDirect) const;
    double computeHayDaviesAzimuthTrackingIrradiation(int month, int hour, bool masked, bool withDirect) const;
    double computeHayDaviesElevationTrackingIrradiation(int month, int hour, bool masked, bool withDirect) const;
    double computeHayDaviesTwoAxisTrackingIrradiation(int month, int hour, bool masked, bool withDirect) const;
    double computeHayDaviesNorthSouthTrackingIrradiation(int month, int hour, bool masked, bool withDirect) const;

    // Best fixed plane, degrees. Without a station there is nothing to
    // optimise: these throw C_ZarkelException and leave the plane as it is.
    double computeOptimalOrientation();
    double computeOptimalInclinaison();
    std::pair<double, double> computeOptimalInclinaisonAndOrientation(); // (tilt, azimuth)
    std::pair<double, double> computeOptimalPlane();                     // (tilt, azimuth)

    // ---------------------------------------------------------------- results
    const double& getCosIncidenceAngle(int month, int hour) const { return m_CosIncidenceAngle[month][hour]; }
    const double& getAirTemperature(int hour, int month) const { return m_HourlyAirTemperature[month][hour]; }
    const double& getAirTemperatureAt(int month, int hour) const { return m_HourlyAirTemperature[month][hour]; }
    const double& getMinAirTemperature(int month) const { return m_MinAirTemperature[month]; }
    const double& getMaxAirTemperature(int month) const { return m_MaxAirTemperature[month]; }
    const double& getSiteLinkTrouble(int month) const { return m_SiteLinkTrouble[month]; }
    const double& getBeamCoefficient(int month) const { return m_BeamCoefficient[month]; }
    const double& getBeamRatio(int month) const { return m_BeamRatio[month]; }
    const double& getClearnessIndex(int month) const { return m_ClearnessIndex[month]; }
    const double& getDayLength(int month) const { return m_DayLength[month]; }
    const double& getDailySunshineDuration(int month) const { return m_DailySunshineDuration[month]; }
    const double& getMonthSunshineDuration(int month) const { return m_MonthSunshineDuration[month]; }
    const double& getHourAngle(int month, int hour) const { return m_HourAngle[month][hour]; }
    const double& getSunElevation(int month, int hour) const { return m_SunElevation[month][hour]; }
    const double& getClampedSunElevation(int month, int hour) const { return m_ClampedSunElevation[month][hour]; }
    const double& getSunAzimuth(int month, int hour) const { return m_SunAzimuth[month][hour]; }
    const double& getAirMass(int month, int hour) const { return m_AirMass[month][hour]; }
    const double& getRayleighThickness(int month, int hour) const { return m_RayleighThickness[month][hour]; }
    const double& getClearSkyBeamNormal(int month, int hour) const { return m_ClearSkyBeamNormal[month][hour]; }
    const double& getClearSkyBeamHorizontal(int month, int hour) const { return m_ClearSkyBeamHorizontal[month][hour]; }
    const double& getClearSkyDiffuseHorizontal(int month, int hour) const { return m_ClearSkyDiffuseHorizontal[month][hour]; }
    const double& getClearSkyGlobalHorizontal(int month, int hour) const { return m_ClearSkyGlobalHorizontal[month][hour]; }
    const double& getGlobalHorizontal(int month, int hour) const { return m_GlobalHorizontal[month][hour]; }
    const double& getBeamHorizontal(int month, int hour) const { return m_BeamHorizontal[month][hour]; }
    const double& getDiffuseHorizontal(int month, int hour) const { return m_DiffuseHorizontal[month][hour]; }
    const double& getMaskedBeamHorizontal(int month, int hour) const { return m_MaskedBeamHorizontal[month][hour]; }
    const double& getMaskedDiffuseHorizontal(int month, int hour) const { return m_MaskedDiffuseHorizontal[month][hour]; }
    const double& getMaskedGlobalHorizontal(int month, int hour) const { return m_MaskedGlobalHorizontal[month][hour]; }
    const double& getPlaneDirectIrradiation(int month, int hour) const { return m_PlaneDirectIrradiation[month][hour]; }
    const double& getPlaneDiffuseIrradiation(int month, int hour) const { return m_PlaneDiffuseIrradiation[month][hour]; }
    const double& getPerezClearness(int month, int hour) const { return m_PerezClearness[month][hour]; }
    const double& getPerezClearnessBinAt(int month, int hour) const { return m_PerezClearnessBin[month][hour]; }
    const std::vector<double>& getPlaneDirectMonthData() const { return m_PlaneDirectMonthData; }
    const std::vector<double>& getPlaneDiffuseMonthData() const { return m_PlaneDiffuseMonthData; }
    const std::vector<double>& getPlaneGlobalMonthData() const { return m_PlaneGlobalMonthData; }
    double getPlaneDirectYearTotal() const;
    double getPlaneDiffuseYearTotal() const;
    double getPlaneGlobalYearTotal() const;
    const C_SunPowerModel& getPerezSunPowerModel() const { return m_PerezSunPowerModel; }
    // Cosine of the tilt of the plane a tracker sets at month m, hour h, as
    // its irradiance tables take it (kind 1 azimuthal: the fixed plane's tilt;
    // 2 elevation and 3 two-axis: the sun's zenith angle; 4 north-south axis:
    // the axis's rotation); any other kind: the fixed plane's.
    double getTrackingCosTilt(unsigned int kind, int month, int hour) const;
    const C_SunPowerModel& getHayDaviesSunPowerModel() const { return m_HayDaviesSunPowerModel; }

    // Reads one column of the older ';'-separated site database.
    void loadFromCSVDatabase(const C_CSVFileParser& parser, int column) override;

private:
    void updatePositionCaches();
    void applyMask();
    // South of the equator the site's azimuths are measured from north.
    bool isSouthOfEquator() const;
    // The far horizon's height (radians, at most 90 degrees) in the direction
    // azimuthFromSouth (degrees).
    double horizonElevation(double azimuthFromSouth) const;
    void dateSunTransits();
    // The month's clearness index at the site, carried from the station.
    double carriedClearnessIndex(int month) const;
    void computeMonthBeamRatio(int month);
    // The month's beam ratio at one hour, lowered where it would make the beam
    // on the horizontal exceed the global.
    double hourBeamRatio(int month, int hour) const;
    void storeOrientation(double azimuth);
    void storeInclinaison(double tilt);
    void applyOrientationDegrees(double azimuth);
    void applyInclinaisonDegrees(double tilt);
    double tryPlaneScore();
    double perezTracking(int month, int hour, bool masked, bool withDirect, double cosTilt, double cosIncidence,
                         bool absoluteBeam) const;
    double hayDaviesTracking(int month, int hour, bool masked, bool withDirect, double cosTilt,
                             double cosIncidence) const;
    double northSouthCosTilt(int month, int hour) const;
    double fixedPlaneCosIncidence(int month, int hour) const;
    void requireStationForSearch() const;

    std::string m_Comment;
    std::string m_Zone;
    std::vector<double> m_AlbedoValues;
    Geo::C_GeoPoint m_GeoPoint;
    double m_GMT_Offset;
    C_MeteoStation* m_MeteoStation;
    // The mean height of the far horizon over the whole turn (degrees,
    // HorizonMask::meanElevation), kept with every change of m_MaskData.
    double m_MeanMaskElevation = 0.0;
    std::map<double, double> m_MaskData;
    double m_SinLat, m_CosLat, m_SinLon, m_CosLon;
    double m_CosInclinaison, m_SinInclinaison;
    double m_CosOrientation, m_SinOrientation;
    C_SunPowerModel m_PerezSunPowerModel;
    C_SunPowerModel m_HayDaviesSunPowerModel;
    std::vector<double> m_PlaneDirectMonthData;
    std::vector<double> m_PlaneDiffuseMonthData;
    std::vector<double> m_PlaneGlobalMonthData;
    std::vector<C_SunTransit> m_SunTransits;

    MonthHourTable m_HourlyAirTemperature;
    MonthTable m_MinAirTemperature, m_MaxAirTemperature;
    MonthTable m_SiteLinkTrouble;
    MonthTable m_BeamCoefficient;
    MonthTable m_BeamRatio;
    MonthTable m_ClearnessIndex;
    MonthTable m_DailySunshineDuration, m_MonthSunshineDuration;
    MonthTable m_DayLength;
    MonthHourTable m_HourAngle;
    MonthHourTable m_SunElevation;
    MonthHourTable m_ClampedSunElevation;
    MonthHourTable m_SinSunElevation, m_CosSunElevation;
    MonthHourTable m_SunAzimuth;
    MonthTable m_SinSunElevationSum;
    MonthHourTable m_CosIncidenceAngle;
    MonthHourTable m_SunZenith;
    MonthHourTable m_ClampedSunZenith;
    MonthHourTable m_CosSunZenith;
    MonthHourTable m_AirMass;
    MonthHourTable m_RayleighThickness;
    MonthTable m_DiffuseTransmission;
    MonthHourTable m_DiffuseAngularFunction;
    MonthHourTable m_ClearSkyBeamNormal, m_ClearSkyBeamHorizontal;
    MonthHourTable m_ClearSkyDiffuseHorizontal, m_ClearSkyGlobalHorizontal;
    MonthTable m_ClearSkyBeamDaySum;
    MonthHourTable m_BeamHorizontal;
    MonthTable m_BeamDaySum;
    MonthHourTable m_GlobalHorizontal;
    MonthHourTable m_DiffuseHorizontal;
    MonthHourTable m_MaskedBeamHorizontal, m_MaskedGlobalHorizontal, m_MaskedDiffuseHorizontal;
    MonthHourTable m_PerezClearness, m_PerezClearnessBin, m_PerezBrightness, m_PerezF1, m_PerezF2;
    MonthHourTable m_PlaneDirectIrradiation, m_PlaneDiffuseIrradiation;
    MonthHourTable m_AzimuthTrackingCosIncidence, m_ElevationTrackingCosIncidence, m_NorthSouthTrackingCosIncidence;
    double m_Orientation;
    double m_Inclinaison;

    friend class boost::serialization::access;
    template <class Archive> void save(Archive& ar, const unsigned int /*version*/) const
    {
        const double lat = m_GeoPoint.get_Lat(), lon = m_GeoPoint.get_Lon(), alt = m_GeoPoint.get_Alt();
        ar << boost::serialization::make_nvp("C_GenericDatabaseObjectC_PVSite",
                                             boost::serialization::base_object<C_GenericDatabaseObject<C_PVSite>>(*this));
        ar << boost::serialization::make_nvp("m_Comment", m_Comment);
        ar << boost::serialization::make_nvp("m_Zone", m_Zone);
        ar << boost::serialization::make_nvp("m_Lat", lat);
        ar << boost::serialization::make_nvp("m_Lon", lon);
        ar << boost::serialization::make_nvp("m_Alt", alt);
        ar << boost::serialization::make_nvp("m_GMT_Offset", m_GMT_Offset);
        ar << boost::serialization::make_nvp("m_AlbedoValues", m_AlbedoValues);
        ar << boost::serialization::make_nvp("m_MaskData", m_MaskData);
    }
    template <class Archive> void load(Archive& ar, const unsigned int /*version*/)
    {
        double lat = 0.0, lon = 0.0, alt = 0.0;
        ar >> boost::serialization::make_nvp("C_GenericDatabaseObjectC_PVSite",
                                             boost::serialization::base_object<C_GenericDatabaseObject<C_PVSite>>(*this));
        ar >> boost::serialization::make_nvp("m_Comment", m_Comment);
        ar >> boost::serialization::make_nvp("m_Zone", m_Zone);
        ar >> boost::serialization::make_nvp("m_Lat", lat);
        ar >> boost::serialization::make_nvp("m_Lon", lon);
        ar >> boost::serialization::make_nvp("m_Alt", alt);
        m_GeoPoint.set_Lat(lat);
        m_GeoPoint.set_Lon(lon);
        m_GeoPoint.set_Alt(alt);
        ar >> boost::serialization::make_nvp("m_GMT_Offset", m_GMT_Offset);
        std::vector<double> albedo;
        ar >> boost::serialization::make_nvp("m_AlbedoValues", albedo);
        checkAlbedoCount(albedo);
        m_AlbedoValues = albedo;
        std::vector<std::pair<double, double>> horizon;
        C_FarHorizonItems horizonItems(horizon);
        ar >> boost::serialization::make_nvp("m_MaskData", horizonItems);
        checkLoadedValues(horizon);
        applyMask();
    }
    static void checkAlbedoCount(const std::vector<double>& albedo);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

BOOST_CLASS_VERSION(C_PVSite, 1)
