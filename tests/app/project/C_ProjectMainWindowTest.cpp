// The main window: its title, size and place, the project screen it holds, a
// project read into it and a project file that cannot be read.

#include "app/dialogs/DialogsTestSupport.h"

#include "app/project/C_PVProjectIhm.h"
#include "app/project/C_ProjectMainWindow.h"
#include "app/project/SampleProjectFile.h"
#include "foundation/widgets/C_URLOutputWidget.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "support/Screenshot.h"

#include <FL/Fl_Double_Window.H>

#include <cerrno>

namespace
{
// Builds the main window inside the test process and checks it through its own accessors. The
// fixture records what the user would be told in m_Dialogs.m_Alerts, and the openers installed by
// the link test record each address they get in m_Opened. Alerts add up during a test, so a count
// covers everything told since the last clear. The tests on project files compare the project held
// by the screen with one read directly, or with its own bytes saved earlier.
class ProjectMainWindow : public DialogsTest::Fixture
{
protected:
    void SetUp() override
    {
        // FLTK expects the main thread to hold its lock while it works with windows, so it is
        // taken before the base set-up and released after the base tear-down.
        Fl::lock();
        Fixture::SetUp();
        C_OrventaPreferences::setShowSplashScreenOnStartup(false);
    }
    // The default Earth model of the run, as the start-up makes it.
    Geo::C_Earth m_Earth;
    void TearDown() override
    {
        Fixture::TearDown();
        Fl::unlock();
    }
};

// The expected origin is (screen - window) / 2 in integer arithmetic. For 997 and 1000 that is -3
// / 2 = -1, where rounding down would give -2; 999 gives 0 in the same way. A window larger than
// the screen gets a negative origin, not one clamped to 0: 800 gives -100.
TEST(ProjectMainWindowPlace, TheWindowIsCentredWithDivisionsTruncatedTowardZero)
{
    const struct
    {
        int screen, window, origin;
    } cases[] = {
        {1280, 1000, 140}, {1024, 710, 157}, {1001, 1000, 0}, {999, 1000, 0}, {997, 1000, -1}, {800, 1000, -100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C_ProjectMainWindow::centredOrigin(c.screen, c.window), c.origin) << c.screen << " " << c.window;
}

TEST_F(ProjectMainWindow, TheWindowIsTitledWithTheVersionAndHoldsTheProjectScreen)
{
    C_ProjectMainWindow mainWindow;
    Fl_Double_Window& window = mainWindow.window();
    EXPECT_STREQ(window.label(), "Orventa v9.4");
    EXPECT_EQ(window.w(), 1000);
    EXPECT_EQ(window.h(), 710);
    // The display's size varies from one machine to another, so the expected place is computed;
    // the arithmetic itself is pinned by the test above.
    EXPECT_EQ(window.x(), C_ProjectMainWindow::centredOrigin(Fl::w(), 1000));
    EXPECT_EQ(window.y(), C_ProjectMainWindow::centredOrigin(Fl::h(), 710));
    ASSERT_EQ(window.children(), 1);
    EXPECT_EQ(window.child(0), &mainWindow.screen());
    EXPECT_EQ(mainWindow.screen().x(), 0);
    EXPECT_EQ(mainWindow.screen().y(), 0);
    // Constructing the main window does not show it; that takes a separate show().
    EXPECT_FALSE(window.shown());
}

// A link of the program (the About screen's) that is not opened says so on
// screen, in the user's words, as a document that cannot be opened does.
TEST_F(ProjectMainWindow, ALinkThatIsNotOpenedIsToldInAnAlert)
{
    C_ProjectMainWindow mainWindow;
    // An FLTK window under construction adopts the widgets created until end(), so host owns both
    // links and deletes them.
    Fl_Double_Window host(300, 100);
    auto* web = new C_URLOutputWidget(10, 10, "www.orventa.example");
    auto* file = new C_URLOutputWidget(10, 40, "file:///etc/passwd");
    host.end();

    // No opener installed on the desktop.
    Platform::setDocumentOpener([this](const std::string& address) {
        m_Opened.push_back(address);
        // ENOENT is what selects the "no program is installed" wording expected below.
        return Platform::C_OpenOutcome(Platform::C_OpenOutcome::NOT_STARTED, ENOENT, 0);
    });
    web->do_callback();
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Alerts[0], "The document http://www.orventa.example could not be opened: no program that "
                                     "opens documents (xdg-open) is installed.");
    // An address that is no web page never reaches the opener.
    m_Opened.clear();
    // The failing opener is still installed, so an address that reached it would show in m_Opened.
    file->do_callback();
    EXPECT_TRUE(m_Opened.empty());
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 2u);
    EXPECT_EQ(m_Dialogs.m_Alerts[1], "The link file:///etc/passwd is not a web page (http or https): it is not opened.");

    // Opened: nothing to tell.
    Platform::setDocumentOpener([this](const std::string& address) {
        m_Opened.push_back(address);
        return true;
    });
    web->do_callback();
    EXPECT_EQ(m_Opened, std::vector<std::string>{"http://www.orventa.example"});
    // Still the two alerts of the failures above: a success adds none.
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 2u);
}

TEST_F(ProjectMainWindow, TheSampleProjectIsReadAndShown)
{
    const std::string sample = ProjectTest::sampleProjectFile();
    ASSERT_FALSE(sample.empty()) << "no sample project shipped";
    // Read without any window, as the yardstick: the test needs no knowledge of what the sample
    // contains.
    C_PVProject expected;
    expected.loadFromBinaryFile(sample);

    C_ProjectMainWindow mainWindow;
    mainWindow.show();
    EXPECT_TRUE(mainWindow.loadProject(sample));
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    const C_PVProject& shown = *mainWindow.screen().getObject();
    EXPECT_EQ(shown.getName(), expected.getName());
    EXPECT_EQ(shown.getPVSite().getName(), expected.getPVSite().getName());
    EXPECT_EQ(shown.getMeteoStation().getName(), expected.getMeteoStation().getName());
    EXPECT_EQ(shown.getPVFields().getFieldsCount(), expected.getPVFields().getFieldsCount());
    // The window system maps windows asynchronously, so a picture taken earlier could miss the
    // content.
    mainWindow.window().wait_for_expose();
    TestSupport::writeScreenshot(mainWindow.window(), "main-window-sample-project");
    // Changing the tab only marks the window for redrawing; with no event loop running here,
    // Fl::flush() has to draw it before the picture.
    mainWindow.screen().m_Tabs->value(mainWindow.screen().m_ResultsPage);
    Fl::flush();
    TestSupport::writeScreenshot(mainWindow.window(), "main-window-sample-project-results");
    mainWindow.window().hide();
}

TEST_F(ProjectMainWindow, AProjectFileThatCannotBeReadIsToldAndLeavesTheProjectAsItWas)
{
    const std::string sample = ProjectTest::sampleProjectFile();
    ASSERT_FALSE(sample.empty()) << "no sample project shipped";
    TestSupport::TemporaryDirectory folder;
    // Half of these bytes make a file that begins like a real project and stops early.
    const std::string sampleBytes = TestSupport::readFile(sample);
    const struct
    {
        const char* name;
        std::string content;
        bool exists; // false: no file at all
    } cases[] = {
        {"notes.orventa", "These are notes, not a project.\n", true},
        {"cut.orventa", sampleBytes.substr(0, sampleBytes.size() / 2), true},
        {"empty.orventa", "", true},
        {"missing.orventa", "", false},
    };

    C_ProjectMainWindow mainWindow;
    ASSERT_TRUE(mainWindow.loadProject(sample));
    const std::string kept = folder.file("kept.orventa");
    // The reference is the screen's own save, so both sides of the comparison come from the same
    // writer.
    mainWindow.screen().getObject()->saveToBinaryFile(kept);
    for (const auto& c : cases)
    {
        const std::string path = folder.file(c.name);
        if (c.exists)
            TestSupport::writeFile(path, c.content);
        m_Dialogs.m_Alerts.clear();
        EXPECT_FALSE(mainWindow.loadProject(path)) << c.name;
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u) << c.name;
        // One window serves all cases, so a change left by one failed read would also show in
        // those after it.
        const std::string again = folder.file("again.orventa");
        mainWindow.screen().getObject()->saveToBinaryFile(again);
        EXPECT_EQ(TestSupport::readFile(again), TestSupport::readFile(kept)) << c.name;
    }
}
} // namespace
