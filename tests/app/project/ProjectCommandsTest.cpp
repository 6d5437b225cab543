// The project screen's file commands: saving and loading the project, and the
// PDF report. A command that fails shows its message and keeps the project as
// it was; a report is opened only when it was written.

#include "ProjectScreenTestSupport.h"

#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "support/EnglishAfterwards.h"
#include "support/ProjectSamples.h"

#include <boost/filesystem.hpp>

#include <memory>

namespace
{
using ProjectCommands = ProjectScreenTest::Fixture;

TEST(ProjectReportName, PdfIsAppendedUnlessTheNameEndsWithItInLowerCase)
{
    struct Case
    {
        const char* chosen;
        const char* written;
    };
    // The less plain rows: "r" is shorter than the extension itself, ".pdf" has no name before it
    // and so still gets one, and in "rapport.pdf.txt" the match is not at the end, so it does not
    // count.
    const Case cases[] = {
        {"r", "r.pdf"},
        {"/tmp/rapport", "/tmp/rapport.pdf"},
        {"/tmp/rapport.pdf", "/tmp/rapport.pdf"},
        {"/tmp/rapport.PDF", "/tmp/rapport.PDF.pdf"},
        {".pdf", ".pdf.pdf"},
        {"a.pdf", "a.pdf"},
        {"/tmp/rapport.pdf.txt", "/tmp/rapport.pdf.txt.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(C_PVProjectIhm::completeReportFileName(c.chosen), c.written) << c.chosen;
}

TEST_F(ProjectCommands, TheReportIsWrittenFromTheProjectAndThenOpened)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(2);
    // Assigning to project() changes the model alone; this brings the page's widgets in line with
    // it before the command runs.
    screen.updateWidgetsFromObject();
    // The answer is queued before the button's callback, because the chooser is asked for inside
    // it. The name has no extension, so the file looked for below is "Rapport client.pdf".
    m_Dialogs.answerFile(m_DataBase.file("Rapport client"));
    screen.m_GeneratePDFButton->do_callback();

    ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
    const C_FileChooserRequest& request = m_Dialogs.m_FileRequests[0];
    EXPECT_EQ(request.m_Kind, C_FileChooserRequest::SAVE_FILE);
    // The screen's language (English here), from the label files.
    EXPECT_EQ(request.m_Title, "Save the PDF report");
    EXPECT_EQ(request.m_Filter, "PDF files\t*.pdf");
    EXPECT_EQ(request.m_Directory, C_ApplicationPreferences::getApplicationPreferencePath() + "/Reports");
    // rfind with position 0 can match at the very start only, so this is a "starts with" test: the
    // project's name and a hyphen. What follows the hyphen is left open.
    EXPECT_EQ(request.m_PresetFile.rfind("Maison Lef\xE8vre - toiture sud-", 0), 0u) << request.m_PresetFile;

    const std::string written = m_DataBase.file("Rapport client.pdf");
    // front() is evaluated only when the check fails, that is when the list holds an alert, so it
    // is not called on an empty list.
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    ASSERT_TRUE(boost::filesystem::exists(written));
    // "%PDF-" is the signature that opens a PDF file; an empty or half-begun file would not have
    // it.
    EXPECT_EQ(TestSupport::readFile(written).substr(0, 5), "%PDF-");
    // The whole list is compared: one opening, and of the completed path rather than of the name
    // chosen.
    EXPECT_EQ(m_Opened, std::vector<std::string>{written});
}

TEST_F(ProjectCommands, AReportThatCannotBeWrittenIsReportedAndNeverOpened)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(1);
    const std::string name = screen.project().getName();
    // Nothing creates "missing folder", so the write fails on the folder and not on the file's
    // name.
    const std::string report = m_DataBase.file("missing folder/rapport.pdf");
    m_Dialogs.answerFile(report);
    screen.m_GeneratePDFButton->do_callback();

    // The file and the cause in the user's words.
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Alerts[0],
              "The report could not be written to " + report + ": the file or its folder does not exist");
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_EQ(screen.project().getName(), name);
    EXPECT_EQ(screen.project().getPVFields().getFieldsCount(), 1u);
}

// A name too long for a file, chosen to save the project or to write its
// report, is told in plain words in the program's language, the path whole
// (the message window wraps it); never the file system library's text in English
// ("boost::filesystem::status: File name too long: <the whole path>").
TEST_F(ProjectCommands, ANameTooLongForAFileIsToldInPlainWordsInTheUsersLanguage)
{
    // Declared before the first setLanguage and kept to the end of the test: the language is set
    // by a static call that outlasts the loop, and a failing ASSERT leaves the test at once.
    const TestSupport::EnglishAfterwards back;
    // 300 characters exceed the 255 bytes that common file systems allow for one name, while the
    // folder before it exists: the name alone is at fault.
    const std::string chosen = m_DataBase.file(std::string(300, 'R'));
    // The texts are in Windows-1252, where \xA0 is the no-break space French puts before a colon.
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows
    // it, and the "c" of "crit" is one.
    const struct
    {
        const char* language;
        // The path stands before this text in the save message, and between the two report texts
        // in the report's; the loop below looks for it separately.
        const char* saved;
        const char* reportStart;
        const char* reportEnd;
    } languages[] = {
        {"English", " could not be saved: the file name is too long.", "The report could not be written to ",
         ": the file name is too long"},
        {"Francais", " n'a pas pu \xEAtre enregistr\xE9\xA0: le nom du fichier est trop long.",
         "Le rapport n'a pas pu \xEAtre \xE9" "crit dans ", "\xA0: le nom du fichier est trop long"},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        C_PVProjectIhm& screen = makeScreen();
        screen.project() = *TestSupport::makeSampleProject(1);
        screen.updateWidgetsFromObject();
        // The alerts outlast a turn of the loop; without this the second language would find four
        // of them, and the first two would be English.
        m_Dialogs.m_Alerts.clear();
        m_Dialogs.answerFile(chosen);
        screen.m_SaveButton->do_callback();
        // One answer serves one chooser, so the same name is queued again for the report.
        m_Dialogs.answerFile(chosen);
        screen.m_GeneratePDFButton->do_callback();
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 2u);
        const std::string& saved = m_Dialogs.m_Alerts[0];
        const std::string& report = m_Dialogs.m_Alerts[1];
        const std::string saveEnd = l.saved;
        // Guards the subtraction below: sizes are unsigned, so a message shorter than the expected
        // end would wrap round to a huge offset and substr would throw.
        ASSERT_GE(saved.size(), saveEnd.size()) << saved;
        EXPECT_EQ(saved.substr(saved.size() - saveEnd.size()), saveEnd) << saved;
        EXPECT_EQ(report.find(l.reportStart), 0u) << report;
        EXPECT_NE(report.find(l.reportEnd), std::string::npos) << report;
        for (const std::string& alert : {saved, report})
        {
            EXPECT_NE(alert.find(chosen), std::string::npos) << alert;
            // \x85 is the ellipsis of Windows-1252; finding none shows that the path was not
            // shortened with one.
            EXPECT_EQ(alert.find('\x85'), std::string::npos) << alert;
            EXPECT_EQ(alert.find("boost"), std::string::npos) << alert;
        }
        EXPECT_TRUE(m_Opened.empty());
    }
}

TEST_F(ProjectCommands, TheReportsFolderIsMadeOnFirstUse)
{
    const std::string reports = C_PVProjectIhm::reportsDirectory();
    // The path is asked for first and the folder removed after, so nothing left by that call or by
    // an earlier test can pass for the folder the command makes.
    boost::filesystem::remove_all(reports);
    C_PVProjectIhm& screen = makeScreen();
    // With the chooser cancelled no report is written, so the folder found below was made for the
    // chooser and not by writing a file into it.
    m_Dialogs.cancelNextFileRequest();
    screen.m_GeneratePDFButton->do_callback();
    ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Directory, reports);
    EXPECT_TRUE(boost::filesystem::is_directory(reports));
}

// The folder the report is proposed in is named in the designer's language.
TEST_F(ProjectCommands, TheReportsFolderIsNamedInTheScreensLanguage)
{
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* folder;
    } cases[] = {{"English", "Reports"}, {"Francais", "Rapports"}};
    // One screen serves both languages: the folder's name has to be worked out at each press of
    // the button, not kept from when the screen was built.
    C_PVProjectIhm& screen = makeScreen();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        I_StringsLocalizer::setLanguage(std::string(c.language));
        m_Dialogs.cancelNextFileRequest();
        screen.m_GeneratePDFButton->do_callback();
        // The requests add up over the turns, hence back(), which needs a list that is not empty.
        // Had the second press asked nothing, back() would still be the English request and the
        // folder check would fail.
        ASSERT_FALSE(m_Dialogs.m_FileRequests.empty());
        EXPECT_EQ(m_Dialogs.m_FileRequests.back().m_Directory,
                  C_ApplicationPreferences::getApplicationPreferencePath() + "/" + c.folder);
        EXPECT_TRUE(boost::filesystem::is_directory(m_Dialogs.m_FileRequests.back().m_Directory));
    }
}

TEST_F(ProjectCommands, ADocumentThatDoesNotOpenIsToldWithItsPathAndWhy)
{
    // Replaces the opener with one that notes the path and reports a failure; the outcome it
    // returns leads to the cause spelled out in "why".
    Platform::setDocumentOpener([this](const std::string& path) {
        m_Opened.push_back(path);
        return Platform::C_OpenOutcome(Platform::C_OpenOutcome::FAILED, 0, 3);
    });
    const std::string why = " could not be opened: no application that opens this kind of file is installed.";
    C_PVProjectIhm& screen = makeScreen();
    screen.m_UserManualButton->do_callback();
    ASSERT_EQ(m_Opened.size(), 1u);
    // The expected text uses the path the opener received, so the test does not depend on where
    // the manual is installed.
    EXPECT_EQ(m_Dialogs.m_Alerts, std::vector<std::string>{"The document " + m_Opened[0] + why});
    EXPECT_EQ(boost::filesystem::path(m_Opened[0]).filename().string(), "Doc_Orventa_Fr.pdf");

    // The report is written, then told as not opened.
    screen.project() = *TestSupport::makeSampleProject(1);
    const std::string report = m_DataBase.file("rapport.pdf");
    m_Dialogs.answerFile(report);
    screen.m_GeneratePDFButton->do_callback();
    EXPECT_TRUE(boost::filesystem::exists(report));
    // The first alert is the manual's, still in the list; the second is the report's.
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 2u);
    EXPECT_EQ(m_Dialogs.m_Alerts[1], "The document " + report + why);

    // Opened: nothing to tell.
    Platform::setDocumentOpener([](const std::string&) { return true; });
    screen.m_UserManualButton->do_callback();
    // The list was not cleared, so an unchanged count means that this opening added no message.
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 2u);
}

TEST_F(ProjectCommands, CancellingTheReportChooserDoesNothing)
{
    C_PVProjectIhm& screen = makeScreen();
    m_Dialogs.cancelNextFileRequest();
    screen.m_GeneratePDFButton->do_callback();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_TRUE(m_Opened.empty());
}

TEST_F(ProjectCommands, ASavedProjectLoadsBackAndItsStationAndEconomicsJoinTheLists)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(2);
    screen.updateWidgetsFromObject();
    const std::string file = m_DataBase.file("maison.orventa");
    m_Dialogs.answerFile(m_DataBase.file("maison"));
    screen.m_SaveButton->do_callback();
    ASSERT_TRUE(boost::filesystem::exists(file)) << "the extension is added";
    EXPECT_EQ(m_Dialogs.m_FileRequests.at(0).m_Filter, "Object files\t*.orventa");

    // Counted before either load: the first must add one station, and the second must find it
    // already listed, so both turns expect this count plus one.
    const size_t stations = screen.m_MeteoSelector->stations().size();
    // Built afresh, because the screen's own project is emptied next and can no longer serve for
    // comparison.
    const std::unique_ptr<C_PVProject> reference = TestSupport::makeSampleProject(2);
    screen.project() = C_PVProject();
    screen.updateWidgetsFromObject();
    for (int load = 0; load < 2; ++load)
    {
        // The emptied project is a change: "Don't save" it. The project read
        // is its file's: loading it again asks nothing.
        m_Dialogs.answerChoice(2);
        m_Dialogs.answerFile(file);
        screen.m_LoadButton->do_callback();
        // The choices are not cleared between turns: one question after the first load, and still
        // one after the second. The answer queued for the second turn goes unused.
        EXPECT_EQ(m_Dialogs.m_Choices.size(), 1u) << "load " << load;
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        EXPECT_EQ(screen.project().getName(), reference->getName());
        EXPECT_EQ(screen.project().getPVFields().getFieldsCount(), 2u);
        EXPECT_EQ(screen.m_ProjectNameInput->getValue(), reference->getName());
        EXPECT_EQ(screen.m_MeteoSelector->stations().size(), stations + 1) << "load " << load << ": added once";
        const int line = screen.m_MeteoSelector->m_ObjectsBrowser->value();
        // A browser value of 0 means that no line is selected; it would also be no valid line for
        // getItemText below.
        ASSERT_NE(line, 0) << "the project's station is selected";
        EXPECT_EQ(screen.m_MeteoSelector->m_ObjectsBrowser->getItemText(line), reference->getMeteoStation().getName());
        EXPECT_NE(screen.m_EconomicsSelector->m_ObjectsBrowser->value(), 0);
    }
}

TEST_F(ProjectCommands, ADamagedProjectFileIsReportedAndTheProjectIsKept)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(2);
    screen.updateWidgetsFromObject();
    const std::string damaged = m_DataBase.file("damaged.orventa");
    TestSupport::writeFile(damaged, "not a project archive at all");

    m_Dialogs.answerChoice(2); // Don't save
    m_Dialogs.answerFile(damaged);
    screen.m_LoadButton->do_callback();
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Alerts[0],
              "The file " + damaged + " could not be read: not an Orventa project file, or damaged.");
    EXPECT_EQ(screen.project().getName(), "Maison Lef\xE8vre - toiture sud");
    EXPECT_EQ(screen.project().getPVFields().getFieldsCount(), 2u);
    // The fields group points back to the project that owns it. A load that had exchanged parts
    // with a temporary project could leave this pointer astray even with the name and the count
    // right.
    EXPECT_EQ(screen.project().getPVFields().getPVProject(), &screen.project());
    EXPECT_EQ(screen.m_ProjectNameInput->getValue(), "Maison Lef\xE8vre - toiture sud");
}

TEST_F(ProjectCommands, ASaveWithNothingChosenInTheListsKeepsTheProjectsSiteStationAndEconomics)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(1);
    screen.updateWidgetsFromObject();
    // The premise of the test: with no line selected, a save that copied the selectors' choice
    // into the project would replace its station with an empty one.
    ASSERT_EQ(screen.m_MeteoSelector->m_ObjectsBrowser->value(), 0) << "the lists are empty";
    const std::string file = m_DataBase.file("kept.orventa");
    m_Dialogs.answerFile(file);
    screen.m_SaveButton->do_callback();

    C_PVProject saved;
    // Read into a separate project, so that the file is checked and not what the screen still
    // holds.
    C_GenericDatabaseObject<C_PVProject>::loadObjectFile(saved, file);
    const std::unique_ptr<C_PVProject> reference = TestSupport::makeSampleProject(1);
    EXPECT_TRUE(saved.getPVSite() == reference->getPVSite());
    EXPECT_TRUE(saved.getMeteoStation() == reference->getMeteoStation());
    EXPECT_EQ(saved.getEconomicParameters().getPrixVenteAC(), 0.29);
    // The open project is checked as well as the file: the save must not have altered it on the
    // way.
    EXPECT_TRUE(screen.project().getPVSite() == reference->getPVSite());
}

TEST_F(ProjectCommands, ASaveThatFailsIsReportedAndKeepsTheProjectAndTheOldFile)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(1);
    screen.updateWidgetsFromObject();
    struct Case
    {
        const char* name;
        std::string path;
    };
    const std::string existing = m_DataBase.file("existing.orventa");
    TestSupport::writeFile(existing, "older project");
    const Case cases[] = {
        {"missing folder", m_DataBase.file("no such folder/maison.orventa")},
        {"disk full", existing},
    };
    // Set as the default and not queued, since only the second case has a file to replace; a
    // queued answer could be left over from the first.
    m_Dialogs.m_DefaultChoice = 1; // replace the existing file
    for (const Case& c : cases)
    {
        m_Dialogs.m_Alerts.clear();
        m_Dialogs.answerFile(c.path);
        {
            // Limits the size of the files written, to stand for a full disk: the project cannot
            // be written whole. The inner block lifts the limit before the checks.
            const TestSupport::FileSizeLimit full(64);
            screen.m_SaveButton->do_callback();
        }
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u) << c.name;
        EXPECT_EQ(screen.project().getName(), "Maison Lef\xE8vre - toiture sud") << c.name;
        EXPECT_EQ(screen.project().getPVFields().getFieldsCount(), 1u) << c.name;
    }
    // The old content must survive the failed save, so a save that emptied the target before
    // writing the new project would be caught here.
    EXPECT_EQ(TestSupport::readFile(existing), "older project");
}

TEST_F(ProjectCommands, SavingOverAnExistingFileAnsweredNoLeavesTheFileUntouched)
{
    C_PVProjectIhm& screen = makeScreen();
    const std::string file = m_DataBase.file("existing.orventa");
    TestSupport::writeFile(file, "kept");
    m_Dialogs.answerFile(file);
    // 0 is the "No" to replacing the file, where the test above answers 1 to go ahead.
    m_Dialogs.answerChoice(0);
    screen.m_SaveButton->do_callback();
    // Shows that the question was asked; an unchanged file alone could also come from a save that
    // did nothing.
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 1u);
    EXPECT_EQ(TestSupport::readFile(file), "kept");
}
} // namespace
