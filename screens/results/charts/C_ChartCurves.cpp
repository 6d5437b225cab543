/*
 * Draws up to two series over a grid in a chart's plot box. Horizontal positions come from columnX
 * and curve rows from C_ChartAxis::valueToY with one shared scale, so area, lines and grid agree.
 * The draw method runs the steps in painting order, later ones covering earlier ones; sumVisible
 * computes a sum that can serve as its area.
 */
#include "screens/results/charts/C_ChartCurves.h"

#include "screens/results/charts/C_ChartAxis.h"
#include "screens/results/charts/C_ChartPainter.h"

#include <FL/fl_draw.H>

#include <cmath>

// The plot and the scale are kept by reference, so both must outlive this object.
C_ChartCurves::C_ChartCurves(const Fl_Widget& plot,
                             const std::vector<double>& scale,
                             int offset,
                             int pitch,
                             unsigned count)
    : m_Plot(plot)
    , m_Scale(scale)
    , m_Offset(offset)
    , m_Pitch(pitch)
    , m_Count(count)
{
}

int C_ChartCurves::columnX(unsigned k) const
{
    // With the plot at 100, offset 10 and pitch 20, column 3 lies at 170.
    return m_Plot.x() + m_Offset + m_Pitch * static_cast<int>(k);
}

void C_ChartCurves::drawColumnLines() const
{
    C_ChartPainter& painter = C_ChartPainter::current();
    painter.setColor(FL_BLACK);
    painter.setLineStyle(FL_DASH, 1);
    for (unsigned k = 0; k < m_Count; ++k)
        painter.line(columnX(k), m_Plot.y(), columnX(k), m_Plot.y() + m_Plot.h());
}

void C_ChartCurves::drawArea(const std::vector<double>& sum, Fl_Color colour) const
{
    const int zero = C_ChartAxis::valueToY(0.0, m_Scale, m_Plot);
    std::vector<C_ChartPainter::Point> points;
    points.push_back({columnX(0), zero});
    for (unsigned k = 0; k < m_Count; ++k)
    {
        // Columns past the end of a short sum count as 0, not as gaps.
        const double value = k < sum.size() ? sum[k] : 0.0;
        const int row = std::isfinite(value) ? C_ChartAxis::valueToY(value, m_Scale, m_Plot) : zero;
        points.push_back({columnX(k), row});
    }
    points.push_back({columnX(m_Count - 1), zero});
    C_ChartPainter& painter = C_ChartPainter::current();
    painter.setColor(colour);
    painter.setLineStyle(FL_SOLID, 1);
    painter.filledPolygon(points);
}

void C_ChartCurves::drawLine(const std::vector<double>& values, Fl_Color colour) const
{
    C_ChartPainter& painter = C_ChartPainter::current();
    painter.setColor(colour);
    painter.setLineStyle(FL_SOLID, 1);
    std::vector<C_ChartPainter::Point> run;
    const auto flush = [&painter, &run]() {
        // A lone point between two gaps makes no line and is dropped.
        if (run.size() > 1)
            painter.polyline(run);
        run.clear();
    };
    for (unsigned k = 0; k < m_Count; ++k)
    {
        const double value = k < values.size() ? values[k] : 0.0;
        if (!std::isfinite(value))
        {
            // The values 1, 2, NaN, 4, 5 give two separate lines, columns 0 to 1 and 3 to 4.
            flush();
            continue;
        }
        run.push_back({columnX(k), C_ChartAxis::valueToY(value, m_Scale, m_Plot)});
    }
    flush();
}

void C_ChartCurves::sumVisible(const Series& series, std::vector<double>& sum)
{
    // The caller sizes sum beforehand; a visible series must hold at least as many values, since
    // it is indexed directly.
    for (std::size_t k = 0; k < sum.size(); ++k)
        sum[k] = (series.firstVisible ? series.first[k] : 0.0) + (series.secondVisible ? series.second[k] : 0.0);
}

void C_ChartCurves::draw(const Fl_Widget& chart,
                         std::vector<std::string>& gridLabels,
                         const Series& series,
                         const std::vector<double>* areaSum) const
{
    C_ChartAxis::beginPlot(m_Plot);
    C_ChartAxis::drawGridLines(m_Plot, m_Scale, gridLabels);
    drawColumnLines();
    if (areaSum != nullptr)
        drawArea(*areaSum, FL_YELLOW);
    if (series.firstVisible)
        drawLine(series.first, FL_BLUE);
    if (series.secondVisible)
        drawLine(series.second, FL_RED);
    // The clip must end first, as the labels lie in the margin outside it.
    C_ChartAxis::endPlot();
    C_ChartAxis::drawLabels(chart, m_Plot, m_Scale);
}
