#pragma once
// A display of its own with a real window manager (Xvfb and openbox), for the
// tests of what the window manager does with the program's windows: which one
// stands above which, which one has the keyboard. A second connection to the
// display reads the stacking as the window manager keeps it, and asks it what
// a user's hand or a pager asks (activate a window, close it).
//
// FLTK opens its display once for the whole process: a test that opens it on
// a display of its own runs alone in a new process (AloneInNewProcess.h).

#include <string>
#include <sys/types.h>
#include <vector>

// Xlib's own names, without its macros (None, Bool, Status...), which would
// break the headers included after this one (GoogleTest's).
typedef struct _XDisplay Display;
typedef unsigned long Window;

namespace TestSupport
{
// Whether Xvfb and openbox are installed (scripts/setup installs them).
bool windowManagerInstalled();

// Whether a test that opens FLTK's display on a display of its own runs in
// this process: the display is chosen before FLTK opens one, which it does
// once for the whole process, so the test runs alone in a new process of its
// own. Called first in such a test: in that new process, true (FLTK's display
// not opened yet); in any other, the test started alone, its failures made
// this test's, and false. A test not run fails, as without Xvfb and openbox.
bool runsAloneUnderWindowManager();

// An X display of its own with a window manager, for the lifetime of the
// object.
class DisplayWithWindowManager
{
public:
    DisplayWithWindowManager();
    ~DisplayWithWindowManager();
    DisplayWithWindowManager(const DisplayWithWindowManager&) = delete;
    DisplayWithWindowManager& operator=(const DisplayWithWindowManager&) = delete;

    // Whether the window manager has taken the display.
    bool managed() const { return m_Managed; }
    // The display's name (":N").
    const std::string& name() const { return m_Name; }

private:
    pid_t m_Server = -1;
    pid_t m_Manager = -1;
    std::string m_Name;
    bool m_Managed = false;
};

// FLTK's display opened on a display of its own with a window manager, for
// the lifetime of the object: DISPLAY names it meanwhile, and FLTK's display
// is closed and DISPLAY given back after. To be made where FLTK has not
// opened a display yet (a test run alone in a new process).
class FltkUnderWindowManager
{
public:
    FltkUnderWindowManager();
    ~FltkUnderWindowManager();
    FltkUnderWindowManager(const FltkUnderWindowManager&) = delete;
    FltkUnderWindowManager& operator=(const FltkUnderWindowManager&) = delete;

    // Whether FLTK's display is open and the window manager has taken it.
    bool ready() const { return m_Ready; }
    const std::string& name() const { return m_Display.name(); }

private:
    DisplayWithWindowManager m_Display;
    std::string m_Previous;
    bool m_HadPrevious = false;
    bool m_Ready = false;
};

// Turns FLTK's event loop for that long: the window manager and the program
// answer each other meanwhile.
void turnLoop(double seconds);

// The windows a root property lists (_NET_CLIENT_LIST_STACKING: the managed
// windows from the bottom to the top; _NET_ACTIVE_WINDOW: the one that has
// the keyboard).
std::vector<Window> windowList(Display* display, const char* property);

// The window's title.
std::string windowName(Display* display, Window window);

// Asks the window manager, as a pager or the user's hand does, to activate
// the window (_NET_ACTIVE_WINDOW: raised and given the keyboard) or to close
// it (_NET_CLOSE_WINDOW: the window manager sends it WM_DELETE_WINDOW, as its
// title bar's close box does).
void askToActivate(Display* display, Window window);
void askToClose(Display* display, Window window);
} // namespace TestSupport
