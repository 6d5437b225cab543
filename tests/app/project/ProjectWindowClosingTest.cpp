// Nothing a designer typed is lost: the real main window under the display,
// driven by the events FLTK delivers. Escape never closes it; its close box
// and Load over a changed project ask whether to save the changes (Save, Don't
// save, Cancel); a save that does not happen keeps the program open. The
// title shows the project's name and a mark while it has unsaved changes.

#include "ProjectScreenTestSupport.h"

#include "app/dialogs/C_OrventaSplashScreen.h"
#include "app/project/C_ProjectMainWindow.h"
#include "app/project/ProjectWindowTitle.h"
#include "app/project/SampleProjectFile.h"
#include "foundation/widgets/FltkTestSupport.h"

#include <FL/Fl_Double_Window.H>

#include <boost/filesystem.hpp>

#include <memory>
#include <string>

namespace
{
TEST(ProjectWindowTitle, NameThenApplicationWithAMarkWhileChanged)
{
    const struct
    {
        const char* name;
        bool changed;
        const char* title;
    } cases[] = {
        {"", false, "Orventa v9.4"},
        {"", true, "*Orventa v9.4"},
        {"Villa Soleil", false, "Villa Soleil - Orventa v9.4"},
        {"Villa Soleil", true, "*Villa Soleil - Orventa v9.4"},
        {"  Maison Lef\xE8vre ", true, "*Maison Lef\xE8vre - Orventa v9.4"},
        {"   ", false, "Orventa v9.4"},
        {"Toit\r\nnord", false, "Toit  nord - Orventa v9.4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectWindowTitle::make("Orventa v9.4", c.name, c.changed), c.title) << c.name << c.changed;
}

// The buttons of the question "save the changes?".
enum SaveChangesAnswer
{
    CANCEL = 0,
    SAVE = 1,
    DONT_SAVE = 2
};

class ProjectWindowClosing : public ProjectScreenTest::Fixture
{
protected:
    void TearDown() override
    {
        m_MainWindow.reset();
        ProjectScreenTest::Fixture::TearDown();
    }

    C_ProjectMainWindow& open()
    {
        m_MainWindow.reset(new C_ProjectMainWindow());
        FltkTest::showAndWait(m_MainWindow->window());
        return *m_MainWindow;
    }

    Fl_Double_Window& window() { return m_MainWindow->window(); }
    C_PVProjectIhm& screen() { return m_MainWindow->screen(); }
    bool shown() { return window().shown() != 0; }

    // The window manager's close box.
    void clickCloseBox() { Fl::handle(FL_CLOSE, &window()); }

    // Escape pressed in the widget that has the keyboard focus, as X delivers it.
    void pressEscape(Fl_Widget* focus)
    {
        static char escape[] = "\x1b";
        Fl::focus(focus);
        Fl::e_keysym = FL_Escape;
        Fl::e_text = escape;
        Fl::e_length = 1;
        Fl::e_state = 0;
        Fl::handle(FL_KEYBOARD, &window());
    }

    // Types into the client's name, without confirming it (no Enter, no
    // change of focus).
    void typeClientName(const std::string& text)
    {
        Fl_Input& input = *screen().m_ClientNameInput;
        Fl::focus(&input);
        input.position(input.size());
        FltkTest::type(&input, text);
    }

    std::string question() const { return "The project has changes that are not saved. Save them?"; }

    std::unique_ptr<C_ProjectMainWindow> m_MainWindow;
};

TEST_F(ProjectWindowClosing, EscapeNeverClosesTheMainWindowNorLosesWhatIsBeingTyped)
{
    open();
    pressEscape(&window());
    EXPECT_TRUE(shown()) << "a new project";

    typeClientName("Mme Durand");
    pressEscape(screen().m_ClientNameInput);
    EXPECT_TRUE(shown()) << "while typing in an input";
    EXPECT_EQ(screen().m_ClientNameInput->getValue(), "Mme Durand");
    EXPECT_TRUE(m_Dialogs.m_Choices.empty());
    FltkTest::settle();
    TestSupport::writeScreenshot(window(), "main-window-typing-client-name");
}

TEST_F(ProjectWindowClosing, EscapeDoesNotCloseTheMainWindowWhileTheSplashIsShown)
{
    C_OrventaPreferences::setShowSplashScreenOnStartup(true);
    open();
    ASSERT_NE(screen().m_SplashScreen, nullptr);
    ASSERT_TRUE(screen().m_SplashScreen->visible());
    pressEscape(&window());
    EXPECT_TRUE(shown());
    EXPECT_TRUE(m_Dialogs.m_Choices.empty());
}

TEST_F(ProjectWindowClosing, AnUnchangedProjectClosesWithoutAQuestion)
{
    open();
    clickCloseBox();
    EXPECT_FALSE(shown());
    EXPECT_TRUE(m_Dialogs.m_Choices.empty());

    // Nor does a project just read from its file, whatever page is shown.
    const std::string sample = ProjectTest::sampleProjectFile();
    ASSERT_FALSE(sample.empty()) << "no sample project shipped";
    open();
    ASSERT_TRUE(m_MainWindow->loadProject(sample));
    for (Widget<Fl_Group>* page : {screen().m_ResultsPage, screen().m_SitePage, screen().m_ProjectPage})
    {
        screen().m_Tabs->value(page);
        screen().m_Tabs->do_callback();
    }
    EXPECT_FALSE(screen().hasUnsavedChanges());
    clickCloseBox();
    EXPECT_FALSE(shown());
    EXPECT_TRUE(m_Dialogs.m_Choices.empty());
}

TEST_F(ProjectWindowClosing, ClosingAChangedProjectAsksAndCancelKeepsEverything)
{
    open();
    typeClientName("Mme Durand");
    m_Dialogs.answerChoice(CANCEL);
    clickCloseBox();
    ASSERT_EQ(m_Dialogs.m_Choices, std::vector<std::string>{question()});
    EXPECT_TRUE(shown());
    EXPECT_EQ(screen().m_ClientNameInput->getValue(), "Mme Durand");
    EXPECT_EQ(screen().project().getClientName(), "Mme Durand");
    EXPECT_TRUE(m_Dialogs.m_FileRequests.empty());

    // Don't save: the window closes and nothing is written.
    m_Dialogs.answerChoice(DONT_SAVE);
    clickCloseBox();
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 2u);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(m_Dialogs.m_FileRequests.empty());
}

TEST_F(ProjectWindowClosing, SaveFromTheQuestionClosesOnlyOnceTheProjectIsWritten)
{
    open();
    typeClientName("Mme Durand");

    // The save chooser cancelled: nothing written, still open.
    m_Dialogs.answerChoice(SAVE);
    m_Dialogs.cancelNextFileRequest();
    clickCloseBox();
    EXPECT_TRUE(shown());
    EXPECT_EQ(m_Dialogs.m_FileRequests.size(), 1u);

    // A save that fails: told with the file and the cause, still open.
    const std::string nowhere = m_DataBase.file("no such folder/durand.orventa");
    m_Dialogs.answerChoice(SAVE);
    m_Dialogs.answerFile(nowhere);
    clickCloseBox();
    EXPECT_TRUE(shown());
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Alerts[0],
              "The file " + nowhere + " could not be saved: the file or its folder does not exist.");

    // A save that succeeds closes the window; the file holds what was typed.
    const std::string file = m_DataBase.file("durand.orventa");
    m_Dialogs.answerChoice(SAVE);
    m_Dialogs.answerFile(file);
    clickCloseBox();
    EXPECT_FALSE(shown());
    C_PVProject saved;
    saved.loadFromBinaryFile(file);
    EXPECT_EQ(saved.getClientName(), "Mme Durand");
}

TEST_F(ProjectWindowClosing, LoadOverAChangedProjectAsksFirst)
{
    const std::string sample = ProjectTest::sampleProjectFile();
    ASSERT_FALSE(sample.empty()) << "no sample project shipped";
    open();
    screen().m_ProjectNameInput->setValue("Villa Soleil");
    screen().m_ProjectNameInput->do_callback();

    m_Dialogs.answerChoice(CANCEL);
    screen().m_LoadButton->do_callback();
    EXPECT_EQ(m_Dialogs.m_Choices, std::vector<std::string>{question()});
    EXPECT_TRUE(m_Dialogs.m_FileRequests.empty()) << "nothing is read over the changes";
    EXPECT_EQ(screen().project().getName(), "Villa Soleil");

    m_Dialogs.answerChoice(DONT_SAVE);
    m_Dialogs.answerFile(sample);
    screen().m_LoadButton->do_callback();
    ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
    C_PVProject expected;
    expected.loadFromBinaryFile(sample);
    EXPECT_EQ(screen().project().getName(), expected.getName());
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());

    // The project read is the file's: loading again asks nothing.
    m_Dialogs.answerFile(sample);
    screen().m_LoadButton->do_callback();
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 2u);
    EXPECT_EQ(m_Dialogs.m_FileRequests.size(), 2u);
}

TEST_F(ProjectWindowClosing, TheTitleShowsTheProjectsNameAndAMarkUntilItIsSaved)
{
    open();
    EXPECT_STREQ(window().label(), "Orventa v9.4");
    screen().m_ProjectNameInput->setValue("Villa Soleil");
    screen().m_ProjectNameInput->do_callback();
    EXPECT_STREQ(window().label(), "*Villa Soleil - Orventa v9.4");

    m_Dialogs.answerFile(m_DataBase.file("villa.orventa"));
    screen().m_SaveButton->do_callback();
    EXPECT_TRUE(boost::filesystem::exists(m_DataBase.file("villa.orventa")));
    EXPECT_STREQ(window().label(), "Villa Soleil - Orventa v9.4");

    // An edit on another page marks it again.
    screen().m_MeteoUncertaintyInput->value(6.0);
    screen().m_MeteoUncertaintyInput->do_callback();
    EXPECT_STREQ(window().label(), "*Villa Soleil - Orventa v9.4");
    FltkTest::settle();
    TestSupport::writeScreenshot(window(), "main-window-changed-project");
}
} // namespace
