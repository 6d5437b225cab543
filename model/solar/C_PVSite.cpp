#include "model/solar/C_PVSite.h"

#include "catalogue/C_Bounds.h"
#include "catalogue/C_CSVRecord.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ShownNumbers.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_CSVFileParser.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/MathsConstants.h"
#include "foundation/Units.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/EsraClearSky.h"
#include "model/solar/HorizonMask.h"
#include "model/solar/LoadedPosition.h"
#include "platform/astro/CAADate.h"

#include <algorithm>
#include <cmath>
#include <string>

template <> std::string C_GenericDatabaseObject<C_PVSite>::ms_CollectionName = "Sites";
template <> std::string C_GenericDatabaseObject<C_PVSite>::ms_FileExtension = ".site.xml";
template <> std::string C_GenericDatabaseObject<C_PVSite>::ms_BundleFileExtension = ".sites.bundle";

namespace
{
// Days after 1 January 2009 0h of the twelve sun-path dates (16 Jan, 16 Feb,
// then the 17th of each month).
const int kTransitDayOffsets[12] = {15, 46, 75, 106, 136, 167, 197, 228, 259, 289, 320, 350};

// Perez et al. (1990) coefficients by sky-clearness category; category 0 is
// all zeros and category 1 has f11 = 0.
const double kPerez[9][6] = {
    {0, 0, 0, 0, 0, 0},
    {0, 0.588, -0.062, -0.06, 0.072, -0.022},
    {0.13, 0.683, -0.151, -0.019, 0.066, -0.029},
    {0.33, 0.487, -0.221, 0.055, -0.064, -0.026},
    {0.568, 0.187, -0.295, 0.109, -0.152, -0.014},
    {0.873, -0.392, -0.362, 0.226, -0.462, 0.001},
    {1.132, -1.237, -0.412, 0.288, -0.823, 0.056},
    {1.06, -1.6, -0.359, 0.264, -1.127, 0.131},
    {0.678, -0.327, -0.25, 0.156, -1.377, 0.251}};

const double kClearnessBounds[8] = {1.0, 1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2};

// acos/asin of a value that rounding may push just outside [-1, 1].
double safeAcos(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }
double safeAsin(double x) { return std::asin(std::clamp(x, -1.0, 1.0)); }

double declinationOfMonth(int m) { return EsraClearSky::declination(MONTH_MEAN_DAYS[m]); }

double clampToUnit(double x) { return std::clamp(x, 0.0, 1.0); }

// Circumsolar light reaches a plane as the beam does, cos(incidence) over the
// sine of the sun's height, but from a region around the sun that reaches the
// horizontal as from at least 5 degrees above it: b = max(cos 85, cos Z)
// (Perez, Ineichen, Seals, Michalsky and Stewart, 1990). Both sky models take
// it, so that a sun grazing the horizon does not send a plane many times the
// sky's diffuse light.
double circumsolarTilt(double cosIncidence, double sinElevation)
{
    return std::max(0.0, cosIncidence) / std::max(0.087, sinElevation);
}

// Global on the horizontal under a far mask of sine mu: the light that reaches
// the ground, with its reflections sent back by the mask (ground rho, mask mu)
// summed, 1 / (1 - rho mu). Albedo 1 under a mask of 90 degrees reflects
// without loss: the sum has no finite value and the reflections are left out.
double maskedGlobal(double reaching, double rho, double mu)
{
    const double kept = 1.0 - rho * mu;
    return kept > 0.0 ? reaching / kept : reaching;
}

double sumOf(const std::vector<double>& v)
{
    double s = 0.0;
    for (double x : v)
        s += x;
    return s;
}
} // namespace

// ====================================================================== construction

C_PVSite::C_PVSite()
    : m_AlbedoValues(12, 0.2),
      m_GeoPoint(45.0 * Units::DEG_TO_RAD, 0.0, 0.0, 0, Geo::WGS84_System, Geo::C_GeoPoint::m_pDefaultEarth),
      m_GMT_Offset(0.0), m_MeteoStation(nullptr), m_MaskData{{-180.0, 0.0}, {179.0, 0.0}}, m_SinLat(0.0),
      m_CosLat(1.0), m_SinLon(0.0), m_CosLon(1.0), m_CosInclinaison(1.0), m_SinInclinaison(0.0),
      m_CosOrientation(1.0), m_SinOrientation(0.0), m_PlaneDirectMonthData(12, 0.0),
      m_PlaneDiffuseMonthData(12, 0.0), m_PlaneGlobalMonthData(12, 0.0), m_SunTransits(12),
      m_HourlyAirTemperature(zeroMonthHourTable()), m_MinAirTemperature(zeroMonthTable()),
      m_MaxAirTemperature(zeroMonthTable()), m_SiteLinkTrouble(zeroMonthTable()), m_BeamCoefficient(zeroMonthTable()),
      m_BeamRatio(zeroMonthTable()), m_ClearnessIndex(zeroMonthTable()), m_DailySunshineDuration(zeroMonthTable()),
      m_MonthSunshineDuration(zeroMonthTable()), m_DayLength(zeroMonthTable()), m_HourAngle(zeroMonthHourTable()),
      m_SunElevation(zeroMonthHourTable()), m_ClampedSunElevation(zeroMonthHourTable()),
      m_SinSunElevation(zeroMonthHourTable()), m_CosSunElevation(zeroMonthHourTable()),
      m_SunAzimuth(zeroMonthHourTable()), m_SinSunElevationSum(zeroMonthTable()),
      m_CosIncidenceAngle(zeroMonthHourTable()), m_SunZenith(zeroMonthHourTable()),
      m_ClampedSunZenith(zeroMonthHourTable()), m_CosSunZenith(zeroMonthHourTable()), m_AirMass(zeroMonthHourTable()),
      m_RayleighThickness(zeroMonthHourTable()), m_DiffuseTransmission(zeroMonthTable()),
      m_DiffuseAngularFunction(zeroMonthHourTable()), m_ClearSkyBeamNormal(zeroMonthHourTable()),
      m_ClearSkyBeamHorizontal(zeroMonthHourTable()), m_ClearSkyDiffuseHorizontal(zeroMonthHourTable()),
      m_ClearSkyGlobalHorizontal(zeroMonthHourTable()), m_ClearSkyBeamDaySum(zeroMonthTable()),
      m_BeamHorizontal(zeroMonthHourTable()), m_BeamDaySum(zeroMonthTable()), m_GlobalHorizontal(zeroMonthHourTable()),
      m_DiffuseHorizontal(zeroMonthHourTable()), m_MaskedBeamHorizontal(zeroMonthHourTable()),
      m_MaskedGlobalHorizontal(zeroMonthHourTable()), m_MaskedDiffuseHorizontal(zeroMonthHourTable()),
      m_PerezClearness(zeroMonthHourTable()), m_PerezClearnessBin(zeroMonthHourTable()),
      m_PerezBrightness(zeroMonthHourTable()), m_PerezF1(zeroMonthHourTable()), m_PerezF2(zeroMonthHourTable()),
      m_PlaneDirectIrradiation(zeroMonthHourTable()), m_PlaneDiffuseIrradiation(zeroMonthHourTable()),
      m_AzimuthTrackingCosIncidence(zeroMonthHourTable()), m_ElevationTrackingCosIncidence(zeroMonthHourTable()),
      m_NorthSouthTrackingCosIncidence(zeroMonthHourTable()), m_Orientation(0.0), m_Inclinaison(0.0)
{
    applyMask();
    dateSunTransits();
    computeSunTransits();
    updatePositionCaches();
}

C_PVSite::C_PVSite(const C_PVSite& other)
    : C_GenericDatabaseObject<C_PVSite>(other), m_Comment(other.m_Comment), m_Zone(other.m_Zone),
      m_AlbedoValues(other.m_AlbedoValues), m_GeoPoint(other.m_GeoPoint), m_GMT_Offset(other.m_GMT_Offset),
      m_MeteoStation(nullptr), m_MaskData(other.m_MaskData), m_SinLat(other.m_SinLat), m_CosLat(other.m_CosLat),
      m_SinLon(other.m_SinLon), m_CosLon(other.m_CosLon), m_CosInclinaison(other.m_CosInclinaison),
      m_SinInclinaison(other.m_SinInclinaison), m_CosOrientation(other.m_CosOrientation),
      m_SinOrientation(other.m_SinOrientation), m_PerezSunPowerModel(other.m_PerezSunPowerModel),
      m_HayDaviesSunPowerModel(other.m_HayDaviesSunPowerModel), m_PlaneDirectMonthData(other.m_PlaneDirectMonthData),
      m_PlaneDiffuseMonthData(other.m_PlaneDiffuseMonthData), m_PlaneGlobalMonthData(other.m_PlaneGlobalMonthData),
      m_SunTransits(other.m_SunTransits), m_HourlyAirTemperature(other.m_HourlyAirTemperature),
      m_MinAirTemperature(other.m_MinAirTemperature), m_MaxAirTemperature(other.m_MaxAirTemperature),
      m_SiteLinkTrouble(other.m_SiteLinkTrouble), m_BeamCoefficient(other.m_BeamCoefficient),
      m_BeamRatio(other.m_BeamRatio), m_ClearnessIndex(other.m_ClearnessIndex),
      m_DailySunshineDuration(other.m_DailySunshineDuration), m_MonthSunshineDuration(other.m_MonthSunshineDuration),
      m_DayLength(other.m_DayLength), m_HourAngle(other.m_HourAngle), m_SunElevation(other.m_SunElevation),
      m_ClampedSunElevation(other.m_ClampedSunElevation), m_SinSunElevation(other.m_SinSunElevation),
      m_CosSunElevation(other.m_CosSunElevation), m_SunAzimuth(other.m_SunAzimuth),
      m_SinSunElevationSum(other.m_SinSunElevationSum), m_CosIncidenceAngle(other.m_CosIncidenceAngle),
      m_SunZenith(other.m_SunZenith), m_ClampedSunZenith(other.m_ClampedSunZenith),
      m_CosSunZenith(other.m_CosSunZenith), m_AirMass(other.m_AirMass), m_RayleighThickness(other.m_RayleighThickness),
      m_DiffuseTransmission(other.m_DiffuseTransmission), m_DiffuseAngularFunction(other.m_DiffuseAngularFunction),
      m_ClearSkyBeamNormal(other.m_ClearSkyBeamNormal), m_ClearSkyBeamHorizontal(other.m_ClearSkyBeamHorizontal),
      m_ClearSkyDiffuseHorizontal(other.m_ClearSkyDiffuseHorizontal),
      m_ClearSkyGlobalHorizontal(other.m_ClearSkyGlobalHorizontal), m_ClearSkyBeamDaySum(other.m_ClearSkyBeamDaySum),
      m_BeamHorizontal(other.m_BeamHorizontal), m_BeamDaySum(other.m_BeamDaySum),
      m_GlobalHorizontal(other.m_GlobalHorizontal), m_DiffuseHorizontal(other.m_DiffuseHorizontal),
      m_MaskedBeamHorizontal(other.m_MaskedBeamHorizontal), m_MaskedGlobalHorizontal(other.m_MaskedGlobalHorizontal),
      m_MaskedDiffuseHorizontal(other.m_MaskedDiffuseHorizontal), m_PerezClearness(other.m_PerezClearness),
      m_PerezClearnessBin(other.m_PerezClearnessBin), m_PerezBrightness(other.m_PerezBrightness),
      m_PerezF1(other.m_PerezF1), m_PerezF2(other.m_PerezF2), m_PlaneDirectIrradiation(other.m_PlaneDirectIrradiation),
      m_PlaneDiffuseIrradiation(other.m_PlaneDiffuseIrradiation),
      m_AzimuthTrackingCosIncidence(other.m_AzimuthTrackingCosIncidence),
      m_ElevationTrackingCosIncidence(other.m_ElevationTrackingCosIncidence),
      m_NorthSouthTrackingCosIncidence(other.m_NorthSouthTrackingCosIncidence), m_Orientation(other.m_Orientation),
      m_Inclinaison(other.m_Inclinaison)
{
    applyMask();
    dateSunTransits();
}

C_PVSite& C_PVSite::operator=(const C_PVSite& other)
{
    if (this == &other)
        return *this;
    // Every value is taken over; the target keeps its own station link.
    C_GenericDatabaseObject<C_PVSite>::operator=(other);
    m_Comment = other.m_Comment;
    m_Zone = other.m_Zone;
    m_AlbedoValues = other.m_AlbedoValues;
    m_GeoPoint = other.m_GeoPoint;
    m_GMT_Offset = other.m_GMT_Offset;
    m_MaskData = other.m_MaskData;
    m_SinLat = other.m_SinLat;
    m_CosLat = other.m_CosLat;
    m_SinLon = other.m_SinLon;
    m_CosLon = other.m_CosLon;
    m_CosInclinaison = other.m_CosInclinaison;
    m_SinInclinaison = other.m_SinInclinaison;
    m_CosOrientation = other.m_CosOrientation;
    m_SinOrientation = other.m_SinOrientation;
    m_PerezSunPowerModel = other.m_PerezSunPowerModel;
    m_HayDaviesSunPowerModel = other.m_HayDaviesSunPowerModel;
    m_PlaneDirectMonthData = other.m_PlaneDirectMonthData;
    m_PlaneDiffuseMonthData = other.m_PlaneDiffuseMonthData;
    m_PlaneGlobalMonthData = other.m_PlaneGlobalMonthData;
    m_SunTransits = other.m_SunTransits;
    m_HourlyAirTemperature = other.m_HourlyAirTemperature;
    m_MinAirTemperature = other.m_MinAirTemperature;
    m_MaxAirTemperature = other.m_MaxAirTemperature;
    m_SiteLinkTrouble = other.m_SiteLinkTrouble;
    m_BeamCoefficient = other.m_BeamCoefficient;
    m_BeamRatio = other.m_BeamRatio;
    m_ClearnessIndex = other.m_ClearnessIndex;
    m_DailySunshineDuration = other.m_DailySunshineDuration;
    m_MonthSunshineDuration = other.m_MonthSunshineDuration;
    m_DayLength = other.m_DayLength;
    m_HourAngle = other.m_HourAngle;
    m_SunElevation = other.m_SunElevation;
    m_ClampedSunElevation = other.m_ClampedSunElevation;
    m_SinSunElevation = other.m_SinSunElevation;
    m_CosSunElevation = other.m_CosSunElevation;
    m_SunAzimuth = other.m_SunAzimuth;
    m_SinSunElevationSum = other.m_SinSunElevationSum;
    m_CosIncidenceAngle = other.m_CosIncidenceAngle;
    m_SunZenith = other.m_SunZenith;
    m_ClampedSunZenith = other.m_ClampedSunZenith;
    m_CosSunZenith = other.m_CosSunZenith;
    m_AirMass = other.m_AirMass;
    m_RayleighThickness = other.m_RayleighThickness;
    m_DiffuseTransmission = other.m_DiffuseTransmission;
    m_DiffuseAngularFunction = other.m_DiffuseAngularFunction;
    m_ClearSkyBeamNormal = other.m_ClearSkyBeamNormal;
    m_ClearSkyBeamHorizontal = other.m_ClearSkyBeamHorizontal;
    m_ClearSkyDiffuseHorizontal = other.m_ClearSkyDiffuseHorizontal;
    m_ClearSkyGlobalHorizontal = other.m_ClearSkyGlobalHorizontal;
    m_ClearSkyBeamDaySum = other.m_ClearSkyBeamDaySum;
    m_BeamHorizontal = other.m_BeamHorizontal;
    m_BeamDaySum = other.m_BeamDaySum;
    m_GlobalHorizontal = other.m_GlobalHorizontal;
    m_DiffuseHorizontal = other.m_DiffuseHorizontal;
    m_MaskedBeamHorizontal = other.m_MaskedBeamHorizontal;
    m_MaskedGlobalHorizontal = other.m_MaskedGlobalHorizontal;
    m_MaskedDiffuseHorizontal = other.m_MaskedDiffuseHorizontal;
    m_PerezClearness = other.m_PerezClearness;
    m_PerezClearnessBin = other.m_PerezClearnessBin;
    m_PerezBrightness = other.m_PerezBrightness;
    m_PerezF1 = other.m_PerezF1;
    m_PerezF2 = other.m_PerezF2;
    m_PlaneDirectIrradiation = other.m_PlaneDirectIrradiation;
    m_PlaneDiffuseIrradiation = other.m_PlaneDiffuseIrradiation;
    m_AzimuthTrackingCosIncidence = other.m_AzimuthTrackingCosIncidence;
    m_ElevationTrackingCosIncidence = other.m_ElevationTrackingCosIncidence;
    m_NorthSouthTrackingCosIncidence = other.m_NorthSouthTrackingCosIncidence;
    m_Orientation = other.m_Orientation;
    m_Inclinaison = other.m_Inclinaison;
    applyMask();
    return *this;
}

C_PVSite::~C_PVSite() = default;

bool C_PVSite::operator==(const C_PVSite& other) const
{
    return getName() == other.getName() && getTypeId() == other.getTypeId() &&
           getManufacturerId() == other.getManufacturerId() && m_Comment == other.m_Comment &&
           m_GMT_Offset == other.m_GMT_Offset && m_GeoPoint == other.m_GeoPoint &&
           m_AlbedoValues == other.m_AlbedoValues && m_MaskData == other.m_MaskData;
}

// ====================================================================== data

void C_PVSite::checkAlbedoCount(const std::vector<double>& albedo)
{
    if (albedo.size() != 12)
        throw C_ZarkelException("Damaged site: the monthly albedo does not hold 12 values");
}

void C_PVSite::checkLoadedValues()
{
    checkLoadedValues(std::vector<std::pair<double, double>>(m_MaskData.begin(), m_MaskData.end()));
}

void C_PVSite::checkLoadedValues(const std::vector<std::pair<double, double>>& horizon)
{
    using namespace ValueFields;
    LoadedValues::C_Bounds bounds("SitesIhm.xml", m_Name, "ProjectsIhm.xml", "LABEL_SITE_PAGE");
    LoadedPosition::bound(bounds, m_GeoPoint, m_GMT_Offset);
    bounds.eachMonth(SITE_ALBEDO, m_AlbedoValues);
    // The far horizon, point by point, each azimuth a direction; of two
    // points at one azimuth, the first is kept and the second told.
    std::map<double, double> mask;
    for (const auto& point : horizon)
    {
        double azimuth = point.first;
        double elevation = point.second;
        const bool given = bounds.givenDirection(SITE_MASK_AZIMUTH, azimuth);
        bounds.in(SITE_MASK_ELEVATION, elevation);
        if (!given)
            continue;
        const auto placed = mask.emplace(azimuth, elevation);
        if (!placed.second)
            bounds.leftOut(LabelTexts::rangesMessage(
                "LABEL_LOADED_SECOND_POINT",
                {LabelTexts::of(SITE_MASK_AZIMUTH.m_LabelFile, SITE_MASK_AZIMUTH.m_LabelKey),
                 ShownNumbers::shown(azimuth), ShownNumbers::shown(elevation),
                 ShownNumbers::shown(placed.first->second)}));
    }
    m_MaskData.swap(mask);
    updatePositionCaches();
}

void C_PVSite::updatePositionCaches()
{
    m_SinLat = std::sin(m_GeoPoint.get_Lat());
    m_CosLat = std::cos(m_GeoPoint.get_Lat());
    m_SinLon = std::sin(m_GeoPoint.get_Lon());
    m_CosLon = std::cos(m_GeoPoint.get_Lon());
}

void C_PVSite::applyMask() { m_MeanMaskElevation = HorizonMask::meanElevation(m_MaskData); }

void C_PVSite::dateSunTransits()
{
    const double firstOf2009 = CAADate(2009, 1, 1.0, true).Julian();
    for (int m = 0; m < 12; ++m)
        m_SunTransits[m].setDate(firstOf2009 + kTransitDayOffsets[m]);
}

void C_PVSite::computeSunTransits()
{
    for (auto& transit : m_SunTransits)
    {
        transit.setOrigin(m_GeoPoint);
        transit.computeTransit();
    }
}

C_SunPositionElement C_PVSite::getSunPosAtLegalTime(int month, double hours) const
{
    // The transits start at 00:00 UT. The legal hour is brought into that
    // sampled day: the sun's course changes too little from one day to the
    // next to matter, and nothing is extrapolated beyond the samples.
    double universal = std::fmod(hours - m_GMT_Offset, 24.0);
    if (universal < 0.0)
        universal += 24.0;
    return m_SunTransits[month].getSunPosAtTime(universal);
}

void C_PVSite::setAlbedoValues(const std::vector<double>& values)
{
    checkAlbedoCount(values);
    // An albedo is the reflected share of the light: outside [0, 1] the
    // reflections between the ground and a high horizon have no finite sum.
    // Each month is judged alone: one outside the range keeps its value and
    // is named, every other month is taken.
    const C_ValueField& albedo = ValueFields::SITE_ALBEDO;
    std::string refusals;
    for (std::size_t m = 0; m < values.size(); ++m)
    {
        if (albedo.m_Range.contains(values[m]))
        {
            m_AlbedoValues[m] = values[m];
            continue;
        }
        const std::string month = LabelTexts::of(albedo.m_LabelFile, albedo.m_LabelKey) + ", " +
                                  LabelTexts::monthName(m);
        const double shown = values[m] * albedo.m_ShownScale;
        refusals += (refusals.empty() ? "" : "\n") +
                    (std::isfinite(shown)
                         ? LabelTexts::rangesMessage("LABEL_VALUE_BETWEEN",
                                                     {month, ShownNumbers::typed(shown),
                                                      ShownNumbers::shown(albedo.m_Range.m_Low * albedo.m_ShownScale),
                                                      ShownNumbers::shown(albedo.m_Range.m_High * albedo.m_ShownScale)})
                         : LabelTexts::rangesMessage("LABEL_LOADED_NOT_NUMBER", {month}));
    }
    computeRealSkyIrradiation();
    if (!refusals.empty())
        throw C_ZarkelException(refusals);
}

void C_PVSite::setGeoPoint(const Geo::C_GeoPoint& point)
{
    m_GeoPoint = point;
    updatePositionCaches();
    computeSunTransits();
    computeDayLengths();
    computeSunPositions();
    computeHourlyAirTemperatures();
    computeClearSkyDiffuseIrradiation();
    computeClearSkyBeamIrradiation();
}

void C_PVSite::setGMT_Offset(const double& offset)
{
    m_GMT_Offset = offset;
    computeSunPositions();
}

void C_PVSite::setMeteoStation(C_MeteoStation* station)
{
    m_MeteoStation = station;
    computeHourlyAirTemperatures();
    computeDayLengths();
    computeSunPositions();
    computeClearSkyDiffuseIrradiation();
}

void C_PVSite::setMaskData(const std::map<double, double>& mask)
{
    // One height for each direction: a point outside the turn is refused
    // before anything changes.
    HorizonMask::refuseStrayPoints(mask);
    m_MaskData = mask;
    applyMask();
    computeClearSkyBeamIrradiation();
}

void C_PVSite::storeOrientation(double azimuth)
{
    m_Orientation = azimuth;
    m_CosOrientation = std::cos(azimuth);
    m_SinOrientation = std::sin(azimuth);
}

void C_PVSite::storeInclinaison(double tilt)
{
    m_Inclinaison = tilt;
    m_CosInclinaison = std::cos(tilt);
    m_SinInclinaison = std::sin(tilt);
}

void C_PVSite::applyOrientationDegrees(double azimuth) { storeOrientation(azimuth * Units::DEG_TO_RAD); }

void C_PVSite::applyInclinaisonDegrees(double tilt) { storeInclinaison(tilt * Units::DEG_TO_RAD); }

void C_PVSite::setOrientation(const double& azimuth)
{
    storeOrientation(azimuth);
    computeIncidenceAngles();
}

void C_PVSite::setInclinaison(const double& tilt)
{
    storeInclinaison(tilt);
    computeIncidenceAngles();
}

void C_PVSite::setPlane(const double& azimuth, const double& tilt)
{
    storeOrientation(azimuth);
    storeInclinaison(tilt);
    if (!m_MeteoStation)
        return;
    // Air mass, Rayleigh thickness, the north-south tracking plane and the
    // clear sky do not depend on the fixed plane.
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
        {
            m_CosIncidenceAngle[m][h] = fixedPlaneCosIncidence(m, h);
            m_ElevationTrackingCosIncidence[m][h] = computeElevationTrackingCosIncidence(m, h);
            m_AzimuthTrackingCosIncidence[m][h] = computeAzimuthTrackingCosIncidence(m, h);
        }
    computeRealSkyIrradiation();
}

double C_PVSite::getMeanAlbedo(unsigned int first, unsigned int last) const
{
    double sum = 0.0;
    for (unsigned int m = first; m <= last; ++m)
        sum += m_AlbedoValues[m];
    return sum / (last - first + 1);
}

double C_PVSite::getMaskElevation(const double& azimuth) const
{
    return horizonElevation(azimuth * Units::RAD_TO_DEG);
}

double C_PVSite::horizonElevation(double azimuthFromSouth) const
{
    // The far horizon closes at north; one without a point (every point of a
    // file left out for an azimuth that names no direction) is the flat horizon.
    return std::min(HorizonMask::elevationAt(m_MaskData, azimuthFromSouth), 90.0) * Units::DEG_TO_RAD;
}

bool C_PVSite::isSouthOfEquator() const { return m_GeoPoint.get_Lat() < 0.0; }

double C_PVSite::getMeanMaskElevation() const { return std::min(m_MeanMaskElevation, 90.0) * Units::DEG_TO_RAD; }

double C_PVSite::getMaskElevationAtSun(int hour, int month) const
{
    // The sun's azimuth is measured from the equator, the horizon's from
    // south: south of the equator the sun stands north where its azimuth is 0.
    return horizonElevation(
        HorizonMask::fromEquator(m_SunAzimuth[month][hour] * Units::RAD_TO_DEG, isSouthOfEquator()));
}

double C_PVSite::getPlaneDirectYearTotal() const { return sumOf(m_PlaneDirectMonthData); }
double C_PVSite::getPlaneDiffuseYearTotal() const { return sumOf(m_PlaneDiffuseMonthData); }
double C_PVSite::getPlaneGlobalYearTotal() const { return sumOf(m_PlaneGlobalMonthData); }

// ====================================================================== sun geometry and clear sky

void C_PVSite::computeDayLengths()
{
    if (!m_MeteoStation)
        return;
    const double tanLat = std::tan(m_GeoPoint.get_Lat());
    for (int m = 0; m < 12; ++m)
    {
        const double x = -tanLat * std::tan(declinationOfMonth(m));
        if (x > -1.0 && x < 1.0)
            m_DayLength[m] = Units::RAD_TO_DEG * std::acos(x) / 7.5;
        else
            m_DayLength[m] = x >= 1.0 ? 0.0 : 24.0;
    }
    computeSunshineDurations();
}

void C_PVSite::computeSunshineDurations()
{
    if (!m_MeteoStation)
        return;
    const std::vector<double>& fraction = m_MeteoStation->getSolarFractionData();
    for (int m = 0; m < 12; ++m)
    {
        m_DailySunshineDuration[m] = m_DayLength[m] * fraction[m];
        m_MonthSunshineDuration[m] = m_DailySunshineDuration[m] * MONTH_LENGTHS[m];
    }
}

// The hour angle uses the site's own clock offset: the one the site editor
// edits and whose setter recomputes the sun positions.
double C_PVSite::computeHourAngle(int month, unsigned int hour) const
{
    return EsraClearSky::hourAngleDegrees(MONTH_MEAN_DAYS[month], hour, m_GMT_Offset, m_GeoPoint.get_Lon());
}

void C_PVSite::computeSunPositions()
{
    if (!m_MeteoStation)
        return;
    for (int m = 0; m < 12; ++m)
    {
        const double delta = declinationOfMonth(m);
        const double sd = std::sin(delta), cd = std::cos(delta), td = sd / cd;
        double sinSum = 0.0;
        for (int h = 0; h < 24; ++h)
        {
            const double omega = computeHourAngle(m, h) * Units::DEG_TO_RAD;
            m_HourAngle[m][h] = omega;
            const double alpha = safeAsin(sd * m_SinLat + std::cos(omega) * cd * m_CosLat);
            const double clamped = alpha > 0.0 ? alpha : 0.0;
            m_SunElevation[m][h] = alpha;
            m_ClampedSunElevation[m][h] = clamped;
            m_SunZenith[m][h] = Maths::DEMI_PI - alpha;
            m_ClampedSunZenith[m][h] = Maths::DEMI_PI - clamped;
            m_CosSunZenith[m][h] = std::cos(Maths::DEMI_PI - clamped);
            m_SinSunElevation[m][h] = std::sin(clamped);
            m_CosSunElevation[m][h] = std::cos(clamped);
            sinSum += m_SinSunElevation[m][h];

            const double num = std::sin(omega);
            const double den = std::cos(omega) * m_SinLat - td * m_CosLat;
            // Sun at the zenith at noon: the azimuth is undefined, take 0.
            const double a = (num == 0.0 && den == 0.0) ? 0.0 : std::atan(num / den);
            double azimuth;
            if (!isSouthOfEquator())
                azimuth = (omega * a >= 0.0) ? a : (omega < 0.0 ? a - Maths::PI : a + Maths::PI);
            else
                azimuth = (omega * a >= 0.0) ? (omega < 0.0 ? -(a + Maths::PI) : Maths::PI - a) : -a;
            m_SunAzimuth[m][h] = azimuth;
        }
        m_SinSunElevationSum[m] = sinSum;
    }
    computeIncidenceAngles();
}

double C_PVSite::computeAirMass(int month, int hour) const
{
    return EsraClearSky::airMass(m_SunElevation[month][hour], m_ClampedSunElevation[month][hour], m_GeoPoint.get_Alt());
}

double C_PVSite::computeRayleighThickness(int month, int hour) const
{
    return EsraClearSky::rayleighThickness(m_AirMass[month][hour]);
}

double C_PVSite::computeElevationTrackingCosIncidence(int month, int hour) const
{
    const double theta = safeAcos(m_SinSunElevation[month][hour] * m_CosSunZenith[month][hour] +
                                  std::sin(m_ClampedSunZenith[month][hour]) *
                                      std::cos(m_SunAzimuth[month][hour] - m_Orientation) * m_CosSunElevation[month][hour]);
    return theta < Maths::DEMI_PI ? std::cos(theta) : 0.0;
}

double C_PVSite::computeAzimuthTrackingCosIncidence(int month, int hour) const
{
    const double theta = safeAcos(m_SinSunElevation[month][hour] * m_CosInclinaison +
                                  m_CosSunElevation[month][hour] * m_SinInclinaison);
    return theta < Maths::DEMI_PI ? std::cos(theta) : 0.0;
}

namespace
{
// Azimuth faced by a plane turning about a horizontal north-south axis.
double northSouthFacing(double sunAzimuth) { return sunAzimuth > 0.0 ? Maths::DEMI_PI : -Maths::DEMI_PI; }

double northSouthTilt(double sunAzimuth, double clampedElevation)
{
    const double s = northSouthFacing(sunAzimuth);
    return std::atan(std::fabs(std::cos(s - sunAzimuth)) * std::tan(Maths::DEMI_PI - clampedElevation));
}
} // namespace

double C_PVSite::computeNorthSouthTrackingCosIncidence(int month, int hour) const
{
    const double a = m_SunAzimuth[month][hour];
    const double s = northSouthFacing(a);
    const double tilt = northSouthTilt(a, m_ClampedSunElevation[month][hour]);
    const double theta = safeAcos(std::cos(tilt) * m_SinSunElevation[month][hour] +
                                  std::sin(tilt) * std::cos(a - s) * m_CosSunElevation[month][hour]);
    return std::cos(std::min(theta, Maths::DEMI_PI));
}

double C_PVSite::northSouthCosTilt(int month, int hour) const
{
    return std::cos(northSouthTilt(m_SunAzimuth[month][hour], m_ClampedSunElevation[month][hour]));
}

double C_PVSite::getTrackingCosTilt(unsigned int kind, int month, int hour) const
{
    switch (kind)
    {
    case 2:
        return m_CosSunZenith[month][hour];
    case 3:
        return m_SinSunElevation[month][hour];
    case 4:
        return northSouthCosTilt(month, hour);
    default:
        return m_CosInclinaison;
    }
}

double C_PVSite::fixedPlaneCosIncidence(int m, int h) const
{
    const double theta =
        safeAcos(m_SinSunElevation[m][h] * m_CosInclinaison +
                 std::cos(m_SunAzimuth[m][h] - m_Orientation) * m_CosSunElevation[m][h] * m_SinInclinaison);
    return std::cos(std::min(theta, Maths::DEMI_PI));
}

void C_PVSite::computeIncidenceAngles()
{
    if (!m_MeteoStation)
        return;
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
        {
            m_CosIncidenceAngle[m][h] = fixedPlaneCosIncidence(m, h);
            m_AirMass[m][h] = computeAirMass(m, h);
            m_RayleighThickness[m][h] = computeRayleighThickness(m, h);
            m_ElevationTrackingCosIncidence[m][h] = computeElevationTrackingCosIncidence(m, h);
            m_AzimuthTrackingCosIncidence[m][h] = computeAzimuthTrackingCosIncidence(m, h);
            m_NorthSouthTrackingCosIncidence[m][h] = computeNorthSouthTrackingCosIncidence(m, h);
        }
    computeClearSkyBeamIrradiation();
}

void C_PVSite::computeClearSkyDiffuseIrradiation()
{
    if (!m_MeteoStation)
        return;
    const double z = m_GeoPoint.get_Alt();
    const double zs = m_MeteoStation->getGeoPoint().get_Alt();
    const std::vector<double>& turbidity = m_MeteoStation->getLinkTroubleData();
    for (int m = 0; m < 12; ++m)
    {
        // The station's Linke turbidity carried to the site's altitude.
        m_SiteLinkTrouble[m] = std::exp((z - zs) / -8434.5) * turbidity[m];
        m_DiffuseTransmission[m] =
            EsraClearSky::diffuseAngularRow(m_SiteLinkTrouble[m], m_SinSunElevation[m], m_DiffuseAngularFunction[m]);
    }
    computeClearSkyBeamIrradiation();
}

// The station's month is a share of its own cloudless sky (its clear-sky
// index, as Heliosat-2 carries it: Rigollier, Lefevre and Wald 2004); the
// site's mean day receives that share of the site's cloudless day, so that a
// site poleward of its station, whose sun is lower, is never brighter than
// its own clear sky gives, and the site's clearness index is that day over
// its extraterrestrial irradiation. At the station's own place and clock this is the station's
// global over the extraterrestrial. A month without daylight at the site, or
// at the station (nothing tells its share of a cloudless sky), gives 0.
// A month's mean day is no brighter than its cloudless day: a station's month
// above it (typed, or a climate's defaults put where the sun is lower) counts
// as cloudless, its clear-sky index 1; and wherever the sun is up the
// cloudless day is below the extraterrestrial day, the air that a grazing
// sun crosses taking its share (EsraClearSky::cloudlessDay). The index so
// stays in [0, 1), the range of the hourly and monthly models (Erbs, Klein
// and Duffie 1982).
double C_PVSite::carriedClearnessIndex(int month) const
{
    const double extraterrestrial = MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[month] * m_SinSunElevationSum[month];
    const double stationClearDay = m_MeteoStation->getClearSkyDailyGlobalIrradiation(month);
    if (!(extraterrestrial > 0.0 && stationClearDay > 0.0))
        return 0.0;
    const double stationDay = m_MeteoStation->getGlobalInsolationData()[month] * 1000.0 / MONTH_LENGTHS[month];
    const double clearSkyIndex = clampToUnit(stationDay / stationClearDay);
    const double siteClearDay = EsraClearSky::cloudlessDay(m_ClearSkyGlobalHorizontal[month], m_SinSunElevation[month]);
    return clampToUnit(clearSkyIndex * siteClearDay / extraterrestrial);
}

void C_PVSite::computeClearSkyBeamIrradiation()
{
    if (!m_MeteoStation)
        return;
    for (int m = 0; m < 12; ++m)
    {
        const double i0 = MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[m];
        m_ClearSkyBeamDaySum[m] = EsraClearSky::irradianceRow(
            i0, m_SiteLinkTrouble[m], m_DiffuseTransmission[m], m_SunElevation[m], m_SinSunElevation[m], m_AirMass[m],
            m_RayleighThickness[m], m_DiffuseAngularFunction[m],
            {m_ClearSkyBeamNormal[m], m_ClearSkyBeamHorizontal[m], m_ClearSkyDiffuseHorizontal[m],
             m_ClearSkyGlobalHorizontal[m]});
        m_ClearnessIndex[m] = carriedClearnessIndex(m);
        // The month's clearness index spread over the hours in proportion to
        // the extraterrestrial irradiance on the horizontal; the sun down: no light.
        for (int h = 0; h < 24; ++h)
            m_GlobalHorizontal[m][h] = m_ClearnessIndex[m] * i0 * m_SinSunElevation[m][h];
    }
    computeRealSkyIrradiation();
}

// ====================================================================== real sky

double C_PVSite::computePerezSkyClearness(int month, int hour) const
{
    const double dh = m_DiffuseHorizontal[month][hour];
    if (dh <= 0.0)
        return 0.0;
    const double z = m_SunZenith[month][hour];
    const double kappa = 1.041 * z * z * z;
    return ((dh + m_BeamHorizontal[month][hour] / m_SinSunElevation[month][hour]) / dh + kappa) / (1.0 + kappa);
}

double C_PVSite::getPerezClearnessBin(const double& clearness) const
{
    int category = 0;
    for (double bound : kClearnessBounds)
        if (bound <= clearness)
            ++category;
    return category;
}

// Perez, Ineichen, Seals, Michalsky and Stewart (1990), eq. 9: the circumsolar
// coefficient F1 = max(0, f11 + f12 delta + f13 Z). Below 0 (a low sun under a
// dim overcast sky) it would take light away from the plane: the circumsolar
// part, the plane's direct irradiance, would fall below zero.
double C_PVSite::computePerezF1(int month, int hour) const
{
    const double* f = kPerez[static_cast<int>(m_PerezClearnessBin[month][hour])];
    return std::max(0.0, f[0] + f[1] * m_PerezBrightness[month][hour] + f[2] * m_ClampedSunZenith[month][hour]);
}

double C_PVSite::computePerezF2(int month, int hour) const
{
    const double* f = kPerez[static_cast<int>(m_PerezClearnessBin[month][hour])];
    return f[3] + f[4] * m_PerezBrightness[month][hour] + f[5] * m_ClampedSunZenith[month][hour];
}

double C_PVSite::computePerezIsotropicDiffuse(int month, int hour) const
{
    if (m_PerezClearness[month][hour] <= 0.0)
        return 0.0;
    return m_DiffuseHorizontal[month][hour] * (1.0 - m_PerezF1[month][hour]) * (1.0 + m_CosInclinaison) / 2.0;
}

double C_PVSite::computePerezCircumsolarDiffuse(int month, int hour) const
{
    if (m_PerezClearness[month][hour] <= 0.0)
        return 0.0;
    return m_PerezF1[month][hour] * m_DiffuseHorizontal[month][hour] *
           circumsolarTilt(m_CosIncidenceAngle[month][hour], m_SinSunElevation[month][hour]);
}

double C_PVSite::computePerezHorizonDiffuse(int month, int hour) const
{
    if (m_PerezClearness[month][hour] <= 0.0)
        return 0.0;
    return m_DiffuseHorizontal[month][hour] * m_PerezF2[month][hour] * m_SinInclinaison;
}

// Monthly beam ratio from the sunshine fraction: k and r of the real-sky
// stage. For 0 < S < 1 the ratio is the month's beam over the station's
// clear-sky beam; where the formula has no value (S of 0 or 1, no beam, no
// clear-sky beam) that same ratio is used, and 0 when there is no clear-sky
// beam at all, so that no undefined value reaches the tables. The month's
// beam is at most its cloudless beam, the ratio at most 1: near the polar
// night a grazing sun's cloudless beam is tiny, and neither the Erbs fraction
// nor a measured series knows it. What the month holds beyond that beam is
// light from the sky: its global stays as the station gives it.
void C_PVSite::computeMonthBeamRatio(int m)
{
    const double s = m_MeteoStation->getSolarFractionData()[m];
    // A month above the station's cloudless sky counts as cloudless here too.
    const double g = std::min(m_MeteoStation->getGlobalInsolationData()[m],
                              m_MeteoStation->getClearSkyDailyGlobalIrradiation(m) * MONTH_LENGTHS[m] * 0.001);
    double bm;
    if (m_MeteoStation->getTypeName() == "SGDI")
        bm = m_MeteoStation->getDirectRadiationData()[m];
    else
    {
        // Erbs, Klein and Duffie (1982), monthly diffuse fraction.
        const double kt = m_ClearnessIndex[m];
        const double x = -(m_SinLat / m_CosLat) * std::tan(declinationOfMonth(m));
        const bool inRange = x >= -1.0 && x <= 1.0;
        const double ws = inRange ? std::acos(x) * Units::RAD_TO_DEG : 0.0;
        double kd;
        if (inRange && ws < 81.4)
            kd = 1.391 - 3.560 * kt + 4.189 * kt * kt - 2.137 * kt * kt * kt;
        else
            kd = 1.311 - 3.022 * kt + 3.427 * kt * kt - 1.821 * kt * kt * kt;
        // The polynomials leave [0, 1] at the ends of the index's range
        // (1.391 at 0, -0.117 at 1): a diffuse fraction is kept in it.
        bm = g - g * clampToUnit(kd);
    }
    const double clearSkyMonth = MONTH_LENGTHS[m] * m_MeteoStation->getClearSkyDailyBeamIrradiation(m);
    bm = std::min(bm, clearSkyMonth * 0.001);
    double k = 0.0, r = 0.0;
    if (s > 0.0 && s < 1.0 && bm != 0.0)
    {
        k = (s * clearSkyMonth / (1000.0 * bm) - 1.0) / (1.0 - s);
        r = s / ((1.0 - s) * k + 1.0);
    }
    if (!std::isfinite(k) || !std::isfinite(r) || !(s > 0.0 && s < 1.0) || bm == 0.0)
    {
        k = 0.0;
        r = clearSkyMonth > 0.0 ? bm * 1000.0 / clearSkyMonth : 0.0;
    }
    m_BeamCoefficient[m] = k;
    // Through k, a month at its cloudless beam may pass 1 by a rounding.
    m_BeamRatio[m] = std::min(r, 1.0);
}

double C_PVSite::hourBeamRatio(int month, int hour) const
{
    const double ratio = m_BeamRatio[month];
    const double clearBeam = m_ClearSkyBeamHorizontal[month][hour];
    const double global = m_GlobalHorizontal[month][hour];
    return ratio * clearBeam > global ? global / clearBeam : ratio;
}

void C_PVSite::computeRealSkyIrradiation()
{
    if (!m_MeteoStation)
        return;
    m_PerezSunPowerModel.reset();
    m_HayDaviesSunPowerModel.reset();
    C_SunPowerModel& pz = m_PerezSunPowerModel;
    C_SunPowerModel& hd = m_HayDaviesSunPowerModel;
    const double cosB = m_CosInclinaison;
    const double mu = std::sin(std::min(m_MeanMaskElevation, 90.0) * Units::DEG_TO_RAD);

    for (int m = 0; m < 12; ++m)
    {
        computeMonthBeamRatio(m);
        const double rho = m_AlbedoValues[m];
        const double i0 = MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[m];
        double beamDaySum = 0.0, directSum = 0.0, diffuseSum = 0.0;
        bool visible[24];
        for (int h = 0; h < 24; ++h)
        {
            const double sa = m_SinSunElevation[m][h];
            const double cosT = m_CosIncidenceAngle[m][h];
            const bool v = m_ClampedSunElevation[m][h] >= getMaskElevationAtSun(h, m);
            visible[h] = v;
            const double gh = m_GlobalHorizontal[m][h];
            // The beam on the horizontal is at most the global, so that the
            // diffuse is >= 0; the beam on planes follows with the same ratio.
            const double rh = hourBeamRatio(m, h);
            const double bh = std::min(m_BeamRatio[m] * m_ClearSkyBeamHorizontal[m][h], gh);
            const double dh = gh - bh;
            m_BeamHorizontal[m][h] = bh;
            m_DiffuseHorizontal[m][h] = dh;
            beamDaySum += bh;

            const double eps = computePerezSkyClearness(m, h);
            m_PerezClearness[m][h] = eps;
            m_PerezClearnessBin[m][h] = getPerezClearnessBin(eps);
            m_PerezBrightness[m][h] = dh * m_AirMass[m][h] / i0;
            m_PerezF1[m][h] = computePerezF1(m, h);
            m_PerezF2[m][h] = computePerezF2(m, h);
            const double diso = computePerezIsotropicDiffuse(m, h);
            const double dcs = computePerezCircumsolarDiffuse(m, h);
            const double dhz = computePerezHorizonDiffuse(m, h);
            const double dsky = diso + dcs + dhz;

            if (sa != 0.0)
            {
                pz.m_FixedBeam[m][h] = rh * m_ClearSkyBeamNormal[m][h] * cosT;
                pz.m_FixedDiffuse[m][h] = (1.0 - cosB) * rho * gh * 0.5 + dsky;
                pz.m_FixedGlobal[m][h] = pz.m_FixedBeam[m][h] + pz.m_FixedDiffuse[m][h];
            }
            if (v)
            {
                m_MaskedBeamHorizontal[m][h] = bh;
                m_PlaneDirectIrradiation[m][h] = dcs + pz.m_FixedBeam[m][h];
            }
            else
            {
                m_MaskedBeamHorizontal[m][h] = 0.0;
                m_PlaneDirectIrradiation[m][h] = 0.0;
            }
            m_MaskedDiffuseHorizontal[m][h] = (1.0 - mu) * dh;
            m_MaskedGlobalHorizontal[m][h] =
                maskedGlobal(m_MaskedBeamHorizontal[m][h] + m_MaskedDiffuseHorizontal[m][h], rho, mu);
            const double reflected = (1.0 - cosB) * 0.5 * rho * m_MaskedGlobalHorizontal[m][h];
            // The horizon band is left unmasked; under a mask that hides
            // most of the sky its negative part (F2 < 0) could outweigh what
            // remains of the isotropic part: the sky's share is kept >= 0.
            m_PlaneDiffuseIrradiation[m][h] = std::max(0.0, (1.0 - mu) * diso + dhz) + reflected;
            if (v)
                pz.m_MaskedFixedBeam[m][h] = pz.m_FixedBeam[m][h];
            pz.m_MaskedFixedDiffuse[m][h] = (1.0 - mu) * dsky + reflected;
            pz.m_MaskedFixedGlobal[m][h] = pz.m_MaskedFixedBeam[m][h] + pz.m_MaskedFixedDiffuse[m][h];
            directSum += m_PlaneDirectIrradiation[m][h];
            diffuseSum += m_PlaneDiffuseIrradiation[m][h];

            // Hay and Davies (1980): anisotropy index Bh / E.
            const double e = i0 * sa;
            const double tilt = circumsolarTilt(cosT, sa);
            const double hdCs = e != 0.0 ? bh / e * dh * tilt : 0.0;
            const double hdIso = e != 0.0 ? dh * (1.0 - bh / e) * 0.5 * (1.0 + cosB) : 0.0;
            hd.m_FixedBeam[m][h] = pz.m_FixedBeam[m][h];
            hd.m_FixedDiffuse[m][h] = (1.0 - cosB) * 0.5 * gh * rho + hdCs + hdIso;
            hd.m_FixedGlobal[m][h] = hd.m_FixedBeam[m][h] + hd.m_FixedDiffuse[m][h];
            const double bmh = m_MaskedBeamHorizontal[m][h];
            const double hdCsMasked = e != 0.0 ? bmh / e * dh * tilt : 0.0;
            const double hdIsoMasked = e != 0.0 ? (1.0 - bmh / e) * 0.5 * (1.0 + cosB) * m_MaskedDiffuseHorizontal[m][h] : 0.0;
            hd.m_MaskedFixedBeam[m][h] = pz.m_MaskedFixedBeam[m][h];
            hd.m_MaskedFixedDiffuse[m][h] = hdIsoMasked + (v ? hdCsMasked : 0.0) +
                                            rho * m_MaskedGlobalHorizontal[m][h] * (1.0 - cosB) / 2.0;
            hd.m_MaskedFixedGlobal[m][h] = hd.m_MaskedFixedBeam[m][h] + hd.m_MaskedFixedDiffuse[m][h];
        }
        m_BeamDaySum[m] = beamDaySum;
        const double toMonth = MONTH_LENGTHS[m] * 0.001;
        m_PlaneDirectMonthData[m] = directSum * toMonth;
        m_PlaneDiffuseMonthData[m] = diffuseSum * toMonth;
        m_PlaneGlobalMonthData[m] = (directSum + diffuseSum) * toMonth;

        for (int h = 0; h < 24; ++h)
        {
            pz.m_ElevationTracking[m][h] = computePerezElevationTrackingIrradiation(m, h, false, true);
            pz.m_AzimuthTracking[m][h] = computePerezAzimuthTrackingIrradiation(m, h, false, true);
            pz.m_TwoAxisTracking[m][h] = computePerezTwoAxisTrackingIrradiation(m, h, false, true);
            pz.m_NorthSouthTracking[m][h] = computePerezNorthSouthTrackingIrradiation(m, h, false, true);
            hd.m_ElevationTracking[m][h] = computeHayDaviesElevationTrackingIrradiation(m, h, false, true);
            hd.m_AzimuthTracking[m][h] = computeHayDaviesAzimuthTrackingIrradiation(m, h, false, true);
            hd.m_TwoAxisTracking[m][h] = computeHayDaviesTwoAxisTrackingIrradiation(m, h, false, true);
            hd.m_NorthSouthTracking[m][h] = computeHayDaviesNorthSouthTrackingIrradiation(m, h, false, true);
            const bool v = visible[h];
            pz.m_MaskedElevationTracking[m][h] = computePerezElevationTrackingIrradiation(m, h, true, v);
            pz.m_MaskedAzimuthTracking[m][h] = computePerezAzimuthTrackingIrradiation(m, h, true, v);
            pz.m_MaskedTwoAxisTracking[m][h] = computePerezTwoAxisTrackingIrradiation(m, h, true, v);
            pz.m_MaskedNorthSouthTracking[m][h] = computePerezNorthSouthTrackingIrradiation(m, h, true, v);
            hd.m_MaskedElevationTracking[m][h] = computeHayDaviesElevationTrackingIrradiation(m, h, true, v);
            hd.m_MaskedAzimuthTracking[m][h] = computeHayDaviesAzimuthTrackingIrradiation(m, h, true, v);
            hd.m_MaskedTwoAxisTracking[m][h] = computeHayDaviesTwoAxisTrackingIrradiation(m, h, true, v);
            hd.m_MaskedNorthSouthTracking[m][h] = computeHayDaviesNorthSouthTrackingIrradiation(m, h, true, v);
        }
    }
    pz.accumulate();
    hd.accumulate();
}

void C_PVSite::updatePlaneIrradiation()
{
    if (!m_MeteoStation)
        return;
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
        {
            m_CosIncidenceAngle[m][h] = fixedPlaneCosIncidence(m, h);
        }
    computeRealSkyIrradiation();
}

void C_PVSite::computeHourlyAirTemperatures()
{
    if (!m_MeteoStation)
        return;
    const double lapse = (m_GeoPoint.get_Alt() - m_MeteoStation->getGeoPoint().get_Alt()) * -0.0065;
    const std::vector<double>& mean = m_MeteoStation->getAirTemperatureData();
    for (int m = 0; m < 12; ++m)
    {
        double lo = 1000.0, hi = -1000.0;
        for (int h = 0; h < 24; ++h)
        {
            const double t = mean[m] + lapse + 0.5 * 0.69 * 10.0 * std::sin(Maths::DEUX_PI * (h - 9 + 0.5) / 24.0);
            m_HourlyAirTemperature[m][h] = t;
            hi = std::max(hi, t);
            lo = std::min(lo, t);
        }
        m_MinAirTemperature[m] = lo;
        m_MaxAirTemperature[m] = hi;
    }
}

// ====================================================================== tracking planes

// Perez model on a tracking plane of tilt cosine cosTilt and incidence cosine
// cosIncidence. The month's ratio of daily beam sums stands for the beam ratio;
// a month without clear-sky beam has no beam at all.
double C_PVSite::perezTracking(int m, int h, bool masked, bool withDirect, double cosTilt, double cosIncidence,
                               bool absoluteBeam) const
{
    const double dh = m_DiffuseHorizontal[m][h];
    double diso = 0.0, dcs = 0.0;
    if (m_PerezClearness[m][h] > 0.0)
    {
        diso = dh * (1.0 - m_PerezF1[m][h]) * (1.0 + cosTilt) / 2.0;
        dcs = dh * m_PerezF1[m][h] * circumsolarTilt(cosIncidence, m_CosSunZenith[m][h]);
    }
    const double ratio = m_ClearSkyBeamDaySum[m] != 0.0 ? m_BeamDaySum[m] / m_ClearSkyBeamDaySum[m] : 0.0;
    double beam = cosIncidence * ratio * m_ClearSkyBeamNormal[m][h];
    if (absoluteBeam)
        beam = std::fabs(beam);
    const double direct = beam + dcs;
    const double rho = m_AlbedoValues[m];
    if (!masked)
        return diso + direct + (1.0 - cosTilt) / 2.0 * rho * m_GlobalHorizontal[m][h];
    const double mu = std::sin(std::min(m_MeanMaskElevation, 90.0) * Units::DEG_TO_RAD);
    return (1.0 - mu) * diso + (withDirect ? direct : 0.0) + (1.0 - cosTilt) / 2.0 * rho * m_MaskedGlobalHorizontal[m][h];
}

double C_PVSite::hayDaviesTracking(int m, int h, bool masked, bool withDirect, double cosTilt,
                                   double cosIncidence) const
{
    const double sa = m_SinSunElevation[m][h];
    const double e = MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[m] * sa;
    const double b = masked ? m_MaskedBeamHorizontal[m][h] : m_BeamHorizontal[m][h];
    const double di = masked ? m_MaskedDiffuseHorizontal[m][h] : m_DiffuseHorizontal[m][h];
    const double dcs = e != 0.0 ? b / e * m_DiffuseHorizontal[m][h] * circumsolarTilt(cosIncidence, sa) : 0.0;
    const double diso = e != 0.0 ? (1.0 - b / e) * 0.5 * (1.0 + cosTilt) * di : 0.0;
    const double beam = cosIncidence * hourBeamRatio(m, h) * m_ClearSkyBeamNormal[m][h];
    const double rho = m_AlbedoValues[m];
    if (!masked)
        return diso + dcs + beam + rho * (1.0 - cosTilt) / 2.0 * m_GlobalHorizontal[m][h];
    return diso + (withDirect ? dcs + beam : 0.0) + rho * (1.0 - cosTilt) / 2.0 * m_MaskedGlobalHorizontal[m][h];
}

double C_PVSite::computePerezAzimuthTrackingIrradiation(int m, int h, bool masked, bool withDirect) const
{
    return perezTracking(m, h, masked, withDirect, m_CosInclinaison, m_AzimuthTrackingCosIncidence[m][h], true);
}

double C_PVSite::computePerezElevationTrackingIrradiation(int m, int h, bool masked, bool withDirect) const
{
    // The plane's tilt is the sun's zenith angle: its cosine is cos Z+ (= sin of the elevation).
    return perezTracking(m, h, masked, withDirect, m_CosSunZenith[m][h], m_ElevationTrackingCosIncidence[m][h], false);
}

double C_PVSite::computePerezTwoAxisTrackingIrradiation(int m, int h, bool masked, bool withDirect) const
{
    return perezTracking(m, h, masked, withDirect, m_SinSunElevation[m][h], 1.0, true);
}

double C_PVSite::computePerezNorthSouthTrackingIrradiation(int m, int h, bool masked, bool withDirect) const
{
    return perezTracking(m, h, masked, withDirect, northSouthCosTilt(m, h), m_NorthSouthTrackingCosIncidence[m][h], true);
}

double C_PVSite::computeHayDaviesAzimuthTrackingIrradiation(int m, int h, bool masked, bool withDirect) const
{
    return hayDaviesTracking(m, h, masked, withDirect, m_CosInclinaison, m_AzimuthTrackingCosIncidence[m][h]);
}

double C_PVSite::computeHayDaviesElevationTrackingIrradiation(int m, int h, bool masked, bool withDirect) const
{
    return hayDaviesTracking(m, h, masked, withDirect, m_SinSunElevation[m][h], m_ElevationTrackingCosIncidence[m][h]);
}

double C_PVSite::computeHayDaviesTwoAxisTrackingIrradiation(int m, int h, bool masked, bool withDirect) const
{
    return hayDaviesTracking(m, h, masked, withDirect, m_SinSunElevation[m][h], 1.0);
}

double C_PVSite::computeHayDaviesNorthSouthTrackingIrradiation(int m, int h, bool masked, bool withDirect) const
{
    return hayDaviesTracking(m, h, masked, withDirect, northSouthCosTilt(m, h), m_NorthSouthTrackingCosIncidence[m][h]);
}

// ====================================================================== best fixed plane

void C_PVSite::requireStationForSearch() const
{
    if (!m_MeteoStation)
        throw C_ZarkelException("No meteo station is attached to the site: the best plane cannot be searched");
}

double C_PVSite::tryPlaneScore()
{
    updatePlaneIrradiation();
    return sumOf(m_PlaneGlobalMonthData);
}

double C_PVSite::computeOptimalOrientation()
{
    requireStationForSearch();
    double best = 0.0, chosen = 0.0;
    for (int a = -180; a <= 179; ++a)
    {
        applyOrientationDegrees(a);
        const double score = tryPlaneScore();
        if (score >= best)
        {
            best = score;
            chosen = a;
        }
    }
    applyOrientationDegrees(chosen);
    computeIncidenceAngles();
    return chosen;
}

double C_PVSite::computeOptimalInclinaison()
{
    requireStationForSearch();
    double best = 0.0, chosen = 0.0;
    for (int t = 0; t <= 90; ++t)
    {
        applyInclinaisonDegrees(t);
        const double score = tryPlaneScore();
        if (score >= best)
        {
            best = score;
            chosen = t;
        }
    }
    applyInclinaisonDegrees(chosen);
    computeIncidenceAngles();
    return chosen;
}

std::pair<double, double> C_PVSite::computeOptimalInclinaisonAndOrientation()
{
    requireStationForSearch();
    applyInclinaisonDegrees(0.0);
    computeIncidenceAngles();
    applyOrientationDegrees(0.0);
    computeIncidenceAngles();
    double tilt = 0.0, azimuth = 0.0;
    for (int pass = 0; pass < 3; ++pass)
    {
        tilt = computeOptimalInclinaison();
        azimuth = computeOptimalOrientation();
    }
    return {tilt, azimuth};
}

std::pair<double, double> C_PVSite::computeOptimalPlane()
{
    requireStationForSearch();
    double best = 0.0, chosenTilt = 0.0, chosenAzimuth = 0.0;
    for (int a = -180; a <= 179; ++a)
    {
        applyOrientationDegrees(a);
        for (int t = 0; t <= 90; ++t)
        {
            applyInclinaisonDegrees(t);
            const double score = tryPlaneScore();
            if (score >= best)
            {
                best = score;
                chosenTilt = t;
                chosenAzimuth = a;
            }
        }
    }
    setInclinaison(chosenTilt * Units::DEG_TO_RAD);
    setOrientation(chosenAzimuth * Units::DEG_TO_RAD);
    return {chosenTilt, chosenAzimuth};
}

// ====================================================================== older database

void C_PVSite::loadFromCSVDatabase(const C_CSVFileParser& parser, int column)
{
    using namespace ValueFields;
    const C_CSVRecord cells(parser, column, true, "SitesIhm.xml", 0);
    setName(cells.text(0));
    const double lon = cells.number(1, POSITION_LONGITUDE, Units::DEG_TO_RAD);
    const double lat = cells.number(2, POSITION_LATITUDE, Units::DEG_TO_RAD);
    const double alt = cells.number(3, POSITION_ALTITUDE);
    m_GeoPoint.set_Lat(lat);
    m_GeoPoint.set_Lon(lon);
    m_GeoPoint.set_Alt(alt);
    m_Zone = cells.text(4);
    m_GMT_Offset = cells.number(5, POSITION_TIME_OFFSET);
    for (int m = 0; m < 12; ++m)
        m_AlbedoValues[m] = cells.number(8 + m, SITE_ALBEDO);
    m_Comment = cells.text(20);
    cells.finish();
    checkLoadedValues();
}
