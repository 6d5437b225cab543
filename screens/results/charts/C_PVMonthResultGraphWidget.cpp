/*
 * Draws up to two hourly series as curves, with a filled area up to their sum. The setters only
 * store values, and most of them ask for a redraw; the sum, the scale and the curves are worked
 * out in draw. The sum and the scale therefore describe the last draw, not the latest setter call.
 * Only the hour numbers and the frame are child boxes, built once in the constructor.
 */
#include "screens/results/charts/C_PVMonthResultGraphWidget.h"

#include "screens/results/charts/C_ChartAxis.h"
#include "screens/results/charts/C_ChartCurves.h"
#include "screens/results/charts/C_ChartFrame.h"
#include "screens/results/charts/ChartTexts.h"

#include <boost/format.hpp>

namespace
{
const unsigned HOURS = 24;
const int HOUR_WIDTH = 14;
} // namespace

C_PVMonthResultGraphWidget::C_PVMonthResultGraphWidget(int x, int y)
    : I_StringsLocalizer("PVMonthResultGraphWidget.xml")
    , Widget<Fl_Group>(x, y, 370, 337)
    , m_AutoScale(true)
    , m_MinValue(0.0)
    , m_MaxValue(1.0)
    , m_FirstValues(HOURS, 0.0)
    , m_SecondValues(HOURS, 0.0)
    , m_SumValues(HOURS, 0.0)
    , m_HourLabels(HOURS)
    , m_FirstVisible(true)
    , m_SecondVisible(false)
{
    // The plot is 14 x 24 = 336 pixels wide. It starts 30 pixels in and so ends at 366, inside the
    // chart's 370.
    frame(*this, HOUR_WIDTH * HOURS, 282);
    for (unsigned h = 0; h < HOURS; ++h)
    {
        m_HourLabels[h] = (boost::format("%d") % h).str();
        // The plot ends at y + 312, so the numbers start one pixel below it; hour 23 begins at x +
        // 352.
        Widget<Fl_Box>* hour = C_ChartFrame::columnBox(x + 30 + HOUR_WIDTH * static_cast<int>(h), y + 313, HOUR_WIDTH, 20);
        hour->setLabel(m_HourLabels[h]);
        m_HourBoxes.push_back(hour);
    }
    end();
    // The sums are still zero here; this call gives m_Scale its first content before any draw.
    computeAxisScale();
    setLabels();
}

C_PVMonthResultGraphWidget::~C_PVMonthResultGraphWidget() = default;

void C_PVMonthResultGraphWidget::setLabels()
{
    // The title comes from the holder; the hour numbers need no text.
}

void C_PVMonthResultGraphWidget::setAutoScale(bool on)
{
    m_AutoScale = on;
}

void C_PVMonthResultGraphWidget::setValueRange(const double& minimum, const double& maximum)
{
    // The bounds count only while automatic scaling is off; with it on, they are kept but not
    // used.
    m_MinValue = minimum;
    m_MaxValue = maximum;
}

void C_PVMonthResultGraphWidget::setSeriesVisibility(bool first, bool second)
{
    m_FirstVisible = first;
    m_SecondVisible = second;
    redraw();
}

void C_PVMonthResultGraphWidget::setValues(const std::vector<double>& values)
{
    m_FirstValues = ChartTexts::series(values, HOURS);
    redraw();
}

void C_PVMonthResultGraphWidget::setSecondValues(const std::vector<double>& values)
{
    m_SecondValues = ChartTexts::series(values, HOURS);
    redraw();
}

std::vector<double>& C_PVMonthResultGraphWidget::computeAxisScale()
{
    C_ChartAxis::Range range;
    // This reads the sums as the last draw left them, so a call made between setValues and the
    // next draw still gives the old scale.
    if (m_AutoScale)
        range.add(m_SumValues, HOURS);
    else
    {
        range.add(m_MinValue);
        range.add(m_MaxValue);
    }
    m_Scale = C_ChartAxis::monthResult().computeScale(range, m_PlotBox->h());
    // The reference is to the member, so a later call changes what an earlier caller holds; draw
    // takes a copy.
    return m_Scale;
}

void C_PVMonthResultGraphWidget::draw()
{
    Fl_Group::draw();
    const C_ChartCurves::Series series{m_FirstValues, m_SecondValues, m_FirstVisible, m_SecondVisible};
    // The sums must be refreshed before the scale is computed, or the axis would follow the values
    // of the previous draw.
    C_ChartCurves::sumVisible(series, m_SumValues);
    const std::vector<double> scale = computeAxisScale();
    C_ChartCurves(*m_PlotBox, scale, 6, HOUR_WIDTH, HOURS)
        .draw(*this, m_GridLabels, series, &m_SumValues);
}
