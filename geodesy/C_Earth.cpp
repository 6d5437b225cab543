/*
 * Answers terrain, geoid and gravity queries through two owned parts, either of which may be
 * absent, and settles which live model geographic points use by default. Constructors end by
 * adding the model to a shared list in construction order; the destructor takes it out and hands
 * the default role on. Loading fills empty parts and puts the old ones back on failure. Parts must
 * hold each tile once before they are deleted, so repeats are dropped first.
 */
#include "geodesy/C_Earth.h"

#include "foundation/C_SerializationProgressCallback.h"
#include "foundation/C_ZarkelException.h"
#include "geodesy/C_Basic_MNT_TileAssembly.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/C_GeoTiff_MNT_Tile.h"
#include "geodesy/C_MNTZ_Tile.h"
#include "geodesy/C_NIMA_EGM96_Calculator.h"
#include "geodesy/C_Precomputed_GeoidCalculator.h"
#include "geodesy/I_GeoidCalculator.h"
#include "geodesy/I_MNT.h"
#include "geodesy/TerrainSerialization.h"
#include "platform/FileReplacement.h"

#include <boost/filesystem.hpp>
#include <boost/serialization/nvp.hpp>

#include <algorithm>
#include <fstream>
#include <vector>

namespace Geo
{
namespace
{
// Models alive, in order of construction.
std::vector<C_Earth*>& liveModels()
{
    // Built on first use, before the constructor of the first model has finished, so it also
    // outlives models with static lifetime.
    static std::vector<C_Earth*> models;
    return models;
}
} // namespace

C_Earth::C_Earth() : m_pGeoidCalculator(nullptr), m_pMNT(nullptr)
{
    makeDefault();
}

C_Earth::C_Earth(const std::string& fileName) : m_pGeoidCalculator(nullptr), m_pMNT(nullptr)
{
    // Reading comes before registration: when load throws, the destructor does not run, and an
    // address already in the list would outlast the object.
    load(fileName);
    makeDefault();
}

void C_Earth::makeDefault()
{
    liveModels().push_back(this);
    C_GeoPoint::InitClassGeoPoint(*this);
}

C_Earth::~C_Earth()
{
    deleteParts(m_pGeoidCalculator, m_pMNT);

    std::vector<C_Earth*>& models = liveModels();
    // The model leaves the list before back() is read, or it could hand the default role to
    // itself. With A, B, C alive and C the default, destroying B leaves C in place; destroying C
    // then selects A.
    models.erase(std::remove(models.begin(), models.end(), this), models.end());
    if (C_GeoPoint::m_pDefaultEarth == this)
        C_GeoPoint::m_pDefaultEarth = models.empty() ? nullptr : models.back();
}

double C_Earth::get_TerrainAltMSL_m(const C_GeoPoint& point) const
{
    return m_pMNT ? m_pMNT->get_Height_MSL(point) : 0.0;
}

double C_Earth::get_GeoidHeightWGS84_m(const C_GeoPoint& point) const
{
    return m_pGeoidCalculator ? m_pGeoidCalculator->get_GeoidHeightWGS84_m(point) : 0.0;
}

std::valarray<double> C_Earth::get_Gravity_ms2(const C_GeoPoint& point) const
{
    return m_pGeoidCalculator ? m_pGeoidCalculator->get_Gravity_ms2(point) : std::valarray<double>(0.0, 3);
}

double C_Earth::get_GridStep_m() const
{
    return 100.0;
}

void C_Earth::deleteParts(I_GeoidCalculator* geoidCalculator, I_MNT* terrain)
{
    // A precomputed geoid calculator does not own its tiles: they go here,
    // unless they are the terrain model, deleted below. The calculator may use
    // the terrain model's tiles, so it is released first.
    if (const C_Precomputed_GeoidCalculator* precomputed = dynamic_cast<C_Precomputed_GeoidCalculator*>(geoidCalculator))
    {
        // Fetched while the calculator still exists; the comparison keeps a shared assembly from
        // being deleted twice.
        C_Basic_MNT_TileAssembly* tiles = precomputed->get_GeoidTilesAssembly();
        if (tiles && tiles != terrain)
            delete tiles;
    }
    delete geoidCalculator;
    delete terrain;
}

bool C_Earth::dropRepeatedTiles(I_GeoidCalculator* geoidCalculator, I_MNT* terrain)
{
    C_Basic_MNT_TileAssembly* const terrainTiles = dynamic_cast<C_Basic_MNT_TileAssembly*>(terrain);
    C_Basic_MNT_TileAssembly* geoidTiles = nullptr;
    if (const C_Precomputed_GeoidCalculator* precomputed = dynamic_cast<C_Precomputed_GeoidCalculator*>(geoidCalculator))
        geoidTiles = precomputed->get_GeoidTilesAssembly();
    // The terrain list is pruned first, then the geoid list against it: terrain {A, A, B} and
    // geoid {B, C, C} become {A, B} and {C}. An assembly serving as both is skipped below, since
    // compared with itself it would lose its tiles.
    bool repeated = terrainTiles && terrainTiles->dropRepeatedTiles(nullptr);
    if (geoidTiles && geoidTiles != terrainTiles)
        repeated = geoidTiles->dropRepeatedTiles(terrainTiles) || repeated;
    return repeated;
}

template <class Archive> void C_Earth::serialize(Archive& ar, const unsigned int)
{
    C_SerializationProgressCallback::call(1);
    ar& boost::serialization::make_nvp("m_pMNT", m_pMNT);
    ar& boost::serialization::make_nvp("m_pGeoidCalculator", m_pGeoidCalculator);
}

GEO_INSTANTIATE_XML_SERIALIZE(C_Earth)

void C_Earth::load(const std::string& fileName)
{
    // Read into empty parts; the previous ones go only once the file is read.
    I_GeoidCalculator* const previousGeoidCalculator = m_pGeoidCalculator;
    I_MNT* const previousMNT = m_pMNT;
    m_pGeoidCalculator = nullptr;
    m_pMNT = nullptr;
    try
    {
        std::ifstream stream(fileName);
        // The file names of the model are local text, written as they are.
        C_CheckedXmlIArchive archive(stream, C_CheckedXmlIArchive::Texts::AS_WRITTEN);
        archive >> boost::serialization::make_nvp("Earth_Object", *this);
        archive.finish();
        if (dropRepeatedTiles(m_pGeoidCalculator, m_pMNT))
            throw C_ZarkelException("The Earth model file names one terrain tile twice : " + fileName);
    }
    catch (...)
    {
        // A read that stopped halfway can leave one tile listed twice, so repeats go before the
        // deletion. After the throw just above they are already gone and this call changes
        // nothing.
        dropRepeatedTiles(m_pGeoidCalculator, m_pMNT);
        deleteParts(m_pGeoidCalculator, m_pMNT);
        m_pGeoidCalculator = previousGeoidCalculator;
        m_pMNT = previousMNT;
        throw;
    }
    deleteParts(previousGeoidCalculator, previousMNT);
}

void C_Earth::save(const std::string& fileName) const
{
    const boost::filesystem::path target(fileName);
    const boost::filesystem::path temporary =
        target.parent_path() / boost::filesystem::unique_path(target.filename().string() + ".%%%%%%%%.tmp");
    boost::system::error_code error;
    try
    {
        std::ofstream stream(temporary.string(), std::ios::trunc);
        {
            // The archive writes its closing tag when destroyed, so its block ends before the
            // stream is closed. The state is tested after close(), which also reveals a failed
            // final flush.
            boost::archive::xml_oarchive archive(stream);
            archive << boost::serialization::make_nvp("Earth_Object", *this);
        }
        stream.close();
        if (stream.fail())
            throw C_ZarkelException("Error while writing file : " + fileName);
    }
    catch (...)
    {
        // The error code form does not throw, so the original exception reaches the caller.
        boost::filesystem::remove(temporary, error);
        throw;
    }
    // Flushed to the disk, renamed over the target, the folder flushed.
    if (Platform::replaceFile(temporary.string(), target.string()) != 0)
        throw C_ZarkelException("Error while writing file : " + fileName);
}
} // namespace Geo
