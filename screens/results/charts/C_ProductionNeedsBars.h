#pragma once
// The body shared by the production and needs bar charts (a year of months, a
// day of hours): the white plot box, one 28-pixel column per period with its
// name box under the plot, a red production bar and a magenta needs bar side
// by side in every column, and the two legend swatches right of the plot.
// Built as children of the group open at construction; the group deletes them.

#include "screens/generic/ProgramWidgets.h"

#include <string>
#include <vector>

class C_ProductionNeedsBars
{
public:
    // Plot at (x + 45, y + 25), 28 x columns by 282; then for each column its
    // name box, production bar and needs bar; then the needs and production
    // legends. Bars start 24 x 25 at the top of their column.
    C_ProductionNeedsBars(int x, int y, unsigned columns);

    unsigned columns() const { return static_cast<unsigned>(m_NameBoxes.size()); }
    Widget<Fl_Box>& plot() { return *m_Plot; }
    const Widget<Fl_Box>& plot() const { return *m_Plot; }
    Widget<Fl_Box>& nameBox(unsigned k) { return *m_NameBoxes[k]; }
    Widget<Fl_Box>& productionBar(unsigned k) { return *m_ProductionBars[k]; }
    Widget<Fl_Box>& needsBar(unsigned k) { return *m_NeedsBars[k]; }
    Widget<Fl_Box>& needsLegend() { return *m_NeedsLegend; }
    Widget<Fl_Box>& productionLegend() { return *m_ProductionLegend; }

    // Every production bar at plot.x + 2 + 28 k and needs bar at
    // plot.x + 13 + 28 k, 12 pixels wide, from its value's row to the zero row.
    void placeBars(const std::vector<double>& production,
                   const std::vector<double>& needs,
                   const std::vector<double>& scale);

private:
    Widget<Fl_Box>* m_Plot;
    std::vector<Widget<Fl_Box>*> m_NameBoxes;
    std::vector<Widget<Fl_Box>*> m_ProductionBars;
    std::vector<Widget<Fl_Box>*> m_NeedsBars;
    Widget<Fl_Box>* m_NeedsLegend;
    Widget<Fl_Box>* m_ProductionLegend;
};
