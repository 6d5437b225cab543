// Catalogue objects in their portable binary form (loadFromBinaryFile): fields,
// projects, meteo stations. The first byte picks the kind.

#include "FuzzSupport.h"

#include "model/pv/C_PVField.h"
#include "model/pv/C_PVProject.h"
#include "model/solar/C_MeteoStation.h"

#include <exception>

namespace
{
template <class T> void readInto(const std::string& path)
{
    T object;
    try
    {
        object.loadFromBinaryFile(path);
    }
    catch (const std::exception&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    FuzzSupport::start();
    const std::string path = FuzzSupport::writeInput(data + 1, size - 1, "object.bin");
    switch (data[0] % 3)
    {
    case 0: readInto<C_PVField>(path); break;
    case 1: readInto<C_PVProject>(path); break;
    default: readInto<C_MeteoStation>(path); break;
    }
    return 0;
}
