// The month result chart: hourly curves of two fields over the yellow area of
// their sum, on the shared axis with a month result's labels.
#include <gtest/gtest.h>

#include "screens/results/charts/C_PVMonthResultGraphWidget.h"

#include "ChartTestSupport.h"
#include "RecordingChartPainter.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

#include <limits>

namespace
{
// The chart sits 10 pixels inside its window on each side: 370 x 337 plus two margins gives the
// 390 x 357 handed to the fixture. The 30 pixels left of the plot hold the axis labels.
const int X = 10;
const int Y = 10;
const int PLOT_X = X + 30;
const int PLOT_Y = Y + 30;
// The plot is 282 rows high, so its rows run from 0 to 281 and a value at the start of the axis
// lies on the last one.
const int BOTTOM = PLOT_Y + 281; // the plot's bottom inner row

// East- and west-facing fields of 1.5 kWp on a June day, DC power in kW.
std::vector<double> eastField()
{
    // East peaks at hour 9 with 1.31 and west at hour 15 with 1.3. The separate peaks keep either
    // curve from being mistaken for the other or for their sum.
    return {0, 0, 0, 0, 0, 0.08, 0.42, 0.86, 1.18, 1.31, 1.27, 1.12, 0.9, 0.66, 0.45, 0.29, 0.17, 0.08, 0.02, 0, 0, 0, 0, 0};
}
std::vector<double> westField()
{
    return {0, 0, 0, 0, 0, 0.01, 0.04, 0.11, 0.21, 0.34, 0.5, 0.71, 0.92, 1.12, 1.26, 1.3, 1.17, 0.86, 0.44, 0.09, 0, 0, 0, 0};
}

// The shared base supplies the window, the chart, the recording painter, plot() and draw(). A test
// sets values, calls draw() and then inspects the recorded calls, because the curves, area and
// grid are painted and are not child widgets.
class MonthResultChart : public ChartTest::ChartFixture<C_PVMonthResultGraphWidget>
{
protected:
    MonthResultChart() : ChartFixture(390, 357, "Month result") {}
};

TEST_F(MonthResultChart, BuildsItsLayout)
{
    EXPECT_EQ(370, m_Chart->w());
    EXPECT_EQ(337, m_Chart->h());
    EXPECT_EQ(FL_THIN_DOWN_BOX, m_Chart->box());
    EXPECT_EQ(FL_NO_LABEL, m_Chart->labeltype());
    // The plot, the title and 24 hour labels, in that order, which is why hour h is child 2 + h.
    ASSERT_EQ(26, m_Chart->children());
    EXPECT_EQ(PLOT_X, plot().x());
    EXPECT_EQ(PLOT_Y, plot().y());
    EXPECT_EQ(336, plot().w());
    EXPECT_EQ(282, plot().h());
    EXPECT_EQ(255u, plot().color());
    Fl_Widget& title = *m_Chart->child(1);
    EXPECT_EQ(X + 32, title.x());
    EXPECT_EQ(Y + 3, title.y());
    EXPECT_EQ(332, title.w());
    EXPECT_EQ(25, title.h());
    for (int h = 0; h < 24; ++h)
    {
        Fl_Widget& hour = *m_Chart->child(2 + h);
        EXPECT_EQ(X + 30 + 14 * h, hour.x());
        EXPECT_EQ(Y + 313, hour.y());
        EXPECT_EQ(14, hour.w());
        EXPECT_EQ(9, hour.labelsize());
        EXPECT_EQ(std::to_string(h), hour.label());
    }
    m_Chart->setTitle("Juin");
    EXPECT_EQ("Juin", m_Chart->getTitle());
    // label() returns a C string, so two of them need EXPECT_STREQ; EXPECT_EQ would compare the
    // addresses. The hour labels can use EXPECT_EQ because one side is a std::string.
    EXPECT_STREQ("Juin", title.label());
}

TEST_F(MonthResultChart, ANewChartDrawsTheAllZeroAxisAndAFlatBlueLine)
{
    draw();
    EXPECT_EQ((std::vector<double>{10, 0, 20}), m_Chart->computeAxisScale()); // 14 rows per unit
    EXPECT_EQ((std::vector<std::string>{"10", "0"}), m_Painter.texts());
    // Right-aligned in the margin, centred on their rows.
    const auto texts = m_Painter.of("cell");
    ASSERT_EQ(2u, texts.size());
    // The value 10 lies 10 x 14 = 140 rows above the bottom row. A text cell is 13 rows high and
    // starts 6 rows higher, so its middle row is the value's row. Its 27 pixels end 3 pixels short
    // of the plot.
    EXPECT_EQ((std::vector<int>{X, BOTTOM - 140 - 6, 27, 13, FL_ALIGN_RIGHT}), texts[0].numbers);
    EXPECT_EQ((std::vector<int>{X, BOTTOM - 6, 27, 13, FL_ALIGN_RIGHT}), texts[1].numbers);

    const auto lines = m_Painter.of("line");
    // Only the value 10 gets a grid line; the start and the end of the axis have none.
    ASSERT_EQ(1u + 24u, lines.size()); // grid, then the hour lines
    EXPECT_EQ((std::vector<int>{PLOT_X, BOTTOM - 140, PLOT_X + 336, BOTTOM - 140}), lines[0].numbers);
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ((std::vector<int>{PLOT_X + 6 + 14 * h, PLOT_Y, PLOT_X + 6 + 14 * h, PLOT_Y + 282}),
                  lines[1 + h].numbers);

    const int zero = BOTTOM;
    const auto areas = m_Painter.of("polygon");
    ASSERT_EQ(1u, areas.size());
    // 24 hourly points plus one at each end that closes the area on the zero row. Hour h is
    // therefore point 1 + h.
    ASSERT_EQ(26u, areas[0].points.size());
    for (const auto& p : areas[0].points)
        EXPECT_EQ(zero, p.y);
    const auto curves = m_Painter.of("polyline");
    ASSERT_EQ(1u, curves.size()); // blue only
    for (const auto& p : curves[0].points)
        EXPECT_EQ(zero, p.y);
    // Area yellow, the line blue, in that order.
    const int area = m_Painter.indexOf("polygon");
    const int line = m_Painter.indexOf("polyline");
    EXPECT_LT(area, line);
    // The colour is read from the call recorded two places before the drawing call. If the painter
    // records one call more or less in between, the index has to change too, even when the colour
    // is right.
    EXPECT_EQ(95, m_Painter.calls()[area - 2].numbers[0]);
    EXPECT_EQ(216, m_Painter.calls()[line - 2].numbers[0]);
}

// One case of the fixed range test: the limits set, the expected step, start and end, and the
// labels from top to bottom. An empty label list means that the labels are not compared.
struct FixedRange
{
    double minimum;
    double maximum;
    std::vector<double> scale;
    std::vector<std::string> labels;
};

TEST_F(MonthResultChart, AFixedRangeGoesThroughTheAxisRule)
{
    const FixedRange ranges[] = {
        {0, 2.4, {0.5, 0, 3.0}, {"2.5", "2.0", "1.5", "1.0", "0.5", "0.0"}},
        {0, 1, {0.5, 0, 1.5}, {"1.0", "0.5", "0.0"}},
        {0, 0.06, {0.005, 0, 0.065}, {}},
    };
    m_Chart->setAutoScale(false);
    // The data peaks at 1.31, above two of the three maxima, so a scale taken from the values
    // instead of the limits would fail.
    m_Chart->setValues(eastField());
    for (const FixedRange& r : ranges)
    {
        m_Chart->setValueRange(r.minimum, r.maximum);
        draw();
        const std::vector<double> scale = m_Chart->computeAxisScale();
        // Steps such as 0.005 have no exact binary form, hence the tolerance in place of an exact
        // comparison.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(r.scale[i], scale[i], 1e-12) << r.maximum;
        if (!r.labels.empty())
        {
            // The whole list is compared on each pass, which relies on the recording holding the
            // latest draw only.
            EXPECT_EQ(r.labels, m_Painter.texts());
        }
    }
    // The three decimals a step of 0.005 needs.
    EXPECT_EQ("0.060", m_Painter.texts().front());
}

TEST_F(MonthResultChart, TheAreaFollowsTheSumOfTheVisibleSeries)
{
    m_Chart->setValues(eastField());
    m_Chart->setSecondValues(westField());
    m_Chart->setSeriesVisibility(true, true);
    draw();
    std::vector<double> sum(24);
    // Adding in the same order as the chart lets the sums be compared exactly. The largest is at
    // hour 11: 1.12 + 0.71 = 1.83.
    for (int h = 0; h < 24; ++h)
        sum[h] = eastField()[h] + westField()[h];
    EXPECT_EQ(sum, m_Chart->getSumValues());
    const std::vector<double> scale = m_Chart->computeAxisScale();
    EXPECT_EQ((std::vector<double>{0.5, 0, 2.5}), scale); // the sum reaches 2.43
    const auto area = m_Painter.of("polygon").at(0).points;
    ASSERT_EQ(26u, area.size());
    const int zero = ChartTest::row(0, scale, plot());
    // The closing points share the x of the first and last hour, so the area drops straight down
    // to the zero row at both sides.
    EXPECT_EQ(PLOT_X + 6, area.front().x);
    EXPECT_EQ(zero, area.front().y);
    EXPECT_EQ(PLOT_X + 6 + 14 * 23, area.back().x);
    EXPECT_EQ(zero, area.back().y);
    for (int h = 0; h < 24; ++h)
    {
        EXPECT_EQ(PLOT_X + 6 + 14 * h, area[1 + h].x);
        EXPECT_EQ(ChartTest::row(sum[h], scale, plot()), area[1 + h].y) << h;
    }
    const auto curves = m_Painter.of("polyline");
    ASSERT_EQ(2u, curves.size());
    EXPECT_EQ(ChartTest::row(westField()[15], scale, plot()), curves[1].points[15].y); // red drawn last
}

TEST_F(MonthResultChart, OnlyTheSecondSeriesOrNoneVisible)
{
    m_Chart->setValues(eastField());
    m_Chart->setSecondValues(westField());
    m_Chart->setSeriesVisibility(false, true);
    draw();
    // A hidden series adds nothing to the sum, although its values stay set.
    EXPECT_EQ(westField(), m_Chart->getSumValues());
    const auto curves = m_Painter.of("polyline");
    ASSERT_EQ(1u, curves.size());
    EXPECT_EQ(88, m_Painter.calls()[m_Painter.indexOf("polyline") - 2].numbers[0]);

    m_Chart->setSeriesVisibility(false, false);
    draw();
    // With both series hidden the sum is 24 zeros and not an empty list, so the axis falls back to
    // the all-zero scale.
    EXPECT_EQ(std::vector<double>(24, 0.0), m_Chart->getSumValues());
    EXPECT_EQ((std::vector<double>{10, 0, 20}), m_Chart->computeAxisScale());
    EXPECT_TRUE(m_Painter.of("polyline").empty());
}

TEST_F(MonthResultChart, AValueThatIsNotFiniteBreaksTheLineAndDrawsNoGarbage)
{
    std::vector<double> values = eastField();
    // Hour 9 is the peak of this field, so the largest value left is 1.27 at hour 10. It rounds up
    // to 1.5, and the spare step gives 2.0.
    values[9] = std::numeric_limits<double>::quiet_NaN();
    m_Chart->setValues(values);
    draw();
    const std::vector<double> scale = m_Chart->computeAxisScale();
    EXPECT_EQ((std::vector<double>{0.5, 0, 2.0}), scale); // from the finite hours: 1.27 at most
    const auto curves = m_Painter.of("polyline");
    ASSERT_EQ(2u, curves.size());
    // Hours 0 to 8 form the first piece of the line and hours 10 to 23 the second. The area does
    // not break: it keeps its point for hour 9 and drops to zero there.
    EXPECT_EQ(9u, curves[0].points.size());
    EXPECT_EQ(14u, curves[1].points.size());
    const auto area = m_Painter.of("polygon").at(0).points;
    EXPECT_EQ(ChartTest::row(0, scale, plot()), area[1 + 9].y);
    for (const std::string& text : m_Painter.texts())
        EXPECT_EQ(std::string::npos, text.find("nan"));
}

TEST_F(MonthResultChart, Screenshot)
{
    m_Chart->setTitle("June");
    m_Chart->setValues(eastField());
    m_Chart->setSecondValues(westField());
    m_Chart->setSeriesVisibility(true, true);
    // The values and the title are set before draw(), so that the captured window shows them.
    draw();
    TestSupport::writeScreenshot(m_Window, "month_result_chart");
}
} // namespace
