#pragma once
// Skyline made by the terrain around a site: for each whole-degree direction,
// the largest elevation under which a terrain sample between a few hundred
// metres and 20 km is seen from a point 10 m above the ground at the site.

#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"

#include <map>
#include <memory>
#include <string>

class C_TerrainHorizon
{
public:
    // Earth model file of the installation, relative to the program's folder.
    static const char* const EARTH_FILE;

    bool isEarthLoaded() const { return m_Earth != nullptr; }
    // Loads the Earth model once and binds both points to it. A missing or
    // damaged file, tile or geoid throws and leaves the object without a model.
    // A character of the file that the texts cannot keep is read as "?"; its
    // note (CatalogueFiles::readNotingFindings) waits for the first mask
    // computed with the model.
    void loadEarth(const std::string& fileName = EARTH_FILE);

    // Places the observer 10 m above the terrain at (lat, lon), radians.
    // Needs the Earth model.
    void setObserver(double lat, double lon);

    // Horizon elevation (radians) seen from the observer in the direction
    // azimuth (radians from north, clockwise).
    double computeHorizonElevation(double azimuth);

    // The 360 entries at the whole degrees -180 to 179 (degrees from south,
    // -90 = east) to elevation in degrees, seen from (lat, lon) in radians.
    // Loads the Earth model first when it is not loaded yet. The first mask
    // computed with the model leaves the note of its file in LoadNotes::take(),
    // for the command that computed it to tell: a mask that fails on the way
    // (a tile or the geoid that cannot be read) leaves it waiting, so that a
    // failed command, whose notes are dropped, never loses it.
    std::map<double, double> computeMask(double lat, double lon);

private:
    std::unique_ptr<Geo::C_Earth> m_Earth;
    // Both points exist once the Earth model is loaded, bound to it.
    std::unique_ptr<Geo::C_GeoPoint> m_ObserverPoint;
    std::unique_ptr<Geo::C_GeoPoint> m_SamplePoint;
    // The note of the model's file, until a mask computed with it tells it.
    std::string m_EarthNote;
    double m_MinDistance = 300.0;
    double m_MaxDistance = 20000.0;
    double m_DistanceStep = 90.0;
};
