#pragma once
// Two monthly series stacked in one bar per month: the lower part (direct
// irradiation) in yellow, the upper part (diffuse) in blue, each month's total
// written under its bar, and a tooltip on every part. The bars are child boxes
// moved and resized when values are set.

#include "foundation/I_StringsLocalizer.h"
#include "screens/results/charts/C_FramedChart.h"
#include "screens/generic/ProgramWidgets.h"

#include <string>
#include <vector>

class C_StackedYearHistogramWidget : public I_StringsLocalizer,
                                     public Widget<Fl_Group>,
                                     public I_CallBackHandler<Fl_Widget*, void, void, false>,
                                     public C_FramedChart
{
public:
    // A 370 x 337 chart with its top-left corner at (x, y).
    C_StackedYearHistogramWidget(int x, int y);
    ~C_StackedYearHistogramWidget() override;

    void setLabels() override;
    void draw() override;

    // Twelve monthly values each; totals, bars, axis and tooltips follow, then a redraw.
    void setValues(const std::vector<double>& lower, const std::vector<double>& upper);

    const std::vector<double>& getLowerValues() const { return m_LowerValues; }
    const std::vector<double>& getUpperValues() const { return m_UpperValues; }
    const std::vector<double>& getTotalValues() const { return m_TotalValues; }

    std::vector<double> computeAxisScale() const;

private:
    std::vector<double> m_LowerValues;
    std::vector<double> m_UpperValues;
    std::vector<double> m_TotalValues;
    std::vector<Widget<Fl_Box>*> m_TotalBoxes;
    std::vector<std::string> m_TotalTexts;
    std::vector<std::string> m_GridLabels;
    std::vector<Widget<Fl_Box>*> m_LowerBars;
    std::vector<std::string> m_LowerTooltips;
    std::vector<Widget<Fl_Box>*> m_UpperBars;
    std::vector<std::string> m_UpperTooltips;
    std::vector<std::string> m_TotalTooltips;
};
