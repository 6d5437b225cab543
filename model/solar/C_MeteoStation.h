#pragma once
// A meteo station: a catalogue object holding the monthly climate series of a
// place, and the clear-sky model evaluated at its position for the
// characteristic day of each month. A change of its inputs makes the site
// that uses it recompute what depends on them.

#include "catalogue/C_GenericDatabaseObject.h"
#include "geodesy/C_GeoPoint.h"
#include "model/solar/C_Climate.h"
#include "model/solar/C_Country.h"
#include "model/solar/SolarTables.h"

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>
#include <string>
#include <vector>

class C_PVSite;
class C_CSVFileParser;

class C_MeteoStation : public C_GenericDatabaseObject<C_MeteoStation>
{
public:
    C_MeteoStation();
    // Copies take every data member, the comment included. The site link is a
    // relation of the owner, not data: a copy starts unlinked and an assignment
    // keeps the target's own link, so that no copy can reach a site that its
    // owner has freed. Owners link their station with setPVSite.
    C_MeteoStation(const C_MeteoStation& other);
    C_MeteoStation& operator=(const C_MeteoStation& other);
    ~C_MeteoStation() override;

    bool operator==(const C_MeteoStation& other) const;
    bool operator!=(const C_MeteoStation& other) const { return !(*this == other); }

    const std::string& getComment() const { return m_Comment; }
    void setComment(const std::string& comment) { m_Comment = comment; }
    const std::string& getZone() const { return m_Zone; }
    void setZone(const std::string& zone) { m_Zone = zone; }
    const Geo::C_GeoPoint& getGeoPoint() const { return m_GeoPoint; }
    void setGeoPoint(const Geo::C_GeoPoint& point);
    const double& getGMT_Offset() const { return m_GMT_Offset; }
    void setGMT_Offset(double offset) { m_GMT_Offset = offset; }
    C_Country& getCountry() { return m_Country; }
    const C_Country& getCountry() const { return m_Country; }
    void setCountry(unsigned int code) { m_Country.setCode(code); }
    C_Climate& getClimate() { return m_Climate; }
    const C_Climate& getClimate() const { return m_Climate; }
    void setClimate(unsigned int code) { m_Climate.setCode(code); }
    void setPVSite(C_PVSite* site) { m_PVSite = site; }
    C_PVSite* getPVSite() const { return m_PVSite; }

    // Monthly series, January first. With southernHemisphere true the given
    // values are shifted by six months (January takes July's value).
    const std::vector<double>& getAirTemperatureData() const { return m_AirTemperatureData; }
    const std::vector<double>& getWaterTemperatureData() const { return m_WaterTemperatureData; }
    const std::vector<double>& getWindSpeedData() const { return m_WindSpeedData; }
    const std::vector<double>& getMonthInsolationData() const { return m_MonthInsolationData; }
    const std::vector<double>& getGlobalInsolationData() const { return m_GlobalInsolationData; }
    const std::vector<double>& getDirectRadiationData() const { return m_DirectRadiationData; }
    const std::vector<double>& getDiffuseRadiationData() const { return m_DiffuseRadiationData; }
    const std::vector<double>& getSolarFractionData() const { return m_SolarFractionData; }
    const std::vector<double>& getLinkTroubleData() const { return m_LinkTroubleData; }
    const std::vector<double>& getParameter_cData() const { return m_Parameter_cData; }
    const std::vector<double>& getParameter_aData() const { return m_Parameter_aData; }
    const std::vector<double>& getParameter_D10Data() const { return m_Parameter_D10Data; }
    const std::vector<double>& getRainData() const { return m_RainData; }
    void setAirTemperatureData(const std::vector<double>& values, bool southernHemisphere);
    void setWaterTemperatureData(const std::vector<double>& values, bool southernHemisphere);
    void setWindSpeedData(const std::vector<double>& values, bool southernHemisphere);
    void setMonthInsolationData(const std::vector<double>& values, bool southernHemisphere);
    void setGlobalInsolationData(const std::vector<double>& values, bool southernHemisphere);
    void setDirectRadiationData(const std::vector<double>& values, bool southernHemisphere);
    void setDiffuseRadiationData(const std::vector<double>& values, bool southernHemisphere);
    void setSolarFractionData(const std::vector<double>& values, bool southernHemisphere);
    void setLinkTroubleData(const std::vector<double>& values, bool southernHemisphere);
    void setParameter_cData(const std::vector<double>& values, bool southernHemisphere);
    void setParameter_aData(const std::vector<double>& values, bool southernHemisphere);
    void setParameter_D10Data(const std::vector<double>& values, bool southernHemisphere);
    void setRainData(const std::vector<double>& values, bool southernHemisphere);

    // Clear-sky model (ESRA) for the characteristic day of each month.
    void computeSunPositions();               // sun geometry, then the irradiance stage
    double computeAirMass(int month, int hour) const;
    void computeClearSkyDiffuseIrradiation(); // diffuse functions, then the irradiance stage
    void computeClearSkyBeamIrradiation();    // beam, diffuse and global irradiance
    double getClearSkyGlobalIrradiation(int month, int hour) const { return m_ClearSkyGlobal[month][hour]; }
    double getClearSkyDailyBeamIrradiation(int month) const { return m_ClearSkyBeamDaySum[month]; }
    // The clear-sky global on the horizontal of the month's characteristic
    // day, summed over the hours when the sun is up, below the day's
    // extraterrestrial irradiation (EsraClearSky::cloudlessDay), Wh/m2: the
    // cloudless day that the station's measured months are a share of.
    double getClearSkyDailyGlobalIrradiation(int month) const;
    // Whether the month's global irradiation is above what its cloudless day
    // gives over the month: a value no sky gives at the station's place (a
    // typed one, or a climate's defaults put where the sun is lower). The
    // site counts such a month as cloudless.
    bool isMonthAboveClearSky(int month) const;
    double getSunElevation(int month, int hour) const { return m_SunElevation[month][hour]; }
    double getHourAngle(int month, int hour) const { return m_HourAngle[month][hour]; }
    double getAirMass(int month, int hour) const { return m_AirMass[month][hour]; }
    double getRayleighThickness(int month, int hour) const { return m_RayleighThickness[month][hour]; }
    double getClearSkyBeamNormal(int month, int hour) const { return m_ClearSkyBeamNormal[month][hour]; }
    double getClearSkyDiffuseHorizontal(int month, int hour) const { return m_ClearSkyDiffuse[month][hour]; }

    // Reads one line of the older ';'-separated station database.
    void loadFromCSVDatabase(const C_CSVFileParser& parser, int line) override;

private:
    void computeWholeClearSkyChain();
    void storeSeries(std::vector<double>& member, const std::vector<double>& values, bool southernHemisphere);

    std::string m_Comment;
    std::string m_Zone;
    Geo::C_GeoPoint m_GeoPoint;
    C_Country m_Country;
    C_Climate m_Climate;
    double m_GMT_Offset;
    std::vector<double> m_AirTemperatureData;
    std::vector<double> m_WaterTemperatureData;
    std::vector<double> m_WindSpeedData;
    std::vector<double> m_MonthInsolationData;
    std::vector<double> m_GlobalInsolationData;
    std::vector<double> m_DirectRadiationData;
    std::vector<double> m_DiffuseRadiationData;
    std::vector<double> m_SolarFractionData;
    std::vector<double> m_LinkTroubleData;
    std::vector<double> m_Parameter_cData;
    std::vector<double> m_Parameter_aData;
    std::vector<double> m_Parameter_D10Data;
    std::vector<double> m_RainData;
    C_PVSite* m_PVSite;

    // Clear-sky tables, never persisted.
    MonthHourTable m_HourAngle;
    MonthHourTable m_SunElevation;
    MonthHourTable m_ClampedSunElevation;
    MonthHourTable m_SinClampedSunElevation;
    MonthHourTable m_AirMass;
    MonthHourTable m_RayleighThickness;
    MonthTable m_DiffuseTransmission;
    MonthHourTable m_DiffuseAngularFunction;
    MonthHourTable m_ClearSkyBeamNormal;
    MonthHourTable m_ClearSkyBeamHorizontal;
    MonthHourTable m_ClearSkyDiffuse;
    MonthHourTable m_ClearSkyGlobal;
    MonthTable m_ClearSkyBeamDaySum;

    friend class boost::serialization::access;
    template <class Archive> void save(Archive& ar, const unsigned int /*version*/) const
    {
        const double lat = m_GeoPoint.get_Lat(), lon = m_GeoPoint.get_Lon(), alt = m_GeoPoint.get_Alt();
        ar << boost::serialization::make_nvp("C_GenericDatabaseObjectC_MeteoStation",
                                             boost::serialization::base_object<C_GenericDatabaseObject<C_MeteoStation>>(*this));
        ar << boost::serialization::make_nvp("m_Comment", m_Comment);
        ar << boost::serialization::make_nvp("m_Zone", m_Zone);
        ar << boost::serialization::make_nvp("m_Lat", lat);
        ar << boost::serialization::make_nvp("m_Lon", lon);
        ar << boost::serialization::make_nvp("m_Alt", alt);
        ar << boost::serialization::make_nvp("m_Country", m_Country);
        ar << boost::serialization::make_nvp("m_Climate", m_Climate);
        ar << boost::serialization::make_nvp("m_GMT_Offset", m_GMT_Offset);
        serializeSeries(ar);
    }
    template <class Archive> void load(Archive& ar, const unsigned int /*version*/)
    {
        double lat = 0.0, lon = 0.0, alt = 0.0;
        ar >> boost::serialization::make_nvp("C_GenericDatabaseObjectC_MeteoStation",
                                             boost::serialization::base_object<C_GenericDatabaseObject<C_MeteoStation>>(*this));
        ar >> boost::serialization::make_nvp("m_Comment", m_Comment);
        ar >> boost::serialization::make_nvp("m_Zone", m_Zone);
        ar >> boost::serialization::make_nvp("m_Lat", lat);
        ar >> boost::serialization::make_nvp("m_Lon", lon);
        ar >> boost::serialization::make_nvp("m_Alt", alt);
        m_GeoPoint.set_Lat(lat);
        m_GeoPoint.set_Lon(lon);
        m_GeoPoint.set_Alt(alt);
        ar >> boost::serialization::make_nvp("m_Country", m_Country);
        ar >> boost::serialization::make_nvp("m_Climate", m_Climate);
        ar >> boost::serialization::make_nvp("m_GMT_Offset", m_GMT_Offset);
        serializeSeries(ar);
        checkSeriesSizes();
        checkLoadedValues();
        computeWholeClearSkyChain();
    }
    template <class Archive> void serializeSeries(Archive& ar) const
    {
        C_MeteoStation& self = const_cast<C_MeteoStation&>(*this);
        ar & boost::serialization::make_nvp("m_AirTemperatureData", self.m_AirTemperatureData);
        ar & boost::serialization::make_nvp("m_WaterTemperatureData", self.m_WaterTemperatureData);
        ar & boost::serialization::make_nvp("m_WindSpeedData", self.m_WindSpeedData);
        ar & boost::serialization::make_nvp("m_MonthInsolationData", self.m_MonthInsolationData);
        ar & boost::serialization::make_nvp("m_GlobalInsolationData", self.m_GlobalInsolationData);
        ar & boost::serialization::make_nvp("m_DirectRadiationData", self.m_DirectRadiationData);
        ar & boost::serialization::make_nvp("m_DiffuseRadiationData", self.m_DiffuseRadiationData);
        ar & boost::serialization::make_nvp("m_SolarFractionData", self.m_SolarFractionData);
        ar & boost::serialization::make_nvp("m_LinkTroubleData", self.m_LinkTroubleData);
        ar & boost::serialization::make_nvp("m_Parameter_cData", self.m_Parameter_cData);
        ar & boost::serialization::make_nvp("m_Parameter_aData", self.m_Parameter_aData);
        ar & boost::serialization::make_nvp("m_Parameter_D10Data", self.m_Parameter_D10Data);
        ar & boost::serialization::make_nvp("m_RainData", self.m_RainData);
    }
    // Every series of a station is monthly: a file holding another count is damaged.
    void checkSeriesSizes() const;

public:
    // Holds the place, the time offset and each month of the measured series
    // that a load read to their ranges (catalogue/ValueFields.h,
    // LoadedValues::C_Bounds); throws C_ImplausibleValue unless the model's
    // parameters are numbers.
    void checkLoadedValues();

private:
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

BOOST_CLASS_VERSION(C_MeteoStation, 1)
