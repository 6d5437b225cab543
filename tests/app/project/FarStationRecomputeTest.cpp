// The shipped sample project on the project screen, its station kept
// ("Piedmont 45N 8E", UTC+1) while the designer moves its site far from it or
// types another clock: the results page and the report show the model's
// figures, and those stay physical (no hour of the field above what the sun
// gives, no hour below nothing, no year delivering more AC than DC energy).
// A site on the other side of the equator from its station is told, naming
// both, in the screen's language, and no figure is shown or reported for it.

#include "ProjectScreenTestSupport.h"
#include "SampleProjectFile.h"

#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "app/site/C_PVSiteIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/Units.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_Climate.h"
#include "model/solar/SolarTables.h"
#include "screens/results/report/PdfReader.h"
#include "screens/editors/C_MeteoStationIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "screens/results/charts/C_PVMonthResultGraphWidget.h"
#include "screens/results/charts/C_StackedYearHistogramWidget.h"
#include "screens/results/charts/C_YearHistogramWidget.h"
#include "screens/results/widgets/C_CoordinatesInputWidget.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "screens/results/widgets/QuantityFormat.h"
#include "support/EnglishAfterwards.h"
#include "support/ProductionChecks.h"
#include "support/ProjectSamples.h"
#include "support/ReferenceTable.h"
#include "support/ShownTexts.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
struct Place
{
    const char* name;
    double lat, lon, alt, gmt;
};

const Place ASTI{"Asti", 44.9, 8.207, 123.0, 1.0};
const Place SYDNEY{"Sydney", -33.87, 151.21, 40.0, 10.0};

std::string withoutBlanks(const std::string& text)
{
    std::string result;
    for (char c : text)
        if (c != ' ')
            result += c;
    return result;
}

class FarStationRecompute : public ProjectScreenTest::Fixture
{
protected:
    // The designer's edit of the object chosen in a selector (the site page's
    // site, the meteo page's station): its place and its clock, written back
    // to its list, which tells the screen.
    template <class Selector> static void move(Selector& selector, const Place& place)
    {
        auto& edited = *selector.m_ObjectIhm->getObject();
        edited.setGMT_Offset(place.gmt);
        edited.setGeoPoint(Geo::C_GeoPoint(place.lat * Units::DEG_TO_RAD, place.lon * Units::DEG_TO_RAD, place.alt, 0,
                                           Geo::WGS84_System, *Geo::C_GeoPoint::m_pDefaultEarth));
        selector.onObjectEdited();
    }
    void moveSite(C_PVProjectIhm& screen, const Place& place) { move(*screen.m_SiteSelector, place); }
    void moveStation(C_PVProjectIhm& screen, const Place& place) { move(*screen.m_MeteoSelector, place); }

    // The field turned to face azimuth (degrees from south, west positive),
    // then the field page's recompute.
    void face(C_PVProjectIhm& screen, double azimuth)
    {
        screen.project().getPVFields().getField(0).setOrientation(azimuth * Units::DEG_TO_RAD);
        screen.recompute();
    }

    // The results page shows what the model computes for the project, and
    // what it computes is physical.
    void expectPhysicalResults(C_PVProjectIhm& screen, const std::string& context)
    {
        C_PVProject reference(screen.project());
        TestSupport::recomputeProject(reference);
        ProjectScreenTest::expectResultsOf(reference, *screen.m_ResultsIhm, context);
        EXPECT_TRUE(screen.m_ResultsIhm->comparisonButton().active()) << context;
        EXPECT_TRUE(screen.m_ResultsIhm->hourlyNeedsButton().active()) << context;

        const C_PVFieldsGroup& group = reference.getPVFields();
        EXPECT_EQ(TestSupport::expectNoNegativeProduction(group), 0) << context;
        EXPECT_LE(group.getYearACProduction(), group.getYearDCProduction()) << context;
        EXPECT_GT(group.getYearACProduction(), 0.0) << context;
        const C_PVField& field = group.getField(0);
        const double tilt = field.getInclinaison();
        int faults = 0;
        for (int m = 0; m < 12; ++m)
        {
            // The extraterrestrial irradiance plus what the ground can reflect onto the plane.
            const double most = MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[m] *
                                (1.0 + reference.getPVSite().getAlbedoValues()[m] * (1.0 - std::cos(tilt)) / 2.0);
            for (int h = 0; h < 24; ++h)
            {
                const double g = field.getPlaneIrradianceTable()[m][h];
                if ((g >= 0.0 && g <= most) || ++faults > 3)
                    continue;
                ADD_FAILURE() << context << ", month " << m << ", hour " << h << ": " << g << " W/m2, at most " << most;
            }
        }
    }

    // The report written for the open project, as text.
    std::string reportText(C_PVProjectIhm& screen, const std::string& name)
    {
        const std::string path = m_DataBase.file(name + ".pdf");
        m_Dialogs.answerFile(path);
        screen.m_GeneratePDFButton->do_callback();
        if (!boost::filesystem::exists(path))
            return std::string();
        return ReportTest::run("pdftotext -enc UTF-8 -layout '" + path + "' -");
    }

    // What the page shows of each figure that the production makes.
    std::vector<std::string> productionFigures(const C_PVProjectIhm& screen) const
    {
        const C_ResultsIhm& page = *screen.m_ResultsIhm;
        return {page.yearDCProductionOutput().getText(),
                page.yearACProductionOutput().getText(),
                page.yearDCSpecificProductionOutput().getText(),
                page.yearACSpecificProductionOutput().getText(),
                page.systemKCoefficientOutput().getText(),
                page.discountedEnergyCostOutput().getText(),
                page.netPresentValueOutput().getText(),
                page.paybackTimeOutput().getText(),
                page.internalRateOfReturnOutput().getText(),
                page.capitalEnrichmentRateOutput().getText()};
    }
};

// Sites hundreds to thousands of kilometres from the station, and the
// station's own place on the clock of the next zone, each with the field
// facing south, west, north and east.
TEST_F(FarStationRecompute, TheFiguresOfASiteAwayFromItsStationStayPhysical)
{
    C_PVProjectIhm& screen = openProject();
    ASSERT_EQ(screen.project().getMeteoStation().getName().find("Piedmont"), 0u);
    const Place places[] = {{"Paris", 48.85, 2.35, 35.0, 1.0},
                            {"Bordeaux", 45.0, 0.0, 20.0, 1.0},
                            {"the station's place on UTC+2", 45.0, 8.0, 250.0, 2.0},
                            {"Caracas", 10.5, -66.9, 900.0, -4.0}};
    for (const Place& place : places)
    {
        moveSite(screen, place);
        for (double azimuth : {0.0, 90.0, 180.0, -90.0})
        {
            face(screen, azimuth);
            expectPhysicalResults(screen, std::string(place.name) + ", facing " + std::to_string(int(azimuth)));
        }
    }
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();

    // The report of the last one prints the model's yearly figures.
    C_PVProject reference(screen.project());
    TestSupport::recomputeProject(reference);
    const std::string text = reportText(screen, "caracas");
    const double dc = reference.getPVFields().getYearDCProduction();
    const double ac = reference.getPVFields().getYearACProduction();
    EXPECT_EQ(ReportTest::valueAfter(text, "Yearly DC production (kWh)"), withoutBlanks(Quantity::Energy.text(dc)));
    EXPECT_EQ(ReportTest::valueAfter(text, "Yearly AC production (kWh)"), withoutBlanks(Quantity::Energy.text(ac)));
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
}

// The sample project keeps its station while its site moves north, to Paris,
// Copenhagen, Oslo and beyond the polar circle: no month's mean day at the
// site receives more than its own cloudless sky gives (the clear-sky day of
// the independent computation of tests/reference/solar), and the figures
// shown stay physical.
TEST_F(FarStationRecompute, ASitePolewardOfTheSampleStationStaysWithinItsClearSky)
{
    C_PVProjectIhm& screen = openProject();
    const TestSupport::ReferenceTable table("solar/site_clear_sky_reference.tsv");
    const char* const names[] = {"the station's place", "Paris", "Copenhagen", "Oslo", "Tromso"};
    for (std::size_t row = 12; row < table.size(); row += 12)
    {
        const char* name = names[static_cast<int>(table(row, "site"))];
        moveSite(screen, {name, table(row, "latitude"), table(row, "longitude"), table(row, "altitude"),
                          table(row, "gmt")});
        const C_PVSite& site = screen.project().getPVSite();
        for (int m = 0; m < 12; ++m)
        {
            double day = 0.0;
            for (int h = 0; h < 24; ++h)
                day += site.getGlobalHorizontal(m, h);
            const double clear = table(row + m, "site_clear_day");
            EXPECT_LE(day, clear * (1.0 + 1e-9)) << name << ", month " << m << ": " << day / clear << " of its clear sky";
        }
        expectPhysicalResults(screen, name);
    }
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
}

// Within the tropics, a station half a degree across the equator serves as one
// on the same side: a site on the slopes of Mount Kenya at 0.5 N with its
// station at 0.5 S is computed, shown and reported, and nothing is told.
TEST_F(FarStationRecompute, ASiteAFewDegreesAcrossTheEquatorFromItsStationIsComputed)
{
    C_PVProjectIhm& screen = openProject();
    moveSite(screen, {"Nanyuki", 0.5, 37.07, 1950.0, 3.0});
    moveStation(screen, {"Nyeri", -0.5, 36.95, 1760.0, 3.0});
    ASSERT_LT(screen.project().getMeteoStation().getGeoPoint().get_Lat(), 0.0);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    expectPhysicalResults(screen, "Nanyuki fed from Nyeri");
    EXPECT_FALSE(screen.m_ResultsIhm->stationSeasonsNotice().visible());

    C_PVProject reference(screen.project());
    TestSupport::recomputeProject(reference);
    const std::string text = reportText(screen, "nanyuki");
    EXPECT_EQ(ReportTest::valueAfter(text, "Yearly DC production (kWh)"),
              withoutBlanks(Quantity::Energy.text(reference.getPVFields().getYearDCProduction())));
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    screen.m_Tabs->value(screen.m_ResultsPage);
    screenshot("far-station-a-few-degrees-across-the-equator");
}

// Sydney fed by a station of the northern hemisphere: the station's months
// are the wrong seasons for the site. The designer is told once, naming the
// site and the station; the page shows no figure of the production and opens
// no result window; the report is refused with the same words. Back on the
// station's side of the equator, the figures return.
TEST_F(FarStationRecompute, ASiteAcrossTheEquatorFromItsStationIsToldAndShowsNoFigure)
{
    const TestSupport::EnglishAfterwards back;
    const char* const told[] = {
        "The site \"Exemple - Toiture sud, Asti\" and the meteo station \"Piedmont 45N 8E (PVGIS grid point)\" lie on "
        "either side of the equator: the station's months are not the site's seasons. Choose a station on the site's "
        "side of the equator.",
        "Le site \xAB\xA0" "Exemple - Toiture sud, Asti\xA0\xBB et la station m\xE9t\xE9o \xAB\xA0Piedmont 45N 8E (PVGIS grid point)\xA0"
        "\xBB sont de part et d'autre de l'\xE9quateur\xA0: les mois de la station ne sont pas les saisons du site. "
        "Choisissez une station du m\xEAme c\xF4t\xE9 de l'\xE9quateur que le site."};
    const char* const languages[] = {"English", "Francais"};
    for (int l = 0; l < 2; ++l)
    {
        SCOPED_TRACE(languages[l]);
        I_StringsLocalizer::setLanguage(languages[l]);
        m_Dialogs.m_Alerts.clear();
        C_PVProjectIhm& screen = openProject();
        ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        const std::vector<std::string> figures = productionFigures(screen);

        moveSite(screen, SYDNEY);
        ASSERT_EQ(m_Dialogs.m_Alerts, std::vector<std::string>{told[l]});
        EXPECT_EQ(productionFigures(screen), std::vector<std::string>(figures.size()));
        for (double monthProduction : screen.m_ResultsIhm->yearChart().getProduction())
            EXPECT_TRUE(std::isnan(monthProduction));
        EXPECT_FALSE(screen.m_ResultsIhm->comparisonButton().active());
        EXPECT_FALSE(screen.m_ResultsIhm->hourlyNeedsButton().active());
        // The sample has no needs: they are covered whatever the production.
        EXPECT_EQ(screen.m_ResultsIhm->needsCoverageLight().indicator().color(), FL_GREEN);
        screen.m_Tabs->value(screen.m_ResultsPage);
        screenshot(std::string("far-station-across-the-equator-") + languages[l]);

        // Other pages and another facing: told once.
        for (Fl_Widget* page : {screen.m_MeteoPage, screen.m_ResultsPage})
        {
            screen.m_Tabs->value(page);
            screen.m_Tabs->do_callback();
        }
        face(screen, -90.0);
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_EQ(productionFigures(screen), std::vector<std::string>(figures.size()));

        // The report says the same and is not written; no file is asked for.
        const std::size_t requests = m_Dialogs.m_FileRequests.size();
        EXPECT_EQ(reportText(screen, "sydney"), "");
        EXPECT_EQ(m_Dialogs.m_FileRequests.size(), requests);
        EXPECT_EQ(m_Dialogs.m_Alerts, (std::vector<std::string>{told[l], told[l]}));
        EXPECT_TRUE(m_Opened.empty());

        // Back to Asti: the figures of the model, nothing more told.
        face(screen, 0.0);
        moveSite(screen, ASTI);
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 2u);
        expectPhysicalResults(screen, "back to Asti");
        EXPECT_EQ(productionFigures(screen), figures);

        // Across the equator again: told again.
        moveSite(screen, SYDNEY);
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 3u);
        m_Window.reset();
    }
}

// Across the equator, every screen that shows figures computed from the
// station holds them as the results page does, and says why in the words the
// designer was told: the PV fields page (the field's monthly and yearly
// production, its hourly graph, the graphic results window) and the site's
// solar resource (its yearly sums, its monthly direct and diffuse). Back on
// the station's side, the figures return and the notices go.
TEST_F(FarStationRecompute, EveryScreenHoldsTheStationsFiguresAcrossTheEquatorAndSaysWhy)
{
    C_PVProjectIhm& screen = openProject();
    C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
    fields.fieldsList().select(1);
    fields.fieldsList().do_callback();
    C_PVFieldIhm& field = fields.fieldPage();
    C_PVSiteIhm& site = *screen.m_SiteSelector->m_ObjectIhm;
    // Every figure drawn from the station that the two pages show, as text.
    const auto figures = [&] {
        std::vector<std::string> shown;
        for (int m = 0; m < 12; ++m)
            shown.push_back(field.monthOutput(m).getText());
        shown.push_back(field.yearOutput().getText());
        for (double power : field.monthGraph().getValues())
            shown.push_back(std::isfinite(power) ? std::to_string(power) : "");
        for (const C_ValueOutputWidget* output : site.m_Outputs)
            shown.push_back(output->getText());
        for (const C_ValueOutputWidget* output : site.m_Percents)
            shown.push_back(output->getText());
        for (double total : site.m_DirectDiffuseChart->getTotalValues())
            shown.push_back(std::isfinite(total) ? std::to_string(total) : "");
        return shown;
    };
    const std::vector<Fl_Widget*> notices = {&fields.stationSeasonsNotice(), site.m_StationSeasonsNotice,
                                             &screen.m_ResultsIhm->stationSeasonsNotice()};
    const std::vector<std::string> atAsti = figures();
    EXPECT_EQ(std::count(atAsti.begin(), atAsti.end(), ""), 0);
    for (Fl_Widget* notice : notices)
        EXPECT_FALSE(notice->visible());

    moveSite(screen, SYDNEY);
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    for (const std::string& shown : figures())
        EXPECT_EQ(shown, "");
    EXPECT_FALSE(fields.showGraphicResultsButton().active());
    for (Fl_Widget* notice : notices)
    {
        EXPECT_TRUE(notice->visible());
        EXPECT_EQ(static_cast<C_StationSeasonsNotice*>(notice)->getLabel(), m_Dialogs.m_Alerts[0]);
    }
    screen.m_Tabs->value(screen.m_PVFieldsPage);
    field.tabs().value(&field.productionPage());
    screenshot("far-station-across-the-equator-fields-page");
    screen.m_Tabs->value(screen.m_SitePage);
    site.m_Tabs->value(site.m_SolarPage);
    screenshot("far-station-across-the-equator-solar-resource");

    moveSite(screen, ASTI);
    EXPECT_EQ(figures(), atAsti);
    EXPECT_TRUE(fields.showGraphicResultsButton().active());
    for (Fl_Widget* notice : notices)
        EXPECT_FALSE(notice->visible());
}

// Across the equator the site editor's plane searches read the station's
// months as the solar resource does: held with its figures (searched, a site
// near Cape Town would take a "best tilt" of 31 degrees from the months of
// 45 N), the buttons inactive and their commands changing nothing, under the
// notice.
// Back on the station's side, they search again.
TEST_F(FarStationRecompute, AcrossTheEquatorTheSitesPlaneSearchesAreHeld)
{
    const Place capeTown{"Cape Town", -(33.0 + 55.0 / 60.0), 18.42, 10.0, 2.0};
    C_PVProjectIhm& screen = openProject();
    C_PVSiteIhm& site = *screen.m_SiteSelector->m_ObjectIhm;
    moveSite(screen, capeTown);
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    screen.m_Tabs->value(screen.m_SitePage);
    site.m_Tabs->value(site.m_SolarPage);
    site.m_Tabs->do_callback();
    C_PVSite& edited = *site.getObject();
    edited.setPlane(10.0 * Units::DEG_TO_RAD, 5.0 * Units::DEG_TO_RAD);
    site.updateWidgetsFromObject();
    EXPECT_TRUE(site.m_StationSeasonsNotice->visible());
    for (Fl_Button* button : {site.m_OptimizeOrientationButton, site.m_OptimizeInclinaisonButton, site.m_OptimizeBothButton})
    {
        EXPECT_FALSE(button->active()) << button->label();
        button->do_callback();
        EXPECT_DOUBLE_EQ(edited.getOrientation(), 10.0 * Units::DEG_TO_RAD) << button->label();
        EXPECT_DOUBLE_EQ(edited.getInclinaison(), 5.0 * Units::DEG_TO_RAD) << button->label();
        EXPECT_EQ(site.m_InclinaisonSlider->value(), 5.0);
    }
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    screenshot("far-station-across-the-equator-plane-searches-held");

    moveSite(screen, ASTI);
    EXPECT_FALSE(site.m_StationSeasonsNotice->visible());
    EXPECT_TRUE(site.m_OptimizeInclinaisonButton->active());
    site.m_OptimizeInclinaisonButton->do_callback();
    EXPECT_GT(site.getObject()->getInclinaison(), 20.0 * Units::DEG_TO_RAD); // at 45 N, facing 10 degrees off south
}

// While the site lies across the equator from its station, the designer types
// names whole, key by key, in every name field of the screen: the pairing told
// once does not come back at each key (it would take the keys that follow).
TEST_F(FarStationRecompute, NamesAreTypedWholeWhileTheSiteLiesAcrossTheEquator)
{
    C_PVProjectIhm& screen = openProject();
    moveSite(screen, SYDNEY);
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    showWindow();
    const std::string siteName = screen.project().getPVSite().getName();
    C_PVProject& project = screen.project();
    C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
    struct Case
    {
        const char* what;
        Fl_Group* page;
        std::function<Fl_Input&()> open; // shows the field to type in
        const char* keys;                // '\x01' select all, '>' End
        std::string typed;
        std::function<std::string()> held;
    } cases[] = {
        {"project name", screen.m_ProjectPage, [&]() -> Fl_Input& { return *screen.m_ProjectNameInput; },
         "\x01Maison Sydney", "Maison Sydney", [&] { return project.getName(); }},
        {"client name", screen.m_ProjectPage, [&]() -> Fl_Input& { return *screen.m_ClientNameInput; },
         "\x01M. Martin", "M. Martin", [&] { return project.getClientName(); }},
        {"site name", screen.m_SitePage,
         [&]() -> Fl_Input& {
             screen.m_SiteSelector->toggleEditionLock();
             return *screen.m_SiteSelector->m_ObjectIhm->m_NameInput;
         },
         "> Q", siteName + " Q", [&] { return project.getPVSite().getName(); }},
        {"new station's name", screen.m_MeteoPage,
         [&]() -> Fl_Input& {
             screen.m_MeteoSelector->onNewObject();
             return *screen.m_MeteoSelector->m_ObjectIhm->m_NameInput;
         },
         "\x01Sydney test", "Sydney test", [&] { return project.getMeteoStation().getName(); }},
        {"field name", screen.m_PVFieldsPage,
         [&]() -> Fl_Input& {
             fields.fieldsList().select(1);
             fields.fieldsList().do_callback();
             return fields.fieldPage().nameInput();
         },
         "\x01Toit nord", "Toit nord", [&] { return project.getPVFields().getField(0).getName(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        screen.m_Tabs->value(c.page);
        screen.m_Tabs->do_callback();
        Fl_Input& field = c.open();
        const std::size_t told = m_Dialogs.m_Alerts.size();
        Fl::focus(&field);
        FltkTest::pressKeysInWindow(*m_Window, c.keys);
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), told) << m_Dialogs.m_Alerts.back();
        EXPECT_EQ(std::string(field.value()), c.typed);
        EXPECT_EQ(c.held(), c.typed);
    }
    screenshot("far-station-names-typed-across-the-equator");
}

// A project saved with such a pair is read as it was saved: the designer is
// told once, and no figure is shown.
TEST_F(FarStationRecompute, AProjectReadWithASiteAcrossTheEquatorIsToldAndShowsNoFigure)
{
    const std::string path = m_DataBase.file("sydney.orventa");
    {
        C_PVProjectIhm& screen = openProject();
        moveSite(screen, SYDNEY);
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        m_Dialogs.answerFile(path);
        screen.m_SaveButton->do_callback();
        ASSERT_TRUE(boost::filesystem::exists(path));
        m_Window.reset();
    }
    m_Dialogs.m_Alerts.clear();
    C_PVProjectIhm& screen = openProject();
    m_Dialogs.m_DefaultChoice = 2; // a question about unsaved changes: not saved
    m_Dialogs.answerFile(path);
    screen.m_LoadButton->do_callback();
    EXPECT_EQ(screen.project().getPVSite().getGeoPoint().get_Lat(), SYDNEY.lat * Units::DEG_TO_RAD);
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_NE(m_Dialogs.m_Alerts[0].find("lie on either side of the equator"), std::string::npos)
        << m_Dialogs.m_Alerts[0];
    EXPECT_EQ(screen.m_ResultsIhm->yearDCProductionOutput().getText(), "");
    EXPECT_EQ(screen.m_ResultsIhm->yearACProductionOutput().getText(), "");
    EXPECT_FALSE(screen.m_ResultsIhm->comparisonButton().active());
}
} // namespace

// The station's latitude typed through the window, in degrees, minutes and
// seconds, while the site lies half a degree north of the equator and the
// station half a degree south (a pair that serves): nothing is judged while
// the designer types, so the across-the-equator notice never comes in the
// middle of the typing nor takes the keys that follow. The station moves once,
// when the field is left, to the latitude typed; the notice comes when that
// move makes the pair one across the equator, and only then.
TEST_F(FarStationRecompute, AStationLatitudeTypedIsJudgedWhenLeftAndTheNoticeComesOnlyWhenThePairingChanges)
{
    C_PVProjectIhm& screen = openProject();
    moveSite(screen, Place{"north of the equator", 0.5, 8.207, 123.0, 1.0});
    moveStation(screen, Place{"south of the equator", -0.5, 8.207, 123.0, 1.0});
    ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    screen.m_Tabs->value(screen.m_MeteoPage);
    screen.m_Tabs->do_callback();
    screen.m_MeteoSelector->toggleEditionLock();
    showWindow();
    C_CoordinatesInputWidget& coordinates = *screen.m_MeteoSelector->m_ObjectIhm->m_CoordinatesInput;
    C_LatitudeInputWidget& latitude = coordinates.latitudeInput();
    const auto stationLatitude = [&screen] {
        return screen.project().getMeteoStation().getGeoPoint().get_Lat() * Units::RAD_TO_DEG;
    };
    // Selects the whole text of a field of the latitude and presses keys
    // through the window: the typed text, then what the keys after it leave.
    const auto typeInto = [this](Fl_Group& field, const std::string& keys) {
        Fl_Input_* input = FltkTest::innerInput(&field);
        Fl::focus(input);
        input->position(0, input->size());
        FltkTest::pressKeysInWindow(*m_Window, keys);
        FltkTest::settle();
    };

    typeInto(latitude.degreesInput(), "4");
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    FltkTest::pressKeysInWindow(*m_Window, "5");
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_NEAR(stationLatitude(), -0.5, 1e-9);
    // Keys typed on go into the field.
    FltkTest::pressKeysInWindow(*m_Window, "\b6");
    EXPECT_STREQ(FltkTest::innerInput(&latitude.degreesInput())->value(), "46");
    FltkTest::pressKeysInWindow(*m_Window, "\t");
    FltkTest::settle();
    EXPECT_NEAR(stationLatitude(), -46.5, 1e-9);
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_NE(m_Dialogs.m_Alerts[0].find("either side of the equator"), std::string::npos) << m_Dialogs.m_Alerts[0];

    // Across the equator, another latitude across it is no news.
    typeInto(latitude.degreesInput(), "45\t");
    EXPECT_NEAR(stationLatitude(), -45.5, 1e-9);
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);

    // Retyped back near the equator, degrees then minutes: a pair that
    // serves, nothing told, the station at the latitude typed.
    typeInto(latitude.degreesInput(), "00\t");
    typeInto(latitude.minutesInput(), "30\t");
    EXPECT_NEAR(stationLatitude(), -0.5, 1e-9);
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);

    // Across it again: told again, once.
    typeInto(latitude.degreesInput(), "45\r");
    EXPECT_NEAR(stationLatitude(), -45.5, 1e-9);
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 2u);
    screenshot("station-latitude-typed-across-the-equator");
}

// A designer of the far north: the sample project's station and site moved to
// Rovaniemi (66.5 N, UTC+2), the station filled from the Polar climate's
// defaults and its monthly global typed (the sub-arctic station of
// tests/reference/solar/polar_sky_reference.py), a flat horizon, the plane
// tilted 40 degrees facing south. In December the site editor shows a plane
// beam within what a very clean sky sends it (11.0 kWh/m2 from a December of
// 0.3 kWh/m2 on the horizontal), and every page shows physical figures, in
// both languages.
TEST_F(FarStationRecompute, NearThePolarCircleAPlaneGetsWhatALowSunCanGive)
{
    const TestSupport::EnglishAfterwards back;
    const Place rovaniemi{"Rovaniemi", 66.5, 25.7, 0.0, 2.0};
    const TestSupport::ReferenceTable reference("solar/polar_sky_reference.tsv");
    std::size_t row = 0;
    while (row < reference.size() && !(reference(row, "kind") == 0.0 && reference(row, "latitude") == rovaniemi.lat &&
                                       reference(row, "longitude") == rovaniemi.lon))
        row += 12;
    ASSERT_LT(row, reference.size());
    std::vector<double> global(12);
    for (int m = 0; m < 12; ++m)
        global[m] = reference(row + m, "station_global");
    const unsigned int polar = static_cast<unsigned int>(reference(row, "climate"));

    C_PVProjectIhm& screen = openProject();
    moveStation(screen, rovaniemi);
    moveSite(screen, rovaniemi);
    C_MeteoStationIhm& station = *screen.m_MeteoSelector->m_ObjectIhm;
    const std::vector<std::string>& climates = C_Climate::getClimateNamesList();
    int item = 0;
    while (item < static_cast<int>(climates.size()) &&
           C_Climate::getCodeFromName(C_CaracterSetConversions::Latin1ToLocal(climates[item])) != polar)
        ++item;
    ASSERT_LT(item, static_cast<int>(climates.size())) << "no climate of code " << polar << " in the station editor";
    m_Dialogs.answerChoice(0); // the climate's series replace the station's
    station.m_ClimateChoice->value(item);
    station.m_ClimateChoice->do_callback();
    station.m_Histograms[1]->setValues(global);
    station.m_Histograms[1]->do_callback();
    screen.m_MeteoSelector->onObjectEdited();
    ASSERT_EQ(screen.project().getMeteoStation().getClimate().getCode(), polar);
    ASSERT_EQ(screen.project().getMeteoStation().getGlobalInsolationData(), global);

    C_PVSiteIhm& site = *screen.m_SiteSelector->m_ObjectIhm;
    site.getObject()->setMaskData({{-180.0, 0.0}, {179.0, 0.0}});
    site.getObject()->setPlane(0.0, 40.0 * Units::DEG_TO_RAD);
    screen.m_SiteSelector->onObjectEdited();
    site.updateWidgetsFromObject();
    const double cleanSkyDecember = reference(row + 11, "clean_fixed_40");
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();

    // In each language the same figures, physical, and every text of the
    // three pages fits.
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(language);
        site.updateWidgetsFromObject();
        const double december = site.m_DirectDiffuseChart->getLowerValues()[11];
        EXPECT_GT(december, 0.0);
        EXPECT_LE(december, cleanSkyDecember * (1.0 + 1e-9));
        expectPhysicalResults(screen, std::string("Rovaniemi, ") + language);
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();

        const std::string suffix = std::string(language) == "English" ? "" : "-fr";
        screen.m_Tabs->value(screen.m_SitePage);
        site.m_Tabs->value(site.m_SolarPage);
        screenshot("polar-circle-solar-resource" + suffix);
        EXPECT_TRUE(TestSupport::shows(*m_Window, {}));
        screen.m_Tabs->value(screen.m_ResultsPage);
        screenshot("polar-circle-results" + suffix);
        EXPECT_TRUE(TestSupport::shows(*m_Window, {}));
        screen.m_Tabs->value(screen.m_PVFieldsPage);
        screen.m_FieldsGroupEditor->fieldPage().tabs().value(&screen.m_FieldsGroupEditor->fieldPage().productionPage());
        screenshot("polar-circle-field-production" + suffix);
        EXPECT_TRUE(TestSupport::shows(*m_Window, {}));
    }
}
