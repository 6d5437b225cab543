/*
 * Decides whether two places share their seasons by comparing the yearly course of the sun's daily
 * energy at each. The comparison needs only latitudes in radians; longitude and altitude play no
 * part.
 */
#include "model/solar/SeasonPairing.h"

#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "model/solar/EsraClearSky.h"
#include "model/solar/SolarTables.h"

#include <algorithm>
#include <cmath>

namespace SeasonPairing
{
void extraterrestrialCycle(double latitude, double (&cycle)[12])
{
    const double sinLat = std::sin(latitude), cosLat = std::cos(latitude);
    for (int m = 0; m < 12; ++m)
    {
        const double delta = EsraClearSky::declination(MONTH_MEAN_DAYS[m]);
        // The sunset hour angle, 0 in the polar night and pi in the polar day.
        const double ws = std::acos(std::clamp(-std::tan(latitude) * std::tan(delta), -1.0, 1.0));
        // At latitude 1.2 and delta -0.4 the cosine would be 1.09; clamped to 1 it gives ws = 0
        // and a sum of 0, where acos would otherwise return not a number.
        cycle[m] = 2.0 * (cosLat * std::cos(delta) * std::sin(ws) + ws * sinLat * std::sin(delta));
    }
}

bool seasonsMatch(double siteLatitude, double stationLatitude)
{
    // The product is 0 when either place lies on the equator, which counts as a match.
    if (siteLatitude * stationLatitude >= 0.0)
        return true;
    double a[12], b[12];
    extraterrestrialCycle(siteLatitude, a);
    extraterrestrialCycle(stationLatitude, b);
    double meanA = 0.0, meanB = 0.0;
    for (int m = 0; m < 12; ++m)
    {
        meanA += a[m] / 12.0;
        meanB += b[m] / 12.0;
    }
    // The sign of the correlation is that of the covariance.
    double covariance = 0.0;
    for (int m = 0; m < 12; ++m)
        covariance += (a[m] - meanA) * (b[m] - meanB);
    return covariance >= 0.0;
}

bool stationMonthsFitSite(const C_PVSite& site, const C_MeteoStation& station)
{
    return seasonsMatch(site.getGeoPoint().get_Lat(), station.getGeoPoint().get_Lat());
}

bool isWinterMonth(double latitude, int month)
{
    // Months count from 0: 9, 10, 11, 0, 1 and 2.
    const bool northernWinter = month <= 2 || month >= 9;
    return latitude >= 0.0 ? northernWinter : !northernWinter;
}
} // namespace SeasonPairing
