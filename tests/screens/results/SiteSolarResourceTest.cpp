// What the site editor's solar resource page shows of a site's irradiation,
// decided without a window: the tracking percentages, and whether the
// figures wait for a meteo station, with the line that says so in each
// language.
#include "screens/results/SiteSolarResource.h"

#include "model/pv/C_PVProject.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "support/EnglishAfterwards.h"
#include "support/ProjectSamples.h"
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

// A site's figures wait for a station while it has none to compute them
// from: a new site, the site of a new project (linked to the blank station
// the project holds until one is chosen), and a site whose station is taken
// away; its yearly global is then 0, no irradiation of the site. The project's
// station chosen (a station of the oceanic climate's months) brings its
// figures.
TEST(SiteSolarResource, TheFiguresWaitUntilAStationIsChosen)
{
    EXPECT_TRUE(SiteSolarResource::figuresAwaitStation(C_PVSite())) << "a new site";

    C_PVProject project;
    C_PVSite& site = project.getPVSite();
    const auto yearGlobal = [&site] {
        double sum = 0.0;
        for (double month : site.getPerezSunPowerModel().monthData(5))
            sum += month;
        return sum;
    };
    TestSupport::recomputeProject(project);
    EXPECT_TRUE(SiteSolarResource::figuresAwaitStation(site)) << "a new project's site";
    EXPECT_EQ(yearGlobal(), 0.0);

    C_MeteoStation chosen;
    chosen.setName("Toulouse-Blagnac");
    TestSupport::fillStationFromClimate(chosen, 5, false);
    project.setMeteoStation(chosen);
    TestSupport::recomputeProject(project);
    EXPECT_FALSE(SiteSolarResource::figuresAwaitStation(site)) << "its station chosen";
    EXPECT_GT(yearGlobal(), 0.0);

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
