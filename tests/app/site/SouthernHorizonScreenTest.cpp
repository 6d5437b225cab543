// The shipped sample project moved with its station to Cape Town (34 S),
// the station given the southern seasons, its field facing the equator,
// north there. A wall of the far horizon over
// the north, where the sun stands there, drawn on the site page's mask
// diagram, shades the field on the results page; the same wall over the
// south, which the sun hardly crosses there, barely does. The pictures of
// both pages are written for the eye.

#include "app/project/ProjectScreenTestSupport.h"

#include "app/site/C_BasicMaskEditorIhm.h"
#include "app/site/C_PVSiteIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "foundation/Units.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/HorizonMask.h"
#include "screens/editors/C_MeteoStationIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "support/ProjectSamples.h"
#include "support/SolarSamples.h"

#include <map>
#include <string>

namespace
{
using Mask = std::map<double, double>;

// 40 degrees high over the north, from 120 east of south round to 120 west.
const Mask NORTH_WALL{{-180.0, 40.0}, {-120.0, 40.0}, {-119.0, 0.0}, {119.0, 0.0}, {120.0, 40.0}};
// The same over the south, from 60 east to 60 west.
const Mask SOUTH_WALL{{-61.0, 0.0}, {-60.0, 40.0}, {60.0, 40.0}, {61.0, 0.0}};

class SouthernHorizonScreen : public ProjectScreenTest::Fixture
{
protected:
    // The designer's edit of the object chosen in a selector: its place and
    // its clock, written back to its list, which tells the screen.
    template <class Selector> static void moveToCapeTown(Selector& selector)
    {
        auto& edited = *selector.m_ObjectIhm->getObject();
        edited.setGMT_Offset(2.0);
        edited.setGeoPoint(Geo::C_GeoPoint(-33.93 * Units::DEG_TO_RAD, 18.42 * Units::DEG_TO_RAD, 10.0, 0,
                                           Geo::WGS84_System, *Geo::C_GeoPoint::m_pDefaultEarth));
        selector.onObjectEdited();
    }

    // The horizon drawn in the site page's mask editor, as its commands hand
    // it to the site (the editor's callback).
    static void drawHorizon(C_PVProjectIhm& screen, const Mask& horizon)
    {
        C_BasicMaskEditorIhm& editor = *screen.m_SiteSelector->m_ObjectIhm->m_MaskEditor;
        editor.setMaskData(horizon);
        editor.do_callback();
    }

    // The site holds the horizon drawn, in every direction.
    static void expectHorizonOfTheSite(C_PVProjectIhm& screen, const Mask& horizon)
    {
        const Mask& held = screen.project().getPVSite().getMaskData();
        for (double azimuth = -180.0; azimuth < 180.0; azimuth += 0.25)
            ASSERT_NEAR(HorizonMask::elevationAt(held, azimuth), HorizonMask::elevationAt(horizon, azimuth), 1e-12)
                << "azimuth " << azimuth;
    }

    static double yearAC(C_PVProjectIhm& screen) { return screen.project().getPVFields().getYearACProduction(); }

    // The results page shows the model's figures for the project as it stands.
    static void expectPageOfTheProject(C_PVProjectIhm& screen, const std::string& context)
    {
        C_PVProject reference(screen.project());
        TestSupport::recomputeProject(reference);
        ProjectScreenTest::expectResultsOf(reference, *screen.m_ResultsIhm, context);
    }
};

TEST_F(SouthernHorizonScreen, AWallOverTheNorthShadesAFieldSouthOfTheEquator)
{
    C_PVProjectIhm& screen = openProject();
    // The station gets the seasons of the south (a Mediterranean climate,
    // its months shifted by six). Until the site follows it, the two lie
    // either side of the equator, which the designer is told once.
    TestSupport::fillStationFromClimate(*screen.m_MeteoSelector->m_ObjectIhm->getObject(), 3, true);
    moveToCapeTown(*screen.m_MeteoSelector);
    moveToCapeTown(*screen.m_SiteSelector);
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    m_Dialogs.m_Alerts.clear();
    for (unsigned int i = 0; i < screen.project().getPVFields().getFieldsCount(); ++i)
        screen.project().getPVFields().getField(static_cast<int>(i)).setOrientation(0.0);
    screen.recompute();
    ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    const double flat = yearAC(screen);
    ASSERT_GT(flat, 0.0);

    drawHorizon(screen, SOUTH_WALL);
    expectHorizonOfTheSite(screen, SOUTH_WALL);
    const double south = yearAC(screen);
    expectPageOfTheProject(screen, "wall over the south");

    drawHorizon(screen, NORTH_WALL);
    expectHorizonOfTheSite(screen, NORTH_WALL);
    const double north = yearAC(screen);
    expectPageOfTheProject(screen, "wall over the north");
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();

    // The winter sun, at most 33 degrees high at noon, passes behind the
    // northern wall; only summer's early and late hours meet the southern one.
    EXPECT_LT(north, 0.8 * flat) << "flat " << flat << ", north wall " << north;
    EXPECT_GT(south, 0.95 * flat) << "flat " << flat << ", south wall " << south;

    screen.m_Tabs->value(screen.m_ResultsPage);
    screenshot("southern-site-north-wall-results");
    C_PVSiteIhm& site = *screen.m_SiteSelector->m_ObjectIhm;
    screen.m_Tabs->value(screen.m_SitePage);
    site.m_Tabs->value(site.m_MaskPage);
    screenshot("southern-site-north-wall-mask");
}
} // namespace
