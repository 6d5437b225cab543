// The field-group graphic results window: layout, the fields' DC curves on
// one range, the common maximum, the second field on and off, and a group
// that loses fields while the window stays open.
#include <gtest/gtest.h>

#include "screens/results/C_PVFieldsGroupResultIhm.h"

#include "ResultsTestSupport.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "screens/results/charts/C_PVMonthResultGraphWidget.h"
#include "screens/results/charts/C_PVYearResultGraphWidget.h"
#include "support/ProjectSamples.h"
#include "support/Screenshot.h"

#include <FL/Fl.H>

#include <algorithm>
#include <memory>

namespace
{
// Zero-based month indices handed to getMonthHourlyDCPower(): 2 is March, 5 June, 11 December. The
// order has to stay the same as in chart(), because the tests use one k for both.
const int MONTHS[3] = {2, 5, 11};

// Dereferences the result of max_element directly, so the curve must hold at least one value.
double peak(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

// GoogleTest builds a new fixture for each test, so each one starts with its own window, without a
// group and without a choice left over from another test.
class GraphicResultsWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ResultsTest::keepDefaultEarth(); }
    // The body runs before m_Window is destroyed, so a window that a test has shown leaves the
    // screen first. Hiding a window that was never shown does nothing.
    ~GraphicResultsWindow() override { m_Window.hide(); }

    // Maps 0, 1, 2 to the March, June and December charts, the same order as MONTHS. k is not
    // checked, so callers keep it within 0 to 2.
    C_PVMonthResultGraphWidget& chart(int k)
    {
        C_PVMonthResultGraphWidget* charts[3] = {&m_Window.marchChart(), &m_Window.juneChart(),
                                                 &m_Window.decemberChart()};
        return *charts[k];
    }
    // Stands in for a click: FLTK's select() changes the line without calling the callback, so the
    // callback is run by hand. Lines count from 1.
    void choose(Widget<Fl_Hold_Browser>& list, int line)
    {
        list.select(line);
        list.do_callback();
    }
    // The axis a month chart takes for the range 0 to maximum.
    static std::vector<double> axisOf(double maximum)
    {
        // A separate chart gives the expected axis, so the tests need not repeat the rounding
        // rule. Automatic scaling is switched off first, so that the fixed range decides the axis.
        C_PVMonthResultGraphWidget reference(0, 0);
        reference.setAutoScale(false);
        reference.setValueRange(0.0, maximum);
        return reference.computeAxisScale();
    }

    C_PVFieldsGroupResultIhm m_Window;
};
} // namespace

TEST_F(GraphicResultsWindow, BuildsItsLayout)
{
    EXPECT_EQ(1000, m_Window.w());
    EXPECT_EQ(710, m_Window.h());
    EXPECT_EQ(nullptr, m_Window.parent());
    EXPECT_FALSE(m_Window.modal());
    // The window is centred on the screen with integer division: on a screen 1920 wide, (1920 -
    // 1000) / 2 puts it at x = 460.
    EXPECT_EQ((Fl::w() - 1000) / 2, m_Window.x());
    EXPECT_EQ((Fl::h() - 710) / 2, m_Window.y());
    EXPECT_EQ(nullptr, m_Window.getFieldsGroup());
    // The charts form two columns: the left one ends at 200 + 370 = 570 and the right one starts
    // at 600. The upper row ends at 10 + 337 = 347, above the lower row at 360.
    ResultsTest::expectPlaces({ResultsTest::Place{m_Window.marchChart(), 200, 10, 370, 337}, ResultsTest::Place{m_Window.juneChart(), 600, 10, 370, 337},
                           ResultsTest::Place{m_Window.decemberChart(), 200, 360, 370, 337},
                           ResultsTest::Place{m_Window.yearChart(), 600, 360, 370, 337}, ResultsTest::Place{m_Window.okButton(), 50, 670, 80, 25},
                           ResultsTest::Place{m_Window.firstFieldList(), 10, 25, 180, 120},
                           ResultsTest::Place{m_Window.firstFieldSwatch(), 155, 12, 35, 10},
                           ResultsTest::Place{m_Window.secondFieldList(), 10, 185, 180, 120},
                           ResultsTest::Place{m_Window.secondFieldSwatch(), 155, 172, 35, 10},
                           ResultsTest::Place{m_Window.sumSwatch(), 155, 332, 35, 15}});
    EXPECT_EQ(216u, m_Window.firstFieldSwatch().color());
    EXPECT_EQ(88u, m_Window.secondFieldSwatch().color());
    EXPECT_EQ(95u, m_Window.sumSwatch().color());
    EXPECT_EQ(FL_BORDER_BOX, m_Window.sumSwatch().box());
    EXPECT_EQ(FL_ALIGN_LEFT, m_Window.sumSwatch().align());
    EXPECT_EQ(5, static_cast<int>(m_Window.firstFieldList().align()));
    EXPECT_EQ("Ok", m_Window.okButton().getLabel());
    // The expected texts come from the window's own getString(), so these checks do not depend on
    // the language in use.
    EXPECT_EQ(m_Window.getString("LABEL_GRAPHMARCH"), m_Window.marchChart().getTitle());
    EXPECT_EQ(m_Window.getString("LABEL_GRAPHJUNE"), m_Window.juneChart().getTitle());
    EXPECT_EQ(m_Window.getString("LABEL_GRAPHDECEMBER"), m_Window.decemberChart().getTitle());
    EXPECT_EQ(m_Window.getString("LABEL_GRAPHYEAR"), m_Window.yearChart().getTitle());
    EXPECT_EQ(m_Window.getString("LABEL_SUM"), m_Window.sumSwatch().getLabel());
    EXPECT_EQ(m_Window.getString("LABEL_SECONDFIELD_CHOICE"), m_Window.secondFieldList().getLabel());
}

TEST_F(GraphicResultsWindow, CommonMaximumBoundsTheSumOfEveryMonth)
{
    // A day of 24 hourly values, zero except for the top at hour 12 and half of it at hour 11. Two
    // such days peak at the same hour, so the peak of their sum is the sum of their peaks.
    auto day = [](double top) {
        std::vector<double> values(24, 0.0);
        values[12] = top;
        values[11] = top / 2;
        return values;
    };
    struct Case
    {
        std::vector<double> first;  // March, June, December peaks
        std::vector<double> second; // empty: no second field
        double maximum;
        std::vector<double> axis;
    };
    // The maximum is taken month by month on the sums. In the third case March gives 3.0 + 0.1 =
    // 3.1 and June 2.0 + 1.5 = 3.5, so June wins although March has the higher first peak; adding
    // the two overall peaks would give 4.5. An empty axis means that the axis is not compared.
    const Case cases[] = {
        // June peaks 2.0 and 1.5, March and December sums below 3.5.
        {{1.2, 2.0, 0.6}, {1.0, 1.5, 0.5}, 3.5, {0.5, 0, 4.0}}, // nothing negative: from 0
        {{1.2, 2.0, 0.6}, {}, 2.0, {}},
        {{3.0, 2.0, 0.6}, {0.1, 1.5, 0.5}, 3.5, {}},
        {{0.0, 0.0, 0.0}, {}, 0.0, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::vector<double>> first;
        std::vector<std::vector<double>> second;
        for (double p : c.first)
            first.push_back(day(p));
        for (double p : c.second)
            second.push_back(day(p));
        EXPECT_DOUBLE_EQ(c.maximum, C_PVFieldsGroupResultIhm::computeCommonMaximum(first, second));
        if (!c.axis.empty())
        {
            EXPECT_EQ(c.axis, axisOf(c.maximum));
        }
    }
}

TEST_F(GraphicResultsWindow, OneFieldShowsItsCurvesOnItsOwnPeak)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    C_PVField& field = project->getPVFields().getField(0);
    m_Window.setFieldsGroup(&project->getPVFields());
    ASSERT_EQ(1, m_Window.firstFieldList().size());
    ASSERT_EQ(2, m_Window.secondFieldList().size());
    EXPECT_EQ(field.getName(), m_Window.firstFieldList().getItemText(1));
    EXPECT_EQ(m_Window.getString("LABEL_NOFIELD"), m_Window.secondFieldList().getItemText(1));
    EXPECT_EQ(field.getName(), m_Window.secondFieldList().getItemText(2));
    EXPECT_EQ(1, m_Window.firstFieldList().value());
    EXPECT_EQ(1, m_Window.secondFieldList().value());

    // The expected maximum is worked out again from the field's three monthly curves,
    // independently of the window.
    double maximum = 0.0;
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(field.getMonthHourlyDCPower(MONTHS[k]), chart(k).getValues());
        maximum = std::max(maximum, peak(field.getMonthHourlyDCPower(MONTHS[k])));
    }
    // Guards the comparisons around it: with curves of zeros, the charts and the maximum would
    // agree without showing anything.
    ASSERT_GT(maximum, 1.0);
    EXPECT_DOUBLE_EQ(maximum, m_Window.getCommonMaximum());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(axisOf(maximum), chart(k).computeAxisScale());
    EXPECT_EQ(field.getMonthDCProductions(), m_Window.yearChart().getValues());
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "PVFieldsGroupResultIhm_OneField");
}

TEST_F(GraphicResultsWindow, ASecondFieldAddsItsCurvesAndRaisesTheRange)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(3);
    C_PVFieldsGroup& group = project->getPVFields();
    m_Window.setFieldsGroup(&group);
    // Kept as the reference for later: the range has to come back to this value once the second
    // field is taken away, and to double it when the same field is chosen twice.
    const double firstOnly = m_Window.getCommonMaximum();

    choose(m_Window.secondFieldList(), 4); // the third field
    const C_PVField& first = group.getField(0);
    const C_PVField& second = group.getField(2);
    // For each month the two fields' peaks are added, and the largest of the three sums is kept.
    // The fields are thus expected to peak at the same hour, as a sum of separate peaks is
    // otherwise higher than the peak of the sum.
    double maximum = 0.0;
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(second.getMonthHourlyDCPower(MONTHS[k]), chart(k).getSecondValues());
        EXPECT_EQ(first.getMonthHourlyDCPower(MONTHS[k]), chart(k).getValues());
        maximum = std::max(maximum, peak(first.getMonthHourlyDCPower(MONTHS[k])) +
                                        peak(second.getMonthHourlyDCPower(MONTHS[k])));
    }
    EXPECT_DOUBLE_EQ(maximum, m_Window.getCommonMaximum());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(axisOf(maximum), chart(k).computeAxisScale());
    EXPECT_EQ(second.getMonthDCProductions(), m_Window.yearChart().getSecondValues());

    // A new first field keeps the second one.
    choose(m_Window.firstFieldList(), 2);
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(group.getField(1).getMonthHourlyDCPower(MONTHS[k]), chart(k).getValues());
        EXPECT_EQ(second.getMonthHourlyDCPower(MONTHS[k]), chart(k).getSecondValues());
    }
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "PVFieldsGroupResultIhm");

    // Back to no second field: the range falls to the first field's own peak.
    choose(m_Window.firstFieldList(), 1);
    choose(m_Window.secondFieldList(), 1);
    EXPECT_DOUBLE_EQ(firstOnly, m_Window.getCommonMaximum());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(axisOf(firstOnly), chart(k).computeAxisScale());

    // The same field twice.
    choose(m_Window.secondFieldList(), 2);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(chart(k).getValues(), chart(k).getSecondValues());
    EXPECT_DOUBLE_EQ(2.0 * firstOnly, m_Window.getCommonMaximum());
}

TEST_F(GraphicResultsWindow, FieldsRemovedWhileOpenAreListedAgain)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(3);
    C_PVFieldsGroup& group = project->getPVFields();
    m_Window.setFieldsGroup(&group);
    choose(m_Window.firstFieldList(), 3);
    choose(m_Window.secondFieldList(), 3);

    // The group editor removes the last two fields; the lists still name them.
    group.removeField(2);
    // Removing the higher index first leaves index 1 pointing at the same field for this second
    // call.
    group.removeField(1);
    choose(m_Window.firstFieldList(), 3);
    EXPECT_EQ(1, m_Window.firstFieldList().size());
    EXPECT_EQ(2, m_Window.secondFieldList().size());
    EXPECT_EQ(1, m_Window.firstFieldList().value());
    EXPECT_EQ(1, m_Window.secondFieldList().value());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(group.getField(0).getMonthHourlyDCPower(MONTHS[k]), chart(k).getValues());

    // A field removed in front of the chosen one: the choice follows its name.
    TestSupport::recomputeProject(*project);
    group.addField();
    // The new field is a copy of field 0 and gets its own name on the next line, so the name is
    // what tells the two apart.
    group.getField(1) = project->getPVFields().getField(0);
    group.getField(1).setName("Pan ouest");
    TestSupport::recomputeProject(*project);
    m_Window.setFieldsGroup(&group);
    choose(m_Window.firstFieldList(), 2);
    // The chosen field moves from index 1 to index 0. A choice kept by index would now point past
    // the end of the group, while one kept by name still finds it.
    group.removeField(0);
    choose(m_Window.secondFieldList(), 2);
    EXPECT_EQ(1, m_Window.firstFieldList().size());
    EXPECT_EQ("Pan ouest", m_Window.firstFieldList().getItemText(m_Window.firstFieldList().value()));

    // Every field gone: nothing is drawn, nothing fails.
    group.removeField(0);
    // Both callbacks run with an empty group. FLTK's select() ignores a line outside the list, so
    // do_callback() may run with no line selected.
    choose(m_Window.secondFieldList(), 2);
    choose(m_Window.firstFieldList(), 1);
    EXPECT_EQ(0, m_Window.firstFieldList().size());
    // With no field the maximum is exactly 0, and the March values are NaN, which are tested with
    // isnan because NaN never compares equal, even to itself.
    EXPECT_EQ(0.0, m_Window.getCommonMaximum());
    for (double v : m_Window.marchChart().getValues())
        EXPECT_TRUE(std::isnan(v));
}
