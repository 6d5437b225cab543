/*
 * Decides from the model alone which irradiation figures can be shown, and words the reason for
 * empty ones.
 */
#include "screens/results/SiteSolarResource.h"

#include "catalogue/LabelTexts.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"

#include <limits>

double SiteSolarResource::trackingPercent(double tracking, double maskedGlobal)
{
    // 1500 over 1200 gives 125; a zero global gives NaN instead of a division by zero.
    if (maskedGlobal == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return 100.0 * tracking / maskedGlobal;
}

bool SiteSolarResource::figuresAwaitStation(const C_PVSite& site)
{
    const C_MeteoStation* station = site.getMeteoStation();
    // The null test must come first, because the comparison dereferences the pointer.
    return station == nullptr || *station == C_MeteoStation();
}

bool SiteSolarResource::siteAwaited(const C_PVSite& site) { return site == C_PVSite(); }

std::string SiteSolarResource::stationAwaitedLine()
{
    return LabelTexts::message("SitesIhm.xml", "LABEL_FIGURES_AWAIT_STATION",
                               {LabelTexts::of("ProjectsIhm.xml", "LABEL_METEO_PAGE")});
}
