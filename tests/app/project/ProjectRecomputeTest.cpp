// The project screen's recompute step and its refresh of the results page:
// the page shows what the model computes for the same project built without
// the screen, with the conversions of the page (kWh per kWp, percent, kWp);
// what is left undefined shows an empty text; without a site and a station
// only the needs follow; the project's own members are never copied over.

#include "ProjectScreenTestSupport.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "app/site/C_PVSiteIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "foundation/Units.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "screens/editors/C_BatterySelectorIhm.h"
#include "screens/editors/C_EconomicParametersIhm.h"
#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "screens/editors/C_PowerNeedsScenarioIhm.h"
#include "screens/results/C_ResultsIhm.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "support/EnglishAfterwards.h"
#include "support/ProjectSamples.h"

#include <memory>
#include <numeric>
#include <utility>

namespace
{
// A 2 V cell of 1000 Ah, 380 each, as catalogues list them: a bank of them is
// far dearer than the fields' panels.
C_Battery opzsCell()
{
    C_Battery cell;
    cell.setName("OPzS 2 V 1000 Ah");
    cell.setTensionPerElement(2.0);
    cell.setCapacityPerElement(1000.0);
    cell.setFaradicEfficiency(0.85);
    cell.setUnloadDeepness(0.8);
    cell.setUnitCost(380.0);
    return cell;
}

using ProjectRecompute = ProjectScreenTest::Fixture;

TEST_F(ProjectRecompute, TheResultsPageShowsWhatTheModelComputesForTheProject)
{
    C_PVProjectIhm& screen = makeScreen();
    for (unsigned int fields : {1u, 3u})
    {
        std::unique_ptr<C_PVProject> reference = TestSupport::makeSampleProject(fields);
        // As after loading the project from a file: its site, station and
        // economics join the lists and are chosen, then it is recomputed.
        screen.project() = *TestSupport::makeSampleProject(fields);
        screen.onAfterLoad();
        // Showing a field in the field editor may change its inputs (its
        // automatic ageing from the module's guarantee): the reference takes
        // the fields' inputs as the screen holds them (a copy carries no
        // result) and computes them on its own.
        for (unsigned int i = 0; i < fields; ++i)
            reference->getPVFields().getField(static_cast<int>(i)) =
                screen.project().getPVFields().getField(static_cast<int>(i));
        TestSupport::recomputeProject(*reference);
        ProjectScreenTest::expectResultsOf(*reference, *screen.m_ResultsIhm, std::to_string(fields) + " fields");
        EXPECT_EQ(screen.m_ProjectNameInput->getValue(), reference->getName());
        EXPECT_EQ(screen.m_ClientAdressInput->getValue(), reference->getClientAdress());
    }
    screen.m_Tabs->value(screen.m_ResultsPage);
    screenshot("project-screen-results-page");
}

TEST_F(ProjectRecompute, AGroupWithoutPeakPowerShowsNoSpecificProductionAndZeroOverZero)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(0);
    screen.updateWidgetsFromObject();
    const C_ResultsIhm& page = *screen.m_ResultsIhm;
    EXPECT_EQ(page.yearDCSpecificProductionOutput().getText(), "");
    EXPECT_EQ(page.yearACSpecificProductionOutput().getText(), "");
    EXPECT_EQ(page.peakPowerOutput().getText(), " 0.00");
    EXPECT_EQ(page.inverterInputCurrentLight().getText(), "0 / 0");
    EXPECT_EQ(page.inputVoltageLight().getText(), "0 / 0");
}

TEST_F(ProjectRecompute, WithoutASiteAndAStationOnlyTheNeedsFollow)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(2);
    TestSupport::recomputeProject(screen.project());
    screen.updateWidgetsFromObject();
    const std::string production = screen.m_ResultsIhm->yearACProductionOutput().getText();
    const std::string investment = screen.m_ResultsIhm->totalInvestmentOutput().getText();
    ASSERT_GT(screen.project().getPVFields().getYearACProduction(), 1000.0);
    ASSERT_EQ(production, ProjectScreenTest::shown(screen.project().getPVFields().getYearACProduction(), 0));

    // More needs: a heater of 1 kW for three hours every evening.
    C_PowerNeedsScenario& needs = screen.project().getPowerNeedsScenario();
    needs.addDevice();
    C_ElectricalDevice& heater = needs.getDevice(static_cast<int>(needs.getDevicesCount()) - 1).first;
    heater.setMaxPower(1000.0);
    for (int month = 0; month < 12; ++month)
        for (int hour = 18; hour < 21; ++hour)
            heater.getUsageProfile().setHourlyMaxPowerUsage(month, hour, 100.0);
    const std::vector<double> expectedNeeds = needs.getMonthNeeds();

    for (Fl_Widget* page : {screen.m_MeteoPage, screen.m_ResultsPage, screen.m_PVFieldsPage})
    {
        screen.m_Tabs->value(page);
        screen.m_Tabs->do_callback();
        EXPECT_EQ(screen.m_ResultsIhm->yearChart().getNeeds(), expectedNeeds);
        EXPECT_EQ(screen.m_ResultsIhm->yearACProductionOutput().getText(), production);
        EXPECT_EQ(screen.m_ResultsIhm->totalInvestmentOutput().getText(), investment);
    }
}

TEST_F(ProjectRecompute, TheProjectsOwnNeedsAndGroupAreNeverCopiedOverThemselves)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(2);
    screen.onAfterLoad();
    C_PVProject& project = screen.project();
    const C_PowerNeedsScenario needsBefore = project.getPowerNeedsScenario();
    const double productionBefore = project.getPVFields().getYearACProduction();
    ASSERT_EQ(screen.m_NeedsEditor->getObject(), &project.getPowerNeedsScenario());

    for (int i = 0; i < 3; ++i)
    {
        screen.recompute();
        screen.updateObjectFromWidgets();
    }
    EXPECT_TRUE(project.getPowerNeedsScenario() == needsBefore);
    EXPECT_EQ(project.getPVFields().getPVProject(), &project);
    EXPECT_EQ(project.getPVFields().getPVSite(), &project.getPVSite());
    EXPECT_EQ(project.getPVFields().getFieldsCount(), 2u);
    EXPECT_DOUBLE_EQ(project.getPVFields().getYearACProduction(), productionBefore);
    EXPECT_EQ(screen.m_ResultsIhm->getFieldsGroup(), &project.getPVFields());
}
// The site page's editor works on a copy of the chosen site: once the project
// has a site and a station, that copy computes with the project's station, so
// that its test plane and its optimisers give what the site's own
// computations give with that station.
TEST_F(ProjectRecompute, TheSiteEditorComputesWithTheProjectsStation)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(1);
    screen.onAfterLoad();
    ASSERT_NE(screen.m_SiteSelector->m_ObjectsBrowser->value(), 0);
    ASSERT_NE(screen.m_MeteoSelector->m_ObjectsBrowser->value(), 0);
    C_PVSiteIhm& editor = *screen.m_SiteSelector->m_ObjectIhm;
    C_PVSite& edited = *editor.getObject();
    screen.m_Tabs->value(screen.m_SitePage);
    editor.m_Tabs->value(editor.m_SolarPage);
    showWindow();

    // The same site and station, built and linked without the screen.
    std::unique_ptr<C_PVProject> reference = TestSupport::makeSampleProject(1);
    TestSupport::recomputeProject(*reference);
    C_PVSite& site = reference->getPVSite();
    const auto yearSum = [](const std::vector<double>& months) {
        return std::accumulate(months.begin(), months.end(), 0.0);
    };
    const auto shownGlobal = [&editor] { return editor.m_Outputs[C_PVSiteIhm::GLOBAL_MASKED]->getValue(); };

    // Moving the test plane's sliders recomputes the figures.
    const double before = shownGlobal();
    editor.m_InclinaisonSlider->value(60.0);
    editor.m_InclinaisonSlider->do_callback();
    editor.m_OrientationSlider->value(-45.0);
    editor.m_OrientationSlider->do_callback();
    site.setPlane(-45.0 * Units::DEG_TO_RAD, 60.0 * Units::DEG_TO_RAD);
    const double southEast = yearSum(site.getPerezSunPowerModel().monthData(5));
    EXPECT_NEAR(shownGlobal(), southEast, 1e-9 * southEast);
    EXPECT_GT(std::fabs(shownGlobal() - before), 1.0);

    // The three optimisers end on the planes of the site's own searches.
    const struct
    {
        const char* name;
        Fl_Widget* button;
        void (*search)(C_PVSite&);
    } cases[] = {
        {"azimuth", editor.m_OptimizeOrientationButton, [](C_PVSite& s) { s.computeOptimalOrientation(); }},
        {"tilt", editor.m_OptimizeInclinaisonButton, [](C_PVSite& s) { s.computeOptimalInclinaison(); }},
        {"both", editor.m_OptimizeBothButton, [](C_PVSite& s) { s.computeOptimalInclinaisonAndOrientation(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.button->do_callback();
        c.search(site);
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
        EXPECT_NEAR(edited.getOrientation(), site.getOrientation(), 1e-12);
        EXPECT_NEAR(edited.getInclinaison(), site.getInclinaison(), 1e-12);
        EXPECT_NEAR(editor.m_OrientationSlider->value(), site.getOrientation() * Units::RAD_TO_DEG, 1e-9);
        EXPECT_NEAR(editor.m_InclinaisonSlider->value(), site.getInclinaison() * Units::RAD_TO_DEG, 1e-9);
        const double global = yearSum(site.getPerezSunPowerModel().monthData(5));
        EXPECT_NEAR(shownGlobal(), global, 1e-9 * global);
    }
    // The best plane of a site near Grenoble faces south and is tilted.
    EXPECT_LE(std::fabs(edited.getOrientation() * Units::RAD_TO_DEG), 10.0);
    EXPECT_GT(edited.getInclinaison() * Units::RAD_TO_DEG, 20.0);
    // The station's own site stays the project's site.
    EXPECT_EQ(screen.project().getMeteoStation().getPVSite(), &screen.project().getPVSite());
    screenshot("project-screen-site-editor-optimised");
}

// In a stand-alone project (one field only) each letter typed into the field's
// name recomputes the project; the refresh that follows leaves the field page
// open, so that the user can go on typing.
TEST_F(ProjectRecompute, TypingTheNameOfTheOnlyFieldKeepsItsPageOpen)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(1);
    screen.project().setTypeId(2);
    screen.onAfterLoad();
    screen.m_Tabs->value(screen.m_PVFieldsPage);
    screen.m_Tabs->do_callback();
    C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
    ASSERT_TRUE(fields.fieldPage().visible()); // the loaded project's field
    fields.fieldsList().select(1);
    fields.fieldsList().do_callback();
    ASSERT_TRUE(fields.fieldPage().visible());

    Widget<Fl_Input>& name = fields.fieldPage().nameInput();
    const std::string before = name.getValue();
    for (const std::string& typed : {before + "O", before + "Ou"})
    {
        name.setValue(typed);
        name.do_callback();
        EXPECT_TRUE(fields.fieldPage().visible()) << typed;
        EXPECT_EQ(fields.fieldPage().getObject(), &screen.project().getPVFields().getField(0)) << typed;
        EXPECT_EQ(name.getValue(), typed);
        EXPECT_EQ(screen.project().getPVFields().getField(0).getName(), typed);
        EXPECT_EQ(fields.fieldsList().value(), 1);
        EXPECT_EQ(fields.fieldsList().getItemText(1), typed);
    }
    screenshot("project-screen-one-field-name-typed");
}

// Every figure of the economics' cost tab that derives from the fields follows
// the recompute, as the results page does: after a battery is chosen in the
// field editor of a stand-alone project, the batteries, regulators, totals
// and investment shown are those of the project's own economics, computed by
// the model, and the investment is the one the results page shows.
// A stand-alone project whose field holds no battery yet: the results page
// shows the model's figures, none of them negative or undefined.
TEST_F(ProjectRecompute, AStandAloneProjectBeforeItsBatteryIsChosenShowsNoNegativeFigure)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(1);
    screen.project().setTypeId(3);
    screen.onAfterLoad();
    ASSERT_LT(screen.project().getPVFields().getField(0).getBattery().getFaradicEfficiency(), 0.0);
    const C_ResultsIhm& page = *screen.m_ResultsIhm;
    for (const C_ValueOutputWidget* output :
         {&page.totalInvestmentOutput(), &page.discountedEnergyCostOutput(), &page.yearDCProductionOutput(),
          &page.yearACProductionOutput(), &page.yearNeedsOutput(), &page.yearDCSpecificProductionOutput(),
          &page.yearACSpecificProductionOutput(), &page.systemKCoefficientOutput(), &page.peakPowerOutput(),
          &page.totalModulesCountOutput(), &page.totalBatteriesCountOutput()})
    {
        const std::string text = output->getText();
        EXPECT_FALSE(text.empty()) << output->label();
        EXPECT_EQ(text.find_first_of("-na"), std::string::npos) << output->label() << ": " << text;
    }
    screen.m_Tabs->value(screen.m_ResultsPage);
    screenshot("project-screen-results-standalone-before-battery");
}

TEST_F(ProjectRecompute, TheEconomicsCostTabFollowsTheFieldsEquipment)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(1);
    screen.project().setTypeId(3);
    screen.onAfterLoad();
    ASSERT_NE(screen.m_EconomicsSelector->m_ObjectsBrowser->value(), 0);

    C_EconomicParametersIhm& costs = *screen.m_EconomicsSelector->m_ObjectIhm;
    const C_EconomicParameters& economics = screen.project().getEconomicParameters();
    // What each output of the cost tab shows, from the model's figures of the project.
    const auto expectCostsOfTheProject = [&](const std::string& step) {
        C_EconomicParameters& model = screen.project().getEconomicParameters();
        const struct
        {
            const char* row;
            const C_ValueOutputWidget* output;
            double value;
        } rows[] = {
            {"modules", costs.m_ModulesCostOutput, model.getModulesCost()},
            {"inverters", costs.m_InvertersCostOutput, model.getInvertersCost()},
            {"regulators", costs.m_RegulatorsCostOutput, model.getRegulatorsCost()},
            {"batteries", costs.m_BatteriesCostOutput, model.getBatteriesCost()},
            {"balance of system", costs.m_BOSCostOutput, model.getBOSCost()},
            {"total", costs.m_TotalCostOutput, model.getTotalCost()},
            {"total with VAT", costs.m_TotalTTCOutput, model.getTotalTTC()},
            {"investment", costs.m_InvestmentOutput, model.getTotalInvestment()},
        };
        for (const auto& row : rows)
            EXPECT_EQ(row.output->getText(), ProjectScreenTest::shown(row.value, 2)) << step << ": " << row.row;
        EXPECT_EQ(screen.m_ResultsIhm->totalInvestmentOutput().getText(),
                  ProjectScreenTest::shown(model.getTotalInvestment(), 0))
            << step;
    };
    expectCostsOfTheProject("loaded");

    // The installation's cost follows the peak power (0.75 per W).
    screen.m_EconomicsSelector->toggleEditionLock();
    costs.m_InstallationCostAutoButton->value(1);
    costs.m_InstallationCostAutoButton->do_callback();
    expectCostsOfTheProject("installation cost automatic");

    C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
    fields.fieldsList().select(1);
    fields.fieldsList().do_callback();
    fields.fieldPage().editButton().do_callback();
    C_PVField2Ihm& editor = fields.fieldPage().getFieldEditor();
    // One string more: more peak power.
    Widget<Fl_Value_Input>& strings = editor.parallelModulesInput();
    strings.value(strings.value() + 1.0);
    strings.do_callback();
    expectCostsOfTheProject("one string more");
    // A bank of 2 V cells of 1000 Ah, 380 each: far dearer than the fields' panels.
    const C_Battery cell = opzsCell();
    editor.batterySelector().selectOrAddObject(cell);
    editor.batterySelector().do_callback();
    editor.hide();

    const C_PVField& field = screen.project().getPVFields().getField(0);
    ASSERT_EQ(field.getBattery().getName(), "OPzS 2 V 1000 Ah");
    ASSERT_GT(field.getBatteriesCount(), 0);
    // The batteries' cost, computed apart from the model: count x unit cost.
    EXPECT_EQ(costs.m_BatteriesCostOutput->getText(),
              ProjectScreenTest::shown(field.getBatteriesCount() * 380.0, 2));
    expectCostsOfTheProject("battery chosen");
    EXPECT_GT(economics.getBatteriesCost(), 0.0);

    screen.m_Tabs->value(screen.m_EconomicsPage);
    costs.m_Tabs->value(costs.m_CostsPage);
    screenshot("project-screen-economics-costs-after-battery");
}

// A project whose module was imported without a price (-1): the model sums the
// -1 as a price (20 modules at -1). The cost tab shows no modules cost
// and no total made from it, the results page no investment and no indicator
// built on it, in English and in French; the inverters' cost and the
// production stay.
TEST_F(ProjectRecompute, AModuleWithoutPriceShowsNoCostMadeFromIt)
{
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(language);
        C_PVProjectIhm& screen = makeScreen();
        screen.project() = *TestSupport::makeSampleProject(2);
        screen.project().getPVFields().getField(1).getPVModule().setUnitCost(-1.0);
        screen.onAfterLoad();
        ASSERT_NE(screen.m_EconomicsSelector->m_ObjectsBrowser->value(), 0);
        // The model's answer: 18 modules at 180 and 20 at -1.
        ASSERT_DOUBLE_EQ(18 * 180.0 - 20.0, screen.project().getEconomicParameters().getModulesCost());
        C_EconomicParametersIhm& costs = *screen.m_EconomicsSelector->m_ObjectIhm;
        const C_ResultsIhm& results = *screen.m_ResultsIhm;
        for (const C_ValueOutputWidget* none :
             {costs.m_ModulesCostOutput, costs.m_TotalCostOutput, costs.m_TotalTTCOutput, costs.m_InvestmentOutput,
              costs.m_EuroPerWattOutputs[0], &results.totalInvestmentOutput(), &results.discountedEnergyCostOutput(),
              &results.netPresentValueOutput(), &results.paybackTimeOutput(), &results.internalRateOfReturnOutput(),
              &results.capitalEnrichmentRateOutput()})
            EXPECT_EQ(none->getText(), "") << none->label();
        // Two inverters at 1500: 3000, the balance of system too.
        EXPECT_EQ(costs.m_InvertersCostOutput->getText(), " 3 000.00");
        EXPECT_EQ(costs.m_BOSCostOutput->getText(), " 3 000.00");
        EXPECT_NE(results.yearACProductionOutput().getText(), "");
        // A line over the empty results names the price missing, and so does
        // the economics' notice; the words are the language's own.
        const std::string english = "The module \"SunPeak 250 M60\" does not give its price: the costs made from it "
                                    "and the economic results are empty. Give its price in the module's editor.";
        const std::string french = "Le module \xAB\xA0SunPeak 250 M60\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui "
                                   "en d\xE9pendent et les r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix "
                                   "dans l'\xE9" "diteur du module.";
        const std::string words = std::string(language) == "English" ? english : french;
        EXPECT_TRUE(results.missingCostsNotice().visible());
        EXPECT_EQ(results.missingCostsNotice().getLabel(), words);
        EXPECT_TRUE(costs.m_BasicNotice->visible());
        EXPECT_EQ(costs.m_BasicNotice->getLabel(), words);
        screen.m_Tabs->value(screen.m_ResultsPage);
        screenshot(std::string("module-without-price-results-") + language);
        screen.m_Tabs->value(screen.m_EconomicsPage);
        costs.m_Tabs->value(costs.m_CostsPage);
        screenshot(std::string("module-without-price-economics-costs-") + language);
        costs.m_Tabs->value(costs.m_BasicPage);
        screenshot(std::string("module-without-price-economics-basic-") + language);

        // The price given: the line goes.
        screen.project().getPVFields().getField(1).getPVModule().setUnitCost(180.0);
        screen.recompute();
        EXPECT_FALSE(results.missingCostsNotice().visible());
        EXPECT_NE(results.totalInvestmentOutput().getText(), "");
    }
}

// A stand-alone field whose battery is chosen in the field editor, then
// un-chosen (the user clicks below the lines of the battery list): with no
// battery chosen, no battery is counted or costed. The field holds none, the
// editor's strings and the field page show none, and the results page and
// the economics' costs count none.
TEST_F(ProjectRecompute, AnUnchosenBatteryIsNeitherCountedNorCosted)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(1);
    screen.project().setTypeId(3);
    screen.onAfterLoad();
    C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
    fields.fieldsList().select(1);
    fields.fieldsList().do_callback();
    fields.fieldPage().editButton().do_callback();
    C_PVField2Ihm& editor = fields.fieldPage().getFieldEditor();
    const C_Battery cell = opzsCell();
    editor.batterySelector().selectOrAddObject(cell);
    editor.batterySelector().do_callback();
    const C_PVField& field = screen.project().getPVFields().getField(0);
    ASSERT_EQ(field.getBattery().getName(), "OPzS 2 V 1000 Ah");
    ASSERT_GT(field.getBatteriesCount(), 0);
    ASSERT_GT(screen.project().getEconomicParameters().getBatteriesCost(), 0.0);

    Widget<Fl_Hold_Browser>& batteries = *editor.batterySelector().m_ObjectsBrowser;
    batteries.deselect();
    FltkTest::userEdit(batteries);
    editor.okButton().do_callback();

    EXPECT_EQ(field.getBatteriesCount(), 0);
    EXPECT_EQ(field.getSerialBatteriesCount(), 0);
    EXPECT_EQ(field.getParallelBatteriesCount(), 0);
    EXPECT_EQ(editor.serialBatteriesSlider().value(), 0.0);
    EXPECT_EQ(editor.parallelBatteriesSlider().value(), 0.0);
    EXPECT_EQ(fields.fieldPage().batteriesCountOutput().getText(), ProjectScreenTest::shown(0.0, 0));
    EXPECT_EQ(screen.m_ResultsIhm->totalBatteriesCountOutput().getText(), ProjectScreenTest::shown(0.0, 0));
    EXPECT_EQ(screen.project().getEconomicParameters().getBatteriesCost(), 0.0);
    EXPECT_EQ(screen.m_EconomicsSelector->m_ObjectIhm->m_BatteriesCostOutput->getText(),
              ProjectScreenTest::shown(0.0, 2));
    screen.m_Tabs->value(screen.m_ResultsPage);
    screenshot("project-screen-results-standalone-battery-unchosen");
}
} // namespace

