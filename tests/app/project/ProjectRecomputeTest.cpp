// The project screen's recompute step and its refresh of the results page:
// the page shows what the model computes for the same project built without
// the screen, with the conversions of the page (kWh per kWp, percent, kWp);
// what is left undefined shows an empty text; without a site and a station
// only the needs follow; the project's own members are never copied over.

#include "ProjectScreenTestSupport.h"

#include "screens/editors/C_PowerNeedsScenarioIhm.h"
#include "screens/results/C_ResultsIhm.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "support/ProjectSamples.h"

#include <memory>

namespace
{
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
} // namespace
