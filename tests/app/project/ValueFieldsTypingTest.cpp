// The value fields of the project screen's pages (the project page, the
// economics, the needs, the field's equipment), typed in as a designer does:
// keys through the window of the field, X's way, the field cleared, a value
// typed and the field left with Tab. Nothing is judged while the designer
// types; a value refused when the field is left is told once and the field
// then shows the value it held before, whole and selected, so that the next
// keys replace it. Every key stays as typed: a text that is no number is
// refused whole when the field is left; a save reached while a field holds
// typed text takes the text judged.

#include "ProjectScreenTestSupport.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "screens/editors/C_BatteryIhm.h"
#include "screens/editors/C_BatterySelectorIhm.h"
#include "screens/editors/C_EconomicParametersIhm.h"
#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "screens/editors/C_ElectricalDeviceIhm.h"
#include "screens/editors/C_HVConverterIhm.h"
#include "screens/editors/C_HVConverterSelectorIhm.h"
#include "screens/editors/C_InverterIhm.h"
#include "screens/editors/C_InverterSelectorIhm.h"
#include "screens/editors/C_PVModuleIhm.h"
#include "screens/editors/C_PVModuleSelectorIhm.h"
#include "screens/editors/C_PowerNeedsScenarioIhm.h"
#include "screens/editors/C_RegulatorIhm.h"
#include "screens/editors/C_RegulatorSelectorIhm.h"
#include "app/site/C_PVSiteIhm.h"
#include "app/site/C_BasicMaskEditorIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "app/site/FarMaskDiagram.h"
#include "screens/editors/C_MeteoStationIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "screens/results/charts/C_YearHistogramWidget.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ShownNumbers.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/NumericText.h"
#include "support/EnglishAfterwards.h"
#include "support/PointerActions.h"
#include "support/ProjectSamples.h"

#include <FL/Fl_Tabs.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using FltkTest::userEdit;

// The page of its tab set that holds the widget is shown, as the user picks it.
void showPageOf(Fl_Widget& widget)
{
    for (Fl_Widget* w = &widget; w->parent() != nullptr; w = w->parent())
        if (auto* tabs = dynamic_cast<Fl_Tabs*>(w->parent()))
            tabs->value(w);
}

// The value fields of a screen that the user can type in: shown and active,
// on every page of its tab sets.
void collectFields(Fl_Group& group, std::vector<Fl_Value_Input*>& fields)
{
    const bool tabs = dynamic_cast<Fl_Tabs*>(&group) != nullptr;
    for (int i = 0; i < group.children(); ++i)
    {
        Fl_Widget* child = group.child(i);
        if ((!child->visible() && !tabs) || !child->active())
            continue;
        if (auto* field = dynamic_cast<Fl_Value_Input*>(child))
            fields.push_back(field);
        else if (Fl_Group* inner = child->as_group())
            collectFields(*inner, fields);
    }
}

std::string shownText(const Fl_Value_Input& field)
{
    return field.input.value();
}

// Focuses the field and presses keys into its window (pressKeysInWindow's keys).
void pressKeys(Fl_Value_Input& field, const std::string& keys)
{
    showPageOf(field);
    Fl::focus(&field.input);
    ASSERT_NE(field.window(), nullptr);
    FltkTest::pressKeysInWindow(*field.window(), keys);
}

class ValueFieldsTyping : public ProjectScreenTest::MainWindowFixture
{
protected:
    void SetUp() override
    {
        ProjectScreenTest::MainWindowFixture::SetUp();
        // Stand-alone with batteries: every field of the project page shows,
        // and the field has its battery and regulator.
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
        project->setTypeId(3);
        project->getPVFields().getField(0).setBattery(TestSupport::gelBattery());
        TestSupport::recomputeProject(*project);
        m_ProjectFile = m_DataBase.file("stand-alone.orventa");
        project->saveToBinaryFile(m_ProjectFile);
    }
    void TearDown() override
    {
        Fl::focus(nullptr);
        ProjectScreenTest::MainWindowFixture::TearDown();
    }

    C_PVProjectIhm& open()
    {
        C_PVProjectIhm& screen = MainWindowFixture::open();
        m_Dialogs.m_Alerts.clear();
        return screen;
    }

    // Types each case in English, then in French, on the screen opened anew:
    // type(case, its index, language, screen, the case's field on it).
    template <class Case, std::size_t N, class Type>
    void typeInEachLanguage(const Case (&cases)[N], Type type)
    {
        for (const char* language : {"English", "Francais"})
            for (std::size_t i = 0; i < N; ++i)
            {
                SCOPED_TRACE(std::string(language) + ": " + cases[i].name);
                I_StringsLocalizer::setLanguage(language);
                C_PVProjectIhm& screen = open();
                type(cases[i], std::to_string(i), language, screen, cases[i].field(screen));
                m_Dialogs.m_Alerts.clear();
                Fl::focus(nullptr);
            }
        I_StringsLocalizer::setLanguage("English");
    }
};

// A page of the project screen: opened (and its editing unlocked) as the user
// does; refresh shows it again from what its object holds.
struct Page
{
    const char* name;
    std::function<Fl_Group&(C_PVProjectIhm&)> open;
    std::function<void(C_PVProjectIhm&, Fl_Group&)> refresh;
};

C_PVField2Ihm& fieldEditor(C_PVProjectIhm& screen)
{
    C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
    screen.m_Tabs->value(screen.m_PVFieldsPage);
    fields.fieldsList().select(1);
    userEdit(fields.fieldsList());
    userEdit(fields.fieldPage().editButton());
    return fields.fieldPage().getFieldEditor();
}

// An equipment editor of the field editor, its lock opened.
template <class Selector>
Fl_Group& equipmentEditor(Selector& selector)
{
    selector.toggleEditionLock();
    return *selector.m_ObjectIhm;
}

template <class Editor>
std::function<void(C_PVProjectIhm&, Fl_Group&)> refreshOf()
{
    return [](C_PVProjectIhm&, Fl_Group& g) { dynamic_cast<Editor&>(g).updateWidgetsFromObject(); };
}

C_ElectricalDeviceIhm& deviceEditor(C_PVProjectIhm& screen)
{
    C_PowerNeedsScenarioIhm& needs = *screen.m_NeedsEditor;
    screen.m_Tabs->value(screen.m_NeedsPage);
    needs.m_DevicesBrowser->select(1);
    userEdit(*needs.m_DevicesBrowser);
    return *needs.m_DeviceIhm;
}

C_EconomicParametersIhm& economicsEditor(C_PVProjectIhm& screen)
{
    screen.m_Tabs->value(screen.m_EconomicsPage);
    screen.m_EconomicsSelector->toggleEditionLock();
    C_EconomicParametersIhm& editor = *screen.m_EconomicsSelector->m_ObjectIhm;
    // The cost items typed in, not computed.
    for (Widget<Fl_Check_Button>* automatic :
         {editor.m_CablesCostAutoButton, editor.m_ElectricBoxCostAutoButton, editor.m_ElectricProtectionsCostAutoButton,
          editor.m_StructureCostAutoButton, editor.m_InstallationCostAutoButton})
        if (automatic->value() != 0)
        {
            automatic->value(0);
            userEdit(*automatic);
        }
    return editor;
}

// The HV converter's page, shown for a grid-connected project with its
// converter, chosen in the type choice as the user does.
C_HVConverterIhm& converterEditor(C_PVProjectIhm& screen)
{
    Fl_Choice& types = *screen.typeChoice();
    for (int i = 0; i < types.size(); ++i)
        if (types.menu()[i].text != nullptr && reinterpret_cast<std::uintptr_t>(types.menu()[i].user_data()) == 1)
            types.value(i);
    userEdit(types);
    screen.m_Tabs->value(screen.m_TensionConverterPage);
    screen.m_HVConverterSelector->toggleEditionLock();
    return *screen.m_HVConverterSelector->m_ObjectIhm;
}

// The meteo station's monthly values of its first series, their editor open.
Fl_Group& monthlyValues(C_PVProjectIhm& screen)
{
    screen.m_Tabs->value(screen.m_MeteoPage);
    screen.m_MeteoSelector->toggleEditionLock();
    C_MeteoStationIhm& station = *screen.m_MeteoSelector->m_ObjectIhm;
    station.m_Tabs->value(station.m_DataPage);
    station.m_Histograms[0]->openEditor();
    return *station.m_Histograms[0];
}

// The site editor, its lock opened: the far mask's azimuth and elevation.
Fl_Group& siteEditor(C_PVProjectIhm& screen)
{
    screen.m_Tabs->value(screen.m_SitePage);
    screen.m_SiteSelector->toggleEditionLock();
    return *screen.m_SiteSelector->m_ObjectIhm;
}

const Page PAGES[] = {
    {"project page",
     [](C_PVProjectIhm& s) -> Fl_Group& {
         s.m_Tabs->value(s.m_ProjectPage);
         return *s.m_ProjectPage;
     },
     [](C_PVProjectIhm& s, Fl_Group&) { s.updateWidgetsFromObject(); }},
    {"economics", [](C_PVProjectIhm& s) -> Fl_Group& { return economicsEditor(s); },
     refreshOf<C_EconomicParametersIhm>()},
    {"needs: a device", [](C_PVProjectIhm& s) -> Fl_Group& { return deviceEditor(s); },
     refreshOf<C_ElectricalDeviceIhm>()},
    {"PV module", [](C_PVProjectIhm& s) -> Fl_Group& { return equipmentEditor(fieldEditor(s).moduleSelector()); },
     refreshOf<C_PVModuleIhm>()},
    {"inverter", [](C_PVProjectIhm& s) -> Fl_Group& { return equipmentEditor(fieldEditor(s).inverterSelector()); },
     refreshOf<C_InverterIhm>()},
    {"battery", [](C_PVProjectIhm& s) -> Fl_Group& { return equipmentEditor(fieldEditor(s).batterySelector()); },
     refreshOf<C_BatteryIhm>()},
    {"regulator",
     [](C_PVProjectIhm& s) -> Fl_Group& { return equipmentEditor(fieldEditor(s).regulatorSelector()); },
     refreshOf<C_RegulatorIhm>()},
    {"HV converter", [](C_PVProjectIhm& s) -> Fl_Group& { return converterEditor(s); },
     refreshOf<C_HVConverterIhm>()},
    {"PV field", [](C_PVProjectIhm& s) -> Fl_Group& { return fieldEditor(s); }, refreshOf<C_PVField2Ihm>()},
    // Judged together at Ok: what is typed stays typed.
    {"meteo station: monthly values", [](C_PVProjectIhm& s) -> Fl_Group& { return monthlyValues(s); },
     [](C_PVProjectIhm&, Fl_Group&) {}},
    {"site: far mask", [](C_PVProjectIhm& s) -> Fl_Group& { return siteEditor(s); }, refreshOf<C_PVSiteIhm>()},
};

// Every value field of every page: keys that make no number (an exponent, a
// plus sign, a space, a second point) typed after its text stay as typed, to
// be judged when the field is left (dropped, the rest would make another
// number); then its value cleared and typed again digit by digit, then left:
// no message, the text as typed, and the object holds it.
TEST_F(ValueFieldsTyping, EveryValueFieldClearedTypedAndLeftHoldsTheValueTyped)
{
    for (const Page& page : PAGES)
    {
        SCOPED_TRACE(page.name);
        C_PVProjectIhm& screen = open();
        Fl_Group& group = page.open(screen);
        std::vector<Fl_Value_Input*> fields;
        collectFields(group, fields);
        ASSERT_FALSE(fields.empty());
        int typed = 0;
        for (Fl_Value_Input* field : fields)
        {
            const std::string text = shownText(*field);
            SCOPED_TRACE(std::string(field->label() != nullptr ? field->label() : "") + " " + text);
            if (text.empty())
                continue; // a value not given: nothing to type again
            const double value = field->value();
            pressKeys(*field, ">e+ .");
            EXPECT_EQ(shownText(*field), text + "e+ .") << "every key stays as typed";
            pressKeys(*field, "\x01\b" + text + "\t");
            FltkTest::settle();
            EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
            m_Dialogs.m_Alerts.clear();
            EXPECT_NE(Fl::focus(), &field->input) << "Tab left the field";
            EXPECT_EQ(shownText(*field), text);
            page.refresh(screen, group);
            EXPECT_NEAR(field->value(), value, 1e-9 * std::max(1.0, std::fabs(value)));
            ++typed;
        }
        EXPECT_GT(typed, 0);
    }
}

struct Typing
{
    const char* name;
    const char* page; // a name of PAGES
    const char* label; // the field's label, as the screen shows it
    const char* keys;  // '\x01' Ctrl+A, '\b' BackSpace, '\t' Tab
    const char* shown;
    double held;
    std::function<double(C_PVProject&)> heldByProject;
    std::size_t alerts; // values refused, each told once
};

Fl_Value_Input* fieldLabelled(Fl_Group& group, const std::string& label)
{
    std::vector<Fl_Value_Input*> fields;
    collectFields(group, fields);
    for (Fl_Value_Input* field : fields)
        if (field->label() != nullptr && label == field->label())
            return field;
    ADD_FAILURE() << "no field " << label;
    return nullptr;
}

double outputVoltage(C_PVProject& p) { return p.getOutputVoltage(); }
double depreciation(C_PVProject& p) { return p.getEconomicParameters().getDureeAmortissment(); }
double chargeEfficiency(C_PVProject& p) { return p.getPVFields().getField(0).getBattery().getFaradicEfficiency(); }
double devicePower(C_PVProject& p) { return p.getPowerNeedsScenario().getDevice(0).first.getMaxPower(); }

// A value cleared then typed anew, or refused when left then typed over: the
// project holds the value typed, and a refused value is told once, when the
// field is left.
TEST_F(ValueFieldsTyping, AValueClearedOrRefusedIsReplacedByTheKeysTypedNext)
{
    const Typing cases[] = {
        {"output voltage cleared, 230 typed", "project page", "Output voltage (V)", "\x01\b" "230\t", "230", 230,
         outputVoltage, 0},
        {"output voltage 0, then 230: one value", "project page", "Output voltage (V)", "\x01" "0" "230\t", "230",
         230, outputVoltage, 0},
        {"output voltage 0 refused when left, then 230", "project page", "Output voltage (V)",
         "\x01" "0\t" "230\t", "230", 230, outputVoltage, 1},
        {"depreciation cleared, 25 typed", "economics", "Depreciation period (years)", "\x01\b" "25\t", "25", 25,
         depreciation, 0},
        {"depreciation 0 refused when left, then 25", "economics", "Depreciation period (years)",
         "\x01" "0\t" "25\t", "25", 25, depreciation, 1},
        {"faradic efficiency cleared, 0.95 typed", "battery", "Faradic efficiency (0 to 1)", "\x01\b" "0.95\t",
         "0.950", 0.95, chargeEfficiency, 0},
        {"faradic efficiency cleared and left: not given", "battery", "Faradic efficiency (0 to 1)", "\x01\b\t", "",
         -1, chargeEfficiency, 0},
        {"faradic efficiency 5 refused when left, then 0.9", "battery", "Faradic efficiency (0 to 1)",
         "\x01" "5\t" "0.9\t", "0.900", 0.9, chargeEfficiency, 1},
        {"a device's power cleared, 180 typed", "needs: a device", "Maximum power (W)", "\x01\b" "180\t", "180", 180,
         devicePower, 0},
    };
    for (const Typing& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_PVProjectIhm& screen = open();
        const Page* page = nullptr;
        for (const Page& p : PAGES)
            if (std::string(p.name) == c.page)
                page = &p;
        ASSERT_NE(page, nullptr);
        Fl_Value_Input* field = fieldLabelled(page->open(screen), c.label);
        ASSERT_NE(field, nullptr);
        // Each Tab's event done before the next keys, as the designer's are.
        std::string keys = c.keys;
        showPageOf(*field);
        Fl::focus(&field->input);
        for (std::string::size_type tab = keys.find('\t'); !keys.empty(); tab = keys.find('\t'))
        {
            const std::string part = keys.substr(0, tab == std::string::npos ? keys.size() : tab + 1);
            FltkTest::pressKeysInWindow(*field->window(), part);
            FltkTest::settle();
            keys.erase(0, part.size());
        }
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), c.alerts);
        m_Dialogs.m_Alerts.clear();
        EXPECT_EQ(shownText(*field), c.shown);
        EXPECT_DOUBLE_EQ(field->value(), c.held);
        EXPECT_DOUBLE_EQ(c.heldByProject(screen.project()), c.held);
    }
}

// The refused voltage, shown as the project holds it, selected whole with the
// keyboard back in the field: the next key typed replaces it.
TEST_F(ValueFieldsTyping, ARefusedValueStandsSelectedWithTheKeyboardBackInTheField)
{
    C_PVProjectIhm& screen = open();
    Fl_Value_Input& field = *screen.m_OutputVoltageInput;
    pressKeys(field, "\x01" "0");
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << "no message while typing";
    FltkTest::pressKeysInWindow(window(), "\t");
    FltkTest::settle();
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(shownText(field), "220");
    EXPECT_EQ(field.input.position(), 0);
    EXPECT_EQ(field.input.mark(), 3);
    EXPECT_EQ(Fl::focus(), &field.input);
    TestSupport::writeScreenshot(window(), "project-page-refused-voltage-selected");
}

// The loan amount is an amount of money, typed and loaded alike: at most a
// thousand million. Beyond, the amount typed is told as every value field
// tells a refusal, and the loan held is kept; a minus never gives a loan
// below 0, nor a message of the economics' own. The largest loan typed is
// saved and comes back whole at the next open, without a word.
TEST_F(ValueFieldsTyping, TheLoanAmountTakesWhatItsFileLoadsBack)
{
    C_PVProjectIhm& screen = open();
    C_EconomicParametersIhm& economics = economicsEditor(screen);
    Fl_Value_Input& loan = *economics.m_MontantEmpruntInput;
    const std::string label = C_CaracterSetConversions::LocalToLatin1(loan.label());
    const double held = economics.getObject()->getMontantEmprunt();

    pressKeys(loan, "\x01" "5000000000\t");
    FltkTest::settle();
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Alerts[0],
              label + ": 5000000000 is refused, the value must lie between 0 and 1,000,000,000. The previous value is "
                      "kept.");
    EXPECT_EQ(economics.getObject()->getMontantEmprunt(), held);
    EXPECT_EQ(loan.value(), held);
    m_Dialogs.m_Alerts.clear();

    pressKeys(loan, "\x01" "-5000\t");
    FltkTest::settle();
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << "a loan below 0 is told once";
    EXPECT_EQ(m_Dialogs.m_Alerts[0],
              label + ": -5000 is refused, the value must lie between 0 and 1,000,000,000. The previous value is "
                      "kept.");
    EXPECT_EQ(economics.getObject()->getMontantEmprunt(), held);
    EXPECT_EQ(loan.value(), held);
    m_Dialogs.m_Alerts.clear();

    pressKeys(loan, "\x01" "1000000000\t");
    FltkTest::settle();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    EXPECT_EQ(economics.getObject()->getMontantEmprunt(), 1e9);
    TestSupport::writeScreenshot(window(), "economics-page-largest-loan");

    const std::string saved = m_DataBase.file("largest-loan.orventa");
    m_Dialogs.answerFile(saved);
    ASSERT_TRUE(screen.saveObjectToChosenFile());
    ASSERT_TRUE(m_MainWindow->loadProject(saved));
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    EXPECT_EQ(m_MainWindow->screen().project().getEconomicParameters().getMontantEmprunt(), 1e9);
}

// Tariffs of four decimals, as French and many other tariffs are, typed in
// the energy prices of the economics (fields of no decimals of their own):
// each shows as typed, is held as typed, shows so again once the project is
// saved and opened again, and its text edited and left as it stands (a key
// typed and taken back) keeps the same figure, in the file too. In English
// and in French (its comma).
TEST_F(ValueFieldsTyping, ATariffOfFourDecimalsShowsAsTypedAndKeepsItsFigure)
{
    const TestSupport::EnglishAfterwards back;
    using Field = Widget<Fl_Value_Input>* C_EconomicParametersIhm::*;
    const struct
    {
        Field field;
        const double& (C_EconomicParameters::*held)() const;
        const char* shown;
        double price;
    } prices[] = {
        {&C_EconomicParametersIhm::m_PrixAchatACInput, &C_EconomicParameters::getPrixAchatAC, "0.2516", 0.2516},
        {&C_EconomicParametersIhm::m_PrixAchatACHCInput, &C_EconomicParameters::getPrixAchatACHC, "0.1276", 0.1276},
        {&C_EconomicParametersIhm::m_PrixVenteACInput, &C_EconomicParameters::getPrixVenteAC, "0.1845", 0.1845},
    };
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(language);
        C_PVProjectIhm& screen = open();
        C_EconomicParametersIhm& economics = economicsEditor(screen);
        for (const auto& p : prices)
        {
            SCOPED_TRACE(p.shown);
            std::string typed = p.shown;
            if (std::string(language) == "Francais")
                typed[typed.find('.')] = ',';
            pressKeys(*(economics.*p.field), "\x01" + typed + "\t");
            FltkTest::settle();
            EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
            EXPECT_EQ(shownText(*(economics.*p.field)), p.shown);
            EXPECT_EQ((screen.project().getEconomicParameters().*p.held)(), p.price);
        }
        screen.m_Tabs->value(screen.m_EconomicsPage);
        economics.m_Tabs->value(economics.m_EnergyPricePage);
        FltkTest::showAndWait(window());
        TestSupport::writeScreenshot(window(), std::string("economics-tariffs-typed-") + language);

        m_ProjectFile = m_DataBase.file(std::string("tariffs ") + language + ".orventa");
        m_Dialogs.answerFile(m_ProjectFile);
        ASSERT_TRUE(screen.saveObjectToChosenFile());
        C_PVProjectIhm& reopened = open();
        C_EconomicParametersIhm& again = economicsEditor(reopened);
        for (const auto& p : prices)
        {
            SCOPED_TRACE(p.shown);
            EXPECT_EQ(shownText(*(again.*p.field)), p.shown) << "after the project is opened again";
            // A key typed at the end and taken back, the field left.
            pressKeys(*(again.*p.field), ">5\b\t");
            FltkTest::settle();
            EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
            EXPECT_EQ((reopened.project().getEconomicParameters().*p.held)(), p.price) << "the text edited";
            EXPECT_EQ(shownText(*(again.*p.field)), p.shown);
        }
        const std::string edited = m_DataBase.file(std::string("tariffs edited ") + language + ".orventa");
        m_Dialogs.answerFile(edited);
        ASSERT_TRUE(reopened.saveObjectToChosenFile());
        C_PVProject reread;
        reread.loadFromBinaryFile(edited);
        for (const auto& p : prices)
            EXPECT_EQ((reread.getEconomicParameters().*p.held)(), p.price) << p.shown;
        m_Dialogs.m_Alerts.clear();
        Fl::focus(nullptr);
    }
}

// The project page's allowances and autonomy take, typed, the greatest value
// the load of a project keeps (the one table of values), and refuse just
// beyond it; saved, the project opens again with them, without a word.
TEST_F(ValueFieldsTyping, TheProjectPageTakesAsTypedWhatItsLoadKeeps)
{
    C_PVProjectIhm& screen = open();
    const struct
    {
        Widget<Fl_Value_Input>* C_PVProjectIhm::*field;
        const C_ValueField& entry;
        double (C_PVProject::*held)() const;
    } cases[] = {
        {&C_PVProjectIhm::m_AutonomyInput, ValueFields::PROJECT_AUTONOMY, &C_PVProject::getNoSunAutonomy},
        {&C_PVProjectIhm::m_MeteoUncertaintyInput, ValueFields::PROJECT_METEO_UNCERTAINTY,
         &C_PVProject::getMeteoUncertainty},
        {&C_PVProjectIhm::m_ModulesDirtInput, ValueFields::PROJECT_MODULES_DIRT, &C_PVProject::getModulesDirt},
        {&C_PVProjectIhm::m_CharacteristicsSpreadingInput, ValueFields::PROJECT_SPREADING,
         &C_PVProject::getCaracteristicsSpreading},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry.m_LabelKey);
        Fl_Value_Input& field = *(screen.*c.field);
        const double greatest = c.entry.m_Range.m_High * c.entry.m_ShownScale;
        const double before = (screen.project().*c.held)();
        m_Dialogs.m_Alerts.clear();
        pressKeys(field, "\x01" + ShownNumbers::shown(greatest + 1.0) + "\t");
        FltkTest::settle();
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_EQ((screen.project().*c.held)(), before);
        m_Dialogs.m_Alerts.clear();
        pressKeys(field, "\x01" + ShownNumbers::shown(greatest) + "\t");
        FltkTest::settle();
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        EXPECT_EQ((screen.project().*c.held)(), c.entry.m_Range.m_High);
    }
    const std::string saved = m_DataBase.file("greatest.orventa");
    m_Dialogs.answerFile(saved);
    ASSERT_TRUE(screen.saveObjectToChosenFile());
    m_Dialogs.m_Alerts.clear();
    ASSERT_TRUE(m_MainWindow->loadProject(saved));
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    for (const auto& c : cases)
        EXPECT_EQ((m_MainWindow->screen().project().*c.held)(), c.entry.m_Range.m_High) << c.entry.m_LabelKey;
}

// A save reached while a field still holds the text typed (a save from a menu
// leaves the keyboard in the field): the text is judged first, and the file
// holds the value kept, typed or held before.
TEST_F(ValueFieldsTyping, ASaveWhileAFieldHoldsTypedTextJudgesItFirst)
{
    const struct
    {
        const char* name;
        const char* keys;
        bool kept;
    } cases[] = {{"a soiling of 7", "\x01" "7", true}, {"a soiling of 150", "\x01" "150", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_PVProjectIhm& screen = open();
        const double before = screen.project().getModulesDirt();
        pressKeys(*screen.m_ModulesDirtInput, c.keys);
        EXPECT_DOUBLE_EQ(screen.project().getModulesDirt(), before) << "not judged while typing";
        const std::string saved = m_DataBase.file(std::string(c.name) + ".orventa");
        m_Dialogs.answerFile(saved);
        screen.saveObjectToChosenFile();
        C_PVProject reread;
        reread.loadFromBinaryFile(saved);
        EXPECT_DOUBLE_EQ(reread.getModulesDirt(), c.kept ? 7.0 : before);
        EXPECT_DOUBLE_EQ(screen.project().getModulesDirt(), c.kept ? 7.0 : before);
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), c.kept ? 0u : 1u);
        m_Dialogs.m_Alerts.clear();
    }
}

// Closing the program, or loading another project, while a field still holds
// the text typed: the text is judged first, so that a value kept counts as a
// change to save and a value refused, told once, changes nothing.
TEST_F(ValueFieldsTyping, ClosingWhileAFieldHoldsTypedTextJudgesItFirst)
{
    const struct
    {
        const char* name;
        const char* keys;
        bool changed;
    } cases[] = {{"a soiling of 7", "\x01" "7", true}, {"a soiling of 150", "\x01" "150", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_PVProjectIhm& screen = open();
        pressKeys(*screen.m_ModulesDirtInput, c.keys);
        EXPECT_EQ(screen.hasUnsavedChanges(), c.changed);
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), c.changed ? 0u : 1u);
        m_Dialogs.m_Alerts.clear();
    }
}
// The field of a case, on its page opened as the designer opens it.
using FieldOf = std::function<Fl_Value_Input&(C_PVProjectIhm&)>;

Fl_Value_Input& soiling(C_PVProjectIhm& s)
{
    s.m_Tabs->value(s.m_ProjectPage);
    return *s.m_ModulesDirtInput;
}

Fl_Value_Input& batteryCycles(C_PVProjectIhm& s)
{
    Fl_Group& battery = equipmentEditor(fieldEditor(s).batterySelector());
    std::vector<Fl_Value_Input*> fields;
    collectFields(battery, fields);
    for (Fl_Value_Input* field : fields)
        for (const char* label : {"Number of cycles", "Nombre de cycles"})
            if (field->label() != nullptr && std::string(field->label()) == label)
            {
                showPageOf(*field);
                return *field;
            }
    throw std::runtime_error("no field of the battery's cycles");
}

Fl_Value_Input& stringsInParallel(C_PVProjectIhm& s)
{
    return fieldEditor(s).parallelModulesInput();
}

double soilingHeld(C_PVProject& p) { return p.getModulesDirt(); }
double cyclesHeld(C_PVProject& p) { return p.getPVFields().getField(0).getBattery().getNumberOfCycles(); }

// A point or a comma typed is never dropped into another number. The comma
// is read as the program's language writes numbers: in English it separates
// thousands ("1,500" is 1500) and "2,5" is no number, refused and told when
// the field is left; in French it marks the decimals ("2,5" is 2.5). A
// fraction typed in a whole count (the battery's cycles, the strings in
// parallel) is refused and told, never cut or joined into another count.
// A refused text is named as typed, and the value held before is kept.
TEST_F(ValueFieldsTyping, APointOrACommaNeverMakesAnotherNumber)
{
    const TestSupport::EnglishAfterwards back;
    constexpr double KEPT = -1.0; // the value held before typing
    const struct
    {
        const char* name;
        const char* language;
        FieldOf field;
        const char* keys; // typed over the field's value, then Tab
        double held;
        std::function<double(C_PVProject&)> heldByProject; // null: the field's value alone
        bool told;
    } cases[] = {
        {"soiling 2,5 in English", "English", soiling, "2,5", KEPT, soilingHeld, true},
        {"soiling 2.5 in English", "English", soiling, "2.5", 2.5, soilingHeld, false},
        {"soiling 2,5 in French", "Francais", soiling, "2,5", 2.5, soilingHeld, false},
        {"soiling 2.5 in French", "Francais", soiling, "2.5", 2.5, soilingHeld, false},
        {"cycles 2.5 in English", "English", batteryCycles, "2.5", KEPT, cyclesHeld, true},
        {"cycles 1,500 in English", "English", batteryCycles, "1,500", 1500, cyclesHeld, false},
        {"cycles 2,5 in French", "Francais", batteryCycles, "2,5", KEPT, cyclesHeld, true},
        {"strings in parallel 2.5 in English", "English", stringsInParallel, "2.5", KEPT, nullptr, true},
        {"strings in parallel 2,5 in French", "Francais", stringsInParallel, "2,5", KEPT, nullptr, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        I_StringsLocalizer::setLanguage(c.language);
        C_PVProjectIhm& screen = open();
        Fl_Value_Input& field = c.field(screen);
        const double before = field.value();
        const double held = c.held == KEPT ? before : c.held;
        pressKeys(field, std::string("\x01") + c.keys);
        EXPECT_EQ(shownText(field), c.keys) << "every key stays as typed";
        FltkTest::pressKeysInWindow(*field.window(), "\t");
        FltkTest::settle();
        EXPECT_DOUBLE_EQ(field.value(), held);
        if (c.heldByProject)
        {
            EXPECT_DOUBLE_EQ(c.heldByProject(screen.project()), held);
        }
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), c.told ? 1u : 0u);
        if (c.told && !m_Dialogs.m_Alerts.empty())
        {
            const std::string& told = m_Dialogs.m_Alerts.front();
            EXPECT_NE(told.find(C_CaracterSetConversions::LocalToLatin1(field.label())), std::string::npos) << told;
            EXPECT_NE(told.find(c.keys), std::string::npos) << "named as typed: " << told;
            EXPECT_EQ(Fl::focus(), &field.input) << "the keyboard back in the field";
        }
        FltkTest::showAndWait(*field.window());
        TestSupport::writeScreenshot(*field.window(), "typed-separator-" + std::to_string(&c - cases) + "-" +
                                                          (c.told ? "refused-" : "kept-") + c.language);
        m_Dialogs.m_Alerts.clear();
        Fl::focus(nullptr);
    }
}

Fl_Value_Input& mismatch(C_PVProjectIhm& s)
{
    s.m_Tabs->value(s.m_ProjectPage);
    return *s.m_CharacteristicsSpreadingInput;
}

Fl_Value_Input& inputVoltage(C_PVProjectIhm& s)
{
    s.m_Tabs->value(s.m_ProjectPage);
    return *s.m_InputVoltageInput;
}

Fl_Value_Input& loan(C_PVProjectIhm& s)
{
    return *economicsEditor(s).m_MontantEmpruntInput;
}

double mismatchHeld(C_PVProject& p) { return p.getCaracteristicsSpreading(); }
double inputVoltageHeld(C_PVProject& p) { return p.getInputVoltage(); }
double loanHeld(C_PVProject& p) { return p.getEconomicParameters().getMontantEmprunt(); }

// A minus inside a number, an exponent, letters, a sign out of place, or
// signs and separators without a digit ("-", ".", "+") stay in the field as
// typed (none is dropped so that the rest makes another number): the text is
// judged whole when the field is left, refused and told once, named as
// typed, in English and in French; the project keeps the value it held,
// never 23, 11 or 102, and holds it once saved and read again.
TEST_F(ValueFieldsTyping, ATextThatIsNoNumberIsRefusedWholeNeverReadAsAnotherNumber)
{
    const struct
    {
        const char* name;
        FieldOf field;
        std::function<double(C_PVProject&)> heldByProject;
        const char* keys; // typed over the field's value, before Tab
        const char* never; // the number the text would make with a key dropped
    } cases[] = {
        {"mismatch 2-3", mismatch, mismatchHeld, "\x01" "2-3", "23"},
        {"soiling 1e1", soiling, soilingHeld, "\x01" "1e1", "11"},
        {"mismatch 10-2", mismatch, mismatchHeld, "\x01" "10-2", "102"},
        {"soiling abc", soiling, soilingHeld, "\x01" "abc", nullptr},
        {"input voltage, minus signs and exponents inside", inputVoltage, inputVoltageHeld, "<\x06--e+", nullptr},
        {"loan 110.0-05+5", loan, loanHeld, "\x01" "110.0-05+5", "110.0055"},
        // Signs and separators without a digit are typed too, never dropped.
        {"soiling -", soiling, soilingHeld, "\x01" "-", nullptr},
        {"mismatch .", mismatch, mismatchHeld, "\x01" ".", nullptr},
        {"soiling --", soiling, soilingHeld, "\x01" "--", nullptr},
        {"loan +", loan, loanHeld, "\x01" "+", nullptr},
        {"mismatch ,", mismatch, mismatchHeld, "\x01" ",", nullptr},
        // A plus sign leads a number, never follows it nor a minus.
        {"soiling +-3", soiling, soilingHeld, "\x01" "+-3", nullptr},
        {"soiling 3+", soiling, soilingHeld, "\x01" "3+", nullptr},
    };
    typeInEachLanguage(cases, [this](const auto& c, const std::string& index, const std::string& language,
                                     C_PVProjectIhm& screen, Fl_Value_Input& field)
        {
            const std::string shownBefore = shownText(field);
            const double before = c.heldByProject(screen.project());
            pressKeys(field, c.keys);
            const std::string typed = shownText(field);
            if (c.keys[0] == '\x01')
            {
                EXPECT_EQ(typed, c.keys + 1) << "every key stays as typed";
            }
            EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << "nothing told while typing";
            FltkTest::pressKeysInWindow(*field.window(), "\t");
            FltkTest::settle();
            EXPECT_EQ(shownText(field), shownBefore);
            EXPECT_DOUBLE_EQ(c.heldByProject(screen.project()), before);
            ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << "told once";
            const std::string& told = m_Dialogs.m_Alerts[0];
            EXPECT_EQ(told.rfind(C_CaracterSetConversions::LocalToLatin1(field.label()), 0), 0u) << told;
            EXPECT_NE(told.find(": " + typed + " "), std::string::npos) << "named as typed: " << told;
            if (c.never != nullptr)
            {
                EXPECT_EQ(told.find(c.never), std::string::npos) << told;
            }
            EXPECT_EQ(Fl::focus(), &field.input) << "the keyboard back in the field";
            FltkTest::showAndWait(*field.window());
            TestSupport::writeScreenshot(*field.window(), "typed-no-number-" + index + "-" + language);
            m_Dialogs.m_Alerts.clear();

            const std::string saved = m_DataBase.file("no-number-" + index + "-" + language + ".orventa");
            m_Dialogs.answerFile(saved);
            ASSERT_TRUE(screen.saveObjectToChosenFile());
            C_PVProject reread;
            reread.loadFromBinaryFile(saved);
            EXPECT_DOUBLE_EQ(c.heldByProject(reread), before);
        });
}

Fl_Value_Input& maskAzimuth(C_PVProjectIhm& s)
{
    siteEditor(s);
    return *s.m_SiteSelector->m_ObjectIhm->m_MaskEditor->getAzimuthInput();
}

// Types text into the window of the focused field, a key for each character
// as X gives it: a UTF-8 character (a no-break space) is one key.
void typeCharacters(Fl_Window& window, const std::string& text)
{
    for (std::string::size_type i = 0; i < text.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::string::size_type length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        const std::string character = text.substr(i, length);
        if (length == 1)
        {
            FltkTest::pressKeysInWindow(window, character);
        }
        else
        {
            // X's keysym of a Unicode character: Latin-1 as itself, beyond it 0x1000000 + the code point.
            const unsigned codePoint = fl_utf8decode(character.c_str(), character.c_str() + length, nullptr);
            FltkTest::pressKeyInWindow(window, codePoint < 0x100 ? codePoint : 0x1000000 + codePoint, character);
        }
        i += length;
    }
}

// Numbers as people write them: a leading plus in every language; in French
// (the comma marks the decimals) a space, a no-break space or a narrow
// no-break space between groups of three digits separates thousands. The
// project holds the number, the field shows it with a point. A space out of
// the groups, or in English, makes no number: refused and told as typed.
TEST_F(ValueFieldsTyping, NumbersAreReadAsPeopleWriteThem)
{
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* name;
        const char* language;
        FieldOf field;
        std::function<double(C_PVProject&)> heldByProject;
        const char* typed;
        double held; // NaN: refused, the value held before stays
        const char* shown;
    } cases[] = {
        {"20 000 in French", "Francais", loan, loanHeld, "20 000", 20000, "20000.00"},
        {"20 000 with a no-break space", "Francais", loan, loanHeld, "20\xC2\xA0" "000", 20000, "20000.00"},
        {"1 234,5 with a narrow no-break space", "Francais", loan, loanHeld, "1\xE2\x80\xAF" "234,5", 1234.5,
         "1234.50"},
        {"1 234 567,25", "Francais", loan, loanHeld, "1 234 567,25", 1234567.25, "1234567.25"},
        {"20 00 in French", "Francais", loan, loanHeld, "20 00", std::nan(""), nullptr},
        {"20 000 in English", "English", loan, loanHeld, "20 000", std::nan(""), nullptr},
        {"+3 in English", "English", soiling, soilingHeld, "+3", 3, "3"},
        {"+3 in French", "Francais", soiling, soilingHeld, "+3", 3, "3"},
        {"+2,5 in French", "Francais", soiling, soilingHeld, "+2,5", 2.5, "2.5"},
        {"+1,500.5 in English", "English", loan, loanHeld, "+1,500.5", 1500.5, "1500.50"},
        // A figure copied from a French document brings its no-break spaces
        // around it: blanks, no part of the number, in every language.
        {"20 000 and a no-break space", "Francais", loan, loanHeld, "20 000\xC2\xA0", 20000, "20000.00"},
        {"a narrow no-break space and 20 000", "Francais", loan, loanHeld, "\xE2\x80\xAF" "20 000", 20000,
         "20000.00"},
        {"1,500 and a no-break space in English", "English", loan, loanHeld, "1,500\xC2\xA0", 1500, "1500.00"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        I_StringsLocalizer::setLanguage(c.language);
        C_PVProjectIhm& screen = open();
        Fl_Value_Input& field = c.field(screen);
        const std::string shownBefore = shownText(field);
        const double before = c.heldByProject(screen.project());
        pressKeys(field, "\x01");
        typeCharacters(*field.window(), c.typed);
        EXPECT_EQ(shownText(field), c.typed) << "every key stays as typed";
        FltkTest::pressKeysInWindow(*field.window(), "\t");
        FltkTest::settle();
        if (std::isnan(c.held))
        {
            EXPECT_EQ(shownText(field), shownBefore);
            EXPECT_DOUBLE_EQ(c.heldByProject(screen.project()), before);
            ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << "told once";
            EXPECT_EQ(m_Dialogs.m_Alerts[0],
                      LabelTexts::rangesMessage("LABEL_VALUE_NOT_NUMBER",
                                                {C_CaracterSetConversions::LocalToLatin1(field.label()),
                                                 C_CaracterSetConversions::LocalToLatin1(c.typed)}));
        }
        else
        {
            EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
            EXPECT_EQ(shownText(field), c.shown);
            EXPECT_DOUBLE_EQ(c.heldByProject(screen.project()), c.held);
        }
        FltkTest::showAndWait(*field.window());
        TestSupport::writeScreenshot(*field.window(),
                                     "numbers-as-written-" + std::to_string(&c - cases) + "-" + c.language);
        m_Dialogs.m_Alerts.clear();
        Fl::focus(nullptr);
    }
}

// After a refusal the value held stands whole and selected, with the
// keyboard in the field, and stays so while the keyboard goes to the message
// window and comes back (X takes it from the main window and gives it back):
// the next keys replace it, never join it ("1.54", "30150").
TEST_F(ValueFieldsTyping, AfterARefusalTheNextKeysReplaceTheValueHeld)
{
    const struct
    {
        const char* name;
        FieldOf field;
        const char* start;   // typed and kept first
        const char* refused; // typed next, refused when the field is left
        const char* next;    // typed after the refusal
        double kept;
    } cases[] = {
        {"soiling 1.5, then 150, then 4", soiling, "1.5", "150", "4", 4.0},
        {"far horizon azimuth 30, then 200, then 150", maskAzimuth, "30", "200", "150", 150.0},
    };
    typeInEachLanguage(cases, [this](const auto& c, const std::string& index, const std::string& language,
                                     C_PVProjectIhm&, Fl_Value_Input& field)
        {
            pressKeys(field, std::string("\x01") + c.start + "\t");
            FltkTest::settle();
            ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
            const std::string held = shownText(field);

            pressKeys(field, std::string("\x01") + c.refused + "\t");
            FltkTest::settle();
            ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
            m_Dialogs.m_Alerts.clear();
            Fl_Window& window = *field.window();
            Fl::handle(FL_UNFOCUS, &window);
            Fl::handle(FL_FOCUS, &window);
            EXPECT_EQ(Fl::focus(), &field.input) << "the keyboard back in the field";
            EXPECT_EQ(shownText(field), held);
            EXPECT_EQ(field.input.position(), 0);
            EXPECT_EQ(field.input.mark(), static_cast<int>(held.size())) << "the value held selected whole";
            FltkTest::showAndWait(window);
            TestSupport::writeScreenshot(window, "refused-then-selected-" + index + "-" + language);

            FltkTest::pressKeysInWindow(window, c.next);
            EXPECT_EQ(shownText(field), c.next) << "the next keys replace the value held";
            FltkTest::pressKeysInWindow(window, "\t");
            FltkTest::settle();
            EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
            EXPECT_DOUBLE_EQ(field.value(), c.kept);
        });
}

// A command clicked while a field still holds a value typed (the click takes
// the keyboard from the field): the value is judged and its refusal told
// before the command's file chooser or question comes, never after the file
// is written, and never while the button is held (the command would then run
// under the message). The file saved holds the value kept.
TEST_F(ValueFieldsTyping, ACommandClickedWhileAValueIsTypedTellsTheRefusalBeforeItsChooser)
{
    const struct
    {
        const char* name;
        Widget<Fl_Button>* C_PVProjectIhm::*button;
        bool answerFile; // the chooser answers a file (else it is cancelled)
    } cases[] = {
        {"Save", &C_PVProjectIhm::m_SaveButton, true},
        {"Load", &C_PVProjectIhm::m_LoadButton, false},
        {"PDF report", &C_PVProjectIhm::m_GeneratePDFButton, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_PVProjectIhm& screen = open();
        Fl_Value_Input& field = soiling(screen);
        pressKeys(field, "\x01" "1\t");
        FltkTest::settle();
        ASSERT_DOUBLE_EQ(screen.project().getModulesDirt(), 1.0);
        const std::string saved = m_DataBase.file(std::string("clicked ") + c.name + ".orventa");
        if (c.answerFile)
            m_Dialogs.answerFile(saved);
        m_Dialogs.m_Asked.clear();
        m_Dialogs.m_Alerts.clear();

        pressKeys(field, "\x01" "150");
        Fl_Button& button = *(screen.*c.button);
        TestSupport::leftPress(window(), button.x() + button.w() / 2, button.y() + button.h() / 2);
        // A message up while the button is held would take its release into
        // its own event loop, and the command's chooser would open over it.
        EXPECT_TRUE(m_Dialogs.m_Asked.empty()) << "nothing told while the button is held: " << m_Dialogs.m_Asked[0];
        TestSupport::leftRelease(window());
        FltkTest::settle();

        ASSERT_GE(m_Dialogs.m_Asked.size(), 2u);
        EXPECT_EQ(m_Dialogs.m_Asked[0].rfind("alert: ", 0), 0u) << "the refusal first: " << m_Dialogs.m_Asked[0];
        EXPECT_NE(m_Dialogs.m_Asked[0].find("150"), std::string::npos) << m_Dialogs.m_Asked[0];
        const std::string& next = m_Dialogs.m_Asked[1];
        EXPECT_TRUE(next.rfind("file: ", 0) == 0 || next.rfind("choice: ", 0) == 0)
            << "then the chooser, or the question to save the changes first: " << next;
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u) << "told once";
        EXPECT_DOUBLE_EQ(field.value(), 1.0);
        EXPECT_DOUBLE_EQ(screen.project().getModulesDirt(), 1.0);
        if (c.answerFile)
        {
            C_PVProject reread;
            reread.loadFromBinaryFile(saved);
            EXPECT_DOUBLE_EQ(reread.getModulesDirt(), 1.0);
        }
        m_Dialogs.m_Alerts.clear();
        Fl::focus(nullptr);
    }
}

// The value fields of a page, each with its entry in the one table of values,
// as the page's own screen lists them (so that no field escapes the table
// test below).
using TableFields = std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>>;

// A page of the table test: opened as the designer opens it, giving its
// screen's list of table fields; take makes the values typed its object's
// where a command does (the monthly values' Ok, a far mask point added);
// reshow shows the page again from its object, given the numbers typed.
struct TablePage
{
    std::string name;
    std::function<TableFields(C_PVProjectIhm&)> open;
    std::function<void(C_PVProjectIhm&)> take;
    std::function<void(C_PVProjectIhm&, const std::vector<double>&)> reshow;
};

template <class Editor, class Selector>
TablePage equipmentPage(const char* name, Selector& (C_PVField2Ihm::*selector)())
{
    return {name, [selector](C_PVProjectIhm& s) {
                return dynamic_cast<Editor&>(equipmentEditor((fieldEditor(s).*selector)())).valueFields();
            },
            [](C_PVProjectIhm&) {},
            [selector](C_PVProjectIhm& s, const std::vector<double>&) {
                dynamic_cast<Editor&>(*((fieldEditor(s).*selector)()).m_ObjectIhm).updateWidgetsFromObject();
            }};
}

// The monthly values of the station's series of that index, its series
// chosen; open: its editor opened, the station's lock opened first.
C_YearHistogramWidget& seriesOfStation(C_PVProjectIhm& screen, std::size_t series, bool open)
{
    screen.m_Tabs->value(screen.m_MeteoPage);
    if (open)
        screen.m_MeteoSelector->toggleEditionLock();
    C_MeteoStationIhm& station = *screen.m_MeteoSelector->m_ObjectIhm;
    station.m_Tabs->value(station.m_DataPage);
    Widget<Fl_Round_Button>& button = *station.m_SeriesButtons.at(series);
    Fl::focus(&button);
    userEdit(button);
    C_YearHistogramWidget& histogram = *station.m_Histograms.at(series);
    if (open)
        histogram.openEditor();
    return histogram;
}

// The site editor; unlock: its lock opened first.
C_PVSiteIhm& siteOf(C_PVProjectIhm& screen, bool unlock)
{
    if (unlock)
        return dynamic_cast<C_PVSiteIhm&>(siteEditor(screen));
    screen.m_Tabs->value(screen.m_SitePage);
    return *screen.m_SiteSelector->m_ObjectIhm;
}

// The site's monthly albedo; open: its editor opened, the site's lock first.
C_YearHistogramWidget& albedo(C_PVProjectIhm& screen, bool open)
{
    C_PVSiteIhm& site = siteOf(screen, open);
    site.m_Tabs->value(site.m_AlbedoHistogram->parent());
    if (open)
        site.m_AlbedoHistogram->openEditor();
    return *site.m_AlbedoHistogram;
}

C_BasicMaskEditorIhm& farMask(C_PVProjectIhm& screen, bool unlock)
{
    return *siteOf(screen, unlock).m_MaskEditor;
}

std::vector<TablePage> tablePages()
{
    std::vector<TablePage> pages = {
        {"project page",
         [](C_PVProjectIhm& s) {
             s.m_Tabs->value(s.m_ProjectPage);
             // The input voltage typed, not computed.
             if (s.m_InputVoltageAutoButton->value() != 0)
             {
                 s.m_InputVoltageAutoButton->value(0);
                 userEdit(*s.m_InputVoltageAutoButton);
             }
             return s.valueFields();
         },
         [](C_PVProjectIhm&) {}, [](C_PVProjectIhm& s, const std::vector<double>&) { s.updateWidgetsFromObject(); }},
        {"economics", [](C_PVProjectIhm& s) { return economicsEditor(s).valueFields(); }, [](C_PVProjectIhm&) {},
         [](C_PVProjectIhm& s, const std::vector<double>&) {
             s.m_EconomicsSelector->m_ObjectIhm->updateWidgetsFromObject();
         }},
        {"needs: a device", [](C_PVProjectIhm& s) { return deviceEditor(s).valueFields(); }, [](C_PVProjectIhm&) {},
         [](C_PVProjectIhm& s, const std::vector<double>&) {
             s.m_NeedsEditor->m_DeviceIhm->updateWidgetsFromObject();
         }},
        equipmentPage<C_PVModuleIhm>("PV module", &C_PVField2Ihm::moduleSelector),
        equipmentPage<C_InverterIhm>("inverter", &C_PVField2Ihm::inverterSelector),
        equipmentPage<C_BatteryIhm>("battery", &C_PVField2Ihm::batterySelector),
        equipmentPage<C_RegulatorIhm>("regulator", &C_PVField2Ihm::regulatorSelector),
        {"HV converter",
         [](C_PVProjectIhm& s) {
             C_HVConverterIhm& editor = converterEditor(s);
             // The project's converter, a new one when it has none yet.
             if (!editor.visible())
                 s.m_HVConverterSelector->onNewObject();
             return editor.valueFields();
         },
         [](C_PVProjectIhm&) {},
         [](C_PVProjectIhm& s, const std::vector<double>&) {
             s.m_HVConverterSelector->m_ObjectIhm->updateWidgetsFromObject();
         }},
        {"PV field",
         [](C_PVProjectIhm& s) {
             C_PVField2Ihm& field = fieldEditor(s);
             // The values typed, not computed.
             for (Widget<Fl_Check_Button>* automatic : {&field.serialModulesAutoButton(), &field.agingAutoButton()})
                 if (automatic->value() != 0)
                 {
                     automatic->value(0);
                     userEdit(*automatic);
                 }
             return field.valueFields();
         },
         [](C_PVProjectIhm&) {},
         [](C_PVProjectIhm& s, const std::vector<double>&) {
             C_PVFieldsGroupIhm& fields = *s.m_FieldsGroupEditor;
             fields.fieldPage().getFieldEditor().updateWidgetsFromObject();
         }},
        {"site: albedo", [](C_PVProjectIhm& s) { return albedo(s, true).valueFields(); },
         [](C_PVProjectIhm& s) { albedo(s, false).onEditOk(); },
         [](C_PVProjectIhm& s, const std::vector<double>&) { albedo(s, false).openEditor(); }},
        {"site: far mask point", [](C_PVProjectIhm& s) { return farMask(s, true).valueFields(); },
         [](C_PVProjectIhm& s) { userEdit(*farMask(s, false).getAddPointButton()); },
         [](C_PVProjectIhm& s, const std::vector<double>& typed) {
             // The point typed, chosen in the list of the mask's points: the
             // line of its azimuth, one line per point in the mask's order.
             C_BasicMaskEditorIhm& editor = farMask(s, false);
             const int line = FarMaskDiagram::lineOfAzimuth(editor.getMaskData(), typed[0]);
             if (line != 0)
             {
                 Fl_Hold_Browser& points = *editor.getPointList();
                 points.value(line);
                 userEdit(points);
             }
         }},
    };
    for (std::size_t series = 0; series < static_cast<std::size_t>(C_MeteoStationIhm::SERIES_COUNT); ++series)
        pages.push_back({"meteo station: series " + std::to_string(series),
                         [series](C_PVProjectIhm& s) { return seriesOfStation(s, series, true).valueFields(); },
                         [series](C_PVProjectIhm& s) { seriesOfStation(s, series, false).onEditOk(); },
                         [series](C_PVProjectIhm& s, const std::vector<double>&) {
                             seriesOfStation(s, series, false).openEditor();
                         }});
    return pages;
}

// The decimals the field shows at least (its precision).
int displayDecimals(const Fl_Value_Input& field)
{
    return NumericText::stepDecimals(field.step());
}

// A number with a quarter, in the entry's range (in the field's unit), near
// the value the field shows (its lowest figure when it shows none), so that
// the values tied to it (a module's powers and sizes) still agree with it.
double quarterNear(const Fl_Value_Input& field, const C_ValueField& entry)
{
    const double scale = entry.m_ShownScale;
    const std::string text = field.input.value();
    const double base = text.empty() ? entry.m_Range.m_Low * scale : field.value();
    const double low = entry.m_Range.m_Low * scale;
    for (const double typed : {std::floor(base) + 0.25, std::floor(base) + 1.25, std::floor(base) - 0.75, low + 0.25,
                               low + 1.25})
        if (entry.m_Range.contains(typed / scale) && typed != field.value())
            return typed;
    ADD_FAILURE() << "no quarter in the range of " << entry.m_LabelKey;
    return base;
}

// number as typed in the language: two decimals, a comma in French.
std::string typedText(double number, const std::string& language)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", number);
    std::string typed = text;
    if (language == "Francais")
        typed[typed.find('.')] = ',';
    return typed;
}

// What the field shows for number typed with two decimals: the figure typed,
// with a point, padded to the field's display decimals.
std::string shownBack(double number, const Fl_Value_Input& field)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.*f", std::max(2, displayDecimals(field)), number);
    return text;
}

// Every value field of every page, from its screen's own list of table
// fields: a decimal typed into each field that is no count (a number with a
// quarter, whatever decimals the field shows) is kept as typed, shown back as
// typed once judged, held by the page's object, and saved in the project
// file it opens again from; a fraction typed into each count (cells,
// connectors, cycles, modules in series and strings in parallel) is refused,
// told once in the count's words, and the value held stays. In English and
// in French (its comma).
TEST_F(ValueFieldsTyping, EveryFieldKeepsADecimalTypedAndEveryCountRefusesAFraction)
{
    const TestSupport::EnglishAfterwards back;
    const std::string sample = m_ProjectFile;
    for (const char* language : {"English", "Francais"})
        for (const TablePage& page : tablePages())
        {
            SCOPED_TRACE(std::string(language) + ": " + page.name);
            I_StringsLocalizer::setLanguage(language);
            m_ProjectFile = sample;
            C_PVProjectIhm& screen = open();
            const TableFields fields = page.open(screen);
            ASSERT_FALSE(fields.empty()) << "the page lists its value fields";
            // The number typed in each field; NaN: none (a count, a field never shown).
            std::vector<double> typedNumbers;
            for (const auto& entry : fields)
            {
                Widget<Fl_Value_Input>& field = *entry.first;
                SCOPED_TRACE(std::string(entry.second->m_LabelKey) + " " + shownText(field));
                typedNumbers.push_back(std::nan(""));
                showPageOf(field);
                if (!field.visible_r())
                    continue; // kept as the file holds it, never shown
                ASSERT_TRUE(field.active_r()) << "a field the designer can type in";
                const std::string before = shownText(field);
                const double held = field.value();
                const bool count = entry.second->m_Range.m_Kind == ValueKind::COUNT;
                const double number = count ? 2.5 : quarterNear(field, *entry.second);
                const std::string typed = typedText(number, language);
                pressKeys(field, "\x01" + typed + "\t");
                FltkTest::settle();
                if (count)
                {
                    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << "a fraction in a count is told once";
                    const std::string name = field.label() != nullptr ? field.label() : "";
                    EXPECT_EQ(m_Dialogs.m_Alerts[0],
                              LabelTexts::rangesMessage("LABEL_VALUE_NOT_WHOLE",
                                                        {C_CaracterSetConversions::LocalToLatin1(name), typed}));
                    EXPECT_EQ(shownText(field), before);
                    EXPECT_EQ(field.value(), held);
                }
                else
                {
                    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
                    if (field.isJudgedWhenLeft())
                    {
                        EXPECT_EQ(shownText(field), shownBack(number, field)) << "typed " << typed;
                    }
                    typedNumbers.back() = number;
                }
                m_Dialogs.m_Alerts.clear();
                Fl::focus(nullptr);
            }
            ASSERT_TRUE(std::any_of(typedNumbers.begin(), typedNumbers.end(), [](double n) { return !std::isnan(n); }))
                << "the page has fields that take decimals";
            page.take(screen);
            EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
            page.reshow(screen, typedNumbers);
            std::vector<std::string> shownTexts;
            for (std::size_t i = 0; i < fields.size(); ++i)
            {
                SCOPED_TRACE(fields[i].second->m_LabelKey);
                shownTexts.push_back(shownText(*fields[i].first));
                if (!std::isnan(typedNumbers[i]))
                {
                    EXPECT_EQ(shownTexts[i], shownBack(typedNumbers[i], *fields[i].first))
                        << "held by the page's object";
                }
            }
            FltkTest::showAndWait(*fields[0].first->window());
            std::string picture = "decimals-typed-" + page.name + "-" + language;
            std::replace_if(picture.begin(), picture.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
            TestSupport::writeScreenshot(*fields[0].first->window(), picture);

            m_ProjectFile = m_DataBase.file("decimals typed in " + page.name + " " + language + ".orventa");
            m_Dialogs.answerFile(m_ProjectFile);
            ASSERT_TRUE(screen.saveObjectToChosenFile());
            C_PVProjectIhm& reopened = open();
            const TableFields again = page.open(reopened);
            ASSERT_EQ(again.size(), fields.size());
            page.reshow(reopened, typedNumbers);
            for (std::size_t i = 0; i < again.size(); ++i)
            {
                SCOPED_TRACE(again[i].second->m_LabelKey);
                EXPECT_EQ(shownText(*again[i].first), shownTexts[i]) << "read back from the file saved";
            }
            m_Dialogs.m_Alerts.clear();
        }
}
} // namespace
