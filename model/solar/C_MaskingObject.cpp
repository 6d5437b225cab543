#include "model/solar/C_MaskingObject.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/MathsConstants.h"
#include "foundation/Units.h"
#include "geodesy/GeoStandards.h"

#include <FL/Enumerations.H>
#include <FL/fl_draw.H>
#include <FL/gl.h>

#include <cmath>

namespace
{
// Samples per edge, both ends included.
const int EDGE_SAMPLES = 11;

const Geo::C_Earth& defaultEarth()
{
    if (!Geo::C_GeoPoint::m_pDefaultEarth)
        throw C_ZarkelException("No Earth model for the position of a masking object");
    return *Geo::C_GeoPoint::m_pDefaultEarth;
}

// Bearing from the north, clockwise, in [0, 2 pi), of a horizontal offset.
double bearing(double north, double east)
{
    double azimuth = std::atan2(east, north);
    if (azimuth < 0.0)
        azimuth += Maths::DEUX_PI;
    // A tiny negative angle rounds to 2 pi once shifted: that direction is north.
    if (azimuth >= Maths::DEUX_PI)
        azimuth = 0.0;
    return azimuth;
}
} // namespace

C_MaskingObject::C_MaskingObject()
    : m_Orientation(0.0), m_SiteGeoPoint(0.0, 0.0, 0.0, 0, Geo::WGS84_System, defaultEarth()),
      m_GeoPoint(0.0, 0.0, 0.0, 0, Geo::WGS84_System, defaultEarth()), m_pReferenceVertex(nullptr)
{
}

C_MaskingObject::~C_MaskingObject() = default;

C_MaskingObject::Placement C_MaskingObject::placement() const
{
    const double t = m_Orientation * Units::DEG_TO_RAD;
    return Placement{m_GeoPoint.get_NED(m_SiteGeoPoint), std::cos(t), std::sin(t)};
}

std::list<C_MaskingObject::Contour> C_MaskingObject::computeMaskContours() const
{
    std::list<Contour> contours;
    const Placement where = placement();
    for (const C_MaskingFace* face : m_Faces)
    {
        contours.emplace_back();
        appendFaceContour(where, *face, contours.back());
    }
    return contours;
}

C_MaskingObject::Contour C_MaskingObject::computeFaceContour(const C_MaskingFace& face) const
{
    Contour contour;
    appendFaceContour(placement(), face, contour);
    return contour;
}

C_MaskingObject::Contour C_MaskingObject::computeEdgeContour(const float* a, const float* b) const
{
    Contour contour;
    appendEdgeContour(placement(), a, b, contour);
    return contour;
}

void C_MaskingObject::appendFaceContour(const Placement& where, const C_MaskingFace& face, Contour& contour) const
{
    const std::size_t n = face.m_Vertices.size();
    for (std::size_t k = 0; k < n; ++k)
        appendEdgeContour(where, face.m_Vertices[k], face.m_Vertices[(k + 1) % n], contour);
}

void C_MaskingObject::appendEdgeContour(const Placement& where, const float* a, const float* b,
                                        Contour& contour) const
{
    const float* ref = m_pReferenceVertex;
    // The two ends in the site's north-east-down frame: the local frame turned by
    // the orientation (x east at 0, turning towards the south as it grows).
    double ends[2][3];
    const float* vertices[2] = {a, b};
    for (int i = 0; i < 2; ++i)
    {
        const double dx = static_cast<double>(vertices[i][0]) - ref[0];
        const double dy = static_cast<double>(vertices[i][1]) - ref[1];
        ends[i][0] = where.ned[0] + dy * where.cosT - dx * where.sinT;
        ends[i][1] = where.ned[1] + dx * where.cosT + dy * where.sinT;
        ends[i][2] = where.ned[2] + (static_cast<double>(ref[2]) - vertices[i][2]);
    }
    for (int i = 0; i < EDGE_SAMPLES; ++i)
    {
        const double l = 0.1 * i;
        const double north = (1.0 - l) * ends[0][0] + l * ends[1][0];
        const double east = (1.0 - l) * ends[0][1] + l * ends[1][1];
        const double down = (1.0 - l) * ends[0][2] + l * ends[1][2];
        const double r = std::sqrt(north * north + east * east);
        // A sample at the site itself has no direction: it is left out.
        if (r == 0.0 && down == 0.0)
            continue;
        // atan2 gives -atan(down / r), and +-pi/2 straight above or below the site.
        const double elevation = std::atan2(-down, r);
        contour.emplace_back(bearing(north, east), elevation);
    }
}

void C_MaskingObject::draw3D()
{
    for (const C_MaskingFace* face : m_Faces)
    {
        const std::vector<float*>& corners = face->m_Vertices;
        GLenum primitive = 0;
        bool filled = true;
        if (corners.size() == 4)
            primitive = GL_QUADS;
        else if (corners.size() == 3)
            primitive = GL_TRIANGLES;
        else
            filled = false;
        if (filled)
        {
            glBegin(primitive);
            glColor4f(face->m_Color[0], face->m_Color[1], face->m_Color[2], 0.7f);
            for (const float* corner : corners)
                glVertex3fv(corner);
            glEnd();
        }
        if (corners.empty())
            continue;
        glColor3f(1.0f, 1.0f, 1.0f);
        glBegin(GL_LINE_STRIP);
        for (const float* corner : corners)
            glVertex3fv(corner);
        glVertex3fv(corners.front());
        glEnd();
    }
}

void C_MaskingObject::draw2D() {}

void C_MaskingObject::drawPositionMarker()
{
    fl_push_matrix();
    fl_color(FL_DARK_GREEN);
    fl_line_style(FL_SOLID, 2);
    // An empty line path leaves FLTK drawing lines, so the circle is not filled.
    fl_begin_line();
    fl_end_line();
    fl_circle(m_pReferenceVertex[0], m_pReferenceVertex[1], 5.0);
    fl_pop_matrix();
}
