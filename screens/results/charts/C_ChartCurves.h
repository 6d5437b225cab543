#pragma once
// What the curve charts draw inside their plot clip after the grid lines:
// dashed column lines, the yellow area between the zero row and a sum, and the
// series lines. Point k of a series sits on column line k, at
// plot.x + offset + pitch x k. A value that is not finite breaks its line and
// lays the area on the zero row there.

#include <FL/Fl_Widget.H>

#include <string>
#include <vector>

class C_ChartCurves
{
public:
    C_ChartCurves(const Fl_Widget& plot, const std::vector<double>& scale, int offset, int pitch, unsigned count);

    int columnX(unsigned k) const;

    // Black dashed vertical lines from the plot's top to its bottom edge.
    void drawColumnLines() const;
    // A filled complex polygon from the zero row along the sum and back.
    void drawArea(const std::vector<double>& sum, Fl_Color colour) const;
    // An open solid line through the values.
    void drawLine(const std::vector<double>& values, Fl_Color colour) const;

    // Two series, blue then red, each when visible.
    struct Series
    {
        const std::vector<double>& first;
        const std::vector<double>& second;
        bool firstVisible;
        bool secondVisible;
    };

    // sum[k] := the visible series' values of k added, 0 for none.
    static void sumVisible(const Series& series, std::vector<double>& sum);

    // The whole picture over the chart's children: clip to the plot, grid
    // lines, column lines, the area when an area sum is given, the visible
    // lines; then the value labels in the left margin.
    void draw(const Fl_Widget& chart,
              std::vector<std::string>& gridLabels,
              const Series& series,
              const std::vector<double>* areaSum) const;

private:
    const Fl_Widget& m_Plot;
    const std::vector<double>& m_Scale;
    int m_Offset;
    int m_Pitch;
    unsigned m_Count;
};
