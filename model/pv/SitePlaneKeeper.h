#pragma once
// Puts planes on a site for production runs and gives the site its own plane
// back when done (or when destroyed). The site recomputes its tables for every
// plane it is given, so a plane is set only when it differs from the current
// one, both angles at once, and the plane is given back once, after any
// number of runs.

class C_PVSite;

class SitePlaneKeeper
{
public:
    explicit SitePlaneKeeper(C_PVSite& site);
    ~SitePlaneKeeper();
    SitePlaneKeeper(const SitePlaneKeeper&) = delete;
    SitePlaneKeeper& operator=(const SitePlaneKeeper&) = delete;

    C_PVSite& site() const { return m_Site; }
    // Radians; leaves an angle the site already has alone.
    void setPlane(const double& orientation, const double& inclinaison);
    // The site's plane as it was when the keeper was made.
    void restore();

private:
    C_PVSite& m_Site;
    double m_Orientation;
    double m_Inclinaison;
};
