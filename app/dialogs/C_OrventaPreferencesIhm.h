#pragma once
// The preferences dialog: splash screen at start-up and interface language,
// the diffuse-radiation model, the root folder of the user's object database.
// What the user changes lives in the widgets until OK, which writes it into
// the preferences, switches the language at once and saves the file. The
// owner refreshes the dialog (updateFromPreferences) before each showing and
// installs its own window callback, which OK and Cancel run last; until then
// the window callback saves the preferences.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"

#include <string>

class Fl_PNG_Image;

class C_OrventaPreferencesIhm : public I_StringsLocalizer,
                                public Widget<Fl_Window>,
                                public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    C_OrventaPreferencesIhm();
    ~C_OrventaPreferencesIhm() override;

    void setLabels() override;
    // Shows the stored preferences in the widgets.
    void updateFromPreferences();

    // Callbacks of the choose button, OK and Cancel.
    void chooseUserDataBaseDirectory();
    void onOk();
    void onCancel();

protected:
    void fillLanguageChoice();
    void fillDiffuseModelChoice();
    // Writes the widgets into the preferences, switches the language and saves
    // the file. When a step fails the preferences in memory are put back as
    // they were before OK and the failure is raised.
    void applyPreferences();
    void showUserDataBaseDirectory();
    // The window callback until the owner installs its own.
    void onDefaultWindowCallback();

    std::string m_UserDataBaseDirectory;

    Widget<Fl_Tabs>* m_Tabs;
    Widget<Fl_Group>* m_UserSettingsPage;
    Widget<Fl_Group>* m_ModelsPage;
    Widget<Fl_Group>* m_DirectoriesPage;
    Widget<Fl_Check_Button>* m_ShowSplashScreenButton;
    Widget<Fl_Choice>* m_LanguageChoice;
    Widget<Fl_Choice>* m_DiffuseModelChoice;
    Widget<Fl_Box>* m_UserDataBaseDirectoryText;
    Widget<Fl_Box>* m_UserDataBaseDirectoryBox;
    Widget<Fl_Button>* m_ChooseDirectoryButton;
    Widget<Fl_Button>* m_OkButton;
    Widget<Fl_Button>* m_CancelButton;
    Fl_PNG_Image* m_UserSettingsIcon;
    Fl_PNG_Image* m_ModelsIcon;
    Fl_PNG_Image* m_DirectoriesIcon;
};
