/*
 * Shows a picture of the world in a framed group and draws a cross over it at the position last
 * given. The coordinates are read again at each draw, so a position changed in place shows after a
 * redraw.
 */
#include "screens/results/widgets/C_WorldMapWidget.h"

#include "geodesy/C_GeoPoint.h"
#include "screens/results/widgets/OrientationGeometry.h"

#include <FL/Fl_JPEG_Image.H>
#include <FL/fl_draw.H>

#include <cmath>

C_WorldMapWidget::C_WorldMapWidget(int x, int y)
    : Widget<Fl_Group>(x, y, 606, 306)
    , m_pMapImage(new Fl_JPEG_Image("../Data/Images/bmng.jpg"))
    , m_pGeoPoint(nullptr)
{
    box(FL_DOWN_BOX);
    m_pMapBox = new Widget<Fl_Box>(x + 3, y + 3, 600, 300);
    m_pMapBox->image(m_pMapImage);
    end();
}

C_WorldMapWidget::~C_WorldMapWidget()
{
    // The box is a child that Fl_Group's destructor deletes later, so it drops the image before
    // the image is deleted here.
    m_pMapBox->image(nullptr);
    delete m_pMapImage;
    m_pMapImage = nullptr;
}

void C_WorldMapWidget::setGeoPoint(const Geo::C_GeoPoint* point)
{
    m_pGeoPoint = point;
    redraw();
}

void C_WorldMapWidget::draw()
{
    Fl_Group::draw();
    // No position yet, or one that cannot be placed: the map without a cross.
    if (m_pGeoPoint == nullptr || !std::isfinite(m_pGeoPoint->get_Lat()) || !std::isfinite(m_pGeoPoint->get_Lon()))
        return;
    const OrientationGeometry::Cross c
        = OrientationGeometry::mapCross(x(), y(), m_pGeoPoint->get_Lat(), m_pGeoPoint->get_Lon());
    // Clipping keeps the arms of a cross near the edge inside the group.
    fl_push_clip(x(), y(), w(), h());
    fl_color(FL_RED);
    fl_line_style(FL_SOLID, 1);
    fl_line(c.x - 5, c.y, c.x + 5, c.y);
    fl_line(c.x, c.y - 5, c.x, c.y + 5);
    fl_line_style(FL_SOLID, 0);
    fl_pop_clip();
}
