// Climate and country name files (C_CodeNamesTable).

#include "FuzzSupport.h"

#include "model/solar/C_CodeNamesTable.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::start();
    // The table name puts ten parent steps directly before this path with no separator, so the
    // path has to start with a slash; surplus steps stop at the root.
    const std::string path = FuzzSupport::writeInput(data, size, "CountryNames.xml");
    // The table reads "../Data/Tavrell/Language/<language>/<name>".
    C_CodeNamesTable table("../../../../../../../../../.." + path, "CountryNames");
    try
    {
        table.ensureLoaded();
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
