// The site editor: the time offset kept until the user picks another hour,
// the apply of each edit and the owner's notifications, the compass rule, the
// yearly sums and tracking percentages of the solar resource page, the three
// plane optimisers, the edit lock, and one screenshot per page.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "app/site/C_PVSiteIhm.h"

#include "app/site/C_BasicMaskEditorIhm.h"
#include "screens/results/SiteSolarResource.h"

#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/Units.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "geodesy/C_Earth.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_MeteoStation.h"
#include "screens/generic/C_NoticeBox.h"
#include "screens/editors/EditorTestSupport.h"
#include "screens/results/charts/C_StackedYearHistogramWidget.h"
#include "screens/results/charts/C_YearHistogramWidget.h"
#include "screens/results/widgets/C_CoordinatesInputWidget.h"
#include "screens/results/widgets/C_PVOrientationWidget.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "support/CoordinatesTyping.h"
#include "support/EnglishAfterwards.h"
#include "support/PointerActions.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/SolarSamples.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>

#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

namespace
{
Geo::C_GeoPoint pointAt(double latDeg, double lonDeg, double alt)
{
    return Geo::C_GeoPoint(latDeg * Units::DEG_TO_RAD, lonDeg * Units::DEG_TO_RAD, alt, 0, Geo::WGS84_System,
                           *Geo::C_GeoPoint::m_pDefaultEarth);
}

double yearSum(const std::vector<double>& months)
{
    return std::accumulate(months.begin(), months.end(), 0.0);
}

// The editor in a window, as the selector holds it; the owner counts the
// editor's callbacks and records the site's offset at each.
class SiteIhm : public ::testing::Test
{
protected:
    SiteIhm() : m_PreviousModel(C_OrventaPreferences::getSolarRessourceModel())
    {
        init_custom_labels(); // as start-up does: the tab titles' label type
        C_OrventaPreferences::setSolarRessourceModel(0);
    }
    ~SiteIhm() override { C_OrventaPreferences::setSolarRessourceModel(m_PreviousModel); }

    // A site near Toulouse with a station of a temperate climate type (oceanic).
    void attachStation(double latDeg = 43.6)
    {
        TestSupport::fillStationFromClimate(m_Station, 5, latDeg < 0.0);
        if (latDeg >= 0.0)
            m_Station.setCountry(24); // France
        m_Station.setGMT_Offset(1.0);
        m_Station.setGeoPoint(pointAt(latDeg, 1.44, 150.0));
        m_Site.setGMT_Offset(1.0);
        m_Site.setGeoPoint(pointAt(latDeg, 1.44, 150.0));
        m_Station.setPVSite(&m_Site);
        m_Site.setMeteoStation(&m_Station);
    }

    void open()
    {
        m_Window.reset(new Fl_Double_Window(0, 0, 990, 550, "Site"));
        m_Editor = new C_PVSiteIhm();
        m_Window->end();
        m_Editor->callback(&SiteIhm::notified, this);
        m_Editor->setObject(&m_Site);
        m_Editor->unlockEdition();
    }
    static void notified(Fl_Widget*, void* data)
    {
        auto* self = static_cast<SiteIhm*>(data);
        self->m_NotifiedOffsets.push_back(self->m_Site.getGMT_Offset());
    }
    void typeName(const std::string& name)
    {
        m_Editor->m_NameInput->setValue(name);
        m_Editor->m_NameInput->do_callback();
    }
    double output(int k) const { return m_Editor->m_Outputs[k]->getValue(); }

    Geo::C_Earth m_Earth; // the default Earth model, made first as start-up makes it
    EditorTest::Environment m_Environment;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    int m_PreviousModel;
    C_MeteoStation m_Station;
    C_PVSite m_Site;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_PVSiteIhm* m_Editor = nullptr;
    std::vector<double> m_NotifiedOffsets;
};

TEST_F(SiteIhm, ConstructionShowsTheLocationPageAndTheDefaults)
{
    C_PVSiteIhm editor;
    EXPECT_EQ(editor.x(), 0);
    EXPECT_EQ(editor.w(), 990);
    EXPECT_EQ(editor.h(), 550);
    EXPECT_FALSE(editor.hasObject());
    EXPECT_EQ(editor.m_Tabs->children(), 4);
    EXPECT_EQ(editor.m_Tabs->value(), editor.m_LocationPage);
    EXPECT_EQ(editor.m_TimeOffsetChoice->size() - 1, 27);
    EXPECT_EQ(editor.m_TimeOffsetChoice->value(), 13);
    EXPECT_FALSE(editor.m_ZoneInput->visible());
    EXPECT_EQ(editor.m_Compass->getOrientation(), 180.0);
    EXPECT_EQ(editor.m_AlbedoHistogram->getBarColor(), 60u);
    EXPECT_EQ(editor.m_OrientationSlider->minimum(), -180.0);
    EXPECT_EQ(editor.m_OrientationSlider->maximum(), 179.0);
    EXPECT_EQ(editor.m_InclinaisonSlider->minimum(), 0.0);
    EXPECT_EQ(editor.m_InclinaisonSlider->maximum(), 90.0);
    EXPECT_TRUE(editor.m_CoordinatesInput->isAltitudeEditable());
    EXPECT_EQ(editor.m_CoordinatesInput->x(), 280);
    EXPECT_EQ(editor.m_CoordinatesInput->y(), 355);
    EXPECT_EQ(editor.m_LocationPage->getLabel(), "Location");
    EXPECT_EQ(editor.m_SolarPage->getLabel(), "Solar resource");
    EXPECT_EQ(editor.m_Percents[0]->getLabel(), "%");
    EXPECT_EQ(static_cast<int>(editor.m_Outputs.size()), C_PVSiteIhm::OUTPUT_COUNT);
    EXPECT_EQ(editor.m_Outputs[C_PVSiteIhm::GLOBAL_MASKED]->getPrecision(), 0);
    EXPECT_TRUE(editor.m_SaveButton->visible());
}

TEST_F(SiteIhm, AStoredOffsetShowsItsWholeHoursAndSurvivesEveryOtherEdit)
{
    const struct
    {
        double offset;
        int item;
    } cases[] = {{5.5, 17}, {-3.5, 9}, {5.75, 17}, {0.0, 12}, {-12.0, 0}, {14.0, 26}, {-0.5, 12}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offset);
        m_Site.setGMT_Offset(c.offset);
        open();
        EXPECT_EQ(m_Editor->m_TimeOffsetChoice->value(), c.item);
        typeName("Toit sud");
        typeName("Toit sud-est");
        EXPECT_EQ(m_Site.getName(), "Toit sud-est");
        EXPECT_EQ(m_Site.getGMT_Offset(), c.offset);
        m_Editor->m_CommentInput->setValue("Ombre le soir");
        m_Editor->m_CommentInput->do_callback();
        EXPECT_EQ(m_Site.getGMT_Offset(), c.offset);
        // Picking the item already shown is no change either.
        EditorTest::pick(m_Editor->m_TimeOffsetChoice, c.item);
        EXPECT_EQ(m_Site.getGMT_Offset(), c.offset);
        for (double notified : m_NotifiedOffsets)
            EXPECT_EQ(notified, c.offset);
        m_NotifiedOffsets.clear();
    }
}

TEST_F(SiteIhm, TheOffsetIsWrittenOnlyWhenTheUserPicksAnotherHour)
{
    const struct
    {
        double stored;
        int picked;
        double written;
    } cases[] = {{5.5, 18, 6.0}, {5.5, 12, 0.0}, {-3.5, 0, -12.0}, {0.0, 26, 14.0}, {1.0, 11, -1.0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        m_Site.setGMT_Offset(c.stored);
        open();
        EditorTest::pick(m_Editor->m_TimeOffsetChoice, c.picked);
        EXPECT_EQ(m_Site.getGMT_Offset(), c.written);
        // The new hour is what is shown now: a later edit keeps it.
        typeName("Hangar");
        EXPECT_EQ(m_Site.getGMT_Offset(), c.written);
    }
}

TEST_F(SiteIhm, WithNoOffsetItemChosenTheStoredOffsetStays)
{
    for (double stored : {5.5, -3.5, 0.0, 40.0})
    {
        SCOPED_TRACE(stored);
        m_Site.setGMT_Offset(stored);
        open();
        m_Editor->m_TimeOffsetChoice->value(static_cast<const Fl_Menu_Item*>(nullptr));
        m_Editor->m_TimeOffsetChoice->do_callback();
        typeName("Grange");
        EXPECT_EQ(m_Site.getGMT_Offset(), stored);
        EXPECT_NE(m_Site.getGMT_Offset(), -13.0);
    }
}

TEST_F(SiteIhm, EveryKeystrokeInTheNameAppliesItAndNotifiesTheOwnerTwice)
{
    open();
    const std::string typed[] = {"M", "Ma", "Mas", "Mas d'Aur\xE9lie"};
    std::size_t expected = 0;
    for (const std::string& text : typed)
    {
        typeName(text);
        expected += 2;
        EXPECT_EQ(m_Site.getName(), text);
        EXPECT_EQ(m_NotifiedOffsets.size(), expected);
    }
}

TEST_F(SiteIhm, TheCompassNeedleFollowsTheHemisphere)
{
    const struct
    {
        double latitude;
        double azimuth;
        double needle;
    } cases[] = {{-20.0, 10.0, 10.0}, {45.0, 10.0, 190.0}, {0.0, -30.0, 150.0}, {-0.5, -30.0, -30.0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.latitude);
        m_Site.setGeoPoint(pointAt(c.latitude, 2.0, 100.0));
        m_Site.setOrientation(c.azimuth * Units::DEG_TO_RAD);
        m_Site.setInclinaison(35.0 * Units::DEG_TO_RAD);
        open();
        EXPECT_NEAR(m_Editor->m_Compass->getOrientation(), c.needle, 1e-9);
        EXPECT_NEAR(m_Editor->m_Compass->getTilt(), 35.0, 1e-9);
    }
}

TEST_F(SiteIhm, TheSlidersTurnAndTiltThePlaneAndNotify)
{
    attachStation();
    open();
    m_Editor->m_OrientationSlider->value(-25.0);
    m_Editor->m_OrientationSlider->do_callback();
    EXPECT_NEAR(m_Site.getOrientation(), -25.0 * M_PI / 180.0, 1e-12);
    EXPECT_NEAR(m_Editor->m_Compass->getOrientation(), 155.0, 1e-9);
    m_Editor->m_InclinaisonSlider->value(30.0);
    m_Editor->m_InclinaisonSlider->do_callback();
    EXPECT_NEAR(m_Site.getInclinaison(), 30.0 * M_PI / 180.0, 1e-12);
    EXPECT_EQ(m_NotifiedOffsets.size(), 2u);

    // The shown sums are those of a plane set directly on a copy of the site.
    C_PVSite copy(m_Site);
    copy.setMeteoStation(&m_Station);
    copy.setPlane(-25.0 * M_PI / 180.0, 30.0 * M_PI / 180.0);
    EXPECT_NEAR(output(C_PVSiteIhm::GLOBAL_MASKED), yearSum(copy.getPerezSunPowerModel().monthData(5)), 1e-9);
}

// The ten outputs are the yearly sums of the series of the table the
// preferences choose; the percentages compare the trackers with the masked
// global of the fixed plane.
TEST_F(SiteIhm, TheSolarResourceShowsTheYearlySumsOfTheChosenSkyModel)
{
    attachStation();
    m_Site.setPlane(10.0 * M_PI / 180.0, 25.0 * M_PI / 180.0);
    const int series[C_PVSiteIhm::OUTPUT_COUNT] = {0, 1, 2, 3, 4, 5, 11, 10, 12, 13};
    for (int model : {0, 1})
    {
        SCOPED_TRACE(model);
        C_OrventaPreferences::setSolarRessourceModel(model);
        open();
        const C_SunPowerModel& table =
            model == 0 ? m_Site.getPerezSunPowerModel() : m_Site.getHayDaviesSunPowerModel();
        for (int k = 0; k < C_PVSiteIhm::OUTPUT_COUNT; ++k)
            EXPECT_NEAR(output(k), yearSum(table.monthData(series[k])), 1e-9) << k;
        const double g = yearSum(table.monthData(5));
        ASSERT_GT(g, 0.0);
        for (int i = 0; i < C_PVSiteIhm::TRACKING_COUNT; ++i)
            EXPECT_NEAR(m_Editor->m_Percents[i]->getValue(), 100.0 * yearSum(table.monthData(series[6 + i])) / g,
                        1e-9)
                << i;
        EXPECT_EQ(m_Editor->m_DirectDiffuseChart->getLowerValues(), table.monthData(3));
        EXPECT_EQ(m_Editor->m_DirectDiffuseChart->getUpperValues(), table.monthData(4));
    }
    // The two sky models give different figures: the choice is seen.
    EXPECT_NE(yearSum(m_Site.getPerezSunPowerModel().monthData(4)),
              yearSum(m_Site.getHayDaviesSunPowerModel().monthData(4)));
}

TEST_F(SiteIhm, AnUnknownSkyModelKeepsTheFiguresAndRecomputesThePercentages)
{
    attachStation();
    open();
    const double global = output(C_PVSiteIhm::GLOBAL_MASKED);
    const double twoAxis = output(C_PVSiteIhm::TWO_AXIS_TRACKING);
    C_OrventaPreferences::setSolarRessourceModel(2);
    m_Editor->m_InclinaisonSlider->value(60.0);
    m_Editor->m_InclinaisonSlider->do_callback();
    EXPECT_EQ(output(C_PVSiteIhm::GLOBAL_MASKED), global);
    EXPECT_EQ(output(C_PVSiteIhm::TWO_AXIS_TRACKING), twoAxis);
    EXPECT_NEAR(m_Editor->m_Percents[2]->getValue(), 100.0 * twoAxis / global, 1e-9);
}

// A site without a station has no irradiation yet: its solar resource page
// shows every figure and the chart empty, not 0, and the line that says they
// wait for a meteo station (SiteSolarResource), whole in its notice over the
// empty chart, in the language of the screen, built in one language and
// switched to the other; the three plane searches, which read the station's
// months, are held. Once the site has its station, a refresh (a change of
// page) shows its figures and gives the searches back, and the line is gone.
TEST_F(SiteIhm, ASiteWithoutStationShowsEmptyFiguresAndTheLineThatTheyWaitForOne)
{
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* built;
        const char* shown;
    } languages[] = {
        {"English", "English"},
        {"Francais", "Francais"},
        {"English", "Francais"},
        {"Francais", "English"},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(std::string(l.built) + " then " + l.shown);
        I_StringsLocalizer::setLanguage(l.built);
        m_Site.setMeteoStation(nullptr);
        open();
        m_Editor->m_Tabs->value(m_Editor->m_SolarPage);
        FltkTest::showAndWait(*m_Window);
        I_StringsLocalizer::setLanguage(l.shown);
        FltkTest::settle();

        for (int k = 0; k < C_PVSiteIhm::OUTPUT_COUNT; ++k)
            EXPECT_EQ(m_Editor->m_Outputs[k]->getText(), "") << k;
        for (int i = 0; i < C_PVSiteIhm::TRACKING_COUNT; ++i)
            EXPECT_EQ(m_Editor->m_Percents[i]->getText(), "") << i;
        const C_StackedYearHistogramWidget& chart = *m_Editor->m_DirectDiffuseChart;
        for (int month = 0; month < 12; ++month)
        {
            EXPECT_TRUE(std::isnan(chart.getLowerValues()[month])) << month;
            EXPECT_TRUE(std::isnan(chart.getUpperValues()[month])) << month;
        }
        const C_NoticeBox& notice = *m_Editor->m_StationAwaitedNotice;
        EXPECT_TRUE(notice.visible_r());
        EXPECT_EQ(notice.getLabel(), SiteSolarResource::stationAwaitedLine()) << "in the language shown";
        EXPECT_FALSE(notice.scrolls()) << "the line is read whole";
        const std::vector<Fl_Widget*> searches = {m_Editor->m_OptimizeOrientationButton,
                                                  m_Editor->m_OptimizeInclinaisonButton,
                                                  m_Editor->m_OptimizeBothButton};
        for (const Fl_Widget* search : searches)
            EXPECT_FALSE(search->active()) << "a search held while the station is awaited";
        EXPECT_GE(notice.x(), chart.x());
        EXPECT_GE(notice.y(), chart.y());
        EXPECT_LE(notice.x() + notice.w(), chart.x() + chart.w());
        EXPECT_LE(notice.y() + notice.h(), chart.y() + chart.h());
        EXPECT_FALSE(m_Editor->m_StationSeasonsNotice->visible());
        TestSupport::writeScreenshot(*m_Window, std::string("site-editor-station-awaited-") + l.built + "-then-" +
                                                    l.shown);

        attachStation();
        m_Editor->m_Tabs->do_callback();
        FltkTest::settle();
        EXPECT_FALSE(notice.visible());
        for (const Fl_Widget* search : searches)
            EXPECT_TRUE(search->active()) << "a search given back with the station";
        const C_SunPowerModel& table = m_Site.getPerezSunPowerModel();
        ASSERT_GT(yearSum(table.monthData(5)), 0.0);
        EXPECT_NEAR(output(C_PVSiteIhm::GLOBAL_MASKED), yearSum(table.monthData(5)), 1e-9);
        EXPECT_NE(m_Editor->m_Outputs[C_PVSiteIhm::GLOBAL_MASKED]->getText(), "");
        EXPECT_NE(m_Editor->m_Percents[0]->getText(), "");
        EXPECT_EQ(chart.getLowerValues(), table.monthData(3));
        m_Window.reset();
    }
}

// The optimisers run the site's own searches: the editor ends on the plane
// that the same search gives on a copy of the site, shows it, and does not
// notify the owner.
TEST_F(SiteIhm, TheOptimisersSetThePlaneOfTheSitesSearches)
{
    attachStation();
    m_Site.setPlane(40.0 * M_PI / 180.0, 15.0 * M_PI / 180.0);
    open();
    const struct
    {
        const char* name;
        // Handlers are held as functions: g++'s undefined-behaviour checker
        // misreads a call through a member pointer on a fixture's member.
        std::function<void(C_PVSiteIhm&)> handler;
        std::pair<double, double> (*search)(C_PVSite&);
    } cases[] = {
        {"azimuth", &C_PVSiteIhm::onOptimizeOrientation,
         [](C_PVSite& s) { return std::make_pair(s.getInclinaison() * Units::RAD_TO_DEG, s.computeOptimalOrientation()); }},
        {"tilt", &C_PVSiteIhm::onOptimizeInclinaison,
         [](C_PVSite& s) { return std::make_pair(s.computeOptimalInclinaison(), s.getOrientation() * Units::RAD_TO_DEG); }},
        {"both", &C_PVSiteIhm::onOptimizeBoth,
         [](C_PVSite& s) { return s.computeOptimalInclinaisonAndOrientation(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Site.setPlane(40.0 * M_PI / 180.0, 15.0 * M_PI / 180.0);
        m_Editor->updateWidgetsFromObject();
        C_PVSite copy(m_Site);
        copy.setMeteoStation(&m_Station);
        const std::pair<double, double> best = c.search(copy); // (tilt, azimuth) in degrees
        m_NotifiedOffsets.clear();
        c.handler(*m_Editor);
        EXPECT_NEAR(m_Site.getInclinaison() * Units::RAD_TO_DEG, best.first, 1e-9);
        EXPECT_NEAR(m_Site.getOrientation() * Units::RAD_TO_DEG, best.second, 1e-9);
        EXPECT_NEAR(m_Editor->m_InclinaisonSlider->value(), best.first, 1e-9);
        EXPECT_NEAR(m_Editor->m_OrientationSlider->value(), best.second, 1e-9);
        EXPECT_NEAR(m_Editor->m_Compass->getOrientation(), best.second + 180.0, 1e-9);
        EXPECT_NEAR(output(C_PVSiteIhm::GLOBAL_MASKED), yearSum(copy.getPerezSunPowerModel().monthData(5)), 1e-9);
        EXPECT_TRUE(m_NotifiedOffsets.empty());
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
        EXPECT_TRUE(m_Window->active());
    }
    // The searched planes of a northern site face south and are tilted.
    EXPECT_LE(std::fabs(m_Site.getOrientation() * Units::RAD_TO_DEG), 10.0);
    EXPECT_GT(m_Site.getInclinaison() * Units::RAD_TO_DEG, 15.0);
}

// A station that measured no sunlight: every candidate plane scores 0, the
// later angle wins, and the percentages have no base.
TEST_F(SiteIhm, WithoutSunlightTheOptimisersEndOnTheLastAngleAndThePercentagesAreEmpty)
{
    attachStation();
    const std::vector<double> dark(12, 0.0);
    m_Station.setGlobalInsolationData(dark, false);
    m_Station.setDirectRadiationData(dark, false);
    m_Station.setDiffuseRadiationData(dark, false);
    m_Station.setSolarFractionData(dark, false);
    m_Site.setMeteoStation(nullptr);
    m_Site.setMeteoStation(&m_Station);
    open();
    ASSERT_EQ(output(C_PVSiteIhm::GLOBAL_MASKED), 0.0);
    for (int i = 0; i < C_PVSiteIhm::TRACKING_COUNT; ++i)
        EXPECT_EQ(m_Editor->m_Percents[i]->getText(), "") << i;
    m_Editor->onOptimizeOrientation();
    EXPECT_EQ(m_Editor->m_OrientationSlider->value(), 179.0);
    m_Editor->onOptimizeInclinaison();
    EXPECT_EQ(m_Editor->m_InclinaisonSlider->value(), 90.0);
}

// The refusal says what the page says, in the user's language.
TEST_F(SiteIhm, WithoutStationAnOptimiserReportsItAndLeavesThePlane)
{
    const TestSupport::EnglishAfterwards back;
    m_Site.setPlane(20.0 * M_PI / 180.0, 30.0 * M_PI / 180.0);
    open();
    FltkTest::showAndWait(*m_Window);
    const std::function<void(C_PVSiteIhm&)> handlers[] = {
        &C_PVSiteIhm::onOptimizeOrientation, &C_PVSiteIhm::onOptimizeInclinaison, &C_PVSiteIhm::onOptimizeBoth};
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(std::string(language));
        for (const auto& handler : handlers)
        {
            m_Dialogs.m_Alerts.clear();
            handler(*m_Editor);
            ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
            EXPECT_EQ(m_Dialogs.m_Alerts[0], SiteSolarResource::stationAwaitedLine());
            EXPECT_NEAR(m_Site.getOrientation(), 20.0 * M_PI / 180.0, 1e-12);
            EXPECT_NEAR(m_Site.getInclinaison(), 30.0 * M_PI / 180.0, 1e-12);
            EXPECT_TRUE(m_Window->active()); // the window is given back after a failure
        }
    }
}

TEST_F(SiteIhm, WithoutSiteTheHandlersDoNothing)
{
    m_Window.reset(new Fl_Double_Window(0, 0, 990, 550, "Site"));
    m_Editor = new C_PVSiteIhm();
    m_Window->end();
    m_Editor->callback(&SiteIhm::notified, this);
    const std::function<void(C_PVSiteIhm&)> handlers[] = {
         &C_PVSiteIhm::onPositionToStation, &C_PVSiteIhm::onPositionChanged, &C_PVSiteIhm::onAlbedoChanged,
          &C_PVSiteIhm::onMaskChanged, &C_PVSiteIhm::onOrientationChanged, &C_PVSiteIhm::onInclinaisonChanged,
          &C_PVSiteIhm::onOptimizeOrientation, &C_PVSiteIhm::onOptimizeInclinaison, &C_PVSiteIhm::onOptimizeBoth,
          &C_PVSiteIhm::onLocationEdited, &C_PVSiteIhm::onTabChanged};
    for (const auto& handler : handlers)
        handler(*m_Editor);
    EXPECT_TRUE(m_NotifiedOffsets.empty());
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

// Without a station the move onto it is refused with the line the solar
// resource page shows (SiteSolarResource), in the user's language, and the
// site stays; with one the site moves onto it and the owner is told.
TEST_F(SiteIhm, ThePositionMovesOntoTheStationOnlyWhenThereIsOne)
{
    const TestSupport::EnglishAfterwards back;
    m_Site.setGeoPoint(pointAt(48.85, 2.35, 35.0));
    open();
    FltkTest::showAndWait(*m_Window);
    std::vector<std::string> told;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(std::string(language));
        m_Dialogs.m_Alerts.clear();
        TestSupport::leftClick(*m_Window, m_Editor->m_PositionToStationButton->x() + 10,
                               m_Editor->m_PositionToStationButton->y() + 10);
        FltkTest::settle();
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_EQ(m_Dialogs.m_Alerts[0], SiteSolarResource::stationAwaitedLine());
        told.push_back(m_Dialogs.m_Alerts[0]);
        EXPECT_NEAR(m_Site.getGeoPoint().get_Lat(), 48.85 * Units::DEG_TO_RAD, 1e-12);
        EXPECT_TRUE(m_NotifiedOffsets.empty());
    }
    EXPECT_NE(told[0], told[1]) << "each language its own words";
    I_StringsLocalizer::setLanguage(std::string("English"));

    m_Dialogs.m_Alerts.clear();
    attachStation();
    m_Station.setGeoPoint(pointAt(43.6, 1.44, 150.0));
    m_Site.setGeoPoint(pointAt(48.85, 2.35, 35.0));
    m_Editor->updateWidgetsFromObject();
    m_Editor->onPositionToStation();
    EXPECT_TRUE(m_Site.getGeoPoint() == m_Station.getGeoPoint());
    EXPECT_TRUE(m_Editor->m_CoordinatesInput->getGeoPoint() == m_Station.getGeoPoint());
    EXPECT_EQ(m_NotifiedOffsets.size(), 1u);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

TEST_F(SiteIhm, ACoordinatesEditMovesTheSiteAndNotifies)
{
    open();
    m_Editor->m_CoordinatesInput->setGeoPoint(pointAt(-33.9, 18.4, 20.0));
    m_Editor->m_CoordinatesInput->do_callback();
    EXPECT_NEAR(m_Site.getGeoPoint().get_Lat(), -33.9 * Units::DEG_TO_RAD, 1e-12);
    EXPECT_NEAR(m_Site.getGeoPoint().get_Lon(), 18.4 * Units::DEG_TO_RAD, 1e-12);
    EXPECT_EQ(m_NotifiedOffsets.size(), 1u);
}

// A position typed key by key through the window moves the site once, when
// the field is left, to the value typed; a value outside its range is told
// and the site stays where it was.
TEST_F(SiteIhm, APositionTypedIsJudgedWhenItsFieldIsLeft)
{
    attachStation();
    open();
    CoordinatesTyping::typeEveryCase(
        *m_Editor->m_CoordinatesInput,
        [this](double lat, double lon, double altitude) {
            m_Site.setGeoPoint(pointAt(lat, lon, altitude));
            m_Editor->updateWidgetsFromObject();
        },
        [this] { return m_Site.getGeoPoint(); }, [this] { return m_NotifiedOffsets.size(); }, m_Dialogs.m_Alerts);
}

// A site in the Pacific (13.5 N, 170.9 E) shown in UTM: its own zone 59 and
// its figures there (PROJ: 489177.978, 1492432.119, tests/reference/
// utm_other_zones.tsv); zone 31, chosen by the designer, cannot give its
// figures: none is shown, and the site stays where it is.
TEST_F(SiteIhm, SwitchedToUtmASiteShowsInItsOwnZone)
{
    m_Site.setGeoPoint(pointAt(13.5, 170.9, 20.0));
    open();
    FltkTest::showAndWait(*m_Window);
    C_CoordinatesInputWidget& coordinates = *m_Editor->m_CoordinatesInput;
    coordinates.systemChoice().value(C_CoordinatesInputWidget::UTM_WGS84);
    FltkTest::userEdit(coordinates.systemChoice());
    EXPECT_EQ(coordinates.zoneCounter().value(), 59.0);
    EXPECT_STREQ(FltkTest::innerInput(&coordinates.eastingInput())->value(), "489178");
    EXPECT_STREQ(FltkTest::innerInput(&coordinates.northingInput())->value(), "1492432");
    FltkTest::settle();
    TestSupport::writeScreenshot(*m_Window, "site-editor-utm-own-zone");

    coordinates.zoneCounter().value(31);
    FltkTest::userEdit(coordinates.zoneCounter());
    EXPECT_STREQ(FltkTest::innerInput(&coordinates.eastingInput())->value(), "");
    EXPECT_STREQ(FltkTest::innerInput(&coordinates.northingInput())->value(), "");
    EXPECT_NEAR(m_Site.getGeoPoint().get_Lat(), 13.5 * Units::DEG_TO_RAD, 1e-12);
    EXPECT_NEAR(m_Site.getGeoPoint().get_Lon(), 170.9 * Units::DEG_TO_RAD, 1e-12);
    FltkTest::settle();
    TestSupport::writeScreenshot(*m_Window, "site-editor-utm-zone-without-figures");
}

TEST_F(SiteIhm, AnAlbedoEditIsWrittenIntoTheSite)
{
    attachStation();
    open();
    const double before = output(C_PVSiteIhm::DIFFUSE_MASKED);
    std::vector<double> albedo(12, 0.2);
    albedo[0] = albedo[1] = albedo[11] = 0.8; // snow in winter
    m_Editor->m_AlbedoHistogram->setValues(albedo);
    m_Editor->m_AlbedoHistogram->do_callback();
    EXPECT_EQ(m_Site.getAlbedoValues(), albedo);
    EXPECT_EQ(m_NotifiedOffsets.size(), 1u);
    m_Editor->m_InclinaisonSlider->value(60.0);
    m_Editor->m_InclinaisonSlider->do_callback();
    EXPECT_GT(output(C_PVSiteIhm::DIFFUSE_MASKED), 0.0);
    EXPECT_NE(output(C_PVSiteIhm::DIFFUSE_MASKED), before);
}

// The button of the albedo chart whose label (or, without one, tooltip) is
// the text of key, clicked through the window.
void clickChartButton(Fl_Window& window, C_YearHistogramWidget& chart, const char* key)
{
    const std::string text = C_CaracterSetConversions::Latin1ToLocal(chart.getString(key));
    for (int i = 0; i < chart.children(); ++i)
    {
        Fl_Widget* child = chart.child(i);
        const char* named = child->label() != nullptr ? child->label() : child->tooltip();
        if (dynamic_cast<Fl_Button*>(child) != nullptr && child->visible() && named != nullptr && text == named)
        {
            TestSupport::leftClick(window, child->x() + child->w() / 2, child->y() + child->h() / 2);
            FltkTest::settle();
            return;
        }
    }
    ADD_FAILURE() << "no button " << key;
}

// The months of the albedo typed key by key into the chart's editor, in both
// languages: at Ok a month outside 0 to 1 keeps the site's value and is named
// with its month and its range, every other month typed is taken; the chart
// shows what the site holds, and a later edit of another month is taken,
// never refused for the month refused before.
TEST_F(SiteIhm, EachAlbedoMonthTypedIsJudgedByTheAlbedosRange)
{
    const TestSupport::EnglishAfterwards back;
    attachStation();
    const struct
    {
        const char* language;
        const char* march; // typed
        const char* april;
        const char* may;
        const char* told;
    } languages[] = {
        {"English", "1.5", "0.35", "0.4", "Albedo, March: 1.5 is refused, the value must lie between 0 and 1."},
        {"Francais", "1,5", "0,35", "0,4",
         "Alb\xE9" "do, Mars\xA0: 1,5 est refus\xE9, la valeur doit \xEAtre comprise entre 0 et 1."}};
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        m_Site.setAlbedoValues(std::vector<double>(12, 0.2));
        open();
        m_Editor->m_Tabs->value(m_Editor->m_AlbedoPage);
        FltkTest::showAndWait(*m_Window);
        C_YearHistogramWidget& chart = *m_Editor->m_AlbedoHistogram;
        EXPECT_EQ(chart.monthsEntry(), &ValueFields::SITE_ALBEDO) << "the albedo's range, label and scale";
        const auto typeMonths = [this, &chart](const std::vector<std::pair<unsigned, const char*>>& typed) {
            clickChartButton(*m_Window, chart, "LABEL_EDITDATA");
            for (const auto& month : typed)
            {
                Widget<Fl_Value_Input>& input = chart.inputOfMonth(month.first);
                Fl::focus(&input.input);
                input.input.position(0, input.input.size());
                FltkTest::pressKeysInWindow(*m_Window, std::string(month.second) + "\t");
            }
            clickChartButton(*m_Window, chart, "LABEL_OKBUTTON");
        };

        m_Dialogs.m_Alerts.clear();
        typeMonths({{2, l.march}, {3, l.april}});
        std::vector<double> held(12, 0.2);
        held[3] = 0.35;
        EXPECT_EQ(m_Site.getAlbedoValues(), held);
        EXPECT_EQ(chart.getValues(), held) << "the chart shows what the site holds";
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_EQ(m_Dialogs.m_Alerts[0].find(l.told), 0u) << m_Dialogs.m_Alerts[0];
        TestSupport::writeScreenshot(*m_Window, std::string("site-editor-albedo-month-refused-") + l.language);

        // The next edit sends no refused month again.
        m_Dialogs.m_Alerts.clear();
        typeMonths({{4, l.may}});
        held[4] = 0.4;
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        EXPECT_EQ(m_Site.getAlbedoValues(), held);
        EXPECT_EQ(chart.getValues(), held);
        m_Window.reset();
    }
}

// A mask edit reaches the site at once; the solar resource page shows the
// masked figures at its next refresh.
TEST_F(SiteIhm, AMaskEditUpdatesTheSiteAtOnceAndTheFiguresAtTheNextRefresh)
{
    attachStation();
    m_Site.setPlane(0.0, 30.0 * M_PI / 180.0);
    open();
    const double unmasked = output(C_PVSiteIhm::GLOBAL_MASKED);
    EXPECT_EQ(unmasked, output(C_PVSiteIhm::GLOBAL_NO_MASK));
    C_BasicMaskEditorIhm& mask = *m_Editor->m_MaskEditor;
    for (double azimuth : {-90.0, 0.0, 90.0})
    {
        mask.getAzimuthInput()->value(azimuth);
        mask.getElevationInput()->value(40.0);
        mask.getAddPointButton()->do_callback();
    }
    EXPECT_EQ(m_NotifiedOffsets.size(), 3u);
    EXPECT_EQ(m_Site.getMaskData(), mask.getMaskData());
    EXPECT_EQ(m_Site.getMaskData().at(0.0), 40.0);
    EXPECT_EQ(output(C_PVSiteIhm::GLOBAL_MASKED), unmasked); // not refreshed yet

    m_Editor->m_Tabs->value(m_Editor->m_SolarPage);
    m_Editor->m_Tabs->do_callback();
    EXPECT_LT(output(C_PVSiteIhm::GLOBAL_MASKED), 0.9 * unmasked);
    EXPECT_EQ(output(C_PVSiteIhm::GLOBAL_NO_MASK), unmasked);
    EXPECT_NEAR(output(C_PVSiteIhm::GLOBAL_MASKED), yearSum(m_Site.getPerezSunPowerModel().monthData(5)), 1e-9);
}

TEST_F(SiteIhm, TheMaskPageShowsTheSitesMask)
{
    m_Site.setMaskData({{-180.0, 5.0}, {-45.0, 12.0}, {30.0, 20.0}, {179.0, 5.0}});
    open();
    EXPECT_EQ(m_Editor->m_MaskEditor->getMaskData(), m_Site.getMaskData());
    EXPECT_EQ(m_Editor->m_MaskEditor->getSite(), &m_Site);
    EXPECT_EQ(m_Editor->m_MaskEditor->parent(), m_Editor->m_MaskPage);
    EXPECT_EQ(m_Editor->m_MaskEditor->y(), 25);
}

// The plane and its searches are the site's own, even while the location is
// locked (a site with its station: without one the searches are held).
TEST_F(SiteIhm, TheLockLeavesThePlaneAndTheMaskUsable)
{
    attachStation();
    open();
    const std::vector<Fl_Widget*> locked = {m_Editor->m_NameInput, m_Editor->m_ZoneInput, m_Editor->m_CommentInput,
                                            m_Editor->m_TimeOffsetChoice, m_Editor->m_CoordinatesInput,
                                            m_Editor->m_PositionToStationButton};
    const std::vector<Fl_Widget*> free = {m_Editor->m_OrientationSlider, m_Editor->m_InclinaisonSlider,
                                          m_Editor->m_OptimizeOrientationButton, m_Editor->m_OptimizeInclinaisonButton,
                                          m_Editor->m_OptimizeBothButton, m_Editor->m_MaskPage,
                                          m_Editor->m_MaskEditor};
    m_Editor->lockEdition();
    EXPECT_TRUE(EditorTest::allLocked(locked, true));
    EXPECT_TRUE(EditorTest::allLocked(free, false));
    EXPECT_FALSE(m_Editor->m_SaveButton->visible());
    EXPECT_FALSE(m_Editor->m_LoadButton->visible());
    m_Editor->unlockEdition();
    EXPECT_TRUE(EditorTest::allLocked(locked, false));
    EXPECT_TRUE(m_Editor->m_SaveButton->visible());
    EXPECT_TRUE(m_Editor->m_LoadButton->visible());
}

TEST_F(SiteIhm, ATabChangeShowsTheSiteAgain)
{
    attachStation();
    open();
    m_Site.setName("Chai");
    m_Editor->m_Tabs->value(m_Editor->m_SolarPage);
    m_Editor->m_Tabs->do_callback();
    EXPECT_EQ(m_Editor->m_NameInput->getValue(), "Chai");
}

TEST_F(SiteIhm, EveryPageIsDrawn)
{
    attachStation();
    m_Site.setName("Toulouse \xE9" "cole");
    m_Site.setComment("Toit terrasse");
    m_Site.setGMT_Offset(1.0);
    m_Site.setPlane(0.0, 30.0 * M_PI / 180.0);
    m_Site.setMaskData({{-180.0, 8.0}, {-120.0, 6.0}, {-60.0, 14.0}, {-20.0, 9.0}, {40.0, 18.0}, {100.0, 4.0},
                        {179.0, 8.0}});
    open();
    EditorTest::expectEveryPage(*m_Window, *m_Editor, "site-editor",
                                {{{m_Editor->m_NameInput, "Toulouse \xC3\xA9" "cole"}}});
}
} // namespace
