// A file chooser opened from a window over the main window (the field
// editor's Load, the preferences' folders, the near-mask scene's background,
// the usage profile's Load) stands above every window of the program as long
// as it is shown, under a real window manager: the main window or the window
// it was opened over, activated (a click on it) or raised, stays below it, so
// that the program never waits on a chooser out of sight.
//
// The test runs alone in a new process, on a display of its own (Xvfb) with
// a window manager (openbox); a second connection, from a thread of its own
// (the chooser turns the program's loop meanwhile), reads the stacking as the
// window manager keeps it and asks it what the user's hand asks.

#include "screens/generic/C_UserDialogs.h"
#include "support/AloneInNewProcess.h"
#include "support/RealUserDialogs.h"
#include "support/Screenshot.h"
#include "support/WindowManagerDisplay.h"

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
const char* const CHOOSER_TITLE = "Load a PV module";

// A way the user brings a window of the program forward while the chooser
// is shown.
enum class Way
{
    ACTIVATE, // a click on it, or the window manager's task list
    RAISE     // a request to raise it
};

struct Move
{
    std::string m_What; // which window, brought forward how
    Window m_Window;
    Way m_Way;
};

// What the window manager showed after each move.
struct Seen
{
    bool m_ChooserShown = false;
    std::vector<std::string> m_Hidden; // the moves after which the chooser was not the top window
    // The screen's picture, taken by the program's loop (FLTK's display is
    // the loop's): asked by the watch, then taken.
    std::atomic<bool> m_PictureAsked{false};
    std::atomic<bool> m_PictureTaken{false};
    std::string m_Picture;
};

// Takes the picture of the screen once the watch asks for it.
void takePictureWhenAsked(void* data)
{
    Seen& seen = *static_cast<Seen*>(data);
    if (seen.m_PictureAsked && !seen.m_PictureTaken)
    {
        TestSupport::writeScreenScreenshot(seen.m_Picture);
        seen.m_PictureTaken = true;
        return;
    }
    Fl::repeat_timeout(0.05, &takePictureWhenAsked, data);
}

Window findByName(Display* display, const char* name)
{
    for (const Window window : TestSupport::windowList(display, "_NET_CLIENT_LIST_STACKING"))
        if (TestSupport::windowName(display, window) == name)
            return window;
    return None;
}

// Waits for the chooser, makes each move and reads the stacking a moment
// after it, then closes the chooser through the window manager, as its close
// box does.
void watchChooser(const std::string& displayName, const std::vector<Move>& moves, Seen& seen)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return;
    Window chooser = None;
    for (int i = 0; i < 750 && chooser == None; ++i)
    {
        chooser = findByName(display, CHOOSER_TITLE);
        if (chooser == None)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (chooser != None)
    {
        seen.m_ChooserShown = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        for (const Move& move : moves)
        {
            if (move.m_Way == Way::ACTIVATE)
                TestSupport::askToActivate(display, move.m_Window);
            else
            {
                XRaiseWindow(display, move.m_Window);
                XFlush(display);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            const std::vector<Window> stacking = TestSupport::windowList(display, "_NET_CLIENT_LIST_STACKING");
            if (stacking.empty() || stacking.back() != chooser)
                seen.m_Hidden.push_back(move.m_What);
        }
        seen.m_PictureAsked = true;
        for (int i = 0; i < 100 && !seen.m_PictureTaken; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        TestSupport::askToClose(display, chooser);
    }
    XCloseDisplay(display);
}

void turnLoop(double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (std::chrono::steady_clock::now() < end)
        Fl::wait(0.02);
}

TEST(ChooserInSight, AChooserOpenedOverAWindowOverTheMainWindowStaysAboveEveryWindowOfTheProgram)
{
    ASSERT_TRUE(TestSupport::windowManagerInstalled()) << "Xvfb and openbox are installed by scripts/setup";
    if (!TestSupport::runningAloneInNewProcess())
        return TestSupport::runAloneInNewProcess();
    ASSERT_EQ(fl_display, nullptr);
    const TestSupport::FltkUnderWindowManager screen;
    ASSERT_TRUE(screen.ready()) << "no window manager on " << screen.name();

    // One modal window over the main window (the field editor, the
    // preferences, the usage profile), then two (the building editor over
    // the near-mask scene).
    const struct
    {
        const char* m_Case;
        std::vector<const char*> m_Over; // the windows opened over the main window, in order
    } cases[] = {
        {"over-one-window", {"PV field"}},
        {"over-two-windows", {"Near mask", "Building"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Case);
        Fl_Double_Window main(100, 100, 900, 700, "Orventa");
        main.end();
        main.show();
        turnLoop(0.5);
        std::vector<std::unique_ptr<Fl_Double_Window>> over;
        for (const char* title : c.m_Over)
        {
            const int offset = 60 * static_cast<int>(over.size() + 1);
            over.emplace_back(new Fl_Double_Window(100 + offset, 100 + offset, 700, 500, title));
            over.back()->end();
            over.back()->set_modal();
            over.back()->show();
            turnLoop(0.5);
        }
        Fl::wait(0.1);

        std::vector<Move> moves = {{"the main window activated", fl_xid(&main), Way::ACTIVATE},
                                   {"the main window raised", fl_xid(&main), Way::RAISE}};
        for (const auto& window : over)
        {
            moves.push_back({std::string(window->label()) + " activated", fl_xid(window.get()), Way::ACTIVATE});
            moves.push_back({std::string(window->label()) + " raised", fl_xid(window.get()), Way::RAISE});
        }
        moves.push_back({"the main window activated again", fl_xid(&main), Way::ACTIVATE});

        Seen seen;
        seen.m_Picture = std::string("chooser-in-sight-") + c.m_Case;
        std::vector<std::string> chosen;
        {
            const TestSupport::RealUserDialogs real(TestSupport::RealUserDialogs::Chooser::SHOWN);
            Fl::add_timeout(0.05, &takePictureWhenAsked, &seen);
            std::thread watcher(watchChooser, screen.name(), moves, std::ref(seen));
            C_FileChooserRequest request;
            request.m_Title = CHOOSER_TITLE;
            chosen = UserDialogs::chooseFiles(request);
            watcher.join();
            Fl::remove_timeout(&takePictureWhenAsked, &seen);
        }
        ASSERT_TRUE(seen.m_ChooserShown);
        for (const std::string& move : seen.m_Hidden)
            ADD_FAILURE() << "the chooser sank under a window of the program: " << move;
        // Its close box cancels it.
        EXPECT_TRUE(chosen.empty());
        for (auto it = over.rbegin(); it != over.rend(); ++it)
            (*it)->hide();
        main.hide();
        turnLoop(0.3);
    }
}
} // namespace
