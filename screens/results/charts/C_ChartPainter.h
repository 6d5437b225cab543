#pragma once
// The drawing calls the charts make on top of their child widgets (grid lines,
// value labels, curves, areas, bars). They go through this small interface so
// that tests can record them; the program draws them with FLTK. Texts are
// given in Latin-1 and converted here.

#include <FL/Enumerations.H>

#include <string>
#include <vector>

class C_ChartPainter
{
public:
    struct Point
    {
        int x;
        int y;
    };

    virtual ~C_ChartPainter();

    virtual void setColor(Fl_Color colour);
    // FLTK's fl_line_style; (0, 0) restores the solid default.
    virtual void setLineStyle(int style, int width);
    // The current font at that size.
    virtual void setFontSize(int size);
    virtual void pushClip(int x, int y, int w, int h);
    virtual void popClip();
    virtual void line(int x0, int y0, int x1, int y1);
    // Text whose baseline starts at (x, y).
    virtual void text(const std::string& text, int x, int y);
    // The width in pixels of a text in the current font at that size (which
    // becomes the current size).
    virtual int textWidth(const std::string& text, int size);
    // Text placed in the cell (x, y, w, h) with FLTK's alignment.
    virtual void textInCell(const std::string& text, int x, int y, int w, int h, Fl_Align align);
    // An open line through the points, in order.
    virtual void polyline(const std::vector<Point>& points);
    // A filled polygon that may cross itself.
    virtual void filledPolygon(const std::vector<Point>& points);
    virtual void filledRectangle(int x, int y, int w, int h);

    // The painter the charts draw with: FLTK's unless a test installed another.
    static C_ChartPainter& current();
    // Installs a painter (not owned); null restores FLTK's.
    static void install(C_ChartPainter* painter);
};
