#pragma once
// Common set-up of the project screen's tests: the shell's dialog fixture
// (label type, English, private preferences, scripted dialogs, a recording
// document opener), plus a user database of its own, no splash, a data server
// address where nothing listens, and the default Earth model. The screen is
// built inside a main-window-sized window, as the main window holds it.

#include "app/dialogs/DialogsTestSupport.h"
#include "SampleProjectFile.h"

#include "app/project/C_PVProjectIhm.h"
#include "app/project/C_ProjectMainWindow.h"
#include "app/project/UserDataBaseSamples.h"
#include "screens/results/ResultsTestSupport.h"
#include "support/LocalHttpServer.h"
#include "support/Screenshot.h"

#include "screens/results/C_ResultsIhm.h"
#include "screens/results/charts/C_YearProductionNeedsGraphWidget.h"
#include "screens/results/widgets/C_GoNoGoWidget.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"

#include <FL/Fl_Double_Window.H>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ProjectScreenTest
{
// What a value output shows: nothing for a value that is not a number (a
// rate of return that does not exist).
inline std::string shown(double value, int decimals)
{
    return std::isfinite(value) ? ResultsTest::shownText(value, decimals) : std::string();
}

// Every figure of the results page against the model's figures of the
// reference project (built and computed without any screen). The reference
// is one whose every figure has a value: it has peak power and produces, each
// of its fields receives light on its plane, and its economics have a global
// cost. The figures of a project that does not are left empty, as the tests
// of such projects pin by hand (InstallationFiguresTest,
// ProjectProducingNothingTest, ModuleWithoutPowerTest).
inline void expectResultsOf(C_PVProject& reference, const C_ResultsIhm& page, const std::string& context)
{
    C_EconomicParameters& economics = reference.getEconomicParameters();
    const C_PVFieldsGroup& group = reference.getPVFields();
    const double D = group.getYearDCProduction();
    const double A = group.getYearACProduction();
    const double P = group.getPeakPower();
    const double Y = reference.getPowerNeedsScenario().getYearNeeds();

    ASSERT_GT(P, 0.0) << context;
    ASSERT_GT(A, 0.0) << context;
    ASSERT_NE(economics.getGlobalCost(), 0.0) << context;
    for (unsigned int i = 0; i < group.getFieldsCount(); ++i)
        ASSERT_GT(group.getField(static_cast<int>(i)).getYearPlaneIrradiation(), 0.0) << context << " field " << i;

    EXPECT_EQ(page.totalInvestmentOutput().getText(), shown(economics.getTotalInvestment(), 0)) << context;
    EXPECT_EQ(page.discountedEnergyCostOutput().getText(), shown(economics.getCGA(), 3)) << context;
    EXPECT_EQ(page.netPresentValueOutput().getText(), shown(economics.getVAN(), 0)) << context;
    EXPECT_EQ(page.internalRateOfReturnOutput().getText(), shown(economics.getTRI() * 100.0, 2)) << context;
    EXPECT_EQ(page.capitalEnrichmentRateOutput().getText(), shown(economics.getTEC(), 2)) << context;
    EXPECT_EQ(page.yearDCProductionOutput().getText(), shown(D, 0)) << context;
    EXPECT_EQ(page.yearACProductionOutput().getText(), shown(A, 0)) << context;
    EXPECT_EQ(page.yearNeedsOutput().getText(), shown(Y, 0)) << context;
    // Per kWp.
    EXPECT_EQ(page.yearDCSpecificProductionOutput().getText(), shown(D * 1000.0 / P, 0)) << context;
    EXPECT_EQ(page.yearACSpecificProductionOutput().getText(), shown(1000.0 * A / P, 0)) << context;
    EXPECT_EQ(page.systemKCoefficientOutput().getText(), shown(group.getSystemKCoefficient() * 100.0, 2)) << context;
    EXPECT_EQ(page.peakPowerOutput().getText(), shown(P * 0.001, 2)) << context;
    EXPECT_EQ(page.totalModulesCountOutput().getText(), shown(group.getModulesCount(), 0)) << context;

    const std::string over = " / " + std::to_string(group.getFieldsCount());
    EXPECT_EQ(page.inverterInputCurrentLight().getText(),
              std::to_string(group.getInverterCurrentValidFieldsCount()) + over)
        << context;
    EXPECT_EQ(page.inverterInputVoltageLight().getText(),
              std::to_string(group.getInverterVoltageValidFieldsCount()) + over)
        << context;
    EXPECT_EQ(page.inputVoltageLight().getText(), std::to_string(group.getInputVoltageValidFieldsCount()) + over)
        << context;
    EXPECT_EQ(page.inverterPowerRatioLight().getText(),
              std::to_string(group.getValidPowerRatioFieldsCount()) + over)
        << context;
    EXPECT_EQ(page.needsCoverageLight().indicator().color(), A >= Y ? FL_GREEN : FL_RED) << context;

    const std::vector<double> production = page.yearChart().getProduction();
    const std::vector<double> needs = page.yearChart().getNeeds();
    ASSERT_EQ(production.size(), 12u) << context;
    ASSERT_EQ(needs.size(), 12u) << context;
    for (int month = 0; month < 12; ++month)
    {
        EXPECT_DOUBLE_EQ(production[month], group.getMonthACProduction(month)) << context << " month " << month;
        EXPECT_DOUBLE_EQ(needs[month], reference.getPowerNeedsScenario().getMonthNeeds(month))
            << context << " month " << month;
    }
}

// The results page of a project of no field: nothing produced, worked by
// hand: no peak power, no energy, no production per kWp nor K coefficient,
// no cost per kWh of nothing, no field to count sound, and the year's needs.
inline void expectNothingProduced(const C_PVProject& project, const C_ResultsIhm& page, const std::string& context)
{
    ASSERT_EQ(project.getPVFields().getFieldsCount(), 0u) << context;
    EXPECT_EQ(page.peakPowerOutput().getText(), " 0.00") << context;
    EXPECT_EQ(page.totalModulesCountOutput().getText(), " 0") << context;
    EXPECT_EQ(page.yearDCProductionOutput().getText(), " 0") << context;
    EXPECT_EQ(page.yearACProductionOutput().getText(), " 0") << context;
    for (const C_ValueOutputWidget* none :
         {&page.yearDCSpecificProductionOutput(), &page.yearACSpecificProductionOutput(),
          &page.systemKCoefficientOutput(), &page.discountedEnergyCostOutput()})
        EXPECT_EQ(none->getText(), "") << context << " " << none->label();
    EXPECT_EQ(page.yearNeedsOutput().getText(), shown(project.getPowerNeedsScenario().getYearNeeds(), 0)) << context;
    for (const C_GoNoGoWidget* light : {&page.inverterInputCurrentLight(), &page.inverterInputVoltageLight(),
                                        &page.inputVoltageLight(), &page.inverterPowerRatioLight()})
        EXPECT_EQ(light->getText(), "0 / 0") << context;
    for (double month : page.yearChart().getProduction())
        EXPECT_EQ(month, 0.0) << context;
}

class Fixture : public DialogsTest::Fixture
{
protected:
    void SetUp() override
    {
        Fl::lock();
        DialogsTest::Fixture::SetUp();
        ResultsTest::keepDefaultEarth();
        C_OrventaPreferences::setUserDataBasePath(m_DataBase.path());
        C_OrventaPreferences::setShowSplashScreenOnStartup(false);
        C_OrventaPreferences::setDBServerUrl("http://127.0.0.1:" + std::to_string(TestSupport::unusedLocalPort()));
    }
    void TearDown() override
    {
        m_Window.reset();
        DialogsTest::Fixture::TearDown();
        Fl::unlock();
    }

    // Builds the screen in a window of the main window's size.
    C_PVProjectIhm& makeScreen()
    {
        m_Window.reset(new Fl_Double_Window(1000, 710, "Orventa v9.4"));
        m_Screen = new C_PVProjectIhm();
        m_Window->end();
        return *m_Screen;
    }

    // Builds the screen and reads a project into it as the open command
    // does (the shipped sample unless a file is named).
    C_PVProjectIhm& openProject(const std::string& file = ProjectTest::sampleProjectFile())
    {
        C_PVProjectIhm& screen = makeScreen();
        screen.onBeforeLoad();
        screen.project().loadFromBinaryFile(file);
        screen.onAfterLoad();
        return screen;
    }

    void showWindow() { FltkTest::showAndWait(*m_Window); }

    void screenshot(const std::string& name)
    {
        showWindow();
        TestSupport::writeScreenshot(*m_Window, name);
    }

    // Chooses the type of that id in the type choice, as the user does.
    void chooseType(unsigned int typeId)
    {
        Fl_Choice& choice = *m_Screen->typeChoice();
        for (int i = 0; i < choice.size(); ++i)
        {
            const Fl_Menu_Item& item = choice.menu()[i];
            if (item.text != nullptr && reinterpret_cast<std::uintptr_t>(item.user_data()) == typeId)
            {
                choice.value(i);
                choice.do_callback();
                return;
            }
        }
        FAIL() << "no project type " << typeId;
    }

    void chooseCurrentType(int index)
    {
        m_Screen->m_CurrentTypeChoice->value(index);
        m_Screen->m_CurrentTypeChoice->do_callback();
    }

    // Types a value into a value input, as the user does (the value and the callback).
    static void enter(Fl_Value_Input& input, double value)
    {
        input.value(value);
        input.do_callback();
    }

    // The labels of the pages of the tab set, in tab order.
    std::vector<std::string> tabTitles() const
    {
        std::vector<std::string> titles;
        for (int i = 0; i < m_Screen->m_Tabs->children(); ++i)
            titles.push_back(static_cast<Widget<Fl_Group>*>(m_Screen->m_Tabs->child(i))->getLabel());
        return titles;
    }

    TestSupport::TemporaryDirectory m_DataBase;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_PVProjectIhm* m_Screen = nullptr;
};

// A new project's screen over a user database holding the shipped samples,
// as the program puts them in a new user's database.
class SeededFixture : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        ASSERT_TRUE(UserDataBaseSamples::seedUserDataBase());
    }
};

// The project screen in the program's main window, shown, holding the project
// of m_ProjectFile as the load command reads it.
class MainWindowFixture : public Fixture
{
protected:
    void TearDown() override
    {
        m_MainWindow.reset();
        Fixture::TearDown();
    }

    // A new main window holding the project just read from its file.
    C_PVProjectIhm& open()
    {
        m_MainWindow.reset();
        m_MainWindow.reset(new C_ProjectMainWindow());
        FltkTest::showAndWait(m_MainWindow->window());
        EXPECT_TRUE(m_MainWindow->loadProject(m_ProjectFile));
        return m_MainWindow->screen();
    }

    Fl_Window& window() { return m_MainWindow->window(); }

    std::unique_ptr<C_ProjectMainWindow> m_MainWindow;
    std::string m_ProjectFile;
};

// What the results page shows of the figures that the fields' power makes:
// the peak power, the productions, the K coefficient and the costs made of them.
inline std::vector<std::string> powerFigures(const C_ResultsIhm& page)
{
    return {page.peakPowerOutput().getText(),
            page.yearDCProductionOutput().getText(),
            page.yearACProductionOutput().getText(),
            page.yearDCSpecificProductionOutput().getText(),
            page.yearACSpecificProductionOutput().getText(),
            page.systemKCoefficientOutput().getText(),
            page.totalInvestmentOutput().getText(),
            page.discountedEnergyCostOutput().getText(),
            page.netPresentValueOutput().getText()};
}
} // namespace ProjectScreenTest
