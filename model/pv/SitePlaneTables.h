#pragma once
// A site's plane tables as a PV field's production run reads them: the fixed
// plane's incidence, direct and diffuse irradiance and the air temperature,
// and for tracking fields the masked irradiance of the Perez sky model on the
// four tracking planes (1 azimuthal, 2 elevation, 3 two-axis, 4 north-south).

#include "model/solar/C_PVSite.h"

class SitePlaneTables
{
public:
    explicit SitePlaneTables(const C_PVSite& site) : m_Site(site), m_Perez(site.getPerezSunPowerModel()) {}

    double getCosIncidenceAngle(int m, int h) const { return m_Site.getCosIncidenceAngle(m, h); }
    double getPlaneDirectIrradiation(int m, int h) const { return m_Site.getPlaneDirectIrradiation(m, h); }
    double getPlaneDiffuseIrradiation(int m, int h) const { return m_Site.getPlaneDiffuseIrradiation(m, h); }
    double getAirTemperature(int h, int m) const { return m_Site.getAirTemperature(h, m); }
    double getTrackerPlaneIrradiation(unsigned int kind, int m, int h) const
    {
        switch (kind)
        {
        case 1:
            return m_Perez.m_MaskedAzimuthTracking[m][h];
        case 2:
            return m_Perez.m_MaskedElevationTracking[m][h];
        case 3:
            return m_Perez.m_MaskedTwoAxisTracking[m][h];
        default:
            return m_Perez.m_MaskedNorthSouthTracking[m][h];
        }
    }

    // Cosine of the tilt of the plane the tracker of that kind sets at that hour.
    double getTrackerCosTilt(unsigned int kind, int m, int h) const { return m_Site.getTrackingCosTilt(kind, m, h); }

private:
    const C_PVSite& m_Site;
    const C_SunPowerModel& m_Perez;
};
