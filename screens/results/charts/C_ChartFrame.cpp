/*
 * Builds the plain boxes that charts are assembled from. A box made here joins the FLTK group open
 * at that moment, and that group then deletes it.
 */
#include "screens/results/charts/C_ChartFrame.h"

Widget<Fl_Box>* C_ChartFrame::plotBox(int x, int y, int w, int h)
{
    auto* plot = new Widget<Fl_Box>(x, y, w, h);
    plot->box(FL_BORDER_BOX);
    plot->color(FL_WHITE);
    return plot;
}

Widget<Fl_Box>* C_ChartFrame::titleBox(const Fl_Widget& plot)
{
    // The box ends 2 pixels above the plot: for a plot at y = 30 it covers rows 3 to 27.
    auto* title = new Widget<Fl_Box>(plot.x() + 2, plot.y() - 27, plot.w() - 4, 25);
    title->box(FL_NO_BOX);
    title->align(FL_ALIGN_INSIDE);
    return title;
}

Widget<Fl_Box>* C_ChartFrame::columnBox(int x, int y, int w, int h)
{
    auto* column = new Widget<Fl_Box>(x, y, w, h);
    column->box(FL_NO_BOX);
    column->labelsize(9);
    column->align(FL_ALIGN_INSIDE);
    return column;
}

Widget<Fl_Box>* C_ChartFrame::barBox(int x, int y, Fl_Color colour)
{
    auto* bar = new Widget<Fl_Box>(x, y, 24, 25);
    bar->box(FL_BORDER_BOX);
    bar->color(colour);
    return bar;
}
