#pragma once
// Twelve monthly values of one or two series as lines (blue, red) over a
// dashed grid, with month names and value labels. By default the area up to
// the sum of the visible series is filled yellow and the axis follows that
// sum; in compare mode only the lines are drawn, on an axis that follows the
// series themselves.

#include "foundation/I_StringsLocalizer.h"
#include "screens/results/charts/C_FramedChart.h"
#include "screens/generic/ProgramWidgets.h"

#include <string>
#include <vector>

class C_PVYearResultGraphWidget : public I_StringsLocalizer,
                                  public Widget<Fl_Group>,
                                  public I_CallBackHandler<Fl_Widget*, void, void, false>,
                                  public C_FramedChart
{
public:
    // A 370 x 337 chart with its top-left corner at (x, y).
    C_PVYearResultGraphWidget(int x, int y);
    ~C_PVYearResultGraphWidget() override;

    void setLabels() override;
    void draw() override;

    // Redraw the chart.
    void setValues(const std::vector<double>& values);
    void setSecondValues(const std::vector<double>& values);
    void setSeriesVisibility(bool first, bool second);

    // Takes effect at the next draw.
    void setCompareMode(bool on);

    const std::vector<double>& getValues() const { return m_FirstValues; }
    const std::vector<double>& getSecondValues() const { return m_SecondValues; }
    const std::vector<double>& getSumValues() const { return m_SumValues; }

    std::vector<double> computeAxisScale() const;

private:
    bool m_CompareMode;
    std::vector<double> m_FirstValues;
    std::vector<double> m_SecondValues;
    std::vector<double> m_SumValues;
    std::vector<Widget<Fl_Box>*> m_MonthBoxes;
    std::vector<std::string> m_MonthNames;
    std::vector<std::string> m_GridLabels;
    bool m_FirstVisible;
    bool m_SecondVisible;
};
