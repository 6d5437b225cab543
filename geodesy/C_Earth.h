#pragma once
// Earth model: an optional terrain model and an optional geoid calculator, both
// owned. Every model becomes the default Earth model of geographic points when
// it is constructed; when the default model is destroyed, the most recently
// constructed model still alive becomes the default (none when there is none),
// so the default never refers to a destroyed model.

#include <boost/noncopyable.hpp>
#include <string>
#include <valarray>

namespace Geo
{
class C_GeoPoint;
class I_GeoidCalculator;
class I_MNT;

class C_Earth : private boost::noncopyable
{
public:
    // An empty model: terrain and geoid heights read 0.
    C_Earth();
    // A model read from an Earth model file (load); it becomes the default
    // only when the file was read.
    explicit C_Earth(const std::string& fileName);
    virtual ~C_Earth();

    // Reads the Earth model file (XML archive, root element "Earth_Object"):
    // the terrain tiles and the geoid calculator it names, whose files are
    // opened at once. The model keeps its previous parts when reading fails;
    // the archive's or the part's exception then reaches the caller.
    void load(const std::string& fileName);
    // Writes the Earth model file through a temporary file in the target's
    // folder, renamed over the target once written, closed and flushed to the disk.
    void save(const std::string& fileName) const;

    template <class Archive> void serialize(Archive& ar, const unsigned int version);

    // Terrain altitude above mean sea level; 0 without a terrain model.
    double get_TerrainAltMSL_m(const C_GeoPoint& point) const;
    // Geoid height above the WGS84 ellipsoid; 0 without a geoid calculator.
    double get_GeoidHeightWGS84_m(const C_GeoPoint& point) const;
    // Gravity from the geoid calculator; three zeros without one.
    std::valarray<double> get_Gravity_ms2(const C_GeoPoint& point) const;
    // Terrain grid step used by the intervisibility test, m.
    double get_GridStep_m() const;

protected:
    // Registers this model as alive and makes it the default; every
    // constructor calls it as its last step.
    void makeDefault();
    // Deletes a geoid calculator and a terrain model; the tile assembly of a
    // precomputed geoid calculator goes with them, once, whether or not it is
    // the terrain model too.
    static void deleteParts(I_GeoidCalculator* geoidCalculator, I_MNT* terrain);
    // Drops the terrain tiles that the parts read from a file hold more than
    // once, so that each tile is deleted once; true when there were any.
    static bool dropRepeatedTiles(I_GeoidCalculator* geoidCalculator, I_MNT* terrain);

    I_GeoidCalculator* m_pGeoidCalculator;
    I_MNT* m_pMNT;
};
} // namespace Geo
