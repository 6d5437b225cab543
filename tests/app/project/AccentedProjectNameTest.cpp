// A project named with accents ("Cabane Réunion, site isolé") is saved under
// the name the save chooser proposes, through the program's real dialogs and
// a chooser that takes the proposal as it stands: the chooser is offered the
// project's name in the system's character set, the file on disk carries it
// in UTF-8, the window's title shows it, and loading the file back brings the
// project and its name back.

#include "ProjectScreenTestSupport.h"

#include "support/ProjectSamples.h"

#include <boost/filesystem.hpp>

#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace
{
using AccentedProjectName = ProjectScreenTest::Fixture;

const char* const NAME = "Cabane R\xE9union, site isol\xE9";             // Windows-1252
const char* const NAME_UTF8 = "Cabane R\xC3\xA9union, site isol\xC3\xA9"; // as the system writes it

bool startsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

// The program's real file chooser seam, with questions and messages left to
// the scripted dialogs (no window waits for a click).
class RealChooser : public C_FltkUserDialogs
{
public:
    RealChooser(Chooser chooser, I_UserDialogs& messages)
        : C_FltkUserDialogs(std::move(chooser)), m_Messages(messages)
    {
    }
    int choice(const std::string& message, const std::string& button0, const std::string& button1,
               const std::string& button2) override
    {
        return m_Messages.choice(message, button0, button1, button2);
    }
    void alert(const std::string& message, const std::string& button) override { m_Messages.alert(message, button); }

private:
    I_UserDialogs& m_Messages;
};
} // namespace

TEST_F(AccentedProjectName, TheProposedNameIsTheProjectsAndTheFileCarriesIt)
{
    C_ProjectMainWindow mainWindow;
    C_PVProjectIhm& screen = mainWindow.screen();
    screen.project() = *TestSupport::makeSampleProject(1);
    screen.updateWidgetsFromObject();
    // Typed as the designer types it: the field gives FLTK's UTF-8.
    screen.m_ProjectNameInput->value(NAME_UTF8);
    screen.m_ProjectNameInput->do_callback();
    ASSERT_EQ(screen.project().getName(), NAME);

    // The program's real dialogs, with a chooser that answers at once: the
    // proposal in the folder offered, or the file it is told to open.
    std::vector<C_ChooserCall> calls;
    std::string toOpen;
    RealChooser dialogs(
        [&calls, &toOpen](const C_ChooserCall& call) {
            calls.push_back(call);
            if (call.m_Kind == C_FileChooserRequest::SAVE_FILE)
                return std::vector<std::string>{call.m_Directory + "/" + call.m_PresetFile};
            return std::vector<std::string>{toOpen};
        },
        m_Dialogs);
    I_UserDialogs* const scripted = UserDialogs::install(&dialogs);
    struct Back
    {
        I_UserDialogs* m_Dialogs;
        ~Back() { UserDialogs::install(m_Dialogs); }
    } back{scripted};

    screen.m_SaveButton->do_callback();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(startsWith(calls[0].m_PresetFile, std::string(NAME_UTF8) + "-")) << calls[0].m_PresetFile;

    std::vector<std::string> written;
    for (const auto& entry : boost::filesystem::directory_iterator(calls[0].m_Directory))
        if (entry.path().extension() == ".orventa")
            written.push_back(entry.path().filename().string());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(startsWith(written[0], std::string(NAME_UTF8) + "-")) << written[0];
    EXPECT_EQ(written[0], calls[0].m_PresetFile + ".orventa");
    EXPECT_STREQ(mainWindow.window().label(), (std::string(NAME_UTF8) + " - Orventa v9.4").c_str());

    // Another project, then the file loaded back.
    screen.project() = C_PVProject();
    screen.updateWidgetsFromObject();
    toOpen = calls[0].m_Directory + "/" + written[0];
    m_Dialogs.answerChoice(2); // the emptied project is not saved
    screen.m_LoadButton->do_callback();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].m_Kind, C_FileChooserRequest::OPEN_FILE);
    EXPECT_EQ(screen.project().getName(), NAME);
    EXPECT_EQ(screen.m_ProjectNameInput->value(), std::string(NAME_UTF8));
    EXPECT_STREQ(mainWindow.window().label(), (std::string(NAME_UTF8) + " - Orventa v9.4").c_str());
}
