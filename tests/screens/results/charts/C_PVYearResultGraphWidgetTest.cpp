// The year result chart: monthly curves over the sum area, or compared alone.
#include <gtest/gtest.h>

#include "screens/results/charts/C_PVYearResultGraphWidget.h"

#include "ChartTestSupport.h"
#include "RecordingChartPainter.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

namespace
{
// The plot has the same place and size as in the month chart, but its 336 pixels are shared by 12
// months of 28 pixels. Expected positions are built from these constants, so moving the chart
// needs a change here only.
const int X = 10;
const int Y = 10;
const int PLOT_X = X + 30;
const int PLOT_Y = Y + 30;

// Specific AC production of two fields, kWh/kWp per month.
std::vector<double> southField()
{
    // Twelve values, January first. Both fields peak in July, so the largest sum is 152.8 + 145.0
    // = 297.8.
    return {71.2, 88.5, 121.3, 134.0, 142.6, 145.1, 152.8, 146.2, 128.4, 103.7, 75.9, 64.3};
}
std::vector<double> eastField()
{
    return {48.6, 64.1, 98.7, 118.2, 133.9, 139.4, 145.0, 133.1, 106.5, 79.8, 52.3, 42.0};
}

// The shared base supplies the window, the chart, the painter and draw(). Curves, area and grid
// are checked through the calls recorded during draw(), while the title and month names are child
// widgets.
class YearResultChart : public ChartTest::ChartFixture<C_PVYearResultGraphWidget>
{
protected:
    YearResultChart() : ChartFixture(390, 357, "Year result") {}
};

TEST_F(YearResultChart, BuildsItsLayoutWithMonthNames)
{
    EXPECT_EQ(370, m_Chart->w());
    EXPECT_EQ(337, m_Chart->h());
    EXPECT_EQ(FL_THIN_DOWN_BOX, m_Chart->box());
    EXPECT_EQ(FL_NO_LABEL, m_Chart->labeltype());
    // The plot, the title and 12 month names. Month k, counted from 0, is child 2 + k, so May is
    // child 6.
    ASSERT_EQ(14, m_Chart->children());
    EXPECT_EQ(PLOT_X, plot().x());
    EXPECT_EQ(PLOT_Y, plot().y());
    EXPECT_EQ(336, plot().w());
    EXPECT_EQ(282, plot().h());
    Fl_Widget& title = *m_Chart->child(1);
    EXPECT_EQ(PLOT_X + 2, title.x());
    EXPECT_EQ(PLOT_Y - 27, title.y());
    EXPECT_EQ(332, title.w());
    for (int k = 0; k < 12; ++k)
    {
        auto& month = static_cast<Widget<Fl_Box>&>(*m_Chart->child(2 + k));
        EXPECT_EQ(PLOT_X + 28 * k, month.x());
        EXPECT_EQ(Y + 313, month.y());
        EXPECT_EQ(28, month.w());
        EXPECT_EQ(9, month.labelsize());
    }
    EXPECT_EQ(m_Chart->getString("LABEL_MAY"), static_cast<Widget<Fl_Box>&>(*m_Chart->child(6)).getLabel());
}

TEST_F(YearResultChart, ANewChartDrawsTheAllZeroGridAndAFlatFirstLine)
{
    draw();
    // The axis {10, 0, 20}: one grid line at 10, 14 rows per unit.
    const auto lines = m_Painter.of("line");
    ASSERT_EQ(1u + 12u, lines.size());
    // The value 10 is 140 rows above the bottom row 281, which gives row 141.
    EXPECT_EQ(PLOT_Y + 141, lines[0].numbers[1]);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ((std::vector<int>{PLOT_X + 13 + 28 * k, PLOT_Y, PLOT_X + 13 + 28 * k, PLOT_Y + 282}),
                  lines[1 + k].numbers);
    const auto texts = m_Painter.of("cell");
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ("10", texts[0].text);
    EXPECT_EQ((std::vector<int>{X, PLOT_Y + 141 - 6, 27, 13, FL_ALIGN_RIGHT}), texts[0].numbers);
    EXPECT_EQ("0", texts[1].text);
    EXPECT_EQ((std::vector<int>{X, PLOT_Y + 281 - 6, 27, 13, FL_ALIGN_RIGHT}), texts[1].numbers);
    const auto curves = m_Painter.of("polyline");
    ASSERT_EQ(1u, curves.size());
    // With no values set, the first series is still drawn, as a flat line on the zero row.
    for (const auto& p : curves[0].points)
        EXPECT_EQ(PLOT_Y + 281, p.y);
}

TEST_F(YearResultChart, CompareModeScalesOnTheSeriesAndDrawsNoArea)
{
    std::vector<double> first{60, 80, 100, 120, 140, 130, 110, 90, 70, 65, 62, 61};
    m_Chart->setCompareMode(true);
    m_Chart->setValues(first);
    // The hidden second series is far larger than the first, so its 500 would show in the scale if
    // it were counted. The first series alone peaks at 140, which rounds up to 150 and gets a
    // spare step to 200.
    m_Chart->setSecondValues(std::vector<double>(12, 500.0));
    m_Chart->setSeriesVisibility(true, false);
    draw();
    EXPECT_EQ((std::vector<double>{50, 0, 200}), m_Chart->computeAxisScale());
    EXPECT_EQ((std::vector<std::string>{"150", "100", "50", "0"}), m_Painter.texts());
    const auto lines = m_Painter.of("line");
    const std::vector<double> scale{50, 0, 200};
    // Grid lines are recorded from the bottom up, so index 0 is 50 and index 2 is 150. The labels
    // above come in the opposite order, from the top down.
    EXPECT_EQ(ChartTest::row(50, scale, plot()), lines[0].numbers[1]);
    EXPECT_EQ(ChartTest::row(150, scale, plot()), lines[2].numbers[1]);
    EXPECT_TRUE(m_Painter.of("polygon").empty());
    ASSERT_EQ(1u, m_Painter.of("polyline").size());

    // The second series counts once visible; the first counts even hidden.
    m_Chart->setSeriesVisibility(false, true);
    // The scale follows the visibility without another draw(). The 500 already lies on a step, yet
    // one spare step is still added, giving 550.
    EXPECT_EQ((std::vector<double>{50, 0, 550}), m_Chart->computeAxisScale());
}

TEST_F(YearResultChart, DefaultModeScalesOnTheSumAndFillsIt)
{
    m_Chart->setValues(southField());
    m_Chart->setSecondValues(eastField());
    m_Chart->setSeriesVisibility(true, true);
    draw();
    std::vector<double> sum(12);
    for (int k = 0; k < 12; ++k)
        sum[k] = southField()[k] + eastField()[k];
    EXPECT_EQ(sum, m_Chart->getSumValues());
    const std::vector<double> scale = m_Chart->computeAxisScale();
    // 297.8 rounds up to 300, and the spare step makes 350.
    EXPECT_EQ((std::vector<double>{50, 0, 350}), scale); // the sum reaches 297.8
    const auto area = m_Painter.of("polygon").at(0).points;
    // Twelve months plus a closing point at each end, so month k is point 1 + k.
    ASSERT_EQ(14u, area.size());
    for (int k = 0; k < 12; ++k)
    {
        EXPECT_EQ(PLOT_X + 13 + 28 * k, area[1 + k].x);
        EXPECT_EQ(ChartTest::row(sum[k], scale, plot()), area[1 + k].y);
    }
    EXPECT_EQ(2u, m_Painter.of("polyline").size());

    m_Chart->setSeriesVisibility(false, false);
    draw();
    EXPECT_EQ((std::vector<double>{10, 0, 20}), m_Chart->computeAxisScale());
    EXPECT_TRUE(m_Painter.of("polyline").empty());
}

TEST_F(YearResultChart, NegativeValuesPutTheAreaBelowZero)
{
    // Below zero the axis is widened in the same way: -30 rounds down to -50 and the spare step
    // gives -100. At the top, 140 becomes 150 and then 200.
    std::vector<double> values{-30, 20, 60, 100, 140, 120, 80, 40, 0, -10, -20, -25};
    m_Chart->setValues(values);
    draw();
    const std::vector<double> scale = m_Chart->computeAxisScale();
    EXPECT_EQ((std::vector<double>{50, -100, 200}), scale);
    const auto area = m_Painter.of("polygon").at(0).points;
    // Screen rows grow downwards, so January's -30 must have a larger y than the zero row.
    EXPECT_GT(area[1].y, ChartTest::row(0, scale, plot()));
}

TEST_F(YearResultChart, Screenshot)
{
    m_Chart->setTitle("Specific AC production (kWh/kWp)");
    m_Chart->setValues(southField());
    m_Chart->setSecondValues(eastField());
    m_Chart->setSeriesVisibility(true, true);
    draw();
    TestSupport::writeScreenshot(m_Window, "year_result_chart");
    // The same data is drawn again in compare mode, where the area is left out. The second picture
    // needs its own name to stand beside the first.
    m_Chart->setCompareMode(true);
    draw();
    TestSupport::writeScreenshot(m_Window, "year_result_chart_compare");
}
} // namespace
