#include "geodesy/C_Earth.h"

#include "geodesy/C_GeoPoint.h"
#include "geodesy/I_GeoidCalculator.h"
#include "geodesy/I_MNT.h"

#include <algorithm>
#include <vector>

namespace Geo
{
namespace
{
// Models alive, in order of construction.
std::vector<C_Earth*>& liveModels()
{
    static std::vector<C_Earth*> models;
    return models;
}
} // namespace

C_Earth::C_Earth() : m_pGeoidCalculator(nullptr), m_pMNT(nullptr)
{
    makeDefault();
}

void C_Earth::makeDefault()
{
    liveModels().push_back(this);
    C_GeoPoint::InitClassGeoPoint(*this);
}

C_Earth::~C_Earth()
{
    // A geoid calculator may use the terrain model's tiles: release it first.
    delete m_pGeoidCalculator;
    delete m_pMNT;

    std::vector<C_Earth*>& models = liveModels();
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
} // namespace Geo
