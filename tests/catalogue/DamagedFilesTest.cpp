// Damaged and unwritable catalogue files: object files, type and manufacturer
// lists, preferences, bundles on a full disk. Every damage is an error the
// caller can catch (never the end of the program), what was loaded before
// stays as it was, and a failed save leaves no temporary file.

#include "CatalogueTestKinds.h"

#include "catalogue/C_CatalogueFolderReader.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/CatalogueLists.h"
#include "support/PreferencesAfterwards.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <memory>
#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
C_TestGadget gadget(const std::string& name)
{
    C_TestGadget g;
    g.setName(name);
    g.m_Comment = "comment of " + name;
    g.m_Power = 120.5;
    g.m_Curve = {1.0, 2.0, 3.0};
    return g;
}

// The closing tags an object file may lose, and what the damage leaves.
std::vector<std::string> damagedEndings(const std::string& text)
{
    const std::string::size_type tail = text.rfind("</boost_serialization>");
    EXPECT_NE(tail, std::string::npos);
    const std::string body = text.substr(0, tail);
    return {body, body + "</boost_ser", body + "</boost_serialization", body + "</boost_serializatXon>\n"};
}
} // namespace

TEST(DamagedCatalogueFiles, ObjectFileWithoutItsClosingTagLeavesTheObject)
{
    TestSupport::TemporaryDirectory folder;
    gadget("saved").saveToFile(folder.file("saved.gadget.xml"));
    const std::string text = TestSupport::readFile(folder.file("saved.gadget.xml"));
    for (const std::string& damaged : damagedEndings(text))
    {
        TestSupport::writeFile(folder.file("damaged.gadget.xml"), damaged);
        C_TestGadget object = gadget("before");
        EXPECT_THROW(object.loadFromFile(folder.file("damaged.gadget.xml")), std::exception);
        EXPECT_EQ(gadget("before"), object);
    }
}

TEST(DamagedCatalogueFiles, ADamagedObjectDoesNotStopTheListing)
{
    TestSupport::TemporaryDirectory folder;
    gadget("a").saveToFile(folder.file("a.gadget.xml"));
    gadget("c").saveToFile(folder.file("c.gadget.xml"));
    TestSupport::writeFile(folder.file("b.gadget.xml"), damagedEndings(TestSupport::readFile(folder.file("a.gadget.xml")))[1]);
    std::vector<C_TestGadget*> objects;
    std::vector<std::string> failures;
    C_CatalogueFolderReader<C_TestGadget>::read(folder.path(), false, objects, failures);
    std::vector<std::unique_ptr<C_TestGadget>> owned(objects.begin(), objects.end());
    ASSERT_EQ(2u, owned.size());
    EXPECT_EQ("a", owned[0]->getName());
    EXPECT_EQ("c", owned[1]->getName());
    ASSERT_EQ(1u, failures.size());
    EXPECT_NE(failures[0].find("b.gadget.xml"), std::string::npos);
}

TEST(DamagedCatalogueFiles, TypeAndManufacturerLists)
{
    for (const std::string& path : TestSupport::damagedFiles("catalogue-list"))
    {
        const boost::filesystem::path file(path);
        CatalogueLists::NameIdList list;
        EXPECT_THROW(CatalogueLists::loadList(list, file.parent_path().string(), file.filename().string(), "types_list"),
                     std::exception)
            << path;
    }
}

TEST(DamagedCatalogueFiles, BundleOnAFullDiskFailsAndLeavesNoTemporaryFile)
{
    TestSupport::TemporaryDirectory folder;
    C_CommercialDatabaseBundle<C_TestGadget> bundle;
    bundle.m_Identifier = "gadgets";
    bundle.m_Objects.push_back(gadget("first"));
    bundle.saveToFile(folder.file("g.gadgets.bundle"));
    const std::string before = TestSupport::readFile(folder.file("g.gadgets.bundle"));

    // Values that do not compress: far more than the disk takes.
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> value(0.0, 1.0);
    for (int i = 0; i < 40; ++i)
    {
        C_TestGadget g = gadget("gadget " + std::to_string(i));
        for (int k = 0; k < 1000; ++k)
            g.m_Curve.push_back(value(random));
        bundle.m_Objects.push_back(g);
    }
    {
        const TestSupport::FileSizeLimit fullDisk(64 * 1024);
        EXPECT_THROW(bundle.saveToFile(folder.file("g.gadgets.bundle")), std::exception);
    }
    EXPECT_EQ(before, TestSupport::readFile(folder.file("g.gadgets.bundle")));
    EXPECT_EQ(1u, TestSupport::countEntries(folder.path()));
}

namespace
{
// Each test gets its own Documents folder and a new preferences instance.
class DamagedPreferences : public ::testing::Test
{
protected:
    DamagedPreferences() : m_Environment("XDG_DOCUMENTS_DIR", m_Folder.path())
    {
        C_OrventaPreferences::resetInstanceForTests();
        C_OrventaPreferences::setUserNotifier([this](const std::string& m) { m_Messages.push_back(m); });
        boost::filesystem::create_directories(folder());
    }
    ~DamagedPreferences() override
    {
        C_OrventaPreferences::resetInstanceForTests();
        C_OrventaPreferences::setUserNotifier(nullptr);
    }

    std::string folder() const { return m_Folder.path() + "/Orventa"; }
    std::string file() const { return folder() + "/OrventaPreferences.xml"; }

    const TestSupport::PreferencesAfterwards m_PreferencesAfterwards;
    TestSupport::TemporaryDirectory m_Folder;
    TestSupport::ScopedEnvironment m_Environment;
    std::vector<std::string> m_Messages;
};
} // namespace

TEST_F(DamagedPreferences, DamagedFilesAreKeptAsideAndTheUserIsTold)
{
    for (const std::string& path : TestSupport::damagedFiles("preferences"))
    {
        C_OrventaPreferences::resetInstanceForTests();
        m_Messages.clear();
        const std::string damaged = TestSupport::readFile(path);
        TestSupport::writeFile(file(), damaged);
        C_OrventaPreferences::getInstance();
        ASSERT_EQ(1u, m_Messages.size()) << path;
        EXPECT_NE(m_Messages[0].find(C_OrventaPreferences::getBackupFilePath()), std::string::npos) << path;
        EXPECT_EQ(damaged, TestSupport::readFile(C_OrventaPreferences::getBackupFilePath())) << path;
    }
}

// A file that exists but cannot be opened, even by root: a socket.
TEST_F(DamagedPreferences, AFileThatCannotBeOpenedIsMovedAsideNotOverwritten)
{
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(file().size(), sizeof(address.sun_path));
    file().copy(address.sun_path, file().size());
    ASSERT_EQ(0, ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));

    C_OrventaPreferences::getInstance();
    ::close(server);
    ASSERT_EQ(1u, m_Messages.size());
    // The system's reason: a socket is no device to open.
    EXPECT_NE(m_Messages[0].find(std::string("(") + std::strerror(ENXIO) + ")"), std::string::npos) << m_Messages[0];
    EXPECT_NE(m_Messages[0].find(C_OrventaPreferences::getBackupFilePath()), std::string::npos);
    boost::system::error_code error;
    EXPECT_EQ(boost::filesystem::socket_file, boost::filesystem::status(C_OrventaPreferences::getBackupFilePath(), error).type());
    // The defaults were written in its place.
    EXPECT_NE(TestSupport::readFile(file()).find("<preferences"), std::string::npos);
}

// A file that can be neither read nor kept aside stays as it is.
TEST_F(DamagedPreferences, AFileThatCannotBeKeptAsideIsNotWrittenOver)
{
    const std::string damaged = TestSupport::readFile(TestSupport::damagedFiles("preferences").front());
    TestSupport::writeFile(file(), damaged);
    // The backup's place is taken by a folder that is not empty.
    boost::filesystem::create_directories(file() + ".bak/taken");
    C_OrventaPreferences::getInstance();
    ASSERT_EQ(1u, m_Messages.size());
    EXPECT_NE(m_Messages[0].find("could not be kept aside"), std::string::npos);
    EXPECT_EQ(damaged, TestSupport::readFile(file()));
}
