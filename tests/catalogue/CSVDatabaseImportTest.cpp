// Conversion of an older ';'-separated database into object files.

#include "CatalogueTestKinds.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/LocalizerStateGuard.h"
#include "support/EnglishAfterwards.h"
#include "support/IndependentXml.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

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
    EXPECT_EQ(12.5, second.m_Power) << "a comma between digits is the decimal mark";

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
    const C_CSVConversion skipped = C_TestGadget::convertCSVDatabase(csv("h\n;Beta;Bolt;1\n"), false, 1);
    EXPECT_TRUE(files().empty());
    // The answer tells it.
    ASSERT_EQ(1u, skipped.m_Refused.size());
    EXPECT_EQ(2, skipped.m_Refused[0].m_Record);
    EXPECT_TRUE(skipped.m_Refused[0].m_NoName);
    TestSupport::writeFile(gadgets() + "/.gadget.xml", "x");
    C_TestGadget::convertCSVDatabase(csv("h\n;Beta;Bolt;1\n"), false, 1);
    EXPECT_EQ(1u, files().count("-v2.gadget.xml"));
}

// A record that cannot be read costs only itself: it is set aside with what
// its reader said, numbered as the spreadsheet numbers it (from 1), and the
// records after it are written.
TEST_F(CSVDatabaseImport, ARecordThatCannotBeReadIsSetAsideAlone)
{
    const std::string path =
        csv("Name;Type;Maker;Power\nA;Beta;Bolt;1\nB;Nope;Bolt;1\nD;Beta\nC;Beta;Bolt;1\n");
    const C_CSVConversion conversion = C_TestGadget::convertCSVDatabase(path, false, 1);
    EXPECT_EQ((std::set<std::string>{"A.gadget.xml", "C.gadget.xml"}), files());
    EXPECT_EQ(2, conversion.m_Written);
    EXPECT_EQ((std::vector<int>{2, 5}), conversion.m_WrittenRecords);
    EXPECT_FALSE(conversion.m_Columns);
    EXPECT_EQ(gadgets(), conversion.m_Folder);
    EXPECT_EQ("", conversion.m_Stop);
    ASSERT_EQ(2u, conversion.m_Refused.size());
    EXPECT_EQ(3, conversion.m_Refused[0].m_Record);
    EXPECT_EQ("Nope is not a valid type", conversion.m_Refused[0].m_Why);
    EXPECT_EQ(4, conversion.m_Refused[1].m_Record);
    EXPECT_EQ("No element at line : 3, column 2", conversion.m_Refused[1].m_Why);

    // A kind without a record reader is a fault of the program, not of the
    // records: the conversion ends at the first one, saying so.
    const C_CSVConversion logs = C_TestLog::convertCSVDatabase(path, true, 0);
    EXPECT_EQ(0, logs.m_Written);
    EXPECT_TRUE(logs.m_Refused.empty());
    EXPECT_EQ(C_CSVConversion::C_StopCause::FAULT, logs.m_StopCause);
    EXPECT_EQ(1, logs.m_StopRecord);
    EXPECT_EQ("loadFromCSVDatabase method not implemented for class 9C_TestLog", logs.m_Stop);

    const std::string missing = m_Root.file("missing.csv");
    EXPECT_EQ("Error while opening file : " + missing,
              messageOf([&] { C_TestGadget::convertCSVDatabase(missing, false, 1); }));
}

// An object that cannot be saved ends the conversion: what was written before
// it stays, and the answer tells both.
TEST_F(CSVDatabaseImport, SaveFailureEndsTheConversionAndNamesTheFile)
{
    fs::remove_all(gadgets());
    TestSupport::writeFile(gadgets(), "a file where the folder should be");
    const std::string path = csv("h\nE;Beta;Bolt;1\nF;Beta;Bolt;1\n");
    const C_CSVConversion conversion = C_TestGadget::convertCSVDatabase(path, false, 1);
    // In the user's words, which name the file.
    EXPECT_EQ(conversion.m_Stop.find("The file " + gadgets() + "/E.gadget.xml could not be saved"), 0u)
        << conversion.m_Stop;
    EXPECT_EQ(conversion.m_Stop.find("Error saving"), std::string::npos) << conversion.m_Stop;
    EXPECT_EQ(C_CSVConversion::C_StopCause::NOT_SAVED, conversion.m_StopCause);
    EXPECT_EQ(0, conversion.m_Written);
}

// Only the judge of a record sets it aside. The memory running out, or a
// fault of the program, while a record is read is no fault of the record:
// the conversion ends there as a failure, saying what happened, and the
// records written before it stay written; the records after it are not told
// as "refused records" of a conversion going on.
TEST_F(CSVDatabaseImport, AFailureThatIsNotTheRecordsEndsTheConversion)
{
    struct Case
    {
        const char* name;
        C_CSVConversion::C_StopCause cause;
        const char* stop;
    };
    const Case cases[] = {{"(out of memory)", C_CSVConversion::C_StopCause::OUT_OF_MEMORY, ""},
                          {"(fault)", C_CSVConversion::C_StopCause::FAULT, "vector::_M_range_check"}};
    for (const Case& c : cases)
    {
        fs::remove_all(gadgets());
        const std::string path = csv(std::string("h\nA;Beta;Bolt;1\nB;Nope;Bolt;1\n") + c.name +
                                     ";Beta;Bolt;1\nC;Beta;Bolt;1\n");
        const C_CSVConversion conversion = C_TestGadget::convertCSVDatabase(path, false, 1);
        EXPECT_EQ(c.cause, conversion.m_StopCause) << c.name;
        EXPECT_EQ(4, conversion.m_StopRecord) << c.name;
        EXPECT_EQ(c.stop, conversion.m_Stop) << c.name;
        EXPECT_EQ(1, conversion.m_Written) << c.name;
        ASSERT_EQ(1u, conversion.m_Refused.size()) << c.name;
        EXPECT_EQ(3, conversion.m_Refused[0].m_Record) << c.name;
        EXPECT_EQ((std::set<std::string>{"A.gadget.xml"}), files()) << c.name;
    }
}

// A control character in a cell (U+0001, which XML 1.0 cannot hold) is read
// as "?", in a Windows-1252 file as in a UTF-8 one: the file written for the
// record is well-formed for an XML reader that is no part of the program.
TEST_F(CSVDatabaseImport, AControlCharacterOfACellNeverReachesTheFileWritten)
{
    const struct
    {
        const char* name;
        std::string record;
        std::string file;
        std::string objectName;
    } cases[] = {
        {"Windows-1252", "Pump\x01\xE9t\xE9;Beta;Bolt;1\n", "Pump?\xC3\xA9t\xC3\xA9.gadget.xml", "Pump?\xE9t\xE9"},
        {"UTF-8", "Pump\x01\xC3\xA9t\xC3\xA9;Beta;Bolt;1\n", "Pump?\xC3\xA9t\xC3\xA9.gadget.xml", "Pump?\xE9t\xE9"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(gadgets());
        fs::create_directories(gadgets());
        const C_CSVConversion conversion = C_TestGadget::convertCSVDatabase(csv("Name;Type;Maker;Power\n" + c.record), false, 1);
        EXPECT_EQ((std::vector<int>{2}), conversion.m_WrittenRecords);
        EXPECT_EQ((std::set<std::string>{c.file}), files());
        const IndependentXml::C_Read written = IndependentXml::readFile(gadgets() + "/" + c.file);
        EXPECT_EQ("", written.m_Error);
        C_TestGadget read;
        read.loadFromFile(gadgets() + "/" + c.file);
        EXPECT_EQ(c.objectName, read.getName());
    }
}

TEST_F(CSVDatabaseImport, LoadFromCSVFileReadsOneRecord)
{
    C_TestGadget gadget;
    gadget.loadFromCSVFile(csv(TABLE), 2);
    EXPECT_EQ("Fan", gadget.getName());
    EXPECT_EQ(3.5, gadget.m_Power);
}

// A file whose cells ',' divides is told once, naming the separator, whatever
// its cells hold: a cell quoted because it holds a ';' is a cell of the ','
// file, and a row of ';' alone holds nothing. In a ';' file, rows of
// separators alone, ',' or ';', are passed over, while its cells may hold ','
// (a decimal comma, a quoted text).
TEST_F(CSVDatabaseImport, AFileOfCommasIsToldOnceWhateverItsCellsHold)
{
    // Told in the words of the program's languages.
    const auto toldOf = [](const std::string& path) {
        const LocalizerStateGuard localizerState;
        I_StringsLocalizer::initialize("../Data/Tavrell/Language");
        const TestSupport::EnglishAfterwards back;
        I_StringsLocalizer::setLanguage(std::string("English"));
        return messageOf([&path] { C_TestGadget::convertCSVDatabase(path, false, 1); });
    };
    const struct
    {
        const char* name;
        std::string content;
    } commaFiles[] = {
        {"plain cells", "Name,Type,Maker,Power\nPump,Beta,Bolt,1\nFan,Beta,Bolt,2\n"},
        {"a cell quoted for its ';'", "Name,Type,Maker,Power\nPump,\"Beta; thin film\",Bolt,1\nFan,Beta,Bolt,2\n"},
        {"a quoted heading and a row of ';'", "\"Name; full\",Type,Maker,Power\n;;;\nPump,Beta,Bolt,1\n"},
        {"rows of commas", "Name,Type,Maker,Power\n,,,\nPump,Beta,Bolt,1\n,,,\n"},
    };
    for (const auto& c : commaFiles)
    {
        SCOPED_TRACE(c.name);
        const std::string path = csv(c.content);
        EXPECT_EQ("The file " + path +
                      " could not be read: its cells are separated by \",\", where the converter reads cells "
                      "separated by \";\".",
                  toldOf(path));
        EXPECT_TRUE(files().empty());
    }

    const std::string path =
        csv("Name;Type;Maker;Power\n,,,\nPump;Beta;Bolt;1,5\n;;;\n\"Fan, big\";Beta;Bolt;2\n , ;,;;\n");
    const C_CSVConversion conversion = C_TestGadget::convertCSVDatabase(path, false, 1);
    EXPECT_TRUE(conversion.m_Refused.empty()) << conversion.m_Refused.front().m_Why;
    EXPECT_EQ((std::vector<int>{3, 5}), conversion.m_WrittenRecords);
    EXPECT_EQ((std::set<std::string>{"Pump.gadget.xml", "Fan, big.gadget.xml"}), files());
}
