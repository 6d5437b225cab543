// Type and manufacturer lists of the catalogue kinds (CatalogueLists::loadList).

#include "FuzzSupport.h"

#include "catalogue/CatalogueLists.h"

#include <exception>

// Writes the input as TypesList.xml into the harness folder and loads it back from there. A
// std::exception counts as a normal refusal and ends the run quietly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::start();
    FuzzSupport::writeInput(data, size, "TypesList.xml");
    CatalogueLists::NameIdList list;
    try
    {
        CatalogueLists::loadList(list, FuzzSupport::folder(), "TypesList.xml", "types_list");
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
