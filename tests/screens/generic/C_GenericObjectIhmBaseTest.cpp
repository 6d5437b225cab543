// The object editor base: construction, edit lock, the type and manufacturer
// choices, and the save and load of the edited object through the dialogs,
// with the failures a user meets (cancel, refused overwrite, damaged file,
// file of the other form, a save that cannot be written).
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "ScreenTestKinds.h"

#include "foundation/widgets/FltkTestSupport.h"
#include "support/EnglishAfterwards.h"
#include "support/Screenshot.h"
#include "support/ShownTexts.h"
#include "support/ScriptedUserDialogs.h"

#include <FL/Fl_Double_Window.H>

#include <boost/filesystem.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace fs = boost::filesystem;

std::uintptr_t itemData(const Fl_Choice* choice, int index)
{
    return reinterpret_cast<std::uintptr_t>(choice->menu()[index].user_data());
}

// An editor of a gadget inside a window, as a hosting screen holds it; the
// host counts the editor's own callbacks.
struct HostedEditor
{
    explicit HostedEditor(const C_ScreenGadget& initial) : m_Object(initial)
    {
        m_Window.reset(new Fl_Double_Window(0, 0, 400, 200, "Editor"));
        m_Editor = new C_ScreenGadgetIhm();
        m_Window->end();
        m_Editor->callback(FltkTest::CallbackCounter::count, &m_Host);
        m_Editor->setObject(&m_Object);
    }
    C_ScreenGadget m_Object;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_ScreenGadgetIhm* m_Editor;
    FltkTest::CallbackCounter m_Host;
};

class GenericObjectIhmBase : public ::testing::Test
{
protected:
    GenericObjectIhmBase() : m_Environment({{"Tb", 7}, {"Ta", 3}, {"Tc", 9}}, {}) {}
    std::string folder() const { return m_Environment.folderOf("ScreenGadgets"); }

    ScreenTest::Environment m_Environment;
    TestSupport::ScriptedUserDialogs m_Dialogs;
};

TEST_F(GenericObjectIhmBase, ConstructionRegistersTheLabelFilesAndFillsTheHiddenChoices)
{
    C_ScreenGadgetIhm editor;
    EXPECT_EQ(editor.labelFiles(),
              (std::vector<std::string>{"GenericIhm.xml", "StandartLabels.xml", "ScreenGadgetsIhm.xml"}));
    EXPECT_FALSE(editor.hasObject());
    EXPECT_EQ(editor.getObject(), nullptr);
    EXPECT_TRUE(editor.locked());
    EXPECT_TRUE(editor.editableWidgets().empty());
    EXPECT_EQ(editor.resizable(), nullptr);
    EXPECT_EQ(std::string(editor.m_LoadButton->label()), "Load");

    Fl_Choice* types = editor.typeChoice();
    EXPECT_EQ(types->parent(), &editor);
    EXPECT_FALSE(types->visible());
    EXPECT_EQ(types->when(), FL_WHEN_RELEASE);
    ASSERT_EQ(types->size(), 4); // three items and the terminator
    EXPECT_EQ(editor.typeChoice()->getItemText(0), "Ta");
    EXPECT_EQ(editor.typeChoice()->getItemText(1), "Tb");
    EXPECT_EQ(editor.typeChoice()->getItemText(2), "Tc");
    EXPECT_EQ(itemData(types, 0), 3u);
    EXPECT_EQ(itemData(types, 1), 7u);
    EXPECT_EQ(itemData(types, 2), 9u);
    EXPECT_EQ(types->value(), 0);

    // An empty manufacturer list gives a choice without items and no choice made.
    Fl_Choice* manufacturers = editor.manufacturerChoice();
    EXPECT_EQ(manufacturers->size(), 0);
    EXPECT_EQ(manufacturers->value(), -1);
    EXPECT_EQ(manufacturers->y(), 40);
}

TEST_F(GenericObjectIhmBase, AWindowEditorIsTopLevelEvenWhenMadeInsideAGroup)
{
    Fl_Double_Window outer(0, 0, 100, 100);
    {
        std::unique_ptr<C_ScreenTestIhm<C_ScreenRecord, Widget<Fl_Window>>> editor(
            new C_ScreenTestIhm<C_ScreenRecord, Widget<Fl_Window>>());
        EXPECT_EQ(editor->parent(), nullptr);
        EXPECT_EQ(outer.children(), 0);
        EXPECT_EQ(editor->labelFiles().back(), "ScreenRecordsIhm.xml");
    }
    outer.end();
}

TEST_F(GenericObjectIhmBase, TheLockActsOnTheRegisteredInputsWhenSet)
{
    C_ScreenGadgetIhm editor;
    editor.setLocked(false); // nothing registered: only the flag
    EXPECT_FALSE(editor.locked());

    editor.addEditableWidget(editor.m_NameInput);
    editor.addEditableWidget(editor.m_PowerInput);
    editor.setLocked(true);
    EXPECT_FALSE(editor.m_NameInput->active());
    EXPECT_FALSE(editor.m_PowerInput->active());

    editor.addEditableWidget(editor.m_LoadButton); // keeps its state until the next setLocked
    EXPECT_TRUE(editor.m_LoadButton->active());
    editor.setLocked(false);
    EXPECT_TRUE(editor.m_NameInput->active());
    EXPECT_TRUE(editor.m_LoadButton->active());
}

TEST_F(GenericObjectIhmBase, SetObjectShowsItAndDestroyingTheEditorLeavesItIntact)
{
    C_ScreenGadget gadget = ScreenTest::make<C_ScreenGadget>("Module \xE9t\xE9", 250);
    {
        HostedEditor hosted(gadget);
        EXPECT_EQ(hosted.m_Editor->getObject(), &hosted.m_Object);
        EXPECT_EQ(hosted.m_Editor->m_NameInput->getValue(), "Module \xE9t\xE9");
        EXPECT_EQ(hosted.m_Editor->m_PowerInput->value(), 250);
        hosted.m_Editor->setObject(nullptr); // stored as given
        EXPECT_FALSE(hosted.m_Editor->hasObject());
        gadget = hosted.m_Object;
    }
    EXPECT_EQ(gadget.getName(), "Module \xE9t\xE9");
}

// The path a save writes for the path chosen in the dialog.
TEST_F(GenericObjectIhmBase, ASaveCompletesTheChosenPathWithTheKindsExtension)
{
    struct Case
    {
        std::string chosen;
        std::string written;
    };
    const std::string dir = folder() + "/";
    const std::vector<Case> cases = {
        {dir + "plant", dir + "plant.screengadget.xml"},
        {dir + "plant.screengadget.xml", dir + "plant.screengadget.xml"},
        {dir + "PLANT.SCREENGADGET.XML", dir + "PLANT.SCREENGADGET.XML.screengadget.xml"}, // case counts
        {dir + "plant.xml", dir + "plant.xml.screengadget.xml"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.chosen);
        HostedEditor hosted(ScreenTest::make<C_ScreenGadget>("Plant", 1.5));
        m_Dialogs.answerFile(c.chosen);
        hosted.m_Editor->saveObjectToFile();
        EXPECT_TRUE(fs::is_regular_file(c.written));
        EXPECT_EQ(hosted.m_Host.calls, 1); // the host learns of the save
        C_ScreenGadget reread;
        reread.loadFromFile(c.written);
        EXPECT_EQ(reread, hosted.m_Object);
        fs::remove(c.written);
    }
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_TRUE(m_Dialogs.m_Choices.empty());
}

TEST_F(GenericObjectIhmBase, TheSaveDialogIsAskedForWithTheKindsTitleFilterFolderAndName)
{
    HostedEditor hosted(ScreenTest::make<C_ScreenGadget>("Plant A:1"));
    m_Dialogs.cancelNextFileRequest();
    hosted.m_Editor->m_NameInput->setValue("typed but not saved");
    hosted.m_Editor->m_SaveButton->do_callback();

    ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
    const C_FileChooserRequest& request = m_Dialogs.m_FileRequests[0];
    EXPECT_EQ(request.m_Kind, C_FileChooserRequest::SAVE_FILE);
    EXPECT_EQ(request.m_Title, "Save the object to a file");
    EXPECT_EQ(request.m_Filter, "Object files\t*.screengadget.xml");
    EXPECT_EQ(request.m_Directory, folder());
    EXPECT_EQ(request.m_PresetFile.rfind("Plant A-1-", 0), 0u) << request.m_PresetFile;
    EXPECT_EQ(request.m_PresetFile.size(), std::string("Plant A-1-2009-06-15T12-34-56").size());

    // Cancelled: no hook ran, nothing written, the host not told.
    EXPECT_EQ(hosted.m_Object.getName(), "Plant A:1");
    EXPECT_EQ(hosted.m_Host.calls, 0);
    EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(GenericObjectIhmBase, SavingOverAFileAsksAndOnlyYesReplacesIt)
{
    fs::create_directories(folder());
    const std::string path = folder() + "/plant.screengadget.xml";
    ScreenTest::make<C_ScreenGadget>("On disk", 10).saveToFile(path);
    const std::string before = TestSupport::readFile(path);

    HostedEditor hosted(ScreenTest::make<C_ScreenGadget>("Edited", 20));
    hosted.m_Editor->m_NameInput->setValue("Typed");

    m_Dialogs.answerFile(folder() + "/plant");
    m_Dialogs.answerChoice(0); // No (also what Escape answers)
    hosted.m_Editor->saveObjectToFile();
    EXPECT_EQ(m_Dialogs.m_Choices, std::vector<std::string>{"This file already exists. Replace it?"});
    EXPECT_EQ(TestSupport::readFile(path), before);
    EXPECT_EQ(hosted.m_Object.getName(), "Edited"); // the widgets were not written into it
    EXPECT_EQ(hosted.m_Host.calls, 0);

    m_Dialogs.answerFile(folder() + "/plant");
    m_Dialogs.answerChoice(1); // Yes
    hosted.m_Editor->saveObjectToFile();
    C_ScreenGadget reread;
    reread.loadFromFile(path);
    EXPECT_EQ(reread.getName(), "Typed");
    EXPECT_EQ(hosted.m_Object.getName(), "Typed");
    EXPECT_EQ(hosted.m_Host.calls, 1);
}

TEST_F(GenericObjectIhmBase, ASaveThatCannotBeWrittenIsShownAndKeepsWhatWasThere)
{
    // The target is a folder: it "exists", the user says Yes, the write fails.
    fs::create_directories(folder() + "/busy.screengadget.xml");
    HostedEditor hosted(ScreenTest::make<C_ScreenGadget>("Plant", 3));
    m_Dialogs.answerFile(folder() + "/busy");
    m_Dialogs.answerChoice(1);
    hosted.m_Editor->saveObjectToFile();
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_TRUE(fs::is_directory(folder() + "/busy.screengadget.xml"));
    EXPECT_EQ(hosted.m_Host.calls, 0); // no success reported to the host

    // A folder that does not exist.
    m_Dialogs.answerFile("/nonexistent-orventa-folder/plant");
    hosted.m_Editor->saveObjectToFile();
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 2u);
    EXPECT_EQ(hosted.m_Host.calls, 0);
    EXPECT_EQ(hosted.m_Object.getName(), "Plant");
}

// A file name too long for the file system, chosen to save or to load: the
// editor tells it in plain words in the program's language, the path whole
// (the message window wraps it), never the file system library's own text
// ("boost::filesystem::status: File name too long: <the whole path>"), and
// keeps the object.
TEST_F(GenericObjectIhmBase, AFileNameTooLongIsToldInPlainWordsInTheUsersLanguage)
{
    const TestSupport::EnglishAfterwards back;
    const std::string chosen = folder() + "/" + std::string(300, 'P');
    const struct
    {
        const char* language;
        const char* notSaved;
        const char* notRead;
    } languages[] = {
        {"English", " could not be saved: the file name is too long.",
         " could not be read: the file name is too long."},
        {"Francais", " n'a pas pu \xEAtre enregistr\xE9\xA0: le nom du fichier est trop long.",
         " n'a pas pu \xEAtre lu\xA0: le nom du fichier est trop long."},
    };
    fs::create_directories(folder());
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        HostedEditor hosted(ScreenTest::make<C_ScreenGadget>("Kept", 2, 3));
        m_Dialogs.m_Alerts.clear();
        m_Dialogs.answerFile(chosen);
        hosted.m_Editor->saveObjectToFile();
        m_Dialogs.answerFile(chosen + ".screengadget.xml");
        hosted.m_Editor->loadObjectFromFile();
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 2u);
        for (int i = 0; i < 2; ++i)
        {
            const std::string& alert = m_Dialogs.m_Alerts[static_cast<std::size_t>(i)];
            const std::string end = i == 0 ? l.notSaved : l.notRead;
            ASSERT_GE(alert.size(), end.size()) << alert;
            EXPECT_EQ(alert.substr(alert.size() - end.size()), end) << alert;
            EXPECT_NE(alert.find(" " + chosen + ".screengadget.xml "), std::string::npos) << alert;
            EXPECT_EQ(alert.find('\x85'), std::string::npos) << alert;
            EXPECT_EQ(alert.find("boost"), std::string::npos) << alert;
        }
        EXPECT_EQ(hosted.m_Object, ScreenTest::make<C_ScreenGadget>("Kept", 2, 3));
        EXPECT_EQ(hosted.m_Host.calls, 0);
    }
}

TEST_F(GenericObjectIhmBase, ALoadReadsTheChosenFileAsItIsAndShowsItWithoutTellingTheHost)
{
    fs::create_directories(folder());
    const std::string path = folder() + "/no-extension";
    ScreenTest::make<C_ScreenGadget>("From file", 42, 9).saveToFile(path);

    HostedEditor hosted(ScreenTest::make<C_ScreenGadget>("Before", 1));
    C_ScreenGadget* const object = hosted.m_Editor->getObject();
    m_Dialogs.answerFile(path);
    hosted.m_Editor->m_LoadButton->do_callback();

    ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Kind, C_FileChooserRequest::OPEN_FILE);
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Title, "Load the object from a file");
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_PresetFile, "");
    EXPECT_EQ(hosted.m_Editor->getObject(), object); // the same object, in place
    EXPECT_EQ(hosted.m_Object, ScreenTest::make<C_ScreenGadget>("From file", 42, 9));
    EXPECT_EQ(hosted.m_Editor->m_NameInput->getValue(), "From file");
    EXPECT_EQ(hosted.m_Host.calls, 0);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

// A file whose name holds letters that Windows-1252 lacks ("Module Łódź",
// written by another program) loads with "?" in their place, and the load
// tells it: the file, the letters and the name as it is kept.
TEST_F(GenericObjectIhmBase, ALoadTellsTheLettersTheFileCannotKeep)
{
    fs::create_directories(folder());
    const std::string path = folder() + "/lodz.screengadget.xml";
    ScreenTest::make<C_ScreenGadget>("Module XX", 42).saveToFile(path);
    std::string text = TestSupport::readFile(path);
    ASSERT_NE(text.find("Module XX"), std::string::npos);
    text.replace(text.find("Module XX"), 9, "Module \xC5\x81\xC3\xB3" "d\xC5\xBA");
    TestSupport::writeFile(path, text);

    HostedEditor hosted(ScreenTest::make<C_ScreenGadget>("Before", 1));
    m_Dialogs.answerFile(path);
    hosted.m_Editor->m_LoadButton->do_callback();
    EXPECT_EQ(hosted.m_Object.getName(), "Module ?\xF3" "d?");
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_NE(m_Dialogs.m_Alerts[0].find(path + " holds characters that Orventa cannot keep, U+0141, U+017A: "),
              std::string::npos)
        << m_Dialogs.m_Alerts[0];
}

// Files that cannot be read: the error is shown, the object and the widgets
// stay as they were, and the editor keeps working.
TEST_F(GenericObjectIhmBase, AFailedLoadLeavesTheObjectAsItWas)
{
    fs::create_directories(folder());
    const std::string binaryFile = folder() + "/record.screenrecord.xml";
    ScreenTest::make<C_ScreenRecord>("Binary", 5).saveToBinaryFile(binaryFile);
    const std::string truncated = folder() + "/truncated.screengadget.xml";
    ScreenTest::make<C_ScreenGadget>("Whole", 7).saveToFile(truncated);
    const std::string whole = TestSupport::readFile(truncated);
    TestSupport::writeFile(truncated, whole.substr(0, whole.find("<m_Power>")));

    for (const std::string& path : {binaryFile, truncated, folder() + "/missing.screengadget.xml"})
    {
        SCOPED_TRACE(path);
        HostedEditor hosted(ScreenTest::make<C_ScreenGadget>("Kept", 2, 3));
        const int updates = hosted.m_Editor->m_WidgetUpdates;
        m_Dialogs.answerFile(path);
        hosted.m_Editor->loadObjectFromFile();
        EXPECT_EQ(hosted.m_Object, ScreenTest::make<C_ScreenGadget>("Kept", 2, 3));
        EXPECT_EQ(hosted.m_Editor->m_WidgetUpdates, updates);
        EXPECT_EQ(hosted.m_Editor->m_NameInput->getValue(), "Kept");
    }
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 3u);

    // Cancelled: nothing at all.
    HostedEditor hosted(ScreenTest::make<C_ScreenGadget>("Kept"));
    m_Dialogs.cancelNextFileRequest();
    hosted.m_Editor->loadObjectFromFile();
    EXPECT_EQ(hosted.m_Object.getName(), "Kept");
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 3u);
}

TEST_F(GenericObjectIhmBase, TheKindsFixedFormDecidesTheFileFormWhateverTheName)
{
    C_ScreenRecord record = ScreenTest::make<C_ScreenRecord>("Station", 12);
    Fl_Double_Window window(0, 0, 400, 200);
    auto* editor = new C_ScreenRecordIhm();
    window.end();
    editor->setObject(&record);
    editor->setLocked(true); // the lock does not stop a save

    m_Dialogs.answerFile(m_Environment.folderOf("ScreenRecords") + "/station");
    editor->saveObjectToFile();
    const std::string path = m_Environment.folderOf("ScreenRecords") + "/station.screenrecord.xml";
    ASSERT_TRUE(fs::exists(path));
    C_ScreenRecord reread;
    EXPECT_THROW(reread.loadFromFile(path), std::exception); // not XML
    reread.loadFromBinaryFile(path);
    EXPECT_EQ(reread, record);

    record.setName("Changed");
    m_Dialogs.answerFile(path);
    editor->loadObjectFromFile();
    EXPECT_EQ(record.getName(), "Station");
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

TEST_F(GenericObjectIhmBase, TheUnlockedEditorShowsTheObjectsValuesAndItsButtons)
{
    HostedEditor hosted(ScreenTest::make<C_ScreenGadget>("Module \xE9t\xE9 250 Wc", 250));
    hosted.m_Editor->unlockEdition();
    FltkTest::showAndWait(*hosted.m_Window);
    EXPECT_EQ(TestSupport::shownValue(*hosted.m_Editor->m_NameInput), "Module \xC3\xA9t\xC3\xA9 250 Wc");
    EXPECT_EQ(TestSupport::shownValue(*hosted.m_Editor->m_PowerInput), "250");
    EXPECT_TRUE(hosted.m_Editor->m_LoadButton->visible_r());
    EXPECT_TRUE(hosted.m_Editor->m_SaveButton->visible_r());
    EXPECT_TRUE(TestSupport::shows(*hosted.m_Window, {}));
    TestSupport::writeScreenshot(*hosted.m_Window, "generic-object-editor");
    hosted.m_Window->hide();
}
} // namespace
