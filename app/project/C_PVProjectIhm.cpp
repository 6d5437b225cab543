#include "app/project/C_PVProjectIhm.h"

#include "app/dialogs/C_OrventaAboutScreen.h"
#include "app/dialogs/C_OrventaPreferencesIhm.h"
#include "app/dialogs/C_OrventaSplashScreen.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "app/project/ProjectComputation.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_ApplicationPreferences.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/widgets/CustomLabels.h"
#include "model/pv/CostFigures.h"
#include "model/pv/InstallationFigures.h"
#include "model/pv/ProjectTypeRules.h"
#include "model/solar/SeasonPairing.h"
#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "screens/editors/C_HVConverterSelectorIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "screens/editors/C_PowerNeedsScenarioIhm.h"
#include "screens/editors/dataserver/C_OrventaTavrellDataIhm.h"
#include "screens/editors/dataserver/HttpTransfer.h"
#include "screens/generic/ChoiceTexts.h"
#include "screens/generic/TextBoxes.h"
#include "screens/generic/TickBoxes.h"
#include "screens/generic/TypedRanges.h"
#include "screens/results/C_ResultsIhm.h"
#include "screens/results/report/C_PDF_Generator.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
const int SCREEN_WIDTH = 1000;
const int SCREEN_HEIGHT = 710;
const int TABS_Y = 60;
const int PAGE_Y = 85;
const int SUB_SCREEN_X = 5;
const int SUB_SCREEN_Y = 90;
const int LEFT_COLUMN_X = 220;
const int LEFT_COLUMN_W = 250;
const int TYPE_CHOICE_W = 365;
const int RIGHT_COLUMN_X = 800;
// Wide enough for the widest value of the column's ranges, ten figures and
// the point.
const int RIGHT_COLUMN_W = 100;
const int ROW_H = 25;

// The version check made while the screen is built uses short time limits;
// the client's own limits are put back afterwards.
class StartupTimeouts
{
public:
    StartupTimeouts() : m_Saved(DataServer::getHttpTimeouts())
    {
        DataServer::C_HttpTimeouts quick = m_Saved;
        quick.m_ConnectMs = C_PVProjectIhm::STARTUP_CHECK_CONNECT_MS;
        quick.m_RequestMs = C_PVProjectIhm::STARTUP_CHECK_TOTAL_MS;
        DataServer::setHttpTimeouts(quick);
    }
    ~StartupTimeouts() { DataServer::setHttpTimeouts(m_Saved); }
    StartupTimeouts(const StartupTimeouts&) = delete;
    StartupTimeouts& operator=(const StartupTimeouts&) = delete;

private:
    DataServer::C_HttpTimeouts m_Saved;
};

const char* const TAB_ICONS[8] = {"attach", "weather_cloudy", "world", "page_lightning",
                                  "shape_square", "disconnect", "money_euro", "script_lightning"};
const char* const BUTTON_IMAGES[6] = {"disk", "drive_go", "page_white_acrobat", "wrench_orange", "help", "error"};

std::string imagePath(const std::string& name) { return "../Data/Images/" + name + ".png"; }

// A sub-screen built on its page, at its place below the page's tab.
template <class Screen>
Screen* placeOnPage(Fl_Group& page)
{
    page.begin();
    Screen* screen = new Screen();
    screen->position(SUB_SCREEN_X, SUB_SCREEN_Y);
    page.end();
    return screen;
}

// A text field of the project page's left column: each key typed reaches the
// project at once, as every other edit does, not only when the field is left.
template <class Input>
Input* makeTextInput(int y, int h)
{
    auto* input = new Input(LEFT_COLUMN_X, y, LEFT_COLUMN_W, h);
    input->when(FL_WHEN_CHANGED);
    return input;
}

} // namespace

const char* const C_PVProjectIhm::USER_MANUAL_PATH = "../Data/Tavrell/Doc/Doc_Orventa_Fr.pdf";

const std::string& C_PVProjectIhm::applicationVersion()
{
    static const std::string version = "9.4";
    return version;
}

const std::string& C_PVProjectIhm::applicationTitle()
{
    static const std::string title = "Orventa v" + applicationVersion();
    return title;
}

// ====================================================================== construction

C_PVProjectIhm::C_PVProjectIhm()
    : m_Tabs(nullptr), m_ProjectPage(nullptr), m_MeteoPage(nullptr), m_SitePage(nullptr), m_NeedsPage(nullptr),
      m_PVFieldsPage(nullptr), m_TensionConverterPage(nullptr), m_EconomicsPage(nullptr), m_ResultsPage(nullptr),
      m_SiteSelector(nullptr), m_NeedsEditor(nullptr), m_FieldsGroupEditor(nullptr), m_MeteoSelector(nullptr),
      m_HVConverterSelector(nullptr), m_EconomicsSelector(nullptr), m_ResultsIhm(nullptr),
      m_ProjectNameInput(nullptr), m_CurrentTypeChoice(nullptr), m_InputVoltageInput(nullptr),
      m_InputVoltageAutoButton(nullptr), m_OutputVoltageInput(nullptr), m_AutonomyInput(nullptr),
      m_MeteoUncertaintyInput(nullptr), m_ModulesDirtInput(nullptr), m_ModulesOldingInput(nullptr),
      m_CharacteristicsSpreadingInput(nullptr), m_ClientNameInput(nullptr), m_ClientAdressInput(nullptr),
      m_ClientPhoneInput(nullptr), m_ClientEmailInput(nullptr), m_SaveButton(nullptr), m_LoadButton(nullptr),
      m_GeneratePDFButton(nullptr), m_SettingsButton(nullptr), m_UserManualButton(nullptr), m_AboutButton(nullptr),
      m_DataServerButton(nullptr), m_SplashScreen(nullptr), m_AboutScreen(nullptr), m_PreferencesScreen(nullptr),
      m_DataServerDialog(nullptr), m_PDFGenerator(nullptr), m_UpdatingWidgets(false), m_LastOneFieldWarning(0, 0),
      m_ToldStationAcrossEquator(false)
{
    size(SCREEN_WIDTH, SCREEN_HEIGHT);
    m_Object = new C_PVProject();
    m_PDFGenerator = new C_PDF_Generator();

    for (const char* name : TAB_ICONS)
        m_Images.push_back(new Fl_PNG_Image(imagePath(name).c_str()));
    for (const char* name : BUTTON_IMAGES)
        m_Images.push_back(new Fl_PNG_Image(imagePath(name).c_str()));

    begin();
    buildPages();
    buildCommandButtons();
    buildSubScreens();
    buildProjectPage();
    end();

    setCallBack(m_Tabs, &C_PVProjectIhm::recompute);
    setCallBack(m_TypeChoice, &C_PVProjectIhm::applyProjectPage);

    setLabels();
    updateWidgetsFromObject();
    applyProjectPage();

    if (C_OrventaPreferences::getShowSplashScreenOnStartup())
    {
        Fl_Group::current(nullptr);
        m_SplashScreen = new C_OrventaSplashScreen();
        add(m_SplashScreen);
        m_SplashScreen->position(0, 0);
        setCallBack(m_SplashScreen, &C_PVProjectIhm::closeSplash);
        setCommandsVisible(false);
    }
    else
    {
        closeSplash();
    }

    Fl_Group::current(nullptr);
    m_PreferencesScreen = new C_OrventaPreferencesIhm();
    setCallBack(m_PreferencesScreen, &C_PVProjectIhm::onSettingsClosed);
    // A window of its own, modal above the program's window while it is shown.
    m_PreferencesScreen->set_modal();
    m_PreferencesScreen->hide();

    Fl_Group::current(nullptr);
    m_DataServerDialog = new C_OrventaTavrellDataIhm();
    setCallBack(m_DataServerDialog, &C_PVProjectIhm::showDataServerDialog);
    // A window of its own that belongs to the program's window: the window
    // manager keeps it above that window, and keeps the program's modal
    // windows (a question, a file chooser) above both.
    m_DataServerDialog->set_non_modal();
    m_DataServerDialog->hide();

    askForNewVersion();
    // A new project has nothing to save until the user changes it.
    markProjectUnchanged();
    // As after any group's end(): the window holding the screen is the current group again.
    Fl_Group::current(parent());
}

C_PVProjectIhm::~C_PVProjectIhm()
{
    delete m_PDFGenerator;
    // A page out of the tab set is no child of the screen.
    if (m_TensionConverterPage != nullptr && m_TensionConverterPage->parent() == nullptr)
        delete m_TensionConverterPage;
    // The sub-screens refer to the project: they go before it.
    clear();
    delete m_PreferencesScreen;
    delete m_DataServerDialog;
    delete m_Object;
    for (Fl_PNG_Image* image : m_Images)
        delete image;
}

Widget<Fl_Group>* C_PVProjectIhm::makePage(Fl_PNG_Image* icon)
{
    auto* page = new Widget<Fl_Group>(0, PAGE_Y, SCREEN_WIDTH, SCREEN_HEIGHT - PAGE_Y);
    page->image(icon);
    page->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    page->labeltype(IMAGE_AND_TEXT_LABEL);
    page->end();
    m_Tabs->add(page);
    return page;
}

void C_PVProjectIhm::buildPages()
{
    m_Tabs = new Widget<Fl_Tabs>(0, TABS_Y, SCREEN_WIDTH, SCREEN_HEIGHT - TABS_Y);
    m_Tabs->box(FL_PLASTIC_UP_BOX);
    m_Tabs->end();
    m_ProjectPage = makePage(m_Images[0]);
    m_MeteoPage = makePage(m_Images[1]);
    m_SitePage = makePage(m_Images[2]);
    m_NeedsPage = makePage(m_Images[3]);
    m_PVFieldsPage = makePage(m_Images[4]);
    m_TensionConverterPage = makePage(m_Images[5]);
    m_EconomicsPage = makePage(m_Images[6]);
    m_ResultsPage = makePage(m_Images[7]);
    m_Tabs->value(m_ProjectPage);
    m_Tabs->resizable(nullptr);
}

Widget<Fl_Button>* C_PVProjectIhm::makeCommandButton(int x, Fl_PNG_Image* image, void (C_PVProjectIhm::*command)())
{
    auto* button = new Widget<Fl_Button>(x, 5, 160, 45);
    button->box(FL_PLASTIC_UP_BOX);
    button->image(image);
    button->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT);
    setCallBack(button, command);
    return button;
}

void C_PVProjectIhm::buildCommandButtons()
{
    m_SaveButton = makeCommandButton(7, m_Images[8], &C_PVProjectIhm::saveObjectToFile);
    m_LoadButton = makeCommandButton(7 + 165, m_Images[9], &C_PVProjectIhm::loadObjectFromFile);
    m_GeneratePDFButton = makeCommandButton(7 + 2 * 165, m_Images[10], &C_PVProjectIhm::generatePDFReport);
    m_SettingsButton = makeCommandButton(7 + 3 * 165, m_Images[11], &C_PVProjectIhm::showSettings);
    m_UserManualButton = makeCommandButton(7 + 4 * 165, m_Images[12], &C_PVProjectIhm::openUserManual);
    m_AboutButton = makeCommandButton(7 + 5 * 165, m_Images[13], &C_PVProjectIhm::showAbout);
    m_DataServerButton = new Widget<Fl_Button>(832, 53, 160, 30);
    m_DataServerButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_DataServerButton, &C_PVProjectIhm::showDataServerDialog);
}

void C_PVProjectIhm::buildSubScreens()
{
    C_PVProject& project = *m_Object;

    m_SiteSelector = placeOnPage<C_PVSiteSelectorIhm>(*m_SitePage);
    setCallBack(m_SiteSelector, &C_PVProjectIhm::recompute);

    m_NeedsEditor = placeOnPage<C_PowerNeedsScenarioIhm>(*m_NeedsPage);
    m_NeedsEditor->setObject(&project.getPowerNeedsScenario());
    setCallBack(m_NeedsEditor, &C_PVProjectIhm::recompute);

    m_FieldsGroupEditor = placeOnPage<C_PVFieldsGroupIhm>(*m_PVFieldsPage);
    m_FieldsGroupEditor->setObject(&project.getPVFields());
    setCallBack(m_FieldsGroupEditor, &C_PVProjectIhm::recompute);

    m_MeteoSelector = placeOnPage<C_MeteoStationSelectorIhm>(*m_MeteoPage);
    setCallBack(m_MeteoSelector, &C_PVProjectIhm::recompute);

    m_HVConverterSelector = placeOnPage<C_HVConverterSelectorIhm>(*m_TensionConverterPage);
    setCallBack(m_HVConverterSelector, &C_PVProjectIhm::recompute);

    m_EconomicsSelector = placeOnPage<C_EconomicParametersSelectorIhm>(*m_EconomicsPage);
    setCallBack(m_EconomicsSelector, &C_PVProjectIhm::recompute);
}

Widget<Fl_Value_Input>* C_PVProjectIhm::makeValueInput(int x, int y)
{
    auto* input = new Widget<Fl_Value_Input>(x, y, x == RIGHT_COLUMN_X ? RIGHT_COLUMN_W : LEFT_COLUMN_W, ROW_H);
    setCallBack(input, &C_PVProjectIhm::applyProjectPage);
    return input;
}

std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> C_PVProjectIhm::valueFields() const
{
    using namespace ValueFields;
    return {{m_InputVoltageInput, &PROJECT_INPUT_VOLTAGE},
            {m_OutputVoltageInput, &PROJECT_OUTPUT_VOLTAGE},
            {m_AutonomyInput, &PROJECT_AUTONOMY},
            {m_MeteoUncertaintyInput, &PROJECT_METEO_UNCERTAINTY},
            {m_ModulesDirtInput, &PROJECT_MODULES_DIRT},
            {m_ModulesOldingInput, &PROJECT_MODULES_AGEING},
            {m_CharacteristicsSpreadingInput, &PROJECT_SPREADING}};
}

void C_PVProjectIhm::giveRanges()
{
    for (const auto& field : valueFields())
        TypedRanges::give(*field.first, *field.second);
}

void C_PVProjectIhm::showProjectPageValues()
{
    C_PVProject& project = *m_Object;
    m_OutputVoltageInput->value(project.getOutputVoltage());
    m_InputVoltageInput->value(project.getInputVoltage());
    holdDerivedInputVoltage(project);
    m_AutonomyInput->value(project.getNoSunAutonomy());
    m_MeteoUncertaintyInput->value(project.getMeteoUncertainty());
    m_ModulesDirtInput->value(project.getModulesDirt());
    m_ModulesOldingInput->value(project.getModulesOlding());
    m_CharacteristicsSpreadingInput->value(project.getCaracteristicsSpreading());
}

void C_PVProjectIhm::buildProjectPage()
{
    m_ProjectPage->begin();
    m_ProjectNameInput = makeTextInput<Widget<Fl_Input>>(100, ROW_H);
    setCallBack(m_ProjectNameInput, &C_PVProjectIhm::applyProjectPage);

    // The base's type choice joins the page.
    m_ProjectPage->add(m_TypeChoice);
    // Wide enough for the longest project type in every language.
    m_TypeChoice->resize(LEFT_COLUMN_X, 130, TYPE_CHOICE_W, ROW_H);
    m_TypeChoice->show();

    m_CurrentTypeChoice = new Widget<Fl_Choice>(LEFT_COLUMN_X, 160, LEFT_COLUMN_W, ROW_H);
    showCurrentTypeTexts();
    m_CurrentTypeChoice->value(0);
    setCallBack(m_CurrentTypeChoice, &C_PVProjectIhm::applyProjectPage);

    m_InputVoltageInput = makeValueInput(LEFT_COLUMN_X, 190);
    m_InputVoltageAutoButton = new Widget<Fl_Check_Button>(480, 190, 70, ROW_H);
    setCallBack(m_InputVoltageAutoButton, &C_PVProjectIhm::applyProjectPage);
    m_OutputVoltageInput = makeValueInput(LEFT_COLUMN_X, 220);

    m_AutonomyInput = makeValueInput(RIGHT_COLUMN_X, 100);
    m_MeteoUncertaintyInput = makeValueInput(RIGHT_COLUMN_X, 130);
    m_ModulesDirtInput = makeValueInput(RIGHT_COLUMN_X, 160);
    m_ModulesOldingInput = makeValueInput(RIGHT_COLUMN_X, 190);
    m_ModulesOldingInput->hide();
    m_CharacteristicsSpreadingInput = makeValueInput(RIGHT_COLUMN_X, 190);

    giveRanges();

    m_ClientNameInput = makeTextInput<Widget<Fl_Input>>(270, ROW_H);
    setCallBack(m_ClientNameInput, &C_PVProjectIhm::applyProjectPage);
    m_ClientAdressInput = makeTextInput<Widget<Fl_Multiline_Input>>(300, 100);
    TextBoxes::wrapLines(*m_ClientAdressInput);
    setCallBack(m_ClientAdressInput, &C_PVProjectIhm::applyProjectPage);
    m_ClientPhoneInput = makeTextInput<Widget<Fl_Input>>(420, ROW_H);
    setCallBack(m_ClientPhoneInput, &C_PVProjectIhm::applyProjectPage);
    m_ClientEmailInput = makeTextInput<Widget<Fl_Input>>(450, ROW_H);
    setCallBack(m_ClientEmailInput, &C_PVProjectIhm::applyProjectPage);
    m_ProjectPage->end();

    m_ResultsIhm = placeOnPage<C_ResultsIhm>(*m_ResultsPage);
}

// ====================================================================== labels

void C_PVProjectIhm::setLabels()
{
    m_SaveButton->setLabel(getString("LABEL_SAVE"));
    m_LoadButton->setLabel(getString("LABEL_LOAD"));
    m_GeneratePDFButton->setLabel(getString("LABEL_GENERATEPDF"));
    m_SettingsButton->setLabel(getString("LABEL_SETTINGS"));
    m_UserManualButton->setLabel(getString("LABEL_USERMANUAL"));
    m_AboutButton->setLabel(getString("LABEL_ABOUT"));
    m_DataServerButton->setLabel(getString("LABEL_TAVRELL_DATA"));

    m_ProjectPage->setLabel(getString("LABEL_PROJECT_PAGE"));
    m_MeteoPage->setLabel(getString("LABEL_METEO_PAGE"));
    m_SitePage->setLabel(getString("LABEL_SITE_PAGE"));
    m_NeedsPage->setLabel(getString("LABEL_NEEDS_PAGE"));
    m_PVFieldsPage->setLabel(getString("LABEL_PVFIELDS_PAGE"));
    m_TensionConverterPage->setLabel(getString("LABEL_TENSIONCONVERTER_PAGE"));
    m_EconomicsPage->setLabel(getString("LABEL_ECONOMICS_PAGE"));
    m_ResultsPage->setLabel(getString("LABEL_RESULTS_PAGE"));

    const C_PVProject& project = *m_Object;
    m_ProjectNameInput->setLabel(getString("LABEL_PROJECTNAME"));
    m_TypeChoice->setLabel(getString("LABEL_PROJECTTYPE"));
    m_CurrentTypeChoice->setLabel(getString("LABEL_CURRENTTYPE"));
    showCurrentTypeTexts();
    m_InputVoltageAutoButton->setLabel(getString("LABEL_INPUTVOLTAGEAUTO"));
    // The value fields under the labels the one table of values names them
    // by; the input voltage and the autonomy then under their project type's.
    for (const auto& field : valueFields())
        field.first->setLabel(getString(field.second->m_LabelKey));
    m_InputVoltageInput->setLabel(
        getString(ProjectTypeRules::usesInverters(project) ? "LABEL_INPUTVOLTAGE" : "LABEL_DCBRANCHNOCT"));
    m_AutonomyInput->setLabel(
        getString(ProjectTypeRules::autonomyIsWithoutSun(project) ? "LABEL_NOSUNAUTONOMY" : "LABEL_NONETWORKAUTONOMY"));
    m_ClientNameInput->setLabel(getString("LABEL_CLIENTNAME"));
    m_ClientAdressInput->setLabel(getString("LABEL_CLIENTADRESS"));
    m_ClientPhoneInput->setLabel(getString("LABEL_CLIENTPHONE"));
    m_ClientEmailInput->setLabel(getString("LABEL_CLIENTEMAIL"));
}

// The output current choice's items in the current language, by output current type (0 AC, 1 DC).
void C_PVProjectIhm::showCurrentTypeTexts()
{
    ChoiceTexts::relabel(*m_CurrentTypeChoice, {getString("LABEL_ACCURRENT"), getString("LABEL_DCCURRENT")});
}

// ====================================================================== project page

unsigned int C_PVProjectIhm::chosenTypeId() const
{
    const Fl_Menu_Item* item = m_TypeChoice->mvalue();
    if (item == nullptr)
        return m_Object->getTypeId();
    return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(item->user_data()));
}

void C_PVProjectIhm::showTypeId(unsigned int typeId)
{
    for (int i = 0; i < m_TypeChoice->size(); ++i)
    {
        const Fl_Menu_Item& item = m_TypeChoice->menu()[i];
        if (item.text != nullptr && reinterpret_cast<std::uintptr_t>(item.user_data()) == typeId)
        {
            m_TypeChoice->value(i);
            return;
        }
    }
}

bool C_PVProjectIhm::chosenTypeFitsFields() const
{
    return ProjectTypeRules::allowsFieldsCount(chosenTypeId(), m_Object->getPVFields().getFieldsCount());
}

bool C_PVProjectIhm::refuseTypeForFieldsCount(bool userChoice)
{
    if (chosenTypeFitsFields())
    {
        m_LastOneFieldWarning = std::make_pair(0u, 0u);
        return false;
    }
    const std::pair<unsigned int, unsigned int> state(chosenTypeId(), m_Object->getPVFields().getFieldsCount());
    if (userChoice || state != m_LastOneFieldWarning)
        UserDialogs::choice(getString("LABEL_ONEFIELDONLY"), getString("LABEL_OK"));
    m_LastOneFieldWarning = state;
    // The choice shows the type the project keeps, so that the next edit of
    // the page is taken with it.
    showTypeId(m_Object->getTypeId());
    return true;
}

void C_PVProjectIhm::applyProjectPage()
{
    const bool userChoice = !m_UpdatingWidgets;
    const bool written = UserDialogs::runCommand([this, userChoice] {
        if (refuseTypeForFieldsCount(userChoice))
            return;
        writeProjectPage();
    });
    // A value the project refused is shown as the project holds it.
    if (!written)
        showProjectPageValues();
    if (!m_UpdatingWidgets)
        tellProjectChanged();
}

void C_PVProjectIhm::writeProjectPage()
{
    C_PVProject& project = *m_Object;
    // The value the project refuses is checked before anything is written.
    const double outputVoltage = m_OutputVoltageInput->value();
    if (!(outputVoltage > 0.0 && std::isfinite(outputVoltage)))
        project.setOutputVoltage(outputVoltage); // throws with the project's own message

    project.setName(m_ProjectNameInput->getValue());
    project.setTypeId(chosenTypeId());
    project.setClientName(m_ClientNameInput->getValue());
    project.setClientAdress(m_ClientAdressInput->getValue());
    project.setClientPhoneNumber(m_ClientPhoneInput->getValue());
    project.setClientEmail(m_ClientEmailInput->getValue());

    showPartsOfType(project.getTypeId());

    if (m_CurrentTypeChoice->value() >= 0)
        project.setOutputCurrentType(static_cast<unsigned int>(m_CurrentTypeChoice->value()));
    project.setOutputVoltage(outputVoltage);
    writeAutonomyAndLosses(project);

    if (ProjectTypeRules::usesInverters(project))
        m_InputVoltageAutoButton->hide();
    else
        m_InputVoltageAutoButton->show();

    if (project.inputVoltageFollowsOutput())
        m_InputVoltageInput->value(project.getInputVoltage());
    else
        project.setInputVoltage(m_InputVoltageInput->value());
    holdDerivedInputVoltage(project);

    setLabels();
    redraw();
    Fl::redraw();
}

void C_PVProjectIhm::holdDerivedInputVoltage(const C_PVProject& project)
{
    const bool derived = project.inputVoltageFollowsOutput();
    if (derived)
        m_InputVoltageInput->deactivate();
    else
        m_InputVoltageInput->activate();
    // The voltage derived from the output's is computed, not typed.
    m_InputVoltageInput->setComputed(derived);
}

// The automatic input voltage flag, the autonomy and the loss allowances of the
// project page, written in the same order by both write-backs.
void C_PVProjectIhm::writeAutonomyAndLosses(C_PVProject& project)
{
    project.setInputVoltageAuto(m_InputVoltageAutoButton->value() != 0);
    project.setNoSunAutonomy(m_AutonomyInput->value());
    project.setMeteoUncertainty(m_MeteoUncertaintyInput->value());
    project.setModulesDirt(m_ModulesDirtInput->value());
    project.setModulesOlding(m_ModulesOldingInput->value());
    project.setCaracteristicsSpreading(m_CharacteristicsSpreadingInput->value());
}

void C_PVProjectIhm::showPartsOfType(unsigned int typeId)
{
    const bool converterPageShown = m_TensionConverterPage->parent() == m_Tabs;
    if (ProjectTypeRules::hasTensionConverterPage(typeId))
    {
        if (!converterPageShown)
        {
            m_Tabs->insert(*m_TensionConverterPage, m_EconomicsPage);
            m_TensionConverterPage->resize(m_Tabs->x(), m_Tabs->y() + 25, w(), m_Tabs->h() - 25);
        }
    }
    else if (converterPageShown)
    {
        if (m_Tabs->value() == m_TensionConverterPage)
            m_Tabs->value(m_EconomicsPage);
        m_Tabs->remove(m_TensionConverterPage);
    }

    if (ProjectTypeRules::allowsDirectCurrentOutput(typeId))
    {
        m_CurrentTypeChoice->activate();
    }
    else
    {
        m_CurrentTypeChoice->value(0);
        m_CurrentTypeChoice->deactivate();
    }

    if (ProjectTypeRules::hasStorage(typeId))
        m_AutonomyInput->show();
    else
        m_AutonomyInput->hide();
}

void C_PVProjectIhm::updateObjectFromWidgets()
{
    C_PVProject& project = *m_Object;
    project.setOutputVoltage(m_OutputVoltageInput->value());
    project.setName(m_ProjectNameInput->getValue());
    // A type the rules refuse with the group's fields is never written: the
    // project, and so its file, keeps its own.
    if (!chosenTypeFitsFields())
        showTypeId(project.getTypeId());
    project.setTypeId(chosenTypeId());
    if (m_CurrentTypeChoice->value() >= 0)
        project.setOutputCurrentType(static_cast<unsigned int>(m_CurrentTypeChoice->value()));
    project.setInputVoltage(m_InputVoltageInput->value());
    writeAutonomyAndLosses(project);
    project.setClientName(m_ClientNameInput->getValue());
    project.setClientAdress(m_ClientAdressInput->getValue());
    project.setClientPhoneNumber(m_ClientPhoneInput->getValue());
    project.setClientEmail(m_ClientEmailInput->getValue());

    if (m_FieldsGroupEditor->hasObject() && m_FieldsGroupEditor->getObject() != &project.getPVFields())
        project.setPVFields(*m_FieldsGroupEditor->getObject());
    // Only what is chosen in a list is taken: an editor with no line chosen
    // holds a blank object, which would replace the project's own.
    copyChoicesIntoProject();
}

// ====================================================================== recompute

void C_PVProjectIhm::copyChosenEconomics()
{
    C_PVProject& project = *m_Object;
    project.setEconomicParameters(*m_EconomicsSelector->m_ObjectIhm->getObject());
    project.getEconomicParameters().setFieldsGroup(&project.getPVFields());
}

void C_PVProjectIhm::copyChoicesIntoProject()
{
    C_PVProject& project = *m_Object;
    // The needs editor edits the project's own scenario: there is nothing to copy.
    if (m_NeedsEditor->getObject() != &project.getPowerNeedsScenario())
        project.setPowerNeedsScenario(*m_NeedsEditor->getObject());
    if (siteChosen())
        project.setPVSite(*m_SiteSelector->m_ObjectIhm->getObject());
    if (stationChosen())
        project.setMeteoStation(*m_MeteoSelector->m_ObjectIhm->getObject());
    if (economicsChosen())
        copyChosenEconomics();
    // The HV converter enters the investment of a project that has one.
    if (ProjectTypeRules::hasTensionConverterPage(project) && m_HVConverterSelector->m_ObjectsBrowser->value() != 0)
        project.setHVConverter(*m_HVConverterSelector->m_ObjectIhm->getObject());
}

bool C_PVProjectIhm::siteChosen() const { return m_SiteSelector->m_ObjectsBrowser->value() != 0; }

bool C_PVProjectIhm::stationChosen() const { return m_MeteoSelector->m_ObjectsBrowser->value() != 0; }

bool C_PVProjectIhm::economicsChosen() const { return m_EconomicsSelector->m_ObjectsBrowser->value() != 0; }

void C_PVProjectIhm::recompute()
{
    bindResultsPage();
    copyChoicesIntoProject();
    if (siteChosen() && stationChosen())
    {
        computeWithSiteAndStation();
    }
    else
    {
        // Nothing is produced anew, but the costs follow what the designer
        // types in every project: the economics editor shows those of the
        // project's fields, and the results page the investment and the
        // indicators they make.
        showEconomicsCosts();
        pushResults();
    }
    showNeedsAndVisibleResults();
    tellProjectChanged();
}

void C_PVProjectIhm::bindResultsPage()
{
    C_PVProject& project = *m_Object;
    C_PVFieldsGroup& group = project.getPVFields();
    group.setPVProject(&project);
    m_ResultsIhm->setFieldsGroup(&group);
}

void C_PVProjectIhm::showNeedsAndVisibleResults()
{
    m_ResultsIhm->setMonthNeeds(m_Object->getPowerNeedsScenario().getMonthNeeds());
    m_ResultsIhm->updateVisibleResults();
}

void C_PVProjectIhm::linkEditedSiteToStation()
{
    C_MeteoStation& station = m_Object->getMeteoStation();
    // The site editor of the site page edits a copy of the site, and a copy
    // starts without a station: linked to the project's station, its test
    // plane and its optimisers compute with the station the project uses.
    // The station's own site stays the project's site.
    if (C_PVSite* edited = m_SiteSelector->m_ObjectIhm->getObject())
        if (edited->getMeteoStation() != &station)
            edited->setMeteoStation(&station);
}

void C_PVProjectIhm::computeWithSiteAndStation()
{
    C_PVProject& project = *m_Object;
    // The lists select the project's site and station in the refresh at the
    // end of the step (updateWidgetsFromObject).
    ProjectComputation::computeSiteAndStation(project);
    linkEditedSiteToStation();
    tellStationAcrossEquator();

    if (m_FieldsGroupEditor->hasObject())
        ProjectComputation::computeProduction(project);

    if (economicsChosen())
        copyChosenEconomics();
    updateWidgetsFromObject();
}

void C_PVProjectIhm::showEconomicsCosts()
{
    if (!economicsChosen() || !m_EconomicsSelector->m_ObjectIhm->hasObject())
        return;
    // The economics editor edits a copy of the chosen economics. Linked to the
    // project's fields, it shows the costs the project computes with; they are
    // shown again on every refresh, as the results are, since a change of the
    // fields (a battery chosen, a string added) changes them while the
    // economics themselves stay as they were.
    C_EconomicParametersIhm& editor = *m_EconomicsSelector->m_ObjectIhm;
    editor.getObject()->setFieldsGroup(&m_Object->getPVFields());
    editor.showComputedCosts();
}

void C_PVProjectIhm::pushResults()
{
    C_PVProject& project = *m_Object;
    C_PVFieldsGroup& group = project.getPVFields();
    C_PowerNeedsScenario& needs = project.getPowerNeedsScenario();
    C_ResultsIhm& results = *m_ResultsIhm;

    // The figures the report prints too, each one with a value or none.
    const C_InstallationFigures figures = InstallationFigures::of(project);
    results.setTotalInvestment(figures.m_TotalInvestment);
    results.setDiscountedEnergyCost(figures.m_DiscountedEnergyCost);
    results.setNetPresentValue(figures.m_NetPresentValue);
    results.setPaybackTime(figures.m_PaybackTime);
    results.setInternalRateOfReturn(figures.m_InternalRateOfReturn);
    results.setCapitalEnrichmentRate(figures.m_CapitalEnrichmentRate);

    const double yearNeeds = needs.getYearNeeds();
    results.setYearDCProduction(figures.m_YearDCProduction);
    results.setYearACProduction(figures.m_YearACProduction);
    results.setYearNeeds(yearNeeds);
    results.setYearDCSpecificProduction(figures.m_YearDCSpecificProduction);
    results.setYearACSpecificProduction(figures.m_YearACSpecificProduction);
    results.setSystemKCoefficient(figures.m_SystemKCoefficient);
    results.setPeakPower(figures.m_PeakPower * 0.001);
    results.setTotalModulesCount(group.getModulesCount());
    results.setNeedsCoverage(group.getYearACProduction() >= yearNeeds);
    results.setFieldsCount(static_cast<int>(group.getFieldsCount()));
    // The sound fields (C_PVField::isSound): a field that produces nothing is none.
    results.setInverterInputCurrentValidity(group.getInverterCurrentValidFieldsCount());
    results.setInverterInputVoltageValidity(group.getInverterVoltageValidFieldsCount());
    results.setInputVoltageValidity(group.getInputVoltageValidFieldsCount());
    results.setInverterPowerRatioValidity(group.getValidPowerRatioFieldsCount());
    results.setMonthProduction(group.getMonthACProductions());
    results.setMonthNeeds(needs.getMonthNeeds());
    results.comparisonButton().activate();
    results.hourlyNeedsButton().activate();
    const bool figuresShown = results.stationSeasonsNotice().showFor(project);
    // Each value named once on the page: the economics' reasons that the
    // notice over the chart tells already are left out of theirs.
    results.setMissingCosts(FieldNotices::leaveOutReasonsTold(results.stationSeasonsNotice().fieldNotice(),
                                                              CostFigures::missingCosts(project.getEconomicParameters())));
    if (!figuresShown)
        showNoProductionFigures();
}

bool C_PVProjectIhm::stationFitsSite() const
{
    return SeasonPairing::stationMonthsFitSite(m_Object->getPVSite(), m_Object->getMeteoStation());
}

std::string C_PVProjectIhm::stationAcrossEquatorText() const
{
    return m_ResultsIhm->stationSeasonsNotice().words(m_Object->getPVSite().getName(),
                                                      m_Object->getMeteoStation().getName());
}

void C_PVProjectIhm::tellStationAcrossEquator()
{
    // Told as the pairing becomes one across the equator, not again while it
    // stays one: a name or a coordinate is typed key by key, and the page
    // notices keep saying it.
    const bool across = !stationFitsSite();
    if (across && !m_ToldStationAcrossEquator)
        UserDialogs::alert(stationAcrossEquatorText());
    m_ToldStationAcrossEquator = across;
}

void C_PVProjectIhm::showNoProductionFigures()
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    C_ResultsIhm& results = *m_ResultsIhm;
    results.setDiscountedEnergyCost(none);
    results.setNetPresentValue(none);
    results.setPaybackTime(none);
    results.setInternalRateOfReturn(none);
    results.setCapitalEnrichmentRate(none);
    results.setYearDCProduction(none);
    results.setYearACProduction(none);
    results.setYearDCSpecificProduction(none);
    results.setYearACSpecificProduction(none);
    results.setSystemKCoefficient(none);
    // Needs of nothing are covered whatever the production; others are not known to be.
    results.setNeedsCoverage(m_Object->getPowerNeedsScenario().getYearNeeds() <= 0.0);
    results.setMonthProduction({});
    results.comparisonButton().deactivate();
    results.hourlyNeedsButton().deactivate();
}

void C_PVProjectIhm::updateWidgetsFromObject()
{
    C_PVProject& project = *m_Object;
    // The project page's write-back at the end knows it runs for a refresh,
    // until this function is left, whichever way.
    struct RefreshMark
    {
        bool& m_Flag;
        const bool m_Before;
        explicit RefreshMark(bool& flag) : m_Flag(flag), m_Before(flag) { m_Flag = true; }
        ~RefreshMark() { m_Flag = m_Before; }
    } mark(m_UpdatingWidgets);

    m_ProjectNameInput->setValue(project.getName());
    showTypeId(project.getTypeId());
    m_CurrentTypeChoice->value(static_cast<int>(project.getOutputCurrentType()));
    showProjectPageValues();
    TickBoxes::show(*m_InputVoltageAutoButton, project.getInputVoltageAuto());
    m_ClientNameInput->setValue(project.getClientName());
    m_ClientAdressInput->setValue(project.getClientAdress());
    m_ClientPhoneInput->setValue(project.getClientPhoneNumber());
    m_ClientEmailInput->setValue(project.getClientEmail());

    m_NeedsEditor->setObject(&project.getPowerNeedsScenario());
    m_FieldsGroupEditor->setObject(&project.getPVFields());

    m_SiteSelector->selectObject(project.getPVSite());
    m_MeteoSelector->selectObject(project.getMeteoStation());
    m_EconomicsSelector->selectObject(project.getEconomicParameters());
    showEconomicsCosts();
    if (ProjectTypeRules::hasTensionConverterPage(project))
        m_HVConverterSelector->selectObject(project.getHVConverter());

    pushResults();
    applyProjectPage();
}

void C_PVProjectIhm::onAfterLoad()
{
    m_ToldStationAcrossEquator = false; // another project: its pairing is told
    showProject();
    markProjectUnchanged();
    tellProjectChanged();
}

void C_PVProjectIhm::listProject()
{
    C_PVProject& project = *m_Object;
    // Each object joins its selector's list unless an equal one is listed, and is selected.
    m_MeteoSelector->selectOrAddObject(project.getMeteoStation());
    m_SiteSelector->selectOrAddObject(project.getPVSite());
    m_EconomicsSelector->selectOrAddObject(project.getEconomicParameters());
    // The recompute takes the converter chosen in its list: the project's own
    // must be the one chosen, or the converter chosen before would replace it.
    if (ProjectTypeRules::hasTensionConverterPage(project))
        m_HVConverterSelector->selectOrAddObject(project.getHVConverter());
    m_FieldsGroupEditor->refreshFields(&project.getPVFields());
}

void C_PVProjectIhm::showProject()
{
    listProject();
    recompute();
    updateWidgetsFromObject();
}

void C_PVProjectIhm::showLoadedProject(const std::string& computedForm)
{
    // The objects the lists now choose are equal to the project's own: the
    // project as it was computed is shown.
    listProject();
    bindResultsPage();
    linkEditedSiteToStation();
    updateWidgetsFromObject();
    showNeedsAndVisibleResults();
    m_ToldStationAcrossEquator = false; // another project: its pairing is told
    tellStationAcrossEquator();
    // Showing a project writes what its pages keep of their own into it (the
    // field editor's automatic ageing of the field it shows, the project
    // page's rules of the type): a project that this changed is computed
    // again, as it is now.
    if (m_Object->fileForm() != computedForm)
    {
        recompute();
        updateWidgetsFromObject();
    }
}

void C_PVProjectIhm::readObjectFile(const std::string& path)
{
    loadProject(path);
}

std::unique_ptr<C_PVProject> C_PVProjectIhm::readProjectFile(const std::string& path)
{
    std::unique_ptr<C_PVProject> loaded(new C_PVProject());
    C_GenericDatabaseObject<C_PVProject>::readNewObject(*loaded, path);
    C_PVProject& project = *loaded;
    CatalogueFiles::checkedRead(path, C_GenericDatabaseObject<C_PVProject>::ms_CollectionName,
                                [&project] { ProjectComputation::computeLoadedProject(project); });
    return loaded;
}

void C_PVProjectIhm::loadProject(const std::string& path)
{
    // The project read is built on its own first: whatever the model refuses
    // in it stops the load here, before the open project or the screen has
    // changed.
    const std::unique_ptr<C_PVProject> loaded = readProjectFile(path);
    const std::string computedForm = loaded->fileForm();

    // Then it takes the open project's place, its computed figures with it,
    // and is shown without being computed again.
    takeLoadedObject(*loaded, [this, &computedForm] { showLoadedProject(computedForm); });
    markProjectUnchanged();
    tellProjectChanged();
}

void C_PVProjectIhm::onAfterSave()
{
    markProjectUnchanged();
    C_GenericObjectIhmBase<C_PVProject, Widget<Fl_Group>>::onAfterSave();
    tellProjectChanged();
}

void C_PVProjectIhm::loadObjectFromFile()
{
    if (askToSaveChanges())
        C_GenericObjectIhmBase<C_PVProject, Widget<Fl_Group>>::loadObjectFromFile();
}

// ====================================================================== unsaved changes

void C_PVProjectIhm::markProjectUnchanged()
{
    // The state compared later is taken after the same write-back.
    try
    {
        updateObjectFromWidgets();
    }
    catch (const std::exception&)
    {
        // A refused value stays out of the project, as in a save.
    }
    m_Object->markUnchanged();
}

bool C_PVProjectIhm::hasUnsavedChanges()
{
    // A value still being typed counts once judged: kept, it is a change.
    I_ValueField::commitFocused();
    try
    {
        updateObjectFromWidgets();
    }
    catch (const std::exception&)
    {
        // A value the project refuses was typed: it would be lost.
        return true;
    }
    return m_Object->hasChanged();
}

bool C_PVProjectIhm::askToSaveChanges()
{
    if (!hasUnsavedChanges())
        return true;
    // Escape answers button 0: Cancel, which loses nothing.
    const int answer = UserDialogs::choice(getString("LABEL_SAVE_CHANGES_QUESTION"), getString("LABEL_CANCEL"),
                                           getString("LABEL_SAVE"), getString("LABEL_DONT_SAVE"));
    if (answer == 1)
        return saveObjectToChosenFile();
    return answer == 2;
}

void C_PVProjectIhm::setProjectChangeListener(std::function<void()> listener)
{
    m_ProjectChangeListener = std::move(listener);
}

void C_PVProjectIhm::tellProjectChanged()
{
    if (m_ProjectChangeListener)
        m_ProjectChangeListener();
}

void C_PVProjectIhm::onSettingsClosed()
{
    closeOverlay(m_PreferencesScreen);
    recompute();
}

// ====================================================================== commands

void C_PVProjectIhm::setCommandsVisible(bool visible)
{
    Fl_Widget* const commands[] = {m_SaveButton,       m_LoadButton,  m_GeneratePDFButton, m_SettingsButton,
                                   m_UserManualButton, m_AboutButton, m_DataServerButton,  m_Tabs};
    for (Fl_Widget* widget : commands)
    {
        if (visible)
            widget->show();
        else
            widget->hide();
    }
}

std::string C_PVProjectIhm::completeReportFileName(const std::string& chosen)
{
    const std::string extension = ".pdf";
    if (chosen.size() < 5 || chosen.compare(chosen.size() - extension.size(), extension.size(), extension) != 0)
        return chosen + extension;
    return chosen;
}

std::string C_PVProjectIhm::reportsDirectory()
{
    // The folder is named in the designer's language; a name that is no plain
    // folder name (a label file that could not be read) leaves the reports in
    // the application's folder itself.
    const char* const key = "LABEL_REPORTSFOLDER";
    const std::string name = LabelTexts::of("ProjectsIhm.xml", key);
    const boost::filesystem::path folder(C_ApplicationPreferences::getApplicationPreferencePath());
    if (name.empty() || name == key || name == "." || name == ".." || name.find('/') != std::string::npos)
        return folder.string();
    return (folder / C_CaracterSetConversions::Latin1ToLocal(name)).string();
}

void C_PVProjectIhm::generatePDFReport()
{
    UserDialogs::runCommand([this] {
        // A project whose figures mean nothing is not reported.
        if (!stationFitsSite())
            throw C_ZarkelException(stationAcrossEquatorText());
        C_FileChooserRequest request;
        request.m_Kind = C_FileChooserRequest::SAVE_FILE;
        request.m_Title = getString("LABEL_SAVEREPORT");
        request.m_Filter = getString("LABEL_PDFFILES") + "\t*.pdf";
        request.m_Directory = reportsDirectory();
        // The folder is made on first use; the chooser starts elsewhere when it cannot be.
        boost::system::error_code ignored;
        boost::filesystem::create_directories(request.m_Directory, ignored);
        request.m_PresetFile = makeDefaultFileName();
        const std::string chosen = UserDialogs::chooseFile(request);
        if (chosen.empty())
            return;
        const std::string path = completeReportFileName(chosen);
        // Throws when the report could not be written: nothing is opened then.
        m_PDFGenerator->writeReport(*m_Object, path);
        UserDialogs::openDocument(path);
    });
}

void C_PVProjectIhm::openUserManual()
{
    UserDialogs::runCommand([] {
        UserDialogs::openDocument(boost::filesystem::absolute(USER_MANUAL_PATH).lexically_normal().string());
    });
}

void C_PVProjectIhm::showSettings()
{
    UserDialogs::runCommand([this] {
        m_PreferencesScreen->updateFromPreferences();
        setCommandsVisible(false);
        // FLTK makes a modal window transient for its first window, which the
        // window manager keeps it above: the window that this screen blanks.
        if (Fl_Window* blanked = top_window())
            Fl::first_window(blanked);
        m_PreferencesScreen->show();
    });
}

void C_PVProjectIhm::showAbout()
{
    UserDialogs::runCommand([this] {
        setCommandsVisible(false);
        if (m_AboutScreen == nullptr)
        {
            if (m_SplashScreen != nullptr)
            {
                remove(m_SplashScreen);
                delete m_SplashScreen;
                m_SplashScreen = nullptr;
            }
            Fl_Group::current(nullptr);
            m_AboutScreen = new C_OrventaAboutScreen();
            add(m_AboutScreen);
            m_AboutScreen->position(0, 0);
            setCallBack(m_AboutScreen, &C_PVProjectIhm::closeAbout);
        }
        m_AboutScreen->show();
        redraw();
    });
}

void C_PVProjectIhm::closeOverlay(Fl_Widget* overlay)
{
    fl_cursor(FL_CURSOR_DEFAULT, FL_BLACK, FL_WHITE);
    if (overlay != nullptr)
        overlay->hide();
    setCommandsVisible(true);
    redraw();
}

void C_PVProjectIhm::closeAbout() { closeOverlay(m_AboutScreen); }

void C_PVProjectIhm::closeSplash() { closeOverlay(m_SplashScreen); }

void C_PVProjectIhm::showDataServerDialog()
{
    // FLTK makes a non-modal window transient for its first window as it
    // maps it: the program's window, whichever window was used last.
    if (!m_DataServerDialog->shown())
        if (Fl_Window* owner = top_window())
            Fl::first_window(owner);
    m_DataServerDialog->show();
}

void C_PVProjectIhm::askForNewVersion()
{
    bool newer = false;
    {
        StartupTimeouts quick;
        newer = m_DataServerDialog->checkForNewVersion(applicationVersion(), false);
    }
    if (!newer)
        return;
    if (UserDialogs::choice(getString("LABEL_NEW_VERSION"), getString("LABEL_NO"), getString("LABEL_YES")) == 1)
        m_DataServerDialog->checkForNewVersion(applicationVersion(), true);
}
