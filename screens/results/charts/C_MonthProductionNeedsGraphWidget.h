#pragma once
// Bar chart of the characteristic day of one month: for each hour a production
// bar (red) and a needs bar (magenta) side by side, dashed grid lines with
// value labels, hour labels, a legend, and a title naming the month. Its scale
// follows the two series, or a fixed range given by its owner so that two
// months can be compared on one scale.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"
#include "screens/results/charts/C_ProductionNeedsBars.h"

#include <string>
#include <vector>

class C_MonthProductionNeedsGraphWidget : public I_StringsLocalizer,
                                          public Widget<Fl_Group>,
                                          public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // An 866 x 360 chart with its top-left corner at (x, y).
    C_MonthProductionNeedsGraphWidget(int x, int y);
    ~C_MonthProductionNeedsGraphWidget() override;

    void setLabels() override;
    void draw() override;

    // 0 = January. The title changes at once; an index outside 0 to 11 names no month.
    void setMonth(int month);
    int getMonth() const { return m_Month; }

    // The scale follows the series (on, the default) or the fixed bounds (off).
    // Nothing is recomputed: set the series again afterwards.
    void setAutoScale(bool on);
    void setMinValue(const double& value);
    void setMaxValue(const double& value);

    // Twenty-four hourly values; the bars of every hour are placed again.
    void setProduction(const std::vector<double>& values);
    void setNeeds(const std::vector<double>& values);
    const std::vector<double>& getProduction() const { return m_Production; }
    const std::vector<double>& getNeeds() const { return m_Needs; }
    const std::string& getTitle() const { return m_Title; }

    std::vector<double> computeAxisScale() const;
    int valueToY(double value, double axisMin, double axisMax) const;

private:
    void placeBars();

    bool m_AutoScale;
    double m_MinValue;
    double m_MaxValue;
    int m_Month;
    std::vector<double> m_Production;
    std::vector<double> m_Needs;
    std::vector<std::string> m_ProductionTooltips;
    std::string m_Title;
    std::vector<std::string> m_NeedsTooltips;
    std::vector<std::string> m_HourLabels;
    std::vector<std::string> m_MonthNames;
    std::vector<std::string> m_GridLabels;
    C_ProductionNeedsBars* m_Bars;
};
