/*
 * Keeps a log of what a chart draws: each overridden call adds an entry with its kind and
 * arguments, then runs the base class version, which does the drawing. Constructing the recorder
 * installs it as the chart painter, and destroying it installs null. A test clears the log, has
 * the chart redraw, then queries the entries by kind, text or position.
 */
#pragma once
// Records the drawing calls a chart makes through C_ChartPainter, and passes
// them on to FLTK so that the screenshots still show them.

#include "screens/results/charts/C_ChartPainter.h"

#include <string>
#include <vector>

class RecordingChartPainter : public C_ChartPainter
{
public:
    // Fields that a kind doesn't use stay empty: a "line" has four numbers and no points, a
    // "polyline" has points and no numbers.
    struct Call
    {
        std::string kind; // "color", "style", "font", "clip", "unclip", "line", "text", "cell", "polyline", "polygon", "rect"
        // Holds the arguments in call order, so a "cell" gives x, y, w, h and then its alignment.
        std::vector<int> numbers;
        std::string text;
        std::vector<Point> points;
    };

    RecordingChartPainter() { C_ChartPainter::install(this); }
    ~RecordingChartPainter() override { C_ChartPainter::install(nullptr); }

    void setColor(Fl_Color colour) override
    {
        // Fl_Color is unsigned, and the braced list of int would refuse it without the cast. An
        // RGB colour such as 0xFF000000 is stored as a negative int, so compare against a value
        // cast the same way.
        add("color", {static_cast<int>(colour)});
        // The class name in front bypasses virtual dispatch; a plain setColor here would call
        // itself without end.
        C_ChartPainter::setColor(colour);
    }
    void setLineStyle(int style, int width) override
    {
        add("style", {style, width});
        C_ChartPainter::setLineStyle(style, width);
    }
    void setFontSize(int size) override
    {
        add("font", {size});
        C_ChartPainter::setFontSize(size);
    }
    void pushClip(int x, int y, int w, int h) override
    {
        add("clip", {x, y, w, h});
        C_ChartPainter::pushClip(x, y, w, h);
    }
    void popClip() override
    {
        add("unclip", {});
        C_ChartPainter::popClip();
    }
    void line(int x0, int y0, int x1, int y1) override
    {
        add("line", {x0, y0, x1, y1});
        C_ChartPainter::line(x0, y0, x1, y1);
    }
    void text(const std::string& text, int x, int y) override
    {
        add("text", {x, y}, text);
        C_ChartPainter::text(text, x, y);
    }
    void textInCell(const std::string& text, int x, int y, int w, int h, Fl_Align align) override
    {
        add("cell", {x, y, w, h, static_cast<int>(align)}, text);
        C_ChartPainter::textInCell(text, x, y, w, h, align);
    }
    void polyline(const std::vector<Point>& points) override
    {
        add("polyline", {}, "", points);
        C_ChartPainter::polyline(points);
    }
    void filledPolygon(const std::vector<Point>& points) override
    {
        add("polygon", {}, "", points);
        C_ChartPainter::filledPolygon(points);
    }
    void filledRectangle(int x, int y, int w, int h) override
    {
        add("rect", {x, y, w, h});
        C_ChartPainter::filledRectangle(x, y, w, h);
    }

    void clear() { m_Calls.clear(); }
    // This is a view of the live log, which later drawing or clear() changes; of() returns copies.
    const std::vector<Call>& calls() const { return m_Calls; }

    // The calls of one kind, in order.
    std::vector<Call> of(const std::string& kind) const
    {
        std::vector<Call> result;
        for (const Call& call : m_Calls)
            if (call.kind == kind)
                result.push_back(call);
        return result;
    }
    // The texts drawn (baseline or cell), in order.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const Call& call : m_Calls)
            if (call.kind == "text" || call.kind == "cell")
                result.push_back(call.text);
        return result;
    }
    // Index of the first call of a kind at or after start; -1 when none.
    int indexOf(const std::string& kind, int start = 0) const
    {
        // To walk through a kind, pass the last index plus one: for color, line, color, a start of
        // 1 gives 2. A negative start is not checked.
        for (int i = start; i < static_cast<int>(m_Calls.size()); ++i)
            if (m_Calls[i].kind == kind)
                return i;
        return -1;
    }

private:
    void add(const char* kind, std::vector<int> numbers, const std::string& text = std::string(),
             const std::vector<Point>& points = std::vector<Point>())
    {
        m_Calls.push_back(Call{kind, std::move(numbers), text, points});
    }

    std::vector<Call> m_Calls;
};
