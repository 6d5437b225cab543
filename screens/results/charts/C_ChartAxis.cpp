#include "screens/results/charts/C_ChartAxis.h"

#include "screens/results/charts/C_ChartPainter.h"

#include <FL/fl_draw.H>

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>

namespace
{
// How far outside the plot a row may go: keeps every conversion to int defined
// and every coordinate within what the X server takes.
const double ROW_LIMIT = 30000.0;

const int LABEL_FONT_SIZE = 9;

int truncatedRows(double rows)
{
    if (std::isnan(rows))
        return 0;
    return static_cast<int>(std::max(-ROW_LIMIT, std::min(ROW_LIMIT, std::trunc(rows))));
}
} // namespace

void C_ChartAxis::Range::add(double value)
{
    if (!std::isfinite(value))
        return;
    if (!m_HasValue)
    {
        m_Low = m_High = value;
        m_HasValue = true;
        return;
    }
    if (value < m_Low)
        m_Low = value;
    if (value > m_High)
        m_High = value;
}

void C_ChartAxis::Range::add(const std::vector<double>& values, std::size_t count)
{
    const std::size_t n = std::min(count, values.size());
    for (std::size_t i = 0; i < n; ++i)
        add(values[i]);
}

C_ChartAxis::C_ChartAxis(double stepFactor,
                         const char* middleFormat,
                         const char* lastFormat,
                         LabelPlace place,
                         int labelDx,
                         int labelDy,
                         bool rowFromRatio)
    : m_StepFactor(stepFactor)
    , m_MiddleFormat(middleFormat)
    , m_LastFormat(lastFormat)
    , m_LabelPlace(place)
    , m_LabelDx(labelDx)
    , m_LabelDy(labelDy)
    , m_RowFromRatio(rowFromRatio)
{
}

const C_ChartAxis& C_ChartAxis::yearProductionNeeds()
{
    static const C_ChartAxis axis(0.25, "%|1$4.1f|", "%|1$4.0f|", LABEL_RIGHT_IN_CELL, 55, -5);
    return axis;
}

const C_ChartAxis& C_ChartAxis::monthProductionNeeds()
{
    static const C_ChartAxis axis(0.25, "%|1$4.2f|", "%|1$4.1f|", LABEL_RIGHT_IN_CELL, 55, -5);
    return axis;
}

const C_ChartAxis& C_ChartAxis::monthResult()
{
    static const C_ChartAxis axis(0.5, "%|1$4.1f|", "%|1$4.0f|", LABEL_BASELINE_START, 24, 5, true);
    return axis;
}

const C_ChartAxis& C_ChartAxis::monthlyHistogram()
{
    static const C_ChartAxis axis(0.5, "%|1$4.1f|", "%|1$4.0f|", LABEL_BASELINE_START, 23, 0);
    return axis;
}

std::vector<double> C_ChartAxis::computeScale(double lo, double hi) const
{
    const double largest = std::max(std::fabs(lo), std::fabs(hi));
    const double step = largest == 0.0 ? 10.0 : std::pow(10.0, std::floor(std::log10(largest))) * m_StepFactor;

    double axisMin;
    double axisMax;
    if (lo == 0.0 && hi == 0.0)
    {
        axisMin = -2.0 * step;
        axisMax = 2.0 * step;
    }
    else if (lo * hi < 0.0)
    {
        axisMin = (std::floor(lo / step) - 1.0) * step;
        axisMax = (std::ceil(hi / step) + 1.0) * step;
    }
    else if (lo < 0.0)
    {
        axisMin = (std::floor(lo / step) - 1.0) * step;
        axisMax = step;
    }
    else
    {
        axisMin = -step;
        axisMax = (std::ceil(hi / step) + 1.0) * step;
    }
    return {step, axisMin, axisMax};
}

int C_ChartAxis::valueToY(double value, double axisMin, double axisMax, int boxY, int boxH)
{
    const double rowsPerUnit = (boxH - 2) / (axisMax - axisMin);
    return boxY + boxH - 1 - truncatedRows((value - axisMin) * rowsPerUnit);
}

int C_ChartAxis::valueToY(double value, const std::vector<double>& scale, const Fl_Widget& plot)
{
    return valueToY(value, scale[1], scale[2], plot.y(), plot.h());
}

unsigned C_ChartAxis::stepCount(const std::vector<double>& scale, int plotHeight)
{
    const double steps = std::trunc((scale[2] - scale[1]) / scale[0]);
    const double rowsPerUnit = (plotHeight - 2) / (scale[2] - scale[1]);
    if (!std::isfinite(steps) || !std::isfinite(rowsPerUnit) || steps < 0.0 || steps >= 4294967296.0)
        return 0;
    return static_cast<unsigned>(steps);
}

std::string C_ChartAxis::labelText(double value, double step) const
{
    const char* format = step < 0.1 ? "%|1$4.3f|" : (step < 1.0 ? m_MiddleFormat : m_LastFormat);
    return (boost::format(format) % value).str();
}

int C_ChartAxis::labelRow(const Fl_Widget& plot, const std::vector<double>& scale, unsigned i) const
{
    const double span = scale[2] - scale[1];
    if (m_RowFromRatio)
    {
        const double rowsPerUnit = (plot.h() - 2) / span;
        return truncatedRows(std::floor(plot.y() + i * scale[0] * rowsPerUnit));
    }
    return truncatedRows(std::floor(plot.y() + i * scale[0] * (plot.h() - 2) / span));
}

void C_ChartAxis::beginPlot(const Fl_Widget& plot)
{
    C_ChartPainter::current().pushClip(plot.x() + 1, plot.y() + 1, plot.w() - 2, plot.h() - 2);
}

void C_ChartAxis::endPlot()
{
    C_ChartPainter::current().popClip();
}

void C_ChartAxis::drawGridLines(const Fl_Widget& plot,
                                const std::vector<double>& scale,
                                std::vector<std::string>& texts) const
{
    texts.clear();
    const unsigned n = stepCount(scale, plot.h());
    if (n <= 1)
        return;
    C_ChartPainter& painter = C_ChartPainter::current();
    painter.setColor(FL_BLACK);
    painter.setLineStyle(FL_DASH, 1);
    for (unsigned i = 1; i < n; ++i)
    {
        const int row = valueToY(scale[1] + i * scale[0], scale, plot);
        painter.line(plot.x(), row, plot.x() + plot.w(), row);
        texts.push_back(labelText(scale[2] - i * scale[0], scale[0]));
    }
}

void C_ChartAxis::drawLabels(const Fl_Widget& chart,
                             const Fl_Widget& plot,
                             const std::vector<double>& scale,
                             const std::vector<std::string>& texts) const
{
    C_ChartPainter& painter = C_ChartPainter::current();
    if (!texts.empty())
    {
        painter.pushClip(chart.x(), chart.y(), plot.x() - chart.x(), chart.h());
        painter.setColor(FL_BLACK);
        painter.setFontSize(LABEL_FONT_SIZE);
        for (unsigned i = 1; i <= texts.size(); ++i)
        {
            const int row = labelRow(plot, scale, i);
            if (m_LabelPlace == LABEL_RIGHT_IN_CELL)
                painter.textInCell(texts[i - 1], plot.x() - m_LabelDx, row + m_LabelDy, 50, 10, FL_ALIGN_RIGHT);
            else
                painter.text(texts[i - 1], plot.x() - m_LabelDx, row + m_LabelDy);
        }
        painter.popClip();
    }
    painter.setLineStyle(0, 0);
}

void C_ChartAxis::drawGrid(const Fl_Widget& chart,
                           const Fl_Widget& plot,
                           const std::vector<double>& scale,
                           std::vector<std::string>& texts) const
{
    beginPlot(plot);
    drawGridLines(plot, scale, texts);
    endPlot();
    drawLabels(chart, plot, scale, texts);
}

void C_ChartAxis::placeBar(Fl_Widget& bar,
                           int x,
                           int w,
                           double from,
                           double to,
                           const std::vector<double>& scale,
                           const Fl_Widget& plot)
{
    if (!std::isfinite(from) || !std::isfinite(to))
    {
        bar.hide();
        return;
    }
    const int rowFrom = valueToY(from, scale, plot);
    const int rowTo = valueToY(to, scale, plot);
    bar.resize(x, std::min(rowFrom, rowTo), w, std::abs(rowFrom - rowTo) + 1);
    bar.show();
}
