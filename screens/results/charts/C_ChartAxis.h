#pragma once
// The value axis of every chart: one rule for its step and bounds, one mapping
// from a value to a pixel row of the plot box, dashed grid lines with value
// labels in the margin left of the plot, and bars that stand on the zero row.
// The charts differ only by the variant given to the constructor: the step
// factor, the label formats and where a label sits.
//
// A scale is three numbers: the step, the axis minimum, the axis maximum.
// Values that are not finite take no part in a range, are never drawn and
// never labelled.

#include <FL/Fl_Widget.H>

#include <cstddef>
#include <string>
#include <vector>

class C_ChartAxis
{
public:
    enum LabelPlace
    {
        LABEL_RIGHT_IN_CELL,   // right-aligned in a 50 x 10 cell left of the plot
        LABEL_BASELINE_START   // the text's baseline starts left of the plot
    };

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

    // middleFormat is used for steps from 0.1 to below 1, lastFormat from 1
    // on ("%|1$4.3f|" below 0.1 for every chart). labelDx is how far left of
    // the plot box the label starts; labelDy is added to the label row.
    // With rowFromRatio the label row takes the rows-per-unit ratio formed
    // first, as the curves of a month result do.
    C_ChartAxis(double stepFactor,
                const char* middleFormat,
                const char* lastFormat,
                LabelPlace place,
                int labelDx,
                int labelDy,
                bool rowFromRatio = false);

    // The variants of the charts.
    static const C_ChartAxis& yearProductionNeeds();  // monthly production and needs bars
    static const C_ChartAxis& monthProductionNeeds(); // hourly production and needs bars
    static const C_ChartAxis& monthResult();          // hourly curves of a month
    static const C_ChartAxis& monthlyHistogram();     // monthly curves and histograms

    double stepFactor() const { return m_StepFactor; }

    // {step, axis minimum, axis maximum} for values from lo to hi.
    std::vector<double> computeScale(double lo, double hi) const;
    std::vector<double> computeScale(const Range& range) const { return computeScale(range.low(), range.high()); }

    // The pixel row of a value in a plot box of that top and height: the axis
    // minimum on the bottom inner row, the maximum boxH - 2 rows above it.
    // Rows far outside the box are held at 30000 pixels from it.
    static int valueToY(double value, double axisMin, double axisMax, int boxY, int boxH);
    static int valueToY(double value, const std::vector<double>& scale, const Fl_Widget& plot);

    // The count n of steps between the bounds; grid lines are drawn for
    // i = 1 .. n - 1. 0 when the scale cannot be drawn (bounds or rows per
    // unit not finite).
    static unsigned stepCount(const std::vector<double>& scale, int plotHeight);

    // The label of a grid value for the scale's step.
    std::string labelText(double value, double step) const;

    // Drawing inside a chart's draw(), through C_ChartPainter:
    // clip to the interior of the plot box ...
    static void beginPlot(const Fl_Widget& plot);
    // ... dashed grid lines (texts emptied and refilled, top label first) ...
    void drawGridLines(const Fl_Widget& plot, const std::vector<double>& scale, std::vector<std::string>& texts) const;
    // ... end of the plot clip ...
    static void endPlot();
    // ... then the labels in the margin left of the plot, and the solid style back.
    void drawLabels(const Fl_Widget& chart,
                    const Fl_Widget& plot,
                    const std::vector<double>& scale,
                    const std::vector<std::string>& texts) const;
    // The whole grid over a chart's children: the four steps above.
    void drawGrid(const Fl_Widget& chart,
                  const Fl_Widget& plot,
                  const std::vector<double>& scale,
                  std::vector<std::string>& texts) const;

    // Moves a bar box to the column at x, w pixels wide, spanning the rows of
    // the values from and to, both rows included. A bar with a value that is
    // not finite is hidden.
    static void placeBar(Fl_Widget& bar, int x, int w, double from, double to, const std::vector<double>& scale,
                         const Fl_Widget& plot);

private:
    int labelRow(const Fl_Widget& plot, const std::vector<double>& scale, unsigned i) const;

    double m_StepFactor;
    const char* m_MiddleFormat;
    const char* m_LastFormat;
    LabelPlace m_LabelPlace;
    int m_LabelDx;
    int m_LabelDy;
    bool m_RowFromRatio;
};
