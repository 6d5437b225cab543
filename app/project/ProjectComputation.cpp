/*
 * Brings a project's figures up to date in dependency order: site and station first, then field
 * production, then monthly needs and economics. The functions keep no state of their own; results
 * stay in the project's members.
 */
#include "app/project/ProjectComputation.h"

#include "model/pv/C_PVProject.h"

namespace ProjectComputation
{
bool sunTransitsAreCurrent(const C_PVSite& site)
{
    for (int month = 0; month < 12; ++month)
    {
        const C_SunTransit& transit = site.getSunTransit(month);
        // One empty or misplaced month is enough: eleven current transits and an empty December
        // still return false, and the caller recomputes.
        if (transit.getDataSetByDate().empty() || !(transit.getOrigin() == site.getGeoPoint()))
            return false;
    }
    return true;
}

void computeSiteAndStation(C_PVProject& project)
{
    C_PVSite& site = project.getPVSite();
    C_MeteoStation& station = project.getMeteoStation();
    if (!sunTransitsAreCurrent(site))
        site.computeSunTransits();
    station.setPVSite(&site);
    site.setMeteoStation(&station);
}

void computeProduction(C_PVProject& project)
{
    C_PVFieldsGroup& group = project.getPVFields();
    group.setPVProject(&project);
    group.setPVSite(&project.getPVSite());
    group.computeProduction();
}

void computeLoadedProject(C_PVProject& project)
{
    C_PVFieldsGroup& group = project.getPVFields();
    C_EconomicParameters& economics = project.getEconomicParameters();
    economics.setFieldsGroup(&group);
    project.getPowerNeedsScenario().setFieldsGroup(&group);
    computeSiteAndStation(project);
    computeProduction(project);
    // The return values from here on are dropped; the calls are made so that a model exception
    // surfaces now, before the screen asks.
    project.getPowerNeedsScenario().getMonthNeeds();
    // The results page's figures.
    economics.getTotalInvestment();
    economics.getCGA();
    economics.getVAN();
    economics.getTRA();
    economics.getTRI();
    economics.getTEC();
}
} // namespace ProjectComputation
