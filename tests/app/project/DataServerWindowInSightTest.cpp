// The data server's window belongs to the main window, under a real window
// manager: the main window activated (a click on it) or raised stays below
// it, and a question the program asks while it is open (a close request on
// the main window of an edited project) stands above it, so that its buttons
// never wait under a question nobody can see. Its Close button closes it;
// its title bar's close box leaves it open.
//
// A file chooser opened from the preferences, a window over the main window,
// stands above both.
//
// Each test runs alone in a new process, on a display of its own (Xvfb) with
// a window manager (openbox): the real main window, its project screen and
// the program's real dialogs; a second connection to the display reads the
// stacking as the window manager keeps it and asks the window manager what
// the user's hand asks.

#include "ProjectScreenTestSupport.h"

#include "support/ChooserWatch.h"
#include "support/RealUserDialogs.h"
#include "support/ShownTexts.h"

#include "catalogue/C_OrventaPreferences.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Tabs.H>

#include <functional>
#include <string>
#include <vector>

#include "ProgramUnderWindowManager.h"

namespace
{
using namespace WindowManagerTest;

using DataServerWindowInSight = WindowManagerTest::Fixture;

TEST_F(DataServerWindowInSight, ItStaysAboveTheMainWindowAndOnlyItsCloseButtonClosesIt)
{
    if (!runsHere())
        return;
    ProgramUnderWindowManager program;
    ASSERT_TRUE(program.ready()) << "no window manager on " << program.displayName();
    Fl_Window& dataServer = program.dataServer();
    program.openDataServer();
    ASSERT_TRUE(dataServer.shown());
    EXPECT_GT(program.level(dataServer), program.level(program.window())) << "opened behind the main window";

    for (const auto& way : program.waysToBringForward(program.window()))
    {
        way.second();
        turnLoop(1.5);
        ASSERT_TRUE(dataServer.shown()) << way.first;
        EXPECT_GT(program.level(dataServer), program.level(program.window()))
            << "the main window " << way.first << " hides the data server's window";
    }
    TestSupport::writeScreenScreenshot("data-server-above-the-main-window");

    // Its title bar's close box leaves it open, its Close button closes it.
    TestSupport::askToClose(program.reader(), fl_xid(&dataServer));
    turnLoop(1.0);
    EXPECT_TRUE(dataServer.shown()) << "the close box closed the data server's window";
    Fl_Widget* close = TestSupport::shownWidgetLabelled(dataServer, "Close");
    ASSERT_NE(close, nullptr);
    clickMiddleOf(dataServer, *close);
    program.waitUntilGone(dataServer);
    EXPECT_FALSE(dataServer.shown());
    EXPECT_TRUE(program.window().shown());
}

TEST_F(DataServerWindowInSight, AQuestionAskedWhileItIsOpenStandsAboveIt)
{
    if (!runsHere())
        return;
    ProgramUnderWindowManager program;
    ASSERT_TRUE(program.ready()) << "no window manager on " << program.displayName();
    const TestSupport::RealUserDialogs realDialogs;
    program.editProject();
    ASSERT_TRUE(program.screen().hasUnsavedChanges());
    Fl_Window& dataServer = program.dataServer();
    program.openDataServer();
    ASSERT_TRUE(dataServer.shown());

    // The close request asks whether to save, answered Cancel once the data
    // server's window and the main window were raised meanwhile.
    const QuestionSeen seen = closeMainWindowWatchingQuestions(
        program, "question-over-the-data-server", {fl_xid(&dataServer), fl_xid(&program.window())});
    turnLoop(0.5);
    ASSERT_TRUE(seen.m_Shown) << "no question asked for an edited project";
    EXPECT_TRUE(seen.m_OnTop) << "the question \"" << seen.m_Title << "\" waits under a window of the program";
    ASSERT_TRUE(program.window().shown()) << "the program ended";
    EXPECT_TRUE(program.screen().hasUnsavedChanges());

    // The data server's window still answers its buttons.
    ASSERT_TRUE(dataServer.shown());
    Fl_Widget* close = TestSupport::shownWidgetLabelled(dataServer, "Close");
    ASSERT_NE(close, nullptr);
    clickMiddleOf(dataServer, *close);
    program.waitUntilGone(dataServer);
    EXPECT_FALSE(dataServer.shown());
}

// The button of the preferences' Directories page that opens the folder
// chooser, its page shown.
Fl_Button* directoryChooserButton(Fl_Window& preferences)
{
    Fl_Tabs* tabs = nullptr;
    for (int i = 0; i < preferences.children() && tabs == nullptr; ++i)
        tabs = dynamic_cast<Fl_Tabs*>(preferences.child(i));
    if (tabs == nullptr)
        return nullptr;
    for (int i = 0; i < tabs->children(); ++i)
    {
        Fl_Group* page = tabs->child(i)->as_group();
        if (page == nullptr || page->label() == nullptr || std::string(page->label()) != "Directories")
            continue;
        tabs->value(page);
        for (int j = 0; j < page->children(); ++j)
            if (auto* button = dynamic_cast<Fl_Button*>(page->child(j)))
                return button;
    }
    return nullptr;
}

TEST_F(DataServerWindowInSight, AChooserOpenedFromThePreferencesStandsAboveThemAndTheMainWindow)
{
    if (!runsHere())
        return;
    ProgramUnderWindowManager program;
    ASSERT_TRUE(program.ready()) << "no window manager on " << program.displayName();
    const TestSupport::RealUserDialogs realDialogs(TestSupport::RealUserDialogs::Chooser::SHOWN);
    // The data server's window open too, under the preferences.
    program.openDataServer();
    program.openPreferences();
    ASSERT_TRUE(program.preferences().shown());
    Fl_Button* choose = directoryChooserButton(program.preferences());
    ASSERT_NE(choose, nullptr);
    const std::string directoryBefore = C_OrventaPreferences::getUserDataBasePath();

    using Move = TestSupport::WindowMove;
    const Window main = fl_xid(&program.window());
    const Window preferences = fl_xid(&program.preferences());
    const Window dataServer = fl_xid(&program.dataServer());
    {
        TestSupport::ChooserWatch watch(program.displayName(), "Locate the user database root directory",
                                        {{"the main window activated", main, Move::ACTIVATE},
                                         {"the main window raised", main, Move::RAISE},
                                         {"the preferences activated", preferences, Move::ACTIVATE},
                                         {"the data server's window activated", dataServer, Move::ACTIVATE},
                                         {"the data server's window raised", dataServer, Move::RAISE}},
                                        "chooser-over-the-preferences");
        // The click returns once the chooser is closed (cancelled).
        clickMiddleOf(program.preferences(), *choose);
        watch.join();
        ASSERT_TRUE(watch.chooserShown());
        for (const std::string& move : watch.hidden())
            ADD_FAILURE() << "the chooser sank under a window of the program: " << move;
    }
    turnLoop(0.5);
    // Cancelled: the folder shown is kept, the preferences stay open.
    EXPECT_EQ(C_OrventaPreferences::getUserDataBasePath(), directoryBefore);
    EXPECT_TRUE(program.preferences().shown());
    program.clickPreferencesButton("Cancel");
    program.waitUntilGone(program.preferences());
    EXPECT_TRUE(program.commandsShown(true));
    program.dataServer().hide();
}
} // namespace
