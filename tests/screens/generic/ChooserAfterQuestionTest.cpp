// A file chooser opened right after a question was answered (Load, then
// "Don't save") comes above the main window and takes the keyboard, under a
// real window manager. The question's window gives the keyboard back to the
// main window as it closes, which asks the window manager to activate it: a
// request left waiting in the program's output would raise the main window
// over a chooser already shown.
//
// The test runs on a display of its own (Xvfb) with a window manager
// (openbox), so that it does not change the windows of the other tests; the
// program's real dialogs show the question and the chooser, and a second
// connection to the display reads the stacking as the window manager keeps it.

#include "screens/generic/C_UserDialogs.h"
#include "support/RealUserDialogs.h"
#include "support/WindowManagerDisplay.h"

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
const char* const CHOOSER_TITLE = "Choose a project";
const char* const DONT_SAVE = "Don't save";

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
        for (const Window window : TestSupport::windowList(display, "_NET_CLIENT_LIST_STACKING"))
            if (TestSupport::windowName(display, window) == CHOOSER_TITLE)
                chooser = window;
        if (chooser == None)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (chooser != None)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        seen.m_ChooserShown = true;
        const std::vector<Window> stacking = TestSupport::windowList(display, "_NET_CLIENT_LIST_STACKING");
        std::size_t chooserAt = 0, mainAt = 0;
        for (std::size_t i = 0; i < stacking.size(); ++i)
        {
            if (stacking[i] == chooser)
                chooserAt = i;
            if (stacking[i] == mainWindow)
                mainAt = i;
        }
        seen.m_AboveMain = chooserAt > mainAt;
        const std::vector<Window> active = TestSupport::windowList(display, "_NET_ACTIVE_WINDOW");
        seen.m_Active = !active.empty() && active.front() == chooser;

        TestSupport::askToClose(display, chooser);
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
    if (!TestSupport::runsAloneUnderWindowManager())
        return;
    const TestSupport::FltkUnderWindowManager screen;
    ASSERT_TRUE(screen.ready()) << "no window manager on " << screen.name();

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
        const TestSupport::RealUserDialogs real(TestSupport::RealUserDialogs::Chooser::SHOWN);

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
}
