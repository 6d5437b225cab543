// The Earth model file (C_Earth::load). A model read is queried once, as the
// first terrain and geoid queries of the program would be.

#include "FuzzSupport.h"

#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::start();
    const std::string path = FuzzSupport::writeInput(data, size, "earth.xml");
    Geo::C_Earth earth;
    try
    {
        earth.load(path);
    }
    catch (const std::exception&)
    {
        return 0;
    }
    try
    {
        const Geo::C_GeoPoint point(45.5 * Units::DEG_TO_RAD, 6.5 * Units::DEG_TO_RAD, 0.0, 0, Geo::WGS84_System, earth);
        earth.get_TerrainAltMSL_m(point);
        earth.get_GeoidHeightWGS84_m(point);
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
