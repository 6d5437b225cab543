#pragma once
// What the framed charts share: the chart group's thin sunken frame with no
// label of its own, the white plot box 30 pixels in from its top-left corner,
// the title centred above the plot, and the rows of the plot's values.

#include "screens/generic/ProgramWidgets.h"

#include <string>

class C_FramedChart
{
public:
    // Shown in the title box above the plot.
    void setTitle(const std::string& title);
    const std::string& getTitle() const { return m_Title; }

    // The pixel row of the value on an axis from axisMin (plot bottom) to
    // axisMax (plot top).
    int valueToY(double value, double axisMin, double axisMax) const;

protected:
    C_FramedChart();
    ~C_FramedChart() = default;

    // Frames the chart group being built and builds its plot box, then its
    // title box: the plot is child 0 and the title child 1.
    void frame(Fl_Group& chart, int plotWidth, int plotHeight);
    // The two halves of frame, for a chart that builds other children between
    // the plot and the title.
    void framePlot(Fl_Group& chart, int plotWidth, int plotHeight);
    void buildTitleBox();

    Widget<Fl_Box>* m_PlotBox;
    Widget<Fl_Box>* m_TitleBox;

private:
    std::string m_Title;
};
