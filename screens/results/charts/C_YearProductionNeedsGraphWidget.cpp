/*
 * Turns two monthly series into bar positions, tooltips and a grid, all on one common scale. Each
 * setter brings its series to twelve entries, places the bars of both series again, then rebuilds
 * the texts from the stored values. Drawing computes the scale afresh from the same two series, so
 * the grid lines agree with the bars placed earlier.
 */
#include "screens/results/charts/C_YearProductionNeedsGraphWidget.h"

#include "screens/results/charts/C_ChartAxis.h"
#include "screens/results/charts/ChartTexts.h"

namespace
{
const unsigned MONTHS = 12;
} // namespace

C_YearProductionNeedsGraphWidget::C_YearProductionNeedsGraphWidget(int x, int y)
    : I_StringsLocalizer("YearProductionNeedsGraphWidget.xml")
    , Widget<Fl_Group>(x, y, 490, 360)
    , m_Production(MONTHS, 0.0)
    , m_Needs(MONTHS, 0.0)
    , m_ProductionTooltips(MONTHS)
    , m_NeedsTooltips(MONTHS)
    , m_MonthNames(MONTHS)
    , m_LongMonthNames(MONTHS)
{
    box(FL_ENGRAVED_FRAME);
    align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    // Created before end(), while the group is still open, so that the boxes it makes become the
    // group's children.
    m_Bars = new C_ProductionNeedsBars(x, y, MONTHS);
    end();
    // Needs m_Bars and the twelve zeros set above, since it writes a label or tooltip on every
    // bar.
    setLabels();
}

C_YearProductionNeedsGraphWidget::~C_YearProductionNeedsGraphWidget()
{
    delete m_Bars; // the boxes themselves belong to the group
}

void C_YearProductionNeedsGraphWidget::setProduction(const std::vector<double>& production)
{
    // Exactly twelve entries from here on: setLabels indexes the series by month without checking
    // its size.
    m_Production = ChartTexts::series(production, MONTHS);
    placeBars();
    setLabels();
}

void C_YearProductionNeedsGraphWidget::setNeeds(const std::vector<double>& needs)
{
    m_Needs = ChartTexts::series(needs, MONTHS);
    placeBars();
    setLabels();
}

void C_YearProductionNeedsGraphWidget::placeBars()
{
    // One scale for both series, so a larger need also changes the height of the production bars.
    m_Bars->placeBars(m_Production, m_Needs, computeAxisScale());
}

std::vector<double> C_YearProductionNeedsGraphWidget::computeAxisScale() const
{
    C_ChartAxis::Range range;
    range.add(m_Production, MONTHS);
    range.add(m_Needs, MONTHS);
    return C_ChartAxis::yearProductionNeeds().computeScale(range, m_Bars->plot().h());
}

int C_YearProductionNeedsGraphWidget::valueToY(double value, double axisMin, double axisMax) const
{
    return C_ChartAxis::valueToY(value, axisMin, axisMax, m_Bars->plot().y(), m_Bars->plot().h());
}

void C_YearProductionNeedsGraphWidget::setLabels()
{
    setLabel(getString("LABEL_TITLE"));
    const std::string production = getString("LABEL_PRODUCTION");
    const std::string needs = getString("LABEL_NEEDS");
    const std::string unit = getString("LABEL_UNIT");
    for (unsigned k = 0; k < MONTHS; ++k)
    {
        m_MonthNames[k] = getString(ChartTexts::MONTH_KEYS[k]);
        m_LongMonthNames[k] = getString(ChartTexts::LONG_MONTH_KEYS[k]);
        m_Bars->nameBox(k).setLabel(m_MonthNames[k]);
        // The parts are joined without separators, so any spacing must come from the label texts.
        // A value of 1234.9 reads 1234; an unknown one leaves the unit without a figure.
        m_ProductionTooltips[k] = production + m_LongMonthNames[k] + ChartTexts::truncatedInteger(m_Production[k]) + unit;
        m_Bars->productionBar(k).setTooltip(m_ProductionTooltips[k]);
        m_NeedsTooltips[k] = needs + m_LongMonthNames[k] + ChartTexts::truncatedInteger(m_Needs[k]) + unit;
        m_Bars->needsBar(k).setTooltip(m_NeedsTooltips[k]);
    }
    m_Bars->needsLegend().setLabel(needs);
    m_Bars->productionLegend().setLabel(production);
}

void C_YearProductionNeedsGraphWidget::draw()
{
    Fl_Group::draw();
    C_ChartAxis::yearProductionNeeds().drawGrid(*this, m_Bars->plot(), computeAxisScale(), m_GridLabels);
}
