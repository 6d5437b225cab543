// Bundle files (bzip2 stream of a portable binary archive) of every kind.
// The first byte picks the kind.

#include "CatalogueKinds.h"

#include "catalogue/C_CommercialDatabaseBundle.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    FuzzSupport::start();
    const std::string path = FuzzSupport::writeInput(data + 1, size - 1, "objects.bundle");
    FuzzSupport::forKind(data[0], [&path](auto kind) {
        typedef typename decltype(kind)::type T;
        C_CommercialDatabaseBundle<T> bundle;
        try
        {
            bundle.loadFromFile(path);
        }
        catch (const std::exception&)
        {
        }
    });
    return 0;
}
