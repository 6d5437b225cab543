// Bundle files of every kind, mutated behind their bzip2 layer: the input is
// the decompressed content (the portable binary archive of the bundle), which
// the harness compresses through the program's own bundle stream before the
// readers see it. The first byte picks the kind.
//
// Both readers of bundles read the file and must agree: the bundle's own
// reader (which keeps the objects) and the catalogue's folder reader (which
// takes them one by one, drops an object equal to one already listed and
// sorts by name). A file one refuses the other refuses, for the same reason,
// and the folder reader then lists nothing; a file both accept gives the same
// objects.

#include "CatalogueKinds.h"

#include "catalogue/C_CatalogueFolderReader.h"
#include "catalogue/C_CommercialDatabaseBundle.h"

#include <boost/filesystem/operations.hpp>

#include <exception>
#include <memory>
#include <vector>

namespace
{
template <class T> void readBoth(const std::string& folder, const std::string& path)
{
    using FuzzSupport::fail;
    C_CommercialDatabaseBundle<T> bundle;
    bool accepted = true;
    std::string refusal;
    try
    {
        bundle.loadFromFile(path);
    }
    catch (const std::exception& e)
    {
        accepted = false;
        refusal = path + " : " + e.what();
    }

    std::vector<T*> listed;
    std::vector<std::string> failures;
    try
    {
        C_CatalogueFolderReader<T>::read(folder, true, listed, failures);
    }
    catch (const std::exception& e)
    {
        fail(std::string("the folder reader threw instead of listing a failure: ") + e.what());
    }
    std::vector<std::unique_ptr<T>> owned(listed.begin(), listed.end());

    if (!accepted)
    {
        if (failures.size() != 1)
            fail("the bundle reader refused the file, the folder reader did not (" + refusal + ")");
        if (failures[0] != refusal)
            fail("the readers refused for different reasons: \"" + refusal + "\" and \"" + failures[0] + "\"");
        if (!owned.empty())
            fail("the folder reader listed objects of a refused bundle");
        return;
    }
    if (!failures.empty())
        fail("the folder reader refused a file the bundle reader accepted: " + failures[0]);

    // The bundle's objects as the folder lists them: the first of equal
    // objects, by name, equal names in the order of the file.
    std::vector<T*> expected;
    for (T& object : bundle.m_Objects)
    {
        bool seen = false;
        for (const T* kept : expected)
            seen = seen || *kept == object;
        if (!seen)
            expected.push_back(&object);
    }
    C_CatalogueFolderReader<T>::sortByName(expected);
    if (expected.size() != owned.size())
        fail("the readers read " + std::to_string(expected.size()) + " and " + std::to_string(owned.size()) +
             " distinct objects");
    for (std::size_t i = 0; i < owned.size(); ++i)
        if (FuzzSupport::snapshot(*expected[i]) != FuzzSupport::snapshot(*owned[i]))
            fail("the readers read different objects at " + std::to_string(i));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    FuzzSupport::start();
    // A folder holding nothing but the bundle file, named with its kind's extension.
    static const std::string folder = [] {
        const std::string path = FuzzSupport::folder() + "/bundles";
        boost::filesystem::create_directories(path);
        return path;
    }();
    FuzzSupport::forKind(data[0], [&](auto kind) {
        typedef typename decltype(kind)::type T;
        boost::filesystem::remove_all(folder);
        boost::filesystem::create_directories(folder);
        const std::string path = FuzzSupport::writeBundle(data + 1, size - 1, folder + "/objects" + T::ms_BundleFileExtension);
        readBoth<T>(folder, path);
    });
    return 0;
}
