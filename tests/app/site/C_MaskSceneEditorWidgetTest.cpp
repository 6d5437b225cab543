// The near-mask scene editor: buildings added, selected, placed and removed
// through its controls; the background picked through the dialogs seam; the
// calibration and edition modes; and what it hands to its owner.

#include "SceneTestSupport.h"

#include "app/site/C_BuildingMaskObject3DViewWidget.h"
#include "app/site/C_BuildingMaskObjectEditorWidget.h"
#include "app/site/C_MaskSceneEditorWidget.h"
#include "app/site/C_MaskSceneMapWidget.h"

#include "foundation/I_StringsLocalizer.h"
#include "model/solar/C_BuildingMaskObject.h"
#include "model/solar/C_PVSite.h"
#include "support/ScriptedUserDialogs.h"
#include "support/Screenshot.h"
#include "support/TestJpeg.h"
#include "support/TestSupport.h"

#include <cmath>
#include <memory>
#include <string>
#include <valarray>
#include <vector>

namespace
{
const double PI = 3.14159265358979323846;

class MaskSceneEditorTest : public ::testing::Test
{
protected:
    MaskSceneEditorTest()
    {
        // Set before the editor is built because the language is shared by the whole program: a
        // test that ended in French would otherwise change the labels and the building names
        // expected here.
        I_StringsLocalizer::setLanguage("English");
        m_Editor.reset(new C_MaskSceneEditorWidget(nullptr));
    }
    ~MaskSceneEditorTest() override
    {
        // Tests may replace or destroy the editor, hence the check for null before hiding it.
        if (m_Editor)
            m_Editor->hide();
    }

    C_MaskSceneEditorWidget& editor() { return *m_Editor; }
    void press(Fl_Widget* button) { button->do_callback(); }
    // Sets the value and runs the callback, since setting alone fires nothing. The value is not
    // clamped, and repeating the current value still runs the callback.
    void slide(Fl_Valuator* slider, double value)
    {
        slider->value(value);
        slider->do_callback();
    }
    // Line n as the user clicks it; 0 clears the selection.
    void selectLine(int n)
    {
        // Browser lines count from 1, which leaves 0 free to mean no selection. Selecting from
        // code does not fire the list's callback, so it is run by hand for both cases.
        if (n == 0)
            editor().getObjectsList()->deselect();
        else
            editor().getObjectsList()->value(n);
        editor().getObjectsList()->do_callback();
    }
    // The names as the list shows them, top to bottom. Comparing them with objectNames() shows
    // that the list and the editor's own collection stay in the same order.
    std::vector<std::string> listedNames()
    {
        std::vector<std::string> names;
        for (int n = 1; n <= editor().getObjectsList()->size(); ++n)
            names.push_back(editor().getObjectsList()->getItemText(n));
        return names;
    }
    std::vector<std::string> objectNames()
    {
        std::vector<std::string> names;
        for (C_MaskingObject* object : editor().getMaskingObjects())
            names.push_back(object->m_Name);
        return names;
    }
    bool objectControlsActive()
    {
        const Fl_Widget* controls[] = {editor().getObjectEastSlider(), editor().getObjectNorthSlider(),
                                       editor().getObjectOrientationSlider(), editor().getEditButton(),
                                       editor().getRemoveButton()};
        int active = 0;
        for (const Fl_Widget* control : controls)
            active += control->active() ? 1 : 0;
        // A mixed state is recorded as a failure without stopping the test, and the function then
        // returns false.
        EXPECT_TRUE(active == 0 || active == 5) << "the five obstacle controls go together";
        return active == 5;
    }
    // Offset of the building from its own origin in metres: index 0 is north, 1 is east and 2 is
    // down, so a building below its origin has a positive third value.
    std::valarray<double> nedOf(const C_MaskingObject* object)
    {
        return object->m_GeoPoint.get_NED(object->m_SiteGeoPoint);
    }

    Geo::C_Earth m_Earth;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    TestSupport::TemporaryDirectory m_Folder;
    // Declared last so that it is destroyed first, while the scripted dialogs and the temporary
    // folder it may have used still exist.
    std::unique_ptr<C_MaskSceneEditorWidget> m_Editor;
};

TEST_F(MaskSceneEditorTest, StartsInEditionModeWithNoObstacleAndOneMetrePerPixel)
{
    EXPECT_EQ(editor().w(), 1000);
    EXPECT_EQ(editor().h(), 710);
    EXPECT_STREQ(editor().label(), "Near obstacles");
    EXPECT_FALSE(editor().getCalibrationMode());
    EXPECT_TRUE(editor().getMaskingObjects().empty());
    EXPECT_EQ(editor().getCurrentObject(), nullptr);
    EXPECT_FALSE(objectControlsActive());
    EXPECT_EQ(editor().getSite(), nullptr);

    const C_MaskSceneMapWidget* map = editor().getMap();
    EXPECT_EQ(map->parent(), &editor());
    EXPECT_EQ(map->x(), 10);
    EXPECT_EQ(map->y(), 10);
    // The two calibration points start 10 pixels apart and the length starts at 10 m, which gives
    // 10 / 10 = 1 metre per pixel.
    EXPECT_DOUBLE_EQ(map->getScale(), 1.0); // (10, 10) and (20, 10), 10 m, zoom 1
    EXPECT_DOUBLE_EQ(map->getSiteX(), 225);
    EXPECT_DOUBLE_EQ(map->getSiteY(), 240);
    EXPECT_FALSE(map->getCalibrationMode());

    const Geo::C_GeoPoint& site = editor().getSitePoint();
    EXPECT_DOUBLE_EQ(site.get_Lat(), 0.0);
    EXPECT_DOUBLE_EQ(site.get_Lon(), 0.0);
    EXPECT_DOUBLE_EQ(site.get_Alt(), 0.0);
    EXPECT_FALSE(editor().getBuildingEditor()->shown());
}

TEST_F(MaskSceneEditorTest, TheBuildingDialogIsAWindowOfItsOwnWhateverGroupIsBeingBuilt)
{
    EXPECT_EQ(editor().getBuildingEditor()->parent(), nullptr);
    // A window constructed here becomes the current group, so the editor built on the next line
    // turns into its child. The building dialog created inside the editor must not be caught the
    // same way.
    Fl_Window page(0, 0, 1000, 710);
    std::unique_ptr<C_MaskSceneEditorWidget> inPage(new C_MaskSceneEditorWidget(nullptr));
    page.end();
    EXPECT_EQ(inPage->getBuildingEditor()->parent(), nullptr);
    // Closing the page restores the page's own parent as current group. That is null only if the
    // page was built with no group open, so the fixture's editor must have closed its own.
    EXPECT_EQ(Fl_Group::current(), nullptr);
    // A group deletes the children it still holds. Taking the editor out leaves the unique_ptr as
    // its only owner.
    page.remove(inPage.get());
}

TEST_F(MaskSceneEditorTest, ControlsHaveTheirRangesStartValuesAndVisibility)
{
    struct Expected
    {
        Fl_Valuator* slider;
        double minimum, maximum, step, value;
        bool visible;
    };
    // The editor has no building yet, so these are the values it is built with. The north offset
    // starts at 10 here, but adding a building overwrites it with that building's own offset of 0.
    C_MaskSceneEditorWidget& e = editor();
    const Expected sliders[] = {
        {e.getZoomSlider(), 0.1, 10, 0.01, 1.0, true},
        {e.getScaleSlider(), 0.01, 1, 0.01, 1.0, false},
        {e.getObjectEastSlider(), -100, 100, 0.1, 0, true},
        {e.getObjectNorthSlider(), -100, 100, 0.1, 10, true},
        {e.getObjectOrientationSlider(), 0, 359, 1, 0, true},
        {e.getSiteEastSlider(), 0, 550, 0.1, 225, true},
        {e.getSiteNorthSlider(), 0, 480, 0.1, 240, true},
        {e.getSiteHeightSlider(), 0, 50, 0.1, 0, true},
        {e.getCalibrationX1Slider(), 0, 550, 0.1, 10, false},
        {e.getCalibrationY1Slider(), 0, 480, 0.1, 10, false},
        {e.getCalibrationX2Slider(), 0, 550, 0.1, 20, false},
        {e.getCalibrationY2Slider(), 0, 480, 0.1, 10, false},
        {e.getCalibrationLengthSlider(), 0, 480, 0.1, 10, false},
        {e.getNorthArrowAngleSlider(), 0, 359, 1, 0, false},
    };
    for (const Expected& s : sliders)
    {
        const std::string what = s.slider->label() ? s.slider->label() : "(no label)";
        EXPECT_DOUBLE_EQ(s.slider->minimum(), s.minimum) << what;
        EXPECT_DOUBLE_EQ(s.slider->maximum(), s.maximum) << what;
        EXPECT_DOUBLE_EQ(s.slider->step(), s.step) << what;
        EXPECT_DOUBLE_EQ(s.slider->value(), s.value) << what;
        // visible() returns a flag word and not a bool, hence the comparison with 0.
        EXPECT_EQ(s.slider->visible() != 0, s.visible) << what;
        EXPECT_EQ(s.slider->type(), FL_HOR_NICE_SLIDER) << what;
        // These sliders act at every move of the mouse, unlike those of the building dialog, which
        // wait for the release.
        EXPECT_EQ(s.slider->when(), FL_WHEN_CHANGED) << what;
        EXPECT_EQ(s.slider->selection_color(), 63u) << what;
    }
    EXPECT_FALSE(e.getNorthArrowAngleSlider()->active());
    EXPECT_FALSE(e.getNorthArrowButton()->visible());
    EXPECT_FALSE(e.getCancelButton()->visible());
    // The casts give the braced list a single element type; the buttons and the list are different
    // classes.
    for (Fl_Widget* shown : {static_cast<Fl_Widget*>(e.getImportBackgroundButton()), static_cast<Fl_Widget*>(e.getRemoveBackgroundButton()),
                             static_cast<Fl_Widget*>(e.getModeButton()), static_cast<Fl_Widget*>(e.getObjectsList()),
                             static_cast<Fl_Widget*>(e.getAddButton()), static_cast<Fl_Widget*>(e.getOkButton()),
                             static_cast<Fl_Widget*>(e.getSaveSceneButton()), static_cast<Fl_Widget*>(e.getLoadSceneButton())})
        EXPECT_TRUE(shown->visible());
    // The calibration sliders share the places of the edition sliders.
    EXPECT_EQ(e.getCalibrationX1Slider()->y(), e.getObjectEastSlider()->y());
    EXPECT_EQ(e.getCalibrationY1Slider()->y(), e.getObjectNorthSlider()->y());
    EXPECT_EQ(e.getCalibrationX2Slider()->y(), e.getObjectOrientationSlider()->y());
    EXPECT_EQ(e.getCalibrationY2Slider()->y(), e.getSiteEastSlider()->y());
    EXPECT_EQ(e.getCalibrationLengthSlider()->y(), e.getSiteNorthSlider()->y());
}

TEST_F(MaskSceneEditorTest, LabelsComeFromTheLabelFilesInTheCurrentLanguage)
{
    EXPECT_EQ(editor().getImportBackgroundButton()->getLabel(), "Import background");
    EXPECT_EQ(editor().getModeButton()->getLabel(), "Calibration mode");
    EXPECT_EQ(editor().getOkButton()->getLabel(), "Ok");
    EXPECT_EQ(editor().getCalibrationX1Slider()->getLabel(), "Calibration X1 (m)");
    I_StringsLocalizer::setLanguage("Francais");
    EXPECT_EQ(editor().getModeButton()->getLabel(), "Mode calibration");
    EXPECT_EQ(editor().getCancelButton()->getLabel(), "Annuler");
    EXPECT_EQ(editor().getAddButton()->getLabel(), "Ajouter un b\xE2timent");
    // This text is the same in both languages, so the check only shows that the slider keeps a
    // valid label after the change.
    EXPECT_EQ(editor().getCalibrationX1Slider()->getLabel(), "Calibration X1 (m)");
    I_StringsLocalizer::setLanguage("English");
    EXPECT_EQ(editor().getAddButton()->getLabel(), "Add a building");
}

// A new building is named in the screen's language, numbered on from the
// buildings added before; a building keeps the name it was given.
TEST_F(MaskSceneEditorTest, ANewBuildingIsNamedInTheScreensLanguage)
{
    I_StringsLocalizer::setLanguage("Francais");
    press(editor().getAddButton());
    press(editor().getAddButton());
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"B\xE2timent 1", "B\xE2timent 2"}));
    EXPECT_EQ(objectNames(), listedNames());
    // The switch affects the next name only: the two French names stay, and the counter goes on to
    // 3 instead of starting again for the new language.
    I_StringsLocalizer::setLanguage("English");
    press(editor().getAddButton());
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"B\xE2timent 1", "B\xE2timent 2", "Building 3"}));
    EXPECT_EQ(objectNames(), listedNames());
}

TEST_F(MaskSceneEditorTest, AddingABuildingNamesListsAndSelectsIt)
{
    press(editor().getAddButton());
    press(editor().getAddButton());
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"Building 1", "Building 2"}));
    EXPECT_EQ(objectNames(), listedNames());
    EXPECT_EQ(editor().getObjectsList()->value(), 2);
    EXPECT_EQ(editor().getCurrentObject(), editor().getMaskingObjects()[1]);
    // Each list line carries a pointer to its building. The same pointer is held as the current
    // object and by the dialog and its view, so removing a building has to clear every one of
    // them.
    EXPECT_EQ(editor().getObjectsList()->data(2), editor().getMaskingObjects()[1]);
    EXPECT_TRUE(objectControlsActive());
    EXPECT_EQ(editor().getBuildingEditor()->getObject(), editor().getMaskingObjects()[1]);
    EXPECT_EQ(editor().getBuildingEditor()->getView()->getObject(), editor().getMaskingObjects()[1]);
    // A new building stands on its own default origin: no offset, no turn.
    EXPECT_DOUBLE_EQ(editor().getObjectEastSlider()->value(), 0.0);
    // The slider stood at 10 before the first building was added. Selecting a building loads its
    // own placement into the sliders, which is why 0 is expected.
    EXPECT_DOUBLE_EQ(editor().getObjectNorthSlider()->value(), 0.0);
    EXPECT_DOUBLE_EQ(editor().getObjectOrientationSlider()->value(), 0.0);
}

TEST_F(MaskSceneEditorTest, TheCounterOnlyGrows)
{
    press(editor().getAddButton());
    press(editor().getRemoveButton());
    press(editor().getAddButton());
    press(editor().getRemoveButton());
    press(editor().getAddButton());
    // Two buildings were added and removed before this one, and their numbers are not given out
    // again, so a name never refers to two different buildings of one editor.
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"Building 3"}));
}

TEST_F(MaskSceneEditorTest, RemovingALineSelectsAsTheEditorDoes)
{
    struct Case
    {
        int lines;
        int removed;
        int selectedAfter; // 0: none
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {2, 1, 0, {"Building 2"}},                 // line 1 of two: nothing selected
        {3, 2, 1, {"Building 1", "Building 3"}},   // line 2 of three: line 1
        {3, 3, 2, {"Building 1", "Building 2"}},   // the last of three: the new last line
        {3, 1, 1, {"Building 2", "Building 3"}},   // line 1 of three: the line that took its place
        {1, 1, 0, {}},                             // the only line
        {4, 2, 2, {"Building 1", "Building 3", "Building 4"}},
    };
    for (const Case& c : cases)
    {
        // Each case needs a new editor because the names continue from a counter; the expected
        // names start again at Building 1 only since that counter belongs to the editor.
        m_Editor.reset(new C_MaskSceneEditorWidget(nullptr));
        for (int i = 0; i < c.lines; ++i)
            press(editor().getAddButton());
        selectLine(c.removed);
        press(editor().getRemoveButton());
        const std::string what = std::to_string(c.removed) + " of " + std::to_string(c.lines);
        EXPECT_EQ(listedNames(), c.left) << what;
        EXPECT_EQ(objectNames(), c.left) << what;
        EXPECT_EQ(editor().getObjectsList()->value(), c.selectedAfter) << what;
        EXPECT_EQ(objectControlsActive(), c.selectedAfter != 0) << what;
        if (c.selectedAfter == 0)
            EXPECT_EQ(editor().getCurrentObject(), nullptr) << what;
        else
            EXPECT_EQ(editor().getCurrentObject(), editor().getMaskingObjects()[c.selectedAfter - 1]) << what;
    }
}

TEST_F(MaskSceneEditorTest, RemovingWithoutASelectionDoesNothing)
{
    press(editor().getAddButton());
    press(editor().getAddButton());
    selectLine(0);
    EXPECT_FALSE(objectControlsActive());
    // The button is inactive at this point, but running its callback directly still reaches the
    // handler, which must itself cope with having no current building.
    press(editor().getRemoveButton());
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"Building 1", "Building 2"}));
}

// The dialog and its view never keep a deleted building: removing the
// building they show clears them and hides the dialog.
TEST_F(MaskSceneEditorTest, RemovingTheShownBuildingClearsAndHidesTheDialog)
{
    press(editor().getAddButton());
    press(editor().getAddButton());
    selectLine(1);
    SceneTest::showAndDraw(editor());
    // The callback returns while the dialog is still open, so the test can go on to press buttons
    // of the editor behind a modal window.
    press(editor().getEditButton());
    C_BuildingMaskObjectEditorWidget* dialog = editor().getBuildingEditor();
    SceneTest::settle();
    EXPECT_TRUE(dialog->shown());
    EXPECT_NE(dialog->modal(), 0u);
    EXPECT_TRUE(editor().active());
    // An assertion, because the checks after the removal mean nothing unless the dialog really
    // showed the building about to be deleted.
    ASSERT_EQ(dialog->getObject(), editor().getMaskingObjects()[0]);

    press(editor().getRemoveButton()); // line 1 of two: nothing is selected after
    EXPECT_EQ(editor().getObjectsList()->value(), 0);
    EXPECT_EQ(dialog->getObject(), nullptr);
    EXPECT_EQ(dialog->getView()->getObject(), nullptr);
    EXPECT_FALSE(dialog->shown());
    // Sliders moved now reach nothing, and drawing touches no deleted building.
    dialog->getSlider(C_BuildingMaskObjectEditorWidget::WIDTH)->value(40);
    dialog->getSlider(C_BuildingMaskObjectEditorWidget::WIDTH)->do_callback();
    editor().redraw();
    SceneTest::settle();
    // Index 0 is now the building that used to be second. Its width is still the initial 20, so
    // the 40 set on the slider went nowhere.
    EXPECT_FLOAT_EQ(static_cast<C_BuildingMaskObject*>(editor().getMaskingObjects()[0])->m_Width, 20.0f);

    // When another line is selected after the removal, the dialog shows that one.
    press(editor().getAddButton());
    press(editor().getAddButton());
    selectLine(3);
    press(editor().getRemoveButton());
    EXPECT_EQ(editor().getObjectsList()->value(), 2);
    EXPECT_EQ(dialog->getObject(), editor().getMaskingObjects()[1]);
    EXPECT_EQ(dialog->getView()->getObject(), editor().getMaskingObjects()[1]);
}

TEST_F(MaskSceneEditorTest, OffsetAndOrientationSlidersPlaceTheSelectedBuilding)
{
    press(editor().getAddButton());
    press(editor().getAddButton());
    selectLine(1);
    slide(editor().getObjectEastSlider(), 12.5);
    slide(editor().getObjectNorthSlider(), -30.0);
    slide(editor().getObjectOrientationSlider(), 45.0);
    C_MaskingObject* first = editor().getMaskingObjects()[0];
    C_MaskingObject* second = editor().getMaskingObjects()[1];
    // The east and north sliders fired one after the other, yet both offsets are present: the
    // later north change kept the east value set before it.
    const std::valarray<double> ned = nedOf(first);
    EXPECT_NEAR(ned[0], -30.0, 1e-6);
    EXPECT_NEAR(ned[1], 12.5, 1e-6);
    EXPECT_NEAR(ned[2], 0.0, 1e-3); // the Earth's curvature over 32 m: 0.08 mm
    EXPECT_DOUBLE_EQ(first->m_Orientation, 45.0);
    EXPECT_DOUBLE_EQ(second->m_Orientation, 0.0);
    // The second building exists throughout and must stay on its origin, which shows that the
    // sliders write to the selected building only.
    EXPECT_NEAR(nedOf(second)[1], 0.0, 1e-9);

    // Selecting shows each building's own placement.
    selectLine(2);
    EXPECT_NEAR(editor().getObjectEastSlider()->value(), 0.0, 1e-9);
    EXPECT_NEAR(editor().getObjectNorthSlider()->value(), 0.0, 1e-9);
    selectLine(1);
    EXPECT_NEAR(editor().getObjectEastSlider()->value(), 12.5, 1e-6);
    EXPECT_NEAR(editor().getObjectNorthSlider()->value(), -30.0, 1e-6);
    EXPECT_DOUBLE_EQ(editor().getObjectOrientationSlider()->value(), 45.0);

    // With nothing selected the sliders reach no building.
    selectLine(0);
    slide(editor().getObjectEastSlider(), -50.0);
    slide(editor().getObjectOrientationSlider(), 90.0);
    EXPECT_NEAR(nedOf(first)[1], 12.5, 1e-6);
    EXPECT_DOUBLE_EQ(first->m_Orientation, 45.0);
}

TEST_F(MaskSceneEditorTest, RaisingTheSiteMovesOriginsWhilePositionsWaitForTheirOffsets)
{
    press(editor().getAddButton());
    slide(editor().getObjectEastSlider(), 5.0);
    slide(editor().getObjectNorthSlider(), 20.0);
    press(editor().getAddButton());
    slide(editor().getSiteHeightSlider(), 12.0);
    EXPECT_DOUBLE_EQ(editor().getSitePoint().get_Alt(), 12.0);
    // The height applies to every building's origin, selected or not. The positions stay at
    // altitude 0, so each building now reads 12 m down from its origin.
    for (C_MaskingObject* object : editor().getMaskingObjects())
    {
        EXPECT_NEAR(object->m_SiteGeoPoint.get_Alt(), 12.0, 1e-9) << object->m_Name;
        // The position kept its height: 12 m below the raised origin.
        EXPECT_NEAR(nedOf(object)[2], 12.0, 1e-3) << object->m_Name;
    }
    // Touching an offset rebuilds the position from the raised site.
    selectLine(1);
    // The slider is set to the value it already shows. Its callback still runs and rebuilds the
    // position at the site's new altitude, which brings the down offset back to 0. The second
    // building is not selected and keeps its 12.
    slide(editor().getObjectNorthSlider(), 20.0);
    EXPECT_NEAR(nedOf(editor().getMaskingObjects()[0])[2], 0.0, 1e-3);
    EXPECT_NEAR(nedOf(editor().getMaskingObjects()[1])[2], 12.0, 1e-3);
}

// A building placed due north of the site (centred on the north line, 20 m
// away) has outlines whose azimuths, bearings from north, lie on both sides of
// north: the diagram's north edges. The eave corners nearest the site bound
// them: 10.75 m east or west at 19.25 m north; the ridge above the north line
// is the highest point: 4.5 m up at 25 m.
TEST_F(MaskSceneEditorTest, ABuildingDueNorthOutlinesAroundNorth)
{
    press(editor().getAddButton());
    // The offsets place the building's corner, not its centre. A 20 m wide building shifted by -10
    // therefore spans -10 to 10 and straddles the north line.
    slide(editor().getObjectEastSlider(), -10.0);
    slide(editor().getObjectNorthSlider(), 20.0);
    const std::list<C_MaskingObject::Contour> contours = editor().getMaskingObjects()[0]->computeMaskContours();
    // Stops the test if contours are lacking, since the loops below would otherwise check nothing.
    ASSERT_EQ(contours.size(), 9u);
    // East goes first and north second, so the angle is measured from north: atan2(10.75, 19.25)
    // is about 29.2 degrees. The 10.75 is half the width plus the 0.75 overhang, and 19.25 is 20
    // less the same overhang.
    const double widest = std::atan2(10.75, 19.25);
    // The two limits start at north itself, seen from either side, as 0 and as a full turn. Points
    // to the east push the first one up and points to the west pull the second one down.
    double eastMost = 0.0;
    double westMost = 2.0 * PI;
    double highest = -1.0;
    for (const C_MaskingObject::Contour& contour : contours)
        for (const C_MaskingObject::ContourPoint& point : contour)
        {
            const double azimuth = point.first;
            ASSERT_TRUE(azimuth <= widest + 1e-6 || azimuth >= 2.0 * PI - widest - 1e-6) << azimuth;
            // Bearings run from 0 to a full turn, so a point just west of north has a value close
            // to 2 PI and not a negative one. Splitting at PI tells the two sides apart.
            if (azimuth < PI)
                eastMost = std::max(eastMost, azimuth);
            else
                westMost = std::min(westMost, azimuth);
            highest = std::max(highest, point.second);
        }
    EXPECT_NEAR(eastMost, widest, 1e-6);
    EXPECT_NEAR(westMost, 2.0 * PI - widest, 1e-6);
    // The ridge is 2.5 + 2 = 4.5 m high and lies 5 m behind the front wall at 20 m, which gives an
    // elevation of about 10.2 degrees.
    EXPECT_NEAR(highest, std::atan2(4.5, 25.0), 1e-5);
}

TEST_F(MaskSceneEditorTest, SiteMarkerAndCalibrationSlidersDriveTheMap)
{
    slide(editor().getSiteEastSlider(), 300.5);
    slide(editor().getSiteNorthSlider(), 120.0);
    EXPECT_DOUBLE_EQ(editor().getMap()->getSiteX(), 300.5);
    EXPECT_DOUBLE_EQ(editor().getMap()->getSiteY(), 120.0);

    press(editor().getModeButton());
    slide(editor().getCalibrationX1Slider(), 100.0);
    slide(editor().getCalibrationY1Slider(), 100.0);
    slide(editor().getCalibrationX2Slider(), 130.0);
    // The points differ by 30 and 40 pixels, so they are 50 apart, and 20 m over 50 pixels gives
    // 0.4 metre per pixel. The scale is checked only now because each of the earlier slides
    // recalculated it from a half-set pair of points.
    slide(editor().getCalibrationY2Slider(), 140.0); // 50 px apart
    slide(editor().getCalibrationLengthSlider(), 20.0);
    EXPECT_DOUBLE_EQ(editor().getMap()->getScale(), 0.4);
    slide(editor().getCalibrationLengthSlider(), 0.0); // no length: the scale stays
    EXPECT_DOUBLE_EQ(editor().getMap()->getScale(), 0.4);

    // The zoom does not recompute the scale; a calibration made at zoom 2 halves it.
    slide(editor().getZoomSlider(), 2.0);
    EXPECT_DOUBLE_EQ(editor().getMap()->getZoom(), 2.0);
    EXPECT_DOUBLE_EQ(editor().getMap()->getScale(), 0.4);
    // Running the length callback again calibrates at the new zoom: the 50 pixels count double, so
    // 20 / (50 * 2) = 0.2.
    slide(editor().getCalibrationLengthSlider(), 20.0);
    EXPECT_DOUBLE_EQ(editor().getMap()->getScale(), 0.2);

    // The hidden scale control sets it directly.
    slide(editor().getScaleSlider(), 0.75);
    EXPECT_DOUBLE_EQ(editor().getMap()->getScale(), 0.75);
}

TEST_F(MaskSceneEditorTest, TheModeButtonSwapsTheSlidersAndTheMapMode)
{
    C_MaskSceneEditorWidget& e = editor();
    // The array's pointers are constant but the widgets are not; both sets are kept so that each
    // press can be checked for what it shows and for what it hides.
    Fl_Widget* const calibration[] = {e.getCalibrationX1Slider(), e.getCalibrationY1Slider(),
                                      e.getCalibrationX2Slider(), e.getCalibrationY2Slider(),
                                      e.getCalibrationLengthSlider()};
    Fl_Widget* const edition[] = {e.getObjectEastSlider(), e.getObjectNorthSlider(), e.getObjectOrientationSlider(),
                                  e.getSiteEastSlider(),   e.getSiteNorthSlider(),   e.getSiteHeightSlider()};
    // The second round shows that leaving the calibration mode restores everything needed to enter
    // it again.
    for (int round = 0; round < 2; ++round)
    {
        press(e.getModeButton());
        EXPECT_TRUE(e.getCalibrationMode());
        EXPECT_TRUE(e.getMap()->getCalibrationMode());
        // The button names the mode it leads to, not the one in force: it reads Edit mode while
        // calibrating.
        EXPECT_EQ(e.getModeButton()->getLabel(), "Edit mode");
        for (Fl_Widget* w : calibration)
            EXPECT_TRUE(w->visible());
        for (Fl_Widget* w : edition)
            EXPECT_FALSE(w->visible());
        // The list and its buttons stay.
        EXPECT_TRUE(static_cast<Fl_Widget*>(e.getObjectsList())->visible());
        EXPECT_TRUE(e.getAddButton()->visible());

        press(e.getModeButton());
        EXPECT_FALSE(e.getCalibrationMode());
        EXPECT_FALSE(e.getMap()->getCalibrationMode());
        EXPECT_EQ(e.getModeButton()->getLabel(), "Calibration mode");
        for (Fl_Widget* w : calibration)
            EXPECT_FALSE(w->visible());
        for (Fl_Widget* w : edition)
            EXPECT_TRUE(w->visible());
    }
}

TEST_F(MaskSceneEditorTest, ImportingABackgroundAsksForAJpegAndBoundsTheSliders)
{
    const std::string path = m_Folder.file("plan.jpg");
    TestSupport::writePlanJpeg(path, 400, 300);
    // The answer is queued before the button is pressed, because the request is made and answered
    // inside the button's callback.
    m_Dialogs.answerFile(path);
    press(editor().getImportBackgroundButton());

    // An assertion, since the lines below read the first request and would go out of range without
    // one.
    ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Kind, C_FileChooserRequest::OPEN_FILE);
    // In the program's language (English here).
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Title, "Choose the background image...");
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Filter, "JPEG image files\t*.jpg");
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_TRUE(editor().getMap()->hasBackgroundImage());

    struct Bounds
    {
        Fl_Valuator* slider;
        double minimum, maximum;
    };
    C_MaskSceneEditorWidget& e = editor();
    // Object offsets may go either way from the site, so their range is plus or minus the
    // picture's size. Marker and calibration points are places on the picture and run from 0 up to
    // its width or height.
    const Bounds bounds[] = {
        {e.getObjectEastSlider(), -400, 400},   {e.getObjectNorthSlider(), -300, 300},
        {e.getSiteEastSlider(), 0, 400},        {e.getSiteNorthSlider(), 0, 300},
        {e.getCalibrationX1Slider(), 0, 400},   {e.getCalibrationX2Slider(), 0, 400},
        {e.getCalibrationY1Slider(), 0, 300},   {e.getCalibrationY2Slider(), 0, 300},
        {e.getCalibrationLengthSlider(), 0, 480}, // a length, not a place: unchanged
    };
    for (const Bounds& b : bounds)
    {
        EXPECT_DOUBLE_EQ(b.slider->minimum(), b.minimum) << b.slider->label();
        EXPECT_DOUBLE_EQ(b.slider->maximum(), b.maximum) << b.slider->label();
    }
    // Values are not clamped.
    EXPECT_DOUBLE_EQ(e.getSiteNorthSlider()->value(), 240.0);

    // At zoom 2 the bounds follow the picture's size on screen.
    slide(e.getZoomSlider(), 2.0);
    m_Dialogs.answerFile(path);
    // This import happens at zoom 2, so the 400 x 300 picture gives bounds of 800 and 600.
    press(e.getImportBackgroundButton());
    EXPECT_DOUBLE_EQ(e.getObjectEastSlider()->maximum(), 800);
    EXPECT_DOUBLE_EQ(e.getSiteNorthSlider()->maximum(), 600);

    // Removing the background leaves the bounds.
    press(e.getRemoveBackgroundButton());
    EXPECT_FALSE(e.getMap()->hasBackgroundImage());
    // With no picture the map reports a default width of its own, but that width is not passed on:
    // the sliders keep the range of the last import.
    EXPECT_DOUBLE_EQ(e.getMap()->getBackgroundWidth(), 1540);
    EXPECT_DOUBLE_EQ(e.getObjectEastSlider()->maximum(), 800);
}

TEST_F(MaskSceneEditorTest, ACancelledChooserChangesNothing)
{
    m_Dialogs.cancelNextFileRequest();
    press(editor().getImportBackgroundButton());
    EXPECT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
    EXPECT_FALSE(editor().getMap()->hasBackgroundImage());
    // The ranges are still the starting ones, so a cancelled request must return before any bound
    // is computed. No alert is expected, as cancelling is not an error.
    EXPECT_DOUBLE_EQ(editor().getObjectEastSlider()->maximum(), 100);
    EXPECT_DOUBLE_EQ(editor().getSiteEastSlider()->maximum(), 550);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

TEST_F(MaskSceneEditorTest, APictureThatDoesNotLoadIsReportedAndTheSceneStays)
{
    const std::string plan = m_Folder.file("plan.jpg");
    TestSupport::writePlanJpeg(plan, 400, 300);
    m_Dialogs.answerFile(plan);
    // A picture and a building are put in place first, so that the failed import has something it
    // could wrongly clear.
    press(editor().getImportBackgroundButton());
    press(editor().getAddButton());

    const std::string broken = m_Folder.file("scan.jpg");
    // The name ends in .jpg, so it matches the chooser's filter; the refusal has to come from
    // reading the content.
    TestSupport::writeFile(broken, "%PDF-1.4 not a picture");
    m_Dialogs.answerFile(broken);
    press(editor().getImportBackgroundButton());

    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Alerts[0],
              "The file " + broken + " could not be read: it is not a JPEG picture, or it is damaged.");
    EXPECT_TRUE(editor().getMap()->hasBackgroundImage());
    // The old picture and the ranges taken from it both survive, so the load must succeed before
    // the editor replaces either of them.
    EXPECT_DOUBLE_EQ(editor().getMap()->getBackgroundWidth(), 400);
    EXPECT_DOUBLE_EQ(editor().getObjectEastSlider()->maximum(), 400);
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"Building 1"}));
    EXPECT_EQ(editor().getCurrentObject(), editor().getMaskingObjects()[0]);
}

TEST_F(MaskSceneEditorTest, OkRunsTheOwnersCallbackThenHides)
{
    struct Owner
    {
        int calls = 0;
        // Starts as false, so the check below passes only if the callback ran with the editor
        // still visible.
        bool shownDuringCall = false;
        size_t obstaclesSeen = 0;
        static void onChanged(Fl_Widget* w, void* self)
        {
            auto* owner = static_cast<Owner*>(self);
            ++owner->calls;
            owner->shownDuringCall = w->visible() != 0;
            // The cast is valid because the callback is installed on the editor itself, which the
            // toolkit passes as the widget.
            owner->obstaclesSeen = static_cast<C_MaskSceneEditorWidget*>(w)->getMaskingObjects().size();
        }
    } owner;
    C_PVSite site;
    editor().setSite(&site);
    EXPECT_EQ(editor().getSite(), &site);
    editor().callback(Owner::onChanged, &owner);
    editor().set_modal();
    SceneTest::showAndDraw(editor());
    press(editor().getAddButton());
    // The order is the reverse of the building dialog's: here the owner is called first and can
    // read the buildings from an editor that is still on screen, and the window is hidden
    // afterwards.
    press(editor().getOkButton());
    EXPECT_EQ(owner.calls, 1);
    EXPECT_TRUE(owner.shownDuringCall);
    EXPECT_EQ(owner.obstaclesSeen, 1u);
    EXPECT_FALSE(editor().shown());
    // Saving and loading the scene do nothing.
    press(editor().getSaveSceneButton());
    press(editor().getLoadSceneButton());
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(editor().getMaskingObjects().size(), 1u);
}

TEST_F(MaskSceneEditorTest, TheBuildingDialogClosesBackIntoTheScene)
{
    press(editor().getAddButton());
    SceneTest::showAndDraw(editor());
    press(editor().getModeButton());
    // With the points at (10, 10) and (20, 10), a length of 10 m over 10 pixels sets the scale to
    // 1, so that the 0.5 expected after closing is a visible change.
    slide(editor().getCalibrationLengthSlider(), 10.0);
    C_BuildingMaskObjectEditorWidget* dialog = editor().getBuildingEditor();
    for (int round = 0; round < 2; ++round)
    {
        press(editor().getEditButton());
        SceneTest::settle();
        EXPECT_TRUE(dialog->shown());
        // The calibration refresh runs as the dialog closes.
        editor().getCalibrationX2Slider()->value(30.0); // not fired: the refresh picks it up
        // The two rounds take the two ways out of the dialog, its Ok button and the window frame;
        // both have to refresh the calibration.
        if (round == 0)
            dialog->getOkButton()->do_callback();
        else
            dialog->do_callback(); // the window frame's close control
        EXPECT_FALSE(dialog->shown()) << round;
        EXPECT_DOUBLE_EQ(editor().getMap()->getScale(), 0.5) << round; // 10 m over 20 px
        // Puts the second point back and recalculates, returning the scale to 1. Without this the
        // second round would find 0.5 left over from the first and would prove nothing.
        editor().getCalibrationX2Slider()->value(20.0);
        slide(editor().getCalibrationLengthSlider(), 10.0);
    }
}

TEST_F(MaskSceneEditorTest, DestroyingTheSceneReleasesItsBuildingsAfterTheirViews)
{
    press(editor().getAddButton());
    press(editor().getAddButton());
    SceneTest::showAndDraw(editor());
    press(editor().getEditButton());
    SceneTest::settle();
    // Destroyed while shown, the dialog open on a building: nothing may draw a
    // deleted building afterwards (the address sanitizer run checks it).
    m_Editor.reset();
    // Lets pending redraws and window events run now, while the editor is gone, so that a leftover
    // reference to a building would be used here.
    SceneTest::settle();
    m_Editor.reset(new C_MaskSceneEditorWidget(nullptr));
    // Buildings belong to one editor, so a new one starts without those of the editor just
    // destroyed.
    EXPECT_TRUE(editor().getMaskingObjects().empty());
}

TEST_F(MaskSceneEditorTest, ScreenshotsOfTheSceneInBothModes)
{
    const std::string path = m_Folder.file("plan.jpg");
    TestSupport::writePlanJpeg(path, 740, 560);
    m_Dialogs.answerFile(path);
    press(editor().getImportBackgroundButton());
    press(editor().getModeButton());
    slide(editor().getCalibrationX1Slider(), 100.0);
    slide(editor().getCalibrationY1Slider(), 100.0);
    slide(editor().getCalibrationX2Slider(), 200.0);
    slide(editor().getCalibrationY2Slider(), 100.0);
    // The points are 100 pixels apart, so 25 m gives 0.25 metre per pixel.
    slide(editor().getCalibrationLengthSlider(), 25.0); // the grid is 12.5 m
    SceneTest::showAndDraw(editor());
    TestSupport::writeScreenshot(editor(), "mask-scene-editor-calibration");
    // Back to edition mode before adding buildings, so that the second screenshot shows the
    // placement sliders. The calibrated scale stays in force, and a 20 m wide building spans 80
    // pixels.
    press(editor().getModeButton());

    press(editor().getAddButton());
    slide(editor().getObjectEastSlider(), -12.0);
    slide(editor().getObjectNorthSlider(), -25.0);
    slide(editor().getObjectOrientationSlider(), 20.0);
    // The new building becomes the selected one, so the two slides that follow move it and leave
    // the first where it was put.
    press(editor().getAddButton());
    slide(editor().getObjectEastSlider(), 15.0);
    slide(editor().getObjectNorthSlider(), 10.0);
    SceneTest::settle();
    const SceneTest::WindowPixels pixels(editor());
    // The search is limited to one part of the window, so red found elsewhere does not count as
    // the second building.
    EXPECT_TRUE(pixels.contains(SceneTest::colorOf(FL_RED), 250, 260, 420, 400)) << "second building";
    TestSupport::writeScreenshot(editor(), "mask-scene-editor");
}
} // namespace
