#pragma once
// The program's main window and its project screen on a display of their own
// with a real window manager (Xvfb and openbox), for the tests of which of
// the program's windows stands above which: a second connection to the
// display reads the stacking as the window manager keeps it and asks the
// window manager what the user's hand asks. To be made in a test run alone in
// a new process (AloneInNewProcess.h), where FLTK has not opened a display.

#include "ProjectScreenTestSupport.h"

#include "app/dialogs/C_OrventaPreferencesIhm.h"
#include "app/project/C_ProjectMainWindow.h"
#include "app/project/C_PVProjectIhm.h"
#include "support/WindowManagerDisplay.h"

#include <FL/Fl_Double_Window.H>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Xlib after the others: its macros (None, Bool, Status) break the headers
// included after it (GoogleTest's): a file includes this header last.
#include <FL/x.H>

namespace WindowManagerTest
{
// The fixture of a test of the program's windows under a window manager: the
// test runs alone in a new process (TestSupport::runsAloneUnderWindowManager)
// once runsHere() says so.
class Fixture : public ProjectScreenTest::Fixture
{
protected:
    bool runsHere() { return TestSupport::runsAloneUnderWindowManager(); }
};

// Where a window stands in the window manager's stacking: its place from the
// bottom, -1 when the window manager does not list it.
int levelOf(const std::vector<Window>& stacking, Window window);

// A left click in the middle of the widget, through its window.
void clickMiddleOf(Fl_Window& window, const Fl_Widget& widget);

using TestSupport::turnLoop;

class ProgramUnderWindowManager
{
public:
    ProgramUnderWindowManager();
    ~ProgramUnderWindowManager();
    ProgramUnderWindowManager(const ProgramUnderWindowManager&) = delete;
    ProgramUnderWindowManager& operator=(const ProgramUnderWindowManager&) = delete;

    // A new main window, with a new project screen, in place of the one
    // there was (FLTK keeps its display).
    void openMainWindow();

    bool ready() const { return m_MainWindow != nullptr && m_Reader != nullptr; }
    const std::string& displayName() const { return m_Fltk.name(); }
    Display* reader() const { return m_Reader; }

    Fl_Double_Window& window() { return m_MainWindow->window(); }
    C_PVProjectIhm& screen() { return m_MainWindow->screen(); }
    Fl_Window& preferences() { return *screen().m_PreferencesScreen; }
    Fl_Window& dataServer();

    // The ways the user brings a window of the program forward, each with
    // what it is: activated (a click on it) and raised by a request.
    std::vector<std::pair<std::string, std::function<void()>>> waysToBringForward(Fl_Window& window);

    // The windows the window manager shows, from the bottom to the top.
    std::vector<Window> stacking() const;
    int level(Fl_Window& window) const;

    // Turns the loop until the window manager lists the window, then a moment
    // more for it to place it and give it the keyboard.
    void waitUntilListed(Fl_Window& window);
    // Turns the loop until the window is hidden, for ten seconds at most.
    void waitUntilGone(Fl_Window& window);

    // Settings, clicked on the main window.
    void openPreferences();
    // "Data server", clicked on the main window.
    void openDataServer();
    // A click on a button of the preferences, found by its label.
    void clickPreferencesButton(const std::string& label);

    // Escape pressed in the preferences, as X delivers it to the widget that
    // has the keyboard.
    void pressEscapeInPreferences();

    // The project's name typed, so that the project has changes to save.
    void editProject();

    // The main window's commands and pages all shown (shown true) or all hidden.
    ::testing::AssertionResult commandsShown(bool shown);

private:
    TestSupport::FltkUnderWindowManager m_Fltk;
    Display* m_Reader;
    std::unique_ptr<C_ProjectMainWindow> m_MainWindow;
};

// What a close request on the main window brought: a window of the program
// besides those known (a question), and whether it stood above every other
// window once the window manager had placed it.
struct QuestionSeen
{
    bool m_Shown = false;
    bool m_OnTop = false; // as shown, and after each window raised meanwhile
    std::string m_Title;
};

// Asks the window manager to close the main window, as its title bar's close
// box does, and turns the loop until the program has handled the request:
// a question it asks meanwhile (in a loop of its own) is read once the window
// manager has placed it, pictured, and closed through the window manager as
// its close box does, which answers it as Escape does (Cancel); before it is
// closed, each window of raisedMeanwhile is raised in turn, as the user's
// hand raises it, and the question read again. Nothing is timed: the watch
// ends once the program has handled the request, whether it asked something
// or not.
QuestionSeen closeMainWindowWatchingQuestions(ProgramUnderWindowManager& program, const std::string& screenshot,
                                              const std::vector<Window>& raisedMeanwhile = {});
} // namespace WindowManagerTest
