/*
 * Shows 24 hourly production and needs values as pairs of child boxes, with the grid painted over
 * them. A new series is stored, then both sets of bars are placed on a newly computed scale, then
 * titles and tooltips are rebuilt from the stored values. Drawing computes the scale again for the
 * grid, so bars and grid agree only if the bars were placed after the last change of scale
 * settings.
 */
#include "screens/results/charts/C_MonthProductionNeedsGraphWidget.h"

#include "screens/results/charts/C_ChartAxis.h"
#include "screens/results/charts/ChartTexts.h"

#include <boost/format.hpp>

namespace
{
const unsigned HOURS = 24;
const int MONTHS = 12;
} // namespace

C_MonthProductionNeedsGraphWidget::C_MonthProductionNeedsGraphWidget(int x, int y)
    : I_StringsLocalizer("MonthProductionNeedsGraphWidget.xml")
    , Widget<Fl_Group>(x, y, 866, 360)
    , m_AutoScale(true)
    , m_MinValue(0.0)
    , m_MaxValue(0.0)
    , m_Month(0)
    , m_Production(HOURS, 0.0)
    , m_Needs(HOURS, 0.0)
    , m_ProductionTooltips(HOURS)
    , m_NeedsTooltips(HOURS)
    , m_HourLabels(HOURS)
    , m_MonthNames(MONTHS)
{
    align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    // The group is still open here, so the plot, bars and legends become its children; end closes
    // it before anything else is built.
    m_Bars = new C_ProductionNeedsBars(x, y, HOURS);
    end();
    // setLabels reads only the stored series and the boxes, so it can follow the placing of the
    // bars; both need m_Bars to exist.
    placeBars();
    setLabels();
}

C_MonthProductionNeedsGraphWidget::~C_MonthProductionNeedsGraphWidget()
{
    // Only the helper object goes here. It has no destructor that deletes boxes, so the group's
    // own destructor can delete them once.
    delete m_Bars; // the boxes themselves belong to the group
}

void C_MonthProductionNeedsGraphWidget::setMonth(int month)
{
    m_Month = month;
    setLabels();
}

void C_MonthProductionNeedsGraphWidget::setAutoScale(bool on)
{
    // The bars stay where they are, while the next draw already computes its grid from the new
    // setting. Calling setProduction or setNeeds afterwards brings the bars onto the same scale.
    m_AutoScale = on;
}

void C_MonthProductionNeedsGraphWidget::setMinValue(const double& value)
{
    m_MinValue = value;
}

void C_MonthProductionNeedsGraphWidget::setMaxValue(const double& value)
{
    m_MaxValue = value;
}

void C_MonthProductionNeedsGraphWidget::setProduction(const std::vector<double>& values)
{
    m_Production = ChartTexts::series(values, HOURS);
    placeBars();
    setLabels();
}

void C_MonthProductionNeedsGraphWidget::setNeeds(const std::vector<double>& values)
{
    m_Needs = ChartTexts::series(values, HOURS);
    // Both series share one scale, so new needs can also change the height of the production bars.
    placeBars();
    setLabels();
}

void C_MonthProductionNeedsGraphWidget::placeBars()
{
    m_Bars->placeBars(m_Production, m_Needs, computeAxisScale());
}

std::vector<double> C_MonthProductionNeedsGraphWidget::computeAxisScale() const
{
    C_ChartAxis::Range range;
    if (m_AutoScale)
    {
        // Both series go into one range, so a production peak of 5 and a needs peak of 8 are
        // measured on the same axis.
        range.add(m_Production, HOURS);
        range.add(m_Needs, HOURS);
    }
    else
    {
        range.add(m_MinValue);
        range.add(m_MaxValue);
    }
    return C_ChartAxis::monthProductionNeeds().computeScale(range, m_Bars->plot().h());
}

int C_MonthProductionNeedsGraphWidget::valueToY(double value, double axisMin, double axisMax) const
{
    return C_ChartAxis::valueToY(value, axisMin, axisMax, m_Bars->plot().y(), m_Bars->plot().h());
}

void C_MonthProductionNeedsGraphWidget::setLabels()
{
    for (int m = 0; m < MONTHS; ++m)
        m_MonthNames[m] = getString(ChartTexts::LONG_MONTH_KEYS[m]);
    m_Title = getString("LABEL_TITLE");
    // The check guards the index into the names; for month 12 the title is the general text alone.
    if (m_Month >= 0 && m_Month < MONTHS)
        m_Title += m_MonthNames[m_Month];
    setLabel(m_Title);

    const std::string production = getString("LABEL_PRODUCTION");
    const std::string needs = getString("LABEL_NEEDS");
    const std::string unit = getString("LABEL_UNIT");
    for (unsigned h = 0; h < HOURS; ++h)
    {
        m_HourLabels[h] = (boost::format("%dh") % h).str();
        m_Bars->nameBox(h).setLabel(m_HourLabels[h]);
        // The value is rounded to one decimal for display only, so 3.14 reads 3.1 while the bar
        // keeps the full value.
        m_ProductionTooltips[h] = production + ChartTexts::formatted("%.1f", m_Production[h]) + unit;
        m_Bars->productionBar(h).setTooltip(m_ProductionTooltips[h]);
        m_NeedsTooltips[h] = needs + ChartTexts::formatted("%.1f", m_Needs[h]) + unit;
        m_Bars->needsBar(h).setTooltip(m_NeedsTooltips[h]);
    }
    m_Bars->needsLegend().setLabel(needs);
    m_Bars->productionLegend().setLabel(production);
}

void C_MonthProductionNeedsGraphWidget::draw()
{
    // The children go first, because the white plot box would otherwise cover the grid lines.
    Fl_Group::draw();
    C_ChartAxis::monthProductionNeeds().drawGrid(*this, m_Bars->plot(), computeAxisScale(), m_GridLabels);
}
