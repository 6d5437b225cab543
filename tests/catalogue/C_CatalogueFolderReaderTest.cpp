// Reading a kind's folder: object files, bundles, duplicates, damaged files.

#include "CatalogueTestKinds.h"

#include "catalogue/BundleStreams.h"
#include "catalogue/C_CatalogueFolderReader.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <iterator>

namespace
{
struct Listing
{
    std::vector<C_TestGadget*> objects;
    std::vector<std::string> failures;
    ~Listing()
    {
        for (auto* o : objects)
            delete o;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (auto* o : objects)
            result.push_back(o->getName());
        return result;
    }
};

C_TestGadget named(const std::string& name, double power = 0.0)
{
    C_TestGadget g;
    g.setName(name);
    g.m_Power = power;
    return g;
}
} // namespace

// A failure line: the reader's message, which names the file once ("The file
// <path> could not be read: <cause>."), not the path and then the message
// naming it again.
static void expectNamedOnce(const std::string& failure, const std::string& path)
{
    EXPECT_EQ(0u, failure.find("The file " + path + " could not be read: ")) << failure;
    EXPECT_EQ(failure.find(path), failure.rfind(path)) << failure;
}

TEST(CatalogueFolderReader, MissingFolderIsEmpty)
{
    TestSupport::TemporaryDirectory root;
    Listing listing;
    C_CatalogueFolderReader<C_TestGadget>::read(root.path() + "/Gadgets", true, listing.objects, listing.failures);
    EXPECT_TRUE(listing.objects.empty());
    EXPECT_TRUE(listing.failures.empty());
}

TEST(CatalogueFolderReader, ObjectFilesThenBundlesSortedAndWithoutDuplicates)
{
    TestSupport::TemporaryDirectory root;
    const std::string folder = root.path();
    named("beta", 1).saveToFile(folder + "/b.gadget.xml");
    named("Beta", 2).saveToFile(folder + "/Upper.GADGET.XML");
    named("Beta", 2).saveToFile(folder + "/copy.gadget.xml");         // equal: listed once
    named("ignored", 3).saveToFile(folder + "/x.gadget.xml.bak");     // not an object file
    boost::filesystem::create_directory(folder + "/dir.gadget.xml");  // sub-folders are skipped
    TestSupport::writeFile(folder + "/broken.gadget.xml", "<?xml broken");
    C_CommercialDatabaseBundle<C_TestGadget> bundle;
    bundle.m_Objects = {named("Alpha", 4), named("beta", 1), named("Alpha", 4), named("alpha", 5)};
    bundle.saveToFile(folder + "/old.gadgets.bundle.bak");
    TestSupport::writeFile(folder + "/damaged.gadgets.bundle", "not bzip2");
    TestSupport::writeFile(folder + "/OTHER.GADGETS.BUNDLE", "never read");

    Listing listing;
    C_CatalogueFolderReader<C_TestGadget>::read(folder, true, listing.objects, listing.failures);
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Beta", "alpha", "beta"}), listing.names());
    ASSERT_EQ(2u, listing.failures.size());
    std::sort(listing.failures.begin(), listing.failures.end());
    expectNamedOnce(listing.failures[0], folder + "/broken.gadget.xml");
    expectNamedOnce(listing.failures[1], folder + "/damaged.gadgets.bundle");

    Listing withoutBundles;
    C_CatalogueFolderReader<C_TestGadget>::read(folder, false, withoutBundles.objects, withoutBundles.failures);
    EXPECT_EQ((std::vector<std::string>{"Beta", "beta"}), withoutBundles.names());
    EXPECT_EQ(1u, withoutBundles.failures.size());
}

TEST(CatalogueFolderReader, ABundleThatFailsPartWayListsNoneOfItsObjects)
{
    TestSupport::TemporaryDirectory root;
    const std::string folder = root.path();
    C_CommercialDatabaseBundle<C_TestGadget> bundle;
    bundle.m_Objects = {named("first", 1), named("second", 2), named("third", 3)};
    bundle.saveToFile(folder + "/whole.gadgets.bundle.bak");
    // The same bundle, its decompressed content cut in its last object: the first
    // two objects read, then the read fails.
    std::string plain;
    BundleStreams::read(folder + "/whole.gadgets.bundle.bak", [&plain](std::istream& in) {
        plain.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    BundleStreams::write(folder + "/cut.gadgets.bundle",
                         [&plain](std::ostream& out) { out << plain.substr(0, plain.size() - 4); });
    boost::filesystem::remove(folder + "/whole.gadgets.bundle.bak");
    named("alone", 4).saveToFile(folder + "/alone.gadget.xml");

    Listing listing;
    C_CatalogueFolderReader<C_TestGadget>::read(folder, true, listing.objects, listing.failures);
    EXPECT_EQ(std::vector<std::string>{"alone"}, listing.names());
    ASSERT_EQ(1u, listing.failures.size());
    expectNamedOnce(listing.failures[0], folder + "/cut.gadgets.bundle");
}

// The failures are texts of the system, in Windows-1252 as every message is: a
// file name with an accent, UTF-8 on the disk, is named once and as it is
// spelt, not as the UTF-8 bytes read as Windows-1252.
TEST(CatalogueFolderReader, AFailureNamesAFileWithAnAccentAsItIsSpelt)
{
    TestSupport::TemporaryDirectory root;
    const std::string folder = root.path();
    TestSupport::writeFile(folder + "/coup\xC3\xA9.gadget.xml", "<?xml broken");
    TestSupport::writeFile(folder + "/ab\xC3\xAEm\xC3\xA9.gadgets.bundle", "not bzip2");

    Listing listing;
    C_CatalogueFolderReader<C_TestGadget>::read(folder, true, listing.objects, listing.failures);
    ASSERT_EQ(2u, listing.failures.size());
    std::sort(listing.failures.begin(), listing.failures.end());
    expectNamedOnce(listing.failures[0], folder + "/ab\xEEm\xE9.gadgets.bundle");
    expectNamedOnce(listing.failures[1], folder + "/coup\xE9.gadget.xml");
    for (const std::string& failure : listing.failures)
        EXPECT_EQ(std::string::npos, failure.find('\xC3')) << failure;
}
