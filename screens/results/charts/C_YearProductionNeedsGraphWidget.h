#pragma once
// The results page's bar chart: for each month the installation's production
// (red) and the needs (magenta) side by side, with a legend, month names,
// dashed grid lines with value labels, and a tooltip with the figure on every bar.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"
#include "screens/results/charts/C_ProductionNeedsBars.h"

#include <string>
#include <vector>

class C_YearProductionNeedsGraphWidget : public I_StringsLocalizer,
                                         public Widget<Fl_Group>,
                                         public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // A 490 x 360 chart with its top-left corner at (x, y).
    C_YearProductionNeedsGraphWidget(int x, int y);
    ~C_YearProductionNeedsGraphWidget() override;

    void setLabels() override;
    void draw() override;

    // Twelve monthly values, January first. Both place every bar again on the
    // scale of both series; neither asks for a redraw.
    void setProduction(const std::vector<double>& production);
    void setNeeds(const std::vector<double>& needs);
    const std::vector<double>& getProduction() const { return m_Production; }
    const std::vector<double>& getNeeds() const { return m_Needs; }

    std::vector<double> computeAxisScale() const;
    int valueToY(double value, double axisMin, double axisMax) const;

private:
    void placeBars();

    std::vector<double> m_Production;
    std::vector<double> m_Needs;
    std::vector<std::string> m_ProductionTooltips;
    std::vector<std::string> m_NeedsTooltips;
    std::vector<std::string> m_MonthNames;
    std::vector<std::string> m_LongMonthNames;
    std::vector<std::string> m_GridLabels;
    C_ProductionNeedsBars* m_Bars;
};
