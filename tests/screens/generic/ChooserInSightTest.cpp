// A file chooser opened from a window over the main window (the field
// editor's Load, the preferences' folders, the near-mask scene's background,
// the usage profile's Load) stands above every window of the program as long
// as it is shown, under a real window manager: the main window or the window
// it was opened over, activated (a click on it) or raised, stays below it, so
// that the program never waits on a chooser out of sight.
//
// The test runs alone in a new process, on a display of its own (Xvfb) with
// a window manager (openbox); a watch (ChooserWatch.h) reads the stacking as
// the window manager keeps it and asks it what the user's hand asks.

#include "screens/generic/C_UserDialogs.h"
#include "support/ChooserWatch.h"
#include "support/RealUserDialogs.h"
#include "support/WindowManagerDisplay.h"

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/x.H>

#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const CHOOSER_TITLE = "Load a PV module";

TEST(ChooserInSight, AChooserOpenedOverAWindowOverTheMainWindowStaysAboveEveryWindowOfTheProgram)
{
    if (!TestSupport::runsAloneUnderWindowManager())
        return;
    const TestSupport::FltkUnderWindowManager screen;
    ASSERT_TRUE(screen.ready()) << "no window manager on " << screen.name();

    // One modal window over the main window (the field editor, the
    // preferences, the usage profile), then two (the building editor over
    // the near-mask scene); the data server's window open beside them or
    // not.
    const struct
    {
        const char* m_Case;
        std::vector<const char*> m_Over; // the windows opened over the main window, in order
        bool m_DataServer;
    } cases[] = {
        {"over-one-window", {"PV field"}, false},
        {"over-two-windows", {"Near mask", "Building"}, false},
        {"over-one-window-beside-the-data-server", {"Preferences"}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Case);
        Fl_Double_Window main(100, 100, 900, 700, "Orventa");
        main.end();
        UserDialogs::setMainWindow(&main);
        main.show();
        TestSupport::turnLoop(0.5);
        // A window of its own, kept above the main window, as the program's
        // data server's window is.
        Fl_Double_Window dataServer(600, 150, 500, 400, "Data server");
        dataServer.end();
        dataServer.set_non_modal();
        if (c.m_DataServer)
        {
            dataServer.show();
            TestSupport::turnLoop(0.5);
            Fl::first_window(&main);
        }
        std::vector<std::unique_ptr<Fl_Double_Window>> over;
        for (const char* title : c.m_Over)
        {
            const int offset = 60 * static_cast<int>(over.size() + 1);
            over.emplace_back(new Fl_Double_Window(100 + offset, 100 + offset, 700, 500, title));
            over.back()->end();
            over.back()->set_modal();
            over.back()->show();
            TestSupport::turnLoop(0.5);
        }
        Fl::wait(0.1);

        using Move = TestSupport::WindowMove;
        std::vector<Move> moves = {{"the main window activated", fl_xid(&main), Move::ACTIVATE},
                                   {"the main window raised", fl_xid(&main), Move::RAISE}};
        for (const auto& window : over)
        {
            moves.push_back({std::string(window->label()) + " activated", fl_xid(window.get()), Move::ACTIVATE});
            moves.push_back({std::string(window->label()) + " raised", fl_xid(window.get()), Move::RAISE});
        }
        if (c.m_DataServer)
        {
            moves.push_back({"the data server's window activated", fl_xid(&dataServer), Move::ACTIVATE});
            moves.push_back({"the data server's window raised", fl_xid(&dataServer), Move::RAISE});
        }
        moves.push_back({"the main window activated again", fl_xid(&main), Move::ACTIVATE});

        std::vector<std::string> chosen;
        const TestSupport::RealUserDialogs real(TestSupport::RealUserDialogs::Chooser::SHOWN);
        TestSupport::ChooserWatch watch(screen.name(), CHOOSER_TITLE, moves,
                                        std::string("chooser-in-sight-") + c.m_Case);
        C_FileChooserRequest request;
        request.m_Title = CHOOSER_TITLE;
        chosen = UserDialogs::chooseFiles(request);
        watch.join();
        ASSERT_TRUE(watch.chooserShown());
        for (const std::string& move : watch.hidden())
            ADD_FAILURE() << "the chooser sank under a window of the program: " << move;
        // Its close box cancels it.
        EXPECT_TRUE(chosen.empty());
        for (auto it = over.rbegin(); it != over.rend(); ++it)
            (*it)->hide();
        dataServer.hide();
        UserDialogs::setMainWindow(nullptr);
        main.hide();
        TestSupport::turnLoop(0.3);
    }
}
} // namespace
