#include "screens/generic/C_UserDialogs.h"

#include "catalogue/LoadNotes.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "screens/generic/ProgramWidgets.h"
#include "support/MessageWindowAnswerer.h"
#include "support/ScriptedUserDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>

#include <functional>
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

// The notes of a load are told once the whole command is done: a command run
// inside it (a screen refreshed by the load) tells none, so that nothing is
// told of a load that then fails, and the notes of a failed command go.
TEST(UserDialogsTest, ALoadsNotesAreToldWhenTheOutermostCommandIsDone)
{
    TestSupport::ScriptedUserDialogs dialogs;
    LoadNotes::take();

    EXPECT_FALSE(UserDialogs::runCommand([] {
        LoadNotes::add("project.orventa: soiling taken at 100");
        EXPECT_TRUE(UserDialogs::runCommand([] {}));
        throw C_ZarkelException("The file station.bin could not be read");
    }));
    EXPECT_EQ(dialogs.m_Alerts, (std::vector<std::string>{"The file station.bin could not be read"}));
    EXPECT_EQ(LoadNotes::take(), "");

    dialogs.m_Alerts.clear();
    EXPECT_TRUE(UserDialogs::runCommand([] {
        LoadNotes::add("project.orventa: soiling taken at 100");
        EXPECT_TRUE(UserDialogs::runCommand([] { LoadNotes::add("module.xml: power not given"); }));
        EXPECT_FALSE(UserDialogs::runCommand([] {
            LoadNotes::add("inverter.xml: voltage taken at 1");
            throw C_ZarkelException("refused");
        }));
    }));
    EXPECT_EQ(dialogs.m_Alerts, (std::vector<std::string>{
                                    "refused", "project.orventa: soiling taken at 100\n\nmodule.xml: power not given"}));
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

TEST(UserDialogsTest, RemovingTheScriptRestoresTheDialogsInstalledBefore)
{
    I_UserDialogs* before = &UserDialogs::current();
    {
        TestSupport::ScriptedUserDialogs outer;
        {
            TestSupport::ScriptedUserDialogs inner;
            EXPECT_EQ(&UserDialogs::current(), &inner);
        }
        EXPECT_EQ(&UserDialogs::current(), &outer);
    }
    EXPECT_EQ(&UserDialogs::current(), before);
}

// Closes at once any modal window that comes, counting them: should a test
// reach a real message, it ends rather than waiting for a click.
class ModalWindowsClosed
{
public:
    ModalWindowsClosed() { Fl::add_timeout(0.0, &ModalWindowsClosed::watch, this); }
    ~ModalWindowsClosed() { Fl::remove_timeout(&ModalWindowsClosed::watch, this); }
    int m_Closed = 0;

private:
    static void watch(void* self)
    {
        Fl::repeat_timeout(0.005, &ModalWindowsClosed::watch, self);
        if (Fl::modal() != nullptr && Fl::modal()->shown())
        {
            ++static_cast<ModalWindowsClosed*>(self)->m_Closed;
            Fl::modal()->hide();
        }
    }
};

// No test waits on a window that a person must close: a question, a message
// or a file request that nothing scripted fails the test that asked it, at
// once, and shows no window.
TEST(UserDialogsTest, WhatNoTestScriptedFailsTheTestAndShowsNoWindow)
{
    ModalWindowsClosed closed;
    EXPECT_NONFATAL_FAILURE(UserDialogs::alert("Values taken at their limit: 60 orientations."),
                            "A window would wait for a click, message: Values taken at their limit");
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(UserDialogs::choice("Replace the monthly data?", "Yes", "No"), 0),
        "question: Replace the monthly data?");
    C_FileChooserRequest request;
    request.m_Title = "Open a project";
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(UserDialogs::chooseFiles(request).empty()),
                            "file request: Open a project");
    EXPECT_EQ(closed.m_Closed, 0);
}
// A message may come while a screen is being built (a catalogue file that
// cannot be read, found by a selector's constructor): showing the message
// window must not change the group that the widgets made next go into.
TEST(UserDialogsTest, TheRealMessagesKeepTheGroupBeingBuilt)
{
    struct Case
    {
        const char* m_Name;
        std::function<void(C_FltkUserDialogs&)> m_Show;
        int m_Answer;
    };
    const Case cases[] = {
        {"alert", [](C_FltkUserDialogs& real) { real.alert("A file could not be read.", "Ok"); }, 0},
        {"question", [](C_FltkUserDialogs& real) { real.choice("Save the changes?", "Cancel", "Save", ""); }, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        TestSupport::MessageWindowAnswerer answerer;
        Fl_Double_Window window(0, 0, 300, 200, "Screen being built");
        auto* page = new Fl_Group(10, 10, 280, 180);
        C_FltkUserDialogs real;
        c.m_Show(real);
        EXPECT_EQ(answerer.messages().size(), 1u);
        EXPECT_EQ(Fl_Group::current(), page);
        auto* madeAfter = new Fl_Box(20, 20, 100, 25);
        page->end();
        window.end();
        EXPECT_EQ(madeAfter->parent(), page);
        EXPECT_EQ(Fl_Group::current(), nullptr);
    }
}
// A value field's owner answers through the error boundary of its command: a
// command that fails refuses the number typed (the field shows the value
// held, whole and selected, with the keyboard back in it), while the notes
// of a load told once a command succeeded refuse nothing (the owner shows a
// value of its own and the keyboard goes on, Tab's way).
TEST(UserDialogsTest, AFieldOwnersFailedCommandRefusesTheNumberTypedItsNotesDoNot)
{
    struct Case
    {
        const char* name;
        bool fails;
        double shown; // what the owner shows once its command ran
        bool backInField;
    };
    const Case cases[] = {
        {"the owner's command fails", true, 220, true},
        {"the owner's command succeeds with a note, showing a value it computes", false, 115, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::ScriptedUserDialogs dialogs;
        LoadNotes::take();
        Fl_Double_Window window(0, 0, 300, 100);
        auto* field = new Widget<Fl_Value_Input>(100, 10, 120, 25, "Voltage");
        new Fl_Input(100, 50, 120, 25, "Next");
        window.end();
        FltkTest::showAndWait(window);
        field->value(220);
        field->when(FL_WHEN_CHANGED);
        field->callback(
            [](Fl_Widget* w, void* data)
            {
                const Case& owner = *static_cast<const Case*>(data);
                auto* input = static_cast<Fl_Value_Input*>(w);
                UserDialogs::runCommand(
                    [&owner, input]
                    {
                        if (owner.fails)
                            throw C_ZarkelException("Voltage: refused by the object");
                        LoadNotes::add("module.xml: power not given");
                        input->value(owner.shown);
                    });
                if (owner.fails)
                    input->value(owner.shown);
            },
            const_cast<Case*>(&c));
        Fl::focus(&field->input);
        FltkTest::pressKeysInWindow(window, "\x01" "230\t");
        FltkTest::settle();
        EXPECT_EQ(dialogs.m_Alerts.size(), 1u) << "the failure or the note, told once";
        EXPECT_DOUBLE_EQ(field->value(), c.shown);
        if (c.backInField)
        {
            EXPECT_EQ(Fl::focus(), &field->input);
            EXPECT_EQ(field->input.position(), 0);
            EXPECT_EQ(field->input.mark(), field->input.size());
        }
        else
        {
            EXPECT_NE(Fl::focus(), &field->input);
        }
        Fl::focus(nullptr);
    }
}
} // namespace

namespace
{
// The file chooser is handed the program's texts in the system's character
// set, once: a title, a filter and a proposed name of Windows-1252 reach FLTK
// in UTF-8 (the chooser refuses the Windows-1252 bytes of an accented name
// as no file name); the folder, a path of the file system, and the paths chosen
// pass as they are.
TEST(UserDialogsTest, TheFileChooserGetsTheProgramsTextsInTheSystemsCharacterSet)
{
    std::vector<C_ChooserCall> calls;
    C_FltkUserDialogs dialogs([&calls](const C_ChooserCall& call) {
        calls.push_back(call);
        return std::vector<std::string>{call.m_Directory + "/" + call.m_PresetFile + ".orventa"};
    });
    I_UserDialogs* const before = UserDialogs::install(&dialogs);
    struct Back
    {
        I_UserDialogs* m_Dialogs;
        ~Back() { UserDialogs::install(m_Dialogs); }
    } back{before};

    const struct
    {
        const char* m_Title;    // Windows-1252
        const char* m_Filter;   // Windows-1252
        const char* m_Folder;   // the file system's
        const char* m_Proposed; // Windows-1252
        const char* m_Shown[3]; // title, filter and name, UTF-8
    } cases[] = {
        {"Enregistrer le projet", "Projets\t*.orventa", "/home/h\xC3\xA9l\xC3\xA8ne/Projets",
         "Cabane R\xE9union, site isol\xE9-2026-03-01T10-20-30",
         {"Enregistrer le projet", "Projets\t*.orventa", "Cabane R\xC3\xA9union, site isol\xC3\xA9-2026-03-01T10-20-30"}},
        {"Ouvrir un fichier de masque lointain", "Fichiers de masque \xAB horizon \xBB\t*.masque.txt", "/tmp", "",
         {"Ouvrir un fichier de masque lointain", "Fichiers de masque \xC2\xAB horizon \xC2\xBB\t*.masque.txt", ""}},
        {"Save the report", "PDF files\t*.pdf", "", "Villa \x80 2 \xC6sop-2026-03-01T10-20-30",
         {"Save the report", "PDF files\t*.pdf", "Villa \xE2\x82\xAC 2 \xC3\x86sop-2026-03-01T10-20-30"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Proposed);
        C_FileChooserRequest request;
        request.m_Kind = C_FileChooserRequest::SAVE_FILE;
        request.m_Title = c.m_Title;
        request.m_Filter = c.m_Filter;
        request.m_Directory = c.m_Folder;
        request.m_PresetFile = c.m_Proposed;
        const std::string chosen = UserDialogs::chooseFile(request);
        ASSERT_FALSE(calls.empty());
        const C_ChooserCall& call = calls.back();
        EXPECT_EQ(call.m_Kind, C_FileChooserRequest::SAVE_FILE);
        EXPECT_EQ(call.m_Title, c.m_Shown[0]);
        EXPECT_EQ(call.m_Filter, c.m_Shown[1]);
        EXPECT_EQ(call.m_PresetFile, c.m_Shown[2]);
        EXPECT_EQ(call.m_Directory, c.m_Folder);
        // The path chosen comes back as the chooser gave it.
        EXPECT_EQ(chosen, std::string(c.m_Folder) + "/" + c.m_Shown[2] + ".orventa");
    }
}
} // namespace
