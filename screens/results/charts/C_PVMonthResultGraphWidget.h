#pragma once
// The characteristic day of one month as curves over the 24 hours: up to two
// hourly series (blue, red) over a yellow area up to their sum, with a dashed
// grid, value labels, hour numbers and a title. The scale follows the sum of
// the visible series, or a fixed range shared by several charts.

#include "foundation/I_StringsLocalizer.h"
#include "screens/results/charts/C_FramedChart.h"
#include "screens/generic/ProgramWidgets.h"

#include <string>
#include <vector>

class C_PVMonthResultGraphWidget : public I_StringsLocalizer,
                                   public Widget<Fl_Group>,
                                   public I_CallBackHandler<Fl_Widget*, void, void, false>,
                                   public C_FramedChart
{
public:
    // A 370 x 337 chart with its top-left corner at (x, y).
    C_PVMonthResultGraphWidget(int x, int y);
    ~C_PVMonthResultGraphWidget() override;

    void setLabels() override;
    void draw() override;

    // Take effect at the next draw.
    void setAutoScale(bool on);
    void setValueRange(const double& minimum, const double& maximum);

    // Redraw the chart.
    void setSeriesVisibility(bool first, bool second);
    void setValues(const std::vector<double>& values);
    void setSecondValues(const std::vector<double>& values);

    const std::vector<double>& getValues() const { return m_FirstValues; }
    const std::vector<double>& getSecondValues() const { return m_SecondValues; }
    const std::vector<double>& getSumValues() const { return m_SumValues; }

    // {step, axis minimum, axis maximum} of the current sum or fixed range,
    // kept in a member.
    std::vector<double>& computeAxisScale();

private:
    bool m_AutoScale;
    double m_MinValue;
    double m_MaxValue;
    std::vector<double> m_Scale;
    std::vector<double> m_FirstValues;
    std::vector<double> m_SecondValues;
    std::vector<double> m_SumValues;
    std::vector<Widget<Fl_Box>*> m_HourBoxes;
    std::vector<std::string> m_HourLabels;
    std::vector<std::string> m_GridLabels;
    bool m_FirstVisible;
    bool m_SecondVisible;
};
