#pragma once
// The project screen: the one screen of the main window, the editor of the
// project the user designs. It owns the project and shows it on eight pages of
// a tab set: the project's own data (name, type, current type, voltages,
// autonomy, loss percentages, client), the meteo station, site, needs, PV
// fields, HV converter and economics pages, and the results page. A row of
// command buttons above the tabs saves and loads the project, writes the PDF
// report, opens the preferences, the user manual, the About page and the
// data-server dialog.
//
// Every change of page, needs, field group, and every choice or edit of the
// site, meteo station, HV converter or economics runs recompute(): the choices
// are copied into the project, the sun paths, the site's solar resource and
// every field's production are computed when a site and a station are both
// chosen, the economics' costs and the results page are refreshed (without a
// site and a station from what the project holds), and the main window's title shows
// whether the project now differs from its file.
//
// Every command runs inside the error boundary of the screens: a failure is
// shown to the user and the project stays as it was.
//
// The screen knows whether the project has changed since it was last loaded
// or saved (C_PVProject::hasChanged): loading another project over a changed
// one asks first whether to save the changes, and so does the main window
// before it closes.

#include "catalogue/ValueRanges.h"
#include "model/pv/C_PVProject.h"
#include "screens/generic/C_GenericObjectIhmBase.h"

#include <FL/Fl_PNG_Image.H>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class C_PDF_Generator;
class C_PVSiteSelectorIhm;
class C_PowerNeedsScenarioIhm;
class C_PVFieldsGroupIhm;
class C_MeteoStationSelectorIhm;
class C_HVConverterSelectorIhm;
class C_EconomicParametersSelectorIhm;
class C_ResultsIhm;
class C_OrventaSplashScreen;
class C_OrventaAboutScreen;
class C_OrventaPreferencesIhm;
class C_OrventaTavrellDataIhm;

class C_PVProjectIhm : public C_GenericObjectIhmBase<C_PVProject, Widget<Fl_Group>>
{
public:
    // The application's version, as the version check and the titles give it.
    static const std::string& applicationVersion();
    // "Orventa v" followed by the version.
    static const std::string& applicationTitle();

    // Time limits of the version check made while the screen is built, in
    // milliseconds: a silent or absent server must not hold the start-up.
    static constexpr long STARTUP_CHECK_CONNECT_MS = 400;
    static constexpr long STARTUP_CHECK_TOTAL_MS = 800;

    // The user manual, relative to the program's working directory.
    static const char* const USER_MANUAL_PATH;

    C_PVProjectIhm();
    ~C_PVProjectIhm() override;

    void setLabels() override;
    void updateWidgetsFromObject() override;
    void updateObjectFromWidgets() override;
    void onAfterLoad() override;
    void onAfterSave() override;
    // The load command: asks first whether to save a changed project.
    void loadObjectFromFile() override;
    // The load command's and the main window's load of a project file. The
    // project read is linked and computed completely before it takes the open
    // project's place: a file that cannot be read, or whose project the model
    // refuses at any step, throws C_ZarkelException naming the file and
    // leaves the open project and the screen as they were.
    void loadProject(const std::string& path);
    void readObjectFile(const std::string& path) override;
    // The first step of a load: reads the project file into a new project and
    // links and computes it completely, as the screen will show it. Throws
    // C_ZarkelException naming the file when the file cannot be read or the
    // model refuses the project at any step.
    static std::unique_ptr<C_PVProject> readProjectFile(const std::string& path);

    // Whether the project differs from its last loaded or saved state. The
    // value still being typed in a field is judged first, and the widgets'
    // values are written into the project, as a save does; values the project
    // refuses count as a change.
    bool hasUnsavedChanges();
    // Asks "save the changes?" (Save, Don't save, Cancel) when the project has
    // unsaved changes. True when the caller may go on: nothing to save, the
    // project saved, or "Don't save"; false for Cancel and for a save that was
    // cancelled or failed.
    bool askToSaveChanges();
    // Called after every edit that reaches the project through the screen, and
    // after a load or a save: the main window refreshes its title.
    void setProjectChangeListener(std::function<void()> listener);

    // Callback of every project page widget and of the type choice.
    void applyProjectPage();
    // Copies the choices into the project, recomputes it and shows the results.
    void recompute();
    // The preferences screen was closed.
    void onSettingsClosed();

    // Commands.
    void generatePDFReport();
    void showSettings();
    void openUserManual();
    void showAbout();
    void closeAbout();
    void closeSplash();
    void showDataServerDialog();

    // The name a report is written under: ".pdf" is appended unless the name,
    // longer than four characters, already ends with ".pdf" (letter case counts).
    static std::string completeReportFileName(const std::string& chosen);
    // The folder the report chooser starts in, named in the designer's language.
    static std::string reportsDirectory();

    // ------------------------------------------------------------ parts, for the main window and tests
    C_PVProject& project() { return *m_Object; }
    Widget<Fl_Tabs>* m_Tabs;
    Widget<Fl_Group>* m_ProjectPage;
    Widget<Fl_Group>* m_MeteoPage;
    Widget<Fl_Group>* m_SitePage;
    Widget<Fl_Group>* m_NeedsPage;
    Widget<Fl_Group>* m_PVFieldsPage;
    Widget<Fl_Group>* m_TensionConverterPage;
    Widget<Fl_Group>* m_EconomicsPage;
    Widget<Fl_Group>* m_ResultsPage;

    C_PVSiteSelectorIhm* m_SiteSelector;
    C_PowerNeedsScenarioIhm* m_NeedsEditor;
    C_PVFieldsGroupIhm* m_FieldsGroupEditor;
    C_MeteoStationSelectorIhm* m_MeteoSelector;
    C_HVConverterSelectorIhm* m_HVConverterSelector;
    C_EconomicParametersSelectorIhm* m_EconomicsSelector;
    C_ResultsIhm* m_ResultsIhm;

    Widget<Fl_Input>* m_ProjectNameInput;
    Widget<Fl_Choice>* m_CurrentTypeChoice;
    Widget<Fl_Value_Input>* m_InputVoltageInput;
    Widget<Fl_Check_Button>* m_InputVoltageAutoButton;
    Widget<Fl_Value_Input>* m_OutputVoltageInput;
    Widget<Fl_Value_Input>* m_AutonomyInput;
    Widget<Fl_Value_Input>* m_MeteoUncertaintyInput;
    Widget<Fl_Value_Input>* m_ModulesDirtInput;
    Widget<Fl_Value_Input>* m_ModulesOldingInput;
    Widget<Fl_Value_Input>* m_CharacteristicsSpreadingInput;
    Widget<Fl_Input>* m_ClientNameInput;
    Widget<Fl_Multiline_Input>* m_ClientAdressInput;
    Widget<Fl_Input>* m_ClientPhoneInput;
    Widget<Fl_Input>* m_ClientEmailInput;
    Widget<Fl_Choice>* typeChoice() const { return m_TypeChoice; }

    Widget<Fl_Button>* m_SaveButton;
    Widget<Fl_Button>* m_LoadButton;
    Widget<Fl_Button>* m_GeneratePDFButton;
    Widget<Fl_Button>* m_SettingsButton;
    Widget<Fl_Button>* m_UserManualButton;
    Widget<Fl_Button>* m_AboutButton;
    Widget<Fl_Button>* m_DataServerButton;

    C_OrventaSplashScreen* m_SplashScreen;
    C_OrventaAboutScreen* m_AboutScreen;
    C_OrventaPreferencesIhm* m_PreferencesScreen;
    C_OrventaTavrellDataIhm* m_DataServerDialog;

    // The project page's value fields and their entries in the one table of
    // values (catalogue/ValueFields.h): the range, label and shown scale
    // each field takes, the same the load of a project bounds the value to.
    std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> valueFields() const;

private:
    // The project's station, site and economics (and HV converter) join their
    // lists (unless listed) and are selected; its fields are listed.
    void listProject();
    // Shows the project in every page: listed, recomputed and the widgets refreshed.
    void showProject();
    // Shows a project read and computed on its own, once it took the open
    // project's place: listed and the widgets refreshed from its figures. It
    // is computed again only when showing it changed its file form from
    // computedForm.
    void showLoadedProject(const std::string& computedForm);
    // The output current choice's items in the current language.
    void showCurrentTypeTexts();
    // The project as it is now (its widgets written in) becomes its file's state.
    void markProjectUnchanged();
    void tellProjectChanged();

    void buildPages();
    void buildCommandButtons();
    void buildSubScreens();
    void buildProjectPage();
    Widget<Fl_Group>* makePage(Fl_PNG_Image* icon);
    Widget<Fl_Button>* makeCommandButton(int x, Fl_PNG_Image* image, void (C_PVProjectIhm::*command)());
    Widget<Fl_Value_Input>* makeValueInput(int x, int y);
    void askForNewVersion();

    // The steps of the project page's write-back.
    void writeProjectPage();
    // The project page's rules for the project's type id.
    void showPartsOfType(unsigned int typeId);
    void writeAutonomyAndLosses(C_PVProject& project);
    // The type id of the type choice's chosen item.
    unsigned int chosenTypeId() const;
    // Selects the type choice's item whose id is typeId.
    void showTypeId(unsigned int typeId);
    // Whether the rules take the chosen type with the project's fields.
    bool chosenTypeFitsFields() const;
    // The one-field warning: a type with a single field chosen while the group
    // holds several. Shown for every choice the user makes; a refresh of the
    // widgets repeats it only when the type or the field count changed since.
    // The choice then shows the project's type again.
    bool refuseTypeForFieldsCount(bool userChoice);

    // Copies the chosen site, station, economics and HV converter into the project.
    void copyChoicesIntoProject();
    void copyChosenEconomics();
    // Whether a line of the selector's list is selected.
    bool siteChosen() const;
    bool stationChosen() const;
    bool economicsChosen() const;
    // Runs the computations that need a site and a station.
    void computeWithSiteAndStation();
    // The economics editor's costs, from the project's fields.
    void showEconomicsCosts();
    // The field group bound to the project, the results page to the group.
    void bindResultsPage();
    // The site page's edited copy of the site computes with the project's station.
    void linkEditedSiteToStation();
    // The monthly needs and the results that the project's kind shows.
    void showNeedsAndVisibleResults();
    void pushResults();
    // Whether the project's station can stand for its site (both on one side
    // of the equator); when it cannot, the project's figures mean nothing.
    bool stationFitsSite() const;
    // The words for a site and a station on either side of the equator, naming both.
    std::string stationAcrossEquatorText() const;
    // Tells the designer of a station on the other side of the equator from
    // the site, whose months are not the site's seasons: once as the pairing
    // becomes one (a coordinate, the station or the project changed), not
    // again while it stays one.
    void tellStationAcrossEquator();
    // The results page without the figures that come of the production and
    // without its result windows.
    void showNoProductionFigures();
    void setCommandsVisible(bool visible);
    // Restores the default cursor, hides the overlay (splash, About or
    // preferences) and shows the command buttons and the tab set again.
    void closeOverlay(Fl_Widget* overlay);

    // Each value field gets the range of its entry, which every value typed
    // into it meets.
    void giveRanges();
    // The project page's value fields show what the project holds: at each
    // refresh, and after a write-back the project refused.
    void showProjectPageValues();
    // The branch voltage of a direct-current output with Auto ticked is
    // derived from the output voltage: its field is then not offered for
    // typing, so that a voltage typed is never replaced without a word.
    void holdDerivedInputVoltage(const C_PVProject& project);

    C_PDF_Generator* m_PDFGenerator;
    std::vector<Fl_PNG_Image*> m_Images;
    bool m_UpdatingWidgets;
    std::function<void()> m_ProjectChangeListener;
    // The (type id, field count) last warned about by a refresh; (0, 0) none.
    std::pair<unsigned int, unsigned int> m_LastOneFieldWarning;
    // Whether the pairing was across the equator at the last recompute, and
    // so told.
    bool m_ToldStationAcrossEquator;
};
