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
#include "app/project/C_ProjectMainWindow.h"
#include "screens/editors/dataserver/C_OrventaTavrellDataIhm.h"
#include "support/AloneInNewProcess.h"
#include "support/PointerActions.h"
#include "support/RealUserDialogs.h"
#include "support/ShownTexts.h"
#include "support/WindowManagerDisplay.h"

#include <FL/Fl_Double_Window.H>
#include <FL/x.H>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// Where a window stands in the window manager's stacking: its place from the
// bottom, -1 when the window manager does not list it.
int levelOf(const std::vector<Window>& stacking, Window window)
{
    for (std::size_t i = 0; i < stacking.size(); ++i)
        if (stacking[i] == window)
            return static_cast<int>(i);
    return -1;
}

// A left click in the middle of the widget, through its window.
void clickMiddleOf(Fl_Window& window, const Fl_Widget& widget)
{
    TestSupport::leftClick(window, widget.x() + widget.w() / 2, widget.y() + widget.h() / 2);
}

// Turns FLTK's event loop for that long: the window manager and the program
// answer each other meanwhile.
void turnLoop(double seconds)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (Clock::now() < end)
        Fl::wait(0.02);
}

// The program's main window and its project screen, on a display of their
// own with a window manager, and a second connection that reads the stacking.
class ProgramUnderWindowManager
{
public:
    ProgramUnderWindowManager() : m_Reader(nullptr)
    {
        if (!m_Fltk.ready())
            return;
        m_Reader = XOpenDisplay(m_Fltk.name().c_str());
        openMainWindow();
    }
    ~ProgramUnderWindowManager()
    {
        // The windows go before the display they are shown on.
        m_MainWindow.reset();
        Fl::wait(0.05);
        if (m_Reader != nullptr)
            XCloseDisplay(m_Reader);
    }
    ProgramUnderWindowManager(const ProgramUnderWindowManager&) = delete;
    ProgramUnderWindowManager& operator=(const ProgramUnderWindowManager&) = delete;

    // A new main window, with a new project screen, in place of the one
    // there was (FLTK keeps its display).
    void openMainWindow()
    {
        m_MainWindow.reset();
        Fl::wait(0.05);
        m_MainWindow.reset(new C_ProjectMainWindow());
        m_MainWindow->show();
        waitUntilListed(window());
    }

    bool ready() const { return m_MainWindow != nullptr && m_Reader != nullptr; }
    const std::string& displayName() const { return m_Fltk.name(); }
    Display* reader() const { return m_Reader; }

    Fl_Double_Window& window() { return m_MainWindow->window(); }
    C_PVProjectIhm& screen() { return m_MainWindow->screen(); }
    Fl_Window& preferences() { return *screen().m_PreferencesScreen; }

    // The windows the window manager shows, from the bottom to the top.
    std::vector<Window> stacking() const { return TestSupport::windowList(m_Reader, "_NET_CLIENT_LIST_STACKING"); }
    int level(Fl_Window& window) const { return window.shown() ? levelOf(stacking(), fl_xid(&window)) : -1; }

    // Turns the loop until the window manager lists the window, then a moment
    // more for it to place it and give it the keyboard.
    void waitUntilListed(Fl_Window& window)
    {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
        while (level(window) < 0 && Clock::now() < end)
            Fl::wait(0.02);
        turnLoop(0.5);
    }

    // Turns the loop until the window is hidden, for ten seconds at most.
    void waitUntilGone(Fl_Window& window)
    {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
        while (window.shown() && Clock::now() < end)
            Fl::wait(0.02);
        turnLoop(0.3);
    }

    // Settings, clicked on the main window.
    void openPreferences()
    {
        clickMiddleOf(window(), *screen().m_SettingsButton);
        waitUntilListed(preferences());
    }

    // A click on a button of the preferences, found by its label.
    void clickPreferencesButton(const std::string& label)
    {
        Fl_Widget* button = TestSupport::shownWidgetLabelled(preferences(), label);
        ASSERT_NE(button, nullptr) << label;
        clickMiddleOf(preferences(), *button);
    }

    // Escape pressed in the preferences, as X delivers it to the widget that
    // has the keyboard.
    void pressEscapeInPreferences() { FltkTest::pressKeyInWindow(preferences(), FL_Escape, "\x1b"); }

    // The main window's commands and pages all shown (shown true) or all hidden.
    ::testing::AssertionResult commandsShown(bool shown)
    {
        C_PVProjectIhm& s = screen();
        const std::vector<std::pair<const char*, Fl_Widget*>> commands = {
            {"save", s.m_SaveButton},         {"load", s.m_LoadButton},   {"report", s.m_GeneratePDFButton},
            {"settings", s.m_SettingsButton}, {"manual", s.m_UserManualButton}, {"about", s.m_AboutButton},
            {"data server", s.m_DataServerButton}, {"pages", s.m_Tabs}};
        for (const auto& command : commands)
            if ((command.second->visible() != 0) != shown)
                return ::testing::AssertionFailure() << command.first << (shown ? " hidden" : " shown");
        return ::testing::AssertionSuccess();
    }

private:
    TestSupport::FltkUnderWindowManager m_Fltk;
    Display* m_Reader;
    std::unique_ptr<C_ProjectMainWindow> m_MainWindow;
};

// What a close request on the main window brought: a window of the program
// besides the main window and the preferences (a question), and whether it
// stood above every other window once the window manager had placed it.
struct QuestionSeen
{
    bool m_Shown = false;
    bool m_OnTop = false;
    std::string m_Title;
};

// Watches the stacking while the loop turns, whether a question is asked (in
// a loop of its own) or not: a question listed is read once the window
// manager has placed it, drawn, and closed through the window manager as its
// close box does, which answers it as Escape does (Cancel). Nothing listed
// within two seconds: nothing was asked.
class QuestionWatch
{
public:
    QuestionWatch(ProgramUnderWindowManager& program, std::string screenshot)
        : m_Program(program), m_Screenshot(std::move(screenshot)), m_Start(Clock::now()),
          m_Known{fl_xid(&program.window()), fl_xid(&program.preferences())}
    {
        Fl::add_timeout(0.05, &QuestionWatch::look, this);
    }
    ~QuestionWatch() { Fl::remove_timeout(&QuestionWatch::look, this); }
    QuestionWatch(const QuestionWatch&) = delete;
    QuestionWatch& operator=(const QuestionWatch&) = delete;

    // Turns the loop until the watch is over.
    const QuestionSeen& waitForEnd()
    {
        while (!m_Done)
            Fl::wait(0.02);
        return m_Seen;
    }

private:
    static void look(void* self) { static_cast<QuestionWatch*>(self)->look(); }

    void look()
    {
        const Clock::time_point now = Clock::now();
        const std::vector<Window> stacking = m_Program.stacking();
        Window question = None;
        for (const Window window : stacking)
            if (window != m_Known[0] && window != m_Known[1])
                question = window;
        if (question == None && now - m_Start > std::chrono::seconds(2))
        {
            m_Done = true;
            return;
        }
        if (question != None && m_ListedAt == Clock::time_point())
            m_ListedAt = now;
        if (question != None && now - m_ListedAt > std::chrono::milliseconds(1500))
        {
            m_Seen.m_Shown = true;
            m_Seen.m_OnTop = stacking.back() == question;
            m_Seen.m_Title = TestSupport::windowName(m_Program.reader(), question);
            TestSupport::writeScreenScreenshot(m_Screenshot);
            TestSupport::askToClose(m_Program.reader(), question);
            m_Done = true;
            return;
        }
        Fl::repeat_timeout(0.05, &QuestionWatch::look, this);
    }

    ProgramUnderWindowManager& m_Program;
    std::string m_Screenshot;
    Clock::time_point m_Start;
    Clock::time_point m_ListedAt;
    Window m_Known[2];
    QuestionSeen m_Seen;
    bool m_Done = false;
};

class PreferencesOverTheMainWindow : public ProjectScreenTest::Fixture
{
protected:
    // Whether the test runs here: in the process it starts alone, once the
    // display is chosen before FLTK opens one (which it does once for the
    // whole process) and is gone with the test.
    bool runsHere()
    {
        EXPECT_TRUE(TestSupport::windowManagerInstalled()) << "Xvfb and openbox are installed by scripts/setup";
        if (!TestSupport::windowManagerInstalled())
            return false;
        if (!TestSupport::runningAloneInNewProcess())
        {
            TestSupport::runAloneInNewProcess();
            return false;
        }
        EXPECT_EQ(fl_display, nullptr);
        return fl_display == nullptr;
    }
};

TEST_F(PreferencesOverTheMainWindow, TheMainWindowActivatedOrRaisedStaysBelowThePreferences)
{
    if (!runsHere())
        return;
    ProgramUnderWindowManager program;
    ASSERT_TRUE(program.ready()) << "no window manager on " << program.displayName();
    Fl_Window& dataServer = *program.screen().m_DataServerDialog;

    // The preferences opened over the main window alone, then with the data
    // server's window open beside it, opened after it and the last that the
    // program was working in when Settings is clicked.
    for (const bool besideDataServer : {false, true})
    {
        const std::string context = besideDataServer ? "beside the data server's window" : "alone";
        if (besideDataServer)
        {
            clickMiddleOf(program.window(), *program.screen().m_DataServerButton);
            program.waitUntilListed(dataServer);
            ASSERT_TRUE(dataServer.shown());
        }
        program.openPreferences();
        ASSERT_TRUE(program.preferences().shown()) << context;
        EXPECT_TRUE(program.commandsShown(false)) << context;
        ASSERT_GT(program.level(program.preferences()), program.level(program.window())) << "opened behind, " << context;

        const struct
        {
            const char* how;
            std::function<void()> bringForward;
        } ways[] = {
            {"activated, as a click on it does",
             [&] { TestSupport::askToActivate(program.reader(), fl_xid(&program.window())); }},
            {"raised by a request",
             [&] {
                 XRaiseWindow(program.reader(), fl_xid(&program.window()));
                 XFlush(program.reader());
             }},
        };
        for (const auto& way : ways)
        {
            way.bringForward();
            turnLoop(1.5);
            EXPECT_TRUE(program.preferences().shown()) << way.how << ", " << context;
            EXPECT_GT(program.level(program.preferences()), program.level(program.window()))
                << "the main window " << way.how << " hides the preferences, " << context;
            EXPECT_TRUE(program.commandsShown(false)) << way.how << ", " << context;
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
        {
            program.screen().m_ProjectNameInput->setValue("Villa Soleil");
            program.screen().m_ProjectNameInput->do_callback();
        }
        ASSERT_EQ(program.screen().hasUnsavedChanges(), c.edited);
        program.openPreferences();
        ASSERT_TRUE(program.preferences().shown());

        QuestionSeen seen;
        {
            QuestionWatch watch(program, std::string("preferences-open-close-request-") + c.project);
            TestSupport::askToClose(program.reader(), fl_xid(&program.window()));
            seen = watch.waitForEnd();
        }
        turnLoop(0.5);
        EXPECT_TRUE(!seen.m_Shown || seen.m_OnTop) << "the question \"" << seen.m_Title << "\" is out of sight";
        ASSERT_TRUE(program.window().shown()) << "the program ended";
        EXPECT_TRUE(program.preferences().shown()) << "the preferences were closed unasked";
        EXPECT_GT(program.level(program.preferences()), program.level(program.window()));
        EXPECT_EQ(program.screen().hasUnsavedChanges(), c.edited);
        if (!seen.m_Shown)
            TestSupport::writeScreenScreenshot(std::string("preferences-open-close-request-") + c.project);

        // Once the preferences are closed, the close box works as always:
        // an edited project asks first (answered Cancel), an unchanged one
        // ends the program.
        program.clickPreferencesButton("Cancel");
        program.waitUntilGone(program.preferences());
        EXPECT_TRUE(program.commandsShown(true));
        QuestionSeen afterwards;
        {
            QuestionWatch watch(program, std::string("main-window-close-request-") + c.project);
            TestSupport::askToClose(program.reader(), fl_xid(&program.window()));
            afterwards = watch.waitForEnd();
        }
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
