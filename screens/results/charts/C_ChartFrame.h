#pragma once
// The boxes every curve chart and monthly histogram builds the same way, as
// children of the group being built: the white plot box, the title box
// centred above it, and the boxes that name the columns under it.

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
};
