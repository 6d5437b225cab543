#pragma once
// Geoid heights read from tiles of precomputed values (centimetres), through a
// tile assembly; no gravity model.

#include "geodesy/I_GeoidCalculator.h"

#include <boost/serialization/export.hpp>

namespace Geo
{
class C_Basic_MNT_TileAssembly;

class C_Precomputed_GeoidCalculator : public I_GeoidCalculator
{
public:
    C_Precomputed_GeoidCalculator();
    // Does not delete the tile assembly: the Earth model that loaded this
    // calculator releases it, once, whether or not it is also its terrain model.
    ~C_Precomputed_GeoidCalculator() override;

    // 0.01 x the tiles' value at the point, in metres; 0 without tiles.
    double get_GeoidHeightWGS84_m(const C_GeoPoint& point) const override;
    // There is no gravity model: throws C_ZarkelException.
    std::valarray<double> get_Gravity_ms2(const C_GeoPoint& point) const override;

    C_Basic_MNT_TileAssembly* get_GeoidTilesAssembly() const { return m_pGeoidTilesAssembly; }

    template <class Archive> void serialize(Archive& ar, const unsigned int version);

private:
    C_Basic_MNT_TileAssembly* m_pGeoidTilesAssembly;
};
} // namespace Geo

BOOST_CLASS_EXPORT_KEY2(Geo::C_Precomputed_GeoidCalculator, "Geo::C_Precomputed_GeoidCalculator")
