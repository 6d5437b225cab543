/*
 * Draws two monthly series in one of two ways. Normally draw refreshes the sum of the visible
 * series, scales the axis to it and fills the area below; in compare mode it skips the sum and
 * scales to the series themselves. The setters store data, and the work is left to draw, so
 * getSumValues can lag behind the series until the next draw outside compare mode.
 */
#include "screens/results/charts/C_PVYearResultGraphWidget.h"

#include "screens/results/charts/C_ChartAxis.h"
#include "screens/results/charts/C_ChartCurves.h"
#include "screens/results/charts/C_ChartFrame.h"
#include "screens/results/charts/ChartTexts.h"

namespace
{
const unsigned MONTHS = 12;
const int MONTH_WIDTH = 28;
} // namespace

C_PVYearResultGraphWidget::C_PVYearResultGraphWidget(int x, int y)
    : I_StringsLocalizer("PVYearResultGraphWidget.xml")
    , Widget<Fl_Group>(x, y, 370, 337)
    , m_CompareMode(false)
    , m_FirstValues(MONTHS, 0.0)
    , m_SecondValues(MONTHS, 0.0)
    , m_SumValues(MONTHS, 0.0)
    , m_MonthNames(MONTHS)
    , m_FirstVisible(true)
    , m_SecondVisible(false)
{
    // Twelve columns of 28 pixels make a plot 336 wide, the same width as the 24 hours of 14
    // pixels in the month chart.
    frame(*this, MONTH_WIDTH * MONTHS, 282);
    for (unsigned k = 0; k < MONTHS; ++k)
        m_MonthBoxes.push_back(
            C_ChartFrame::columnBox(m_PlotBox->x() + MONTH_WIDTH * static_cast<int>(k), y + 337 - 24, MONTH_WIDTH, 20));
    end();
    // The labels index the month boxes, so this must come after the loop that creates them.
    setLabels();
}

C_PVYearResultGraphWidget::~C_PVYearResultGraphWidget() = default;

void C_PVYearResultGraphWidget::setLabels()
{
    for (unsigned k = 0; k < MONTHS; ++k)
    {
        m_MonthNames[k] = getString(ChartTexts::MONTH_KEYS[k]);
        m_MonthBoxes[k]->setLabel(m_MonthNames[k]);
    }
}

void C_PVYearResultGraphWidget::setValues(const std::vector<double>& values)
{
    m_FirstValues = ChartTexts::series(values, MONTHS);
    redraw();
}

void C_PVYearResultGraphWidget::setSecondValues(const std::vector<double>& values)
{
    m_SecondValues = ChartTexts::series(values, MONTHS);
    redraw();
}

void C_PVYearResultGraphWidget::setSeriesVisibility(bool first, bool second)
{
    m_FirstVisible = first;
    m_SecondVisible = second;
    redraw();
}

void C_PVYearResultGraphWidget::setCompareMode(bool on)
{
    // No redraw is requested here, so the caller must cause one if the change is to show at once.
    m_CompareMode = on;
}

std::vector<double> C_PVYearResultGraphWidget::computeAxisScale() const
{
    C_ChartAxis::Range range;
    // Lines that are compared are not stacked. With peaks of 300 and 200 in the same month and
    // both series visible, the axis has to reach 300 here, but 500 when the sum is drawn.
    if (m_CompareMode)
    {
        range.add(m_FirstValues, MONTHS); // counted whether it shows or not
        if (m_SecondVisible)
            range.add(m_SecondValues, MONTHS);
    }
    else
        range.add(m_SumValues, MONTHS);
    return C_ChartAxis::monthlyHistogram().computeScale(range, m_PlotBox->h());
}

void C_PVYearResultGraphWidget::draw()
{
    Fl_Group::draw();
    const C_ChartCurves::Series series{m_FirstValues, m_SecondValues, m_FirstVisible, m_SecondVisible};
    // In compare mode the sums are left as they were, since neither the axis nor the curves use
    // them.
    if (!m_CompareMode)
        C_ChartCurves::sumVisible(series, m_SumValues);
    const std::vector<double> scale = computeAxisScale();
    // A null sum tells the curves to leave out the filled area.
    C_ChartCurves(*m_PlotBox, scale, 13, MONTH_WIDTH, MONTHS)
        .draw(*this, m_GridLabels, series, m_CompareMode ? nullptr : &m_SumValues);
}
