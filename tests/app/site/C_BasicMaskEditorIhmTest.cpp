// The far-horizon mask editor driven through its controls: points added,
// changed and removed through the list and inputs, the site's mask taken in,
// the mask file import and the automatic terrain horizon through the dialogs
// seam, the near-mask scene window, and the sun-path diagram as drawn.

#include "SceneTestSupport.h"
#include "TerrainTestSupport.h"

#include "app/site/C_BasicMaskEditorIhm.h"
#include "app/site/C_MaskSceneEditorWidget.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "foundation/Units.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_PVSite.h"
#include "model/solar/HorizonMask.h"
#include "screens/generic/C_MessageWindow.h"
#include "screens/results/charts/RecordingChartPainter.h"
#include "support/EnglishAfterwards.h"
#include "support/MessageWindowAnswerer.h"
#include "support/NorthCrossingSites.h"
#include "support/PointerActions.h"
#include "support/ScriptedUserDialogs.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

#include <FL/Fl_Double_Window.H>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Mask = std::map<double, double>;
using SceneTest::Rgb;
using SceneTest::colorOf;

// The answers of the question asked before hand-entered points are replaced:
// the seam's Escape (and close box) answer, its Enter answer, and "Replace".
const int ESCAPE_ANSWER = 0;
const int ENTER_ANSWER = 1;
const int REPLACE_ANSWER = 2;

const std::string HEADER_LINE = "Fichier de masques lointains calcul\xE9 avec Quintarn v0.6";

std::string maskFile(const std::vector<std::string>& points)
{
    std::string text = HEADER_LINE + "\r\n";
    for (int i = 2; i <= 19; ++i)
        text += "en-t\xEAte\r\n";
    for (const std::string& p : points)
        text += p + "\r\n";
    return text;
}

class BasicMaskEditorTest : public ::testing::Test
{
protected:
    BasicMaskEditorTest()
    {
        I_StringsLocalizer::setLanguage("English");
        m_Site.setGeoPoint(Geo::C_GeoPoint(44.5 * Units::DEG_TO_RAD, 5.5 * Units::DEG_TO_RAD, 300.0, 0,
                                           Geo::WGS84_System, m_Earth));
        m_Window.reset(new Fl_Double_Window(C_BasicMaskEditorIhm::EDITOR_WIDTH, C_BasicMaskEditorIhm::EDITOR_HEIGHT,
                                            "Far-horizon mask"));
        m_Editor = new C_BasicMaskEditorIhm();
        m_Window->end();
        m_Editor->setSite(&m_Site);
        m_Editor->callback(&BasicMaskEditorTest::countCallback, this);
    }
    ~BasicMaskEditorTest() override
    {
        m_Editor->getNearMaskEditor()->hide();
        m_Window->hide();
    }
    // Every test leaves a picture of the editor as it ended.
    void TearDown() override
    {
        m_Editor->getNearMaskEditor()->hide();
        TestSupport::writeScreenshot(
            *m_Window, std::string("BasicMaskEditor_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    static void countCallback(Fl_Widget*, void* self) { ++static_cast<BasicMaskEditorTest*>(self)->m_Callbacks; }

    C_BasicMaskEditorIhm& editor() { return *m_Editor; }
    void press(Fl_Widget* button) { button->do_callback(); }
    void selectLine(int n)
    {
        if (n == 0)
            editor().getPointList()->deselect();
        else
            editor().getPointList()->value(n);
        editor().getPointList()->do_callback();
    }
    void setInputs(double azimuth, double elevation)
    {
        editor().getAzimuthInput()->value(azimuth);
        editor().getElevationInput()->value(elevation);
    }
    std::vector<std::string> lines()
    {
        std::vector<std::string> texts;
        for (int n = 1; n <= editor().getPointList()->size(); ++n)
            texts.push_back(editor().getPointList()->getItemText(n));
        return texts;
    }
    int selectedLine() { return editor().getPointList()->value(); }
    // A mask file of a full turn, 10 degrees every 10 degrees from north (file
    // azimuths 0 to 350); its points in the editor's azimuths go into mask.
    std::string writeEvery10DegreesFile(Mask& mask)
    {
        std::vector<std::string> points;
        for (int a = 0; a < 360; a += 10)
        {
            points.push_back(std::to_string(a) + " 10");
            mask[a - 180.0] = 10.0;
        }
        const std::string path = m_Folder.file("every10.masque.txt");
        TestSupport::writeFile(path, maskFile(points));
        return path;
    }

    Geo::C_Earth m_Earth;
    C_PVSite m_Site;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    TestSupport::TemporaryDirectory m_Folder;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_BasicMaskEditorIhm* m_Editor = nullptr;
    int m_Callbacks = 0;
};

TEST_F(BasicMaskEditorTest, StartsWithTheTwoBoundaryPointsAndNothingSelected)
{
    EXPECT_EQ(editor().getMaskData(), (Mask{{-180.0, 0.0}, {179.0, 0.0}}));
    EXPECT_EQ(lines(), (std::vector<std::string>{" -180.00    0.00", "  179.00    0.00"}));
    EXPECT_EQ(selectedLine(), 0);
    EXPECT_EQ(editor().getAzimuthInput()->value(), 0.0);
    EXPECT_EQ(editor().getElevationInput()->value(), 0.0);
    EXPECT_FALSE(editor().isEarthLoaded());
    EXPECT_FALSE(editor().getNearMaskEditor()->shown());
    EXPECT_EQ(editor().getNearMaskEditor()->getSite(), &m_Site);
    EXPECT_EQ(editor().x(), 0);
    EXPECT_EQ(editor().w(), 990);
    EXPECT_EQ(editor().getDiagramBox()->x(), 30);
    EXPECT_EQ(editor().getDiagramBox()->y(), 35);
    EXPECT_EQ(editor().getDiagramBox()->w(), 724);
    EXPECT_EQ(editor().getDiagramBox()->h(), 364);
    // The ranges of the table of ranges: one turn, the nadir to the zenith.
    EXPECT_EQ(editor().getAzimuthInput()->minimum(), -180.0);
    EXPECT_EQ(editor().getAzimuthInput()->maximum(), 180.0);
    EXPECT_EQ(editor().getElevationInput()->minimum(), -90.0);
    EXPECT_EQ(editor().getElevationInput()->maximum(), 90.0);
    // Every control fits the site editor's tab page (460 pixels high).
    for (int i = 0; i < editor().children(); ++i)
        EXPECT_LE(editor().child(i)->y() + editor().child(i)->h(), 460) << i;
    EXPECT_EQ(m_Callbacks, 0);
}

// A point added stays chosen in the list, its numbers in the fields, so that
// a "Change the point" that follows acts on it. A direction the mask holds
// already, in whatever turn typed, is refused with the message "Change the
// point" gives: nothing changes, the pick stays where it was.
TEST_F(BasicMaskEditorTest, APointAddedStaysChosenAndOneHeldIsRefusedAsByChange)
{
    const Mask start{{-180.0, 2.0}, {30.125, 5.0}, {179.0, 0.0}};
    const auto takenAt = [](const std::string& azimuth) {
        return "A point of the mask already lies at azimuth " + azimuth +
               "\xB0: the mask is left as it was. Change or remove that point first.";
    };
    struct Case
    {
        const char* what;
        double azimuth;
        double elevation;
        Mask after;
        int selected; // the line chosen after Add (line 2 chosen before)
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"inside", -90.0, 5.0, {{-180.0, 2.0}, {-90.0, 5.0}, {30.125, 5.0}, {179.0, 0.0}}, 2, {}},
        {"after 30.125", 45.0, 1.5, {{-180.0, 2.0}, {30.125, 5.0}, {45.0, 1.5}, {179.0, 0.0}}, 3, {}},
        {"between 179 and north", 179.5, 5.0, {{-180.0, 2.0}, {30.125, 5.0}, {179.0, 0.0}, {179.5, 5.0}}, 4, {}},
        {"onto 30.125", 30.125, 7.0, start, 2, {takenAt("30.125")}},
        {"onto north typed as 180", 180.0, 4.0, start, 2, {takenAt("180")}},
        {"onto the last boundary point", 179.0, 2.0, start, 2, {takenAt("179")}},
        // Beyond the turn (set here without the fields' own refusal): nothing.
        {"before -180", -180.5, 5.0, start, 2, {}},
        {"beyond 180", 180.5, 5.0, start, 2, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        editor().setMaskData(start);
        selectLine(2);
        m_Callbacks = 0;
        m_Dialogs.m_Alerts.clear();
        setInputs(c.azimuth, c.elevation);
        press(editor().getAddPointButton());
        EXPECT_EQ(editor().getMaskData(), c.after);
        EXPECT_EQ(selectedLine(), c.selected);
        EXPECT_EQ(m_Dialogs.m_Alerts, c.told);
        const bool added = c.after != start;
        EXPECT_EQ(m_Callbacks, added ? 1 : 0);
        if (added)
        {
            // The fields show the point added, as the list holds it.
            EXPECT_EQ(editor().getAzimuthInput()->value(), c.azimuth);
            EXPECT_EQ(editor().getElevationInput()->value(), c.elevation);
        }
    }

    // One message for both buttons: Change onto 30.125 is told the same.
    editor().setMaskData(start);
    selectLine(1);
    m_Dialogs.m_Alerts.clear();
    setInputs(30.125, 7.0);
    press(editor().getModifyPointButton());
    press(editor().getAddPointButton());
    EXPECT_EQ(m_Dialogs.m_Alerts, std::vector<std::string>(2, takenAt("30.125")));
    EXPECT_EQ(editor().getMaskData(), start);

    // A point added, then changed: the change moves that point, not north.
    selectLine(1);
    setInputs(-45.0, 3.0);
    press(editor().getAddPointButton());
    setInputs(-40.0, 3.5);
    press(editor().getModifyPointButton());
    EXPECT_EQ(editor().getMaskData(), (Mask{{-180.0, 2.0}, {-40.0, 3.5}, {30.125, 5.0}, {179.0, 0.0}}));
    EXPECT_EQ(selectedLine(), 2);
}

// A point typed through the window as a designer types it: each number is
// judged when its field is left, against its range in the table of ranges; a
// refused one is told, the field keeps the number it held, and a point
// typed with it is neither added nor changed.
TEST_F(BasicMaskEditorTest, APointTypedOutsideItsRangesIsToldAndNotAdded)
{
    FltkTest::showAndWait(*m_Window);
    editor().setMaskData({{-180.0, 0.0}, {-30.0, 4.0}, {179.0, 0.0}});
    selectLine(2);
    const Mask before = editor().getMaskData();
    const auto typeInto = [this](Widget<Fl_Value_Input>* field, const std::string& keys) {
        Fl::focus(&field->input);
        field->input.position(0, field->input.size());
        FltkTest::pressKeysInWindow(*m_Window, keys);
    };
    const auto clickOn = [](Fl_Widget* button) {
        FltkTest::click(*button, button->x() + button->w() / 2, button->y() + button->h() / 2);
    };
    const std::string azimuthRefused = "Far horizon azimuth (\xB0): 200 is refused, the value must lie between -180 "
                                       "and 180. The previous value is kept.";
    const std::string elevationRefused = "Far horizon elevation (\xB0): -95 is refused, the value must lie between -90 "
                                         "and 90. The previous value is kept.";
    struct Case
    {
        const char* what;
        Widget<Fl_Value_Input>* field;
        const char* keys; // typed over the field's number, then the button clicked
        Fl_Widget* button;
        const std::string& told;
    };
    const Case cases[] = {
        {"azimuth 200, left, then Add", editor().getAzimuthInput(), "200\t", editor().getAddPointButton(),
         azimuthRefused},
        {"azimuth 200, Add clicked at once", editor().getAzimuthInput(), "200", editor().getAddPointButton(),
         azimuthRefused},
        {"elevation -95, Return, then Modify", editor().getElevationInput(), "-95\r",
         editor().getModifyPointButton(), elevationRefused},
        {"elevation -95, Modify clicked at once", editor().getElevationInput(), "-95",
         editor().getModifyPointButton(), elevationRefused},
    };
    for (const Case& c : cases)
    {
        m_Dialogs.m_Alerts.clear();
        m_Callbacks = 0;
        typeInto(c.field, c.keys);
        clickOn(c.button);
        FltkTest::settle();
        EXPECT_EQ(m_Dialogs.m_Alerts, std::vector<std::string>{c.told}) << c.what;
        EXPECT_EQ(editor().getMaskData(), before) << c.what;
        EXPECT_EQ(m_Callbacks, 0) << c.what;
        // The fields keep the selected point's numbers.
        EXPECT_EQ(editor().getAzimuthInput()->value(), -30.0) << c.what;
        EXPECT_EQ(editor().getElevationInput()->value(), 4.0) << c.what;
    }

    // Numbers within their ranges make the point, up to the limits: 180 is
    // north, the point at -180, changed.
    m_Dialogs.m_Alerts.clear();
    selectLine(1);
    typeInto(editor().getAzimuthInput(), "180\t");
    typeInto(editor().getElevationInput(), "-90");
    clickOn(editor().getModifyPointButton());
    FltkTest::settle();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    EXPECT_EQ(editor().getMaskData(), (Mask{{-180.0, -90.0}, {-30.0, 4.0}, {179.0, 0.0}}));
    EXPECT_EQ(m_Callbacks, 1);
}

TEST_F(BasicMaskEditorTest, SelectingALineShowsItsNumbers)
{
    editor().setMaskData({{-45.5, 12.25}});
    selectLine(2);
    EXPECT_EQ(editor().getAzimuthInput()->value(), -45.5);
    EXPECT_EQ(editor().getElevationInput()->value(), 12.25);
    // No line: the inputs keep what they hold.
    selectLine(0);
    EXPECT_EQ(editor().getAzimuthInput()->value(), -45.5);
    EXPECT_EQ(m_Callbacks, 0);
}

// The list shows each point as held (30.12 and 30.125 are two lines), and a
// line chosen is that point whatever its figures: "Change the point" moves it
// to the azimuth and elevation typed, "Remove the point" removes it. A point
// already at the azimuth typed is never replaced: the designer is told and
// nothing changes. Lines chosen in the list, numbers typed key by key, the
// buttons clicked, in both languages.
TEST_F(BasicMaskEditorTest, ChangeAndRemoveActOnTheChosenPointWhateverItsFigures)
{
    FltkTest::showAndWait(*m_Window);
    const Mask start{{-180.0, 0.0}, {-90.0, 3.0}, {30.12, 1.0}, {30.125, 2.0}, {179.0, 0.0}};
    const auto typeInto = [this](Widget<Fl_Value_Input>* field, const std::string& keys) {
        Fl::focus(&field->input);
        field->input.position(0, field->input.size());
        FltkTest::pressKeysInWindow(*m_Window, keys + "\t");
    };
    const auto clickOn = [this](Fl_Widget* button) {
        TestSupport::leftClick(*m_Window, button->x() + button->w() / 2, button->y() + button->h() / 2);
        FltkTest::settle();
    };
    editor().setMaskData(start);
    EXPECT_EQ(lines(), (std::vector<std::string>{" -180.00    0.00", "  -90.00    3.00", "   30.12    1.00",
                                                 "  30.125    2.00", "  179.00    0.00"}));
    // The line of 30.125 shows its numbers in the fields.
    selectLine(4);
    EXPECT_EQ(editor().getAzimuthInput()->value(), 30.125);
    EXPECT_EQ(editor().getElevationInput()->value(), 2.0);

    const std::string taken = "A point of the mask already lies at azimuth 30.125\xB0: the mask is left as it was. "
                              "Change or remove that point first.";
    struct Case
    {
        const char* what;
        int line;
        const char* azimuth;   // typed, or nullptr: the field keeps the point's
        const char* elevation; // typed, or nullptr
        Fl_Widget* button;
        Mask after;
        int selected;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"-90 moved to -92.5 at 4.75", 2, "-92.5", "4.75", editor().getModifyPointButton(),
         {{-180.0, 0.0}, {-92.5, 4.75}, {30.12, 1.0}, {30.125, 2.0}, {179.0, 0.0}}, 2, {}},
        {"30.125 given 6.5", 4, nullptr, "6.5", editor().getModifyPointButton(),
         {{-180.0, 0.0}, {-90.0, 3.0}, {30.12, 1.0}, {30.125, 6.5}, {179.0, 0.0}}, 4, {}},
        {"30.125 moved past 30.12 to 10", 4, "10", nullptr, editor().getModifyPointButton(),
         {{-180.0, 0.0}, {-90.0, 3.0}, {10.0, 2.0}, {30.12, 1.0}, {179.0, 0.0}}, 3, {}},
        {"30.12 onto 30.125", 3, "30.125", "5", editor().getModifyPointButton(), start, 3, {taken}},
        {"north typed as 180 given 7, and still chosen", 1, "180", "7", editor().getModifyPointButton(),
         {{-180.0, 7.0}, {-90.0, 3.0}, {30.12, 1.0}, {30.125, 2.0}, {179.0, 0.0}}, 1, {}},
        {"30.125 removed", 4, nullptr, nullptr, editor().getRemovePointButton(),
         {{-180.0, 0.0}, {-90.0, 3.0}, {30.12, 1.0}, {179.0, 0.0}}, 4, {}},
        {"30.12 removed", 3, nullptr, nullptr, editor().getRemovePointButton(),
         {{-180.0, 0.0}, {-90.0, 3.0}, {30.125, 2.0}, {179.0, 0.0}}, 3, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        editor().setMaskData(start);
        selectLine(c.line);
        m_Callbacks = 0;
        m_Dialogs.m_Alerts.clear();
        if (c.azimuth != nullptr)
            typeInto(editor().getAzimuthInput(), c.azimuth);
        if (c.elevation != nullptr)
            typeInto(editor().getElevationInput(), c.elevation);
        clickOn(c.button);
        EXPECT_EQ(editor().getMaskData(), c.after);
        EXPECT_EQ(m_Dialogs.m_Alerts, c.told);
        EXPECT_EQ(m_Callbacks, c.told.empty() ? 1 : 0);
        EXPECT_EQ(selectedLine(), c.selected);
    }
    TestSupport::writeScreenshot(*m_Window, "BasicMaskEditor_PointMovedEnglish");

    // Told in the screen's language, in the program's own message window.
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage("Francais");
    editor().setMaskData(start);
    selectLine(3);
    {
        TestSupport::MessageWindowAnswerer answerer("BasicMaskEditor_AzimuthTakenFrancais");
        typeInto(editor().getAzimuthInput(), "30,125");
        clickOn(editor().getModifyPointButton());
        EXPECT_EQ(answerer.messages(),
                  std::vector<std::string>{C_CaracterSetConversions::Latin1ToLocal(
                      "Un point du masque se trouve d\xE9j\xE0 \xE0 l'azimut 30,125\xB0\xA0: le masque reste tel "
                      "qu'il \xE9tait. Modifiez ou supprimez d'abord ce point.")});
    }
    EXPECT_EQ(editor().getMaskData(), start);

    // Nothing selected: nothing happens, no callback.
    m_Callbacks = 0;
    selectLine(0);
    press(editor().getModifyPointButton());
    press(editor().getRemovePointButton());
    EXPECT_EQ(m_Callbacks, 0);
    EXPECT_EQ(editor().getMaskData(), start);
}

TEST_F(BasicMaskEditorTest, RemovingKeepsTheBoundaryAndSelectsAsTheListAllows)
{
    const Mask start{{-180.0, 3.0}, {-90.0, 1.0}, {0.0, 2.0}, {90.0, 1.5}, {179.0, 4.0}};
    struct Case { const char* what; int line; Mask after; int selected; };
    const Case cases[] = {
        // From 179 at 4 to -90 (270) at 1, north lies 1 of the 91 degrees on,
        // at 4 - 3 / 91 = 3.967, held to the hundredth the list shows.
        {"north comes back where the horizon runs", 1,
         {{-180.0, 3.97}, {-90.0, 1.0}, {0.0, 2.0}, {90.0, 1.5}, {179.0, 4.0}}, 1},
        {"middle line keeps its number", 3, {{-180.0, 3.0}, {-90.0, 1.0}, {90.0, 1.5}, {179.0, 4.0}}, 3},
        // From 90 at 1.5 to north (180) at 3, 179 lies 89 of the 90 degrees on,
        // at 1.5 + 1.5 x 89 / 90 = 2.983.
        {"last line selects the one before", 5,
         {{-180.0, 3.0}, {-90.0, 1.0}, {0.0, 2.0}, {90.0, 1.5}, {179.0, 2.98}}, 4},
    };
    for (const Case& c : cases)
    {
        editor().setMaskData(start);
        m_Callbacks = 0;
        selectLine(c.line);
        press(editor().getRemovePointButton());
        EXPECT_EQ(editor().getMaskData(), c.after) << c.what;
        EXPECT_EQ(selectedLine(), c.selected) << c.what;
        EXPECT_EQ(m_Callbacks, 1) << c.what;
    }
}

// The points typed every 45 degrees from north (10) to 135 (20): the horizon
// runs from 135 at 20 straight to north at 10, so the boundary point 179,
// which nobody typed, lies on that line (20 - 10 x 44 / 45 = 10.222...),
// listed and held as 10.22, and comes back there when removed. A point typed
// at 179 or at -180 keeps its height.
TEST_F(BasicMaskEditorTest, TheBoundaryPointsLieWhereTheHorizonRunsAndTypedOnesKeepTheirHeight)
{
    const Mask typed{{-180.0, 10.0}, {-135.0, 2.0}, {-90.0, 4.0}, {-45.0, 6.0},
                     {0.0, 8.0},     {45.0, 12.0},  {90.0, 16.0}, {135.0, 20.0}};
    const double closing = 10.22;
    editor().setMaskData(typed);
    ASSERT_EQ(editor().getMaskData().size(), 9u);
    EXPECT_EQ(editor().getMaskData().at(179.0), closing);
    EXPECT_EQ(lines().back(), "  179.00   10.22");

    selectLine(9);
    press(editor().getRemovePointButton());
    ASSERT_EQ(editor().getMaskData().count(179.0), 1u);
    EXPECT_EQ(editor().getMaskData().at(179.0), closing);

    selectLine(9);
    setInputs(179.0, 30.0);
    press(editor().getModifyPointButton());
    selectLine(1);
    setInputs(-180.0, 25.0);
    press(editor().getModifyPointButton());
    EXPECT_EQ(editor().getMaskData().at(179.0), 30.0);
    EXPECT_EQ(editor().getMaskData().at(-180.0), 25.0);
    EXPECT_EQ(editor().getMaskData().size(), 9u);
}

// A new site's horizon is flat: it holds nothing a designer gave, and a file
// imported into it gives the file's horizon, 10 degrees all round, without
// a notch to 0 just west of north.
TEST_F(BasicMaskEditorTest, AFileImportedIntoANewSitesFlatHorizonIsTheFilesHorizon)
{
    Mask expected;
    const std::string path = writeEvery10DegreesFile(expected);
    m_Dialogs.answerFile(path);
    press(editor().getOpenMaskFileButton());
    EXPECT_EQ(editor().getMaskData(), expected);
    EXPECT_EQ(HorizonMask::elevationAt(editor().getMaskData(), 179.5), 10.0);
    EXPECT_EQ(m_Callbacks, 1);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

// A point added to a new site's flat horizon leaves the boundary points the
// editor placed at 0, where the flat horizon ran. A file of a full turn (10
// degrees every 10 degrees from north, 0 to 350) then merged gives north a
// point of its own; the boundary point 179, which nobody typed, follows the
// horizon it closes, on the line across north from 170 at 10 to north at 10,
// as it would come back after being removed: the horizon keeps no notch to 0
// just west of north. So too after the editor took a new site's flat horizon
// in place of another site's. A point the designer typed at 179 keeps its
// height.
TEST_F(BasicMaskEditorTest, TheBoundaryPointsTheEditorPlacedFollowAMergedFile)
{
    Mask file;
    const std::string path = writeEvery10DegreesFile(file);
    const auto addRidgePoint = [this] {
        setInputs(-75.0, 20.0);
        press(editor().getAddPointButton());
        ASSERT_EQ(editor().getMaskData(), (Mask{{-180.0, 0.0}, {-75.0, 20.0}, {179.0, 0.0}}));
    };
    const auto importFile = [this, &path] {
        m_Dialogs.answerFile(path);
        press(editor().getOpenMaskFileButton());
    };
    Mask followed = file;
    followed[-75.0] = 20.0;
    followed[179.0] = 10.0;

    // A new site's horizon, as the editor starts.
    addRidgePoint();
    importFile();
    EXPECT_EQ(editor().getMaskData(), followed);
    EXPECT_EQ(HorizonMask::elevationAt(editor().getMaskData(), 179.5), 10.0);

    // A new site's flat horizon taken after another site's.
    editor().setMaskData({{-90.0, 1.0}, {0.0, 2.0}});
    editor().setMaskData({{-180.0, 0.0}, {179.0, 0.0}});
    addRidgePoint();
    importFile();
    EXPECT_EQ(editor().getMaskData(), followed);

    // 179 typed at 5 by the designer stays.
    editor().setMaskData({{-90.0, 1.0}, {0.0, 2.0}});
    editor().setMaskData({{-180.0, 0.0}, {179.0, 0.0}});
    addRidgePoint();
    selectLine(3);
    setInputs(179.0, 5.0);
    press(editor().getModifyPointButton());
    importFile();
    Mask typed = followed;
    typed[179.0] = 5.0;
    EXPECT_EQ(editor().getMaskData(), typed);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

TEST_F(BasicMaskEditorTest, TakingTheSitesMaskKeepsTheSelectionWhereItCan)
{
    editor().setMaskData({{-90.0, 1.0}, {0.0, 2.0}, {90.0, 3.0}});
    selectLine(4);
    // The same mask, its boundary points where the horizon runs (from 90 at 3
    // to -90, 270, at 1; 179 at 3 - 2 x 89 / 180 = 2.011, held as listed):
    // list and selection untouched.
    editor().setMaskData({{-180.0, 2.0}, {-90.0, 1.0}, {0.0, 2.0}, {90.0, 3.0}, {179.0, 2.01}});
    EXPECT_EQ(selectedLine(), 4);
    EXPECT_EQ(lines().size(), 5u);
    // A shorter mask: line 1.
    editor().setMaskData({{-180.0, 1.0}, {179.0, 1.0}});
    EXPECT_EQ(selectedLine(), 1);
    // A longer one keeps line 1; with nothing selected nothing gets selected.
    editor().setMaskData({{-10.0, 1.0}});
    EXPECT_EQ(selectedLine(), 1);
    selectLine(0);
    editor().setMaskData({{-20.0, 1.0}});
    EXPECT_EQ(selectedLine(), 0);
    EXPECT_EQ(editor().getMaskData(), (Mask{{-180.0, 1.0}, {-20.0, 1.0}, {179.0, 1.0}}));
    EXPECT_EQ(m_Callbacks, 0);
}

TEST_F(BasicMaskEditorTest, MaskFileIsMergedThroughTheChooser)
{
    const std::string path = m_Folder.file("site.masque.txt");
    TestSupport::writeFile(path, maskFile({"90 3.5", "180 7", "359 1"}));
    editor().setMaskData({{-90.0, 1.0}, {45.0, 2.0}});
    m_Dialogs.answerFile(path);
    press(editor().getOpenMaskFileButton());

    // In the program's language (English here).
    ASSERT_EQ(m_Dialogs.m_Choices.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Choices[0], "The file must have been exported with Quintarn's default settings");
    ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Kind, C_FileChooserRequest::OPEN_FILE);
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Title, "Open a Quintarn mask file...");
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Filter, "Mask files\t*.masque.txt");
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Directory, "");

    // 179 is the file's. North, which the editor placed, follows the merged
    // horizon: from 179 at 1 to -90 (270) at 3.5, 1 of the 91 degrees on,
    // 1 + 2.5 / 91 = 1.027, held to the hundredth the list shows.
    EXPECT_EQ(editor().getMaskData(), (Mask{{-180.0, 1.03}, {-90.0, 3.5}, {0.0, 7.0}, {45.0, 2.0}, {179.0, 1.0}}));
    EXPECT_EQ(lines().size(), 5u);
    EXPECT_EQ(m_Callbacks, 1);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

TEST_F(BasicMaskEditorTest, RefusedOrCancelledImportLeavesTheMaskAndStillFiresTheCallback)
{
    const Mask before{{-180.0, 0.0}, {-90.0, 1.0}, {179.0, 0.0}};
    struct Case { const char* what; std::string content; const char* reported; };
    const Case cases[] = {
        {"wrong header", "Autre fichier\n" + maskFile({"90 3.5", "359 1"}), "line 1:"},
        {"too short", maskFile({"90 3.5"}), "20 lines"},
    };
    for (const Case& c : cases)
    {
        editor().setMaskData(before);
        m_Callbacks = 0;
        m_Dialogs.m_Alerts.clear();
        const std::string path = m_Folder.file("bad.masque.txt");
        TestSupport::writeFile(path, c.content);
        m_Dialogs.answerFile(path);
        press(editor().getOpenMaskFileButton());
        EXPECT_EQ(editor().getMaskData(), before) << c.what;
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << c.what;
        EXPECT_NE(m_Dialogs.m_Alerts[0].find(c.reported), std::string::npos) << c.what << ": " << m_Dialogs.m_Alerts[0];
        EXPECT_EQ(m_Callbacks, 1) << c.what;
    }

    m_Callbacks = 0;
    m_Dialogs.m_Alerts.clear();
    m_Dialogs.cancelNextFileRequest();
    press(editor().getOpenMaskFileButton());
    EXPECT_EQ(editor().getMaskData(), before);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_EQ(m_Callbacks, 1);
}

TEST_F(BasicMaskEditorTest, BadPointLinesAreSkippedAndListedTheOthersMerged)
{
    // The points that would make the mask's mean infinite are refused, the
    // good lines of the same file are merged.
    const std::string path = m_Folder.file("far.masque.txt");
    TestSupport::writeFile(path, maskFile({"90 3.5", "-1e308 10", "cent quatre-vingts 7", "1e308 10", "359 1"}));
    editor().setMaskData({{-180.0, 0.0}, {-90.0, 1.0}, {179.0, 0.0}});
    m_Callbacks = 0;
    m_Dialogs.answerFile(path);
    press(editor().getOpenMaskFileButton());

    EXPECT_EQ(editor().getMaskData(), (Mask{{-180.0, 0.0}, {-90.0, 3.5}, {179.0, 1.0}}));
    EXPECT_EQ(lines().size(), 3u);
    EXPECT_EQ(m_Callbacks, 1);
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    const std::string& alert = m_Dialogs.m_Alerts[0];
    EXPECT_EQ(alert.rfind(editor().getString("LABEL_MASKFILE_SKIPPED_LINES"), 0), 0u) << alert;
    EXPECT_NE(alert.find(path), std::string::npos) << alert;
    for (const char* reported : {"line 21: the azimuth -1e+308", "line 22: does not begin", "line 23: the azimuth 1e+308"})
        EXPECT_NE(alert.find(reported), std::string::npos) << reported << " in " << alert;
    EXPECT_EQ(alert.find("line 20"), std::string::npos) << alert;
}

TEST_F(BasicMaskEditorTest, AutomaticMaskReplacesTheMaskWithTheTerrainsSkyline)
{
    editor().setEarthFileName(TerrainTest::earthFile(m_Folder, "ridge"));
    editor().setMaskData({{-45.0, 30.0}, {10.5, 2.0}});
    m_Dialogs.answerChoice(REPLACE_ANSWER);
    press(editor().getAutomaticMaskButton());

    ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts[0];
    ASSERT_EQ(m_Dialogs.m_Choices.size(), 2u);
    EXPECT_EQ(m_Dialogs.m_Choices[0], editor().getString("LABEL_MASKAUTO_REPLACE"));
    EXPECT_EQ(m_Dialogs.m_Choices[1], editor().getString("LABEL_DBWILLLOAD"));
    EXPECT_TRUE(editor().isEarthLoaded());
    const Mask& mask = editor().getMaskData();
    ASSERT_EQ(mask.size(), 360u);
    EXPECT_EQ(mask.begin()->first, -180.0);
    EXPECT_EQ(mask.rbegin()->first, 179.0);
    EXPECT_EQ(mask.count(10.5), 0u);
    // The ridge stands north of the site (2.5 degrees and more), flat ground
    // south (slightly below the horizon): the terrain horizon's own tests
    // check the angles against an independent model.
    EXPECT_GT(mask.at(-180.0), 2.5);
    EXPECT_LT(mask.at(0.0), 0.0);
    EXPECT_EQ(editor().computeHorizonElevation(0.0) * Units::RAD_TO_DEG, mask.at(-180.0));
    EXPECT_EQ(lines().size(), 360u);
    EXPECT_EQ(m_Callbacks, 1);
    EXPECT_TRUE(m_Window->active());

    // A second run loads nothing: it only asks before replacing the points.
    m_Dialogs.answerChoice(REPLACE_ANSWER);
    press(editor().getAutomaticMaskButton());
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 3u);
    EXPECT_EQ(m_Dialogs.m_Choices[2], editor().getString("LABEL_MASKAUTO_REPLACE"));
    EXPECT_EQ(m_Callbacks, 2);
}

// The question before hand-entered points are replaced: Cancel is the button
// Enter presses, Escape and the close box answer Cancel too, and only the
// "Replace" button replaces.
TEST_F(BasicMaskEditorTest, AutomaticMaskAsksBeforeReplacingPointsAndCancelKeepsThem)
{
    editor().setEarthFileName(TerrainTest::earthFile(m_Folder, "ridge"));
    const Mask entered{{-180.0, 0.0}, {-45.0, 30.0}, {10.5, 2.0}, {179.0, 0.0}};
    const struct
    {
        Mask mask;
        bool asked;
    } cases[] = {
        {entered, true},
        {{{-180.0, 3.0}, {179.0, 0.0}}, true}, // a boundary raised by hand
        {{{-180.0, 0.0}, {179.0, 0.0}}, false},
        {{}, false},
    };
    const struct
    {
        const char* way;
        int answer;
    } keeping[] = {{"Escape or the close box", ESCAPE_ANSWER}, {"Enter", ENTER_ANSWER}};
    for (const auto& c : cases)
    {
        for (const auto& k : keeping)
        {
            SCOPED_TRACE(std::to_string(c.mask.size()) + " points, " + k.way);
            editor().setMaskData(c.mask);
            m_Callbacks = 0;
            m_Dialogs.m_Choices.clear();
            m_Dialogs.m_ChoiceButtons.clear();
            // Nothing scripted: the question gets the seam's default answer.
            m_Dialogs.m_DefaultChoice = k.answer;
            press(editor().getAutomaticMaskButton());
            if (c.asked)
            {
                ASSERT_EQ(m_Dialogs.m_Choices,
                          std::vector<std::string>{editor().getString("LABEL_MASKAUTO_REPLACE")});
                const std::vector<std::string>& buttons = m_Dialogs.m_ChoiceButtons[0];
                EXPECT_EQ(buttons[ENTER_ANSWER], editor().getString("LABEL_CANCEL"));
                EXPECT_TRUE(buttons[ESCAPE_ANSWER].empty() ||
                            buttons[ESCAPE_ANSWER] == editor().getString("LABEL_CANCEL"));
                EXPECT_EQ(buttons[REPLACE_ANSWER], editor().getString("LABEL_MASKAUTO_CONFIRM"));
                EXPECT_EQ(editor().getMaskData(), c.mask);
                EXPECT_EQ(m_Callbacks, 0);
                EXPECT_FALSE(editor().isEarthLoaded());
            }
            else
            {
                // A flat horizon has nothing to lose: the terrain's replaces it.
                EXPECT_EQ(std::count(m_Dialogs.m_Choices.begin(), m_Dialogs.m_Choices.end(),
                                     editor().getString("LABEL_MASKAUTO_REPLACE")),
                          0);
                EXPECT_EQ(editor().getMaskData().size(), 360u);
            }
        }
    }
    m_Dialogs.m_DefaultChoice = ESCAPE_ANSWER;
}

// The question says what the automatic horizon is when no terrain relief is
// installed, in both languages; pictured as the program shows it.
TEST_F(BasicMaskEditorTest, TheReplaceQuestionNamesTheSeaLevelHorizon)
{
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* seaLevel;
        const char* picture;
    } languages[] = {{"English", "sea-level horizon", "mask-editor-terrain-question"},
                     {"Francais", "horizon au niveau de la mer", "mask-editor-terrain-question-fr"}};
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        editor().setMaskData({{-180.0, 0.0}, {-45.0, 30.0}, {179.0, 0.0}});
        m_Dialogs.m_Choices.clear();
        m_Dialogs.m_ChoiceButtons.clear();
        press(editor().getAutomaticMaskButton());
        ASSERT_EQ(m_Dialogs.m_Choices.size(), 1u);
        const std::string& question = m_Dialogs.m_Choices[0];
        EXPECT_NE(question.find(l.seaLevel), std::string::npos) << question;
        const std::vector<std::string>& buttons = m_Dialogs.m_ChoiceButtons[0];
        C_MessageWindow shown(question, buttons[0], buttons[1], buttons[2]);
        shown.placeOver(m_Window.get());
        FltkTest::showAndWait(shown.window());
        TestSupport::writeScreenshot(shown.window(), l.picture);
        shown.window().hide();
    }
}

TEST_F(BasicMaskEditorTest, MissingOrDamagedTerrainIsReportedAndLeavesTheMask)
{
    const std::string flat = TestSupport::readFile(TerrainTest::earthFile(m_Folder, "flat"));
    std::string missingTile = flat;
    missingTile.replace(missingTile.find("N44E005.mntz"), 12, "N44E009.mntz");
    TestSupport::writeFile(m_Folder.file("missing_tile.xml"), missingTile);
    TestSupport::writeFile(m_Folder.file("damaged.xml"), "<?xml version=\"1.0\"?>\n<boost_serialization");
    // A geoid whose coefficient file is not there.
    std::string missingGeoid = flat;
    const std::string noGeoid = "<m_pGeoidCalculator class_id=\"-1\"></m_pGeoidCalculator>";
    missingGeoid.replace(missingGeoid.find(noGeoid), noGeoid.size(),
                         "<m_pGeoidCalculator class_id=\"7\" class_name=\"Geo::C_NIMA_EGM96_Calculator\" "
                         "tracking_level=\"1\" version=\"0\" object_id=\"_2\">\n"
                         "<I_GeoidCalculator class_id=\"8\" tracking_level=\"0\" version=\"0\"></I_GeoidCalculator>\n"
                         "<m_EGM96_DataFileName>" + m_Folder.file("missing_egm96.bin") +
                         "</m_EGM96_DataFileName>\n</m_pGeoidCalculator>");
    TestSupport::writeFile(m_Folder.file("missing_geoid.xml"), missingGeoid);

    const Mask before{{-180.0, 0.0}, {-90.0, 1.0}, {179.0, 0.0}};
    for (const char* name : {"missing.xml", "damaged.xml", "missing_tile.xml", "missing_geoid.xml"})
    {
        C_BasicMaskEditorIhm fresh;
        fresh.setSite(&m_Site);
        fresh.setMaskData(before);
        fresh.callback(&BasicMaskEditorTest::countCallback, this);
        m_Callbacks = 0;
        m_Dialogs.m_Alerts.clear();
        m_Dialogs.m_Choices.clear();
        fresh.setEarthFileName(m_Folder.file(name));
        m_Dialogs.answerChoice(REPLACE_ANSWER);
        fresh.getAutomaticMaskButton()->do_callback();
        EXPECT_EQ(m_Dialogs.m_Choices.size(), 2u) << name; // the question and the loading message
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u) << name;
        EXPECT_EQ(fresh.getMaskData(), before) << name;
        EXPECT_EQ(m_Callbacks, 0) << name;
        EXPECT_TRUE(m_Window->active()) << name;
    }

    // A model that failed to load is asked for again on the next run.
    m_Dialogs.m_Choices.clear();
    editor().setMaskData({}); // a flat horizon: nothing to ask before replacing it
    editor().setEarthFileName(m_Folder.file("missing.xml"));
    press(editor().getAutomaticMaskButton());
    EXPECT_FALSE(editor().isEarthLoaded());
    editor().setEarthFileName(TerrainTest::earthFile(m_Folder, "flat"));
    press(editor().getAutomaticMaskButton());
    EXPECT_TRUE(editor().isEarthLoaded());
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 2u);
    EXPECT_EQ(editor().getMaskData().size(), 360u);
}

TEST_F(BasicMaskEditorTest, NearMaskWindowOpensAfterTheWarningAndRedrawsTheDiagramOnOk)
{
    C_PVSite other;
    editor().setSite(&other);
    editor().setSite(&m_Site);
    EXPECT_EQ(editor().getSite(), &m_Site);
    EXPECT_EQ(editor().getNearMaskEditor()->getSite(), &m_Site);

    press(editor().getNearMaskEditorButton());
    ASSERT_EQ(m_Dialogs.m_Choices.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Choices[0], editor().getString("LABEL_CLOSEMASKSEDITORWARNING"));
    C_MaskSceneEditorWidget& scene = *editor().getNearMaskEditor();
    EXPECT_TRUE(scene.shown());
    EXPECT_TRUE(scene.modal());
    EXPECT_EQ(scene.x(), (Fl::w() - scene.w()) / 2);
    EXPECT_EQ(scene.y(), (Fl::h() - scene.h()) / 2);

    // OK runs the editor's handler, then hides the window; the mask is untouched.
    press(scene.getAddButton());
    EXPECT_EQ(scene.getMaskingObjects().size(), 1u);
    press(scene.getOkButton());
    EXPECT_FALSE(scene.shown());
    EXPECT_EQ(editor().getMaskData(), (Mask{{-180.0, 0.0}, {179.0, 0.0}}));
    EXPECT_EQ(m_Callbacks, 0);

    // The window frame's close control (FLTK runs the window callback on
    // FL_CLOSE) closes it too.
    press(editor().getNearMaskEditorButton());
    EXPECT_TRUE(scene.shown());
    const int event = Fl::e_number;
    Fl::e_number = FL_CLOSE;
    scene.do_callback();
    Fl::e_number = event;
    EXPECT_FALSE(scene.shown());
    EXPECT_EQ(scene.getMaskingObjects().size(), 1u);
}

// ------------------------------------------------------------ drawing

class BasicMaskEditorDrawingTest : public BasicMaskEditorTest
{
protected:
    // The pixel at azimuth A (degrees from north) and elevation E of the diagram.
    Rgb at(const SceneTest::WindowPixels& pixels, double azimuth, double elevation)
    {
        const int x = editor().getDiagramBox()->x(), y = editor().getDiagramBox()->y();
        return pixels.at(static_cast<int>(x + 2 + 2 * azimuth), static_cast<int>(y + 361 - 4 * elevation));
    }
};

TEST_F(BasicMaskEditorDrawingTest, DiagramShowsTheMaskTheSunPathsAndTheNearObstacles)
{
    // A hill in the south-east up to 20 degrees, 5 degrees elsewhere in the east.
    editor().setMaskData({{-180.0, 0.0}, {-120.0, 5.0}, {-60.0, 5.0}, {-40.0, 20.0}, {-20.0, 5.0}, {0.0, 0.0}});
    // A building 15 m north-west of the site.
    press(editor().getNearMaskEditorButton());
    C_MaskSceneEditorWidget& scene = *editor().getNearMaskEditor();
    press(scene.getAddButton());
    scene.getObjectNorthSlider()->value(15.0);
    scene.getObjectNorthSlider()->do_callback();
    scene.getObjectEastSlider()->value(-15.0);
    scene.getObjectEastSlider()->do_callback();
    press(scene.getOkButton());

    SceneTest::showAndDraw(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "BasicMaskEditor");
    SceneTest::WindowPixels pixels(*m_Window);
    ASSERT_FALSE(pixels.empty());

    const Rgb darkRed = colorOf(72), red = colorOf(88), white = colorOf(255);
    // Below the skyline (mask azimuth -40 is 140 from north, at 20 degrees): filled.
    EXPECT_EQ(at(pixels, 140.0, 10.0), darkRed);
    EXPECT_EQ(at(pixels, 70.0, 2.0), darkRed);
    // Above it and in the west where the mask is 0: the white box.
    EXPECT_NE(at(pixels, 140.0, 30.5), darkRed);
    EXPECT_NE(at(pixels, 250.0, 1.5), darkRed);
    // The building (north-west, some 45 degrees from north-west, close: high
    // in the sky) shows in red somewhere in the 290-330 degree band.
    const int x = editor().getDiagramBox()->x(), y = editor().getDiagramBox()->y();
    EXPECT_TRUE(pixels.contains(red, x + 2 + 2 * 280, y + 40, x + 2 + 2 * 340, y + 355));
    // The June noon sun at 44.5N stands near 69 degrees above the south: its
    // black path runs there (looked for at azimuth 186, off the grid lines,
    // between the grid rows of 65 and 70 degrees).
    bool blackNearJuneNoon = false;
    for (int row = y + 82; row <= y + 95; ++row)
        for (int col = x + 2 + 372 - 1; col <= x + 2 + 372 + 1; ++col)
            blackNearJuneNoon = blackNearJuneNoon || pixels.at(col, row) == colorOf(56);
    EXPECT_TRUE(blackNearJuneNoon);
    // Outside the paths, high in the sky in the north: white.
    EXPECT_EQ(at(pixels, 10.0, 82.2), white);
}

// The far horizon closes at north: from its last point (179 at 2) the
// skyline rises to north's 6 degrees at the right edge, as it stands at the
// left edge, with no step there. Pictures in English and in French.
TEST_F(BasicMaskEditorDrawingTest, TheSkylineClosesAtNorthWithoutAStep)
{
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(language);
        editor().setMaskData({{-180.0, 6.0}, {-90.0, 2.0}, {90.0, 2.0}, {179.0, 2.0}});
        SceneTest::showAndDraw(*m_Window);
        TestSupport::writeScreenshot(*m_Window, std::string("BasicMaskEditor_NorthClosed") + language);
        SceneTest::WindowPixels pixels(*m_Window);
        ASSERT_FALSE(pixels.empty());
        const Rgb darkRed = colorOf(72);
        // Half a degree either side of north the skyline stands near 5.5
        // (left, from 6 to 2 over 90 degrees) and 4 (right, from 2 to 6 over
        // the last degree): filled at 3.5 on both edges, open at 6.5.
        EXPECT_EQ(at(pixels, 0.5, 3.5), darkRed);
        EXPECT_EQ(at(pixels, 359.5, 3.5), darkRed);
        EXPECT_NE(at(pixels, 0.5, 6.5), darkRed);
        EXPECT_NE(at(pixels, 359.5, 6.5), darkRed);
    }
}

// A site in the southern hemisphere and one in the tropics, whose sun passes
// north (the diagram's left and right edges): every sun line is cut where it
// passes north, so no drawn segment runs across more than half the diagram
// (360 pixels), and every position is drawn: 144 a day for each month, 13 for
// each hour's loop. The noon loop is cut once at every passage north of its
// months' noon sun (from python3-ephem).
TEST_F(BasicMaskEditorDrawingTest, SunPathsThatPassNorthAreCutAtTheDiagramsEdges)
{
    const Fl_Color black = 56, red = 88;
    for (const TestSupport::NorthCrossingSite& where : TestSupport::northCrossingSites())
    {
        SCOPED_TRACE(where.name);
        where.place(m_Site, m_Earth);
        SceneTest::showAndDraw(*m_Window);
        TestSupport::writeScreenshot(*m_Window, "BasicMaskEditor_" + where.name);
        std::vector<RecordingChartPainter::Call> calls;
        {
            // One drawing of the window, recorded.
            RecordingChartPainter painter;
            m_Window->redraw();
            Fl::flush();
            calls = painter.calls();
        }

        Fl_Color colour = 0;
        std::size_t dayPoints = 0, loopPoints = 0;
        int noonPieces = 0;
        for (const RecordingChartPainter::Call& call : calls)
        {
            if (call.kind == "color")
                colour = static_cast<Fl_Color>(call.numbers[0]);
            if (call.kind != "polyline")
                continue;
            (colour == black ? dayPoints : loopPoints) += call.points.size();
            noonPieces += colour == red ? 1 : 0;
            for (std::size_t i = 1; i < call.points.size(); ++i)
                EXPECT_LE(std::abs(call.points[i].x - call.points[i - 1].x), 360)
                    << "colour " << colour << " from x " << call.points[i - 1].x << " to " << call.points[i].x;
        }
        EXPECT_EQ(dayPoints, 12u * 144u);
        EXPECT_EQ(loopPoints, 24u * 13u);
        EXPECT_EQ(noonPieces, 1 + where.noonLoopCrossings());
    }
}

TEST_F(BasicMaskEditorDrawingTest, ASiteBehindUniversalTimeKeepsItsLeadersAndNoonInTheSky)
{
    // 40.7 N, 74 W, five hours behind UT: at 10:00 to 10:40 and 14:08 to
    // 14:48 of its own clock the sun stands 15 degrees up or more all year.
    m_Site.setGeoPoint(Geo::C_GeoPoint(40.7 * Units::DEG_TO_RAD, -74.0 * Units::DEG_TO_RAD, 0.0, 0,
                                       Geo::WGS84_System, m_Earth));
    m_Site.setGMT_Offset(-5.0);
    SceneTest::showAndDraw(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "BasicMaskEditor_UtcMinus5");
    SceneTest::WindowPixels pixels(*m_Window);
    ASSERT_FALSE(pixels.empty());
    const int x = editor().getDiagramBox()->x(), y = editor().getDiagramBox()->y();
    // No leader line (dark green) runs within 10 degrees of the horizon...
    EXPECT_FALSE(pixels.contains(colorOf(60), x, y + 361 - 4 * 10, x + 723, y + 363));
    // ...and the noon loop (red) stands near the south (azimuth 180, column
    // x + 362), not on the morning side.
    EXPECT_TRUE(pixels.contains(colorOf(88), x + 2 + 2 * 174, y + 60, x + 2 + 2 * 186, y + 361 - 4 * 20));
    EXPECT_FALSE(pixels.contains(colorOf(88), x + 2, y + 2, x + 2 + 2 * 165, y + 361));
}
// A ridge 35 degrees high over north, from 60 degrees either side of it, lies
// behind the names of January and December (some 32 degrees up, 30 to 55
// degrees either side of north) and the leader lines that reach them: every
// month's name is drawn over the horizon's fill on a background of its own,
// its letters in the label colour, and every leader line reaches the name it
// points at. A northern site and a southern one (whose sun passes north), in
// both languages.
TEST_F(BasicMaskEditorDrawingTest, MonthNamesAndTheirLeadersStayReadableOverTheHorizon)
{
    struct Where { const char* name; double latitude, longitude, offset; };
    const Where sites[] = {{"North", 44.5, 5.5, 1.0}, {"South", -45.9, 170.5, 12.0}};
    const Rgb darkRed = colorOf(72), darkGreen = colorOf(60);
    // The letters, smoothed at their edges: pixels near black, as neither the
    // fill nor the white sky is.
    const auto lettersIn = [](const SceneTest::WindowPixels& pixels, int x0, int y0, int x1, int y1) {
        for (int row = y0; row <= y1; ++row)
            for (int col = x0; col <= x1; ++col)
            {
                const Rgb c = pixels.at(col, row);
                if (std::max({c.r, c.g, c.b}) < 80)
                    return true;
            }
        return false;
    };
    const TestSupport::EnglishAfterwards back;
    for (const Where& where : sites)
        for (const char* language : {"English", "Francais"})
        {
            SCOPED_TRACE(std::string(where.name) + " " + language);
            I_StringsLocalizer::setLanguage(language);
            m_Site.setGeoPoint(Geo::C_GeoPoint(where.latitude * Units::DEG_TO_RAD, where.longitude * Units::DEG_TO_RAD,
                                               0.0, 0, Geo::WGS84_System, m_Earth));
            m_Site.setGMT_Offset(where.offset);
            editor().setMaskData(
                {{-180.0, 35.0}, {-120.0, 35.0}, {-90.0, 0.0}, {90.0, 0.0}, {120.0, 35.0}, {179.0, 35.0}});
            SceneTest::showAndDraw(*m_Window);
            TestSupport::writeScreenshot(*m_Window,
                                         std::string("BasicMaskEditor_RidgeOverNorth") + where.name + language);
            SceneTest::WindowPixels pixels(*m_Window);
            ASSERT_FALSE(pixels.empty());
            const int x = editor().getDiagramBox()->x(), y = editor().getDiagramBox()->y();
            const FarMaskDiagram::C_DiagramMapping mapping{x, y};
            // The ridge is drawn: filled below it beside north, on both edges.
            EXPECT_EQ(at(pixels, 20.0, 20.0), darkRed);
            EXPECT_EQ(at(pixels, 340.0, 20.0), darkRed);
            const std::vector<FarMaskDiagram::Polyline> leaders =
                FarMaskDiagram::leaderLines(m_Site, mapping);
            const char* const months[12] = {"LABEL_JANUARY", "LABEL_FEBRUARY", "LABEL_MARCH",    "LABEL_APRIL",
                                            "LABEL_MAY",     "LABEL_JUNE",     "LABEL_JULY",     "LABEL_AUGUST",
                                            "LABEL_SEPTEMBER", "LABEL_OCTOBER", "LABEL_NOVEMBER", "LABEL_DECEMBER"};
            for (int m = 0; m < 12; ++m)
            {
                SCOPED_TRACE(m);
                // The month's name lies right of its box (which ends at x + 65
                // on the left, x + 605 on the right), as wide as its letters,
                // on the row of its leader's end.
                const std::string name = C_CaracterSetConversions::Latin1ToLocal(editor().getString(months[m]));
                fl_font(FL_HELVETICA, 10);
                const int width = static_cast<int>(fl_width(name.c_str()));
                const int left = m < 6 ? x + 65 : x + 605;
                const int row = static_cast<int>(FarMaskDiagram::leaderEnd(m, mapping).second);
                EXPECT_FALSE(pixels.contains(darkRed, left, row - 5, left + width, row + 4)) << name;
                EXPECT_TRUE(lettersIn(pixels, left, row - 5, left + width, row + 4)) << name;
            }
            // Each leader line shows where it meets its name.
            for (const FarMaskDiagram::Polyline& line : leaders)
            {
                const int ex = static_cast<int>(line.back().first), ey = static_cast<int>(line.back().second);
                EXPECT_TRUE(pixels.contains(darkGreen, ex - 3, ey - 3, ex + 3, ey + 3)) << ex << ", " << ey;
            }
        }
}
} // namespace
