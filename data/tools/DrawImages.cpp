// Draws the pictures of the About and splash pages that have no free source:
// the product, maker, software-house and partner logos, the product icon and
// the three photographs of the splash page (drawn illustrations). Run once by
// data/tools/draw_images.sh; its output is committed under data/Images.
//
// Drawn with FLTK into an off-screen pixmap (needs an X display: the script
// runs it under xvfb-run), read back and written as PNG or JPEG.

#include "foundation/widgets/ProgramFonts.h"
#include "support/Screenshot.h"
#include "support/TestJpeg.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{
// Channels are ints so that the differences taken in mix can be negative. Each must be within 0 to
// 255 when it reaches color, whose cast to uchar would wrap 256 round to 0.
struct Rgb
{
    int r, g, b;
};

void color(Rgb c) { fl_color(static_cast<uchar>(c.r), static_cast<uchar>(c.g), static_cast<uchar>(c.b)); }

// Linear blend: t = 0 gives a, t = 1 gives b, and fractions are cut off. Halfway from SKY_TOP to
// SKY_LOW is {130, 175, 225}. t is not clamped, so a value outside 0 to 1 can leave the channel
// range.
Rgb mix(Rgb a, Rgb b, double t)
{
    return Rgb{static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
               static_cast<int>(a.b + (b.b - a.b) * t)};
}

// Vertical gradient from top to bottom colour.
void gradient(int x, int y, int w, int h, Rgb top, Rgb bottom)
{
    for (int i = 0; i < h; ++i)
    {
        // Dividing by h - 1 makes the last row exactly the bottom colour. A single row would
        // divide 0 by 0, so it takes the top colour instead.
        color(mix(top, bottom, h > 1 ? static_cast<double>(i) / (h - 1) : 0.0));
        // The end abscissa is itself drawn, hence the - 1 for a line of w pixels.
        fl_xyline(x, y + i, x + w - 1);
    }
}

// The corners must follow one another around the outline; swapping two neighbours would cross the
// sides and fill a bow tie.
void quad(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
    fl_begin_complex_polygon();
    fl_vertex(x0, y0);
    fl_vertex(x1, y1);
    fl_vertex(x2, y2);
    fl_vertex(x3, y3);
    fl_end_complex_polygon();
}

// A PV panel seen in perspective: the quadrilateral (p0 top-left, p1 top-right,
// p2 bottom-right, p3 bottom-left) filled blue with a grid of cells.
void panel(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3, int columns,
           int rows)
{
    color(Rgb{26, 48, 110});
    quad(x0, y0, x1, y1, x2, y2, x3, y3);
    color(Rgb{150, 170, 210});
    // Each line joins the points at the same fraction t of the top and bottom edges, and <= draws
    // both outer sides. In the product logo (4 columns), c = 2 gives t = 0.5 and a line from (29,
    // 26) to (35, 42). columns and rows must be at least 1, as both are divisors.
    for (int c = 0; c <= columns; ++c)
    {
        const double t = static_cast<double>(c) / columns;
        fl_line(static_cast<int>(x0 + (x1 - x0) * t), static_cast<int>(y0 + (y1 - y0) * t),
                static_cast<int>(x3 + (x2 - x3) * t), static_cast<int>(y3 + (y2 - y3) * t));
    }
    for (int r = 0; r <= rows; ++r)
    {
        const double t = static_cast<double>(r) / rows;
        fl_line(static_cast<int>(x0 + (x3 - x0) * t), static_cast<int>(y0 + (y3 - y0) * t),
                static_cast<int>(x1 + (x2 - x1) * t), static_cast<int>(y1 + (y2 - y1) * t));
    }
}

// The rays run from 1.35 to 1.8 times the radius, leaving a gap around the disc, so a sun with
// rays needs about twice its radius free on each side of its centre.
void sun(int cx, int cy, int radius, bool rays)
{
    color(Rgb{255, 196, 0});
    if (rays)
    {
        fl_line_style(FL_SOLID, std::max(1, radius / 4));
        for (int i = 0; i < 8; ++i)
        {
            const double a = i * M_PI / 4.0;
            fl_line(cx + static_cast<int>(std::cos(a) * radius * 1.35), cy + static_cast<int>(std::sin(a) * radius * 1.35),
                    cx + static_cast<int>(std::cos(a) * radius * 1.8), cy + static_cast<int>(std::sin(a) * radius * 1.8));
        }
        // The line style is global drawing state: without this reset, the panel grids and card
        // frames drawn next would take the rays' thickness.
        fl_line_style(0);
    }
    fl_pie(cx - radius, cy - radius, 2 * radius, 2 * radius, 0, 360);
}

void text(const char* s, int x, int y, int w, int h, Fl_Font font, int size, Rgb c, Fl_Align align = FL_ALIGN_CENTER)
{
    fl_font(font, size);
    color(c);
    // The last argument turns FLTK's symbols off, so an @ in the text is drawn as a plain
    // character.
    fl_draw(s, x, y, w, h, align, nullptr, 0);
}

// Card: white with a thin grey frame, on which the logos are drawn.
void card(int w, int h)
{
    color(Rgb{255, 255, 255});
    fl_rectf(0, 0, w, h);
    color(Rgb{200, 200, 200});
    fl_rect(0, 0, w, h);
}

// Draws one picture off screen and writes it. The window must already be shown, since its context
// is what the off-screen pixmap is created from. A new pixmap's content is undefined, so draw has
// to paint the whole w x h area itself, which the cards, gradients and the icon's white fill do.
void render(Fl_Window& window, const std::string& path, int w, int h, const std::function<void()>& draw)
{
    window.make_current();
    Fl_Offscreen offscreen = fl_create_offscreen(w, h);
    fl_begin_offscreen(offscreen);
    draw();
    // Must run before fl_end_offscreen, while the pixmap is still the drawing target. Given a null
    // buffer, FLTK allocates one with new[], which the unique_ptr frees; alpha 0 asks for three
    // bytes a pixel.
    std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, 0, 0, w, h));
    fl_end_offscreen();
    fl_delete_offscreen(offscreen);
    if (!pixels)
        throw std::runtime_error("Cannot read the pixels of " + path);
    // The suffix test is case-sensitive, and every other name is written as PNG. The size test
    // also keeps size() - 4 from wrapping below zero.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0)
        TestSupport::writeJpeg(path, pixels.get(), w, h);
    else
        TestSupport::writePng(path, pixels.get(), w, h);
    std::printf("%s %dx%d\n", path.c_str(), w, h);
}

const Rgb SKY_TOP{70, 130, 205};
const Rgb SKY_LOW{190, 220, 245};
const Rgb PRODUCT_BLUE{26, 60, 140};

// Product logo: sun over a tilted panel, then the product name.
void productLogo()
{
    // The card comes first, as its white fill covers the whole picture.
    card(300, 46);
    sun(30, 17, 8, true);
    // Drawn after the sun, so that the panel hides the ray pointing down (y 27 to 31 at x 30).
    panel(14, 28, 44, 24, 50, 40, 20, 44, 4, 2);
    text("ORVENTA", 62, 2, 230, 42, FL_HELVETICA_BOLD, 32, PRODUCT_BLUE, FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
}

void productIcon()
{
    color(Rgb{255, 255, 255});
    fl_rectf(0, 0, 16, 16);
    sun(10, 5, 3, false);
    panel(1, 9, 11, 7, 14, 14, 3, 15, 2, 1);
}

// A logo's name and the smaller line below it, right of the logo's emblem.
void nameAndSubtitle(int left, const char* name, Fl_Font font, int size, Rgb c, const char* subtitle, Fl_Font subFont,
                     int subSize)
{
    // The box ends at x 240 whatever the card: 148 wide from 92, 155 from 85. Text starts at left
    // and is not wrapped, so a longer name has to be checked against the card's own right edge.
    const int width = 240 - left;
    text(name, left, 30, width, 30, font, size, c, FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    text(subtitle, left, 60, width, 20, subFont, subSize, Rgb{90, 90, 90}, FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
}

void makerLogo()
{
    card(220, 110);
    color(Rgb{30, 120, 70});
    fl_pie(14, 20, 70, 70, 0, 360);
    color(Rgb{255, 255, 255});
    // A white disc inset by 12 pixels turns the green one into a ring. The bar has to follow it,
    // or the white would erase it.
    fl_pie(26, 32, 46, 46, 0, 360);
    color(Rgb{30, 120, 70});
    fl_rectf(44, 20, 10, 46);
    nameAndSubtitle(92, "TAVRELL", FL_HELVETICA_BOLD, 24, Rgb{30, 120, 70}, "solar engineering", FL_HELVETICA, 12);
}

void softwareHouseLogo()
{
    card(250, 110);
    color(Rgb{180, 40, 40});
    // The Z outline is concave, which needs the complex polygon calls; the plain ones, enough for
    // a triangle, only take convex shapes.
    fl_begin_complex_polygon();
    fl_vertex(18, 24);
    fl_vertex(78, 24);
    fl_vertex(36, 76);
    fl_vertex(78, 76);
    fl_vertex(78, 88);
    fl_vertex(18, 88);
    fl_vertex(60, 36);
    fl_vertex(18, 36);
    fl_end_complex_polygon();
    nameAndSubtitle(92, "ZARKEL", FL_HELVETICA_BOLD, 26, Rgb{180, 40, 40}, "software", FL_HELVETICA_ITALIC, 14);
}

void partnerSolvane()
{
    card(220, 110);
    sun(45, 55, 20, true);
    nameAndSubtitle(85, "Solvane", FL_TIMES_BOLD, 26, Rgb{200, 120, 0}, "Energies", FL_TIMES, 16);
}

void partnerHelion()
{
    card(220, 110);
    color(Rgb{0, 110, 150});
    // Top and height change by the same 18 pixels, so the three bars grow from 20 to 56 high on a
    // common base at y 90.
    for (int i = 0; i < 3; ++i)
        fl_rectf(18 + i * 18, 70 - i * 18, 14, 20 + i * 18);
    nameAndSubtitle(85, "Helion Lab", FL_HELVETICA_BOLD, 22, Rgb{0, 110, 150}, "measurements", FL_HELVETICA, 13);
}

void partnerClarimont()
{
    card(200, 40);
    color(Rgb{110, 60, 140});
    fl_begin_polygon();
    fl_vertex(8, 32);
    fl_vertex(20, 8);
    fl_vertex(32, 32);
    fl_end_polygon();
    text("Clarimont", 40, 4, 155, 32, FL_HELVETICA_BOLD, 20, Rgb{110, 60, 140}, FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
}

// Photographs of the splash page, 270 x 200: a roof, a ground field, a car park.
void photoRoof()
{
    // Painted from back to front: each shape covers what it overlaps, so the order of these calls
    // is part of the picture.
    gradient(0, 0, 270, 200, SKY_TOP, SKY_LOW);
    sun(220, 40, 16, false);
    color(Rgb{235, 225, 205});
    fl_rectf(40, 120, 190, 80);
    color(Rgb{150, 60, 40});
    quad(20, 125, 80, 60, 190, 60, 250, 125);
    panel(75, 112, 105, 70, 180, 70, 205, 112, 6, 3);
    color(Rgb{90, 60, 40});
    fl_rectf(120, 150, 30, 50);
    color(Rgb{160, 200, 230});
    fl_rectf(60, 140, 35, 30);
    fl_rectf(175, 140, 35, 30);
    // Last, so that the grass covers the foot of the wall and of the door, which both run down to
    // y 200.
    color(Rgb{90, 150, 70});
    fl_rectf(0, 192, 270, 8);
}

void photoField()
{
    gradient(0, 0, 270, 110, SKY_TOP, SKY_LOW);
    gradient(0, 110, 270, 90, Rgb{120, 170, 80}, Rgb{80, 130, 50});
    sun(50, 35, 14, false);
    // Rows go from the farthest to the nearest, each larger than the one before. Row 0 has depth
    // 0.55: 137.5 wide at y 112, with 5 + 4 = 9 columns. Row 3 has depth 1: 250 wide at y 178, its
    // lower edge spanning x 4 to 266, just inside the picture.
    for (int row = 0; row < 4; ++row)
    {
        const double y = 112 + row * 22;
        const double depth = 0.55 + 0.15 * row;
        const double half = 125 * depth;
        panel(135 - half, y, 135 + half, y, 135 + half + 6, y + 14 * depth, 135 - half - 6, y + 14 * depth,
              static_cast<int>(10 * depth) + 4, 2);
    }
}

void photoParking()
{
    gradient(0, 0, 270, 200, SKY_TOP, SKY_LOW);
    color(Rgb{110, 110, 115});
    fl_rectf(0, 140, 270, 60);
    color(Rgb{240, 240, 240});
    for (int i = 0; i < 6; ++i)
        fl_rectf(10 + i * 45, 185, 30, 3);
    // The canopies start at x 10 and 140 and are 125 wide, which leaves 5 pixels between them.
    // Posts are drawn before the panel so that it hides their tops.
    for (int canopy = 0; canopy < 2; ++canopy)
    {
        const int left = 10 + canopy * 130;
        color(Rgb{80, 80, 85});
        fl_rectf(left + 20, 75, 6, 75);
        fl_rectf(left + 100, 75, 6, 75);
        panel(left, 70, left + 125, 60, left + 125, 78, left, 88, 8, 2);
    }
    const Rgb cars[] = {{200, 40, 40}, {240, 240, 240}, {40, 80, 170}, {60, 60, 60}};
    // Drawn after the canopies, so the cars stand in front of the posts. At a step of 62 the last
    // one spans x 208 to 252.
    for (int i = 0; i < 4; ++i)
    {
        color(cars[i]);
        fl_rectf(22 + i * 62, 132, 44, 16);
        fl_rectf(30 + i * 62, 122, 28, 12);
        color(Rgb{30, 30, 30});
        fl_pie(26 + i * 62, 142, 10, 10, 0, 360);
        fl_pie(52 + i * 62, 142, 10, 10, 0, 360);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <Images folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // The logos' texts in the faces the program draws with.
    init_program_fonts();
    // Has to precede the first window shown, which fixes the visual; a true-colour one keeps the
    // gradients smooth.
    Fl::visual(FL_RGB);
    // This window only provides the drawing context that render makes current, so its size has no
    // bearing on the pictures. show and check must both come before the first render.
    Fl_Window window(10, 10);
    window.show();
    Fl::check();
    // The size given here must match the one the drawing function paints: a larger one would leave
    // unpainted pixels, a smaller one would cut the picture.
    render(window, folder + "/logo_Orventa.png", 300, 46, productLogo);
    render(window, folder + "/orventa_ico.png", 16, 16, productIcon);
    render(window, folder + "/logo_Tavrell.png", 220, 110, makerLogo);
    render(window, folder + "/logo_zarkel.png", 250, 110, softwareHouseLogo);
    render(window, folder + "/logo_Solvane.png", 220, 110, partnerSolvane);
    render(window, folder + "/logo_Helion.png", 220, 110, partnerHelion);
    render(window, folder + "/logo_Clarimont.png", 200, 40, partnerClarimont);
    render(window, folder + "/pv_roof.jpg", 270, 200, photoRoof);
    render(window, folder + "/pv_field.jpg", 270, 200, photoField);
    render(window, folder + "/pv_parking.jpg", 270, 200, photoParking);
    return 0;
}
