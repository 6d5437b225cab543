// What the site editor's solar resource page shows of a site's irradiation,
// decided without a window: the tracking percentages, and whether the
// figures wait for a meteo station, with the line that says so in each
// language.
#include "app/site/SiteSolarResource.h"

#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "support/EnglishAfterwards.h"
#include "support/SolarSamples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(SiteSolarResource, TrackingPercentIsEmptyWhereTheDivisionIsByZero)
{
    const struct
    {
        double tracking, global, percent;
        const char* text;
    } cases[] = {{1320.0, 1200.0, 110.0, " 110"},
                 {600.0, 1200.0, 50.0, " 50"},
                 {0.0, 1200.0, 0.0, " 0"},
                 {0.0, 0.0, NAN, ""},
                 {850.0, 0.0, NAN, ""}};
    for (const auto& c : cases)
    {
        const double percent = SiteSolarResource::trackingPercent(c.tracking, c.global);
        if (std::isnan(c.percent))
            EXPECT_TRUE(std::isnan(percent)) << c.tracking;
        else
            EXPECT_DOUBLE_EQ(percent, c.percent);
        EXPECT_EQ(C_ValueOutputWidget::formatValue(percent, 0), c.text);
    }
}

// A new site has no station: its figures wait for one, until it is given
// one, and again when it loses it.
TEST(SiteSolarResource, TheFiguresWaitForAStationWhileTheSiteHasNone)
{
    C_PVSite site;
    EXPECT_TRUE(SiteSolarResource::figuresAwaitStation(site)) << "a new site";
    C_MeteoStation station;
    TestSupport::fillStationFromClimate(station, 5, false);
    station.setPVSite(&site);
    site.setMeteoStation(&station);
    EXPECT_FALSE(SiteSolarResource::figuresAwaitStation(site)) << "its station given";
    site.setMeteoStation(nullptr);
    EXPECT_TRUE(SiteSolarResource::figuresAwaitStation(site)) << "its station taken away";
}

// The line names the project's page where the station is chosen by that
// page's title, "Meteo" in English and "M\xE9t\xE9o" in French; in French the
// colon and the quotes are held to their words by a no-break space.
TEST(SiteSolarResource, TheLineSaysWhereTheStationIsChosenInEachLanguage)
{
    const struct
    {
        const char* language;
        const char* line;
    } languages[] = {
        {"English", "The figures wait for a meteo station: choose one on the project's \"Meteo\" page."},
        {"Francais", "Les chiffres attendent une station m\xE9t\xE9o\xA0: choisissez-en une sur la page \xAB\xA0M\xE9t\xE9o\xA0\xBB"
                     " du projet."},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        const TestSupport::InLanguage inLanguage(l.language);
        EXPECT_EQ(SiteSolarResource::stationAwaitedLine(), l.line);
    }
}
} // namespace
