/*
 * Holds the plot box, the title box and the title text for the charts that derive from it. A chart
 * calls frame, or framePlot and then buildTitleBox, while its group is still open. Until then both
 * box pointers are null, and setTitle and valueToY must not be called.
 */
#include "screens/results/charts/C_FramedChart.h"

#include "screens/results/charts/C_ChartAxis.h"
#include "screens/results/charts/C_ChartFrame.h"

C_FramedChart::C_FramedChart() : m_PlotBox(nullptr), m_TitleBox(nullptr) {}

void C_FramedChart::frame(Fl_Group& chart, int plotWidth, int plotHeight)
{
    framePlot(chart, plotWidth, plotHeight);
    buildTitleBox();
}

void C_FramedChart::framePlot(Fl_Group& chart, int plotWidth, int plotHeight)
{
    chart.box(FL_THIN_DOWN_BOX);
    chart.labeltype(FL_NO_LABEL);
    m_PlotBox = C_ChartFrame::plotBox(chart.x() + 30, chart.y() + 30, plotWidth, plotHeight);
}

void C_FramedChart::buildTitleBox()
{
    m_TitleBox = C_ChartFrame::titleBox(*m_PlotBox);
}

void C_FramedChart::setTitle(const std::string& title)
{
    m_Title = title;
    // The stored copy is passed on, since the caller's string may not outlive the call.
    m_TitleBox->setLabel(m_Title);
}

int C_FramedChart::valueToY(double value, double axisMin, double axisMax) const
{
    return C_ChartAxis::valueToY(value, axisMin, axisMax, m_PlotBox->y(), m_PlotBox->h());
}
