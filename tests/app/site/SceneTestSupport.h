#pragma once
// What the near-mask scene tests share: an Earth model for the obstacles'
// points, the window pixels read back from the X server, and FLTK's colours.

#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "geodesy/C_Earth.h"

#include "foundation/widgets/FltkTestSupport.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <memory>
#include <string>
#include <vector>

namespace SceneTest
{
struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// FLTK's colour map entry, as the X server shows it on a 24-bit display.
inline Rgb colorOf(Fl_Color color)
{
    unsigned char r = 0, g = 0, b = 0;
    Fl::get_color(color, r, g, b);
    return Rgb{r, g, b};
}

// The pixels of a shown window, rows top to bottom.
class WindowPixels
{
public:
    explicit WindowPixels(Fl_Window& window) : m_Width(window.w()), m_Height(window.h())
    {
        window.make_current();
        std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, 0, 0, m_Width, m_Height));
        if (pixels)
            m_Rgb.assign(pixels.get(), pixels.get() + 3 * m_Width * m_Height);
    }

    bool empty() const { return m_Rgb.empty(); }
    Rgb at(int x, int y) const
    {
        const size_t i = 3 * (static_cast<size_t>(y) * m_Width + x);
        return Rgb{m_Rgb[i], m_Rgb[i + 1], m_Rgb[i + 2]};
    }
    // First column from x0 to x1 (included) on row y whose pixel is colour c; -1 if none.
    int firstColumnOf(const Rgb& c, int y, int x0, int x1) const
    {
        for (int x = x0; x <= x1; ++x)
            if (at(x, y) == c)
                return x;
        return -1;
    }
    // Whether colour c appears in the rectangle.
    bool contains(const Rgb& c, int x0, int y0, int x1, int y1) const
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (at(x, y) == c)
                    return true;
        return false;
    }

private:
    int m_Width;
    int m_Height;
    std::vector<unsigned char> m_Rgb;
};

// Shows a window and lets FLTK draw it; lets FLTK draw what was damaged.
using FltkTest::settle;
inline void showAndDraw(Fl_Window& window)
{
    FltkTest::showAndWait(window);
}
} // namespace SceneTest
