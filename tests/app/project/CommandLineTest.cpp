// The program started as a user starts it, from its command line: the help,
// an unknown option, the two utilities, a start without a project, a damaged
// project file, and failures before the main window.

#include <gtest/gtest.h>

#include "app/project/ProgramRun.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

namespace
{
using ProgramRun::C_Home;
using ProgramRun::C_Outcome;

// Runs the program as a separate process and judges it from outside, by its exit code, its output
// and the events its session logged. Each run gets a home, the command-line arguments and a list
// of steps such as "results" and "quit". The tests first assert that the process ended, since the
// exit code means nothing otherwise. Comparing a logged list with a one-element vector checks both
// the text and that it happened exactly once.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The options as the help lists them (the options library wraps the long
// descriptions); the French text is shown in UTF-8.
void expectOptionsListed(const std::string& output)
{
    EXPECT_TRUE(contains(output, "Allowed options:")) << output;
    EXPECT_TRUE(contains(output, "--help")) << output;
    EXPECT_TRUE(contains(output, "produce help message")) << output;
    EXPECT_TRUE(contains(output, "--DatabaseConverterUtility")) << output;
    EXPECT_TRUE(contains(output, "Lancement de l'utilitaire de conversion")) << output;
    EXPECT_TRUE(contains(output, "de BDD")) << output;
    EXPECT_TRUE(contains(output, "--CommercialDatabaseBundleGeneratorUtility")) << output;
    // The accented letters are written as UTF-8 bytes. A hexadecimal escape runs on over any hex
    // digits that follow it; n and r are not hex digits, so the literal needs no splitting.
    EXPECT_TRUE(contains(output, "Lancement de l'utilitaire de g\xC3\xA9n\xC3\xA9ration")) << output;
    EXPECT_TRUE(contains(output, "fichiers commerciaux")) << output;
}

TEST(CommandLine, TheHelpListsTheOptionsOpensNoWindowAndEndsWithOne)
{
    // Help wins wherever it stands: alone, before a utility option, or between a project file and
    // a utility option.
    const std::vector<std::vector<std::string>> commandLines = {
        {"--help"},
        {"--help", "--DatabaseConverterUtility"},
        {"project.orventa", "--help", "--CommercialDatabaseBundleGeneratorUtility"},
    };
    for (const auto& arguments : commandLines)
    {
        C_Home home;
        const C_Outcome outcome = ProgramRun::run(home, arguments, {"quit"});
        ASSERT_TRUE(outcome.m_Ended);
        // Asking for help ends with 1, the same code as an unknown option, so the code alone does
        // not tell them apart.
        EXPECT_EQ(outcome.m_ExitCode, 1);
        expectOptionsListed(outcome.m_Output);
        EXPECT_TRUE(outcome.logged("window").empty()) << "no window opens";
        EXPECT_TRUE(outcome.logged("alert").empty());
    }
}

TEST(CommandLine, AnUnknownOptionIsShownWithTheOptionsAndEndsWithOne)
{
    C_Home home;
    const C_Outcome outcome = ProgramRun::run(home, {"--bogus"}, {"quit"});
    ASSERT_TRUE(outcome.m_Ended);
    EXPECT_EQ(outcome.m_ExitCode, 1);
    EXPECT_TRUE(contains(outcome.m_Output, "unrecognised option '--bogus'")) << outcome.m_Output;
    expectOptionsListed(outcome.m_Output);
    // The message goes both to the output and to an alert, so it is seen with or without a
    // terminal.
    EXPECT_EQ(outcome.logged("alert"), std::vector<std::string>{"unrecognised option '--bogus'"});
    EXPECT_TRUE(outcome.logged("window").empty());
}

// The last case gives both options with the generator first and still expects the converter: the
// program's order of checking decides, not the order typed.
TEST(CommandLine, EachUtilityOptionRunsItsWindowAndEndsWithZeroWhenClosed)
{
    const struct
    {
        std::vector<std::string> arguments;
        const char* title;
    } cases[] = {
        {{"--DatabaseConverterUtility"}, "Orventa - database converter"},
        {{"--CommercialDatabaseBundleGeneratorUtility"}, "Orventa - bundle generator"},
        // The converter is asked first.
        {{"--CommercialDatabaseBundleGeneratorUtility", "--DatabaseConverterUtility"}, "Orventa - database converter"},
    };
    for (const auto& c : cases)
    {
        C_Home home;
        ProgramRun::writePreferences(home, "English", false);
        const C_Outcome outcome = ProgramRun::run(home, c.arguments, {"quit"});
        ASSERT_TRUE(outcome.m_Ended) << c.title;
        EXPECT_EQ(outcome.m_ExitCode, 0) << c.title;
        // A single entry also shows that the main window does not open beside the utility.
        EXPECT_EQ(outcome.logged("window"), std::vector<std::string>{c.title});
        EXPECT_TRUE(outcome.logged("alert").empty()) << c.title;
    }
}

TEST(CommandLine, WithoutArgumentsTheMainWindowOpensEmptyAndClosingItEndsWithZero)
{
    C_Home home;
    ProgramRun::writePreferences(home, "English", false);
    const C_Outcome outcome = ProgramRun::run(home, {}, {"results", "quit"});
    ASSERT_TRUE(outcome.m_Ended);
    EXPECT_EQ(outcome.m_ExitCode, 0);
    EXPECT_EQ(outcome.logged("window"), std::vector<std::string>{"Orventa v9.4"});
    // The "results" step logs the number of fields, which is 0 for the empty project of a start
    // without a file.
    EXPECT_EQ(outcome.logged("fields"), std::vector<std::string>{"0"});
    EXPECT_TRUE(outcome.logged("alert").empty());
}

TEST(CommandLine, AProjectFileThatCannotBeReadIsToldAndTheProgramKeepsRunning)
{
    C_Home home;
    // The messages are compared word for word in English, so the language is set before the runs.
    // Both cases share this home.
    ProgramRun::writePreferences(home, "English", false);
    const std::string notAnArchive = home.path() + "/notes.orventa";
    TestSupport::writeFile(notAnArchive, "These are notes, not a project.\n");
    // Never written, so this path leads to the "does not exist" message, while the text file leads
    // to the "damaged" one.
    const std::string missing = home.path() + "/missing.orventa";
    const struct
    {
        std::string path;
        std::string message;
    } cases[] = {
        {notAnArchive, "The file " + notAnArchive + " could not be read: not an Orventa project file, or damaged."},
        {missing, "The file " + missing + " could not be read: the file or its folder does not exist."},
    };
    for (const auto& c : cases)
    {
        // Only the first word is taken as a project: a second one read as a file would add its own
        // alert and break the count of one below.
        const C_Outcome outcome = ProgramRun::run(home, {c.path, "ignored-second-word"}, {"results", "quit"});
        ASSERT_TRUE(outcome.m_Ended) << c.path;
        // The window was shown, the message told, the program ran on with its
        // empty project until the user closed it.
        EXPECT_EQ(outcome.logged("window"), std::vector<std::string>{"Orventa v9.4"});
        const std::vector<std::string> alerts = outcome.logged("alert");
        // Stops here when the list is empty, because alerts[0] is read next.
        ASSERT_EQ(alerts.size(), 1u) << c.path;
        EXPECT_EQ(alerts[0], c.message);
        EXPECT_EQ(outcome.logged("fields"), std::vector<std::string>{"0"});
        // One entry for each of the two steps, so the session went on past the alert to its end.
        EXPECT_EQ(outcome.logged("done").size(), 2u);
        EXPECT_EQ(outcome.m_ExitCode, 0) << "closed by the user";
    }
}

TEST(CommandLine, AFailureBeforeTheMainWindowIsToldAndEndsWithOne)
{
    C_Home home;
    // A language that is not available makes the start-up fail before any window exists. Unlike an
    // unreadable project, which leaves the program running, this ends it with 1.
    ProgramRun::writePreferences(home, "Klingon", false);
    const C_Outcome outcome = ProgramRun::run(home, {}, {"quit"});
    ASSERT_TRUE(outcome.m_Ended);
    EXPECT_EQ(outcome.m_ExitCode, 1);
    EXPECT_EQ(outcome.logged("alert"), std::vector<std::string>{"Language : Klingon not available"});
    EXPECT_TRUE(contains(outcome.m_Output, "Language : Klingon not available")) << outcome.m_Output;
    EXPECT_TRUE(outcome.logged("window").empty());
}

// A damaged label file ends the start-up with a message naming the file; the
// options of the command line have nothing to do with it and are not shown.
TEST(CommandLine, ADamagedLabelFileIsToldWithItsNameAndWithoutTheOptions)
{
    C_Home home;
    ProgramRun::writePreferences(home, "English", false);
    TestSupport::TemporaryDirectory installation;
    // The label file is damaged in a temporary copy, so the installation used by the other tests
    // stays intact.
    ProgramRun::copyInstallation(installation.path());
    const std::string damaged = installation.file("Data/Tavrell/Language/English/ProjectsIhm.xml");
    TestSupport::writeFile(damaged, "\x89PNG\r\n");
    // Starts the copied program by its path, where the other tests use run(). It finds its data
    // relative to its own folder, hence the "../Data" in the expected message, and so reads the
    // damaged copy.
    const C_Outcome outcome = ProgramRun::runProgram(installation.file("bin/Orventa"), home, {}, {"quit"});
    ASSERT_TRUE(outcome.m_Ended);
    // The signal and the error output are printed on failure to tell a crash from a wrong exit
    // code.
    EXPECT_EQ(outcome.m_ExitCode, 1) << "signal " << outcome.m_Signal << "\n" << outcome.m_Errors;
    const std::vector<std::string> alerts = outcome.logged("alert");
    ASSERT_EQ(alerts.size(), 1u);
    // The path as the program names it, from its own folder.
    // The session writes a line end of the message as "\n".
    EXPECT_EQ(alerts[0], "not an Orventa label file, or damaged\\n"
                         "Error while deserializing file : ../Data/Tavrell/Language/English/ProjectsIhm.xml");
    // The raw text of the stream error must not reach the user in place of the message that names
    // the file.
    EXPECT_FALSE(contains(outcome.m_Output, "input stream error")) << outcome.m_Output;
    EXPECT_FALSE(contains(outcome.m_Output, "Allowed options")) << outcome.m_Output;
    EXPECT_TRUE(outcome.logged("window").empty());
}
} // namespace
