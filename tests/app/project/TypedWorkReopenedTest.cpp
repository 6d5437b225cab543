// What a designer typed comes back when the project is opened again: a
// yearly ageing typed with the field editor's "Auto" unticked, and far-horizon
// points moved and changed in the site's mask editor. Typed, ticked and
// clicked through the project screen's windows, saved with its Save button,
// then opened again in this program and in a new run of the real program
// (build/bin/Orventa), which shows the ageing unticked as typed, the points as
// moved, and the same results.

#include "ProjectScreenTestSupport.h"
#include "SampleProjectFile.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "app/project/ProgramRun.h"
#include "app/site/C_BasicMaskEditorIhm.h"
#include "app/site/C_PVSiteIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "foundation/C_CaracterSetConversions.h"
#include "model/pv/C_PVProject.h"
#include "support/EnglishAfterwards.h"
#include "support/PointerActions.h"

#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Tabs.H>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{
using Mask = std::map<double, double>;

class TypedWorkReopened : public ProjectScreenTest::Fixture
{
protected:
    // Opens the project file through the screen's Load button.
    void load(C_PVProjectIhm& screen, const std::string& file)
    {
        m_Dialogs.answerFile(file);
        screen.m_LoadButton->do_callback();
        ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    }

    static C_PVField2Ihm& fieldEditor(C_PVProjectIhm& screen)
    {
        return screen.m_FieldsGroupEditor->fieldPage().getFieldEditor();
    }

    static C_BasicMaskEditorIhm& maskEditor(C_PVProjectIhm& screen)
    {
        return *screen.m_SiteSelector->m_ObjectIhm->m_MaskEditor;
    }

    // A left click in the middle of the widget, through its window.
    static void clickOn(Fl_Widget& widget)
    {
        TestSupport::leftClick(*widget.window(), widget.x() + widget.w() / 2, widget.y() + widget.h() / 2);
        FltkTest::settle();
    }

    // The field's text replaced by keys typed through its window, then left with Tab.
    static void typeInto(Fl_Value_Input& field, const std::string& keys)
    {
        Fl::focus(&field.input);
        field.input.position(0, field.input.size());
        FltkTest::pressKeysInWindow(*field.window(), keys + "\t");
        FltkTest::settle();
    }

    // The line of the mask editor's list that holds the point at that azimuth, chosen.
    static void chooseLine(C_BasicMaskEditorIhm& editor, const std::string& line)
    {
        Fl_Hold_Browser& list = *editor.getPointList();
        for (int n = 1; n <= list.size(); ++n)
            if (line == list.text(n))
            {
                list.value(n);
                FltkTest::userEdit(list);
                return;
            }
        ADD_FAILURE() << "no line \"" << line << "\"";
    }

    static std::vector<std::string> listed(C_BasicMaskEditorIhm& editor)
    {
        std::vector<std::string> lines;
        for (int n = 1; n <= editor.getPointList()->size(); ++n)
            lines.push_back(editor.getPointList()->text(n));
        return lines;
    }
};

TEST_F(TypedWorkReopened, ATypedAgeingAndMovedHorizonPointsComeBackInANewRun)
{
    const std::string sample = ProjectTest::sampleProjectFile();
    ASSERT_FALSE(sample.empty()) << "no sample project shipped";
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* ageing;    // 0.45 % a year as the language writes it
        const char* azimuth;   // -92.5
        const char* elevation; // 4.75
        const char* point;     // 30.125
    } languages[] = {{"English", "0.45", "-92.5", "4.75", "30.125"}, {"Francais", "0,45", "-92,5", "4,75", "30,125"}};
    // The sample's far horizon; the designer moves its point at -90 to -92.5
    // at 4.75, adds one at 30.125 and raises it to 6.5.
    const Mask sampleHorizon{{-180.0, 2.0}, {-120.0, 3.0}, {-90.0, 5.0}, {-60.0, 3.0},
                             {0.0, 1.0},    {60.0, 2.0},    {120.0, 2.0}, {179.0, 2.0}};
    const Mask moved{{-180.0, 2.0}, {-120.0, 3.0}, {-92.5, 4.75}, {-60.0, 3.0}, {0.0, 1.0},
                     {30.125, 6.5}, {60.0, 2.0},   {120.0, 2.0},  {179.0, 2.0}};
    const std::vector<std::string> movedLines{" -180.00    2.00", " -120.00    3.00", "  -92.50    4.75",
                                              "  -60.00    3.00", "    0.00    1.00", "  30.125    6.50",
                                              "   60.00    2.00", "  120.00    2.00", "  179.00    2.00"};
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(std::string(l.language));
        C_OrventaPreferences::setShowSplashScreenOnStartup(false);
        C_PVProjectIhm& screen = makeScreen();
        showWindow();
        load(screen, sample);
        ASSERT_EQ(screen.project().getPVFields().getFieldsCount(), 1u);
        ASSERT_EQ(screen.project().getPVSite().getMaskData(), sampleHorizon);

        // The field editor, opened from the fields page: its sample field
        // follows its module's guarantee, Auto ticked. Unticked, 0.45 typed, OK.
        screen.m_Tabs->value(screen.m_PVFieldsPage);
        C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
        fields.fieldsList().select(1);
        FltkTest::userEdit(fields.fieldsList());
        clickOn(fields.fieldPage().editButton());
        C_PVField2Ihm& editor = fieldEditor(screen);
        editor.tabs().value(&editor.basicPage());
        FltkTest::showAndWait(editor);
        ASSERT_EQ(1, editor.agingAutoButton().value());
        clickOn(editor.agingAutoButton());
        ASSERT_EQ(0, editor.agingAutoButton().value());
        typeInto(editor.agingInput(), l.ageing);
        EXPECT_DOUBLE_EQ(screen.project().getPVFields().getField(0).getPerYearModulePerformanceDecreaseCoefficient(),
                         0.0045);
        TestSupport::writeScreenshot(editor, std::string("typed-ageing-") + l.language);
        clickOn(editor.okButton());
        EXPECT_FALSE(editor.visible());

        // The site's far horizon, its lock opened: a point added at 30.125,
        // the one at -90 moved, the one at 30.125 raised.
        screen.m_Tabs->value(screen.m_SitePage);
        screen.m_SiteSelector->toggleEditionLock();
        C_PVSiteIhm& site = *screen.m_SiteSelector->m_ObjectIhm;
        site.m_Tabs->value(site.m_MaskEditor->parent());
        FltkTest::settle();
        C_BasicMaskEditorIhm& mask = maskEditor(screen);
        typeInto(*mask.getAzimuthInput(), l.point);
        typeInto(*mask.getElevationInput(), "2");
        clickOn(*mask.getAddPointButton());
        chooseLine(mask, "  -90.00    5.00");
        typeInto(*mask.getAzimuthInput(), l.azimuth);
        typeInto(*mask.getElevationInput(), l.elevation);
        clickOn(*mask.getModifyPointButton());
        chooseLine(mask, "  30.125    2.00");
        typeInto(*mask.getElevationInput(), "6.5");
        clickOn(*mask.getModifyPointButton());
        EXPECT_EQ(listed(mask), movedLines);
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        screenshot(std::string("typed-far-horizon-") + l.language);

        // Saved, with the results it shows.
        const std::string file = m_DataBase.file(std::string("typed work ") + l.language + ".orventa");
        m_Dialogs.answerFile(file);
        screen.m_SaveButton->do_callback();
        ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        const C_ResultsIhm& results = *screen.m_ResultsIhm;
        const std::string yearAC = results.yearACProductionOutput().getText();
        const std::string netPresentValue = results.netPresentValueOutput().getText();
        const double yearACValue = results.yearACProductionOutput().getValue();
        const double netPresentValueValue = results.netPresentValueOutput().getValue();

        // The file holds what was typed.
        {
            C_PVProject saved;
            saved.loadFromBinaryFile(file);
            EXPECT_DOUBLE_EQ(saved.getPVFields().getField(0).getPerYearModulePerformanceDecreaseCoefficient(), 0.0045);
            EXPECT_EQ(saved.getPVSite().getMaskData(), moved);
        }

        // Opened again in this run, over the project shown: the field editor
        // shows the ageing typed, unticked, the mask editor the points moved.
        load(screen, sample);
        load(screen, file);
        EXPECT_EQ(0, fieldEditor(screen).agingAutoButton().value());
        EXPECT_DOUBLE_EQ(fieldEditor(screen).agingInput().value(), 0.45);
        EXPECT_EQ(listed(maskEditor(screen)), movedLines);
        EXPECT_EQ(results.yearACProductionOutput().getText(), yearAC);
        EXPECT_EQ(results.netPresentValueOutput().getText(), netPresentValue);

        // Opened in a new run of the program, which shows the field editor,
        // the mask editor and the results, then saves the project again.
        ProgramRun::C_Home home;
        ProgramRun::writePreferences(home, l.language, false);
        const std::string resaved = home.documents() + "/resaved.orventa";
        const ProgramRun::C_Outcome outcome = ProgramRun::run(
            home, {file},
            {"field-editor", "far-mask", "results", "answer-file " + resaved, "press save", "quit"});
        ASSERT_TRUE(outcome.m_Ended);
        EXPECT_EQ(outcome.m_ExitCode, 0) << outcome.m_Errors;
        ASSERT_EQ(outcome.logged("done").size(), 6u) << outcome.m_Errors;
        EXPECT_EQ(outcome.logged("alert"), std::vector<std::string>{});
        EXPECT_EQ(outcome.logged("ageing-auto"), std::vector<std::string>{"0"});
        // Every figure shows its decimals after a point, in French too.
        EXPECT_EQ(outcome.logged("ageing"), std::vector<std::string>{"0.45"});
        EXPECT_EQ(outcome.logged("mask-point"), movedLines);
        EXPECT_EQ(outcome.shown("YearACProduction"), yearAC);
        EXPECT_EQ(outcome.shown("NetPresentValue"), netPresentValue);
        EXPECT_NEAR(outcome.value("YearACProduction"), yearACValue, 1e-9 * std::fabs(yearACValue));
        EXPECT_NEAR(outcome.value("NetPresentValue"), netPresentValueValue, 1e-9 * std::fabs(netPresentValueValue));

        // What that run showed is what it saves: the ageing and the points typed.
        C_PVProject again;
        again.loadFromBinaryFile(resaved);
        EXPECT_DOUBLE_EQ(again.getPVFields().getField(0).getPerYearModulePerformanceDecreaseCoefficient(), 0.0045);
        EXPECT_EQ(again.getPVSite().getMaskData(), moved);
    }
}
} // namespace
