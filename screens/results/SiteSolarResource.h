#pragma once
// What the solar resource page of the site editor shows of a site's yearly
// irradiation, decided without a window.

#include <string>

class C_PVSite;

namespace SiteSolarResource
{
// Yearly irradiation of a tracking plane as a percentage of the fixed plane's
// masked yearly global; not a number when that global is 0, so that the
// output shows an empty text.
double trackingPercent(double tracking, double maskedGlobal);

// Whether the site's figures wait for a meteo station: a site computes its
// irradiation from its station's months, and without a station its tables
// hold zeros, which are no irradiation of the site. A site without a station,
// or linked to the blank station a project holds until one is chosen (a
// station equal to a new one: no name, no position given, no month), has no
// station. Its figures are then shown empty, with the line that says why
// (stationAwaitedLine), and the commands that read the station are refused
// with that line. The one rule of every screen and of the report.
bool figuresAwaitStation(const C_PVSite& site);

// Whether the site is still the blank one a new project holds until one is
// chosen (a site equal to a new one: no name, no position, no albedo, no
// mask given): it has no position, albedo nor sun path to show.
bool siteAwaited(const C_PVSite& site);

// The line, in the current language, that says the figures wait for a meteo
// station and names the project's page where it is chosen, by that page's
// own label.
std::string stationAwaitedLine();
} // namespace SiteSolarResource
