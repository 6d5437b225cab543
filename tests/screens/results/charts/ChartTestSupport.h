#pragma once
// What the chart tests share: the row of a value written from the axis rule
// on its own, a year of production and needs for the pictures, a language
// switch that puts English back, and a shown chart whose drawing is recorded.

#include "RecordingChartPainter.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/EnglishAfterwards.h"

#include <gtest/gtest.h>

#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <cmath>
#include <vector>

namespace ChartTest
{
// box.y + box.h - 1 - trunc((v - axis minimum) x ((box.h - 2) / (axis maximum - axis minimum)))
inline int row(double value, const std::vector<double>& scale, const Fl_Widget& box)
{
    const double rowsPerUnit = (box.h() - 2) / (scale[2] - scale[1]);
    return box.y() + box.h() - 1 - static_cast<int>(std::trunc((value - scale[1]) * rowsPerUnit));
}

// A 3 kWp roof in the south of France and a household's needs, kWh per month.
inline std::vector<double> yearProduction()
{
    return {182.4, 236.9, 341.2, 385.7, 421.3, 438.8, 462.5, 431.0, 362.6, 281.4, 196.2, 160.7};
}
inline std::vector<double> yearNeeds()
{
    return {412.0, 371.5, 352.8, 301.2, 276.4, 254.9, 262.3, 249.7, 268.1, 315.6, 366.0, 405.3};
}

// Switches the language for one test.
using Language = TestSupport::InLanguage;

// A chart at (10, 10) in a shown window; draw() redraws it and records what
// the chart draws itself.
template <class TChart>
class ChartFixture : public ::testing::Test
{
protected:
    ChartFixture(int w, int h, const char* title) : m_Window(0, 0, w, h, title)
    {
        m_Chart = new TChart(10, 10);
        m_Window.end();
        FltkTest::showAndWait(m_Window);
    }
    ~ChartFixture() override { m_Window.hide(); }

    void draw()
    {
        m_Painter.clear();
        m_Window.redraw();
        FltkTest::settle();
    }
    Fl_Widget& plot() { return *m_Chart->child(0); }

    Fl_Window m_Window;
    TChart* m_Chart;
    RecordingChartPainter m_Painter;
};
} // namespace ChartTest
