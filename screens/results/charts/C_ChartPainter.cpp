/*
 * Passes the charts' drawing calls to FLTK's global drawing state, converting Latin-1 text just
 * before it is drawn or measured. Charts reach it through current, which gives the installed
 * painter or else a built-in one. Colour, line style, font and clip stay in force after a call, so
 * the caller restores what it changes and matches each pushClip with a popClip.
 */
#include "screens/results/charts/C_ChartPainter.h"

#include "foundation/C_CaracterSetConversions.h"

#include <FL/fl_draw.H>

namespace
{
C_ChartPainter* g_Installed = nullptr;
} // namespace

C_ChartPainter::~C_ChartPainter() = default;

void C_ChartPainter::setColor(Fl_Color colour)
{
    fl_color(colour);
}

void C_ChartPainter::setLineStyle(int style, int width)
{
    fl_line_style(style, width);
}

void C_ChartPainter::setFontSize(int size)
{
    fl_font(fl_font(), size);
}

void C_ChartPainter::pushClip(int x, int y, int w, int h)
{
    fl_push_clip(x, y, w, h);
}

void C_ChartPainter::popClip()
{
    fl_pop_clip();
}

void C_ChartPainter::line(int x0, int y0, int x1, int y1)
{
    fl_line(x0, y0, x1, y1);
}

void C_ChartPainter::text(const std::string& text, int x, int y)
{
    const std::string local = C_CaracterSetConversions::Latin1ToLocal(text);
    fl_draw(local.c_str(), x, y);
}

int C_ChartPainter::textWidth(const std::string& text, int size)
{
    fl_font(fl_font(), size);
    const std::string local = C_CaracterSetConversions::Latin1ToLocal(text);
    // Adding 0.999 before the cast rounds a fractional width up: 41.2 gives 42, while 41.0 stays
    // 41.
    return static_cast<int>(fl_width(local.c_str()) + 0.999);
}

void C_ChartPainter::textInCell(const std::string& text, int x, int y, int w, int h, Fl_Align align)
{
    const std::string local = C_CaracterSetConversions::Latin1ToLocal(text);
    // The final 0 turns off FLTK's @ symbols, so an @ in a text is drawn as a character.
    fl_draw(local.c_str(), x, y, w, h, align, nullptr, 0);
}

void C_ChartPainter::polyline(const std::vector<Point>& points)
{
    fl_begin_line();
    for (const Point& p : points)
        fl_vertex(p.x, p.y);
    fl_end_line();
}

void C_ChartPainter::filledPolygon(const std::vector<Point>& points)
{
    fl_begin_complex_polygon();
    for (const Point& p : points)
        fl_vertex(p.x, p.y);
    fl_end_complex_polygon();
}

void C_ChartPainter::filledRectangle(int x, int y, int w, int h)
{
    fl_rectf(x, y, w, h);
}

C_ChartPainter& C_ChartPainter::current()
{
    static C_ChartPainter fltk;
    return g_Installed != nullptr ? *g_Installed : fltk;
}

void C_ChartPainter::install(C_ChartPainter* painter)
{
    // Only the pointer is kept, so the painter must stay alive until another one, or null, is
    // installed.
    g_Installed = painter;
}
