// Conversion of an older ';'-separated database into object files.

#include "CatalogueTestKinds.h"

#include "foundation/C_ZarkelException.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace fs = boost::filesystem;

namespace
{
class CSVDatabaseImport : public ::testing::Test
{
protected:
    CSVDatabaseImport() : m_OldRoot(C_OrventaPreferences::getUserDataBasePath())
    {
        C_OrventaPreferences::setUserDataBasePath(m_Root.path());
        fs::create_directories(gadgets());
    }
    ~CSVDatabaseImport() override { C_OrventaPreferences::setUserDataBasePath(m_OldRoot); }

    std::string gadgets() const { return m_Root.path() + "/Gadgets"; }
    std::string csv(const std::string& content)
    {
        const std::string path = m_Root.file("db.csv");
        TestSupport::writeFile(path, content);
        return path;
    }
    std::set<std::string> files() const
    {
        std::set<std::string> names;
        for (fs::directory_iterator it(gadgets()), end; it != end; ++it)
            names.insert(it->path().filename().string());
        return names;
    }
    static std::string messageOf(const std::function<void()>& f)
    {
        try
        {
            f();
        }
        catch (const C_ZarkelException& e)
        {
            return e.what();
        }
        return "(no exception)";
    }

    TestSupport::TemporaryDirectory m_Root;
    std::string m_OldRoot;
};

const std::string TABLE = "Name;Type;Maker;Power\n"
                          "Pump;Beta;Bolt;1 5.25\n"
                          "Fan;alpha;Acme;3.5V\n"
                          "Pump;Alpha;Acme;12,5\n";
} // namespace

TEST_F(CSVDatabaseImport, RecordsAlongLinesFromTheFirstRecord)
{
    C_TestGadget::convertCSVDatabase(csv(TABLE), false, 1);
    EXPECT_EQ((std::set<std::string>{"Pump.gadget.xml", "Fan.gadget.xml", "Pump-v2.gadget.xml"}), files());
    C_TestGadget pump;
    pump.loadFromFile(gadgets() + "/Pump.gadget.xml");
    EXPECT_EQ(1u, pump.getTypeId());
    EXPECT_EQ(5u, pump.getManufacturerId());
    EXPECT_EQ(15.25, pump.m_Power);
    C_TestGadget second;
    second.loadFromFile(gadgets() + "/Pump-v2.gadget.xml");
    EXPECT_EQ(12.0, second.m_Power);

    // Converting again makes a second set of files.
    C_TestGadget::convertCSVDatabase(csv(TABLE), false, 3);
    EXPECT_EQ(4u, files().size());
    EXPECT_EQ(1u, files().count("Pump-v3.gadget.xml"));
    // From the record count on, nothing.
    C_TestGadget::convertCSVDatabase(csv(TABLE), false, 4);
    EXPECT_EQ(4u, files().size());
}

TEST_F(CSVDatabaseImport, RecordWithoutNameIsSkippedUnlessTheBareNameIsTaken)
{
    C_TestGadget::convertCSVDatabase(csv("h\n;Beta;Bolt;1\n"), false, 1);
    EXPECT_TRUE(files().empty());
    TestSupport::writeFile(gadgets() + "/.gadget.xml", "x");
    C_TestGadget::convertCSVDatabase(csv("h\n;Beta;Bolt;1\n"), false, 1);
    EXPECT_EQ(1u, files().count("-v2.gadget.xml"));
}

TEST_F(CSVDatabaseImport, FailuresNameTheFileAndTheRecord)
{
    const std::string path = csv("Name;Type;Maker;Power\nA;Beta;Bolt;1\nB;Nope;Bolt;1\nC;Beta;Bolt;1\n");
    EXPECT_EQ("Nope is not a valid type\nError reading from CSV database file : " + path + "\nRecord # 2",
              messageOf([&] { C_TestGadget::convertCSVDatabase(path, false, 1); }));
    EXPECT_EQ((std::set<std::string>{"A.gadget.xml"}), files()); // earlier records stay

    const std::string shortLine = csv("Name;Type;Maker;Power\nD;Beta\n");
    EXPECT_EQ("No element at line : 1, column 2\nError reading from CSV database file : " + shortLine + "\nRecord # 1",
              messageOf([&] { C_TestGadget::convertCSVDatabase(shortLine, false, 1); }));

    EXPECT_EQ("loadFromCSVDatabase method not implemented for class 9C_TestLog\n"
              "Error reading from CSV database file : " +
                  shortLine + "\nRecord # 0",
              messageOf([&] { C_TestLog::convertCSVDatabase(shortLine, true, 0); }));

    const std::string missing = m_Root.file("missing.csv");
    EXPECT_EQ("Error while opening file : " + missing,
              messageOf([&] { C_TestGadget::convertCSVDatabase(missing, false, 1); }));
}

TEST_F(CSVDatabaseImport, SaveFailureNamesTheFile)
{
    fs::remove_all(gadgets());
    TestSupport::writeFile(gadgets(), "a file where the folder should be");
    const std::string path = csv("h\nE;Beta;Bolt;1\n");
    const std::string message = messageOf([&] { C_TestGadget::convertCSVDatabase(path, false, 1); });
    EXPECT_NE(message.find("\nError saving object to file : " + gadgets() + "/E.gadget.xml"), std::string::npos)
        << message;
}

TEST_F(CSVDatabaseImport, LoadFromCSVFileReadsOneRecord)
{
    C_TestGadget gadget;
    gadget.loadFromCSVFile(csv(TABLE), 2);
    EXPECT_EQ("Fan", gadget.getName());
    EXPECT_EQ(3.5, gadget.m_Power);
}
