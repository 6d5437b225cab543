// The shared value axis: step and bounds, value-to-row mapping, label texts,
// grid lines and bars, on the worked values of the charts.
#include <gtest/gtest.h>

#include "screens/results/charts/C_ChartAxis.h"

#include "RecordingChartPainter.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

#include <limits>
#include <vector>

namespace
{
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

struct ScaleCase
{
    double factor;
    double lo;
    double hi;
    double step;
    double axisMin;
    double axisMax;
};

// Worked values of the charts (all exact in binary but the 0.025 step,
// compared with a tolerance).
const ScaleCase SCALES[] = {
    {0.25, 0, 4500, 250, -250, 4750},   // a year of production
    {0.5, 0, 143.7, 50, -50, 200},
    {0.5, 0, 4.2, 0.5, -0.5, 5},
    {0.5, -30, 80, 5, -35, 85},          // both signs
    {0.25, 0, 0, 10, -20, 20},           // all zero
    {0.5, 0, 0, 10, -20, 20},
    {0.25, 5, 5, 0.25, -0.25, 5.25},     // all equal and positive
    {0.5, -30, -5, 5, -35, 5},           // only negative
    {0.25, 0, 0.3, 0.025, -0.025, 0.325},
    {0.25, 0, 3.2, 0.25, -0.25, 3.5},    // an hourly production
    {0.25, 0, 7.3, 0.25, -0.25, 7.75},   // a fixed range is not the axis
    {0.5, 0, 3.7, 0.5, -0.5, 4.5},
    {0.5, 0, 2.4, 0.5, -0.5, 3.0},
    {0.5, 0, 1, 0.5, -0.5, 1.5},
    {0.5, 60, 140, 50, -50, 200},
    {0.5, -30, 140, 50, -100, 200},
    {0.5, 30, 180, 50, -50, 250},
    {0.5, -0.004, 0, 0.0005, -0.0045, 0.0005}, // one step of room on the other side of zero
};

TEST(ChartAxisScale, FollowsTheWorkedValues)
{
    for (const ScaleCase& c : SCALES)
    {
        const C_ChartAxis axis(c.factor, "%|1$4.1f|", "%|1$4.0f|", C_ChartAxis::LABEL_BASELINE_START, 23, 0);
        const std::vector<double> scale = axis.computeScale(c.lo, c.hi);
        ASSERT_EQ(3u, scale.size());
        const double tolerance = 1e-12 * c.step;
        EXPECT_NEAR(c.step, scale[0], tolerance) << c.lo << " .. " << c.hi;
        EXPECT_NEAR(c.axisMin, scale[1], tolerance) << c.lo << " .. " << c.hi;
        EXPECT_NEAR(c.axisMax, scale[2], tolerance) << c.lo << " .. " << c.hi;
    }
}

TEST(ChartAxisScale, VariantsCarryTheirFactors)
{
    EXPECT_EQ(0.25, C_ChartAxis::yearProductionNeeds().stepFactor());
    EXPECT_EQ(0.25, C_ChartAxis::monthProductionNeeds().stepFactor());
    EXPECT_EQ(0.5, C_ChartAxis::monthResult().stepFactor());
    EXPECT_EQ(0.5, C_ChartAxis::monthlyHistogram().stepFactor());
}

TEST(ChartAxisRange, LeavesOutWhatIsNotFinite)
{
    C_ChartAxis::Range empty;
    EXPECT_EQ(0.0, empty.low());
    EXPECT_EQ(0.0, empty.high());

    C_ChartAxis::Range range;
    range.add(std::vector<double>{NaN, 12.0, -INF, 3.0, INF, 40.0}, 6);
    EXPECT_EQ(3.0, range.low());
    EXPECT_EQ(40.0, range.high());

    C_ChartAxis::Range onlyGarbage;
    onlyGarbage.add(std::vector<double>{NaN, INF, -INF}, 3);
    EXPECT_EQ(0.0, onlyGarbage.low());
    EXPECT_EQ(0.0, onlyGarbage.high());

    C_ChartAxis::Range two; // the smaller minimum and the larger maximum of two series
    two.add(std::vector<double>{5, 9, 7}, 3);
    two.add(std::vector<double>{6, 2, 8}, 3);
    EXPECT_EQ(2.0, two.low());
    EXPECT_EQ(9.0, two.high());

    C_ChartAxis::Range firstTwo; // only the values counted
    firstTwo.add(std::vector<double>{1, 2, 500}, 2);
    EXPECT_EQ(2.0, firstTwo.high());
}

struct RowCase
{
    double value;
    double axisMin;
    double axisMax;
    int boxY;
    int boxH;
    int row;
};

// Rows worked out by hand: bottom inner row boxY + boxH - 1, minus the
// truncated count of rows above it.
const RowCase ROWS[] = {
    {-20, -20, 20, 30, 282, 311}, // the axis minimum on the bottom inner row
    {20, -20, 20, 30, 282, 31},   // the maximum h - 2 rows above it
    {-10, -20, 20, 30, 282, 241}, // 7 rows per unit
    {0, -20, 20, 30, 282, 171},
    {10, -20, 20, 30, 282, 101},
    {-10, -20, 20, 30, 312, 264}, // 7.75 rows per unit: 77.5 -> 77
    {0, -20, 20, 30, 312, 186},
    {10, -20, 20, 30, 312, 109},  // 232.5 -> 232
    {1.5, -0.5, 3.0, 0, 282, 281 - 160}, // 80 rows per unit
    {-1, -0.5, 3.0, 0, 282, 281 + 40},   // below the axis: truncated toward zero
    {-0.99, -0.5, 3.0, 0, 282, 281 + 39}, // -39.2 -> -39
};

TEST(ChartAxisRows, MapValuesToPlotRows)
{
    for (const RowCase& c : ROWS)
        EXPECT_EQ(c.row, C_ChartAxis::valueToY(c.value, c.axisMin, c.axisMax, c.boxY, c.boxH)) << c.value;
}

TEST(ChartAxisRows, StayDefinedForValuesFarOutsideTheAxis)
{
    EXPECT_EQ(311 - 30000, C_ChartAxis::valueToY(1e300, -20, 20, 30, 282));
    EXPECT_EQ(311 + 30000, C_ChartAxis::valueToY(-1e300, -20, 20, 30, 282));
    EXPECT_EQ(311 - 30000, C_ChartAxis::valueToY(INF, -20, 20, 30, 282));
    EXPECT_EQ(311, C_ChartAxis::valueToY(NaN, -20, 20, 30, 282));
}

struct LabelCase
{
    const C_ChartAxis* axis;
    double value;
    double step;
    const char* text;
};

TEST(ChartAxisLabels, UseThreeDecimalsBelowATenthThenTheChartsFormats)
{
    const LabelCase cases[] = {
        {&C_ChartAxis::yearProductionNeeds(), 10, 10, "  10"},
        {&C_ChartAxis::yearProductionNeeds(), 0, 10, "   0"},
        {&C_ChartAxis::yearProductionNeeds(), -10, 10, " -10"},
        {&C_ChartAxis::yearProductionNeeds(), 4500, 250, "4500"},
        {&C_ChartAxis::yearProductionNeeds(), 5, 0.25, " 5.0"},
        {&C_ChartAxis::yearProductionNeeds(), 0.3, 0.025, "0.300"},
        {&C_ChartAxis::monthProductionNeeds(), 10, 10, "10.0"},
        {&C_ChartAxis::monthProductionNeeds(), 0, 10, " 0.0"},
        {&C_ChartAxis::monthProductionNeeds(), -10, 10, "-10.0"},
        {&C_ChartAxis::monthProductionNeeds(), 3.25, 0.25, "3.25"},
        {&C_ChartAxis::monthResult(), 2.5, 0.5, " 2.5"},
        {&C_ChartAxis::monthResult(), 0, 0.5, " 0.0"},
        {&C_ChartAxis::monthlyHistogram(), 150, 50, " 150"},
        {&C_ChartAxis::monthlyHistogram(), 50, 50, "  50"},
        {&C_ChartAxis::monthlyHistogram(), 0.05, 0.05, "0.050"},
        {&C_ChartAxis::monthlyHistogram(), 12345, 5000, "12345"}, // the width is a minimum
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(c.text, c.axis->labelText(c.value, c.step)) << c.value;
}

TEST(ChartAxisGrid, CountsStepsAndRefusesOverflowedBounds)
{
    EXPECT_EQ(4u, C_ChartAxis::stepCount({10, -20, 20}, 282));
    EXPECT_EQ(15u, C_ChartAxis::stepCount({0.25, -0.25, 3.5}, 282));
    EXPECT_EQ(1u, C_ChartAxis::stepCount({10, -10, 0}, 282));
    EXPECT_EQ(0u, C_ChartAxis::stepCount({2.5e307, -2.5e307, INF}, 282));
    EXPECT_EQ(0u, C_ChartAxis::stepCount({NaN, NaN, NaN}, 282));
    // The largest finite values overflow the bounds: nothing to draw, nothing undefined.
    const double largest = std::numeric_limits<double>::max();
    const std::vector<double> scale = C_ChartAxis::monthlyHistogram().computeScale(0, largest);
    EXPECT_EQ(0u, C_ChartAxis::stepCount(scale, 282));
}

// A chart-like group with its plot box at (30, 30), 336 x 282.
class AxisDrawing : public ::testing::Test
{
protected:
    AxisDrawing() : m_Window(0, 0, 400, 360)
    {
        m_Chart = new Fl_Group(0, 0, 370, 337);
        m_Plot = new Fl_Box(FL_BORDER_BOX, 30, 30, 336, 282, nullptr);
        m_Bar = new Fl_Box(FL_BORDER_BOX, 32, 30, 24, 25, nullptr);
        m_Chart->end();
        m_Window.end();
        m_Window.show();
        m_Window.make_current();
    }
    ~AxisDrawing() override { m_Window.hide(); }

    Fl_Window m_Window;
    Fl_Group* m_Chart;
    Fl_Box* m_Plot;
    Fl_Box* m_Bar;
};

TEST_F(AxisDrawing, AllZeroScaleDrawsThreeDashedLinesAndTheirLabels)
{
    RecordingChartPainter painter;
    std::vector<std::string> texts{"stale"};
    C_ChartAxis::monthlyHistogram().drawGrid(*m_Chart, *m_Plot, {10, -20, 20}, texts);

    EXPECT_EQ((std::vector<std::string>{"  10", "   0", " -10"}), texts);
    const auto calls = painter.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("clip", calls[0].kind);
    EXPECT_EQ((std::vector<int>{31, 31, 334, 280}), calls[0].numbers);
    const auto styles = painter.of("style");
    ASSERT_EQ(2u, styles.size());
    EXPECT_EQ((std::vector<int>{1, 1}), styles[0].numbers); // FL_DASH, width 1
    EXPECT_EQ((std::vector<int>{0, 0}), styles[1].numbers); // solid again at the end
    const auto lines = painter.of("line");
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ((std::vector<int>{30, 241, 366, 241}), lines[0].numbers); // -10
    EXPECT_EQ((std::vector<int>{30, 171, 366, 171}), lines[1].numbers); // 0
    EXPECT_EQ((std::vector<int>{30, 101, 366, 101}), lines[2].numbers); // 10
    const auto labels = painter.of("text");
    ASSERT_EQ(3u, labels.size());
    EXPECT_EQ("  10", labels[0].text);
    EXPECT_EQ((std::vector<int>{7, 100}), labels[0].numbers);
    EXPECT_EQ((std::vector<int>{7, 170}), labels[1].numbers);
    EXPECT_EQ((std::vector<int>{7, 240}), labels[2].numbers);
    // The labels are clipped to the margin left of the plot.
    const int marginClip = painter.indexOf("clip", 1);
    ASSERT_GT(marginClip, 0);
    EXPECT_EQ((std::vector<int>{0, 0, 30, 337}), calls[marginClip].numbers);
    EXPECT_EQ(9, painter.of("font").at(0).numbers.at(0));
}

TEST_F(AxisDrawing, LabelsInACellSitRightAlignedFiftyFivePixelsLeft)
{
    RecordingChartPainter painter;
    std::vector<std::string> texts;
    C_ChartAxis::yearProductionNeeds().drawGrid(*m_Chart, *m_Plot, {10, -20, 20}, texts);
    const auto cells = painter.of("cell");
    ASSERT_EQ(3u, cells.size());
    EXPECT_EQ((std::vector<int>{30 - 55, 100 - 5, 50, 10, FL_ALIGN_RIGHT}), cells[0].numbers);
    EXPECT_EQ((std::vector<int>{30 - 55, 240 - 5, 50, 10, FL_ALIGN_RIGHT}), cells[2].numbers);
}

TEST_F(AxisDrawing, OneStepOrLessDrawsNoGrid)
{
    RecordingChartPainter painter;
    std::vector<std::string> texts{"stale"};
    C_ChartAxis::monthlyHistogram().drawGrid(*m_Chart, *m_Plot, {10, -10, 0}, texts);
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(painter.of("line").empty());
    EXPECT_TRUE(painter.texts().empty());
}

TEST_F(AxisDrawing, BarsSpanFromTheirValueToTheZeroRowBothIncluded)
{
    const std::vector<double> scale{10, -20, 20}; // zero on row 171, 7 rows per unit
    struct
    {
        double from;
        double to;
        int y;
        int h;
    } bars[] = {
        {0, 10, 101, 71},  // up to the value's row
        {0, 0, 171, 1},    // a zero is one pixel on the zero row
        {0, -10, 171, 71}, // below zero: from the zero row down
        {-10, 10, 101, 141},
        {10, 10, 101, 1},
    };
    for (const auto& b : bars)
    {
        C_ChartAxis::placeBar(*m_Bar, 60, 24, b.from, b.to, scale, *m_Plot);
        EXPECT_TRUE(m_Bar->visible());
        EXPECT_EQ(60, m_Bar->x());
        EXPECT_EQ(24, m_Bar->w());
        EXPECT_EQ(b.y, m_Bar->y()) << b.from << " " << b.to;
        EXPECT_EQ(b.h, m_Bar->h()) << b.from << " " << b.to;
    }
    C_ChartAxis::placeBar(*m_Bar, 60, 24, 0, NaN, scale, *m_Plot);
    EXPECT_FALSE(m_Bar->visible());
    C_ChartAxis::placeBar(*m_Bar, 60, 24, INF, 3, scale, *m_Plot);
    EXPECT_FALSE(m_Bar->visible());
    C_ChartAxis::placeBar(*m_Bar, 60, 24, 0, 3, scale, *m_Plot);
    EXPECT_TRUE(m_Bar->visible());
}
} // namespace
