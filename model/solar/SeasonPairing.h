#pragma once
// Whether a meteo station's monthly series can stand for a site's months:
// a station's months follow the seasons of its own place, and across the
// equator those may be the site's opposite ones. The seasons are taken from
// the sun alone, so that the rule holds for any pair of places.

class C_MeteoStation;
class C_PVSite;

namespace SeasonPairing
{
// The daily extraterrestrial irradiation on the horizontal of the twelve
// months' mean days at a latitude (radians), per unit of the solar constant
// and without the Earth-Sun distance, which is the same at every place:
// 2 (cos phi cos delta sin ws + ws sin phi sin delta) (Duffie and Beckman,
// 2013, eq. 1.10.3), with Cooper's declination.
void extraterrestrialCycle(double latitude, double (&cycle)[12]);

// Two places on one side of the equator, or one of them on it, share their
// seasons. Across the equator they share them when their extraterrestrial
// cycles rise and fall together (a correlation over the twelve months of at
// least 0): within the tropics a station a few degrees across the line
// serves, one whose sun gives the site's opposite seasons does not.
bool seasonsMatch(double siteLatitude, double stationLatitude);

// The rule for a site and a station.
bool stationMonthsFitSite(const C_PVSite& site, const C_MeteoStation& station);

// Whether month m (0 = January) is one of the six months around the winter
// solstice of a place at a latitude (radians): October to March north of the
// equator and on it, April to September south of it.
bool isWinterMonth(double latitude, int month);
} // namespace SeasonPairing
