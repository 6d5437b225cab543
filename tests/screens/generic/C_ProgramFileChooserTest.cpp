// The program's file chooser, shown for real and answered through its own
// widgets: what each kind of request starts on, what OK and Cancel answer,
// which files the filter lets through, and its words in the program's
// language.

#include "screens/generic/C_ProgramFileChooser.h"

#include "foundation/widgets/FltkTestSupport.h"
#include "support/EnglishAfterwards.h"
#include "support/LabelFit.h"
#include "support/RealUserDialogs.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
namespace fs = boost::filesystem;

// The program writes one filter per line as description, tab, pattern; the chooser wants
// "description (pattern)" with a tab between filters. So "Masks\t*.masque.txt\nAll\t*" becomes
// "Masks (*.masque.txt)\tAll (*)". A space before the tab is dropped, a filter without a
// description leaves its pattern bare, and an empty filter stays empty.
TEST(ProgramFileChooserTest, TheProgramsFilterBecomesTheChoosersDescriptionAndPattern)
{
    const struct
    {
        const char* m_Program;
        const char* m_Chooser;
    } cases[] = {
        {"PDF files\t*.pdf", "PDF files (*.pdf)"},
        // The bundle generator's filter: a space before the tab.
        {"Files \t*.module.xml", "Files (*.module.xml)"},
        {"\t*.csv", "*.csv"},
        {"Masks\t*.masque.txt\nAll\t*", "Masks (*.masque.txt)\tAll (*)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C_ProgramFileChooser::chooserFilter(c.m_Program), c.m_Chooser) << c.m_Program;
}

// Folder and name are joined by exactly one slash, whether or not the folder ends with one. With
// one part empty the other stands alone: no slash is added after the folder or before the name.
TEST(ProgramFileChooserTest, TheChooserStartsOnTheProposedNameInTheStartFolder)
{
    EXPECT_EQ(C_ProgramFileChooser::startValue("/home/h/Reports", "Villa.pdf"), "/home/h/Reports/Villa.pdf");
    EXPECT_EQ(C_ProgramFileChooser::startValue("/home/h/Reports/", "Villa.pdf"), "/home/h/Reports/Villa.pdf");
    EXPECT_EQ(C_ProgramFileChooser::startValue("/home/h/Reports", ""), "/home/h/Reports");
    EXPECT_EQ(C_ProgramFileChooser::startValue("", "Villa.pdf"), "Villa.pdf");
}

// The widgets of the chooser shown, found as the user finds them.
struct ChooserWidgets
{
    // Set by the driver that finds the window, not by collect. The pointers below stay null when
    // no such widget is met, so they are checked before an answer uses them.
    Fl_Window* m_Window = nullptr;
    Fl_File_Input* m_Name = nullptr;
    Fl_File_Browser* m_Files = nullptr;
    Fl_Return_Button* m_Ok = nullptr;
    Fl_Button* m_Cancel = nullptr;
    std::vector<std::string> m_Labels; // every label shown, UTF-8
};

// Walks the widget tree depth first. A later widget of the same kind replaces an earlier one, and
// widgets are recorded even when hidden; only the labels are filtered by visibility.
void collect(Fl_Group& group, ChooserWidgets& widgets)
{
    for (int i = 0; i < group.children(); ++i)
    {
        Fl_Widget* child = group.child(i);
        // visible() is the child's own flag: a label inside a hidden group is still collected,
        // because the walk enters hidden groups too.
        if (child->label() != nullptr && *child->label() != '\0' && child->visible())
            widgets.m_Labels.emplace_back(child->label());
        // The order of the casts matters: Fl_Return_Button derives from Fl_Button, so it must be
        // tried first or OK would fall into the plain button branch.
        if (auto* input = dynamic_cast<Fl_File_Input*>(child))
            widgets.m_Name = input;
        else if (auto* browser = dynamic_cast<Fl_File_Browser*>(child))
            widgets.m_Files = browser;
        else if (auto* ok = dynamic_cast<Fl_Return_Button*>(child))
            widgets.m_Ok = ok;
        else if (auto* button = dynamic_cast<Fl_Button*>(child))
        {
            // Cancel is told from the other plain buttons by its text. Comparing with FLTK's
            // current fl_cancel, rather than with a fixed word, lets the search work in French as
            // in English.
            if (button->label() != nullptr && std::strcmp(button->label(), fl_cancel) == 0)
                widgets.m_Cancel = button;
        }
        if (Fl_Group* inner = child->as_group())
            collect(*inner, widgets);
    }
}

// Shows the chooser of a request through the program's real dialogs and,
// once it is up, hands its widgets to answer, which answers it.
std::vector<std::string> chooseAnswering(const C_FileChooserRequest& request,
                                         const std::function<void(ChooserWidgets&)>& answer)
{
    // FLTK timeouts take a plain function and a void pointer, so the title sought, the answer and
    // the outcome travel in this object, which must outlive the timer.
    struct Driver
    {
        std::string m_Title;
        std::function<void(ChooserWidgets&)> m_Answer;
        bool m_Answered = false;
        static void look(void* self)
        {
            Driver& driver = *static_cast<Driver*>(self);
            // Other windows of the program may be open, so the window is recognised by its title,
            // and only once it is shown.
            for (Fl_Window* window = Fl::first_window(); window != nullptr; window = Fl::next_window(window))
                if (window->label() != nullptr && driver.m_Title == window->label() && window->shown())
                {
                    ChooserWidgets widgets;
                    widgets.m_Window = window;
                    collect(*window, widgets);
                    // Set before the answer runs: it records that the chooser was found, even if a
                    // check inside the answer then fails and returns early.
                    driver.m_Answered = true;
                    driver.m_Answer(widgets);
                    return;
                }
            // A timeout fires once; as long as the chooser is not up, the look is armed again for
            // 0.05 seconds later.
            Fl::repeat_timeout(0.05, &Driver::look, self);
        }
    } driver{request.m_Title, answer};
    const TestSupport::RealUserDialogs real(TestSupport::RealUserDialogs::Chooser::SHOWN);
    // Armed before the request, because chooseFiles returns only once the chooser is answered: the
    // look has to run from the event loop inside that call.
    Fl::add_timeout(0.05, &Driver::look, &driver);
    const std::vector<std::string> chosen = UserDialogs::chooseFiles(request);
    // If chooseFiles returned without the chooser being found, the look is still pending and would
    // later be called with a pointer to a driver that is gone.
    Fl::remove_timeout(&Driver::look, &driver);
    EXPECT_TRUE(driver.m_Answered) << "no chooser titled " << request.m_Title;
    return chosen;
}

// The lines of the file list, as the chooser shows them.
std::vector<std::string> listed(const Fl_File_Browser& files)
{
    std::vector<std::string> lines;
    // FLTK browsers number their lines from 1, so the last line is size() itself.
    for (int line = 1; line <= files.size(); ++line)
        if (files.text(line) != nullptr)
            lines.emplace_back(files.text(line));
    return lines;
}

// Clicks the line of the list that shows name.
void clickListed(Fl_File_Browser& files, const std::string& name, bool alsoKeepOthers = false)
{
    for (int line = 1; line <= files.size(); ++line)
        if (files.text(line) != nullptr && name == files.text(line))
        {
            // A plain click replaces the selection; alsoKeepOthers leaves the earlier lines
            // selected, for picking several files.
            if (!alsoKeepOthers)
                files.deselect();
            files.select(line);
            files.value(line);
            // Selecting a line from code does not call the browser's callback, which is how the
            // chooser hears of a click.
            files.do_callback();
            return;
        }
    ADD_FAILURE() << name << " is not listed";
}

// GoogleTest builds a new fixture for each test, so each starts with its own folder holding two
// PDF files, a text file and a subfolder.
class ProgramFileChooserShown : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // notes.txt is there for the PDF filter to leave out, and for the unfiltered case to pick.
        for (const char* name : {"Villa.pdf", "Hangar.pdf", "notes.txt"})
            TestSupport::writeFile(m_Folder.file(name), "x");
        fs::create_directory(m_Folder.file("Archives"));
    }

    std::string path(const std::string& name) const { return m_Folder.file(name); }

    TestSupport::TemporaryDirectory m_Folder;
};

TEST_F(ProgramFileChooserShown, OkAnswersWhatIsChosenAndCancelAnswersNothing)
{
    const std::string folder = m_Folder.path();
    const struct
    {
        const char* m_Case;
        C_FileChooserRequest::Kind m_Kind;
        const char* m_Filter;
        const char* m_Preset;
        std::function<void(ChooserWidgets&)> m_Answer;
        // Full paths, in the order expected; empty where the request is cancelled.
        std::vector<std::string> m_Chosen;
    } cases[] = {
        {"a file opened, clicked in the list", C_FileChooserRequest::OPEN_FILE, "PDF files\t*.pdf", "",
         [](ChooserWidgets& w) {
             // The filter lets the PDF files and the folders through, the folder
             // above first.
             EXPECT_EQ(listed(*w.m_Files), (std::vector<std::string>{"../", "Archives/", "Hangar.pdf", "Villa.pdf"}));
             clickListed(*w.m_Files, "Villa.pdf");
             w.m_Ok->do_callback();
         },
         {path("Villa.pdf")}},
        {"two files opened", C_FileChooserRequest::OPEN_MULTIPLE_FILES, "", "",
         [](ChooserWidgets& w) {
             clickListed(*w.m_Files, "Hangar.pdf");
             clickListed(*w.m_Files, "notes.txt", true);
             w.m_Ok->do_callback();
         },
         {path("Hangar.pdf"), path("notes.txt")}},
        {"a file saved under the name proposed", C_FileChooserRequest::SAVE_FILE, "PDF files\t*.pdf",
         "Ferme du Bois.pdf",
         [&folder](ChooserWidgets& w) {
             // The proposal is shown with its folder in front, the form startValue gives.
             EXPECT_EQ(std::string(w.m_Name->value()), folder + "/Ferme du Bois.pdf");
             w.m_Ok->do_callback();
         },
         {path("Ferme du Bois.pdf")}},
        {"a file saved under a name typed alone", C_FileChooserRequest::SAVE_FILE, "PDF files\t*.pdf",
         "Ferme du Bois.pdf",
         [](ChooserWidgets& w) {
             // The text set here has no folder; the expected answer is still a full path in the
             // start folder.
             w.m_Name->value("Grange.pdf");
             w.m_Ok->do_callback();
         },
         {path("Grange.pdf")}},
        // Typed as a person types: the whole proposal selected and typed
        // over, the chooser completing each letter to a name of its folder
        // ("Ha" to "Hangar.pdf") until the name typed departs from it, then
        // Return.
        {"a name typed with the keys over the proposal", C_FileChooserRequest::SAVE_FILE, "PDF files\t*.pdf",
         "Ferme du Bois.pdf",
         [](ChooserWidgets& w) {
             Fl::focus(w.m_Name);
             // The hex escape ends at "H", which is no hex digit. A name beginning with a digit or
             // a letter from A to F would be read into the escape unless the literal were split.
             // The final Return answers the chooser, so OK is not pressed here.
             FltkTest::pressKeysInWindow(*w.m_Window, "\x01Hall.pdf\r");
         },
         {path("Hall.pdf")}},
        {"a name cleared and typed anew, then OK", C_FileChooserRequest::SAVE_FILE, "", "Ferme du Bois.pdf",
         [](ChooserWidgets& w) {
             Fl::focus(w.m_Name);
             // The backspace deletes the selected proposal, so the typing starts in an empty field
             // rather than over a selection.
             FltkTest::pressKeysInWindow(*w.m_Window, "\x01\bGrange.pdf");
             w.m_Ok->do_callback();
         },
         {path("Grange.pdf")}},
        {"the start folder chosen as it is", C_FileChooserRequest::DIRECTORY, "", "",
         [](ChooserWidgets& w) { w.m_Ok->do_callback(); }, {folder}},
        {"a file to open, cancelled", C_FileChooserRequest::OPEN_FILE, "", "",
         [](ChooserWidgets& w) {
             // A file is selected first, so that the empty answer shows Cancel dropping a real
             // choice.
             clickListed(*w.m_Files, "Villa.pdf");
             w.m_Cancel->do_callback();
         },
         {}},
        {"a file to save, cancelled", C_FileChooserRequest::SAVE_FILE, "", "Ferme du Bois.pdf",
         [](ChooserWidgets& w) { w.m_Cancel->do_callback(); }, {}},
        {"a folder, its close box pressed", C_FileChooserRequest::DIRECTORY, "", "",
         [](ChooserWidgets& w) { w.m_Window->do_callback(); }, {}},
        {"a file to open, Escape pressed", C_FileChooserRequest::OPEN_FILE, "", "",
         [](ChooserWidgets& w) {
             clickListed(*w.m_Files, "Villa.pdf");
             // The keyboard is put in the list, so Escape is tried from there and not from the
             // name field.
             Fl::focus(w.m_Files);
             FltkTest::pressKeysInWindow(*w.m_Window, "\x1b");
         },
         {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Case);
        C_FileChooserRequest request;
        request.m_Kind = c.m_Kind;
        // The case's name makes each title different, so the driver can match only the chooser of
        // this request.
        request.m_Title = std::string("Choose: ") + c.m_Case;
        request.m_Filter = c.m_Filter;
        request.m_Directory = folder;
        request.m_PresetFile = c.m_Preset;
        const std::vector<std::string> chosen = chooseAnswering(request, [&c](ChooserWidgets& w) {
            // A failed ASSERT leaves only this lambda, before the case's answer can use a null
            // pointer.
            ASSERT_NE(w.m_Ok, nullptr);
            ASSERT_NE(w.m_Cancel, nullptr);
            ASSERT_NE(w.m_Name, nullptr);
            ASSERT_NE(w.m_Files, nullptr);
            c.m_Answer(w);
        });
        EXPECT_EQ(chosen, c.m_Chosen);
    }
}

// A French program shows a French chooser: its buttons, its labels and the
// menus it builds; the words follow a change of language.
TEST_F(ProgramFileChooserShown, ItsWordsAreThoseOfTheProgramsLanguage)
{
    const TestSupport::EnglishAfterwards english;
    const struct
    {
        // French comes first and English second, so the second pass also shows that the words of
        // the first chooser do not stay. The bytes C2 A0 in the French labels are a no-break space
        // in UTF-8, set before the colon.
        const char* m_Language;
        const char* m_Ok;     // of a file to save
        const char* m_Cancel;
        const char* m_Show;
        const char* m_Name;
    } languages[] = {
        {"Francais", "Enregistrer", "Annuler", "Afficher\xC2\xA0:", "Nom\xC2\xA0:"},
        {"English", "Save", "Cancel", "Show:", "Name:"},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.m_Language);
        I_StringsLocalizer::setLanguage(std::string(l.m_Language));
        C_FileChooserRequest request;
        request.m_Kind = C_FileChooserRequest::SAVE_FILE;
        // The same title in both languages: it comes from the request, and the driver searches for
        // it as given.
        request.m_Title = "Save the report";
        request.m_Filter = "PDF\t*.pdf";
        request.m_Directory = m_Folder.path();
        request.m_PresetFile = "Villa.pdf";
        chooseAnswering(request, [&l](ChooserWidgets& w) {
            // Taken before the checks, so that a picture exists even when one of them fails.
            TestSupport::writeScreenshot(*w.m_Window, std::string("file-chooser-") + l.m_Language);
            ASSERT_NE(w.m_Ok, nullptr);
            EXPECT_STREQ(w.m_Ok->label(), l.m_Ok);
            ASSERT_NE(w.m_Cancel, nullptr);
            EXPECT_STREQ(w.m_Cancel->label(), l.m_Cancel);
            // These labels belong to no widget kept by name, so they are looked up, by content,
            // among all the labels collected.
            for (const char* label : {l.m_Show, l.m_Name})
                EXPECT_NE(std::find(w.m_Labels.begin(), w.m_Labels.end(), label), w.m_Labels.end())
                    << label << " is not shown";
            const std::vector<TestSupport::LabelMisfit> misfits = TestSupport::findLabelMisfits(*w.m_Window);
            EXPECT_TRUE(misfits.empty()) << TestSupport::describeMisfits("file chooser", misfits);
            // Last, since it ends the request: the checks above need the window still open.
            w.m_Cancel->do_callback();
        });
    }
}
} // namespace
