#pragma once
// Stores any number of monthly series, each under a number with its own
// colour, in the frame of the monthly charts. It shows the title, the grid and
// the value labels of a fixed axis (-20 to 20); the series are kept, not drawn.

#include "foundation/I_StringsLocalizer.h"
#include "screens/results/charts/C_FramedChart.h"
#include "screens/generic/ProgramWidgets.h"

#include <map>
#include <string>
#include <vector>

class C_YearMultiHistogramWidget : public I_StringsLocalizer,
                                   public Widget<Fl_Group>,
                                   public I_CallBackHandler<Fl_Widget*, void, void, false>,
                                   public C_FramedChart
{
public:
    // A 545 x 350 chart with its top-left corner at (x, y).
    C_YearMultiHistogramWidget(int x, int y);
    ~C_YearMultiHistogramWidget() override;

    void setLabels() override;
    void draw() override;

    // Inserts or replaces the series of that number; no redraw.
    void setSeriesValues(const std::vector<double>& values, unsigned series);
    // The series of that number; an empty one when none was stored.
    const std::vector<double>& getSeriesValues(unsigned series) const;
    // Inserts or replaces the colour of that number and redraws.
    void setSeriesColor(const Fl_Color& colour, unsigned series);
    // The colour of that number; FL_BLACK when none was stored.
    Fl_Color getSeriesColor(unsigned series) const;


    // Always step 10 from -20 to 20.
    std::vector<double> computeAxisScale() const;

private:
    std::map<unsigned, std::vector<double>> m_Series;
    std::map<unsigned, Fl_Color> m_SeriesColors;
    std::vector<std::string> m_GridLabels;
    std::vector<Widget<Fl_Box>*> m_MonthBoxes;
};
