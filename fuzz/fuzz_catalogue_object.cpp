// Catalogue object files in their XML form (C_GenericDatabaseObject::loadFromFile),
// for every kind. The first byte picks the kind; a file that fails leaves the
// object as it was.

#include "CatalogueKinds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    FuzzSupport::start();
    const std::string path = FuzzSupport::writeInput(data + 1, size - 1, "object.xml");
    FuzzSupport::forKind(data[0], [&path](auto kind) {
        typedef typename decltype(kind)::type T;
        FuzzSupport::readObjectFile<T>(path, &T::loadFromFile);
    });
    return 0;
}
