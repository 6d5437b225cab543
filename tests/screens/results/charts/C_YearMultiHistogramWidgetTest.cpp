// The multi-series monthly histogram: a fixed axis, stored series and colours.
#include <gtest/gtest.h>

#include "screens/results/charts/C_YearMultiHistogramWidget.h"

#include "ChartTestSupport.h"
#include "RecordingChartPainter.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

namespace
{
// The plot starts 30 pixels in from the chart's corner, to the right and down, and expected
// positions are counted from there.
const int X = 10;
const int Y = 10;
const int PLOT_X = X + 30;
const int PLOT_Y = Y + 30;

// Needs no accessors of its own: the twelve month columns follow the plot and title, and the
// series have no child widgets, so most checks go through the recorded painter calls.
class MultiHistogram : public ChartTest::ChartFixture<C_YearMultiHistogramWidget>
{
protected:
    MultiHistogram() : ChartFixture(565, 370, "Multi-series histogram") {}
};

TEST_F(MultiHistogram, BuildsItsLayout)
{
    EXPECT_EQ(545, m_Chart->w());
    EXPECT_EQ(350, m_Chart->h());
    EXPECT_EQ(FL_THIN_DOWN_BOX, m_Chart->box());
    EXPECT_EQ(FL_NO_LABEL, m_Chart->labeltype());
    ASSERT_EQ(14, m_Chart->children());
    Fl_Widget& plot = *m_Chart->child(0);
    EXPECT_EQ(PLOT_X, plot.x());
    EXPECT_EQ(PLOT_Y, plot.y());
    EXPECT_EQ(510, plot.w());
    EXPECT_EQ(312, plot.h());
    Fl_Widget& title = *m_Chart->child(1);
    EXPECT_EQ(PLOT_X + 2, title.x());
    EXPECT_EQ(PLOT_Y - 27, title.y());
    EXPECT_EQ(506, title.w());
    for (int i = 0; i < 12; ++i)
    {
        // The columns are 28 apart, as in a plot of 336 pixels, so they cover only the left part
        // of this one, which is 510 wide. Each is 23 pixels taller than the plot and reaches below
        // it.
        Fl_Widget& column = *m_Chart->child(2 + i);
        EXPECT_EQ(PLOT_X + 2 + 28 * i, column.x());
        EXPECT_EQ(PLOT_Y, column.y());
        EXPECT_EQ(24, column.w());
        EXPECT_EQ(312 + 23, column.h());
        EXPECT_EQ(nullptr, column.label());
    }
}

TEST_F(MultiHistogram, DrawsOnlyTheFixedGrid)
{
    draw();
    // No data: the all-zero axis {10, 0, 20}, 15.5 rows per unit in a 312-row plot.
    EXPECT_EQ((std::vector<double>{10, 0, 20}), m_Chart->computeAxisScale());
    const auto lines = m_Painter.of("line");
    // Of the axis 0 to 20 only the 10 gets a line: neither the bottom row nor the top end has one.
    // The numbers are the two end points, so the line spans the whole plot width.
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ((std::vector<int>{PLOT_X, PLOT_Y + 156, PLOT_X + 510, PLOT_Y + 156}), lines[0].numbers);
    const auto texts = m_Painter.of("cell");
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ("10", texts[0].text);
    // The label cell is 13 high and starts 6 above its row, which centres the text on the line at
    // offset 156. The 0 below is centred in the same way on the last row, offset 311.
    EXPECT_EQ((std::vector<int>{X, PLOT_Y + 156 - 6, 27, 13, FL_ALIGN_RIGHT}), texts[0].numbers);
    EXPECT_EQ("0", texts[1].text);
    EXPECT_EQ((std::vector<int>{X, PLOT_Y + 311 - 6, 27, 13, FL_ALIGN_RIGHT}), texts[1].numbers);
}

TEST_F(MultiHistogram, StoresSeriesAndColoursWithoutChangingThePicture)
{
    draw();
    const auto before = m_Painter.calls().size();
    // Series are kept under the number given by the caller, which need not start at 0 or be
    // consecutive. Length is free too: two or three values are stored as they are, without filling
    // up to twelve months.
    m_Chart->setSeriesValues({1, 2, 3}, 4);
    m_Chart->setSeriesValues({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200}, 7);
    m_Chart->setSeriesColor(FL_RED, 4);
    m_Chart->setSeriesValues({5, 6}, 4); // replaces
    m_Chart->setSeriesColor(FL_BLUE, 4);
    EXPECT_EQ((std::vector<double>{5, 6}), m_Chart->getSeriesValues(4));
    EXPECT_EQ(FL_BLUE, m_Chart->getSeriesColor(4));
    EXPECT_EQ(12u, m_Chart->getSeriesValues(7).size());
    // Values up to 1200 are stored by now, yet the axis stays that of an empty chart. The equal
    // number of painter calls shows that no bar is added either.
    EXPECT_EQ((std::vector<double>{10, 0, 20}), m_Chart->computeAxisScale());
    draw();
    EXPECT_EQ(before, m_Painter.calls().size());
    EXPECT_EQ((std::vector<std::string>{"10", "0"}), m_Painter.texts());
    // A number never stored: no series, black.
    EXPECT_TRUE(m_Chart->getSeriesValues(99).empty());
    EXPECT_EQ(FL_BLACK, m_Chart->getSeriesColor(99));
}

TEST_F(MultiHistogram, Screenshot)
{
    m_Chart->setTitle("Monthly series");
    draw();
    TestSupport::writeScreenshot(m_Window, "year_multi_histogram");
}
} // namespace
