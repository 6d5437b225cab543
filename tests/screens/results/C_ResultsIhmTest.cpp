// The results page: its layout and texts, the figures of a computed sample
// project as the model gives them, indicators the model cannot give, the
// validity lights, what each kind of project shows, and the two buttons.
#include <gtest/gtest.h>

#include "screens/results/C_ResultsIhm.h"

#include "ResultsTestSupport.h"
#include "charts/ChartTestSupport.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "model/pv/EconomicFormulas.h"
#include "screens/results/C_PVFieldsGroupNeedsResultIhm.h"
#include "screens/results/C_PVFieldsGroupResult2Ihm.h"
#include "screens/results/charts/C_YearProductionNeedsGraphWidget.h"
#include "screens/results/widgets/C_GoNoGoWidget.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "support/ProjectSamples.h"
#include "support/Screenshot.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <functional>
#include <limits>
#include <memory>

namespace
{
// Not-a-number and infinity are what floating-point divisions by zero yield; the tests feed them
// to the page's setters directly.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Puts the page into a host window, so that it can be shown and captured. Each test gets a new
// page without a group.
class ResultsPage : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ResultsTest::keepDefaultEarth(); }

    // Constructing an Fl_Window makes it the current group, so the page created in the body
    // becomes its child without an explicit add().
    ResultsPage() : m_Window(0, 0, 990, 610, "Results")
    {
        m_Page = new C_ResultsIhm();
        // Closes the group, so that widgets created later in a test do not land in this window.
        m_Window.end();
    }
    ~ResultsPage() override
    {
        // The two result windows are top-level windows and do not disappear with m_Window, so they
        // are hidden one by one before the page goes.
        m_Page->comparisonWindow().hide();
        m_Page->hourlyNeedsWindow().hide();
        m_Window.hide();
    }

    Fl_Window m_Window;
    // Not deleted here: as a child of m_Window the page is destroyed together with it.
    C_ResultsIhm* m_Page;
};

// One row per figure on the page. The accessor is held as a pointer to a member function, so that
// one loop can check position, label key and number of decimals.
struct OutputCase
{
    C_ValueOutputWidget& (C_ResultsIhm::*output)() const;
    int x;
    int y;
    const char* key;
    int decimals;
};

// The rows form two columns, economic figures at x = 785 and production figures at x = 285, 30
// pixels apart. The decimals also select the expected zero text in the starting-state test, so
// they must stay within 0 to 3.
const OutputCase OUTPUTS[] = {
    {&C_ResultsIhm::totalInvestmentOutput, 785, 40, "LABEL_TOTALINVESTMENT", 0},
    {&C_ResultsIhm::discountedEnergyCostOutput, 785, 70, "LABEL_CGA", 3},
    {&C_ResultsIhm::netPresentValueOutput, 785, 100, "LABEL_VAN", 0},
    {&C_ResultsIhm::paybackTimeOutput, 785, 130, "LABEL_TR", 0},
    {&C_ResultsIhm::internalRateOfReturnOutput, 785, 160, "LABEL_TRI", 2},
    {&C_ResultsIhm::capitalEnrichmentRateOutput, 785, 190, "LABEL_TEC", 2},
    {&C_ResultsIhm::totalBatteriesCountOutput, 285, 280, "LABEL_TOTALBATTERIESCOUNT", 0},
    {&C_ResultsIhm::totalModulesCountOutput, 285, 310, "LABEL_TOTALMODULESCOUNT", 0},
    {&C_ResultsIhm::peakPowerOutput, 285, 340, "LABEL_PCRETE", 2},
    {&C_ResultsIhm::yearDCProductionOutput, 285, 370, "LABEL_YEARDCPRODUCTION", 0},
    {&C_ResultsIhm::yearACProductionOutput, 285, 400, "LABEL_YEARACPRODUCTION", 0},
    {&C_ResultsIhm::yearNeedsOutput, 285, 430, "LABEL_YEARNEEDS", 0},
    {&C_ResultsIhm::yearDCSpecificProductionOutput, 285, 460, "LABEL_YEARDCSPECIFICPRODUCTION", 0},
    {&C_ResultsIhm::yearACSpecificProductionOutput, 285, 490, "LABEL_YEARACSPECIFICPRODUCTION", 0},
    {&C_ResultsIhm::systemKCoefficientOutput, 285, 520, "LABEL_KSYSTEM", 2},
};

// No x is stored, because the lights share one column at 330.
struct LightCase
{
    C_GoNoGoWidget& (C_ResultsIhm::*light)() const;
    int y;
    const char* key;
};

// The order matters. The first four lights count fields and are matched by index with the setters
// in the validity test; loops up to 4 leave out the last one, which only says yes or no.
const LightCase LIGHTS[] = {
    {&C_ResultsIhm::inverterInputCurrentLight, 40, "LABEL_UPS_INPUT_CURRENT"},
    {&C_ResultsIhm::inverterInputVoltageLight, 70, "LABEL_UPS_INPUT_TENSION"},
    {&C_ResultsIhm::inverterPowerRatioLight, 100, "LABEL_UPS_POWERRATIO"},
    {&C_ResultsIhm::inputVoltageLight, 130, "LABEL_INPUT_TENSION"},
    {&C_ResultsIhm::needsCoverageLight, 160, "LABEL_NEEDSCOVERAGE"},
};
} // namespace

TEST_F(ResultsPage, BuildsItsLayoutWithItsTexts)
{
    EXPECT_EQ(0, m_Page->x());
    EXPECT_EQ(0, m_Page->y());
    EXPECT_EQ(990, m_Page->w());
    EXPECT_EQ(610, m_Page->h());
    EXPECT_TRUE(m_Page->getLabel().empty());

    struct Frame
    {
        int x, y, w, h;
        const char* key;
    };
    // The frames are looked up among the page's children by their exact rectangle, and then
    // checked for box, alignment and label.
    const Frame frames[] = {{15, 20, 450, 210, "LABEL_VALIDITY_INDICATORS"},
                            {485, 20, 490, 210, "LABEL_ECONOMICRESULTS"},
                            {15, 250, 450, 360, "LABEL_PRODUCTIONRESULTS"}};
    int found = 0;
    for (int i = 0; i < m_Page->children(); ++i)
        for (const Frame& f : frames)
        {
            Fl_Widget& w = *m_Page->child(i);
            if (w.x() == f.x && w.y() == f.y && w.w() == f.w && w.h() == f.h)
            {
                ++found;
                EXPECT_EQ(FL_ENGRAVED_FRAME, w.box()) << f.key;
                EXPECT_EQ(FL_ALIGN_TOP | FL_ALIGN_LEFT, static_cast<int>(w.align())) << f.key;
                // The cast relies on the frames being Widget<Fl_Group> objects; it is reached only
                // for a child whose rectangle matches one of the three.
                EXPECT_EQ(m_Page->getString(f.key), static_cast<Widget<Fl_Group>&>(w).getLabel());
            }
        }
    // Without this count a missing or moved frame would go unnoticed, as the checks in the loop
    // run only on a match.
    EXPECT_EQ(3, found);

    for (const LightCase& c : LIGHTS)
    {
        SCOPED_TRACE(c.key);
        C_GoNoGoWidget& light = (m_Page->*c.light)();
        EXPECT_EQ(330, light.x());
        EXPECT_EQ(c.y, light.y());
        EXPECT_EQ(50, light.w());
        EXPECT_EQ(25, light.h());
        EXPECT_EQ(m_Page->getString(c.key), light.getTitle());
    }
    for (const OutputCase& c : OUTPUTS)
    {
        SCOPED_TRACE(c.key);
        C_ValueOutputWidget& output = (m_Page->*c.output)();
        EXPECT_EQ(c.x, output.x());
        EXPECT_EQ(c.y, output.y());
        EXPECT_EQ(177, output.w());
        EXPECT_EQ(25, output.h());
        EXPECT_EQ(c.decimals, output.getPrecision());
        EXPECT_EQ(FL_ALIGN_LEFT, output.align());
        EXPECT_EQ(m_Page->getString(c.key), output.getLabel());
    }

    // The chart covers x 485 to 975 and y 250 to 610. The two buttons, at x 875 to 965 and y 470
    // to 560, lie inside it.
    EXPECT_EQ(485, m_Page->yearChart().x());
    EXPECT_EQ(250, m_Page->yearChart().y());
    EXPECT_EQ(490, m_Page->yearChart().w());
    EXPECT_EQ(360, m_Page->yearChart().h());
    struct ButtonCase
    {
        Widget<Fl_Button>& button;
        int y;
        const char* key;
    };
    // The buttons overlap the chart, and FLTK draws children in the order of their index, so each
    // button needs a higher index than the chart to stay visible.
    for (const ButtonCase& c : {ButtonCase{m_Page->comparisonButton(), 470, "LABEL_SPECIFICPRODUCTIBLEGRAPH"},
                                ButtonCase{m_Page->hourlyNeedsButton(), 520, "LABEL_MONTHGRAPH"}})
    {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(875, c.button.x());
        EXPECT_EQ(c.y, c.button.y());
        EXPECT_EQ(90, c.button.w());
        EXPECT_EQ(40, c.button.h());
        EXPECT_EQ(FL_PLASTIC_UP_BOX, c.button.box());
        // Only the wrap bit is tested, so other alignment flags may be set as well.
        EXPECT_TRUE(c.button.align() & FL_ALIGN_WRAP);
        EXPECT_EQ(m_Page->getString(c.key), c.button.getLabel());
        // Drawn over the chart: built after it.
        EXPECT_GT(m_Page->find(c.button), m_Page->find(m_Page->yearChart()));
    }

    // The two result windows: separate, hidden, modal top-level windows.
    for (Fl_Window* window : {static_cast<Fl_Window*>(&m_Page->hourlyNeedsWindow()),
                              static_cast<Fl_Window*>(&m_Page->comparisonWindow())})
    {
        EXPECT_EQ(nullptr, window->parent());
        EXPECT_FALSE(window->shown());
        EXPECT_TRUE(window->modal());
    }
}

TEST_F(ResultsPage, StartsWithZerosRedLightsAndNoGroup)
{
    EXPECT_EQ(nullptr, m_Page->getFieldsGroup());
    for (const OutputCase& c : OUTPUTS)
    {
        // Indexed by the number of decimals: a figure with 3 decimals starts as " 0.000". The
        // leading space belongs to the displayed text.
        const char* zero[] = {" 0", " 0.0", " 0.00", " 0.000"};
        EXPECT_EQ(zero[c.decimals], (m_Page->*c.output)().getText()) << c.key;
    }
    for (const LightCase& c : LIGHTS)
    {
        // A light that has not yet been given a result is red and has no text; it differs from the
        // green 0 / 0 of a project without fields.
        EXPECT_EQ(FL_RED, (m_Page->*c.light)().indicator().color()) << c.key;
        EXPECT_TRUE((m_Page->*c.light)().getText().empty()) << c.key;
    }
}

TEST_F(ResultsPage, ValidityLightsCountPassingFieldsAgainstTheFields)
{
    struct Case
    {
        int fields;
        unsigned int passing;
        const char* text;
        Fl_Color colour;
    };
    // A light is green when the passing number equals the number of fields: 2 of 3 is red, 3 of 3
    // green. The rule also makes 0 of 0 green.
    const Case cases[] = {
        {0, 0, "0 / 0", FL_GREEN}, // no field: nothing fails
        {3, 2, "2 / 3", FL_RED},
        {3, 3, "3 / 3", FL_GREEN},
        {1, 0, "0 / 1", FL_RED},
        {12, 12, "12 / 12", FL_GREEN},
    };
    // Held as functions: g++'s undefined-behaviour checker misreads a call
    // through an array of member pointers.
    const std::function<void(C_ResultsIhm&, unsigned int)> setters[] = {
        &C_ResultsIhm::setInverterInputCurrentValidity, &C_ResultsIhm::setInverterInputVoltageValidity,
        &C_ResultsIhm::setInverterPowerRatioValidity, &C_ResultsIhm::setInputVoltageValidity};
    // Five cases on four lights. The index k picks the setter and the light together, so a setter
    // wired to the wrong light fails here.
    for (const Case& c : cases)
        for (int k = 0; k < 4; ++k)
        {
            SCOPED_TRACE(c.text);
            SCOPED_TRACE(LIGHTS[k].key);
            // The number of fields is given to the page once; the setters receive only the passing
            // number, and the text takes its right-hand figure from the page.
            m_Page->setFieldsCount(c.fields);
            setters[k](*m_Page, c.passing);
            EXPECT_EQ(c.text, (m_Page->*LIGHTS[k].light)().getText());
            EXPECT_EQ(c.colour, (m_Page->*LIGHTS[k].light)().indicator().color());
        }

    // Coverage is a plain yes or no, so the colour changes while the text stays empty.
    m_Page->setNeedsCoverage(true);
    EXPECT_EQ(FL_GREEN, m_Page->needsCoverageLight().indicator().color());
    EXPECT_TRUE(m_Page->needsCoverageLight().getText().empty());
    m_Page->setNeedsCoverage(false);
    EXPECT_EQ(FL_RED, m_Page->needsCoverageLight().indicator().color());
}

TEST_F(ResultsPage, IndicatorsTheModelCannotGiveShowAnEmptyText)
{
    struct Case
    {
        std::function<void(C_ResultsIhm&, const double&)> setter; // as the setters above
        C_ValueOutputWidget& (C_ResultsIhm::*output)() const;
        double value;
        const char* shown;
    };
    // Rates come in as fractions and are shown as percentages: 0.0625 becomes 6.25. Figures are
    // cut, not rounded: 16.62 years shows 16, and -12345.9 shows -12 345. A payback of 0 is a real
    // figure, whereas a negative one, NO_PAYBACK, NaN and the infinities leave the output empty.
    const Case cases[] = {
        {&C_ResultsIhm::setInternalRateOfReturn, &C_ResultsIhm::internalRateOfReturnOutput, 0.0625, " 6.25"},
        {&C_ResultsIhm::setInternalRateOfReturn, &C_ResultsIhm::internalRateOfReturnOutput, -0.0312, " -3.12"},
        {&C_ResultsIhm::setInternalRateOfReturn, &C_ResultsIhm::internalRateOfReturnOutput, NaN, ""},
        {&C_ResultsIhm::setPaybackTime, &C_ResultsIhm::paybackTimeOutput, 16.62, " 16"},
        {&C_ResultsIhm::setPaybackTime, &C_ResultsIhm::paybackTimeOutput, 0.0, " 0"},
        {&C_ResultsIhm::setPaybackTime, &C_ResultsIhm::paybackTimeOutput, EconomicFormulas::NO_PAYBACK, ""},
        {&C_ResultsIhm::setPaybackTime, &C_ResultsIhm::paybackTimeOutput, -4.0, ""},
        {&C_ResultsIhm::setPaybackTime, &C_ResultsIhm::paybackTimeOutput, NaN, ""},
        // Specific productions over a peak power of 0, and other divisions the model leaves open.
        {&C_ResultsIhm::setYearDCSpecificProduction, &C_ResultsIhm::yearDCSpecificProductionOutput, Inf, ""},
        {&C_ResultsIhm::setYearACSpecificProduction, &C_ResultsIhm::yearACSpecificProductionOutput, NaN, ""},
        {&C_ResultsIhm::setCapitalEnrichmentRate, &C_ResultsIhm::capitalEnrichmentRateOutput, -Inf, ""},
        {&C_ResultsIhm::setDiscountedEnergyCost, &C_ResultsIhm::discountedEnergyCostOutput, 0.1234, " 0.123"},
        {&C_ResultsIhm::setNetPresentValue, &C_ResultsIhm::netPresentValueOutput, -12345.9, " -12 345"},
        {&C_ResultsIhm::setTotalInvestment, &C_ResultsIhm::totalInvestmentOutput, 1234567.8, " 1 234 567"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        c.setter(*m_Page, c.value);
        EXPECT_EQ(c.shown, (m_Page->*c.output)().getText());
    }
    // The module count has an integer setter, which does not fit the table's signature, so it is
    // checked on its own.
    m_Page->setTotalModulesCount(54);
    EXPECT_EQ(" 54", m_Page->totalModulesCountOutput().getText());
}

TEST_F(ResultsPage, ShowsTheFiguresOfAComputedProject)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(3);
    C_PVFieldsGroup& group = project->getPVFields();
    C_EconomicParameters& economics = project->getEconomicParameters();
    C_PowerNeedsScenario& needs = project->getPowerNeedsScenario();
    // Hands the project's computed figures to the page; from here on the model's getters give the
    // expected values and the outputs the displayed ones.
    ResultsTest::pushResults(*m_Page, *project);

    // Peak power: 9 + 10 + 11 strings of two 250 W modules.
    EXPECT_DOUBLE_EQ(15000.0, group.getPeakPower());
    // The 30 strings make 60 modules, and 60 x 250 W = 15000 W, shown in kWp with two decimals.
    EXPECT_EQ(" 15.00", m_Page->peakPowerOutput().getText());
    EXPECT_EQ(" 60", m_Page->totalModulesCountOutput().getText());

    const double dc = group.getYearDCProduction();
    const double ac = group.getYearACProduction();
    // Makes sure that the sample really produces energy, as zeros would make the comparisons below
    // meaningless. DC must also exceed AC, so that swapped outputs are noticed.
    ASSERT_GT(dc, 10000.0);
    ASSERT_GT(dc, ac);
    struct Case
    {
        C_ValueOutputWidget& (C_ResultsIhm::*output)() const;
        double value;
        int decimals;
    };
    // The expected values are in the page's units: the K coefficient is multiplied by 100, and the
    // yearly energies are divided by 15 kWp to get specific productions.
    const Case cases[] = {
        {&C_ResultsIhm::yearDCProductionOutput, dc, 0},
        {&C_ResultsIhm::yearACProductionOutput, ac, 0},
        {&C_ResultsIhm::yearNeedsOutput, needs.getYearNeeds(), 0},
        // kWh per kWp of the 15 kWp.
        {&C_ResultsIhm::yearDCSpecificProductionOutput, dc / 15.0, 0},
        {&C_ResultsIhm::yearACSpecificProductionOutput, ac / 15.0, 0},
        {&C_ResultsIhm::systemKCoefficientOutput, 100.0 * group.getSystemKCoefficient(), 2},
        {&C_ResultsIhm::totalInvestmentOutput, economics.getTotalInvestment(), 0},
        {&C_ResultsIhm::discountedEnergyCostOutput, economics.getCGA(), 3},
        {&C_ResultsIhm::netPresentValueOutput, economics.getVAN(), 0},
        {&C_ResultsIhm::capitalEnrichmentRateOutput, economics.getTEC(), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultsTest::shownText(c.value, c.decimals), (m_Page->*c.output)().getText()) << c.value;

    // The fridge and the evening lights: 0.15 kW x 0.4 x 24 h + 6 x 0.06 kW x 5 h a day.
    EXPECT_NEAR(365.0 * (0.15 * 0.4 * 24.0 + 6 * 0.06 * 5.0), needs.getYearNeeds(), 1e-9);
    // The needs come to 1.44 + 1.8 = 3.24 kWh a day, or 1182.6 kWh a year, which the sample
    // project covers.
    EXPECT_EQ(FL_GREEN, m_Page->needsCoverageLight().indicator().color());

    const double payback = economics.getTRA();
    const double rate = economics.getTRI();
    // Whether the sample repays itself is left to the model. Either way the page must follow it: a
    // figure when there is a payback time or a rate, an empty text when there is none.
    if (payback < EconomicFormulas::NO_PAYBACK)
        EXPECT_EQ(ResultsTest::shownText(payback, 0), m_Page->paybackTimeOutput().getText());
    else
        EXPECT_EQ("", m_Page->paybackTimeOutput().getText());
    if (std::isnan(rate))
        EXPECT_EQ("", m_Page->internalRateOfReturnOutput().getText());
    else
        EXPECT_EQ(ResultsTest::shownText(100.0 * rate, 2), m_Page->internalRateOfReturnOutput().getText());

    // The right-hand part of the light texts. The passing counts come from the group, so the test
    // does not fix how many of the sample fields pass.
    const std::string count = std::to_string(group.getFieldsCount());
    EXPECT_EQ(std::to_string(group.getValidPowerRatioFieldsCount()) + " / " + count,
              m_Page->inverterPowerRatioLight().getText());
    EXPECT_EQ(std::to_string(group.getInverterCurrentValidFieldsCount()) + " / " + count,
              m_Page->inverterInputCurrentLight().getText());
    EXPECT_EQ(group.getMonthACProductions(), m_Page->yearChart().getProduction());
    EXPECT_EQ(needs.getMonthNeeds(), m_Page->yearChart().getNeeds());
    // Addresses are compared: the page and its hourly window must refer to the project's own
    // group, not to a copy that would miss later changes.
    EXPECT_EQ(&group, m_Page->getFieldsGroup());
    EXPECT_EQ(&group, m_Page->hourlyNeedsWindow().getFieldsGroup());

    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "ResultsIhm");
}

TEST_F(ResultsPage, SalesThatNeverRepayShowNoPaybackAndNoRateOfReturn)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    C_EconomicParameters& economics = project->getEconomicParameters();
    // A selling price this low brings in too little to ever repay the investment.
    economics.setPrixVenteAC(0.001);
    // These are preconditions of the test. If the model still found a payback time or a rate, the
    // empty texts below would be the wrong expectation, so the test stops here.
    ASSERT_EQ(EconomicFormulas::NO_PAYBACK, economics.getTRA());
    ASSERT_TRUE(std::isnan(economics.getTRI()));
    ResultsTest::pushResults(*m_Page, *project);
    EXPECT_EQ("", m_Page->paybackTimeOutput().getText());
    EXPECT_EQ("", m_Page->internalRateOfReturnOutput().getText());
    EXPECT_EQ(ResultsTest::shownText(economics.getVAN(), 0), m_Page->netPresentValueOutput().getText());
    // Character 0 is the leading space, so the minus sign of a negative value is at index 1.
    EXPECT_EQ('-', m_Page->netPresentValueOutput().getText()[1]);
}

TEST_F(ResultsPage, AProjectWithoutFieldsShowsNoSpecificProduction)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(0);
    ResultsTest::pushResults(*m_Page, *project);
    EXPECT_EQ(" 0.00", m_Page->peakPowerOutput().getText());
    EXPECT_EQ(" 0", m_Page->yearDCProductionOutput().getText());
    // The peak power is 0 here, so the production per kWp has no value and stays empty, while the
    // productions themselves are plain zeros.
    EXPECT_EQ("", m_Page->yearDCSpecificProductionOutput().getText());
    EXPECT_EQ("", m_Page->yearACSpecificProductionOutput().getText());
    EXPECT_EQ(" 0.00", m_Page->systemKCoefficientOutput().getText());
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ("0 / 0", (m_Page->*LIGHTS[k].light)().getText());
        EXPECT_EQ(FL_GREEN, (m_Page->*LIGHTS[k].light)().indicator().color());
    }
    // The four counting lights are green since no field fails, but without any production the
    // needs are not covered.
    EXPECT_EQ(FL_RED, m_Page->needsCoverageLight().indicator().color());
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "ResultsIhm_NoField");
}

TEST_F(ResultsPage, ShowsOnlyTheResultsOfTheKindOfProject)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
    C_PVFieldsGroup& group = project->getPVFields();
    // The battery count on display is the sum over the fields, 8 + 4 = 12.
    group.getField(0).setBatteriesCount(8);
    group.getField(1).setBatteriesCount(4);
    m_Page->setFieldsGroup(&group);
    struct Case
    {
        unsigned int type;
        unsigned int current;
        bool batteries;
        bool sales;
        bool alternating;
    };
    // Batteries appear for types 2 and 3, and the sales figures for every listed type except 3.
    // The inverter lights and AC figures appear only for current 0; current 2 hides them just as 1
    // does. The two settings act independently.
    const Case cases[] = {
        {0, 0, false, true, true}, {1, 0, false, true, true}, {2, 0, true, true, true}, {3, 0, true, false, true},
        {0, 1, false, true, false}, {3, 1, true, false, false}, {2, 2, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.current);
        project->setTypeId(c.type);
        project->setOutputCurrentType(c.current);
        // A change of type or current in the project reaches the page only through this call. It
        // also has to fill in the battery count, since no results have been pushed at this point.
        m_Page->updateVisibleResults();
        EXPECT_EQ(c.batteries, m_Page->totalBatteriesCountOutput().visible());
        if (c.batteries)
        {
            EXPECT_EQ(" 12", m_Page->totalBatteriesCountOutput().getText());
        }
        for (auto output : {&C_ResultsIhm::netPresentValueOutput, &C_ResultsIhm::paybackTimeOutput,
                            &C_ResultsIhm::internalRateOfReturnOutput, &C_ResultsIhm::capitalEnrichmentRateOutput})
            EXPECT_EQ(c.sales, (m_Page->*output)().visible());
        // Investment and energy cost do not depend on sales, so they stay visible in each case,
        // like the DC figures and the coverage light below.
        EXPECT_TRUE(m_Page->totalInvestmentOutput().visible());
        EXPECT_TRUE(m_Page->discountedEnergyCostOutput().visible());
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(c.alternating, (m_Page->*LIGHTS[k].light)().visible()) << LIGHTS[k].key;
        EXPECT_EQ(c.alternating, m_Page->yearACProductionOutput().visible());
        EXPECT_EQ(c.alternating, m_Page->yearACSpecificProductionOutput().visible());
        EXPECT_TRUE(m_Page->needsCoverageLight().visible());
        EXPECT_TRUE(m_Page->yearDCProductionOutput().visible());
        EXPECT_TRUE(m_Page->yearDCSpecificProductionOutput().visible());
    }
    // The loop leaves the project at type 2 and current 2; the screenshot needs type 3 with
    // current 1, set again here before the results are pushed.
    project->setTypeId(3);
    project->setOutputCurrentType(1);
    m_Page->updateVisibleResults();
    ResultsTest::pushResults(*m_Page, *project);
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "ResultsIhm_StandAloneDC");
}

TEST_F(ResultsPage, ButtonsOpenTheResultWindowsWithTheGroup)
{
    // Without a group neither window opens.
    m_Page->comparisonButton().do_callback();
    // The page still has no group, so both callbacks must return without opening or using one.
    m_Page->hourlyNeedsButton().do_callback();
    EXPECT_FALSE(m_Page->comparisonWindow().shown());
    EXPECT_FALSE(m_Page->hourlyNeedsWindow().shown());

    // An empty group opens the hourly window only.
    std::unique_ptr<C_PVProject> empty = TestSupport::makeSampleProject(0);
    // With a group that has no field there is nothing to compare, so the comparison window stays
    // closed, while the hourly window can still open.
    m_Page->setFieldsGroup(&empty->getPVFields());
    m_Page->comparisonButton().do_callback();
    EXPECT_FALSE(m_Page->comparisonWindow().shown());
    m_Page->hourlyNeedsButton().do_callback();
    EXPECT_TRUE(m_Page->hourlyNeedsWindow().shown());
    // The Ok button has to close the window, so that the next part of the test starts with both
    // windows hidden.
    m_Page->hourlyNeedsWindow().okButton().do_callback();
    EXPECT_FALSE(m_Page->hourlyNeedsWindow().visible());

    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
    // The page now points to another project. The first one stays alive until the end of the test,
    // so the page never holds a pointer to a destroyed group during the switch.
    m_Page->setFieldsGroup(&project->getPVFields());
    m_Page->comparisonButton().do_callback();
    EXPECT_TRUE(m_Page->comparisonWindow().shown());
    // The window receives the group when it is opened, and its first list shows both of the
    // group's fields.
    EXPECT_EQ(&project->getPVFields(), m_Page->comparisonWindow().getFieldsGroup());
    EXPECT_EQ(2, m_Page->comparisonWindow().firstFieldList().size());
    m_Page->comparisonWindow().okButton().do_callback();
    EXPECT_FALSE(m_Page->comparisonWindow().visible());
}

TEST_F(ResultsPage, FollowsTheLanguage)
{
    // The fixture built the page before this line, so the texts checked below show that existing
    // widgets are labelled again when the language changes.
    ChartTest::Language french("Francais");
    // The labels are single-byte text in Windows-1252, where E9 is an accented e and 80 the euro
    // sign. The page's first child is the frame around the lights.
    EXPECT_EQ("Indicateurs de validit\xE9", m_Page->child(0) == nullptr ? "" : static_cast<Widget<Fl_Group>*>(m_Page->child(0))->getLabel());
    EXPECT_EQ("Investissement net (\x80)", m_Page->totalInvestmentOutput().getLabel());
    EXPECT_EQ("Comparer les champs", m_Page->comparisonButton().getLabel());
    EXPECT_EQ(m_Page->getString("LABEL_NEEDSCOVERAGE"), m_Page->needsCoverageLight().getTitle());
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
    ResultsTest::pushResults(*m_Page, *project);
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "ResultsIhm_Francais");
}

namespace
{
// Whether a figure's text shows whole in its output, measured as FLTK draws it.
void expectShownWhole(const C_ValueOutputWidget& output, const std::string& what)
{
    // fl_width() measures in the current font, so the output's own font and size have to be set
    // first.
    fl_font(output.textfont(), output.textsize());
    const int needed = static_cast<int>(fl_width(output.value()));
    // The space left for the text: the width less the borders of the box and a further 2 pixels. A
    // text exactly that wide still passes.
    const int room = output.w() - Fl::box_dw(output.box()) - 2;
    EXPECT_LE(needed, room) << what << ": \"" << output.getText() << "\"";
}
} // namespace

// The largest field the field editor accepts, 100,000 modules in series and
// 100,000 strings of 250 W modules: ten thousand million modules,
// 2,500,000,000 kWp. Every figure is the count's own, and the specific
// production and the K coefficient are those of any field of the same module
// under the same sun (a DC output, where no inverter enters).
TEST_F(ResultsPage, TheLargestFieldShowsItsOwnFiguresWhole)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    project->setOutputCurrentType(1);
    C_PVField& field = project->getPVFields().getField(0);
    // A field of a single module comes first, as the reference for figures that do not depend on
    // the size of the field.
    field.setSerialModulesCount(1);
    field.setParallelModulesCount(1);
    field.setInvertersCount(1);
    TestSupport::recomputeProject(*project);
    const C_PVFieldsGroup& group = project->getPVFields();
    // Production in kWh times 1000, divided by the peak power in W, gives kWh per kWp. The value
    // is copied here, because the group reference will show the large field after the next
    // computation.
    const double oneModuleSpecific = group.getYearDCProduction() * 1000.0 / group.getPeakPower();
    const double oneModuleK = group.getSystemKCoefficient();

    // 100,000 x 100,000 makes 10^10 modules, more than a 32-bit integer can hold. At 250 W each
    // that is 2.5 x 10^12 W, shown as 2 500 000 000.00 kWp.
    field.setSerialModulesCount(100000);
    field.setParallelModulesCount(100000);
    field.setInvertersCount(100000);
    TestSupport::recomputeProject(*project);
    ResultsTest::pushResults(*m_Page, *project);

    EXPECT_EQ(" 10 000 000 000", m_Page->totalModulesCountOutput().getText());
    EXPECT_EQ(" 2 500 000 000.00", m_Page->peakPowerOutput().getText());
    EXPECT_EQ(ResultsTest::shownText(oneModuleSpecific, 0), m_Page->yearDCSpecificProductionOutput().getText());
    // A relative tolerance of 10^-9, as the same coefficient computed from numbers ten thousand
    // million times larger may differ in its last digits.
    EXPECT_NEAR(group.getSystemKCoefficient(), oneModuleK, oneModuleK * 1e-9);
    EXPECT_EQ(ResultsTest::shownText(100.0 * group.getSystemKCoefficient(), 2),
              m_Page->systemKCoefficientOutput().getText());
    // Ten thousand million modules produce that many times one module's energy.
    EXPECT_EQ(ResultsTest::shownText(group.getYearDCProduction(), 0), m_Page->yearDCProductionOutput().getText());
    // With 2.5 x 10^9 kWp this limit corresponds to 400 kWh per kWp, so a total that had
    // overflowed or been cut short would not reach it.
    EXPECT_GT(group.getYearDCProduction(), 1e12);
    // Ten thousand million modules at 180 each: a figure, not an empty text.
    EXPECT_EQ(ResultsTest::shownText(project->getEconomicParameters().getTotalInvestment(), 0),
              m_Page->totalInvestmentOutput().getText());
    EXPECT_FALSE(m_Page->totalInvestmentOutput().getText().empty());
    EXPECT_FALSE(m_Page->netPresentValueOutput().getText().empty());

    // The window is shown before the texts are measured, so that widths are taken with the display
    // open. The loop then checks each output, not only the large figures.
    FltkTest::showAndWait(m_Window);
    for (const OutputCase& c : OUTPUTS)
        expectShownWhole((m_Page->*c.output)(), c.key);
    TestSupport::writeScreenshot(m_Window, "ResultsIhm-largest-field");

    // With modules at the largest power a module may have (5,000 W): 5 x 10^10
    // kWp, and a yearly production of the order of 10^14 kWh.
    field.getPVModule().setP_STC(5000.0);
    // Raised together with P_STC, to 0.73 of it, so that the module's two power ratings stay in
    // proportion.
    field.getPVModule().setP_noct(3650.0);
    // The new ratings count only after a new computation. The peak power becomes 10^10 x 5000 W =
    // 5 x 10^13 W, or 5 x 10^10 kWp, one digit longer on the page than before.
    TestSupport::recomputeProject(*project);
    ResultsTest::pushResults(*m_Page, *project);
    EXPECT_EQ(" 50 000 000 000.00", m_Page->peakPowerOutput().getText());
    EXPECT_FALSE(m_Page->yearDCProductionOutput().getText().empty());
    FltkTest::showAndWait(m_Window);
    // Measured a second time, because the figures are now longer than in the first round.
    for (const OutputCase& c : OUTPUTS)
        expectShownWhole((m_Page->*c.output)(), c.key);
}

// Two strings of Jinko Solar JKM335M-72 modules (V_oc 46.9 V, V_mp 38.4 V) on
// a Fronius Primo 6.0-1 (at most 800 V at its input), as the public tables
// give them: 17 in series stay open at 797.3 V, 18 reach 844.2 V although
// their 691.2 V at maximum power is well within. The light counts one of the
// two fields.
TEST_F(ResultsPage, TheInverterVoltageLightCountsTheStringsOpenCircuitVoltage)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
    for (int i = 0; i < 2; ++i)
    {
        C_PVField& field = project->getPVFields().getField(i);
        TestSupport::setJinkoJKM335M72Ratings(field.getPVModule());
        TestSupport::setFroniusPrimo60Ratings(field.getInverter());
        // The two fields differ only in this number: 17 x 46.9 V = 797.3 V stays under the
        // inverter's 800 V, and 18 x 46.9 V = 844.2 V goes over it.
        field.setSerialModulesCount(i == 0 ? 17 : 18);
        field.setParallelModulesCount(1);
        field.setInvertersCount(1);
    }
    // Chosen between the two kinds of voltage: both strings are below 700 V at maximum power but
    // above it in open circuit. A check that used the wrong voltage would therefore give 0 / 2.
    project->setInputVoltage(700.0);
    TestSupport::recomputeProject(*project);
    ResultsTest::pushResults(*m_Page, *project);

    // Only the field with 17 modules passes. At maximum power both would, so a count of 2 here
    // would mean that the open-circuit voltage had been left out.
    EXPECT_EQ("1 / 2", m_Page->inverterInputVoltageLight().getText());
    EXPECT_EQ(FL_RED, m_Page->inverterInputVoltageLight().indicator().color());
    // The project's input voltage is compared at maximum power: 652.8 and 691.2 V.
    EXPECT_EQ("2 / 2", m_Page->inputVoltageLight().getText());
    EXPECT_EQ(FL_GREEN, m_Page->inputVoltageLight().indicator().color());

    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "ResultsIhm-open-circuit-voltage");
}
