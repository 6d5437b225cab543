// The two-field comparison window: layout, the specific productions and
// performance coefficients of the fields as the model gives them, the
// worked year row, the second field on and off, a field without plane
// irradiation.
#include <gtest/gtest.h>

#include "screens/results/C_PVFieldsGroupResult2Ihm.h"

#include "ResultsTestSupport.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "screens/results/C_FieldComparisonFigures.h"
#include "screens/results/charts/C_PVYearResultGraphWidget.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "support/ProjectSamples.h"
#include "support/Screenshot.h"

#include <FL/Fl.H>

#include <memory>

namespace
{
// Checks the window against figures worked out here from the model's getters, independently of the
// window's own calculation. A test sets a fields group, picks lines in the two field lists through
// choose, then compares the output columns as text and the charts as exact numbers. Rows 0 to 11
// are the months and row 12 is the year. The second field's outputs are shown only while a field
// is picked in the second list, and setting the group again returns both lists to their first
// line.
class ComparisonWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ResultsTest::keepDefaultEarth(); }
    ~ComparisonWindow() override { m_Window.hide(); }

    // Browser lines count from 1. Selecting a line from code does not run the callback in FLTK, so
    // it is called by hand, after the selection it has to read.
    void choose(Widget<Fl_Hold_Browser>& list, int line)
    {
        list.select(line);
        list.do_callback();
    }
    // True only if all 28 outputs of the second field, 13 rows of AC and DC and the two
    // coefficients, are in the expected state. A mixture therefore gives false whichever state is
    // asked for. It reads each widget's own flag, so the window need not be shown.
    bool secondOutputsVisible(bool expected)
    {
        bool same = true;
        for (int r = 0; r < 13; ++r)
            same = same && m_Window.secondACOutput(r).visible() == expected &&
                   m_Window.secondDCOutput(r).visible() == expected;
        return same && m_Window.secondACCoefficient().visible() == expected &&
               m_Window.secondDCCoefficient().visible() == expected;
    }
    // The columns of a field, from the model's getters: kWh per kWp of the
    // field's peak power, summed in month order, over the plane irradiation.
    void expectColumns(const C_PVField& field, C_ValueOutputWidget& (C_PVFieldsGroupResult2Ihm::*ac)(int) const,
                       C_ValueOutputWidget& (C_PVFieldsGroupResult2Ihm::*dc)(int) const,
                       C_ValueOutputWidget& acCoefficient, C_ValueOutputWidget& dcCoefficient)
    {
        // Peak power in watts becomes kilowatts; it must not be zero, as each month is divided by
        // it.
        const double kWp = field.getPeakPower() * 0.001;
        double sumAC = 0.0;
        double sumDC = 0.0;
        for (int m = 0; m < 12; ++m)
        {
            const double specificAC = field.getMonthACProduction(m) / kWp;
            const double specificDC = field.getMonthDCProduction(m) / kWp;
            // The unrounded months are added, so the year row can differ slightly from the sum of
            // the whole numbers shown above it.
            sumAC += specificAC;
            sumDC += specificDC;
            EXPECT_EQ(ResultsTest::shownText(specificAC, 0), (m_Window.*ac)(m).getText()) << m;
            EXPECT_EQ(ResultsTest::shownText(specificDC, 0), (m_Window.*dc)(m).getText()) << m;
        }
        EXPECT_EQ(ResultsTest::shownText(sumAC, 0), (m_Window.*ac)(12).getText());
        EXPECT_EQ(ResultsTest::shownText(sumDC, 0), (m_Window.*dc)(12).getText());
        const double irradiation = field.getYearPlaneIrradiation();
        // Keeps the divisions below meaningful and shows that the field was computed. As an
        // assertion in a helper, it leaves only this helper on failure; the calling test goes on.
        ASSERT_GT(irradiation, 500.0);
        // A percentage with one decimal: 1080 kWh/kWp over 1200 kWh/m2 gives 90.0.
        EXPECT_EQ(ResultsTest::shownText(100.0 * sumAC / irradiation, 1), acCoefficient.getText());
        EXPECT_EQ(ResultsTest::shownText(100.0 * sumDC / irradiation, 1), dcCoefficient.getText());
    }

    C_PVFieldsGroupResult2Ihm m_Window;
};
} // namespace

TEST_F(ComparisonWindow, BuildsItsLayout)
{
    EXPECT_EQ(1000, m_Window.w());
    EXPECT_EQ(710, m_Window.h());
    EXPECT_EQ(nullptr, m_Window.parent());
    EXPECT_EQ((Fl::w() - 1000) / 2, m_Window.x());
    EXPECT_EQ((Fl::h() - 710) / 2, m_Window.y());
    ResultsTest::expectPlaces({ResultsTest::Place{m_Window.acChart(), 200, 10, 370, 337}, ResultsTest::Place{m_Window.dcChart(), 620, 10, 370, 337},
                           ResultsTest::Place{m_Window.firstFieldList(), 10, 25, 180, 120},
                           ResultsTest::Place{m_Window.firstFieldMark(), 155, 12, 35, 10},
                           ResultsTest::Place{m_Window.secondFieldList(), 10, 185, 180, 120},
                           ResultsTest::Place{m_Window.secondFieldMark(), 155, 172, 35, 10},
                           ResultsTest::Place{m_Window.okButton(), 50, 670, 80, 25},
                           ResultsTest::Place{m_Window.columnHead(0), 320, 360, 90, 20}, ResultsTest::Place{m_Window.columnHead(1), 440, 360, 90, 20},
                           ResultsTest::Place{m_Window.columnHead(2), 720, 360, 90, 20}, ResultsTest::Place{m_Window.columnHead(3), 840, 360, 90, 20},
                           ResultsTest::Place{m_Window.firstACCoefficient(), 380, 685, 50, 20},
                           ResultsTest::Place{m_Window.secondACCoefficient(), 500, 685, 50, 20},
                           ResultsTest::Place{m_Window.firstDCCoefficient(), 800, 685, 50, 20},
                           ResultsTest::Place{m_Window.secondDCCoefficient(), 920, 685, 50, 20}});
    for (int r = 0; r < 13; ++r)
    {
        // Rows are 25 pixels apart, so the year row, r = 12, lies at 385 + 300 = 685. That is the
        // coefficients' height too, and each coefficient stands 60 pixels right of its column's
        // start, as 380 for 320.
        const int y = 385 + 25 * r;
        EXPECT_EQ(310, m_Window.leftRowLabel(r).x());
        EXPECT_EQ(730, m_Window.rightRowLabel(r).x());
        EXPECT_EQ(y, m_Window.leftRowLabel(r).y());
        // Without the inside flag, FLTK draws the text to the left of the widget, so the month
        // names end before x = 310 and leave a gap to the first column at 320.
        EXPECT_EQ(FL_ALIGN_LEFT, m_Window.leftRowLabel(r).align());
        EXPECT_EQ(320, m_Window.firstACOutput(r).x());
        EXPECT_EQ(440, m_Window.secondACOutput(r).x());
        EXPECT_EQ(740, m_Window.firstDCOutput(r).x());
        EXPECT_EQ(860, m_Window.secondDCOutput(r).x());
        EXPECT_EQ(y, m_Window.secondDCOutput(r).y());
        EXPECT_EQ(0, m_Window.firstACOutput(r).getPrecision());
        EXPECT_EQ(50, m_Window.firstDCOutput(r).w());
    }
    EXPECT_EQ(1, m_Window.firstACCoefficient().getPrecision());
    EXPECT_EQ(m_Window.getString("LABEL_JANUARY"), m_Window.leftRowLabel(0).getLabel());
    EXPECT_EQ(m_Window.getString("LABEL_YEARTOTAL"), m_Window.rightRowLabel(12).getLabel());
    EXPECT_EQ(m_Window.getString("LABEL_CHAMP2"), m_Window.columnHead(3).getLabel());
    EXPECT_EQ(m_Window.getString("LABEL_COEFPERFAC"), m_Window.acChart().getTitle());
    EXPECT_EQ(m_Window.getString("LABEL_COEFPERFDC"), m_Window.dcChart().getTitle());
    EXPECT_EQ(216u, m_Window.firstFieldMark().color());
    EXPECT_EQ(88u, m_Window.secondFieldMark().color());
    EXPECT_EQ("Ok", m_Window.okButton().getLabel());
}

TEST_F(ComparisonWindow, WorkedYearRowAndCoefficient)
{
    // Monthly AC specific productions summing to 1080 kWh/kWp over 1200 kWh/m2.
    const std::vector<double> ac = {40, 55, 85, 105, 120, 125, 130, 120, 100, 85, 65, 50};
    // The same months serve as AC and DC, so both year sums are 1080 and both coefficients 90.
    const C_FieldComparisonFigures figures(ac, ac, 1200.0);
    EXPECT_DOUBLE_EQ(1080.0, figures.m_YearAC);
    C_ValueOutputWidget total(0, 0, 50, 20);
    total.setPrecision(0);
    total.setValue(figures.m_YearAC);
    // The shown text has a leading space and a space between the thousands.
    EXPECT_EQ(" 1 080", total.getText());
    C_ValueOutputWidget coefficient(0, 0, 50, 20);
    coefficient.setPrecision(1);
    coefficient.setValue(figures.m_ACCoefficient);
    EXPECT_EQ(" 90.0", coefficient.getText());

    // No plane irradiation (nothing computed yet): no coefficient, an empty text.
    for (double irradiation : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
    {
        const C_FieldComparisonFigures none(ac, ac, irradiation);
        // The widget still shows 90.0 on the first pass, so the empty text also proves that the
        // old one is cleared.
        coefficient.setValue(none.m_DCCoefficient);
        EXPECT_EQ("", coefficient.getText()) << irradiation;
    }
}

TEST_F(ComparisonWindow, ShowsTheFirstFieldAgainstNothingOnOpening)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    const C_PVField& field = project->getPVFields().getField(0);
    m_Window.setFieldsGroup(&project->getPVFields());
    ASSERT_EQ(1, m_Window.firstFieldList().size());
    ASSERT_EQ(2, m_Window.secondFieldList().size());
    EXPECT_EQ(m_Window.getString("LABEL_NOFIELD"), m_Window.secondFieldList().getItemText(1));
    EXPECT_EQ(field.getName(), m_Window.secondFieldList().getItemText(2));
    EXPECT_TRUE(secondOutputsVisible(false));
    // The column heads stay visible, those of the absent second field included.
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(m_Window.columnHead(k).visible());
    expectColumns(field, &C_PVFieldsGroupResult2Ihm::firstACOutput, &C_PVFieldsGroupResult2Ihm::firstDCOutput,
                  m_Window.firstACCoefficient(), m_Window.firstDCCoefficient());
    std::vector<double> specificAC;
    for (int m = 0; m < 12; ++m)
        specificAC.push_back(field.getMonthACSpecificProduction(m));
    // The chart must hold the model's specific production exactly, whereas the outputs are
    // compared after rounding to text.
    EXPECT_EQ(specificAC, m_Window.acChart().getValues());
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "PVFieldsGroupResult2Ihm_OneField");
}

TEST_F(ComparisonWindow, ASecondFieldComesAndGoes)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(3);
    C_PVFieldsGroup& group = project->getPVFields();
    m_Window.setFieldsGroup(&group);

    choose(m_Window.secondFieldList(), 3); // the second field of the group
    EXPECT_TRUE(secondOutputsVisible(true));
    expectColumns(group.getField(1), &C_PVFieldsGroupResult2Ihm::secondACOutput,
                  &C_PVFieldsGroupResult2Ihm::secondDCOutput, m_Window.secondACCoefficient(),
                  m_Window.secondDCCoefficient());
    std::vector<double> specificDC;
    for (int m = 0; m < 12; ++m)
        specificDC.push_back(group.getField(1).getMonthDCSpecificProduction(m));
    EXPECT_EQ(specificDC, m_Window.dcChart().getSecondValues());

    // A new first field keeps the second field's columns.
    const std::string secondTotal = m_Window.secondACOutput(12).getText();
    choose(m_Window.firstFieldList(), 3);
    expectColumns(group.getField(2), &C_PVFieldsGroupResult2Ihm::firstACOutput,
                  &C_PVFieldsGroupResult2Ihm::firstDCOutput, m_Window.firstACCoefficient(),
                  m_Window.firstDCCoefficient());
    EXPECT_TRUE(secondOutputsVisible(true));
    EXPECT_EQ(secondTotal, m_Window.secondACOutput(12).getText());
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "PVFieldsGroupResult2Ihm");

    // The same field in both lists: identical columns.
    choose(m_Window.secondFieldList(), 4);
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(m_Window.firstDCOutput(r).getText(), m_Window.secondDCOutput(r).getText());
    EXPECT_EQ(m_Window.acChart().getValues(), m_Window.acChart().getSecondValues());

    // Back to no second field.
    choose(m_Window.secondFieldList(), 1);
    EXPECT_TRUE(secondOutputsVisible(false));
    // Picking a first field refills the window, and this must not bring back the second field's
    // outputs.
    choose(m_Window.firstFieldList(), 1);
    EXPECT_TRUE(secondOutputsVisible(false));

    // Reopening starts again from the first field against nothing.
    choose(m_Window.secondFieldList(), 2);
    m_Window.setFieldsGroup(&group);
    EXPECT_EQ(1, m_Window.firstFieldList().value());
    EXPECT_EQ(1, m_Window.secondFieldList().value());
    EXPECT_TRUE(secondOutputsVisible(false));
}

TEST_F(ComparisonWindow, AFieldWithoutPlaneIrradiationShowsNoCoefficient)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
    C_PVFieldsGroup& group = project->getPVFields();
    // Added after the sample project was made and not followed by a recompute, so the group's
    // field 2 keeps the state of a new field.
    group.addField(); // never computed: no production, no irradiation, no peak power
    m_Window.setFieldsGroup(&group);
    choose(m_Window.secondFieldList(), 4);
    // The premise of the test: with any irradiation the empty coefficients below would prove
    // nothing. The shared column check cannot be used here, because it demands more than 500.
    ASSERT_EQ(0.0, group.getField(2).getYearPlaneIrradiation());
    EXPECT_EQ("", m_Window.secondACCoefficient().getText());
    EXPECT_EQ("", m_Window.secondDCCoefficient().getText());
    // Nor any production per kWp of its peak power of nothing.
    EXPECT_EQ("", m_Window.secondACOutput(12).getText());
    EXPECT_EQ("", m_Window.secondACOutput(0).getText());
}
