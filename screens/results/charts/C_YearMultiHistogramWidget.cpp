/*
 * Files each series and colour under a number its caller picks, in two independent maps. A colour
 * can therefore exist without a series, and the reverse. Drawing uses only the plot box and a
 * scale computed from no data.
 */
#include "screens/results/charts/C_YearMultiHistogramWidget.h"

#include "screens/results/charts/C_ChartAxis.h"
#include "screens/results/charts/C_ChartFrame.h"

C_YearMultiHistogramWidget::C_YearMultiHistogramWidget(int x, int y)
    : I_StringsLocalizer("YearMultiHistogramWidget.xml")
    , Widget<Fl_Group>(x, y, 545, 350)
{
    frame(*this, 510, 312);
    for (int i = 0; i < 12; ++i)
    {
        // Boxes 24 pixels wide at a 28-pixel pitch: the first starts 2 pixels into the plot, the
        // last at 2 + 28 x 11 = 310.
        auto* column = new Widget<Fl_Box>(m_PlotBox->x() + 2 + 28 * i, m_PlotBox->y(), 24, m_PlotBox->h() + 23);
        column->box(FL_NO_BOX);
        m_MonthBoxes.push_back(column);
    }
    end();
}

C_YearMultiHistogramWidget::~C_YearMultiHistogramWidget() = default;

void C_YearMultiHistogramWidget::setLabels()
{
}

void C_YearMultiHistogramWidget::setSeriesValues(const std::vector<double>& values, unsigned series)
{
    m_Series[series] = values;
}

const std::vector<double>& C_YearMultiHistogramWidget::getSeriesValues(unsigned series) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<double> none;
    const auto found = m_Series.find(series);
    return found != m_Series.end() ? found->second : none;
}

void C_YearMultiHistogramWidget::setSeriesColor(const Fl_Color& colour, unsigned series)
{
    m_SeriesColors[series] = colour;
    redraw();
}

Fl_Color C_YearMultiHistogramWidget::getSeriesColor(unsigned series) const
{
    const auto found = m_SeriesColors.find(series);
    return found != m_SeriesColors.end() ? found->second : FL_BLACK;
}

std::vector<double> C_YearMultiHistogramWidget::computeAxisScale() const
{
    // The empty range keeps the stored series from moving the axis.
    return C_ChartAxis::monthlyHistogram().computeScale(C_ChartAxis::Range(), m_PlotBox->h());
}

void C_YearMultiHistogramWidget::draw()
{
    Fl_Group::draw();
    C_ChartAxis::monthlyHistogram().drawGrid(*this, *m_PlotBox, computeAxisScale(), m_GridLabels);
}
