/*
 * Gives geoid heights by looking them up in a tile assembly instead of computing them from a
 * model. The assembly is held by pointer and saved with the calculator.
 */
#include "geodesy/C_Precomputed_GeoidCalculator.h"

#include "foundation/C_ZarkelException.h"
#include "geodesy/C_Basic_MNT_TileAssembly.h"
#include "geodesy/TerrainSerialization.h"

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/nvp.hpp>

namespace Geo
{
C_Precomputed_GeoidCalculator::C_Precomputed_GeoidCalculator() : m_pGeoidTilesAssembly(nullptr) {}

C_Precomputed_GeoidCalculator::~C_Precomputed_GeoidCalculator() = default;

double C_Precomputed_GeoidCalculator::get_GeoidHeightWGS84_m(const C_GeoPoint& point) const
{
    // Without an assembly the height is 0, not an error, so callers cannot tell this case from a
    // true zero.
    if (!m_pGeoidTilesAssembly)
        return 0.0;
    // The factor treats tile heights as centimetres: 4850 becomes 48.5 m.
    return 0.01 * m_pGeoidTilesAssembly->get_Height_MSL(point);
}

std::valarray<double> C_Precomputed_GeoidCalculator::get_Gravity_ms2(const C_GeoPoint&) const
{
    throw C_ZarkelException("The precomputed geoid calculator has no gravity model");
}

template <class Archive> void C_Precomputed_GeoidCalculator::serialize(Archive& ar, const unsigned int)
{
    ar& boost::serialization::make_nvp("I_GeoidCalculator", boost::serialization::base_object<I_GeoidCalculator>(*this));
    ar& boost::serialization::make_nvp("m_pGeoidTilesAssembly", m_pGeoidTilesAssembly);
}

GEO_INSTANTIATE_XML_SERIALIZE(C_Precomputed_GeoidCalculator)
} // namespace Geo

BOOST_CLASS_EXPORT_IMPLEMENT(Geo::C_Precomputed_GeoidCalculator)
