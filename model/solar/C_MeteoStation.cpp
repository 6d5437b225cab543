/*
 * Holds a weather station's position, time offset and thirteen monthly series, and derives from
 * them clear-sky tables by month and hour. Setters store a series and then refresh just what
 * depends on it, first in the station's own tables and then in the attached site, if there is one.
 * The derivation runs in order: sun positions, diffuse terms, then beam and global irradiance,
 * each step reading tables the earlier ones filled. Loaded data takes another path: it is written
 * straight into the members and bounded, without running that derivation.
 */
#include "model/solar/C_MeteoStation.h"

#include "catalogue/C_CSVRecord.h"
#include "catalogue/C_Bounds.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_CSVFileParser.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/Units.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_PVSite.h"
#include "model/solar/EsraClearSky.h"
#include "model/solar/LoadedPosition.h"

#include <cmath>
#include <limits>

template <> std::string C_GenericDatabaseObject<C_MeteoStation>::ms_CollectionName = "MeteoStations";
template <> std::string C_GenericDatabaseObject<C_MeteoStation>::ms_FileExtension = ".meteostation";
template <> std::string C_GenericDatabaseObject<C_MeteoStation>::ms_BundleFileExtension = ".meteostations.bundle";

// A new station lies at 45 degrees north on the zero meridian, with twelve zeros in each series
// and no site. The derived tables are zeros too, not results for that position: they get real
// values once a compute step runs.
C_MeteoStation::C_MeteoStation()
    : m_GeoPoint(45.0 * Units::DEG_TO_RAD, 0.0, 0.0, 0, Geo::WGS84_System, Geo::C_GeoPoint::m_pDefaultEarth),
      m_GMT_Offset(0.0), m_AirTemperatureData(12, 0.0), m_WaterTemperatureData(12, 0.0), m_WindSpeedData(12, 0.0),
      m_MonthInsolationData(12, 0.0), m_GlobalInsolationData(12, 0.0), m_DirectRadiationData(12, 0.0),
      m_DiffuseRadiationData(12, 0.0), m_SolarFractionData(12, 0.0), m_LinkTroubleData(12, 0.0),
      m_Parameter_cData(12, 0.0), m_Parameter_aData(12, 0.0), m_Parameter_D10Data(12, 0.0), m_RainData(12, 0.0),
      m_PVSite(nullptr), m_HourAngle(zeroMonthHourTable()), m_SunElevation(zeroMonthHourTable()),
      m_ClampedSunElevation(zeroMonthHourTable()), m_SinClampedSunElevation(zeroMonthHourTable()),
      m_AirMass(zeroMonthHourTable()), m_RayleighThickness(zeroMonthHourTable()),
      m_DiffuseTransmission(zeroMonthTable()), m_DiffuseAngularFunction(zeroMonthHourTable()),
      m_ClearSkyBeamNormal(zeroMonthHourTable()), m_ClearSkyBeamHorizontal(zeroMonthHourTable()),
      m_ClearSkyDiffuse(zeroMonthHourTable()), m_ClearSkyGlobal(zeroMonthHourTable()),
      m_ClearSkyBeamDaySum(zeroMonthTable())
{
    // Replaces the unset code that C_Country's own constructor leaves, so a new station starts
    // with the table's entry for code 0.
    m_Country.setCode(0);
    m_Climate.setCode(0);
}

// The copy takes over the derived tables as they are, so nothing is recomputed, but it starts
// without a site. Changing the copy therefore does not make the original's site recompute.
C_MeteoStation::C_MeteoStation(const C_MeteoStation& other)
    : C_GenericDatabaseObject<C_MeteoStation>(other), m_Comment(other.m_Comment), m_Zone(other.m_Zone),
      m_GeoPoint(other.m_GeoPoint), m_GMT_Offset(other.m_GMT_Offset), m_AirTemperatureData(other.m_AirTemperatureData),
      m_WaterTemperatureData(other.m_WaterTemperatureData), m_WindSpeedData(other.m_WindSpeedData),
      m_MonthInsolationData(other.m_MonthInsolationData), m_GlobalInsolationData(other.m_GlobalInsolationData),
      m_DirectRadiationData(other.m_DirectRadiationData), m_DiffuseRadiationData(other.m_DiffuseRadiationData),
      m_SolarFractionData(other.m_SolarFractionData), m_LinkTroubleData(other.m_LinkTroubleData),
      m_Parameter_cData(other.m_Parameter_cData), m_Parameter_aData(other.m_Parameter_aData),
      m_Parameter_D10Data(other.m_Parameter_D10Data), m_RainData(other.m_RainData), m_PVSite(nullptr),
      m_HourAngle(other.m_HourAngle), m_SunElevation(other.m_SunElevation),
      m_ClampedSunElevation(other.m_ClampedSunElevation), m_SinClampedSunElevation(other.m_SinClampedSunElevation),
      m_AirMass(other.m_AirMass), m_RayleighThickness(other.m_RayleighThickness),
      m_DiffuseTransmission(other.m_DiffuseTransmission), m_DiffuseAngularFunction(other.m_DiffuseAngularFunction),
      m_ClearSkyBeamNormal(other.m_ClearSkyBeamNormal), m_ClearSkyBeamHorizontal(other.m_ClearSkyBeamHorizontal),
      m_ClearSkyDiffuse(other.m_ClearSkyDiffuse), m_ClearSkyGlobal(other.m_ClearSkyGlobal),
      m_ClearSkyBeamDaySum(other.m_ClearSkyBeamDaySum)
{
    // Setting the code also fetches the name from the table, so the name needs no copying of its
    // own.
    m_Country.setCode(other.m_Country.getCode());
    m_Climate.setCode(other.m_Climate.getCode());
}

// The site pointer is left as it was: the target stays attached to its own site and does not take
// the other station's. That site is not told to recompute here, so its results still reflect the
// former data until one of its compute methods runs.
C_MeteoStation& C_MeteoStation::operator=(const C_MeteoStation& other)
{
    if (this == &other)
        return *this;
    C_GenericDatabaseObject<C_MeteoStation>::operator=(other);
    m_Comment = other.m_Comment;
    m_Zone = other.m_Zone;
    m_GeoPoint = other.m_GeoPoint;
    m_GMT_Offset = other.m_GMT_Offset;
    m_AirTemperatureData = other.m_AirTemperatureData;
    m_WaterTemperatureData = other.m_WaterTemperatureData;
    m_WindSpeedData = other.m_WindSpeedData;
    m_MonthInsolationData = other.m_MonthInsolationData;
    m_GlobalInsolationData = other.m_GlobalInsolationData;
    m_DirectRadiationData = other.m_DirectRadiationData;
    m_DiffuseRadiationData = other.m_DiffuseRadiationData;
    m_SolarFractionData = other.m_SolarFractionData;
    m_LinkTroubleData = other.m_LinkTroubleData;
    m_Parameter_cData = other.m_Parameter_cData;
    m_Parameter_aData = other.m_Parameter_aData;
    m_Parameter_D10Data = other.m_Parameter_D10Data;
    m_RainData = other.m_RainData;
    m_HourAngle = other.m_HourAngle;
    m_SunElevation = other.m_SunElevation;
    m_ClampedSunElevation = other.m_ClampedSunElevation;
    m_SinClampedSunElevation = other.m_SinClampedSunElevation;
    m_AirMass = other.m_AirMass;
    m_RayleighThickness = other.m_RayleighThickness;
    m_DiffuseTransmission = other.m_DiffuseTransmission;
    m_DiffuseAngularFunction = other.m_DiffuseAngularFunction;
    m_ClearSkyBeamNormal = other.m_ClearSkyBeamNormal;
    m_ClearSkyBeamHorizontal = other.m_ClearSkyBeamHorizontal;
    m_ClearSkyDiffuse = other.m_ClearSkyDiffuse;
    m_ClearSkyGlobal = other.m_ClearSkyGlobal;
    m_ClearSkyBeamDaySum = other.m_ClearSkyBeamDaySum;
    m_Country.setCode(other.m_Country.getCode());
    m_Climate.setCode(other.m_Climate.getCode());
    return *this;
}

C_MeteoStation::~C_MeteoStation() = default;

// Compares identity, position and entered series. The comment, the attached site and the derived
// tables are left out, so two stations that differ only in their comment are equal. The monthly
// values must match exactly, without a tolerance.
bool C_MeteoStation::operator==(const C_MeteoStation& other) const
{
    return getName() == other.getName() && getTypeId() == other.getTypeId() &&
           getManufacturerId() == other.getManufacturerId() && m_Zone == other.m_Zone &&
           m_Country == other.m_Country && m_Climate == other.m_Climate && m_GeoPoint == other.m_GeoPoint &&
           m_GMT_Offset == other.m_GMT_Offset && m_AirTemperatureData == other.m_AirTemperatureData &&
           m_WaterTemperatureData == other.m_WaterTemperatureData && m_WindSpeedData == other.m_WindSpeedData &&
           m_MonthInsolationData == other.m_MonthInsolationData &&
           m_GlobalInsolationData == other.m_GlobalInsolationData &&
           m_DirectRadiationData == other.m_DirectRadiationData &&
           m_DiffuseRadiationData == other.m_DiffuseRadiationData &&
           m_SolarFractionData == other.m_SolarFractionData && m_LinkTroubleData == other.m_LinkTroubleData &&
           m_Parameter_cData == other.m_Parameter_cData && m_Parameter_aData == other.m_Parameter_aData &&
           m_Parameter_D10Data == other.m_Parameter_D10Data && m_RainData == other.m_RainData;
}

// ------------------------------------------------------------------ setters

void C_MeteoStation::storeSeries(std::vector<double>& member, const std::vector<double>& values,
                                 bool southernHemisphere)
{
    // Checked before anything is stored, so a refused series leaves the member unchanged.
    if (values.size() != 12)
        throw C_ZarkelException("A monthly series must hold 12 values");
    if (!southernHemisphere)
    {
        member = values;
        return;
    }
    // Shifts the series by half a year to swap the seasons: January (0) takes the value at index
    // 6, July, and August (7) takes (7 + 6) % 12 = 1, February. Shifting twice gives back the
    // original order. The separate vector keeps the input intact until the end, which matters if
    // values and member are the same vector.
    std::vector<double> shifted(12);
    for (std::size_t m = 0; m < 12; ++m)
        shifted[m] = values[(m + 6) % 12];
    member = shifted;
}

// A move changes the sun's path, so the full derivation runs again. The station's own tables are
// finished before the site is asked to recompute.
void C_MeteoStation::setGeoPoint(const Geo::C_GeoPoint& point)
{
    m_GeoPoint = point;
    computeWholeClearSkyChain();
    if (m_PVSite)
    {
        m_PVSite->computeHourlyAirTemperatures();
        m_PVSite->computeClearSkyDiffuseIrradiation();
    }
}

void C_MeteoStation::setLinkTroubleData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_LinkTroubleData, values, southernHemisphere);
    // This factor enters the diffuse and beam steps but not the sun positions, so the derivation
    // restarts at the diffuse step, which itself ends with the beam step.
    computeClearSkyDiffuseIrradiation();
    if (m_PVSite)
        m_PVSite->computeClearSkyDiffuseIrradiation();
}

void C_MeteoStation::setGlobalInsolationData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_GlobalInsolationData, values, southernHemisphere);
    computeSunPositions();
    if (m_PVSite)
        m_PVSite->computeSunPositions();
}

void C_MeteoStation::setSolarFractionData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_SolarFractionData, values, southernHemisphere);
    // No clear-sky table of the station reads this series, so the work is left to the site;
    // without a site, storing is enough. The direct radiation and air temperature setters below
    // follow the same pattern.
    if (m_PVSite)
    {
        m_PVSite->computeSunshineDurations();
        m_PVSite->computeRealSkyIrradiation();
    }
}

void C_MeteoStation::setDirectRadiationData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_DirectRadiationData, values, southernHemisphere);
    if (m_PVSite)
        m_PVSite->computeRealSkyIrradiation();
}

void C_MeteoStation::setAirTemperatureData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_AirTemperatureData, values, southernHemisphere);
    if (m_PVSite)
        m_PVSite->computeHourlyAirTemperatures();
}

// Stored only: no compute step here reads this series and the site is not told of the change. The
// same holds for the setters that follow.
void C_MeteoStation::setWaterTemperatureData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_WaterTemperatureData, values, southernHemisphere);
}

void C_MeteoStation::setWindSpeedData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_WindSpeedData, values, southernHemisphere);
}

void C_MeteoStation::setMonthInsolationData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_MonthInsolationData, values, southernHemisphere);
}

void C_MeteoStation::setDiffuseRadiationData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_DiffuseRadiationData, values, southernHemisphere);
}

void C_MeteoStation::setParameter_cData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_Parameter_cData, values, southernHemisphere);
}

void C_MeteoStation::setParameter_aData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_Parameter_aData, values, southernHemisphere);
}

void C_MeteoStation::setParameter_D10Data(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_Parameter_D10Data, values, southernHemisphere);
}

void C_MeteoStation::setRainData(const std::vector<double>& values, bool southernHemisphere)
{
    storeSeries(m_RainData, values, southernHemisphere);
}

void C_MeteoStation::checkSeriesSizes() const
{
    // The month loops index the series without a bounds check, so a series of another length must
    // be refused before they run. A new monthly series has to be added to this list and its count,
    // as well as to copying, assignment and comparison.
    const std::vector<double>* all[13] = {&m_AirTemperatureData, &m_WaterTemperatureData, &m_WindSpeedData,
                                          &m_MonthInsolationData, &m_GlobalInsolationData, &m_DirectRadiationData,
                                          &m_DiffuseRadiationData, &m_SolarFractionData, &m_LinkTroubleData,
                                          &m_Parameter_cData, &m_Parameter_aData, &m_Parameter_D10Data, &m_RainData};
    for (const auto* series : all)
        if (series->size() != 12)
            throw C_ZarkelException("Damaged meteo station: a monthly series does not hold 12 values");
}

void C_MeteoStation::checkLoadedValues()
{
    using namespace LoadedValues;
    using namespace ValueFields;
    // Collects the checks under the station's name, so the name must be set before this runs.
    C_Bounds bounds("MeteoStationsIhm.xml", m_Name, "ProjectsIhm.xml", "LABEL_METEO_PAGE");
    // The position and the time offset are handed over together, since the hour angles depend on
    // both the longitude and the offset.
    LoadedPosition::bound(bounds, m_GeoPoint, m_GMT_Offset);
    // The monthly series, each month taken at its nearest limit.
    bounds.eachMonth(STATION_AIR_TEMPERATURE, m_AirTemperatureData);
    // These calls work on the members directly and do not rebuild the clear-sky tables.
    // computeWholeClearSkyChain has to run afterwards for the tables to match the bounded values.
    bounds.eachMonth(STATION_WATER_TEMPERATURE, m_WaterTemperatureData);
    bounds.eachMonth(STATION_WIND_SPEED, m_WindSpeedData);
    bounds.eachMonth(STATION_SUNSHINE_HOURS, m_MonthInsolationData);
    bounds.eachMonth(STATION_GLOBAL, m_GlobalInsolationData);
    bounds.eachMonth(STATION_DIRECT, m_DirectRadiationData);
    bounds.eachMonth(STATION_DIFFUSE, m_DiffuseRadiationData);
    bounds.eachMonth(STATION_SOLAR_FRACTION, m_SolarFractionData);
    bounds.eachMonth(STATION_LINKE, m_LinkTroubleData);
    bounds.eachMonth(STATION_RAIN, m_RainData);
    bounds.eachMonth(STATION_PARAMETER_C, m_Parameter_cData);
    bounds.eachMonth(STATION_PARAMETER_A, m_Parameter_aData);
    bounds.eachMonth(STATION_PARAMETER_D10, m_Parameter_D10Data);
}

// ------------------------------------------------------------------ clear-sky model

void C_MeteoStation::computeWholeClearSkyChain()
{
    // The order matters: the diffuse step reads the sines of elevation stored by the first step,
    // and the beam step reads the results of both. The first two steps each end with a beam step
    // of their own; the one inside computeSunPositions still works with the previous diffuse
    // tables, and the next call replaces its results.
    computeSunPositions();
    computeClearSkyDiffuseIrradiation();
    computeClearSkyBeamIrradiation();
}

// Fills the tables for one representative day per month at hours 0 to 23. The inputs are the
// position and the time offset, so a change to either makes these tables stale until this runs
// again.
void C_MeteoStation::computeSunPositions()
{
    const double sinLat = std::sin(m_GeoPoint.get_Lat());
    const double cosLat = std::cos(m_GeoPoint.get_Lat());
    const double lon = m_GeoPoint.get_Lon();
    for (int m = 0; m < 12; ++m)
    {
        // The same day number feeds the declination and the hour angle, so both describe the same
        // day.
        const int n = MONTH_MEAN_DAYS[m];
        const double delta = EsraClearSky::declination(n);
        const double sinDelta = std::sin(delta), cosDelta = std::cos(delta);
        for (int h = 0; h < 24; ++h)
        {
            const double omega = EsraClearSky::hourAngleDegrees(n, h, m_GMT_Offset, lon) * Units::DEG_TO_RAD;
            m_HourAngle[m][h] = omega;
            // Standard solar elevation formula, in radians. At latitude 45 degrees with
            // declination 0, an hour angle of 0 gives asin(0.7071), or 45 degrees, and an hour
            // angle of 180 degrees gives -45 degrees, a sun below the horizon.
            const double gamma = std::asin(sinLat * sinDelta + cosLat * cosDelta * std::cos(omega));
            m_SunElevation[m][h] = gamma;
            // Below the horizon the clamped value is 0, so its sine is never negative. The
            // unclamped elevation is kept as well, because the air mass and irradiance calls take
            // it too.
            m_ClampedSunElevation[m][h] = gamma > 0.0 ? gamma : 0.0;
            m_SinClampedSunElevation[m][h] = std::sin(m_ClampedSunElevation[m][h]);
            // Must follow the elevation lines: computeAirMass reads both elevations back from the
            // tables for this month and hour. The thickness on the next line in turn needs this
            // air mass.
            m_AirMass[m][h] = computeAirMass(m, h);
            m_RayleighThickness[m][h] = EsraClearSky::rayleighThickness(m_AirMass[m][h]);
        }
    }
    // Refreshes the irradiances with the diffuse tables as they stand. After a change of position,
    // computeClearSkyDiffuseIrradiation must follow, because those tables depend on the new sines.
    computeClearSkyBeamIrradiation();
}

// Takes its elevations from the tables, so it is valid only for a month and hour that
// computeSunPositions has already filled.
double C_MeteoStation::computeAirMass(int month, int hour) const
{
    return EsraClearSky::airMass(m_SunElevation[month][hour], m_ClampedSunElevation[month][hour], m_GeoPoint.get_Alt());
}

void C_MeteoStation::computeClearSkyDiffuseIrradiation()
{
    // Each month yields a single transmission value, kept from the return value, while the angular
    // function has a row of 24 hours. Both depend on the month's turbidity value and sines of
    // elevation, so a change to either requires this step.
    for (int m = 0; m < 12; ++m)
        m_DiffuseTransmission[m] =
            EsraClearSky::diffuseAngularRow(m_LinkTroubleData[m], m_SinClampedSunElevation[m], m_DiffuseAngularFunction[m]);
    // The beam step reads the two tables just computed, so it has to run again here.
    computeClearSkyBeamIrradiation();
}

void C_MeteoStation::computeClearSkyBeamIrradiation()
{
    // Works a month at a time on whole hourly rows and keeps the returned value as the month's
    // beam sum. The four rows in braces are of the same type, so swapping two of them would still
    // compile: their order is beam normal, beam horizontal, diffuse, global.
    for (int m = 0; m < 12; ++m)
        m_ClearSkyBeamDaySum[m] = EsraClearSky::irradianceRow(
            MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[m], m_LinkTroubleData[m], m_DiffuseTransmission[m], m_SunElevation[m],
            m_SinClampedSunElevation[m], m_AirMass[m], m_RayleighThickness[m], m_DiffuseAngularFunction[m],
            {m_ClearSkyBeamNormal[m], m_ClearSkyBeamHorizontal[m], m_ClearSkyDiffuse[m], m_ClearSkyGlobal[m]});
}

// Works from the stored tables and recomputes nothing, so they must be up to date before the call.
double C_MeteoStation::getClearSkyDailyGlobalIrradiation(int month) const
{
    return EsraClearSky::cloudlessDay(m_ClearSkyGlobal[month], m_SinClampedSunElevation[month]);
}

bool C_MeteoStation::isMonthAboveClearSky(int month) const
{
    // The stored figure is a monthly total in thousands of the daily figure's unit, hence the
    // factor 1000 and the month's length. With a clear-sky day of 5000 in a month of 31 days the
    // limit is 155000: a stored 150 gives 150000 and is not above it, while 160 gives 160000 and
    // is. An equal value does not count as above.
    return m_GlobalInsolationData[month] * 1000.0 > getClearSkyDailyGlobalIrradiation(month) * MONTH_LENGTHS[month];
}

// ------------------------------------------------------------------ older database

void C_MeteoStation::loadFromCSVDatabase(const C_CSVFileParser& parser, int line)
{
    using namespace ValueFields;
    // Columns, counted from 0: 0 to 8 hold the country, name, comment, position, zone, time offset
    // and type; 9 to 152 hold twelve series of twelve months; 154 to 165 hold rain; 166 holds the
    // climate.
    const C_CSVRecord cells(parser, line, false, "MeteoStationsIhm.xml", 1);

    m_Country.setCode(cells.listed(0, "LABEL_COUNTRY", &C_Country::getCodeFromName));
    setName(cells.text(1));
    m_Comment = cells.text(2);
    // The file gives longitude before latitude; the factor turns both from degrees into the
    // radians that the position and the sun formulas use.
    const double lon = cells.number(3, POSITION_LONGITUDE, Units::DEG_TO_RAD);
    const double lat = cells.number(4, POSITION_LATITUDE, Units::DEG_TO_RAD);
    const double alt = cells.number(5, POSITION_ALTITUDE);
    // Written straight into the point and not through setGeoPoint, so neither the clear-sky tables
    // nor an attached site is recomputed during the load.
    m_GeoPoint.set_Lat(lat);
    m_GeoPoint.set_Lon(lon);
    m_GeoPoint.set_Alt(alt);
    m_Zone = cells.text(6);
    m_GMT_Offset = cells.number(7, POSITION_TIME_OFFSET);
    setTypeId(cells.listed(8, "LABEL_TYPE", &getTypeIdFromName));

    // The order here is the column order of the file, not that of the members. The array of fields
    // below must keep the same order, as one index picks both the destination and its field.
    std::vector<double>* const series[12] = {&m_MonthInsolationData, &m_SolarFractionData, &m_DirectRadiationData,
                                             &m_DiffuseRadiationData, &m_GlobalInsolationData, &m_AirTemperatureData,
                                             &m_WaterTemperatureData, &m_WindSpeedData, &m_Parameter_cData,
                                             &m_Parameter_aData, &m_LinkTroubleData, &m_Parameter_D10Data};
    const C_ValueField* const fields[12] = {&STATION_SUNSHINE_HOURS, &STATION_SOLAR_FRACTION, &STATION_DIRECT,
                                            &STATION_DIFFUSE,        &STATION_GLOBAL,         &STATION_AIR_TEMPERATURE,
                                            &STATION_WATER_TEMPERATURE, &STATION_WIND_SPEED,   &STATION_PARAMETER_C,
                                            &STATION_PARAMETER_A,    &STATION_LINKE,          &STATION_PARAMETER_D10};
    // Series s starts at column 9 + 12 * s: March (2) of the global series (4) is read from column
    // 9 + 48 + 2 = 59, and the last value, s = 11 and m = 11, from column 152. Values go in by
    // index, so each vector must already hold 12 elements, and they keep the file's month order,
    // without a hemisphere shift.
    for (int s = 0; s < 12; ++s)
        for (int m = 0; m < 12; ++m)
            (*series[s])[m] = cells.number(9 + 12 * s + m, *fields[s]);
    // Column 153 is not part of any series: rain starts at column 154.
    for (int m = 0; m < 12; ++m)
        m_RainData[m] = cells.number(154 + m, STATION_RAIN);
    // Follows directly after December's rain in column 154 + 11 = 165.
    m_Climate.setCode(cells.listed(166, "LABEL_CLIMATETYPE", &C_Climate::getCodeFromName));
    cells.finish();
    // Runs last, once the name, position and all the series are in place, because it covers them
    // together.
    checkLoadedValues();
}
