// Costs of the terrain and geoid queries: one EGM96 geoid height or gravity
// vector at degree 360, one terrain height from a tile assembly (the
// terrain-horizon sweep asks one per sample), and the whole terrain horizon of
// a site: 220 samples in each of 360 directions (budget: under 1 s).

#include "app/site/C_TerrainHorizon.h"
#include "foundation/Units.h"
#include "geodesy/C_Basic_MNT_Tile.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/C_MNTZ_Tile.h"
#include "geodesy/C_NIMA_EGM96_Calculator.h"
#include "geodesy/GeoStandards.h"

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>

#include <cstdlib>
#include <fstream>
#include <random>

using namespace Geo;

namespace
{
// Times geoid, gravity and terrain queries on made-up data, so no real model or tile has to be
// installed. The input files are written on demand into one temporary folder that lasts as long as
// the process. The geoid benchmarks read a coefficient file, while the terrain ones share an Earth
// file that points to a generated tile. Setup and first reads stay outside the timed loops.
constexpr double DEG = Units::DEG_TO_RAD;

const boost::filesystem::path& benchFolder()
{
    // Initialised once, so every caller gets the same unique folder.
    static const boost::filesystem::path folder = [] {
        const boost::filesystem::path path =
            boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("orventa-terrain-%%%%%%%%");
        boost::filesystem::create_directories(path);
        return path;
    }();
    // Registered after the folder path is constructed, so at exit it runs before that path is
    // destroyed and may still use it. The error code overload keeps a failed removal from throwing
    // inside an exit handler, which would end the program through std::terminate.
    static const bool cleanupRegistered = std::atexit([] {
        boost::system::error_code error;
        boost::filesystem::remove_all(benchFolder(), error);
    }) == 0;
    (void)cleanupRegistered;
    return folder;
}

// A degree-360 coefficient file of random coefficients following Kaula's rule.
std::string egm96File()
{
    // Both calculators call this; the fixed seed makes the second writing produce the same content
    // as the first.
    const std::string path = (benchFolder() / "egm96_360.bin").string();
    const int N = 360;
    // Pairs with 0 <= m <= n <= 360: 361 * 362 / 2 = 65,341 values per block, so the four blocks
    // take 2,090,912 bytes.
    const std::size_t K = (N + 1) * (N + 2) / 2;
    std::vector<double> values(4 * K);
    std::mt19937 random(96);
    std::normal_distribution<double> normal;
    for (int block = 0; block < 4; ++block)
        for (int m = 0; m <= N; ++m)
            for (int n = m; n <= N; ++n)
            {
                // Values are grouped by m, then by rising n. The group of m starts after the
                // shorter and shorter groups before it: m = 2 starts at 2 * 361 - 1 = 721, after
                // groups of 361 and 360. The last pair, m = n = 360, lands on 65,340, which is K -
                // 1.
                const std::size_t i = static_cast<std::size_t>(m) * (N + 1) - m * (m - 1) / 2 + (n - m);
                // Degrees 0 and 1 stay zero, which also avoids a division by zero at n = 0. In the
                // first two blocks the scale falls from 2.5e-6 at n = 2 to about 7.7e-11 at n =
                // 360.
                values[block * K + i] = n < 2 ? 0.0 : normal(random) * (block < 2 ? 1e-5 / (n * n) : 1e-3);
            }
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(values.data()),
                                                static_cast<std::streamsize>(values.size() * sizeof(double)));
    return path;
}

const C_Earth& plainEarth()
{
    static const C_Earth earth;
    return earth;
}

void BM_EGM96_GeoidHeight_Degree360(benchmark::State& state)
{
    // Static because the library may call this function several times while it settles the
    // iteration count; the file is written and read only for the first call.
    static const C_NIMA_EGM96_Calculator calculator(egm96File());
    const C_GeoPoint p(45.2 * DEG, 6.3 * DEG, 1200.0, 0, WGS84_System, plainEarth());
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.get_GeoidHeightWGS84_m(p));
}
BENCHMARK(BM_EGM96_GeoidHeight_Degree360)->Unit(benchmark::kMicrosecond);

void BM_EGM96_Gravity_Degree360(benchmark::State& state)
{
    static const C_NIMA_EGM96_Calculator calculator(egm96File());
    const C_GeoPoint p(45.2 * DEG, 6.3 * DEG, 1200.0, 0, WGS84_System, plainEarth());
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.get_Gravity_ms2(p));
}
BENCHMARK(BM_EGM96_Gravity_Degree360)->Unit(benchmark::kMicrosecond);

// A 1201 x 1201 tile of 3" written as an MNTZ file, in an Earth model file.
class SlopeTile : public C_Basic_MNT_Tile
{
public:
    SlopeTile()
    {
        // 3600 / 3 = 1200 steps need 1201 points, as both edges are included.
        m_NbRows = m_NbColumns = 1201;
        m_LatStep_arcsec = m_LonStep_arcsec = 3;
        m_LatExtent_arcsec = m_LonExtent_arcsec = 3600;
        m_pHeights.reset(new std::int16_t[1201 * 1201]);
        // Height is column plus row, from 0 to 2400, which fits 16 bits.
        for (std::size_t i = 0; i < 1201 * 1201; ++i)
            m_pHeights[i] = static_cast<std::int16_t>(i % 1201 + i / 1201);
    }
    ~SlopeTile() override { C_Basic_MNT_Tile::unloadData(); }
    void loadMetaData() override {}
    void loadDataInMemory() override {}
};

// The Earth model file naming the tile, written once.
const std::string& terrainEarthFile()
{
    static const std::string file = [] {
        C_MNTZ_Tile tile;
        tile.copyFrom(SlopeTile());
        const std::string tilePath = (benchFolder() / "N45E006.mntz").string();
        tile.saveToDisk(tilePath);
        const std::string earthPath = (benchFolder() / "earth.xml").string();
        // A hand-written Boost XML archive: the loader reads elements in sequence, so their order,
        // names and class numbers must match what the Earth classes serialize. The class_id of -1
        // at the end denotes a null pointer, hence no geoid calculator.
        std::ofstream(earthPath)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<!DOCTYPE boost_serialization>\n"
               "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
               "<Earth_Object class_id=\"0\" tracking_level=\"0\" version=\"0\">\n"
               "<m_pMNT class_id=\"1\" class_name=\"Geo::C_Basic_MNT_TileAssembly\" tracking_level=\"1\" version=\"0\" object_id=\"_0\">\n"
               "<I_MNT class_id=\"2\" tracking_level=\"0\" version=\"0\"></I_MNT>\n"
               "<m_Tiles class_id=\"3\" tracking_level=\"0\" version=\"0\"><count>1</count><item_version>0</item_version>\n"
               "<item class_id=\"4\" class_name=\"Geo::C_MNTZ_Tile\" tracking_level=\"1\" version=\"0\" object_id=\"_1\">\n"
               "<C_Basic_MNT_Tile class_id=\"5\" tracking_level=\"0\" version=\"0\">\n"
               "<I_MNT_Tile class_id=\"6\" tracking_level=\"0\" version=\"0\"></I_MNT_Tile>\n"
               "<m_FileName>" << tilePath << "</m_FileName></C_Basic_MNT_Tile></item></m_Tiles></m_pMNT>\n"
               "<m_pGeoidCalculator class_id=\"-1\"></m_pGeoidCalculator>\n</Earth_Object>\n</boost_serialization>\n";
        return earthPath;
    }();
    return file;
}

const C_Earth& terrainEarth()
{
    // Never deleted, so the reference stays valid even while other statics are destroyed at exit.
    static const C_Earth* earth = new C_Earth(terrainEarthFile());
    return *earth;
}

void BM_Terrain_HeightFromTiles(benchmark::State& state)
{
    const C_Earth& earth = terrainEarth();
    const C_GeoPoint p(45.4321 * DEG, 6.5432 * DEG, 0.0, 0, WGS84_System, earth);
    earth.get_TerrainAltMSL_m(p); // heights read before timing
    for (auto _ : state)
        benchmark::DoNotOptimize(earth.get_TerrainAltMSL_m(p));
}
BENCHMARK(BM_Terrain_HeightFromTiles);

// The skyline of a site in the middle of the tile: 360 directions, 220
// samples each from 270 m to 19 980 m, as the mask editor's automatic horizon.
void BM_TerrainHorizon_Sweep360x220(benchmark::State& state)
{
    C_TerrainHorizon horizon;
    horizon.loadEarth(terrainEarthFile());
    // The farthest samples lie about 0.18 degrees away in latitude and 0.26 in longitude, so the
    // sweep stays within the one-degree tile.
    const double lat = 45.5 * DEG, lon = 6.5 * DEG;
    horizon.computeMask(lat, lon); // tile heights read before timing
    // One pass takes 360 * 220 = 79,200 samples, so a budget of 1 s leaves about 12.6 microseconds
    // for each.
    for (auto _ : state)
        benchmark::DoNotOptimize(horizon.computeMask(lat, lon));
}
BENCHMARK(BM_TerrainHorizon_Sweep360x220)->Unit(benchmark::kMillisecond);
} // namespace
