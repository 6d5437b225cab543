// Catalogue object files: folders, free file names, XML and binary forms,
// atomic saves and fresh loads.

#include "CatalogueTestKinds.h"

#include "catalogue/C_CatalogueFolderReader.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/LoadNotes.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/LocalizerStateGuard.h"
#include "support/EnglishAfterwards.h"
#include "support/IndependentXml.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

namespace fs = boost::filesystem;

namespace
{
class ObjectFiles : public ::testing::Test
{
protected:
    ObjectFiles() : m_OldRoot(C_OrventaPreferences::getUserDataBasePath())
    {
        C_OrventaPreferences::setUserDataBasePath(m_Root.path());
    }
    ~ObjectFiles() override { C_OrventaPreferences::setUserDataBasePath(m_OldRoot); }

    std::string gadgets() const { return m_Root.path() + "/Gadgets"; }

    static C_TestGadget sample()
    {
        C_TestGadget gadget;
        gadget.setName("Pump \xE9t\xE9 <&>");
        gadget.setType("Beta");
        gadget.setManufacturer("Bolt");
        gadget.m_Comment = "two\r\nlines";
        gadget.m_Power = 0.1;
        gadget.m_Curve = {1.0, -2.5, 1e-300};
        return gadget;
    }

    static int entriesIn(const std::string& folder)
    {
        int count = 0;
        for (fs::directory_iterator it(folder), end; it != end; ++it)
            ++count;
        return count;
    }

    TestSupport::TemporaryDirectory m_Root;
    std::string m_OldRoot;
};

void touch(const std::string& path) { TestSupport::writeFile(path, "x"); }

// A gadget's file as another program writes it: UTF-8, the name and the
// comment given as that program writes them.
std::string gadgetOfAnotherProgram(const std::string& name, const std::string& comment)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
           "<!DOCTYPE boost_serialization>\n"
           "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
           "<object class_id=\"0\" tracking_level=\"0\" version=\"1\">\n"
           "\t<C_GenericDatabaseObjectC_TestGadget class_id=\"1\" tracking_level=\"0\" version=\"0\">\n"
           "\t\t<m_Name>" + name + "</m_Name>\n"
           "\t\t<m_TypeId>1</m_TypeId>\n"
           "\t\t<m_ManufacturerId>0</m_ManufacturerId>\n"
           "\t</C_GenericDatabaseObjectC_TestGadget>\n"
           "\t<m_Comment>" + comment + "</m_Comment>\n"
           "\t<m_Power>425</m_Power>\n"
           "\t<m_Curve>\n"
           "\t\t<count>0</count>\n"
           "\t\t<item_version>0</item_version>\n"
           "\t</m_Curve>\n"
           "</object>\n"
           "</boost_serialization>\n";
}

template <class E>
std::string whatOf(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const E& e)
    {
        return e.what();
    }
    return "(no exception)";
}
} // namespace

TEST_F(ObjectFiles, DefaultDirectory)
{
    struct Case
    {
        const char* root;
        const char* folder;
    };
    const Case cases[] = {{"/data/PV", "/data/PV/Gadgets"}, {"/data/PV/", "/data/PV/Gadgets"},
                          {"D:", "D:Gadgets"},             {"", "Gadgets"},
                          {"C:\\PVData", "C:/PVData/Gadgets"}};
    for (const auto& c : cases)
    {
        C_OrventaPreferences::setUserDataBasePath(c.root);
        EXPECT_EQ(c.folder, C_TestGadget::getDefaultDirectory());
    }
}

TEST_F(ObjectFiles, UniqueFileNames)
{
    C_TestGadget gadget;
    gadget.setName("XR 250/3|A");
    const std::string plain = gadgets() + "/XR 250-3IA.gadget.xml";
    const std::string v2 = gadgets() + "/XR 250-3IA-v2.gadget.xml";
    const std::string v3 = gadgets() + "/XR 250-3IA-v3.gadget.xml";
    EXPECT_EQ(plain, gadget.getUniqueFileName());
    EXPECT_FALSE(fs::exists(gadgets())); // nothing is created
    fs::create_directories(gadgets());
    touch(plain);
    EXPECT_EQ(v2, gadget.getUniqueFileName());
    touch(v2);
    EXPECT_EQ(v3, gadget.getUniqueFileName());
    fs::remove(plain);
    EXPECT_EQ(plain, gadget.getUniqueFileName());
    touch(plain);
    fs::remove(v2);
    touch(v3);
    EXPECT_EQ(v2, gadget.getUniqueFileName());
    fs::create_directory(v2); // a folder counts as taken
    fs::remove(v3);
    EXPECT_EQ(v3, gadget.getUniqueFileName());

    gadget.setName("");
    EXPECT_EQ(gadgets() + "/.gadget.xml", gadget.getUniqueFileName());
    touch(gadgets() + "/.gadget.xml");
    EXPECT_EQ(gadgets() + "/-v2.gadget.xml", gadget.getUniqueFileName());
}

TEST_F(ObjectFiles, NamesNeverLeaveTheKindsFolder)
{
    C_TestGadget gadget;
    const char* names[] = {"A\\B", "../../etc/passwd", "..\\..\\x", "/abs", "a/../../b"};
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        gadget.setName(name);
        const fs::path path(gadget.getUniqueFileName());
        EXPECT_EQ(fs::path(gadgets()), path.parent_path());
        gadget.saveToFile(path.string());
        EXPECT_TRUE(fs::is_regular_file(path));
    }
    gadget.setName("A\\B");
    EXPECT_EQ(gadgets() + "/A-B-v2.gadget.xml", gadget.getUniqueFileName());
    EXPECT_EQ(5, entriesIn(gadgets()));
    EXPECT_EQ(1, entriesIn(m_Root.path()));

    EXPECT_THROW(CatalogueFiles::checkFileName(gadgets(), "."), C_ZarkelException);
    EXPECT_THROW(CatalogueFiles::checkFileName(gadgets(), ".."), C_ZarkelException);
    EXPECT_NO_THROW(CatalogueFiles::checkFileName(gadgets(), "...gadget.xml"));
}

TEST_F(ObjectFiles, XmlRoundTripAndLayout)
{
    const C_TestGadget gadget = sample();
    const std::string file = gadgets() + "/pump.gadget.xml";
    gadget.saveToFile(file); // the missing kind folder is created
    const std::string xml = TestSupport::readFile(file);
    EXPECT_NE(xml.find("<object class_id=\"0\" tracking_level=\"0\" version=\"1\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<C_GenericDatabaseObjectC_TestGadget class_id=\"1\" tracking_level=\"0\" version=\"0\">"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<m_TypeId>1</m_TypeId>"), std::string::npos);
    EXPECT_NE(xml.find("<m_Power>1.00000000000000006e-01</m_Power>"), std::string::npos) << xml;
    C_TestGadget back;
    back.loadFromFile(file);
    EXPECT_TRUE(back == gadget);

    // The same object through the binary form reads back equal too.
    gadget.saveToBinaryFile(m_Root.file("pump.bin"));
    C_TestGadget fromBinary;
    fromBinary.loadFromBinaryFile(m_Root.file("pump.bin"));
    EXPECT_TRUE(fromBinary == gadget);

    // Another kind's XML file, or a binary file, is refused.
    C_TestTag tag;
    EXPECT_THROW(tag.loadFromFile(file), std::exception);
    C_TestLog log;
    log.saveToBinaryFile(m_Root.file("x.log"));
    EXPECT_THROW(back.loadFromFile(m_Root.file("x.log")), std::exception);
    EXPECT_TRUE(back == gadget);
}

TEST_F(ObjectFiles, BinaryRoundTripAndLayout)
{
    C_TestLog log;
    log.setName("Day");
    log.setTypeId(1);
    log.m_Values = {1, 1};
    const std::string file = m_Root.file("day.log");
    log.saveToBinaryFile(file);
    const std::string header = std::string("\x01\x16", 2) + "serialization::archive" + std::string("\x01\x12\x00", 3);
    const std::string body("\x00\x01\x02"      // C_TestLog: tracking, version 2
                           "\x00\x00"          // its catalogue base: tracking, version 0
                           "\x01\x03"          // m_Name
                           "Day"
                           "\x01\x01\x00"      // m_TypeId, m_ManufacturerId
                           "\x01\x02\x00"      // m_Values: count 2, item version 0
                           "\x01\x00\x00\x00\x01\x00\x00\x00",
                           24);
    EXPECT_EQ(header + body, TestSupport::readFile(file));
    C_TestLog back;
    back.loadFromBinaryFile(file);
    EXPECT_TRUE(back == log);
    EXPECT_THROW(back.loadFromFile(file), std::exception);
    EXPECT_EQ(1, C_TestLog::ms_UseBinaryFormat);
    EXPECT_EQ(0, C_TestGadget::ms_UseBinaryFormat);
}

TEST_F(ObjectFiles, DamagedBinaryFilesFailCleanlyNamingTheFileAndTheCause)
{
    const std::string header = std::string("\x01\x16", 2) + "serialization::archive";
    const std::string damaged = "not an Orventa file of this kind, or damaged";
    struct Case
    {
        const char* name;
        std::string content;
        std::string cause;
    };
    const Case cases[] = {
        {"other signature", std::string("\x01\x05hello world", 13), damaged},
        {"not an archive", "hello world", damaged},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), damaged},
        {"newer library", header + std::string("\x01\x13\x00", 3), "it was written by a newer version of Orventa"},
        {"empty", "", "the file is empty"},
        {"truncated", header + std::string("\x01\x12\x00\x00\x01\x02\x00\x00\x01\x09" "Da", 12), damaged},
    };
    C_TestLog target;
    target.setName("kept");
    const std::string file = m_Root.file("bad.log");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::writeFile(file, c.content);
        EXPECT_EQ(whatOf<C_ZarkelException>([&] { target.loadFromBinaryFile(file); }),
                  "The file " + file + " could not be read: " + c.cause + ".");
        EXPECT_EQ("kept", target.getName()); // a failed load changes nothing
    }
    EXPECT_EQ(whatOf<C_ZarkelException>([&] { target.loadFromBinaryFile(m_Root.file("none")); }),
              "The file " + m_Root.file("none") + " could not be read: the file or its folder does not exist.");
    EXPECT_EQ(whatOf<C_ZarkelException>([&] { target.loadFromBinaryFile(m_Root.path()); }),
              "The file " + m_Root.path() + " could not be read: it is a folder.");
}

TEST_F(ObjectFiles, FailedSaveKeepsThePreviousFile)
{
    C_TestGadget gadget = sample();
    const std::string file = gadgets() + "/pump.gadget.xml";
    gadget.saveToFile(file);
    const std::string before = TestSupport::readFile(file);
    gadget.m_Comment = "<fail>";
    EXPECT_THROW(gadget.saveToFile(file), C_ZarkelException);
    EXPECT_EQ(before, TestSupport::readFile(file));
    EXPECT_EQ(1, entriesIn(gadgets())); // no temporary file left

    // Saving over an existing file replaces its content entirely.
    gadget.m_Comment = "";
    gadget.m_Curve.clear();
    gadget.saveToFile(file);
    C_TestGadget back;
    back.loadFromFile(file);
    EXPECT_TRUE(back == gadget);
    EXPECT_EQ(1, entriesIn(gadgets()));
}

TEST_F(ObjectFiles, OnlyTheKindsOwnFolderIsCreated)
{
    const C_TestGadget gadget = sample();
    const std::string elsewhere = m_Root.path() + "/missing/pump.gadget.xml";
    EXPECT_EQ(whatOf<C_ZarkelException>([&] { gadget.saveToFile(elsewhere); }),
              "The file " + elsewhere + " could not be saved: the file or its folder does not exist.");
    EXPECT_FALSE(fs::exists(m_Root.path() + "/missing"));

    C_TestLog log;
    log.saveToBinaryFile(C_TestLog::getDefaultDirectory() + "/a.log");
    EXPECT_TRUE(fs::is_regular_file(m_Root.path() + "/Logs/a.log"));
}

// Every name the file system takes can be saved and read back, up to its
// longest (255 bytes): the temporary file of the save, whose name adds 20
// characters to the target's, keeps the start of that name. A name longer
// than that is refused in the user's words, the path named whole (the
// message window wraps it), and asking whether such a file exists is
// answered "no", not with the file system library's error.
TEST_F(ObjectFiles, AFileNameAsLongAsTheFileSystemTakesIsSavedAndOneLongerIsToldInPlainWords)
{
    const C_TestGadget gadget = sample();
    fs::create_directories(gadgets());
    const std::string longest = gadgets() + "/" + std::string(255 - 11, 'G') + ".gadget.xml";
    ASSERT_NO_THROW(gadget.saveToFile(longest));
    C_TestGadget read;
    ASSERT_NO_THROW(read.loadFromFile(longest));
    EXPECT_TRUE(read == gadget);
    EXPECT_EQ(entriesIn(gadgets()), 1) << "no temporary file left";

    const std::string tooLong = gadgets() + "/" + std::string(256 - 11, 'G') + ".gadget.xml";
    EXPECT_FALSE(CatalogueFiles::exists(tooLong));
    const std::string saved = whatOf<C_ZarkelException>([&] { gadget.saveToFile(tooLong); });
    EXPECT_EQ(saved, "The file " + tooLong + " could not be saved: the file name is too long.");
    const std::string loaded = whatOf<C_ZarkelException>([&] { read.loadFromFile(tooLong); });
    EXPECT_NE(loaded.find(" could not be read: the file name is too long."), std::string::npos) << loaded;
    EXPECT_EQ(entriesIn(gadgets()), 1);
}

namespace
{
// An object whose texts hold letters beyond ASCII: accents, the euro sign, a
// ligature and typographic quotes (bytes 0x80 to 0x9F of Windows-1252), a
// line break, and the XML archive's own escapes.
C_TestGadget accented()
{
    C_TestGadget gadget;
    gadget.setName("Module \xC9lan 305 \x80 \x9C");
    gadget.setType("Beta");
    gadget.m_Comment = "\xE0 l'ombre\r\n\x93Pro\x94 <&>";
    gadget.m_Power = 305.0;
    return gadget;
}
const char* const NAME_PATH = "boost_serialization/object/C_GenericDatabaseObjectC_TestGadget/m_Name";
const char* const COMMENT_PATH = "boost_serialization/object/m_Comment";
} // namespace

// An object file is well-formed in the encoding it declares (UTF-8): an XML
// reader that is no part of the program reads it, and reads its letters as
// they were typed. The program reads back the same object.
TEST_F(ObjectFiles, AnObjectFileIsUtf8AsItDeclaresAndAnyXmlReaderReadsItsAccents)
{
    const C_TestGadget gadget = accented();
    const std::string file = gadgets() + "/accents.gadget.xml";
    gadget.saveToFile(file);
    EXPECT_NE(TestSupport::readFile(file).find("encoding=\"UTF-8\""), std::string::npos);

    const IndependentXml::C_Read read = IndependentXml::readFile(file);
    ASSERT_EQ(read.m_Error, "");
    EXPECT_EQ(read.text(NAME_PATH), "Module \xC3\x89lan 305 \xE2\x82\xAC \xC5\x93");
    EXPECT_EQ(read.text(COMMENT_PATH), "\xC3\xA0 l'ombre\n\xE2\x80\x9CPro\xE2\x80\x9D <&>");

    C_TestGadget back;
    back.loadFromFile(file);
    EXPECT_TRUE(back == gadget);
    EXPECT_EQ(back.m_Comment, gadget.m_Comment);

    // The binary form keeps its Windows-1252 bytes.
    C_TestLog log;
    log.setName("\xC9lan");
    log.saveToBinaryFile(m_Root.file("elan.log"));
    EXPECT_NE(TestSupport::readFile(m_Root.file("elan.log")).find("\x01\x04\xC9lan"), std::string::npos);
}

// The file name made from an object's name is UTF-8, as the desktop names
// files: a file manager shows it as the name was typed.
TEST_F(ObjectFiles, AFileNameMadeFromAnAccentedNameIsUtf8)
{
    const struct
    {
        const char* name;
        const char* file;
    } cases[] = {
        {"Module \xC9lan 305", "Module \xC3\x89lan 305"},
        {"\x80 5/6|\x9C", "\xE2\x82\xAC 5-6I\xC5\x93"},
        {"Plain 1", "Plain 1"},
    };
    fs::create_directories(gadgets());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_TestGadget gadget;
        gadget.setName(c.name);
        const std::string first = gadgets() + "/" + c.file + ".gadget.xml";
        EXPECT_EQ(gadget.getUniqueFileName(), first);
        EXPECT_EQ(CatalogueFiles::fileStem(c.name), c.file);
        touch(first);
        EXPECT_EQ(gadget.getUniqueFileName(), gadgets() + "/" + c.file + "-v2.gadget.xml");
    }
}

// A Windows-1252 object file (its name and its texts in Windows-1252 bytes,
// the header declaring UTF-8) still loads with its letters, is listed by the
// folder's reader beside a UTF-8 file, and
// still holds its name: a new file of the same object takes the next name.
TEST_F(ObjectFiles, AFileWrittenBeforeInWindows1252StillLoadsAndIsFound)
{
    const C_TestGadget gadget = accented();
    fs::create_directories(gadgets());
    const std::string before = gadgets() + "/Module \xC9lan 305 \x80 \x9C.gadget.xml";
    {
        // Saved by Boost's own XML archive, which writes the bytes of the texts
        // as they are.
        std::ofstream out(before);
        boost::archive::xml_oarchive ar(out);
        ar << boost::serialization::make_nvp("object", gadget);
    }
    ASSERT_NE(TestSupport::readFile(before).find("\xE0 l&apos;ombre"), std::string::npos);
    ASSERT_NE(IndependentXml::readFile(before).m_Error, ""); // not the UTF-8 it declares

    C_TestGadget old;
    old.loadFromFile(before);
    EXPECT_TRUE(old == gadget);
    EXPECT_EQ(old.m_Comment, gadget.m_Comment);

    // Its name is taken: the same object saved anew takes the next one.
    const std::string next = gadget.getUniqueFileName();
    EXPECT_EQ(next, gadgets() + "/Module \xC3\x89lan 305 \xE2\x82\xAC \xC5\x93-v2.gadget.xml");
    C_TestGadget other = gadget;
    other.setName("Module \xC9lan 306");
    other.saveToFile(other.getUniqueFileName());

    std::vector<C_TestGadget*> objects;
    std::vector<std::string> failures;
    C_CatalogueFolderReader<C_TestGadget>::read(gadgets(), false, objects, failures);
    EXPECT_TRUE(failures.empty());
    std::vector<std::string> names;
    for (C_TestGadget* object : objects)
    {
        names.push_back(object->getName());
        delete object;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Module \xC9lan 305 \x80 \x9C", "Module \xC9lan 306"}));
}

// A UTF-8 file written by another program reads as its letters.
TEST_F(ObjectFiles, AUtf8FileOfAnotherProgramReadsAsItsLetters)
{
    fs::create_directories(gadgets());
    const std::string file = gadgets() + "/other.gadget.xml";
    TestSupport::writeFile(file, gadgetOfAnotherProgram("Soleira SL-425M \xC3\xA9t\xC3\xA9 \xE2\x82\xAC",
                                                        "\xC3\xA0 l&apos;ombre"));
    LoadNotes::take();
    C_TestGadget read;
    read.loadFromFile(file);
    EXPECT_EQ(read.getName(), "Soleira SL-425M \xE9t\xE9 \x80");
    EXPECT_EQ(read.m_Comment, "\xE0 l'ombre");
    EXPECT_EQ(LoadNotes::take(), "") << "every letter kept";
}

// A UTF-8 file whose texts hold letters that Windows-1252 lacks loads with
// "?" in their place, and the load tells it, in the designer's language, as
// it tells the values of a damaged file: the file, the letters lost and the
// texts that hold them, so that saving the object again loses nothing
// without a word. So wherever the file is read: opened alone, or listed with
// its folder at start-up.
TEST_F(ObjectFiles, LettersWindows1252LacksAreToldWithTheFileThatHoldsThem)
{
    fs::create_directories(gadgets());
    const std::string file = gadgets() + "/lodz.gadget.xml";
    // "Module Łódź" and "Usine de Łódź".
    TestSupport::writeFile(file, gadgetOfAnotherProgram("Module \xC5\x81\xC3\xB3" "d\xC5\xBA",
                                                        "Usine de \xC5\x81\xC3\xB3" "d\xC5\xBA"));
    const LocalizerStateGuard localizerState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        std::string told;
    } languages[] = {
        {"English", file + " holds characters that Orventa cannot keep, U+0141, U+017A: its texts hold the letters "
                           "of Western European languages only (Windows-1252) and no control characters. Each is "
                           "shown as \"?\" in \"Module "
                           "?\xF3" "d?\", \"Usine de ?\xF3" "d?\"; saving the object writes \"?\" in its place."},
        {"Francais", file + " contient des caract\xE8res qu'Orventa ne peut pas garder, U+0141, U+017A\xA0: ses "
                            "textes ne contiennent que les lettres des langues d'Europe de l'Ouest (Windows-1252) "
                            "et aucun caract\xE8re de contr\xF4le. "
                            "Chacun est montr\xE9 comme \xAB\xA0?\xA0\xBB dans \xAB\xA0Module ?\xF3" "d?\xA0\xBB, "
                            "\xAB\xA0Usine de ?\xF3" "d?\xA0\xBB\xA0; enregistrer l'objet \xE9" "crit \xAB\xA0?\xA0\xBB "
                            "\xE0 sa place."},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(std::string(l.language));
        LoadNotes::take();
        C_TestGadget read;
        read.loadFromFile(file);
        EXPECT_EQ(read.getName(), "Module ?\xF3" "d?");
        EXPECT_EQ(read.m_Comment, "Usine de ?\xF3" "d?");
        EXPECT_EQ(LoadNotes::take(), l.told);

        std::vector<C_TestGadget*> objects;
        std::vector<std::string> failures;
        C_CatalogueFolderReader<C_TestGadget>::read(gadgets(), false, objects, failures);
        EXPECT_EQ(objects.size(), 1u);
        for (C_TestGadget* object : objects)
            delete object;
        EXPECT_TRUE(failures.empty());
        EXPECT_EQ(LoadNotes::take(), l.told);
    }
}

// An object file that holds a control character that XML 1.0 cannot hold
// (U+0001, raw as another program may write it, or as a reference "&#2;"), in
// UTF-8 or in Windows-1252 bytes, loads with "?" in its place, and the load
// tells it as it tells a letter Windows-1252 lacks. Saved again, the file is
// well-formed for a reader that is no part of the program.
TEST_F(ObjectFiles, AControlCharacterOfAnObjectFileIsToldAndNeverWrittenAgain)
{
    fs::create_directories(gadgets());
    const LocalizerStateGuard localizerState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage(std::string("English"));
    const struct
    {
        const char* name;
        std::string fileName;
        std::string text;     // the comment as the file writes it
        std::string told;     // the characters named
        std::string kept;
    } cases[] = {
        {"UTF-8", "utf8.gadget.xml", "Toit\x01sud \xC3\xA9t\xC3\xA9", "a character that Orventa cannot keep, U+0001",
         "Toit?sud \xE9t\xE9"},
        {"Windows-1252", "windows.gadget.xml", "Toit\x01sud \xE9t\xE9", "a character that Orventa cannot keep, U+0001",
         "Toit?sud \xE9t\xE9"},
        {"ASCII, two characters", "ascii.gadget.xml", "Toit\x01sud\x1F", "characters that Orventa cannot keep, U+0001, U+001F",
         "Toit?sud?"},
        {"a character reference", "reference.gadget.xml", "Toit&#2;sud", "a character that Orventa cannot keep, U+0002",
         "Toit?sud"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string file = gadgets() + "/" + c.fileName;
        TestSupport::writeFile(file, gadgetOfAnotherProgram("Pump", c.text));
        LoadNotes::take();
        C_TestGadget read;
        read.loadFromFile(file);
        EXPECT_EQ(read.m_Comment, c.kept);
        const std::string told = LoadNotes::take();
        EXPECT_EQ(told.rfind(file + " holds " + c.told + ": its texts hold the letters of Western European "
                                 "languages only (Windows-1252) and no control characters.",
                             0),
                  0u)
            << told;
        EXPECT_NE(told.find("\"" + c.kept + "\""), std::string::npos) << told;

        read.saveToFile(file);
        const IndependentXml::C_Read saved = IndependentXml::readFile(file);
        EXPECT_EQ(saved.m_Error, "");
        EXPECT_EQ(saved.text("boost_serialization/object/m_Comment"),
                  C_CaracterSetConversions::windows1252ToUtf8(c.kept));
    }
}

// A binary object file or bundle (a damaged one, or one another program
// wrote) whose texts hold control characters that the
// texts cannot keep (NUL, U+0001) is read with "?" in their place, and the
// load tells it, in the designer's language, as the loads of XML object files
// tell it: the file, the characters and the texts as kept. The object read,
// saved as an XML object file (its editor's "save to file") or in the binary
// form again, reads back equal and without a word: nothing more is replaced.
TEST_F(ObjectFiles, AControlCharacterOfABinaryFileIsToldAndTheObjectSavedReadsBackEqual)
{
    const LocalizerStateGuard localizerState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    const TestSupport::EnglishAfterwards back;

    C_TestLog log;
    log.setName(std::string("Day\0one\x01", 8));
    log.m_Values = {3};
    const std::string logFile = m_Root.file("day.log");
    log.saveToBinaryFile(logFile);

    C_CommercialDatabaseBundle<C_TestGadget> bundle;
    bundle.m_Identifier = "Catalogue";
    bundle.m_Objects.resize(2);
    bundle.m_Objects[0].setName("Pump\x01");
    bundle.m_Objects[0].m_Comment = std::string("one\0two", 7);
    bundle.m_Objects[1].setName("Valve");
    const std::string bundleFile = m_Root.file("pumps.gadgets.bundle");
    bundle.saveToFile(bundleFile);

    const struct
    {
        const char* language;
        std::string logTold;
        std::string bundleTold;
    } languages[] = {
        {"English",
         logFile + " holds characters that Orventa cannot keep, U+0000, U+0001: its texts hold the letters of Western "
                   "European languages only (Windows-1252) and no control characters. Each is shown as \"?\" in "
                   "\"Day?one?\"; saving the object writes \"?\" in its place.",
         bundleFile + " holds characters that Orventa cannot keep, U+0001, U+0000: its texts hold the letters of "
                      "Western European languages only (Windows-1252) and no control characters. Each is shown as "
                      "\"?\" in \"Pump?\", \"one?two\"; saving the object writes \"?\" in its place."},
        {"Francais",
         logFile + " contient des caract\xE8res qu'Orventa ne peut pas garder, U+0000, U+0001\xA0: ses textes ne "
                   "contiennent que les lettres des langues d'Europe de l'Ouest (Windows-1252) et aucun caract\xE8re "
                   "de contr\xF4le. Chacun est montr\xE9 comme \xAB\xA0?\xA0\xBB dans \xAB\xA0" "Day?one?\xA0\xBB\xA0; "
                   "enregistrer l'objet \xE9" "crit \xAB\xA0?\xA0\xBB \xE0 sa place.",
         bundleFile + " contient des caract\xE8res qu'Orventa ne peut pas garder, U+0001, U+0000\xA0: ses textes ne "
                      "contiennent que les lettres des langues d'Europe de l'Ouest (Windows-1252) et aucun "
                      "caract\xE8re de contr\xF4le. Chacun est montr\xE9 comme \xAB\xA0?\xA0\xBB dans \xAB\xA0Pump?\xA0"
                      "\xBB, \xAB\xA0one?two\xA0\xBB\xA0; enregistrer l'objet \xE9" "crit \xAB\xA0?\xA0\xBB \xE0 sa "
                      "place."},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(std::string(l.language));
        LoadNotes::take();

        C_TestLog readLog;
        readLog.loadFromBinaryFile(logFile);
        EXPECT_EQ(readLog.getName(), "Day?one?");
        EXPECT_EQ(readLog.m_Values, log.m_Values);
        EXPECT_EQ(LoadNotes::take(), l.logTold);

        C_CommercialDatabaseBundle<C_TestGadget> readBundle;
        readBundle.loadFromFile(bundleFile);
        ASSERT_EQ(readBundle.m_Objects.size(), 2u);
        EXPECT_EQ(readBundle.m_Objects[0].getName(), "Pump?");
        EXPECT_EQ(readBundle.m_Objects[0].m_Comment, "one?two");
        EXPECT_EQ(readBundle.m_Objects[1].getName(), "Valve");
        EXPECT_EQ(LoadNotes::take(), l.bundleTold);

        // Saved again, in either form: read back equal, nothing told.
        readLog.saveToFile(m_Root.file("day.log.xml"));
        readLog.saveToBinaryFile(m_Root.file("again.log"));
        readBundle.m_Objects[0].saveToFile(m_Root.file("pump.gadget.xml"));
        C_TestLog logFromXml, logFromBinary;
        logFromXml.loadFromFile(m_Root.file("day.log.xml"));
        logFromBinary.loadFromBinaryFile(m_Root.file("again.log"));
        C_TestGadget pumpFromXml;
        pumpFromXml.loadFromFile(m_Root.file("pump.gadget.xml"));
        EXPECT_TRUE(logFromXml == readLog);
        EXPECT_TRUE(logFromBinary == readLog);
        EXPECT_TRUE(pumpFromXml == readBundle.m_Objects[0]);
        EXPECT_EQ(LoadNotes::take(), "");
    }
}

// A name whose file name, in UTF-8, is longer than the file system takes is
// told with the number of its letters that would fit: an accented letter
// takes two bytes of the file name.
TEST_F(ObjectFiles, ANameTooLongForAFileNameCountsTheBytesOfItsAccents)
{
    C_TestGadget gadget;
    const auto leafOf = [&gadget](const std::string& name) {
        gadget.setName(name);
        const std::string path = gadget.getUniqueFileName();
        return path.substr(path.rfind('/') + 1);
    };
    const std::string accented(130, '\xE9');
    const std::string accentedLeaf = leafOf(accented);
    EXPECT_EQ(accentedLeaf.size(), 260u + 11u);
    const std::string plain(300, 'G');
    const std::string plainLeaf = leafOf(plain);

    // The messages in the languages the program ships.
    const LocalizerStateGuard localizerState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage(std::string("English"));
    // (255 - 11) / 2 = 122 letters fit; one byte a letter, 244.
    const std::string told = C_TestGadget::nameTooLong(accented, accentedLeaf);
    EXPECT_NE(told.find(": the name is too long for a file name (130 characters, at most 122)"), std::string::npos)
        << told;
    const std::string plainTold = C_TestGadget::nameTooLong(plain, plainLeaf);
    EXPECT_NE(plainTold.find(": the name is too long for a file name (300 characters, at most 244)"), std::string::npos)
        << plainTold;
    EXPECT_EQ(C_TestGadget::nameTooLong(std::string(122, '\xE9'), leafOf(std::string(122, '\xE9'))), "");
}
