#include "app/site/C_TerrainHorizon.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/LoadNotes.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/Units.h"
#include "geodesy/GeoStandards.h"

#include <cmath>

const char* const C_TerrainHorizon::EARTH_FILE = "../Data/Tavrell/Earth_Orventa.xml";

namespace
{
// Height of the observer above the terrain, m.
constexpr double OBSERVER_HEIGHT = 10.0;
} // namespace

void C_TerrainHorizon::loadEarth(const std::string& fileName)
{
    if (m_Earth)
        return;
    // Kept only once the whole model has been read. A new model makes itself
    // the default of every point built without one; the program's default
    // stays the one built at start-up, so that model is put back.
    Geo::C_Earth* const programDefault = Geo::C_GeoPoint::m_pDefaultEarth;
    // What the file holds that the texts cannot keep is noted as the loads of
    // the catalogue's files note it, and kept for the first mask computed.
    std::unique_ptr<Geo::C_Earth> earth;
    const std::size_t notesBefore = LoadNotes::mark();
    CatalogueFiles::readNotingFindings(
        fileName, [&earth, &fileName](const LoadedValues::C_Findings&) { earth.reset(new Geo::C_Earth(fileName)); });
    std::string note = LoadNotes::takeSince(notesBefore);
    if (programDefault)
        Geo::C_GeoPoint::InitClassGeoPoint(*programDefault);
    m_ObserverPoint.reset(new Geo::C_GeoPoint(0.0, 0.0, 0.0, 0, Geo::WGS84_System, *earth));
    m_SamplePoint.reset(new Geo::C_GeoPoint(0.0, 0.0, 0.0, 0, Geo::WGS84_System, *earth));
    m_Earth = std::move(earth);
    m_EarthNote = std::move(note);
}

void C_TerrainHorizon::setObserver(double lat, double lon)
{
    if (!m_Earth)
        throw C_ZarkelException("No Earth model loaded for the terrain horizon");
    m_ObserverPoint->set_LatLonAlt(lat, lon, OBSERVER_HEIGHT, Geo::GEO_ALT_TERRAIN);
}

double C_TerrainHorizon::computeHorizonElevation(double azimuth)
{
    if (!m_Earth)
        throw C_ZarkelException("No Earth model loaded for the terrain horizon");
    long first = static_cast<long>(std::floor(m_MinDistance / m_DistanceStep));
    if (first < 1)
        first = 1;
    const double north = std::cos(azimuth);
    const double east = std::sin(azimuth);
    double best = -500.0;
    // The nearer sample is kept on equal elevations.
    for (long n = first; n * m_DistanceStep <= m_MaxDistance; ++n)
    {
        const double d = n * m_DistanceStep;
        m_SamplePoint->set_NED(*m_ObserverPoint, d * north, d * east, 0.0);
        m_SamplePoint->set_Alt(m_SamplePoint->get_TerrainAlt(0));
        m_SamplePoint->update_T_RGL_Geo();
        const double e = m_ObserverPoint->elevationTo(*m_SamplePoint, 0);
        if (e > best)
            best = e;
    }
    return best;
}

std::map<double, double> C_TerrainHorizon::computeMask(double lat, double lon)
{
    loadEarth();
    setObserver(lat, lon);
    std::map<double, double> mask;
    for (int i = 0; i < 360; ++i)
        mask[i - 180.0] = computeHorizonElevation(i * Units::DEG_TO_RAD) * Units::RAD_TO_DEG;
    if (!m_EarthNote.empty())
    {
        LoadNotes::add(m_EarthNote);
        m_EarthNote.clear();
    }
    return mask;
}
