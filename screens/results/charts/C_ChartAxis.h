#pragma once
// The value axis of every chart: one rule for its step and bounds, one mapping
// from a value to a pixel row of the plot box, dashed grid lines with value
// labels in the margin left of the plot, and bars that stand on the zero row.
// The charts differ only by the step factor given to the constructor.
//
// A scale is three numbers: the step, the axis minimum, the axis maximum.
// Values that are not finite take no part in a range, are never drawn and
// never labelled.
//
// The step follows the chart's rule (a power of ten times its factor) as long
// as the plot has room for one label row per step; otherwise it grows along
// 1, 2, 5, 10, 20, 50 ... until the rows fit, so labels never overlap. An axis
// starts at 0 when no value is negative and ends at 0 when no value is
// positive; on a side that holds values it leaves one empty step beyond the
// extreme value. Labels are right-aligned against the plot, centred on their
// grid line, and written with the decimals the step needs.

#include <FL/Fl_Widget.H>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class C_ChartAxis
{
public:
    // The label font size and the pixel rows one label row takes (a text line
    // and as much space again), from which the step is chosen.
    static constexpr int LABEL_FONT_SIZE = 9;
    static constexpr int LABEL_ROW_PITCH = 2 * LABEL_FONT_SIZE;
    // The smallest size a label is written at to fit the margin.
    static constexpr int SMALLEST_LABEL_FONT_SIZE = 6;

    // The lowest and highest finite value of the series added to it; 0 and 0
    // while it holds none.
    class Range
    {
    public:
        void add(double value);
        // The first count values (all of them when the series is shorter).
        void add(const std::vector<double>& values, std::size_t count);
        double low() const { return m_HasValue ? m_Low : 0.0; }
        double high() const { return m_HasValue ? m_High : 0.0; }

    private:
        double m_Low = 0.0;
        double m_High = 0.0;
        bool m_HasValue = false;
    };

    // A value label: its value, its text and the pixel row it is centred on.
    struct Label
    {
        double value;
        std::string text;
        int row;
    };

    explicit C_ChartAxis(double stepFactor);

    // The variants of the charts.
    static const C_ChartAxis& yearProductionNeeds();  // monthly production and needs bars
    static const C_ChartAxis& monthProductionNeeds(); // hourly production and needs bars
    static const C_ChartAxis& monthResult();          // hourly curves of a month
    static const C_ChartAxis& monthlyHistogram();     // monthly curves and histograms

    double stepFactor() const { return m_StepFactor; }

    // {step, axis minimum, axis maximum} for values from lo to hi in a plot
    // box plotHeight pixels high.
    std::vector<double> computeScale(double lo, double hi, int plotHeight) const;
    std::vector<double> computeScale(const Range& range, int plotHeight) const
    {
        return computeScale(range.low(), range.high(), plotHeight);
    }

    // How many steps a plot box of that height has room for (at least 1).
    static unsigned labelRowsRoom(int plotHeight);

    // The pixel row of a value in a plot box of that top and height: the axis
    // minimum on the bottom inner row, the maximum boxH - 2 rows above it.
    // Rows far outside the box are held at 30000 pixels from it.
    static int valueToY(double value, double axisMin, double axisMax, int boxY, int boxH);
    static int valueToY(double value, const std::vector<double>& scale, const Fl_Widget& plot);

    // The count n of steps between the bounds; grid lines are drawn for
    // i = 1 .. n - 1. 0 when the scale cannot be drawn (bounds or rows per
    // unit not finite).
    static unsigned stepCount(const std::vector<double>& scale, int plotHeight);

    // The decimals a step needs to be written exactly (2.5 needs 1, 0.25 two,
    // 500 none), at most 10.
    static int decimalsOf(double step);
    // The label of a grid value for the scale's step: the decimals the step
    // needs, never "-0".
    static std::string labelText(double value, double step);

    // The labels of a scale in a plot box of that top and height, top first:
    // one on every grid line, and one on a bound that is 0. A label that would
    // come closer than a text line to the one below it is left out (the 0 is
    // always kept), so no two labels overlap.
    static std::vector<Label> labels(const std::vector<double>& scale, int boxY, int boxH);

    // The font size the labels are written at: the usual size, or the largest
    // smaller one (down to SMALLEST_LABEL_FONT_SIZE) at which the widest label
    // fits a margin `room` pixels wide, so that a long value ("17500",
    // "0.125") is never cut by the plot. widthAt gives a text's width at a size.
    static int labelFontSize(const std::vector<Label>& labels,
                             int room,
                             const std::function<int(const std::string&, int)>& widthAt);

    // Drawing inside a chart's draw(), through C_ChartPainter:
    // clip to the interior of the plot box ...
    static void beginPlot(const Fl_Widget& plot);
    // ... dashed grid lines (texts emptied and refilled with the label texts,
    // top first) ...
    static void drawGridLines(const Fl_Widget& plot, const std::vector<double>& scale, std::vector<std::string>& texts);
    // ... end of the plot clip ...
    static void endPlot();
    // ... then the labels in the margin left of the plot, at the size that
    // fits it, and the solid style back.
    static void drawLabels(const Fl_Widget& chart, const Fl_Widget& plot, const std::vector<double>& scale);
    // The whole grid over a chart's children: the four steps above.
    static void drawGrid(const Fl_Widget& chart,
                         const Fl_Widget& plot,
                         const std::vector<double>& scale,
                         std::vector<std::string>& texts);

    // Moves a bar box to the column at x, w pixels wide, spanning the rows of
    // the values from and to, both rows included. A bar with a value that is
    // not finite is hidden.
    static void placeBar(Fl_Widget& bar, int x, int w, double from, double to, const std::vector<double>& scale,
                         const Fl_Widget& plot);

private:
    double m_StepFactor;
};
