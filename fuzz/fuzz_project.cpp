// Project files (C_PVProject::loadFromBinaryFile) and the recompute the
// project screen runs after a load. A failed read leaves the project as it
// was; a project that loads computes a finite production from irradiance
// tables that hold no value below zero.

#include "CatalogueKinds.h"

#include "support/ProjectSamples.h"

#include <cmath>
#include <exception>

namespace
{
void check(bool sound, const char* what)
{
    if (!sound)
        FuzzSupport::fail(what);
}

void checkResults(C_PVProject& project)
{
    const C_PVSite& site = project.getPVSite();
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
        {
            check(site.getPlaneDirectIrradiation(m, h) >= 0.0, "plane direct irradiance below 0 or not a number");
            check(site.getPlaneDiffuseIrradiation(m, h) >= 0.0, "plane diffuse irradiance below 0 or not a number");
        }
    const C_PVFieldsGroup& group = project.getPVFields();
    check(std::isfinite(group.getYearACProduction()), "yearly AC production not finite");
    check(std::isfinite(group.getYearDCProduction()), "yearly DC production not finite");
    check(std::isfinite(site.getPlaneGlobalYearTotal()), "yearly plane irradiation not finite");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::start();
    const std::string path = FuzzSupport::writeInput(data, size, "project.orventa");
    C_PVProject project;
    const std::string before = FuzzSupport::snapshot(project);
    try
    {
        project.loadFromBinaryFile(path);
    }
    catch (const std::exception&)
    {
        if (FuzzSupport::snapshot(project) != before)
            FuzzSupport::fail("a failed read changed the project");
        return 0;
    }
    try
    {
        TestSupport::recomputeProject(project);
    }
    catch (const std::exception&)
    {
        // A computation may refuse what it cannot do (an unknown type id,
        // an unbound member), as the screen's error boundary reports it.
        return 0;
    }
    checkResults(project);
    return 0;
}
