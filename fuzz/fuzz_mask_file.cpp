// Far-horizon mask files of Quintarn (FarMaskFile::importMaskFile), merged into
// a mask as the editor does and then taken by a site: a refused file leaves
// the mask as it was, and the site's mask statistics stay finite.

#include "FuzzSupport.h"

#include "app/site/FarMaskFile.h"
#include "model/solar/C_PVSite.h"

#include <cmath>
#include <exception>
#include <map>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::start();
    const std::string path = FuzzSupport::writeInput(data, size, "horizon.masque.txt");
    const std::map<double, double> before{{-180.0, 0.0}, {0.0, 12.0}, {179.0, 0.0}};
    std::map<double, double> mask = before;
    try
    {
        FarMaskFile::importMaskFile(path, mask);
    }
    catch (const std::exception&)
    {
        if (mask != before)
            FuzzSupport::fail("a refused mask file changed the mask");
        return 0;
    }
    static C_PVSite site;
    site.setMaskData(mask);
    if (!std::isfinite(site.getMeanMaskElevation()))
        FuzzSupport::fail("an imported mask gives a mean elevation that is not finite");
    return 0;
}
