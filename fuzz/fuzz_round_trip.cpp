// Round trips of every kind: what a reader accepted is saved in each form the
// program writes (the XML object file, the portable binary object file, a
// bundle) and read back, and what comes back equals what was read.
//
// The first byte picks the kind, the second the form the rest is read from:
// 0 an XML object file, 1 a portable binary object file, 2 the decompressed
// content of a bundle (compressed by the harness through the program's own
// bundle stream, as fuzz_bundle_readers does).

#include "CatalogueKinds.h"

#include "catalogue/C_CommercialDatabaseBundle.h"

#include <exception>
#include <vector>

namespace
{
// Every object of a bundle goes through the two object files; a bundle of
// many objects through these first ones only, to keep the runs short.
constexpr std::size_t OBJECT_FILES_CHECKED = 4;

template <class T>
void checkObjectFile(const T& read, void (T::*save)(const std::string&) const, void (T::*load)(const std::string&),
                     const std::string& path, const char* form)
{
    using FuzzSupport::fail;
    try
    {
        (read.*save)(path);
    }
    catch (const std::exception& e)
    {
        fail(std::string("an object read could not be saved as ") + form + ": " + e.what());
    }
    T back;
    try
    {
        (back.*load)(path);
    }
    catch (const std::exception& e)
    {
        fail(std::string("an object read could not be read back from ") + form + ": " + e.what());
    }
    if (FuzzSupport::snapshot(back) != FuzzSupport::snapshot(read))
        fail(std::string("an object read came back different from ") + form);
}

template <class T> void checkBundle(const std::string& identifier, const std::vector<T>& objects, const std::string& path)
{
    using FuzzSupport::fail;
    C_CommercialDatabaseBundle<T> saved;
    saved.m_Identifier = identifier;
    saved.m_Objects.assign(objects.begin(), objects.end());
    try
    {
        saved.saveToFile(path);
    }
    catch (const std::exception& e)
    {
        fail(std::string("the objects read could not be saved as a bundle: ") + e.what());
    }
    C_CommercialDatabaseBundle<T> back;
    try
    {
        back.loadFromFile(path);
    }
    catch (const std::exception& e)
    {
        fail(std::string("the objects read could not be read back from a bundle: ") + e.what());
    }
    if (back.m_Identifier != identifier)
        fail("the bundle's identifier came back different");
    if (back.m_Objects.size() != objects.size())
        fail("the bundle came back with another number of objects");
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (FuzzSupport::snapshot(back.m_Objects[i]) != FuzzSupport::snapshot(objects[i]))
            fail("an object came back different from a bundle at " + std::to_string(i));
}

template <class T> void roundTrip(int form, const std::uint8_t* data, std::size_t size)
{
    const std::string folder = FuzzSupport::folder();
    std::string identifier = "Round trip";
    std::vector<T> objects;
    try
    {
        if (form == 2)
        {
            C_CommercialDatabaseBundle<T> bundle;
            bundle.loadFromFile(FuzzSupport::writeBundle(data, size, folder + "/read" + T::ms_BundleFileExtension));
            identifier = bundle.m_Identifier;
            objects.assign(bundle.m_Objects.begin(), bundle.m_Objects.end());
        }
        else
        {
            T object;
            const std::string path = FuzzSupport::writeInput(data, size, "read" + T::ms_FileExtension);
            if (form == 0)
                object.loadFromFile(path);
            else
                object.loadFromBinaryFile(path);
            objects.push_back(object);
        }
    }
    catch (const std::exception&)
    {
        return;
    }
    for (std::size_t i = 0; i < objects.size() && i < OBJECT_FILES_CHECKED; ++i)
    {
        checkObjectFile<T>(objects[i], &T::saveToFile, &T::loadFromFile, folder + "/back" + T::ms_FileExtension, "XML");
        checkObjectFile<T>(objects[i], &T::saveToBinaryFile, &T::loadFromBinaryFile, folder + "/back.bin",
                           "portable binary");
    }
    checkBundle<T>(identifier, objects, folder + "/back" + T::ms_BundleFileExtension);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    FuzzSupport::start();
    const int form = data[1] % 3;
    FuzzSupport::forKind(data[0], [&](auto kind) {
        typedef typename decltype(kind)::type T;
        roundTrip<T>(form, data + 2, size - 2);
    });
    return 0;
}
