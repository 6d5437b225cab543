/*
 * Shows the stored preferences in a window of three pages and writes them back on OK.
 * updateFromPreferences goes from the preferences to the widgets, applyPreferences the other way;
 * between the two, an edit lives in the widgets, or in m_UserDataBaseDirectory for the folder.
 * Commands run through UserDialogs::runCommand, whose result decides whether OK and Cancel go on
 * to the owner's window callback. The lists use positions as values, so their order must agree
 * with the language list and with the stored model number.
 */
#include "app/dialogs/C_OrventaPreferencesIhm.h"

#include "app/dialogs/UserDataBaseDirectory.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/CustomLabels.h"
#include "screens/generic/C_UserDialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_PNG_Image.H>

#include <vector>

namespace
{
// The tab set takes the upper 420 pixels of the height; the OK and Cancel buttons stand in the 60
// that remain.
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

// The four preferences the dialog edits, as they were before OK.
struct EditedPreferences
{
    // The initialisers read the preferences at the moment an object is built, so it must be built
    // before the first setter runs.
    bool m_ShowSplashScreen = C_OrventaPreferences::getShowSplashScreenOnStartup();
    int m_SolarRessourceModel = C_OrventaPreferences::getSolarRessourceModel();
    std::string m_UserDataBasePath = C_OrventaPreferences::getUserDataBasePath();
    std::string m_Language = C_OrventaPreferences::getLanguage();

    // Puts the values back in memory; it does not write the preferences file.
    void restore() const
    {
        C_OrventaPreferences::setShowSplashScreenOnStartup(m_ShowSplashScreen);
        C_OrventaPreferences::setSolarRessourceModel(m_SolarRessourceModel);
        C_OrventaPreferences::setUserDataBasePath(m_UserDataBasePath);
        C_OrventaPreferences::setLanguage(m_Language);
    }
};

// Position of name in the language list; the list's size when it is not there.
int languagePosition(const std::string& name)
{
    const std::vector<std::string>& languages = I_StringsLocalizer::getLanguageList();
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == name)
            return static_cast<int>(i);
    // With three languages, an unknown name gives 3, one past the last valid position. Callers
    // have to compare the result with the number of items before selecting it.
    return static_cast<int>(languages.size());
}

Widget<Fl_Group>* makePage(Fl_PNG_Image* icon)
{
    Widget<Fl_Group>* page = new Widget<Fl_Group>(0, 25, WIDTH, 455);
    page->image(icon);
    page->labeltype(IMAGE_AND_TEXT_LABEL);
    return page;
}
} // namespace

// Each page is open from makePage to its end(), and the widgets created in between become its
// children. The texts come after the last widget, since setLabels touches nearly all of them.
C_OrventaPreferencesIhm::C_OrventaPreferencesIhm()
    : I_StringsLocalizer("OrventaPreferencesIhm.xml"),
      Widget<Fl_Window>((Fl::w() - WIDTH) / 2, (Fl::h() - HEIGHT) / 2, WIDTH, HEIGHT),
      m_Tabs(nullptr), m_UserSettingsPage(nullptr), m_ModelsPage(nullptr), m_DirectoriesPage(nullptr),
      m_ShowSplashScreenButton(nullptr), m_LanguageChoice(nullptr), m_DiffuseModelChoice(nullptr),
      m_UserDataBaseDirectoryText(nullptr), m_UserDataBaseDirectoryBox(nullptr), m_ChooseDirectoryButton(nullptr),
      m_OkButton(nullptr), m_CancelButton(nullptr), m_UserSettingsIcon(nullptr), m_ModelsIcon(nullptr),
      m_DirectoriesIcon(nullptr)
{
    addStringsFileName("StandartLabels.xml");
    addStringsFileName("DiffuseRadiationModelsNames.xml");

    m_UserSettingsIcon = new Fl_PNG_Image("../Data/Images/group.png");
    m_ModelsIcon = new Fl_PNG_Image("../Data/Images/cog.png");
    m_DirectoriesIcon = new Fl_PNG_Image("../Data/Images/folder_brick.png");

    m_Tabs = new Widget<Fl_Tabs>(0, 0, WIDTH, 420);
    m_Tabs->box(FL_PLASTIC_UP_BOX);

    m_UserSettingsPage = makePage(m_UserSettingsIcon);
    m_ShowSplashScreenButton = new Widget<Fl_Check_Button>(300, 50, 20, 25);
    m_ShowSplashScreenButton->align(FL_ALIGN_LEFT);
    m_LanguageChoice = new Widget<Fl_Choice>(300, 80, 150, 25);
    m_LanguageChoice->align(FL_ALIGN_LEFT);
    // Filled once, here: the names come straight from the language list and are not translated,
    // unlike the model names, which setLabels refills.
    fillLanguageChoice();
    m_UserSettingsPage->end();

    m_ModelsPage = makePage(m_ModelsIcon);
    m_DiffuseModelChoice = new Widget<Fl_Choice>(300, 50, 150, 25);
    m_DiffuseModelChoice->align(FL_ALIGN_LEFT);
    m_ModelsPage->end();

    m_DirectoriesPage = makePage(m_DirectoriesIcon);
    m_UserDataBaseDirectoryText = new Widget<Fl_Box>(0, 50, 300, 25);
    m_UserDataBaseDirectoryText->align(FL_ALIGN_INSIDE | FL_ALIGN_RIGHT);
    m_UserDataBaseDirectoryBox = new Widget<Fl_Box>(10, 80, 580, 25);
    m_UserDataBaseDirectoryBox->box(FL_DOWN_BOX);
    m_UserDataBaseDirectoryBox->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_CLIP);
    m_ChooseDirectoryButton = new Widget<Fl_Button>(600, 80, 25, 25);
    // The button and the page's tab share one icon, which the destructor deletes once.
    m_ChooseDirectoryButton->image(m_DirectoriesIcon);
    setCallBack(m_ChooseDirectoryButton, &C_OrventaPreferencesIhm::chooseUserDataBaseDirectory);
    m_DirectoriesPage->end();

    m_Tabs->end();

    m_OkButton = new Widget<Fl_Button>(550, 430, 80, 40);
    m_OkButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_OkButton, &C_OrventaPreferencesIhm::onOk);
    m_CancelButton = new Widget<Fl_Button>(460, 430, 80, 40);
    m_CancelButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_CancelButton, &C_OrventaPreferencesIhm::onCancel);
    end();

    setLabels();
    setCallBack(this, &C_OrventaPreferencesIhm::onDefaultWindowCallback);
    // The stored position, written before the window is first shown.
    Fl_Widget::position((Fl::w() - WIDTH) / 2, (Fl::h() - HEIGHT) / 2);
}

C_OrventaPreferencesIhm::~C_OrventaPreferencesIhm()
{
    // The widgets go with the window; the icons are the dialog's own.
    delete m_UserSettingsIcon;
    delete m_ModelsIcon;
    delete m_DirectoriesIcon;
}

void C_OrventaPreferencesIhm::setLabels()
{
    setLabel(getString("LABEL_ORVENTAAPPLICATIONSETTINGS"));
    m_UserSettingsPage->setLabel(getString("LABEL_USERSETTINGS"));
    m_ModelsPage->setLabel(getString("LABEL_MODELS"));
    m_DirectoriesPage->setLabel(getString("LABEL_DIRECTORIES"));
    m_ShowSplashScreenButton->setLabel(getString("LABEL_SHOWSPLASHSCREEN"));
    m_LanguageChoice->setLabel(getString("LABEL_LANGUAGECHOICE"));
    m_DiffuseModelChoice->setLabel(getString("LABEL_DIFFUSERADIATIONMODELCHOICE"));
    m_UserDataBaseDirectoryText->setLabel(getString("LABEL_USERDATABASEDIRECTORY"));
    m_OkButton->setLabel(getString("LABEL_OK"));
    m_CancelButton->setLabel(getString("LABEL_CANCEL"));
    // The model names are translated, so the list is rebuilt with the other texts. Rebuilding does
    // not select the stored model again; updateFromPreferences does.
    fillDiffuseModelChoice();
    redraw();
}

void C_OrventaPreferencesIhm::fillLanguageChoice()
{
    m_LanguageChoice->clear();
    for (const std::string& name : I_StringsLocalizer::getLanguageList())
        m_LanguageChoice->addItem(name);
    const int current = languagePosition(I_StringsLocalizer::getCurrentLanguage());
    // FLTK's size() counts the terminating entry of the menu. Three languages give a size of 4, so
    // positions 0 to 2 are valid; a running language that is not listed gives 3 and falls back to
    // the first item.
    m_LanguageChoice->value(current < m_LanguageChoice->size() - 1 ? current : 0);
}

// The order of the items is the stored value: 0 for the first, 1 for the second. applyPreferences
// saves the position as it is, so reordering the items would change the meaning of preferences
// already saved.
void C_OrventaPreferencesIhm::fillDiffuseModelChoice()
{
    m_DiffuseModelChoice->clear();
    m_DiffuseModelChoice->addItem(getString("LABEL_PEREZMODEL"));
    m_DiffuseModelChoice->addItem(getString("LABEL_HAYSANDDAVIESMODEL"));
}

// Overwrites whatever the widgets held, so edits not confirmed with OK are lost here.
void C_OrventaPreferencesIhm::updateFromPreferences()
{
    m_ShowSplashScreenButton->value(C_OrventaPreferences::getShowSplashScreenOnStartup() ? 1 : 0);

    // A stored language that the list does not hold: the language the
    // interface actually runs in is shown.
    int language = languagePosition(C_OrventaPreferences::getLanguage());
    if (language >= m_LanguageChoice->size() - 1)
        language = languagePosition(I_StringsLocalizer::getCurrentLanguage());
    // When neither the stored nor the running language is listed, -1 leaves the choice with
    // nothing selected.
    if (language < m_LanguageChoice->size() - 1)
        m_LanguageChoice->value(language);
    else
        m_LanguageChoice->value(-1);

    const int model = C_OrventaPreferences::getSolarRessourceModel();
    // Two models give a size of 3 with the terminator, so 0 and 1 are selected as they are and
    // another stored number shows no selection.
    m_DiffuseModelChoice->value(model >= 0 && model < m_DiffuseModelChoice->size() - 1 ? model : -1);

    // The member, not the box's label, is what applyPreferences stores; the label is only its
    // display.
    m_UserDataBaseDirectory = C_OrventaPreferences::getUserDataBasePath();
    showUserDataBaseDirectory();
}

void C_OrventaPreferencesIhm::showUserDataBaseDirectory()
{
    // A path is shown as the file system gives it, not converted from Latin-1.
    m_UserDataBaseDirectoryBox->copy_label(m_UserDataBaseDirectory.c_str());
    m_UserDataBaseDirectoryBox->redraw();
}

void C_OrventaPreferencesIhm::chooseUserDataBaseDirectory()
{
    UserDialogs::runCommand([this] {
        C_FileChooserRequest request;
        request.m_Kind = C_FileChooserRequest::DIRECTORY;
        request.m_Title = getString("LABEL_LOCATEUSERDATABASEROOTDIRECTORY");
        request.m_Directory = C_OrventaPreferences::getUserDataBasePath();
        const std::string chosen = UserDialogs::chooseFile(request);
        // An empty answer means that no folder was chosen; the dialog keeps the one it had.
        if (chosen.empty())
            return;
        // Normalised before the check, so the folder tested, shown and stored is one and the same
        // path. makeUsable creates a missing folder at once, so it can exist on disk even if the
        // user then cancels.
        const std::string directory = UserDataBaseDirectory::normalise(chosen);
        // A folder that cannot hold the database is refused; the one shown stays.
        if (!UserDataBaseDirectory::makeUsable(directory))
        {
            // The message text is Latin-1, so the path is converted to it before the two are
            // joined.
            UserDialogs::alert(getString("LABEL_USERDATABASEDIRECTORY_REFUSED") + "\n" +
                               C_CaracterSetConversions::LocalToLatin1(directory));
            return;
        }
        // Only the dialog changes here; the preference follows when OK runs applyPreferences.
        m_UserDataBaseDirectory = directory;
        showUserDataBaseDirectory();
    });
}

void C_OrventaPreferencesIhm::applyPreferences()
{
    // Must stay ahead of the setters, as it takes its copy of the old values when it is
    // constructed.
    const EditedPreferences before;
    try
    {
        C_OrventaPreferences::setShowSplashScreenOnStartup(m_ShowSplashScreenButton->value() != 0);
        C_OrventaPreferences::setSolarRessourceModel(m_DiffuseModelChoice->value());
        C_OrventaPreferences::setUserDataBasePath(m_UserDataBaseDirectory);
        const int language = m_LanguageChoice->value();
        // With nothing selected the position is -1, and the name stays empty instead of being read
        // from an item that does not exist.
        const std::string name = language >= 0 ? m_LanguageChoice->getItemText(language) : std::string();
        C_OrventaPreferences::setLanguage(name);
        // The interface switches last, when every widget has been read and the other preferences
        // are set.
        I_StringsLocalizer::setLanguage(name);
    }
    catch (...)
    {
        before.restore();
        // Raised again so that the command fails and onOk leaves the dialog open.
        throw;
    }
    C_OrventaPreferences::savePreferences();
}

// The owner's callback runs outside the command and only after it succeeded; otherwise the dialog
// stays up with the user's entries.
void C_OrventaPreferencesIhm::onOk()
{
    if (UserDialogs::runCommand([this] { applyPreferences(); }))
        do_callback();
}

// Saves the preferences as they stand in memory. The widgets are not read, so the edits have no
// effect and the next updateFromPreferences replaces them.
void C_OrventaPreferencesIhm::onCancel()
{
    if (UserDialogs::runCommand([] { C_OrventaPreferences::savePreferences(); }))
        do_callback();
}

// Replaces FLTK's own window callback, so closing the window at this stage saves but does not hide
// it.
void C_OrventaPreferencesIhm::onDefaultWindowCallback()
{
    UserDialogs::runCommand([] { C_OrventaPreferences::savePreferences(); });
}
