#include "screens/results/charts/C_ChartAxis.h"

#include "screens/results/charts/C_ChartPainter.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
// How far outside the plot a row may go: keeps every conversion to int defined
// and every coordinate within what the X server takes.
const double ROW_LIMIT = 30000.0;

// The height of one line of label text: two labels whose rows are closer
// than this would overlap.
const int LABEL_LINE_HEIGHT = C_ChartAxis::LABEL_FONT_SIZE + 4;
// Space between a label's right end and the plot box.
const int LABEL_GAP = 3;

int truncatedRows(double rows)
{
    if (std::isnan(rows))
        return 0;
    return static_cast<int>(std::max(-ROW_LIMIT, std::min(ROW_LIMIT, std::trunc(rows))));
}

// An axis as whole steps below and above zero.
struct Bounds
{
    double low;  // steps below zero, 0 or negative
    double high; // steps above zero, 0 or positive
    double steps() const { return high - low; }
};

// A side of zero without values ends the axis at 0; a side with values gets
// one empty step beyond its extreme value. All zeros give two steps above 0.
Bounds boundsFor(double lo, double hi, double step)
{
    Bounds bounds{lo < 0.0 ? std::floor(lo / step) - 1.0 : 0.0, hi > 0.0 ? std::ceil(hi / step) + 1.0 : 0.0};
    if (bounds.steps() < 2.0)
        bounds.high = 2.0;
    return bounds;
}

// The smallest of 1, 2 and 5 times a power of ten that is larger than step.
double nextNiceStep(double step)
{
    const double decade = std::pow(10.0, std::floor(std::log10(step)));
    for (double multiple : {1.0, 2.0, 5.0, 10.0, 20.0})
    {
        const double candidate = multiple * decade;
        if (candidate > step * (1.0 + 1e-9))
            return candidate;
    }
    return 20.0 * decade;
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

C_ChartAxis::C_ChartAxis(double stepFactor) : m_StepFactor(stepFactor) {}

const C_ChartAxis& C_ChartAxis::yearProductionNeeds()
{
    static const C_ChartAxis axis(0.25);
    return axis;
}

const C_ChartAxis& C_ChartAxis::monthProductionNeeds()
{
    static const C_ChartAxis axis(0.25);
    return axis;
}

const C_ChartAxis& C_ChartAxis::monthResult()
{
    static const C_ChartAxis axis(0.5);
    return axis;
}

const C_ChartAxis& C_ChartAxis::monthlyHistogram()
{
    static const C_ChartAxis axis(0.5);
    return axis;
}

unsigned C_ChartAxis::labelRowsRoom(int plotHeight)
{
    return static_cast<unsigned>(std::max(1, (plotHeight - 2) / LABEL_ROW_PITCH));
}

std::vector<double> C_ChartAxis::computeScale(double lo, double hi, int plotHeight) const
{
    const double largest = std::max(std::fabs(lo), std::fabs(hi));
    double step = largest == 0.0 ? 10.0 : std::pow(10.0, std::floor(std::log10(largest))) * m_StepFactor;
    Bounds bounds = boundsFor(lo, hi, step);
    // Fewer steps than this no step can give: two on one side of zero, four
    // with values on both sides.
    const double fewestSteps = (lo < 0.0 && hi > 0.0) ? 4.0 : 2.0;
    const double room = labelRowsRoom(plotHeight);
    while (bounds.steps() > room && bounds.steps() > fewestSteps)
    {
        const double larger = nextNiceStep(step);
        if (!std::isfinite(larger))
            break;
        step = larger;
        bounds = boundsFor(lo, hi, step);
    }
    return {step, bounds.low * step, bounds.high * step};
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
    const double steps = std::round((scale[2] - scale[1]) / scale[0]);
    const double rowsPerUnit = (plotHeight - 2) / (scale[2] - scale[1]);
    if (!std::isfinite(steps) || !std::isfinite(rowsPerUnit) || steps < 0.0 || steps >= 4294967296.0)
        return 0;
    return static_cast<unsigned>(steps);
}

int C_ChartAxis::decimalsOf(double step)
{
    double scaled = std::fabs(step);
    for (int decimals = 0; decimals < 10; ++decimals, scaled *= 10.0)
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, scaled))
            return decimals;
    return 10;
}

std::string C_ChartAxis::labelText(double value, double step)
{
    if (!std::isfinite(value))
        return std::string();
    // A grid value is a whole number of steps: snap away the rounding of
    // min + i x step, and never write "-0".
    const double snapped = std::round(value / step) * step;
    const double shown = std::fabs(snapped) < 0.5 * std::fabs(step) ? 0.0 : snapped;
    char text[64];
    const double magnitude = std::fabs(step);
    if (magnitude >= 1e5 || magnitude < 1e-4)
        std::snprintf(text, sizeof text, "%.4g", shown); // far outside the usual ranges: short scientific form
    else
        std::snprintf(text, sizeof text, "%.*f", decimalsOf(step), shown);
    return text;
}

std::vector<C_ChartAxis::Label> C_ChartAxis::labels(const std::vector<double>& scale, int boxY, int boxH)
{
    std::vector<Label> all;
    const unsigned n = stepCount(scale, boxH);
    if (n <= 1)
        return all;
    const double step = scale[0];
    const double first = std::round(scale[1] / step);
    // Top first: the maximum only when it is 0, the grid lines, the minimum only when it is 0.
    for (unsigned k = 0; k <= n; ++k)
    {
        const unsigned i = n - k;
        if ((i == n && scale[2] != 0.0) || (i == 0 && scale[1] != 0.0))
            continue;
        const double value = (first + i) * step;
        all.push_back({value, labelText(value, step), valueToY(scale[1] + i * step, scale[1], scale[2], boxY, boxH)});
    }

    // Keep labels a text line apart, outward from the 0 (or from the bottom).
    std::size_t anchor = all.size() - 1;
    for (std::size_t j = 0; j < all.size(); ++j)
        if (all[j].value == 0.0)
            anchor = j;
    std::vector<bool> kept(all.size(), false);
    kept[anchor] = true;
    const auto keepApart = [&all, &kept, anchor](int direction) {
        int lastRow = all[anchor].row;
        for (std::size_t j = anchor + direction; j < all.size(); j += direction) // wraps past 0 to stop
            if (std::abs(all[j].row - lastRow) >= LABEL_LINE_HEIGHT)
            {
                kept[j] = true;
                lastRow = all[j].row;
            }
    };
    keepApart(-1);
    keepApart(+1);

    std::vector<Label> result;
    for (std::size_t j = 0; j < all.size(); ++j)
        if (kept[j])
            result.push_back(all[j]);
    return result;
}

int C_ChartAxis::labelFontSize(const std::vector<Label>& labels,
                               int room,
                               const std::function<int(const std::string&, int)>& widthAt)
{
    int size = LABEL_FONT_SIZE;
    const auto widest = [&labels, &widthAt](int atSize) {
        int width = 0;
        for (const Label& label : labels)
            width = std::max(width, widthAt(label.text, atSize));
        return width;
    };
    while (size > SMALLEST_LABEL_FONT_SIZE && widest(size) > room)
        --size;
    return size;
}

void C_ChartAxis::beginPlot(const Fl_Widget& plot)
{
    C_ChartPainter::current().pushClip(plot.x() + 1, plot.y() + 1, plot.w() - 2, plot.h() - 2);
}

void C_ChartAxis::endPlot()
{
    C_ChartPainter::current().popClip();
}

void C_ChartAxis::drawGridLines(const Fl_Widget& plot, const std::vector<double>& scale, std::vector<std::string>& texts)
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
    }
    for (const Label& label : labels(scale, plot.y(), plot.h()))
        texts.push_back(label.text);
}

void C_ChartAxis::drawLabels(const Fl_Widget& chart, const Fl_Widget& plot, const std::vector<double>& scale)
{
    C_ChartPainter& painter = C_ChartPainter::current();
    const std::vector<Label> shown = labels(scale, plot.y(), plot.h());
    if (!shown.empty())
    {
        painter.pushClip(chart.x(), chart.y(), plot.x() - chart.x(), chart.h());
        painter.setColor(FL_BLACK);
        const int width = plot.x() - LABEL_GAP - chart.x();
        painter.setFontSize(labelFontSize(shown, width, [&painter](const std::string& text, int size) {
            return painter.textWidth(text, size);
        }));
        for (const Label& label : shown)
            painter.textInCell(label.text, chart.x(), label.row - LABEL_LINE_HEIGHT / 2, width, LABEL_LINE_HEIGHT,
                               FL_ALIGN_RIGHT);
        painter.popClip();
    }
    painter.setLineStyle(0, 0);
}

void C_ChartAxis::drawGrid(const Fl_Widget& chart,
                           const Fl_Widget& plot,
                           const std::vector<double>& scale,
                           std::vector<std::string>& texts)
{
    beginPlot(plot);
    drawGridLines(plot, scale, texts);
    endPlot();
    drawLabels(chart, plot, scale);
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
