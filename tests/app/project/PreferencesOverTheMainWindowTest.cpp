// The preferences stand above the main window they blank, under a real window
// manager, as long as they are shown: the main window activated (a click on
// it) or raised stays below them. A close request on the main window (its
// title bar's close box) while they are shown ends nothing without asking and
// leaves no question out of sight. OK, Cancel, Escape and their own close box
// close them and bring the main window's commands and pages back.
//
// Each test runs alone in a new process, on a display of its own (Xvfb) with
// a window manager (openbox): the real main window, its project screen and
// the program's real message windows; a second connection to the display
// reads the stacking as the window manager keeps it and asks the window
// manager what the user's hand asks.

#include "ProjectScreenTestSupport.h"

#include "app/dialogs/C_OrventaPreferencesIhm.h"
#include "support/RealUserDialogs.h"
#include "support/ShownTexts.h"

#include <functional>
#include <string>
#include <vector>

#include "ProgramUnderWindowManager.h"

namespace
{
using namespace WindowManagerTest;

using PreferencesOverTheMainWindow = WindowManagerTest::Fixture;

TEST_F(PreferencesOverTheMainWindow, TheMainWindowActivatedOrRaisedStaysBelowThePreferences)
{
    if (!runsHere())
        return;
    ProgramUnderWindowManager program;
    ASSERT_TRUE(program.ready()) << "no window manager on " << program.displayName();
    Fl_Window& dataServer = program.dataServer();

    // The preferences opened over the main window alone, then with the data
    // server's window open beside it, opened after it and the last that the
    // program was working in when Settings is clicked.
    for (const bool besideDataServer : {false, true})
    {
        const std::string context = besideDataServer ? "beside the data server's window" : "alone";
        if (besideDataServer)
        {
            program.openDataServer();
            ASSERT_TRUE(dataServer.shown());
        }
        program.openPreferences();
        ASSERT_TRUE(program.preferences().shown()) << context;
        EXPECT_TRUE(program.commandsShown(false)) << context;
        ASSERT_GT(program.level(program.preferences()), program.level(program.window())) << "opened behind, " << context;

        for (const auto& way : program.waysToBringForward(program.window()))
        {
            way.second();
            turnLoop(1.5);
            EXPECT_TRUE(program.preferences().shown()) << way.first << ", " << context;
            EXPECT_GT(program.level(program.preferences()), program.level(program.window()))
                << "the main window " << way.first << " hides the preferences, " << context;
            EXPECT_TRUE(program.commandsShown(false)) << way.first << ", " << context;
        }
        TestSupport::writeScreenScreenshot(std::string("preferences-above-the-main-window-brought-forward") +
                                           (besideDataServer ? "-beside-the-data-server" : ""));

        program.clickPreferencesButton("Cancel");
        program.waitUntilGone(program.preferences());
        EXPECT_TRUE(program.commandsShown(true)) << context;
    }
    dataServer.hide();
}

TEST_F(PreferencesOverTheMainWindow, ACloseRequestOnTheMainWindowEndsNothingUnaskedAndLeavesNoQuestionOutOfSight)
{
    if (!runsHere())
        return;
    const struct
    {
        const char* project;
        bool edited;
    } cases[] = {{"edited", true}, {"unchanged", false}};
    ProgramUnderWindowManager program;
    ASSERT_TRUE(program.ready()) << "no window manager on " << program.displayName();
    const TestSupport::RealUserDialogs realDialogs;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.project) + " project");
        program.openMainWindow();
        if (c.edited)
            program.editProject();
        ASSERT_EQ(program.screen().hasUnsavedChanges(), c.edited);
        program.openPreferences();
        ASSERT_TRUE(program.preferences().shown());

        const QuestionSeen seen =
            closeMainWindowWatchingQuestions(program, std::string("preferences-open-close-request-") + c.project);
        turnLoop(0.5);
        EXPECT_TRUE(!seen.m_Shown || seen.m_OnTop) << "the question \"" << seen.m_Title << "\" is out of sight";
        ASSERT_TRUE(program.window().shown()) << "the program ended";
        EXPECT_TRUE(program.preferences().shown()) << "the preferences were closed unasked";
        EXPECT_GT(program.level(program.preferences()), program.level(program.window()));
        EXPECT_EQ(program.screen().hasUnsavedChanges(), c.edited);

        // Once the preferences are closed, the close box works as always:
        // an edited project asks first (answered Cancel), an unchanged one
        // ends the program.
        program.clickPreferencesButton("Cancel");
        program.waitUntilGone(program.preferences());
        EXPECT_TRUE(program.commandsShown(true));
        const QuestionSeen afterwards =
            closeMainWindowWatchingQuestions(program, std::string("main-window-close-request-") + c.project);
        turnLoop(0.5);
        EXPECT_EQ(afterwards.m_Shown, c.edited);
        EXPECT_TRUE(!afterwards.m_Shown || afterwards.m_OnTop);
        EXPECT_EQ(program.window().shown() != 0, c.edited);
    }
}

TEST_F(PreferencesOverTheMainWindow, OkCancelEscapeAndTheirCloseBoxBringTheCommandsBack)
{
    if (!runsHere())
        return;
    ProgramUnderWindowManager program;
    ASSERT_TRUE(program.ready()) << "no window manager on " << program.displayName();
    const struct
    {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"Ok", [&] { program.clickPreferencesButton("Ok"); }},
        {"Cancel", [&] { program.clickPreferencesButton("Cancel"); }},
        {"Escape", [&] { program.pressEscapeInPreferences(); }},
        {"their close box",
         [&] { TestSupport::askToClose(program.reader(), fl_xid(&program.preferences())); }},
    };
    for (const auto& way : ways)
    {
        program.openPreferences();
        ASSERT_TRUE(program.preferences().shown()) << way.way;
        EXPECT_TRUE(program.commandsShown(false)) << way.way;
        EXPECT_GT(program.level(program.preferences()), program.level(program.window())) << way.way;
        way.close();
        program.waitUntilGone(program.preferences());
        EXPECT_FALSE(program.preferences().shown()) << way.way;
        EXPECT_TRUE(program.window().shown()) << way.way;
        EXPECT_TRUE(program.commandsShown(true)) << way.way;
        // The main window takes clicks again.
        EXPECT_EQ(Fl::modal(), nullptr) << way.way;
    }
    TestSupport::writeScreenScreenshot("main-window-after-the-preferences");
}
} // namespace
