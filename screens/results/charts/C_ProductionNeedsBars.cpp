/*
 * Builds and positions the boxes of a paired bar chart, while the owning widget supplies values,
 * scale and texts. It must be constructed while the owner's group is open, so that the boxes
 * become its children. The bars start at the top of the plot with a provisional size, and
 * placeBars gives them their real position. The stored pointers do not own the boxes and are valid
 * only as long as the group keeps them.
 */
#include "screens/results/charts/C_ProductionNeedsBars.h"

#include "screens/results/charts/C_ChartAxis.h"
#include "screens/results/charts/C_ChartFrame.h"

namespace
{
const int COLUMN = 28;
const int PLOT_HEIGHT = 282;
const Fl_Color PRODUCTION_COLOUR = FL_RED;
const Fl_Color NEEDS_COLOUR = FL_DARK_MAGENTA;

Widget<Fl_Box>* swatch(int x, int y, Fl_Color colour)
{
    auto* box = new Widget<Fl_Box>(x, y, 15, 15);
    box->box(FL_BORDER_BOX);
    box->color(colour);
    // Without FL_ALIGN_INSIDE the label is written outside the box, to the right of the swatch.
    box->align(FL_ALIGN_RIGHT);
    return box;
}
} // namespace

C_ProductionNeedsBars::C_ProductionNeedsBars(int x, int y, unsigned columns)
{
    m_Plot = new Widget<Fl_Box>(x + 45, y + 25, COLUMN * static_cast<int>(columns), PLOT_HEIGHT);
    m_Plot->box(FL_BORDER_BOX);
    m_Plot->color(FL_WHITE);
    const int plotX = m_Plot->x();
    const int plotY = m_Plot->y();
    for (unsigned k = 0; k < columns; ++k)
    {
        const int column = plotX + COLUMN * static_cast<int>(k);
        auto* name = new Widget<Fl_Box>(column, y + 312, COLUMN, 20);
        name->labelsize(9);
        name->align(FL_ALIGN_INSIDE);
        m_NameBoxes.push_back(name);
        m_ProductionBars.push_back(C_ChartFrame::barBox(column + 2, plotY, PRODUCTION_COLOUR));
        // Each needs bar is added after its production bar, so it is drawn on top where the two
        // overlap.
        m_NeedsBars.push_back(C_ChartFrame::barBox(column + 2, plotY, NEEDS_COLOUR));
    }
    // For 24 columns the plot is 672 wide, so the legend starts at x + 45 + 672 + 9 = x + 726.
    const int legendX = plotX + m_Plot->w() + 9;
    m_NeedsLegend = swatch(legendX, y + 25, NEEDS_COLOUR);
    m_ProductionLegend = swatch(legendX, y + 50, PRODUCTION_COLOUR);
}

void C_ProductionNeedsBars::placeBars(const std::vector<double>& production,
                                      const std::vector<double>& needs,
                                      const std::vector<double>& scale)
{
    for (unsigned k = 0; k < columns(); ++k)
    {
        // Both series need at least columns() entries, because they are indexed without a check.
        const int column = m_Plot->x() + COLUMN * static_cast<int>(k);
        C_ChartAxis::placeBar(*m_ProductionBars[k], column + 2, 12, 0.0, production[k], scale, *m_Plot);
        // The production bar covers pixels 2 to 13 of its column and the needs bar 13 to 24. They
        // share pixel 13, so their borders fall on one line, and 3 pixels stay free before the
        // next column.
        C_ChartAxis::placeBar(*m_NeedsBars[k], column + 13, 12, 0.0, needs[k], scale, *m_Plot);
    }
}
