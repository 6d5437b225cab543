// The preferences dialog: what it shows, what OK, Cancel and the window's own
// callback store, the language switch, and the user database folder chooser
// that refuses a folder that cannot hold the database.

#include "DialogsTestSupport.h"

#include "app/dialogs/C_OrventaPreferencesIhm.h"
#include "support/Screenshot.h"
#include "support/ShownTexts.h"

#include <FL/Fl_PNG_Image.H>

#include <memory>

namespace
{
namespace fs = boost::filesystem;

// Drives the preferences dialog through its widgets' callbacks and compares three places: what the
// widgets show, what C_OrventaPreferences holds in memory and what its file holds. The derived
// class only makes inherited members public, so a test can set a value and call do_callback() as a
// click would. A typical test stores a start state, calls updateFromPreferences(), changes
// widgets, fires OK or Cancel, then calls rereadPreferencesFile() so that the getters answer from
// the file. The interface language and the preferences are shared by the whole process, so the
// fixture sets them up before the dialog exists and resets them after it is gone.
class TestablePreferencesIhm : public C_OrventaPreferencesIhm
{
public:
    using C_OrventaPreferencesIhm::m_CancelButton;
    using C_OrventaPreferencesIhm::m_ChooseDirectoryButton;
    using C_OrventaPreferencesIhm::m_DiffuseModelChoice;
    using C_OrventaPreferencesIhm::m_DirectoriesPage;
    using C_OrventaPreferencesIhm::m_LanguageChoice;
    using C_OrventaPreferencesIhm::m_ModelsPage;
    using C_OrventaPreferencesIhm::m_OkButton;
    using C_OrventaPreferencesIhm::m_ShowSplashScreenButton;
    using C_OrventaPreferencesIhm::m_Tabs;
    using C_OrventaPreferencesIhm::m_UserDataBaseDirectory;
    using C_OrventaPreferencesIhm::m_UserDataBaseDirectoryBox;
    using C_OrventaPreferencesIhm::m_UserDataBaseDirectoryText;
    using C_OrventaPreferencesIhm::m_UserSettingsPage;

    // An FLTK label may be null, and a std::string must not be built from a null pointer, so a box
    // without a label gives an empty string.
    std::string shownDirectory() const
    {
        return m_UserDataBaseDirectoryBox->label() ? m_UserDataBaseDirectoryBox->label() : "";
    }
};

class PreferencesIhm : public DialogsTest::Fixture
{
protected:
    void SetUp() override
    {
        // The base class goes first: it selects English and renews the preferences, and the dialog
        // takes its labels and its selected language when it is built.
        Fixture::SetUp();
        m_Ihm = std::make_unique<TestablePreferencesIhm>();
        // Takes the place of the callback the dialog gives itself, which saves the preferences.
        // From here on a window callback only adds one to calls, so 0 means that the dialog did
        // not ask to be closed.
        m_Closed.attach(m_Ihm.get()); // the owner's handler
    }
    void TearDown() override
    {
        // The dialog goes while the test's language and preferences still stand. The base class
        // then changes both, and a living dialog would be relabelled by the switch back to
        // English.
        m_Ihm.reset();
        Fixture::TearDown();
    }

    // The preferences the tests start from, stored and saved.
    void store(bool splash, int model, const std::string& path, const std::string& language)
    {
        C_OrventaPreferences::setShowSplashScreenOnStartup(splash);
        C_OrventaPreferences::setSolarRessourceModel(model);
        C_OrventaPreferences::setUserDataBasePath(path);
        C_OrventaPreferences::setLanguage(language);
        // The file gets the same values as the memory, so a test can compare the file before and
        // after, or read it back, from a known content.
        C_OrventaPreferences::savePreferences();
    }

    std::unique_ptr<TestablePreferencesIhm> m_Ihm;
    // Declared after m_Ihm and therefore destroyed before it. The reset in TearDown() ends the
    // dialog earlier still, so the window never outlives the counter its callback uses.
    FltkTest::CallbackCounter m_Closed;
    TestSupport::TemporaryDirectory m_Folder;
};

TEST_F(PreferencesIhm, ConstructionLaysOutThreeLabelledPagesCentredOnTheScreen)
{
    EXPECT_EQ(m_Ihm->w(), 640);
    EXPECT_EQ(m_Ihm->h(), 480);
    // On a screen 1920 by 1080 the dialog stands at x = (1920 - 640) / 2 = 640 and y = (1080 -
    // 480) / 2 = 300.
    EXPECT_EQ(m_Ihm->x(), (Fl::w() - 640) / 2);
    EXPECT_EQ(m_Ihm->y(), (Fl::h() - 480) / 2);
    EXPECT_EQ(m_Ihm->getLabel(), "Orventa settings");
    EXPECT_STREQ(m_Ihm->label(), "Orventa settings");

    EXPECT_EQ(m_Ihm->m_Tabs->children(), 3);
    EXPECT_EQ(m_Ihm->m_UserSettingsPage->getLabel(), "User settings");
    EXPECT_EQ(m_Ihm->m_ModelsPage->getLabel(), "Models");
    EXPECT_EQ(m_Ihm->m_DirectoriesPage->getLabel(), "Directories");
    for (Fl_Widget* page : {static_cast<Fl_Widget*>(m_Ihm->m_UserSettingsPage),
                            static_cast<Fl_Widget*>(m_Ihm->m_ModelsPage),
                            static_cast<Fl_Widget*>(m_Ihm->m_DirectoriesPage)})
    {
        EXPECT_EQ(page->labeltype(), IMAGE_AND_TEXT_LABEL);
        ASSERT_NE(page->image(), nullptr);
        // A pointer that is not null does not prove that the icon was read: an FLTK image whose
        // file failed to load still exists, with a width of 0.
        EXPECT_EQ(page->image()->w(), 16) << "icon loaded";
    }

    EXPECT_EQ(m_Ihm->m_ShowSplashScreenButton->getLabel(), "Show the splash screen at start-up");
    EXPECT_EQ(m_Ihm->m_LanguageChoice->getLabel(), "Language");
    EXPECT_EQ(m_Ihm->m_DiffuseModelChoice->getLabel(), "Diffuse radiation model");
    EXPECT_EQ(m_Ihm->m_UserDataBaseDirectoryText->getLabel(), "User database root directory");
    EXPECT_EQ(m_Ihm->m_OkButton->getLabel(), "Ok");
    EXPECT_EQ(m_Ihm->m_CancelButton->getLabel(), "Cancel");
    EXPECT_EQ(m_Ihm->m_OkButton->x(), 550);
    EXPECT_EQ(m_Ihm->m_CancelButton->x(), 460);

    // The language list in its order, the current language selected.
    ASSERT_EQ(m_Ihm->m_LanguageChoice->size() - 1, 2);
    EXPECT_EQ(m_Ihm->m_LanguageChoice->getItemText(0), "English");
    EXPECT_EQ(m_Ihm->m_LanguageChoice->getItemText(1), "Francais");
    EXPECT_EQ(m_Ihm->m_LanguageChoice->value(), 0);
    // The two models, none selected before the first refresh.
    ASSERT_EQ(m_Ihm->m_DiffuseModelChoice->size() - 1, 2);
    EXPECT_EQ(m_Ihm->m_DiffuseModelChoice->getItemText(0), "Perez");
    EXPECT_EQ(m_Ihm->m_DiffuseModelChoice->getItemText(1), "Hay and Davies");
    EXPECT_EQ(m_Ihm->m_DiffuseModelChoice->value(), -1);
}

TEST_F(PreferencesIhm, EachPageShowsItsStoredPreferencesAndNothingOfTheOthers)
{
    store(false, 1, m_Folder.path(), "English");
    m_Ihm->updateFromPreferences();
    FltkTest::showAndWait(*m_Ihm);
    const std::string splash = "Show the splash screen at start-up";
    const std::string language = "Language";
    const std::string model = "Diffuse radiation model";
    const std::string folder = "User database root directory";
    // Each pair in shown is a label and the value beside it, with an empty value where only the
    // label matters. The folder page lists the path itself as a label, because the path is the
    // label of a box. notShown names the labels that belong to the other two pages.
    const struct
    {
        Fl_Widget* page;
        const char* name;
        std::vector<std::pair<std::string, std::string>> shown;
        std::vector<std::string> notShown;
    } pages[] = {
        {m_Ihm->m_UserSettingsPage, "preferences-user-settings", {{splash, "off"}, {language, "English"}},
         {model, folder}},
        {m_Ihm->m_ModelsPage, "preferences-models", {{model, "Hay and Davies"}}, {splash, language, folder}},
        {m_Ihm->m_DirectoriesPage, "preferences-directories", {{folder, ""}, {m_Folder.path(), ""}},
         {splash, language, model}},
    };
    for (const auto& page : pages)
    {
        SCOPED_TRACE(page.name);
        // Fl_Tabs shows the given child and hides its siblings. settle() then lets FLTK work this
        // off before the visible widgets are searched.
        m_Ihm->m_Tabs->value(page.page);
        FltkTest::settle();
        EXPECT_TRUE(TestSupport::shows(*m_Ihm, page.shown));
        for (const std::string& label : page.notShown)
            EXPECT_EQ(TestSupport::shownWidgetLabelled(*m_Ihm, label), nullptr) << label;
        // visible_r() also asks that every parent is visible. Buttons placed inside one page would
        // vanish with it and fail on the other two, so this keeps them outside the tabs.
        EXPECT_TRUE(m_Ihm->m_OkButton->visible_r());
        EXPECT_TRUE(m_Ihm->m_CancelButton->visible_r());
        TestSupport::writeScreenshot(*m_Ihm, page.name);
    }
    m_Ihm->hide();
}

TEST_F(PreferencesIhm, TheRefreshShowsTheStoredPreferences)
{
    // The cases run in order on one dialog, so each must also undo what the last one showed. After
    // {false, 1, "Francais"} the model -1 has to clear the selected 1, and "English" has to bring
    // the language back from 1 to 0. A refresh that merely skipped an unknown model would leave 1
    // selected and fail.
    const struct
    {
        bool splash;
        int model;
        std::string language;
        int shownModel;
        int shownLanguage;
    } cases[] = {
        {true, 0, "English", 0, 0},
        {false, 1, "Francais", 1, 1},
        // A model the choice does not offer: nothing selected.
        {true, -1, "English", -1, 0},
        {true, 7, "English", -1, 0},
        // A language the list does not hold: the language the interface runs in.
        {false, 0, "Esperanto", 0, 0},
    };
    for (const auto& c : cases)
    {
        store(c.splash, c.model, m_Folder.path(), c.language);
        // store() changes the stored language, not the one the interface runs in, which stays
        // English throughout. The list therefore shows "Francais" from the preferences, while
        // "Esperanto" falls back to the running language at index 0.
        m_Ihm->updateFromPreferences();
        EXPECT_EQ(m_Ihm->m_ShowSplashScreenButton->value() != 0, c.splash) << c.language << " " << c.model;
        EXPECT_EQ(m_Ihm->m_DiffuseModelChoice->value(), c.shownModel) << c.model;
        EXPECT_EQ(m_Ihm->m_LanguageChoice->value(), c.shownLanguage) << c.language;
        EXPECT_EQ(m_Ihm->m_UserDataBaseDirectory, m_Folder.path());
        EXPECT_EQ(m_Ihm->shownDirectory(), m_Folder.path());
    }
}

TEST_F(PreferencesIhm, OkStoresEveryValueSwitchesTheLanguageBeforeSavingAndRunsTheOwnersCallback)
{
    store(true, 0, m_Folder.path(), "English");
    m_Ihm->updateFromPreferences();
    const std::string chosen = m_Folder.file("Database");
    // The answer must be set before the button's callback, which asks for the folder at once. The
    // folder does not exist yet: picking it creates it.
    m_Dialogs.answerFile(chosen);
    m_Ihm->m_ChooseDirectoryButton->do_callback();

    // FLTK's value() setters run no callback, so these three lines change only the widgets.
    // Whatever is stored later was stored by OK.
    m_Ihm->m_ShowSplashScreenButton->value(0);
    m_Ihm->m_DiffuseModelChoice->value(1);
    m_Ihm->m_LanguageChoice->value(1);
    // With the file gone, its existence tells when the save happened. The probe looks for it at
    // the moment it is relabelled: false means that the language was switched first and the file
    // written afterwards.
    fs::remove(DialogsTest::preferencesFile());
    // Must exist before OK to be reached by the switch. Its list holds exactly one text
    // afterwards, so building it records nothing and the switch relabels it once.
    DialogsTest::ProbeScreen otherScreen;

    m_Ihm->m_OkButton->do_callback();

    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_EQ(m_Closed.calls, 1);
    EXPECT_EQ(I_StringsLocalizer::getCurrentLanguage(), "Francais");
    // Every screen relabelled before the file was written.
    ASSERT_EQ(otherScreen.m_Texts, std::vector<std::string>{"Oui"});
    EXPECT_EQ(otherScreen.m_FileExistedWhenRelabelled, std::vector<bool>{false});
    // The accented letter is the single byte E8 in this text, not the two bytes UTF-8 would use.
    EXPECT_EQ(m_Ihm->getLabel(), "Param\xE8tres d'Orventa");
    EXPECT_EQ(m_Ihm->m_OkButton->getLabel(), "Ok");
    EXPECT_EQ(m_Ihm->m_CancelButton->getLabel(), "Annuler");

    // What the file holds.
    rereadPreferencesFile();
    EXPECT_FALSE(C_OrventaPreferences::getShowSplashScreenOnStartup());
    EXPECT_EQ(C_OrventaPreferences::getSolarRessourceModel(), 1);
    EXPECT_EQ(C_OrventaPreferences::getUserDataBasePath(), chosen);
    EXPECT_EQ(C_OrventaPreferences::getLanguage(), "Francais");

    // Reopening shows the saved values.
    m_Ihm->updateFromPreferences();
    EXPECT_EQ(m_Ihm->m_ShowSplashScreenButton->value(), 0);
    EXPECT_EQ(m_Ihm->m_DiffuseModelChoice->value(), 1);
    EXPECT_EQ(m_Ihm->m_LanguageChoice->value(), 1);
    EXPECT_EQ(m_Ihm->shownDirectory(), chosen);
}

TEST_F(PreferencesIhm, AfterALanguageChangeTheModelChoiceShowsNothingUntilTheNextRefresh)
{
    store(true, 1, m_Folder.path(), "English");
    m_Ihm->updateFromPreferences();
    // Without a selection here, the -1 expected after the switch would prove nothing.
    ASSERT_EQ(m_Ihm->m_DiffuseModelChoice->value(), 1);
    m_Ihm->m_LanguageChoice->value(1);
    m_Ihm->m_OkButton->do_callback();

    // The switch refills the choice with the texts of the new language, and the selection is lost
    // with the old entries. OK has to take the model before that: taken afterwards it would be -1,
    // and -1 would be stored in place of 1.
    EXPECT_EQ(m_Ihm->m_DiffuseModelChoice->value(), -1);
    EXPECT_EQ(m_Ihm->m_DiffuseModelChoice->getItemText(1), "Hay et Davies");
    EXPECT_EQ(C_OrventaPreferences::getSolarRessourceModel(), 1) << "the stored model is kept";
    m_Ihm->updateFromPreferences();
    EXPECT_EQ(m_Ihm->m_DiffuseModelChoice->value(), 1);
}

TEST_F(PreferencesIhm, OkWithoutAModelStoresMinusOne)
{
    store(true, 0, m_Folder.path(), "English");
    m_Ihm->updateFromPreferences();
    // Fl_Choice gives -1 when nothing is selected. OK stores that number as it is, and a later
    // refresh shows it as no selection again.
    m_Ihm->m_DiffuseModelChoice->value(-1);
    m_Ihm->m_OkButton->do_callback();
    rereadPreferencesFile();
    EXPECT_EQ(C_OrventaPreferences::getSolarRessourceModel(), -1);
}

TEST_F(PreferencesIhm, CancelChangesNoPreferenceButRewritesTheFile)
{
    store(true, 0, m_Folder.path(), "English");
    m_Ihm->updateFromPreferences();
    // Every value of the dialog is changed before Cancel, the folder included, so a single one
    // that slipped through would show in the checks below.
    m_Dialogs.answerFile(m_Folder.file("Elsewhere"));
    m_Ihm->m_ChooseDirectoryButton->do_callback();
    m_Ihm->m_ShowSplashScreenButton->value(0);
    m_Ihm->m_DiffuseModelChoice->value(1);
    m_Ihm->m_LanguageChoice->value(1);
    // Removed so that its return proves that Cancel wrote it. The content then comes from the
    // preferences in memory, which still hold the old values.
    fs::remove(DialogsTest::preferencesFile());

    m_Ihm->m_CancelButton->do_callback();

    EXPECT_EQ(m_Closed.calls, 1);
    EXPECT_TRUE(fs::exists(DialogsTest::preferencesFile()));
    EXPECT_EQ(I_StringsLocalizer::getCurrentLanguage(), "English");
    rereadPreferencesFile();
    EXPECT_TRUE(C_OrventaPreferences::getShowSplashScreenOnStartup());
    EXPECT_EQ(C_OrventaPreferences::getSolarRessourceModel(), 0);
    EXPECT_EQ(C_OrventaPreferences::getUserDataBasePath(), m_Folder.path());
    EXPECT_EQ(C_OrventaPreferences::getLanguage(), "English");
}

TEST_F(PreferencesIhm, UntilTheOwnerInstallsItsHandlerTheWindowCallbackSavesThePreferences)
{
    // A second dialog is needed because SetUp() has already replaced the callback of m_Ihm.
    TestablePreferencesIhm fresh;
    // The setter changes the memory and the file is removed next, so a 1 read back afterwards can
    // only come from the save made by the window callback.
    C_OrventaPreferences::setSolarRessourceModel(1);
    fs::remove(DialogsTest::preferencesFile());
    fresh.do_callback();
    EXPECT_TRUE(fs::exists(DialogsTest::preferencesFile()));
    rereadPreferencesFile();
    EXPECT_EQ(C_OrventaPreferences::getSolarRessourceModel(), 1);
}

TEST_F(PreferencesIhm, TheChooserStartsInTheStoredFolderAndAPickIsShownNormalisedButNotStored)
{
    store(true, 0, m_Folder.path(), "English");
    m_Ihm->updateFromPreferences();
    // "First" exists before it is picked and "Second" does not, so the two picks cover a folder
    // that is already there and one that the pick has to create.
    fs::create_directories(m_Folder.file("First"));
    // The picked path loses its "." and its final slash and becomes the folder's "First". In the
    // next pick "First/.." cancels out, which leaves "Second".
    m_Dialogs.answerFile(m_Folder.path() + "/./First/");
    m_Ihm->m_ChooseDirectoryButton->do_callback();
    m_Dialogs.answerFile(m_Folder.path() + "/First/../Second");
    m_Ihm->m_ChooseDirectoryButton->do_callback();

    ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 2u);
    for (const C_FileChooserRequest& request : m_Dialogs.m_FileRequests)
    {
        EXPECT_EQ(request.m_Kind, C_FileChooserRequest::DIRECTORY);
        EXPECT_EQ(request.m_Title, "Locate the user database root directory");
        // The stored folder, not the one picked the first time.
        EXPECT_EQ(request.m_Directory, m_Folder.path());
    }
    EXPECT_EQ(m_Ihm->m_UserDataBaseDirectory, m_Folder.file("Second"));
    EXPECT_EQ(m_Ihm->shownDirectory(), m_Folder.file("Second"));
    EXPECT_TRUE(fs::is_directory(m_Folder.file("Second")));
    // A pick lives in the dialog alone until OK. This is also why both requests above started in
    // the stored folder.
    EXPECT_EQ(C_OrventaPreferences::getUserDataBasePath(), m_Folder.path());

    // A cancelled chooser changes nothing.
    m_Dialogs.cancelNextFileRequest();
    m_Ihm->m_ChooseDirectoryButton->do_callback();
    EXPECT_EQ(m_Ihm->m_UserDataBaseDirectory, m_Folder.file("Second"));
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

TEST_F(PreferencesIhm, AFolderThatCannotBeCreatedOrWrittenIsRefusedAndTheOldOneKept)
{
    store(true, 0, m_Folder.path(), "English");
    m_Ihm->updateFromPreferences();
    TestSupport::writeFile(m_Folder.file("plain-file"), "not a folder");
    const std::string refused[] = {
        m_Folder.file("plain-file"),                // a file, not a folder
        m_Folder.file("plain-file/Database"),       // cannot be created under a file
        "/proc",                                    // exists, cannot be written, not even by root
        "/proc/Orventa",                            // cannot be created
    };
    for (const std::string& path : refused)
    {
        // The alerts add up over the rounds, so they are cleared to let each path account for
        // exactly one.
        m_Dialogs.m_Alerts.clear();
        m_Dialogs.answerFile(path);
        m_Ihm->m_ChooseDirectoryButton->do_callback();
        // An assertion that ends the test, since the next lines read the first alert and must not
        // index an empty list.
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << path;
        EXPECT_NE(m_Dialogs.m_Alerts[0].find("cannot be created or written"), std::string::npos);
        EXPECT_NE(m_Dialogs.m_Alerts[0].find(path), std::string::npos);
        EXPECT_EQ(m_Ihm->m_UserDataBaseDirectory, m_Folder.path()) << path;
        EXPECT_EQ(m_Ihm->shownDirectory(), m_Folder.path()) << path;
    }
    // OK after four refusals must store the folder the dialog kept, not the last one tried.
    m_Ihm->m_OkButton->do_callback();
    rereadPreferencesFile();
    EXPECT_EQ(C_OrventaPreferences::getUserDataBasePath(), m_Folder.path());
}

TEST_F(PreferencesIhm, ALanguageThatIsNotAvailableLeavesThePreferencesAndTheFileAsTheyWere)
{
    store(true, 0, m_Folder.path(), "English");
    m_Ihm->updateFromPreferences();
    // Adds a third entry, index 2, for a language the interface cannot switch to. The real list
    // has only the indexes 0 and 1.
    m_Ihm->m_LanguageChoice->addItem("Esperanto");
    m_Ihm->m_LanguageChoice->value(2);
    m_Ihm->m_ShowSplashScreenButton->value(0);
    m_Ihm->m_DiffuseModelChoice->value(1);
    const std::string fileBefore = TestSupport::readFile(DialogsTest::preferencesFile());

    // The switch comes before anything is stored, so its failure holds back the splash setting and
    // the model as well. OK applies all values or none of them here.
    m_Ihm->m_OkButton->do_callback();

    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Alerts[0], "Language : Esperanto not available");
    EXPECT_EQ(m_Closed.calls, 0) << "the dialog stays open";
    EXPECT_EQ(I_StringsLocalizer::getCurrentLanguage(), "English");
    EXPECT_TRUE(C_OrventaPreferences::getShowSplashScreenOnStartup());
    EXPECT_EQ(C_OrventaPreferences::getSolarRessourceModel(), 0);
    EXPECT_EQ(C_OrventaPreferences::getLanguage(), "English");
    EXPECT_EQ(TestSupport::readFile(DialogsTest::preferencesFile()), fileBefore);
}

TEST_F(PreferencesIhm, AFailedSaveIsToldAndTheDialogStaysOpen)
{
    store(true, 0, m_Folder.path(), "English");
    m_Ihm->updateFromPreferences();
    // A folder where the file should be: the file cannot be replaced.
    fs::remove(DialogsTest::preferencesFile());
    // The subfolder keeps the folder from being empty, so it can neither be deleted by a plain
    // remove nor be replaced by a file.
    fs::create_directories(DialogsTest::preferencesFile() + "/blocked");
    m_Ihm->m_DiffuseModelChoice->value(1);

    m_Ihm->m_OkButton->do_callback();
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(m_Closed.calls, 0);
    // Cancel writes the file too, so it meets the same obstacle: a second alert, and the owner is
    // again not called.
    m_Ihm->m_CancelButton->do_callback();
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 2u);
    EXPECT_EQ(m_Closed.calls, 0);
    // The fixture's own clean-up calls remove(), which cannot delete a folder with something in it
    // and whose error is ignored. The blocked folder has to be taken away here.
    fs::remove_all(DialogsTest::preferencesFile());
}
} // namespace
