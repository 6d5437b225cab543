#pragma once
// The boxes the charts build the same way, as children of the group being
// built: the white plot box, the title box centred above it, the boxes that
// name the columns under it, and the bar boxes.

#include "screens/generic/ProgramWidgets.h"

class C_ChartFrame
{
public:
    // A framed white plot box.
    static Widget<Fl_Box>* plotBox(int x, int y, int w, int h);
    // (plot.x + 2, plot.y - 27), (plot.w - 4) x 25, no box, text centred.
    static Widget<Fl_Box>* titleBox(const Fl_Widget& plot);
    // A column name box: no box, size 9 text centred inside.
    static Widget<Fl_Box>* columnBox(int x, int y, int w, int h);
    // A framed 24 x 25 bar box of that colour, placed later by its chart.
    static Widget<Fl_Box>* barBox(int x, int y, Fl_Color colour);
};
