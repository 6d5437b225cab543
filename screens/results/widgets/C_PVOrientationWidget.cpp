/*
 * Draws two small dials from a pair of stored angles: a needle over a compass image and a panel
 * line over a house. The setters store an angle and ask for a redraw, and draw turns fixed lists
 * of points by that angle about each dial's pivot.
 */
#include "screens/results/widgets/C_PVOrientationWidget.h"

#include "screens/results/widgets/OrientationGeometry.h"

#include <FL/Fl_PNG_Image.H>
#include <FL/fl_draw.H>

namespace
{
const Fl_Color NEEDLE_COLOUR = FL_DARK_BLUE;

// A polyline of offsets turned by degrees about the pivot.
void turnedLine(int px, int py, std::initializer_list<std::pair<double, double>> points, double degrees)
{
    // Points are pixel offsets from the pivot with y downward, so (0, -50) points up at 0 degrees
    // and lands at (0, 50) at 180.
    fl_begin_line();
    for (const auto& p : points)
    {
        const OrientationGeometry::Offset o = OrientationGeometry::turnClockwise(p.first, p.second, degrees);
        fl_vertex(px + o.dx, py + o.dy);
    }
    fl_end_line();
}
} // namespace

C_PVOrientationWidget::C_PVOrientationWidget(int x, int y)
    : Widget<Fl_Group>(x, y, 205, 100)
    // A new compass points south on a flat roof until its holder sets it.
    , m_Tilt(0.0)
    , m_Orientation(180.0)
{
    box(FL_DOWN_BOX);
    color(FL_GRAY);
    m_pRoseImage = new Fl_PNG_Image("../Data/Images/rose_cap.png");
    m_pRoseBox = new Widget<Fl_Box>(x + 2, y + 2, m_pRoseImage->w(), m_pRoseImage->h());
    m_pRoseBox->image(m_pRoseImage);
    end();
}

C_PVOrientationWidget::~C_PVOrientationWidget()
{
    // The box is a child that Fl_Group deletes after this body, so it must let go of the image
    // before the image is deleted.
    m_pRoseBox->image(nullptr);
    delete m_pRoseImage;
}

// The angle is kept as given, without wrapping or limits.
void C_PVOrientationWidget::setOrientation(const double& degrees)
{
    m_Orientation = degrees;
    redraw();
}

void C_PVOrientationWidget::setTilt(const double& degrees)
{
    m_Tilt = degrees;
    redraw();
}

void C_PVOrientationWidget::draw()
{
    // The group goes first so that the needle lies over the rose.
    Fl_Group::draw();
    fl_push_clip(x(), y(), w(), h());
    const int nx = x() + 50;
    const int ny = y() + 50;
    fl_color(NEEDLE_COLOUR);
    fl_line_style(FL_SOLID, 3);
    turnedLine(nx, ny, {{0, 0}, {0, -50}}, m_Orientation);
    turnedLine(nx, ny, {{-5, -45}, {0, -50}, {5, -45}}, m_Orientation);
    turnedLine(nx, ny, {{20, 0}, {-20, 0}}, m_Orientation);

    const int hx = x() + 150;
    const int hy = y() + 50;
    fl_color(FL_BLACK);
    turnedLine(hx, hy, {{-20, 21}, {-20, 47}, {20, 47}, {20, 21}}, 0.0);
    fl_color(FL_RED);
    turnedLine(hx, hy, {{-25, 25}, {0, 3}, {25, 25}}, 0.0);
    fl_color(NEEDLE_COLOUR);
    // Only this line follows the tilt; walls and roof are drawn at a fixed 0 degrees.
    turnedLine(hx, hy, {{20, 0}, {-20, 0}}, m_Tilt);

    // The line style is shared by all FLTK drawing, so the default is restored for the widgets
    // drawn next.
    fl_line_style(FL_SOLID, 0);
    fl_pop_clip();
}
