// Bundle files (bzip2 stream of a portable binary archive) of PV modules.

#include "FuzzSupport.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "model/pv/C_PVModule.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::start();
    const std::string path = FuzzSupport::writeInput(data, size, "modules.bundle");
    C_CommercialDatabaseBundle<C_PVModule> bundle;
    try
    {
        bundle.loadFromFile(path);
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
