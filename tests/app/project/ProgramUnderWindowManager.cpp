/*
 * Drives the main window through two X connections: clicks and keys go through FLTK, while a
 * second connection reads the window manager's stacking and sends raise, activate and close
 * requests. Waits turn the FLTK loop until a state is seen or a deadline passes. A question asked
 * on closing holds the program in a nested loop, so it is watched from an FLTK timeout, which
 * keeps firing there. The watch must be in place before the close request is sent.
 */
#include "foundation/widgets/FltkTestSupport.h"
#include "screens/editors/dataserver/C_OrventaTavrellDataIhm.h"
#include "support/PointerActions.h"
#include "support/Screenshot.h"
#include "support/ShownTexts.h"

#include <FL/Fl.H>

#include <set>

#include "ProgramUnderWindowManager.h"

namespace WindowManagerTest
{
namespace
{
using Clock = std::chrono::steady_clock;
} // namespace

// Index 0 is the bottom: in {A, B, C} window C gives 2, and an empty list gives -1 whatever window
// is asked for.
int levelOf(const std::vector<Window>& stacking, Window window)
{
    for (std::size_t i = 0; i < stacking.size(); ++i)
        if (stacking[i] == window)
            return static_cast<int>(i);
    return -1;
}

void clickMiddleOf(Fl_Window& window, const Fl_Widget& widget)
{
    // Widget positions in FLTK count from the window, not from the parent group, so no group
    // offsets are added: x 100 and width 80 click at 140.
    TestSupport::leftClick(window, widget.x() + widget.w() / 2, widget.y() + widget.h() / 2);
}

ProgramUnderWindowManager::ProgramUnderWindowManager() : m_Reader(nullptr)
{
    // Both pointers stay null when the display did not start, so ready() is false and a test can
    // stop before window() dereferences the main window.
    if (!m_Fltk.ready())
        return;
    m_Reader = XOpenDisplay(m_Fltk.name().c_str());
    openMainWindow();
}

ProgramUnderWindowManager::~ProgramUnderWindowManager()
{
    // The windows go before the display they are shown on.
    m_MainWindow.reset();
    Fl::wait(0.05);
    if (m_Reader != nullptr)
        XCloseDisplay(m_Reader);
}

void ProgramUnderWindowManager::openMainWindow()
{
    // Destroyed first, because reset(new ...) alone would construct the new main window while the
    // old one still lived.
    m_MainWindow.reset();
    Fl::wait(0.05);
    m_MainWindow.reset(new C_ProjectMainWindow());
    m_MainWindow->show();
    waitUntilListed(window());
}

Fl_Window& ProgramUnderWindowManager::dataServer() { return *screen().m_DataServerDialog; }

std::vector<std::pair<std::string, std::function<void()>>>
ProgramUnderWindowManager::waysToBringForward(Fl_Window& window)
{
    // The actions keep the X id, not the FLTK window: a window hidden and shown again gets a new
    // id from FLTK, so they must be asked for again then.
    const Window id = fl_xid(&window);
    Display* reader = m_Reader;
    return {{"activated, as a click on it does", [reader, id] { TestSupport::askToActivate(reader, id); }},
            {"raised by a request",
             [reader, id] {
                 XRaiseWindow(reader, id);
                 // Xlib buffers requests, and the FLTK loop does not serve this connection:
                 // unflushed, the raise could stay in the buffer.
                 XFlush(reader);
             }}};
}

std::vector<Window> ProgramUnderWindowManager::stacking() const
{
    return TestSupport::windowList(m_Reader, "_NET_CLIENT_LIST_STACKING");
}

int ProgramUnderWindowManager::level(Fl_Window& window) const
{
    // A hidden FLTK window has no X window to look up, hence the test before fl_xid().
    return window.shown() ? levelOf(stacking(), fl_xid(&window)) : -1;
}

void ProgramUnderWindowManager::waitUntilListed(Fl_Window& window)
{
    // Running out of time is no failure here: the caller's own checks must tell whether the window
    // came.
    const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
    while (level(window) < 0 && Clock::now() < end)
        Fl::wait(0.02);
    turnLoop(0.5);
}

void ProgramUnderWindowManager::waitUntilGone(Fl_Window& window)
{
    const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
    while (window.shown() && Clock::now() < end)
        Fl::wait(0.02);
    turnLoop(0.3);
}

void ProgramUnderWindowManager::openPreferences()
{
    clickMiddleOf(window(), *screen().m_SettingsButton);
    waitUntilListed(preferences());
}

void ProgramUnderWindowManager::openDataServer()
{
    clickMiddleOf(window(), *screen().m_DataServerButton);
    waitUntilListed(dataServer());
}

void ProgramUnderWindowManager::clickPreferencesButton(const std::string& label)
{
    // A missing button is a fatal failure but returns from this method alone; the calling test
    // goes on unless it checks for it.
    Fl_Widget* button = TestSupport::shownWidgetLabelled(preferences(), label);
    ASSERT_NE(button, nullptr) << label;
    clickMiddleOf(preferences(), *button);
}

void ProgramUnderWindowManager::pressEscapeInPreferences()
{
    FltkTest::pressKeyInWindow(preferences(), FL_Escape, "\x1b");
}

::testing::AssertionResult ProgramUnderWindowManager::commandsShown(bool shown)
{
    C_PVProjectIhm& s = screen();
    const std::vector<std::pair<const char*, Fl_Widget*>> commands = {
        {"save", s.m_SaveButton},         {"load", s.m_LoadButton},   {"report", s.m_GeneratePDFButton},
        {"settings", s.m_SettingsButton}, {"manual", s.m_UserManualButton}, {"about", s.m_AboutButton},
        {"data server", s.m_DataServerButton}, {"pages", s.m_Tabs}};
    // Stops at the first widget in the wrong state and names the state found: commandsShown(false)
    // with a visible save button says "save shown".
    for (const auto& command : commands)
        if ((command.second->visible() != 0) != shown)
            return ::testing::AssertionFailure() << command.first << (shown ? " hidden" : " shown");
    return ::testing::AssertionSuccess();
}

void ProgramUnderWindowManager::editProject()
{
    screen().m_ProjectNameInput->setValue("Villa Soleil");
    screen().m_ProjectNameInput->do_callback();
}

namespace
{
// Watches for a question while a close request on the main window is
// handled: the request's arrival is seen by the program's own X event
// handling, the question in the window manager's stacking.
class QuestionWatch
{
public:
    QuestionWatch(ProgramUnderWindowManager& program, std::string screenshot, std::vector<Window> raisedMeanwhile)
        : m_Program(program), m_Screenshot(std::move(screenshot)), m_Raised(std::move(raisedMeanwhile)),
          m_MainWindow(fl_xid(&program.window())),
          m_DeleteAtom(XInternAtom(fl_display, "WM_DELETE_WINDOW", False))
    {
        // FLTK's list holds the windows shown now; whatever the window manager lists beyond them
        // later is taken for a question.
        for (Fl_Window* window = Fl::first_window(); window != nullptr; window = Fl::next_window(window))
            m_Known.insert(fl_xid(window));
        Fl::add_system_handler(&QuestionWatch::onEvent, this);
        Fl::add_timeout(0.05, &QuestionWatch::look, this);
    }
    ~QuestionWatch()
    {
        // Both callbacks hold a pointer to this object, so they must go before it does.
        Fl::remove_timeout(&QuestionWatch::look, this);
        Fl::remove_system_handler(&QuestionWatch::onEvent);
    }
    QuestionWatch(const QuestionWatch&) = delete;
    QuestionWatch& operator=(const QuestionWatch&) = delete;

    // Turns the loop until the close request has reached the program and the
    // program is done with it (a question it asked answered): the loop that
    // took the request returns once the program has handled it.
    QuestionSeen waitForEnd()
    {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(60);
        while (!m_RequestArrived && Clock::now() < end)
            Fl::wait(0.02);
        EXPECT_TRUE(m_RequestArrived) << "the close request never reached the program";
        // A question still listed once the request is handled is one the
        // program left open: read it as it stands.
        return m_Seen;
    }

private:
    static int onEvent(void* event, void* self)
    {
        const XEvent& x = *static_cast<const XEvent*>(event);
        QuestionWatch& watch = *static_cast<QuestionWatch*>(self);
        if (x.type == ClientMessage && x.xclient.window == watch.m_MainWindow &&
            static_cast<Atom>(x.xclient.data.l[0]) == watch.m_DeleteAtom)
            watch.m_RequestArrived = true;
        // Zero passes the event on to FLTK; another value would swallow the request and the main
        // window would not be asked to close.
        return 0;
    }

    static void look(void* self) { static_cast<QuestionWatch*>(self)->look(); }

    void look()
    {
        const std::vector<Window> stacking = m_Program.stacking();
        Window question = None;
        // Runs from bottom to top without stopping, so the topmost unknown window is the one kept.
        for (const Window window : stacking)
            if (m_Known.count(window) == 0)
                question = window;
        const Clock::time_point now = Clock::now();
        if (question != None && m_ListedAt == Clock::time_point())
            m_ListedAt = now;
        // Counted from the first sight of the question, to let the window manager place it before
        // it is read.
        if (question != None && now - m_ListedAt > std::chrono::milliseconds(1500))
        {
            // Read as it stands, then once more after each window raised.
            const bool onTop = stacking.back() == question;
            if (!m_Seen.m_Shown)
            {
                m_Seen.m_Shown = true;
                m_Seen.m_OnTop = onTop;
                m_Seen.m_Title = TestSupport::windowName(m_Program.reader(), question);
                TestSupport::writeScreenScreenshot(m_Screenshot);
            }
            // One reading below another window makes this false for good.
            m_Seen.m_OnTop = m_Seen.m_OnTop && onTop;
            if (m_NextRaised < m_Raised.size())
            {
                XRaiseWindow(m_Program.reader(), m_Raised[m_NextRaised++]);
                XFlush(m_Program.reader());
                // Backdated by 700 of the 1500 ms, so the next reading comes about 800 ms after
                // the raise.
                m_ListedAt = now - std::chrono::milliseconds(700);
            }
            else
            {
                TestSupport::askToClose(m_Program.reader(), question);
                // Known from now on, so that the closing window is not read again while still
                // listed; the reset lets a following question go through the same raises.
                m_Known.insert(question);
                m_ListedAt = Clock::time_point();
                m_NextRaised = 0;
            }
        }
        Fl::repeat_timeout(0.05, &QuestionWatch::look, this);
    }

    ProgramUnderWindowManager& m_Program;
    std::string m_Screenshot;
    std::vector<Window> m_Raised;
    std::size_t m_NextRaised = 0;
    Window m_MainWindow;
    Atom m_DeleteAtom;
    std::set<Window> m_Known;
    Clock::time_point m_ListedAt;
    QuestionSeen m_Seen;
    bool m_RequestArrived = false;
};
} // namespace

QuestionSeen closeMainWindowWatchingQuestions(ProgramUnderWindowManager& program, const std::string& screenshot,
                                              const std::vector<Window>& raisedMeanwhile)
{
    QuestionWatch watch(program, screenshot, raisedMeanwhile);
    TestSupport::askToClose(program.reader(), fl_xid(&program.window()));
    QuestionSeen seen = watch.waitForEnd();
    if (!seen.m_Shown)
        TestSupport::writeScreenScreenshot(screenshot);
    return seen;
}
} // namespace WindowManagerTest
