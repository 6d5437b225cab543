/*
 * Both the changes and the final give-back go through one comparing setter, so restoring an
 * unmoved site costs no recomputation.
 */
#include "model/pv/SitePlaneKeeper.h"

#include "model/solar/C_PVSite.h"

SitePlaneKeeper::SitePlaneKeeper(C_PVSite& site)
    : m_Site(site), m_Orientation(site.getOrientation()), m_Inclinaison(site.getInclinaison())
{
}

SitePlaneKeeper::~SitePlaneKeeper()
{
    // Needs the site still alive, so the keeper must not outlive it.
    restore();
}

void SitePlaneKeeper::setPlane(const double& orientation, const double& inclinaison)
{
    if (m_Site.getOrientation() != orientation || m_Site.getInclinaison() != inclinaison)
        m_Site.setPlane(orientation, inclinaison);
}

void SitePlaneKeeper::restore()
{
    setPlane(m_Orientation, m_Inclinaison);
}
