/*
 * Runs a private X server and window manager as child processes, points FLTK at them, and gives
 * tests a way to read and steer the windows from outside. The server reports its display number
 * through a pipe, the manager is started on that display, and a root window property is polled
 * until the manager shows itself. Only then is FLTK's display opened, and it is closed again
 * before the two processes are stopped. A failed start does not throw: it leaves managed() or
 * ready() false for the caller to check.
 */
#include "WindowManagerDisplay.h"

#include "AloneInNewProcess.h"

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace TestSupport
{
namespace
{
// Full paths, because execv does not search PATH.
const char* const XVFB = "/usr/bin/Xvfb";
const char* const OPENBOX = "/usr/bin/openbox";

// A child process running argv, with the display given.
pid_t start(const std::vector<std::string>& argv, const std::string& display, int keepFd = -1)
{
    // Taken before the fork: if the parent ends before prctl takes effect, no signal will come,
    // but getppid() then differs and the child leaves by itself.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0)
    {
        // The server and the manager end with the test's process, even one
        // that crashed: none is left running, nor holding the test's output.
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)
            _exit(127);
        if (!display.empty())
            setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        // Closes the inherited descriptors from 3 to 255 except the one the child must write to,
        // so that it holds no pipe or connection of the test open.
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd)
                close(fd);
        execv(args[0], args.data());
        // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied
        // from the test's process.
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    // Covers a process never started (-1) and a failed fork; kill with -1 would signal every
    // process the user may signal.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    // Polls for up to about one second (50 times 20 ms), so a process that ignores SIGTERM cannot
    // hang the test.
    for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(pid, SIGKILL);
    waitpid(pid, &status, WNOHANG);
}

// A message to the window manager about the window, with its first two
// values as EWMH gives them.
void askWindowManager(Display* display, Window window, const char* message, long first, long second)
{
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, message, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    // Sent to the root window with the two substructure masks, since that is where a window
    // manager listens for such requests.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}
} // namespace

bool windowManagerInstalled() { return access(XVFB, X_OK) == 0 && access(OPENBOX, X_OK) == 0; }

bool runsAloneUnderWindowManager()
{
    EXPECT_TRUE(windowManagerInstalled()) << "Xvfb and openbox are installed by scripts/setup";
    if (!windowManagerInstalled())
        return false;
    if (!runningAloneInNewProcess())
    {
        runAloneInNewProcess();
        return false;
    }
    EXPECT_EQ(fl_display, nullptr);
    return fl_display == nullptr;
}

DisplayWithWindowManager::DisplayWithWindowManager()
{
    int numbers[2];
    if (pipe(numbers) != 0)
        return;
    m_Server = start({XVFB, "-displayfd", std::to_string(numbers[1]), "-screen", "0", "1280x1024x24", "-nolisten",
                      "tcp"},
                     "", numbers[1]);
    // With the parent's write end closed, a server that ends without writing a number gives end of
    // file below; otherwise the read would block for good.
    close(numbers[1]);
    std::string number;
    char c = 0;
    while (read(numbers[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(numbers[0]);
    if (number.empty())
        return;
    m_Name = ":" + number;
    m_Manager = start({OPENBOX, "--sm-disable"}, m_Name);
    // The manager is in place once it names itself on the root window.
    Display* display = XOpenDisplay(m_Name.c_str());
    if (display == nullptr)
        return;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    // Waits up to about five seconds (250 times 20 ms); after that m_Managed stays false.
    for (int i = 0; i < 250 && !m_Managed; ++i)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                               &count, &after, &data) == Success &&
            count == 1)
            m_Managed = true;
        if (data != nullptr)
            XFree(data);
        if (!m_Managed)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(display);
}

DisplayWithWindowManager::~DisplayWithWindowManager()
{
    // The manager goes first, while its display still exists.
    stop(m_Manager);
    stop(m_Server);
}

FltkUnderWindowManager::FltkUnderWindowManager()
{
    if (fl_display != nullptr || !m_Display.managed())
        return;
    const char* previous = std::getenv("DISPLAY");
    m_HadPrevious = previous != nullptr;
    if (m_HadPrevious)
        m_Previous = previous;
    setenv("DISPLAY", m_Display.name().c_str(), 1);
    fl_open_display();
    m_Ready = fl_display != nullptr;
}

FltkUnderWindowManager::~FltkUnderWindowManager()
{
    // This runs before m_Display is destroyed, so FLTK disconnects while the server is still
    // alive; Xlib ends the process when a connection in use breaks.
    if (fl_display != nullptr && m_Ready)
        fl_close_display();
    if (m_HadPrevious)
        setenv("DISPLAY", m_Previous.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

// Fl::wait returns early when events arrive, so the clock decides the end, not the number of
// turns: 0.5 gives 500 ms, plus whatever the last turn takes.
void turnLoop(double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (std::chrono::steady_clock::now() < end)
        Fl::wait(0.02);
}

std::vector<Window> windowList(Display* display, const char* property)
{
    std::vector<Window> windows;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, property, False), 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data != nullptr)
    {
        // Xlib hands over 32-bit property items as an array of long, even where long has 64 bits.
        // A property that is absent or of another type leaves the list empty.
        const long* ids = reinterpret_cast<const long*>(data);
        windows.assign(ids, ids + count);
    }
    if (data != nullptr)
        XFree(data);
    return windows;
}

std::string windowName(Display* display, Window window)
{
    char* name = nullptr;
    std::string text;
    // A window without a name gives an empty string.
    if (XFetchName(display, window, &name) && name != nullptr)
        text = name;
    if (name != nullptr)
        XFree(name);
    return text;
}

void askToActivate(Display* display, Window window)
{
    // Asked by a tool (2), as a pager asks for the user; no time given.
    askWindowManager(display, window, "_NET_ACTIVE_WINDOW", 2, CurrentTime);
}

void askToClose(Display* display, Window window)
{
    // No time given; asked by a tool (2), as a pager asks for the user.
    askWindowManager(display, window, "_NET_CLOSE_WINDOW", CurrentTime, 2);
}
} // namespace TestSupport
