/*
 * Draws a scrollable plan: one box widget carries the zoomed background, and the marks are painted
 * over it with FLTK's matrix calls. The box's corner is the origin of the background marks, so
 * they follow when scrolling moves it. The picture as loaded is kept beside its scaled copy, and
 * each zoom makes a new copy from it, so repeated zooming loses no detail. Positions are held in
 * background pixels and become screen pixels only while drawing, through MaskSceneMapping. The
 * setters for the site, the scale, the calibration and the mode only store their value: the caller
 * asks for the redraw.
 */
#include "app/site/C_MaskSceneMapWidget.h"

#include "app/site/MaskSceneMapping.h"

#include "catalogue/FileErrors.h"
#include "foundation/C_ZarkelException.h"
#include "model/solar/C_MaskingObject.h"

#include <FL/Fl_JPEG_Image.H>
#include <FL/fl_draw.H>

#include <cerrno>
#include <cstdio>
#include <valarray>

namespace
{
const Fl_Color CALIBRATION_COLOR = 88; // red
const Fl_Color SITE_COLOR = 216;       // blue
const Fl_Color NORTH_ARROW_COLOR = 60; // dark green
const int MARK_LINE_WIDTH = 3;
// Why a picture could not be read: the system's reason when the file
// cannot be opened, else a content that is no JPEG picture.
std::string whyNotAPicture(const std::string& path)
{
    // Opened only to learn the cause. errno must be read straight after the failed fopen, before
    // another call can change it.
    std::FILE* const file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return FileErrors::systemCause(errno);
    std::fclose(file);
    return FileErrors::notAPictureCause();
}
} // namespace

// The scale starts at 1 metre per background pixel and holds until setScale() or setCalibration()
// replaces it. The obstacle list starts null, which drawMaskingObjects() accepts.
C_MaskSceneMapWidget::C_MaskSceneMapWidget()
    : Widget<Fl_Scroll>(0, 0, MAP_WIDTH, MAP_HEIGHT), m_MaskingObjects(nullptr), m_BackgroundBox(nullptr),
      m_Zoom(1.0), m_NorthArrowVisible(false), m_NorthArrowAngle(0.0), m_CalibrationMode(false), m_SiteX(0.0),
      m_SiteY(0.0), m_CalibrationX1(0.0), m_CalibrationY1(0.0), m_CalibrationX2(0.0), m_CalibrationY2(0.0),
      m_Scale(1.0)
{
    box(FL_DOWN_BOX);
    type(Fl_Scroll::BOTH_ALWAYS);
    m_BackgroundBox = new Widget<Fl_Box>(x(), y(), MAP_WIDTH, MAP_HEIGHT);
    // An FLTK group stays open after its constructor and adopts widgets built next. The box has to
    // be made before this call and the owner's other controls after it.
    end();
    setCallBack(this, &C_MaskSceneMapWidget::onCallBack);
}

C_MaskSceneMapWidget::~C_MaskSceneMapWidget()
{
    // The box is deleted with the scroll area, after the images it shows.
    m_BackgroundBox->image(nullptr);
}

void C_MaskSceneMapWidget::setMaskingObjects(std::vector<C_MaskingObject*>* objects)
{
    m_MaskingObjects = objects;
}

void C_MaskSceneMapWidget::setZoom(double z)
{
    m_Zoom = z;
    applyZoom();
}

void C_MaskSceneMapWidget::setBackgroundImage(const std::string& path)
{
    // The picture is read first: one that cannot be read changes nothing.
    std::unique_ptr<Fl_JPEG_Image> image;
    if (!path.empty())
    {
        image.reset(new Fl_JPEG_Image(path.c_str()));
        if (image->fail() != 0 || image->w() <= 0 || image->h() <= 0)
            throw C_ZarkelException(FileErrors::notRead(path, whyNotAPicture(path)));
    }
    // The box holds a bare pointer to the scaled copy, so it lets go of it before the copy is
    // deleted. applyZoom() keeps the same order.
    m_BackgroundBox->image(nullptr);
    m_ScaledBackground.reset();
    m_BackgroundImage = std::move(image);
    applyZoom();
}

void C_MaskSceneMapWidget::applyZoom()
{
    if (m_BackgroundImage)
    {
        const int w = MaskSceneMapping::zoomedLength(m_BackgroundImage->w(), m_Zoom);
        const int h = MaskSceneMapping::zoomedLength(m_BackgroundImage->h(), m_Zoom);
        m_BackgroundBox->image(nullptr);
        // FLTK gives no copy of an empty size: the box then shows no picture.
        m_ScaledBackground.reset(w > 0 && h > 0 ? m_BackgroundImage->copy(w, h) : nullptr);
        m_BackgroundBox->image(m_ScaledBackground.get());
        m_BackgroundBox->size(w, h);
    }
    else
    {
        // Without a picture the holder takes the map's own size at the current zoom, so the marks
        // still have a plane to lie on and to scroll over.
        m_BackgroundBox->image(nullptr);
        m_ScaledBackground.reset();
        m_BackgroundBox->size(MaskSceneMapping::zoomedLength(w(), m_Zoom),
                              MaskSceneMapping::zoomedLength(h(), m_Zoom));
    }
    redraw();
}

double C_MaskSceneMapWidget::getBackgroundWidth() const
{
    return m_BackgroundBox->w();
}

double C_MaskSceneMapWidget::getBackgroundHeight() const
{
    return m_BackgroundBox->h();
}

void C_MaskSceneMapWidget::setSiteX(double x)
{
    m_SiteX = x;
}

void C_MaskSceneMapWidget::setSiteY(double y)
{
    m_SiteY = y;
}

void C_MaskSceneMapWidget::setScale(double scale)
{
    m_Scale = scale;
}

void C_MaskSceneMapWidget::setCalibration(double x1, double y1, double x2, double y2, double length)
{
    m_CalibrationX1 = x1;
    m_CalibrationY1 = y1;
    m_CalibrationX2 = x2;
    m_CalibrationY2 = y2;
    // The scale is worked out at the zoom in force now, and a later setZoom() does not work it out
    // again. The present scale goes in last as the value to keep.
    m_Scale = MaskSceneMapping::calibrationScale(x1, y1, x2, y2, length, m_Zoom, m_Scale);
}

void C_MaskSceneMapWidget::setCalibrationMode(bool calibrationMode)
{
    m_CalibrationMode = calibrationMode;
}

void C_MaskSceneMapWidget::setNorthArrowVisible(bool visible)
{
    m_NorthArrowVisible = visible;
}

void C_MaskSceneMapWidget::setNorthArrowAngle(double angle)
{
    m_NorthArrowAngle = angle;
    redraw();
}

// The map's corner less the scroll offsets, that is where the background's
// pixel (0, 0) lies: the background holder's corner. (FLTK 1.3 counts its
// scroll positions from inside the frame, so x() - xposition() would be off
// by the frame's width.)
double C_MaskSceneMapWidget::originX() const
{
    return m_BackgroundBox->x();
}

double C_MaskSceneMapWidget::originY() const
{
    return m_BackgroundBox->y();
}

void C_MaskSceneMapWidget::draw()
{
    // The overlay is not tracked by the scroll area's damage: draw everything.
    damage(FL_DAMAGE_ALL);
    Widget<Fl_Scroll>::draw();
    // Marks are placed from the background's origin and may fall outside the visible part once it
    // is scrolled. The clip keeps them off the neighbouring controls.
    fl_push_clip(x(), y(), w(), h());
    if (m_CalibrationMode)
    {
        drawCalibrationMarks();
    }
    else
    {
        drawNorthArrow();
        drawMaskingObjects();
        // Drawn last, so that the site's cross stays visible on top of an obstacle's outline.
        drawSiteMarker();
    }
    fl_pop_clip();
}

// Only the position is translated, so the arms reach 5 pixels each way at every zoom. The caller
// sets the colour and the line style first.
void C_MaskSceneMapWidget::drawCross(double x, double y) const
{
    fl_push_matrix();
    fl_translate(x, y);
    fl_begin_line();
    fl_vertex(-5.0, 5.0);
    fl_vertex(5.0, -5.0);
    fl_end_line();
    fl_begin_line();
    fl_vertex(-5.0, -5.0);
    fl_vertex(5.0, 5.0);
    fl_end_line();
    fl_pop_matrix();
}

void C_MaskSceneMapWidget::drawCalibrationMarks() const
{
    fl_color(CALIBRATION_COLOR);
    fl_line_style(FL_SOLID, MARK_LINE_WIDTH);
    const double ox = originX();
    const double oy = originY();
    for (const auto& point : {MaskSceneMapping::backgroundToScreen(ox, oy, m_CalibrationX1, m_CalibrationY1, m_Zoom),
                              MaskSceneMapping::backgroundToScreen(ox, oy, m_CalibrationX2, m_CalibrationY2, m_Zoom)})
        drawCross(point.x, point.y);
    // The line style is shared by all FLTK drawing: left thick, it would spill over to the widgets
    // drawn next.
    fl_line_style(0);
}

void C_MaskSceneMapWidget::drawSiteMarker() const
{
    fl_color(SITE_COLOR);
    fl_line_style(FL_SOLID, MARK_LINE_WIDTH);
    const MaskSceneMapping::ScreenPoint site =
        MaskSceneMapping::backgroundToScreen(originX(), originY(), m_SiteX, m_SiteY, m_Zoom);
    drawCross(site.x, site.y);
    fl_line_style(0);
}

void C_MaskSceneMapWidget::drawNorthArrow() const
{
    if (!m_NorthArrowVisible)
        return;
    fl_color(NORTH_ARROW_COLOR);
    fl_line_style(FL_SOLID, MARK_LINE_WIDTH);
    fl_push_matrix();
    // Counted from the map's corner and not from originX() and originY(), so the arrow stays in
    // place while the plan scrolls.
    fl_translate(x() + 100, y() + 100);
    // Turns the y axis upwards, which also makes positive angles run clockwise on screen. At 0 the
    // tip lies 100 pixels above the foot; at 90 it lies 100 pixels to its right.
    fl_scale(1.0, -1.0);
    fl_rotate(m_NorthArrowAngle);
    fl_begin_line();
    fl_vertex(0.0, 0.0);
    fl_vertex(0.0, 100.0);
    fl_end_line();
    fl_begin_line();
    fl_vertex(-5.0, 95.0);
    fl_vertex(0.0, 100.0);
    fl_vertex(5.0, 95.0);
    fl_end_line();
    fl_pop_matrix();
    fl_line_style(0);
}

void C_MaskSceneMapWidget::drawMaskingObjects() const
{
    if (m_MaskingObjects == nullptr)
        return;
    const double ox = originX();
    const double oy = originY();
    const double factor = MaskSceneMapping::pixelsPerMetre(m_Zoom, m_Scale);
    for (C_MaskingObject* object : *m_MaskingObjects)
    {
        // The offset comes as north, east, down, while siteOffsetToScreen() takes east first:
        // hence ned[1] before ned[0].
        const std::valarray<double> ned = object->m_GeoPoint.get_NED(object->m_SiteGeoPoint);
        const MaskSceneMapping::ScreenPoint at =
            MaskSceneMapping::siteOffsetToScreen(ox, oy, m_SiteX, m_SiteY, ned[1], ned[0], m_Zoom, m_Scale);
        fl_push_matrix();
        fl_translate(at.x, at.y);
        // The inner matrix scales the outline from metres to pixels. It is popped before the
        // position marker is drawn, so the marker is moved to the obstacle but not scaled with it.
        fl_push_matrix();
        fl_scale(factor);
        object->draw2D();
        fl_pop_matrix();
        object->drawPositionMarker();
        fl_pop_matrix();
    }
}
