// The near-mask scene map: background size at a zoom, the calibration, and
// what it draws where, read back from the X server.

#include "SceneTestSupport.h"

#include "app/site/C_MaskSceneMapWidget.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_BuildingMaskObject.h"
#include "support/Screenshot.h"
#include "support/TestJpeg.h"
#include "support/TestSupport.h"

#include <FL/Fl_Double_Window.H>

#include <boost/filesystem.hpp>

#include <cmath>
#include <memory>

namespace
{
using SceneTest::colorOf;
using SceneTest::Rgb;
using SceneTest::WindowPixels;

// The map at (10, 10) in a window of its own, as in the scene editor.
class MaskSceneMapTest : public ::testing::Test
{
protected:
    MaskSceneMapTest() : m_Window(0, 0, 790, 610, "Map")
    {
        m_Map = new C_MaskSceneMapWidget();
        m_Map->position(10, 10);
        m_Window.end();
        m_Map->setMaskingObjects(&m_Objects);
        m_Map->setSiteX(225);
        m_Map->setSiteY(240);
    }
    ~MaskSceneMapTest() override
    {
        m_Window.hide();
        m_Window.remove(m_Map);
        delete m_Map;
        for (C_MaskingObject* object : m_Objects)
            delete object;
    }

    // A default building whose reference corner lies east and north metres from its origin.
    C_BuildingMaskObject* addBuilding(double east, double north)
    {
        auto* building = new C_BuildingMaskObject();
        building->m_GeoPoint = Geo::C_GeoPoint(building->m_SiteGeoPoint, north, east, 0.0, Geo::WGS84_System, m_Earth);
        m_Objects.push_back(building);
        return building;
    }

    std::string jpeg(const std::string& name, int w, int h)
    {
        const std::string path = m_Folder.file(name);
        TestSupport::writePlanJpeg(path, w, h);
        return path;
    }

    Geo::C_Earth m_Earth;
    TestSupport::TemporaryDirectory m_Folder;
    Fl_Double_Window m_Window;
    C_MaskSceneMapWidget* m_Map;
    std::vector<C_MaskingObject*> m_Objects;
};

TEST_F(MaskSceneMapTest, StartsUnzoomedWithoutBackgroundAtOneMetrePerPixel)
{
    EXPECT_EQ(m_Map->w(), 770);
    EXPECT_EQ(m_Map->h(), 590);
    EXPECT_EQ(m_Map->box(), FL_DOWN_BOX);
    EXPECT_EQ(m_Map->type(), Fl_Scroll::BOTH_ALWAYS);
    EXPECT_DOUBLE_EQ(m_Map->getZoom(), 1.0);
    EXPECT_DOUBLE_EQ(m_Map->getScale(), 1.0);
    EXPECT_FALSE(m_Map->hasBackgroundImage());
    EXPECT_DOUBLE_EQ(m_Map->getBackgroundWidth(), 770);
    EXPECT_DOUBLE_EQ(m_Map->getBackgroundHeight(), 590);
}

TEST_F(MaskSceneMapTest, BackgroundIsShownAtTheZoomTruncated)
{
    struct Case
    {
        int w, h;
        double zoom;
        int shownW, shownH;
    };
    const Case cases[] = {
        {400, 300, 1.0, 400, 300},
        {400, 300, 2.0, 800, 600}, // larger than the map: scrollable
        {401, 301, 0.33, 132, 99},
        {64, 48, 10.0, 640, 480},
    };
    for (const Case& c : cases)
    {
        m_Map->setZoom(c.zoom);
        m_Map->setBackgroundImage(jpeg("plan.jpg", c.w, c.h));
        EXPECT_TRUE(m_Map->hasBackgroundImage());
        EXPECT_DOUBLE_EQ(m_Map->getBackgroundWidth(), c.shownW) << c.w << " x " << c.zoom;
        EXPECT_DOUBLE_EQ(m_Map->getBackgroundHeight(), c.shownH) << c.h << " x " << c.zoom;
        ASSERT_NE(m_Map->getBackgroundBox()->image(), nullptr);
        EXPECT_EQ(m_Map->getBackgroundBox()->image()->w(), c.shownW);
        EXPECT_EQ(m_Map->getBackgroundBox()->image()->h(), c.shownH);
        // Changing the zoom afterwards scales the same picture again.
        m_Map->setZoom(1.0);
        EXPECT_DOUBLE_EQ(m_Map->getBackgroundWidth(), c.w);
        EXPECT_DOUBLE_EQ(m_Map->getBackgroundHeight(), c.h);
    }
}

TEST_F(MaskSceneMapTest, ClearingTheBackgroundSizesTheHolderToTheZoomedMap)
{
    m_Map->setBackgroundImage(jpeg("plan.jpg", 400, 300));
    m_Map->setBackgroundImage("");
    EXPECT_FALSE(m_Map->hasBackgroundImage());
    EXPECT_EQ(m_Map->getBackgroundBox()->image(), nullptr);
    EXPECT_DOUBLE_EQ(m_Map->getBackgroundWidth(), 770);
    EXPECT_DOUBLE_EQ(m_Map->getBackgroundHeight(), 590);
    m_Map->setZoom(2.0);
    EXPECT_DOUBLE_EQ(m_Map->getBackgroundWidth(), 1540);
    EXPECT_DOUBLE_EQ(m_Map->getBackgroundHeight(), 1180);
}

// A picture that cannot be read is told in the designer's language, its
// path as the messages name it (the folder "Plans été" in the program's
// Windows-1252) and why: the system's reason, or a content that is no JPEG.
TEST_F(MaskSceneMapTest, APictureThatCannotBeReadIsReportedAndTheMapStaysAsItWas)
{
    m_Map->setZoom(2.0);
    m_Map->setBackgroundImage(jpeg("plan.jpg", 400, 300));
    const std::string folder = m_Folder.file("Plans \xC3\xA9t\xC3\xA9");
    boost::filesystem::create_directory(folder);
    const std::string shownFolder = m_Folder.file("Plans \xE9t\xE9");
    TestSupport::writeFile(folder + "/notes.jpg", "not a picture\r\n");
    TestSupport::writeFile(folder + "/truncated.jpg",
                           TestSupport::readFile(jpeg("whole.jpg", 40, 30)).substr(0, 20));
    const struct
    {
        const char* file;
        const char* english;
        const char* french;
    } cases[] = {
        {"notes.jpg", " could not be read: it is not a JPEG picture, or it is damaged.",
         " n'a pas pu \xEAtre lu\xA0: ce n'est pas une image JPEG, ou elle est endommag\xE9" "e."},
        {"truncated.jpg", " could not be read: it is not a JPEG picture, or it is damaged.",
         " n'a pas pu \xEAtre lu\xA0: ce n'est pas une image JPEG, ou elle est endommag\xE9" "e."},
        {"missing.jpg", " could not be read: the file or its folder does not exist.",
         " n'a pas pu \xEAtre lu\xA0: le fichier ou son dossier n'existe pas."},
    };
    for (const auto& c : cases)
        for (const char* language : {"English", "Francais"})
        {
            SCOPED_TRACE(std::string(c.file) + " " + language);
            I_StringsLocalizer::setLanguage(std::string(language));
            const bool english = std::string(language) == "English";
            try
            {
                m_Map->setBackgroundImage(folder + "/" + c.file);
                ADD_FAILURE() << c.file << " was taken as a picture";
            }
            catch (const C_ZarkelException& error)
            {
                EXPECT_EQ(std::string(error.what()), (english ? "The file " : "Le fichier ") + shownFolder + "/" +
                                                         c.file + (english ? c.english : c.french));
            }
            I_StringsLocalizer::setLanguage(std::string("English"));
            EXPECT_TRUE(m_Map->hasBackgroundImage());
            EXPECT_DOUBLE_EQ(m_Map->getBackgroundWidth(), 800);
            EXPECT_DOUBLE_EQ(m_Map->getBackgroundHeight(), 600);
        }
}

TEST_F(MaskSceneMapTest, CalibrationSetsTheScaleAtTheCurrentZoom)
{
    m_Map->setCalibration(10, 10, 20, 10, 5);
    EXPECT_DOUBLE_EQ(m_Map->getScale(), 0.5);
    m_Map->setCalibration(10, 10, 20, 10, 0); // no length: the scale stays
    EXPECT_DOUBLE_EQ(m_Map->getScale(), 0.5);
    m_Map->setZoom(2.0); // the zoom alone does not recompute the scale
    EXPECT_DOUBLE_EQ(m_Map->getScale(), 0.5);
    m_Map->setCalibration(10, 10, 20, 10, 5);
    EXPECT_DOUBLE_EQ(m_Map->getScale(), 0.25);
    m_Map->setScale(0.8);
    EXPECT_DOUBLE_EQ(m_Map->getScale(), 0.8);
    m_Map->setCalibration(30, 30, 30, 30, 10);
    EXPECT_TRUE(std::isinf(m_Map->getScale()));
}

// An obstacle lying 10 m east and 20 m north of its origin, at 1, 2 and 4
// screen pixels per metre: its roof outline starts (10 - 0.75) metres (the
// default overhang) right of the site marker; its position marker is 10 m to
// the right and 20 m below the site marker (the plan draws north downward).
TEST_F(MaskSceneMapTest, ObstaclesAreDrawnAtTheirOffsetScaledByTheCalibration)
{
    addBuilding(10.0, 20.0);
    const Rgb red = colorOf(FL_RED);
    const Rgb green = colorOf(FL_DARK_GREEN);
    const Rgb blue = colorOf(FL_BLUE);
    SceneTest::showAndDraw(m_Window);
    for (double length : {10.0, 5.0, 2.5})
    {
        m_Map->setCalibration(10, 10, 20, 10, length);
        m_Map->redraw();
        SceneTest::settle();
        const WindowPixels pixels(m_Window);
        ASSERT_FALSE(pixels.empty());

        const double perMetre = 10.0 / length; // 10 background pixels between the points, zoom 1
        const double siteX = 10 + 225;
        const double siteY = 10 + 240;
        const double markerX = siteX + 10 * perMetre;
        const double markerY = siteY + 20 * perMetre;
        const double roofLeft = markerX - 0.75 * perMetre;
        const double roofRight = markerX + 20.75 * perMetre;
        const int row = static_cast<int>(markerY + 8 * perMetre);

        EXPECT_EQ(pixels.at(static_cast<int>(siteX), static_cast<int>(siteY)), blue) << "site marker";
        const int left = pixels.firstColumnOf(red, row, static_cast<int>(siteX), 700);
        EXPECT_NEAR(left, roofLeft, 1.0) << "length " << length;
        EXPECT_EQ(pixels.at(static_cast<int>(roofRight) - 2, row), red) << "length " << length;
        EXPECT_NE(pixels.at(static_cast<int>(roofRight) + 2, row), red) << "length " << length;
        EXPECT_TRUE(pixels.contains(green, static_cast<int>(markerX) - 6, static_cast<int>(markerY) - 6,
                                    static_cast<int>(markerX) + 6, static_cast<int>(markerY) + 6))
            << "position marker, length " << length;
    }
    TestSupport::writeScreenshot(m_Window, "mask-scene-map");
}

TEST_F(MaskSceneMapTest, ZoomScalesTheSiteAndTheObstacles)
{
    addBuilding(10.0, 20.0);
    m_Map->setZoom(0.5);
    // 10 background pixels, 5 on the screen, for 1.25 m: 0.25 m per background pixel.
    m_Map->setCalibration(10, 10, 20, 10, 1.25);
    EXPECT_DOUBLE_EQ(m_Map->getScale(), 0.25);
    SceneTest::showAndDraw(m_Window);
    const WindowPixels pixels(m_Window);
    const double perMetre = 0.5 / m_Map->getScale();
    EXPECT_DOUBLE_EQ(perMetre, 2.0);
    const double siteX = 10 + 225 * 0.5;
    const double siteY = 10 + 240 * 0.5;
    EXPECT_EQ(pixels.at(static_cast<int>(siteX), static_cast<int>(siteY)), colorOf(FL_BLUE));
    const int row = static_cast<int>(siteY + 28 * perMetre);
    EXPECT_NEAR(pixels.firstColumnOf(colorOf(FL_RED), row, static_cast<int>(siteX), 700), siteX + 9.25 * perMetre,
                1.0);
}

TEST_F(MaskSceneMapTest, TheOverlayScrollsWithTheBackground)
{
    m_Map->setZoom(2.0); // a 1540 x 1180 plan
    SceneTest::showAndDraw(m_Window);
    m_Map->scroll_to(100, 50);
    SceneTest::settle();
    const Fl_Box* background = m_Map->getBackgroundBox();
    EXPECT_LT(background->x(), 10);
    EXPECT_LT(background->y(), 10);
    // The site marker stays on background pixel (225, 240).
    const WindowPixels pixels(m_Window);
    EXPECT_EQ(pixels.at(background->x() + 450, background->y() + 480), colorOf(FL_BLUE));
    EXPECT_EQ(pixels.at(background->x() + 454, background->y() + 484), colorOf(FL_BLUE));
}

TEST_F(MaskSceneMapTest, CalibrationModeDrawsTheTwoMarksOnly)
{
    addBuilding(10.0, 20.0);
    m_Map->setNorthArrowVisible(true);
    m_Map->setCalibration(40, 30, 140, 30, 10);
    m_Map->setCalibrationMode(true);
    SceneTest::showAndDraw(m_Window);
    const WindowPixels pixels(m_Window);
    const Rgb red = colorOf(88);
    // The marks: crosses at the two points (the background's corner, (10, 10), + point).
    EXPECT_EQ(pixels.at(50, 40), red);
    EXPECT_EQ(pixels.at(150, 40), red);
    EXPECT_EQ(pixels.at(53, 43), red); // on a diagonal
    EXPECT_NE(pixels.at(55, 40), red); // beside the cross
    // No site marker, no obstacle, no north arrow.
    EXPECT_FALSE(pixels.contains(colorOf(FL_BLUE), 225, 235, 245, 260));
    EXPECT_FALSE(pixels.contains(red, 240, 260, 400, 400));
    EXPECT_FALSE(pixels.contains(colorOf(FL_DARK_GREEN), 100, 10, 120, 110));
    TestSupport::writeScreenshot(m_Window, "mask-scene-map-calibration");
}

TEST_F(MaskSceneMapTest, NorthArrowPointsUpFromAFixedCornerWhenVisible)
{
    const Rgb green = colorOf(FL_DARK_GREEN);
    SceneTest::showAndDraw(m_Window);
    EXPECT_FALSE(WindowPixels(m_Window).contains(green, 105, 15, 115, 105));
    m_Map->setNorthArrowVisible(true);
    m_Map->setNorthArrowAngle(0.0);
    SceneTest::settle();
    {
        const WindowPixels pixels(m_Window);
        // From (110, 110) up to (110, 10): the map's corner + 100, drawn upward.
        EXPECT_EQ(pixels.at(110, 60), green);
        EXPECT_EQ(pixels.at(110, 105), green);
        EXPECT_NE(pixels.at(110, 130), green);
    }
    // Not scrolled with the plan.
    m_Map->setZoom(3.0);
    m_Map->scroll_to(200, 100);
    SceneTest::settle();
    EXPECT_EQ(WindowPixels(m_Window).at(110, 60), green);
}

TEST_F(MaskSceneMapTest, CoincidentCalibrationPointsCollapseObstaclesOntoTheSite)
{
    addBuilding(10.0, 20.0);
    addBuilding(-30.0, 5.0);
    m_Map->setCalibration(60, 60, 60, 60, 10);
    SceneTest::showAndDraw(m_Window);
    const WindowPixels pixels(m_Window);
    // Every position marker is centred on the site: nothing green away from it.
    const Rgb green = colorOf(FL_DARK_GREEN);
    EXPECT_TRUE(pixels.contains(green, 228, 243, 242, 257));
    EXPECT_FALSE(pixels.contains(green, 250, 260, 700, 590));
    EXPECT_FALSE(pixels.contains(green, 20, 260, 220, 590));
}

TEST_F(MaskSceneMapTest, ScreenshotWithBackgroundAndBuildings)
{
    m_Map->setBackgroundImage(jpeg("plan.jpg", 700, 520));
    m_Map->setCalibration(100, 100, 200, 100, 25); // 0.25 m per pixel
    addBuilding(-5.0, -20.0)->m_Orientation = 30.0;
    addBuilding(12.0, 8.0);
    m_Map->setNorthArrowVisible(true);
    m_Map->setNorthArrowAngle(20.0);
    SceneTest::showAndDraw(m_Window);
    const WindowPixels pixels(m_Window);
    EXPECT_TRUE(pixels.contains(colorOf(FL_RED), 200, 100, 450, 400));
    TestSupport::writeScreenshot(m_Window, "mask-scene-map-background");
}
} // namespace
