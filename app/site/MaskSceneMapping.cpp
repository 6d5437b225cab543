/*
 * Converts between background pixels, screen pixels and metres by arithmetic on the arguments
 * alone, holding no state. A point given in metres goes through two steps: the site's marker is
 * placed by backgroundToScreen, then the offsets are added, multiplied by pixelsPerMetre.
 */
#include "app/site/MaskSceneMapping.h"

#include <cmath>

namespace MaskSceneMapping
{
double calibrationScale(double x1, double y1, double x2, double y2, double length, double zoom,
                        double previousScale)
{
    if (length == 0.0)
        return previousScale;
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return length / (std::sqrt(dx * dx + dy * dy) * zoom);
}

int zoomedLength(double pixels, double zoom)
{
    return static_cast<int>(pixels * zoom);
}

ScreenPoint backgroundToScreen(double ox, double oy, double u, double v, double zoom)
{
    return ScreenPoint{ox + u * zoom, oy + v * zoom};
}

ScreenPoint siteOffsetToScreen(double ox, double oy, double siteX, double siteY, double east, double north,
                               double zoom, double scale)
{
    const ScreenPoint site = backgroundToScreen(ox, oy, siteX, siteY, zoom);
    // At zoom 2 and 0.5 metres per pixel the factor is 4, so 10 metres east moves x by 40.
    const double factor = pixelsPerMetre(zoom, scale);
    return ScreenPoint{site.x + east * factor, site.y + north * factor};
}

double pixelsPerMetre(double zoom, double scale)
{
    return zoom / scale;
}
} // namespace MaskSceneMapping
