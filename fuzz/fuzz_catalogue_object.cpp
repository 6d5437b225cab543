// Catalogue object files in their XML form (C_GenericDatabaseObject::loadFromFile).
// The first byte picks the kind; a file that fails leaves the object as it was.

#include "FuzzSupport.h"

#include "model/pv/C_Battery.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_Regulator.h"

#include <exception>

namespace
{
template <class T> void readInto(const std::string& path)
{
    T object;
    object.setName("before");
    const T before = object;
    try
    {
        object.loadFromFile(path);
    }
    catch (const std::exception&)
    {
        if (!(object == before))
            FuzzSupport::fail("a failed read changed the object");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    FuzzSupport::start();
    const std::string path = FuzzSupport::writeInput(data + 1, size - 1, "object.xml");
    switch (data[0] % 4)
    {
    case 0: readInto<C_PVModule>(path); break;
    case 1: readInto<C_Inverter>(path); break;
    case 2: readInto<C_Battery>(path); break;
    default: readInto<C_Regulator>(path); break;
    }
    return 0;
}
