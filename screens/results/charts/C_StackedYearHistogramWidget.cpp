/*
 * Shows two monthly series as stacked child boxes, with the totals written below. setValues does
 * the work in order: it computes all totals, takes one scale from them, places both bars of each
 * month and then rebuilds the tooltips. draw only paints the children and adds the grid, computing
 * the scale again from the same totals, so grid and bars agree. The texts can be rebuilt on their
 * own through setLabels, which reads the stored values.
 */
#include "screens/results/charts/C_StackedYearHistogramWidget.h"

#include "screens/results/charts/C_ChartAxis.h"
#include "screens/results/charts/C_ChartFrame.h"
#include "screens/results/charts/ChartTexts.h"

namespace
{
const unsigned MONTHS = 12;
const int MONTH_WIDTH = 28;
const char* const TOOLTIP_VALUE = ": %.0f kWh";
} // namespace

C_StackedYearHistogramWidget::C_StackedYearHistogramWidget(int x, int y)
    : I_StringsLocalizer("StackedYearHistogramWidget.xml")
    , Widget<Fl_Group>(x, y, 370, 337)
    , m_LowerValues(MONTHS, 0.0)
    , m_UpperValues(MONTHS, 0.0)
    , m_TotalValues(MONTHS, 0.0)
    , m_TotalTexts(MONTHS, "0.000")
    , m_LowerTooltips(MONTHS)
    , m_UpperTooltips(MONTHS)
    , m_TotalTooltips(MONTHS)
{
    frame(*this, MONTH_WIDTH * MONTHS, 282);
    for (unsigned i = 0; i < MONTHS; ++i)
    {
        const int column = m_PlotBox->x() + MONTH_WIDTH * static_cast<int>(i);
        Widget<Fl_Box>* total = C_ChartFrame::columnBox(column, y + 337 - 24, MONTH_WIDTH, 20);
        // columnBox gives a box without a frame; the totals get a thin sunken one instead.
        total->box(FL_THIN_DOWN_BOX);
        total->setLabel(m_TotalTexts[i]);
        m_TotalBoxes.push_back(total);
        m_LowerBars.push_back(C_ChartFrame::barBox(column + 2, m_PlotBox->y(), FL_YELLOW));
        // The 25 pixel offset puts this bar directly below the yellow one until the first
        // setValues places both.
        m_UpperBars.push_back(C_ChartFrame::barBox(column + 2, m_PlotBox->y() + 25, FL_BLUE));
    }
    end();
    setLabels();
}

C_StackedYearHistogramWidget::~C_StackedYearHistogramWidget() = default;

void C_StackedYearHistogramWidget::setValues(const std::vector<double>& lower, const std::vector<double>& upper)
{
    m_LowerValues = ChartTexts::series(lower, MONTHS);
    m_UpperValues = ChartTexts::series(upper, MONTHS);
    for (unsigned i = 0; i < MONTHS; ++i)
    {
        m_TotalValues[i] = m_LowerValues[i] + m_UpperValues[i];
        // The format pads to four characters and drops the decimals, so 87.4 becomes 87 with two
        // spaces in front.
        m_TotalTexts[i] = ChartTexts::formatted("%|1$4.0f|", m_TotalValues[i]);
        m_TotalBoxes[i]->setLabel(m_TotalTexts[i]);
    }
    // The scale depends on the largest and smallest totals of the year, so all twelve must be
    // ready before the first bar is placed; this is why there are two loops.
    const std::vector<double> scale = computeAxisScale();
    for (unsigned i = 0; i < MONTHS; ++i)
    {
        // A bar 24 pixels wide, set 2 pixels into a 28 pixel column, leaves 2 pixels free on each
        // side.
        const int x = m_PlotBox->x() + 2 + MONTH_WIDTH * static_cast<int>(i);
        C_ChartAxis::placeBar(*m_LowerBars[i], x, 24, 0.0, m_LowerValues[i], scale, *m_PlotBox);
        // The upper bar starts where the lower one ends: with 60 and 40, yellow runs from 0 to 60
        // and blue from 60 to 100.
        C_ChartAxis::placeBar(*m_UpperBars[i], x, 24, m_LowerValues[i], m_TotalValues[i], scale, *m_PlotBox);
    }
    // The tooltips contain the values, so they are rebuilt after the series and totals have been
    // stored.
    setLabels();
    redraw();
}

void C_StackedYearHistogramWidget::setLabels()
{
    const std::string direct = getString("LABEL_DIRECT");
    const std::string diffuse = getString("LABEL_DIFFU");
    const std::string global = getString("LABEL_GLOBAL");
    for (unsigned i = 0; i < MONTHS; ++i)
    {
        const std::string& month = getString(ChartTexts::MONTH_KEYS[i]);
        m_LowerTooltips[i] = direct + month + ChartTexts::formatted(TOOLTIP_VALUE, m_LowerValues[i]);
        m_LowerBars[i]->setTooltip(m_LowerTooltips[i]);
        m_UpperTooltips[i] = diffuse + month + ChartTexts::formatted(TOOLTIP_VALUE, m_UpperValues[i]);
        m_UpperBars[i]->setTooltip(m_UpperTooltips[i]);
        // Each number is rounded on its own, so the parts may not add up on screen: 10.4 and 10.4
        // read 10 and 10, while their total of 20.8 reads 21.
        m_TotalTooltips[i] = global + month + ChartTexts::formatted(TOOLTIP_VALUE, m_TotalValues[i]);
        m_TotalBoxes[i]->setTooltip(m_TotalTooltips[i]);
    }
}

std::vector<double> C_StackedYearHistogramWidget::computeAxisScale() const
{
    C_ChartAxis::Range range;
    // With values of zero or more, the total is the top of the stack, so neither part can reach
    // above it.
    range.add(m_TotalValues, MONTHS);
    return C_ChartAxis::monthlyHistogram().computeScale(range, m_PlotBox->h());
}

void C_StackedYearHistogramWidget::draw()
{
    // The grid is painted after the children, or the white plot box would hide it.
    Fl_Group::draw();
    C_ChartAxis::monthlyHistogram().drawGrid(*this, *m_PlotBox, computeAxisScale(), m_GridLabels);
}
