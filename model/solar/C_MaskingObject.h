#pragma once
// A near obstacle of a site, made of flat faces in a local metric frame (x east
// and y north before the object's rotation, z up), placed at its own geographic
// position with an orientation and seen from the site's position. It turns its
// faces into contours of (azimuth, elevation) points seen from the site, and
// draws itself with OpenGL (faces), FLTK (top view) and a position marker.
//
// Contour azimuths are bearings from the north, clockwise, in [0, 2 pi): the
// convention of the far-horizon diagram on which the contours are drawn.

#include "geodesy/C_GeoPoint.h"
#include "model/solar/C_MaskingFace.h"

#include <list>
#include <string>
#include <utility>
#include <valarray>
#include <vector>

class C_MaskingObject
{
public:
    // (azimuth, elevation) in radians.
    using ContourPoint = std::pair<double, double>;
    using Contour = std::list<ContourPoint>;

    // Both points at latitude, longitude and altitude 0 in WGS84 on the default
    // Earth model; throws C_ZarkelException when no Earth model exists yet.
    C_MaskingObject();
    C_MaskingObject(const C_MaskingObject&) = delete;
    C_MaskingObject& operator=(const C_MaskingObject&) = delete;
    virtual ~C_MaskingObject() = 0;

    virtual void draw3D();
    virtual void draw2D();
    virtual void drawPositionMarker();

    // One contour per face, in face order.
    std::list<Contour> computeMaskContours() const;
    // Eleven points per edge, corner k to corner k + 1 and back to the first;
    // empty for a face without corners.
    Contour computeFaceContour(const C_MaskingFace& face) const;
    // The eleven points from vertex a to vertex b, both ends included.
    Contour computeEdgeContour(const float* a, const float* b) const;

    std::string m_Name;
    std::vector<C_MaskingFace*> m_Faces; // not owned: the faces belong to the derived object
    double m_Orientation;                // degrees
    Geo::C_GeoPoint m_SiteGeoPoint;      // the observer
    Geo::C_GeoPoint m_GeoPoint;          // where the reference vertex stands
    float* m_pReferenceVertex;           // set by the derived object

private:
    // The object's placement seen from the site, computed once per contour.
    struct Placement
    {
        std::valarray<double> ned; // of m_GeoPoint in the site's north-east-down frame
        double cosT;
        double sinT;
    };
    Placement placement() const;
    void appendFaceContour(const Placement& where, const C_MaskingFace& face, Contour& contour) const;
    void appendEdgeContour(const Placement& where, const float* a, const float* b, Contour& contour) const;
};
