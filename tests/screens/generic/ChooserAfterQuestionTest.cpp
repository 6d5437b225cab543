// A file chooser opened right after a question was answered (Load, then
// "Don't save") comes above the main window and takes the keyboard, under a
// real window manager. The question's window gives the keyboard back to the
// main window as it closes, which asks the window manager to activate it; the
// system's chooser speaks to the display on a connection of its own, so a
// request left waiting in the program's output raises the main window over a
// chooser already shown.
//
// The test runs on a display of its own (Xvfb) with a window manager
// (openbox), so that it does not change the windows of the other tests; the
// program's real dialogs show the question and the chooser, and a second
// connection to the display reads the stacking as the window manager keeps it.

#include "screens/generic/C_UserDialogs.h"
#include "support/AloneInNewProcess.h"
#include "support/RealUserDialogs.h"

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
const char* const CHOOSER_TITLE = "Choose a project";
const char* const DONT_SAVE = "Don't save";

bool executable(const char* path) { return access(path, X_OK) == 0; }

// A child process running argv, with the display given.
pid_t start(const std::vector<std::string>& argv, const std::string& display, int keepFd = -1)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        if (!display.empty())
            setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd)
                close(fd);
        execv(args[0], args.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(pid, SIGKILL);
    waitpid(pid, &status, WNOHANG);
}

// An X display of its own with a window manager, for the lifetime of the
// object.
class DisplayWithWindowManager
{
public:
    DisplayWithWindowManager()
    {
        int numbers[2];
        if (pipe(numbers) != 0)
            return;
        m_Server = start({"/usr/bin/Xvfb", "-displayfd", std::to_string(numbers[1]), "-screen", "0", "1280x1024x24",
                          "-nolisten", "tcp"},
                         "", numbers[1]);
        close(numbers[1]);
        std::string number;
        char c = 0;
        while (read(numbers[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(numbers[0]);
        if (number.empty())
            return;
        m_Name = ":" + number;
        m_Manager = start({"/usr/bin/openbox", "--sm-disable"}, m_Name);
        // The manager is in place once it names itself on the root window.
        Display* display = XOpenDisplay(m_Name.c_str());
        if (display == nullptr)
            return;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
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
    ~DisplayWithWindowManager()
    {
        stop(m_Manager);
        stop(m_Server);
    }
    DisplayWithWindowManager(const DisplayWithWindowManager&) = delete;
    DisplayWithWindowManager& operator=(const DisplayWithWindowManager&) = delete;

    bool managed() const { return m_Managed; }
    const std::string& name() const { return m_Name; }

private:
    pid_t m_Server = -1;
    pid_t m_Manager = -1;
    std::string m_Name;
    bool m_Managed = false;
};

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
    if (XFetchName(display, window, &name) && name != nullptr)
        text = name;
    if (name != nullptr)
        XFree(name);
    return text;
}

// What the window manager says of the chooser once it is shown.
struct StackingSeen
{
    bool m_ChooserShown = false;
    bool m_AboveMain = false;
    bool m_Active = false;
};

// Watches the display from a connection of its own: once the chooser is
// listed, and a moment has passed for a late activation to arrive, reads
// where it stands, then asks the manager to close it.
void watchChooser(const std::string& displayName, Window mainWindow, StackingSeen& seen)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return;
    Window chooser = None;
    for (int i = 0; i < 750 && chooser == None; ++i)
    {
        for (const Window window : windowList(display, "_NET_CLIENT_LIST_STACKING"))
            if (windowName(display, window) == CHOOSER_TITLE)
                chooser = window;
        if (chooser == None)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (chooser != None)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        seen.m_ChooserShown = true;
        const std::vector<Window> stacking = windowList(display, "_NET_CLIENT_LIST_STACKING");
        std::size_t chooserAt = 0, mainAt = 0;
        for (std::size_t i = 0; i < stacking.size(); ++i)
        {
            if (stacking[i] == chooser)
                chooserAt = i;
            if (stacking[i] == mainWindow)
                mainAt = i;
        }
        seen.m_AboveMain = chooserAt > mainAt;
        const std::vector<Window> active = windowList(display, "_NET_ACTIVE_WINDOW");
        seen.m_Active = !active.empty() && active.front() == chooser;

        XEvent close;
        std::memset(&close, 0, sizeof close);
        close.xclient.type = ClientMessage;
        close.xclient.window = chooser;
        close.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
        close.xclient.format = 32;
        close.xclient.data.l[0] = CurrentTime;
        close.xclient.data.l[1] = 2; // asked by a tool, as a pager would
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &close);
        XFlush(display);
    }
    XCloseDisplay(display);
}

Fl_Button* buttonLabelled(Fl_Group& group, const char* label)
{
    for (int i = 0; i < group.children(); ++i)
    {
        Fl_Widget* child = group.child(i);
        if (child->label() != nullptr && std::strcmp(child->label(), label) == 0)
            return dynamic_cast<Fl_Button*>(child);
        if (Fl_Group* inner = child->as_group())
            if (Fl_Button* found = buttonLabelled(*inner, label))
                return found;
    }
    return nullptr;
}

// Answers the question shown as a click on "Don't save" does.
void answerDontSave(void*)
{
    for (Fl_Window* window = Fl::first_window(); window != nullptr; window = Fl::next_window(window))
        if (Fl_Button* button = buttonLabelled(*window, DONT_SAVE))
        {
            button->do_callback();
            return;
        }
    Fl::repeat_timeout(0.1, answerDontSave);
}
} // namespace

TEST(ChooserAfterQuestion, AChooserOpenedAfterDontSaveComesAboveTheMainWindow)
{
    ASSERT_TRUE(executable("/usr/bin/Xvfb") && executable("/usr/bin/openbox"))
        << "Xvfb and openbox are installed by scripts/setup";
    // The display is chosen before FLTK opens one, which it does once for the
    // whole process, and is gone with the test: the test runs in a new
    // process of its own, whatever ran before it and runs after it.
    if (!TestSupport::runningAloneInNewProcess())
        return TestSupport::runAloneInNewProcess();
    ASSERT_EQ(fl_display, nullptr);
    DisplayWithWindowManager screen;
    ASSERT_TRUE(screen.managed()) << "no window manager on " << screen.name();
    const std::string previous = std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "";
    setenv("DISPLAY", screen.name().c_str(), 1);
    fl_open_display();

    {
        Fl_Double_Window main(200, 200, 500, 300, "Orventa");
        Fl_Input name(150, 50, 200, 25, "Project name");
        main.end();
        main.show();
        for (int i = 0; i < 20; ++i)
            Fl::wait(0.05);
        name.take_focus();
        Fl::wait(0.2);
        UserDialogs::setMainWindow(&main);
        const TestSupport::RealUserDialogs real(TestSupport::RealUserDialogs::Chooser::NATIVE);

        Fl::add_timeout(0.5, answerDontSave);
        EXPECT_EQ(UserDialogs::choice("The project has changes that are not saved. Save them?", "Cancel", "Save",
                                      DONT_SAVE),
                  2);
        Fl::remove_timeout(answerDontSave);

        StackingSeen seen;
        std::thread watcher(watchChooser, screen.name(), fl_xid(&main), std::ref(seen));
        C_FileChooserRequest request;
        request.m_Title = CHOOSER_TITLE;
        const std::vector<std::string> chosen = UserDialogs::chooseFiles(request);
        watcher.join();
        EXPECT_TRUE(chosen.empty());
        ASSERT_TRUE(seen.m_ChooserShown);
        EXPECT_TRUE(seen.m_AboveMain) << "the chooser opened behind the main window";
        EXPECT_TRUE(seen.m_Active) << "the chooser does not have the keyboard";
        UserDialogs::setMainWindow(nullptr);
        main.hide();
        Fl::wait(0.1);
    }
    fl_close_display();
    setenv("DISPLAY", previous.c_str(), 1);
}
