#include "screens/generic/C_UserDialogs.h"

#include "foundation/C_ZarkelException.h"
#include "support/ScriptedUserDialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
TEST(UserDialogsTest, CommandErrorsAreShownAndReportedAsFailures)
{
    TestSupport::ScriptedUserDialogs dialogs;

    EXPECT_TRUE(UserDialogs::runCommand([] {}));
    EXPECT_FALSE(UserDialogs::runCommand([] { throw C_ZarkelException("Error while opening file : /x"); }));
    EXPECT_FALSE(UserDialogs::runCommand([] { throw std::runtime_error("disk full"); }));
    EXPECT_FALSE(UserDialogs::runCommand([] { throw 42; }));

    ASSERT_EQ(dialogs.m_Alerts.size(), 3u);
    EXPECT_EQ(dialogs.m_Alerts[0], "Error while opening file : /x");
    EXPECT_EQ(dialogs.m_Alerts[1], "disk full");
    EXPECT_EQ(dialogs.m_Alerts[2], "Unknown exception");
}

TEST(UserDialogsTest, ScriptedAnswersComeInOrderAndUnscriptedRequestsCancel)
{
    TestSupport::ScriptedUserDialogs dialogs;
    dialogs.answerFile("/tmp/a.xml");
    dialogs.answerChoice(1);

    C_FileChooserRequest request;
    request.m_Kind = C_FileChooserRequest::SAVE_FILE;
    request.m_Title = "Save";
    EXPECT_EQ(UserDialogs::chooseFile(request), "/tmp/a.xml");
    EXPECT_EQ(UserDialogs::chooseFile(request), ""); // nothing scripted: cancelled
    EXPECT_EQ(UserDialogs::choice("Overwrite?", "No", "Yes"), 1);
    EXPECT_EQ(UserDialogs::choice("Again?", "No", "Yes"), 0); // default: Escape's button

    ASSERT_EQ(dialogs.m_FileRequests.size(), 2u);
    EXPECT_EQ(dialogs.m_FileRequests[0].m_Kind, C_FileChooserRequest::SAVE_FILE);
    EXPECT_EQ(dialogs.m_Choices, (std::vector<std::string>{"Overwrite?", "Again?"}));
}

TEST(UserDialogsTest, RemovingTheScriptRestoresTheRealDialogs)
{
    I_UserDialogs* real = &UserDialogs::current();
    {
        TestSupport::ScriptedUserDialogs dialogs;
        EXPECT_EQ(&UserDialogs::current(), &dialogs);
    }
    EXPECT_EQ(&UserDialogs::current(), real);
}
} // namespace
