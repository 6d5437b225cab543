#pragma once
// The plan geometry of the near-mask scene map, kept apart from the widget:
// the two-point calibration that turns background pixels into metres, the
// size of the background at a zoom, and where a background pixel or a point
// given in metres around the site lands on the screen.
//
// Screen coordinates: x to the right, y downward. The plan is drawn with east
// to the right and north downward; (ox, oy) is the screen position of the
// background's pixel (0, 0), that is the map's corner less its scroll offsets.

namespace MaskSceneMapping
{
struct ScreenPoint
{
    double x;
    double y;
};

// Metres per background pixel from two calibration points (background pixels)
// lying length metres apart, measured on the screen at the given zoom:
// length / (distance between the points x zoom). A length of 0 gives no
// calibration and previousScale is kept; coincident points with a non-zero
// length give an infinite scale.
double calibrationScale(double x1, double y1, double x2, double y2, double length, double zoom,
                        double previousScale);

// A background length of pixels shown at zoom, truncated toward zero.
int zoomedLength(double pixels, double zoom);

// Screen position of background pixel (u, v).
ScreenPoint backgroundToScreen(double ox, double oy, double u, double v, double zoom);

// Screen position of the point lying east and north metres from the site,
// whose marker is at background pixel (siteX, siteY).
ScreenPoint siteOffsetToScreen(double ox, double oy, double siteX, double siteY, double east, double north,
                               double zoom, double scale);

// Screen pixels per metre: the factor that draws a footprint given in metres.
double pixelsPerMetre(double zoom, double scale);
} // namespace MaskSceneMapping
