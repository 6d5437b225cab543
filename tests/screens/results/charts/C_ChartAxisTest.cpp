// The shared value axis: step and bounds, value-to-row mapping, label texts,
// grid lines and bars, on the worked values of the charts.
#include <gtest/gtest.h>

#include "screens/results/charts/C_ChartAxis.h"

#include "RecordingChartPainter.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

#include <FL/fl_draw.H>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

struct ScaleCase
{
    const char* what;
    double factor;
    double lo;
    double hi;
    int plotHeight;
    double step;
    double axisMin;
    double axisMax;
};

// Worked by hand from the rule: the chart's step (a power of ten of the
// largest magnitude times its factor) while its count of steps n fits the
// (plotHeight - 2) / 18 rows the plot has room for, else the next of 1, 2, 5,
// 10 ... times a power of ten that fits; bounds at 0 on a side without values,
// one empty step beyond the extreme value on a side with values.
// A 282-pixel plot has room for 15 rows, a 60-pixel plot for 3, a 30-pixel one for 1.
const ScaleCase SCALES[] = {
    {"a 4-8 kWp month: 25 gives 41 steps, 50 gives 21, 100 gives 11", 0.25, 0, 999, 282, 100, 0, 1100},
    {"a lowest maximum of three figures", 0.25, 0, 100.5, 282, 25, 0, 150},
    {"a year of production: 250 gives 19 steps, 500 gives 10", 0.25, 0, 4500, 282, 500, 0, 5000},
    {"the chart's own step while it fits", 0.5, 0, 143.7, 282, 50, 0, 200},
    {"a step of 2.5 that fits", 0.25, 0, 25, 282, 2.5, 0, 27.5},
    {"an hourly production", 0.25, 0, 3.2, 282, 0.25, 0, 3.5},
    {"a fixed range", 0.5, 0, 2.4, 282, 0.5, 0, 3.0},
    {"values from 1 only", 0.5, 1, 1, 282, 0.5, 0, 1.5},
    {"all equal and positive: 0.25 gives 21 steps", 0.25, 5, 5, 282, 0.5, 0, 5.5},
    {"all zero: two steps above 0", 0.25, 0, 0, 282, 10, 0, 20},
    {"positive far from 0 still starts at 0", 0.5, 60, 140, 282, 50, 0, 200},
    {"a step below a tenth", 0.25, 0, 0.3, 282, 0.025, 0, 0.325},
    {"both signs: 5 gives 24 steps, 10 gives 13", 0.5, -30, 80, 282, 10, -40, 90},
    {"both signs, the chart's step", 0.5, -30, 140, 282, 50, -100, 200},
    {"only negative values end at 0", 0.5, -30, -5, 282, 5, -35, 0},
    {"a tiny range", 0.5, 0, 2.9e-9, 282, 5e-10, 0, 3.5e-9},
    {"a huge range: 5e11 gives 16 steps", 0.5, 0, 7.2e12, 282, 1e12, 0, 9e12},
    {"few rows: 25, 50, 100, 200 too many, 500 gives 3", 0.25, 0, 999, 60, 500, 0, 1500},
    {"room for one row: two steps at the least", 0.25, 0, 999, 30, 1000, 0, 2000},
    {"few rows, both signs: four steps at the least", 0.5, -30, 80, 60, 100, -200, 200},
    {"a plot too small for any row", 0.5, 0, 4.2, 2, 5, 0, 10},
};

TEST(ChartAxisScale, FollowsTheRuleAndTheRoomOfThePlot)
{
    for (const ScaleCase& c : SCALES)
    {
        const C_ChartAxis axis(c.factor);
        const std::vector<double> scale = axis.computeScale(c.lo, c.hi, c.plotHeight);
        ASSERT_EQ(3u, scale.size());
        const double tolerance = 1e-9 * c.step;
        EXPECT_NEAR(c.step, scale[0], tolerance) << c.what;
        EXPECT_NEAR(c.axisMin, scale[1], tolerance) << c.what;
        EXPECT_NEAR(c.axisMax, scale[2], tolerance) << c.what;
    }
}

TEST(ChartAxisScale, VariantsCarryTheirFactors)
{
    EXPECT_EQ(0.25, C_ChartAxis::yearProductionNeeds().stepFactor());
    EXPECT_EQ(0.25, C_ChartAxis::monthProductionNeeds().stepFactor());
    EXPECT_EQ(0.5, C_ChartAxis::monthResult().stepFactor());
    EXPECT_EQ(0.5, C_ChartAxis::monthlyHistogram().stepFactor());
}

// Over every monthly maximum from 100 to 999 kWh and plots of several heights:
// the axis holds the values, starts at 0, its step is 1, 2, 2.5 or 5 times a
// power of ten, and its labels sit at least a text line apart, the line
// height measured from FLTK's font at the label size.
TEST(ChartAxisScale, LabelsOfThreeFigureMonthsNeverOverlap)
{
    Fl_Window window(10, 10);
    window.show();
    window.make_current();
    fl_font(FL_HELVETICA, C_ChartAxis::LABEL_FONT_SIZE);
    const int textHeight = fl_height();
    ASSERT_GT(textHeight, 0);

    for (int plotHeight : {40, 60, 100, 160, 282, 360})
        for (double hi = 100.0; hi < 1000.0; hi += 7.3)
        {
            const std::vector<double> scale = C_ChartAxis::yearProductionNeeds().computeScale(0.0, hi, plotHeight);
            const std::string what = std::to_string(hi) + " in " + std::to_string(plotHeight) + " rows";
            EXPECT_EQ(0.0, scale[1]) << what;
            EXPECT_GE(scale[2], hi) << what;
            const double mantissa = scale[0] / std::pow(10.0, std::floor(std::log10(scale[0])));
            EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                        std::fabs(mantissa - 2.5) < 1e-9 || std::fabs(mantissa - 5) < 1e-9)
                << what << ": step " << scale[0];

            const std::vector<C_ChartAxis::Label> labels = C_ChartAxis::labels(scale, 0, plotHeight);
            ASSERT_FALSE(labels.empty()) << what;
            EXPECT_EQ(0.0, labels.back().value) << what; // the axis' start is labelled
            for (std::size_t i = 1; i < labels.size(); ++i)
                EXPECT_GE(labels[i].row - labels[i - 1].row, textHeight) << what;
            // The rows the plot has room for, from its height and the font size.
            EXPECT_LE(labels.size(), static_cast<std::size_t>(std::max(2, plotHeight / textHeight))) << what;
        }
    window.hide();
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
    double value;
    double step;
    const char* text;
};

TEST(ChartAxisLabels, CarryTheDecimalsTheStepNeeds)
{
    const LabelCase cases[] = {
        {2.5, 2.5, "2.5"},   {5, 2.5, "5.0"},       {7.5, 2.5, "7.5"},    {10, 2.5, "10.0"},
        {500, 100, "500"},   {4500, 500, "4500"},   {0, 100, "0"},        {-10, 10, "-10"},
        {0.25, 0.25, "0.25"}, {3.25, 0.25, "3.25"}, {0.75, 0.05, "0.75"}, {0.3, 0.025, "0.300"},
        {0.5, 0.5, "0.5"},   {0.1 * 3, 0.1, "0.3"}, // the rounding of 3 x 0.1 is not shown
        {-1e-17, 0.5, "0.0"},                      // never "-0.0"
        {0.0015, 0.0005, "0.0015"},
        {3e12, 1e12, "3e+12"},                     // far outside the usual ranges: scientific
        {1.5e-9, 5e-10, "1.5e-09"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(c.text, C_ChartAxis::labelText(c.value, c.step)) << c.value << " by " << c.step;
    EXPECT_EQ("", C_ChartAxis::labelText(NaN, 1.0));
}

TEST(ChartAxisLabels, SitOnTheGridLinesAndOnAZeroBound)
{
    // Starts at 0: every grid line and the bottom row; h = 282: 14 rows per unit.
    std::vector<C_ChartAxis::Label> labels = C_ChartAxis::labels({10, 0, 20}, 30, 282);
    ASSERT_EQ(2u, labels.size());
    EXPECT_EQ("10", labels[0].text);
    EXPECT_EQ(30 + 281 - 140, labels[0].row);
    EXPECT_EQ("0", labels[1].text);
    EXPECT_EQ(30 + 281, labels[1].row);

    // Ends at 0: the top row is labelled.
    labels = C_ChartAxis::labels({5, -35, 0}, 0, 282);
    ASSERT_EQ(7u, labels.size());
    EXPECT_EQ("0", labels[0].text);
    EXPECT_EQ(1, labels[0].row);
    EXPECT_EQ("-30", labels.back().text);

    // Both signs: grid lines only, the 0 among them.
    labels = C_ChartAxis::labels({10, -40, 90}, 0, 282);
    ASSERT_EQ(12u, labels.size());
    EXPECT_EQ("80", labels.front().text);
    EXPECT_EQ("0", labels[8].text);
    EXPECT_EQ("-30", labels.back().text);

    // One step or less: nothing.
    EXPECT_TRUE(C_ChartAxis::labels({10, -10, 0}, 0, 282).empty());
}

TEST(ChartAxisLabels, ThatWouldOverlapAreLeftOutKeepingTheZero)
{
    // A hundred steps in a 100-pixel plot: about one row per step.
    const std::vector<C_ChartAxis::Label> labels = C_ChartAxis::labels({1, -10, 90}, 0, 100);
    ASSERT_GT(labels.size(), 3u);
    bool zero = false;
    for (std::size_t i = 0; i < labels.size(); ++i)
    {
        zero = zero || labels[i].text == "0";
        if (i > 0)
        {
            EXPECT_GE(labels[i].row - labels[i - 1].row, C_ChartAxis::LABEL_FONT_SIZE + 2);
        }
    }
    EXPECT_TRUE(zero);
}

TEST(ChartAxisGrid, CountsStepsAndRefusesOverflowedBounds)
{
    EXPECT_EQ(4u, C_ChartAxis::stepCount({10, -20, 20}, 282));
    EXPECT_EQ(15u, C_ChartAxis::stepCount({0.25, -0.25, 3.5}, 282));
    EXPECT_EQ(13u, C_ChartAxis::stepCount({0.025, 0, 0.325}, 282)); // 12.999... steps counted as 13
    EXPECT_EQ(1u, C_ChartAxis::stepCount({10, -10, 0}, 282));
    EXPECT_EQ(0u, C_ChartAxis::stepCount({2.5e307, -2.5e307, INF}, 282));
    EXPECT_EQ(0u, C_ChartAxis::stepCount({NaN, NaN, NaN}, 282));
    // The largest finite values overflow the bounds: nothing to draw, nothing undefined.
    const double largest = std::numeric_limits<double>::max();
    const std::vector<double> scale = C_ChartAxis::monthlyHistogram().computeScale(0, largest, 282);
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

TEST_F(AxisDrawing, DrawsDashedLinesThenLabelsRightAlignedOnTheirRows)
{
    RecordingChartPainter painter;
    std::vector<std::string> texts{"stale"};
    C_ChartAxis::drawGrid(*m_Chart, *m_Plot, {10, -20, 20}, texts);

    EXPECT_EQ((std::vector<std::string>{"10", "0", "-10"}), texts);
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
    // Each label in a cell from the chart's left edge to 3 pixels left of
    // the plot, one text line high, centred on its grid line.
    const auto labels = painter.of("cell");
    ASSERT_EQ(3u, labels.size());
    EXPECT_EQ("10", labels[0].text);
    EXPECT_EQ((std::vector<int>{0, 101 - 6, 27, 13, FL_ALIGN_RIGHT}), labels[0].numbers);
    EXPECT_EQ((std::vector<int>{0, 171 - 6, 27, 13, FL_ALIGN_RIGHT}), labels[1].numbers);
    EXPECT_EQ((std::vector<int>{0, 241 - 6, 27, 13, FL_ALIGN_RIGHT}), labels[2].numbers);
    // The labels are clipped to the margin left of the plot.
    const int marginClip = painter.indexOf("clip", 1);
    ASSERT_GT(marginClip, 0);
    EXPECT_EQ((std::vector<int>{0, 0, 30, 337}), calls[marginClip].numbers);
    EXPECT_EQ(9, painter.of("font").at(0).numbers.at(0));
}

TEST_F(AxisDrawing, AnAxisFromZeroLabelsItsBottomRow)
{
    RecordingChartPainter painter;
    std::vector<std::string> texts;
    C_ChartAxis::drawGrid(*m_Chart, *m_Plot, C_ChartAxis::yearProductionNeeds().computeScale(0, 999, m_Plot->h()),
                          texts);
    EXPECT_EQ((std::vector<std::string>{"1000", "900", "800", "700", "600", "500", "400", "300", "200", "100", "0"}),
              texts);
    const auto cells = painter.of("cell");
    ASSERT_EQ(11u, cells.size());
    EXPECT_EQ(30 + 282 - 1 - 6, cells.back().numbers[1]); // centred on the bottom inner row
    EXPECT_EQ(10u, painter.of("line").size());
}

TEST_F(AxisDrawing, OneStepOrLessDrawsNoGrid)
{
    RecordingChartPainter painter;
    std::vector<std::string> texts{"stale"};
    C_ChartAxis::drawGrid(*m_Chart, *m_Plot, {10, -10, 0}, texts);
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
