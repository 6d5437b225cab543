// The lookup of a name in the lists of every language: one rule for the
// catalogue's type and manufacturer lists and for the climate and country
// names, an answer that does not depend on the current language, and files
// read again as soon as they change.

#include "catalogue/NamesInAnyLanguage.h"

#include "CatalogueTestKinds.h"
#include "support/TestSupport.h"

#include <boost/archive/xml_oarchive.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{
using NamesInAnyLanguage::Form;

const std::vector<std::string> LANGUAGES{"English", "Francais"};

// A list of code -> name, as the climate and country names are written.
void writeCodeNames(const std::string& path, const std::map<unsigned int, std::string>& names)
{
    std::ofstream out(path);
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("Names", names);
}

class NamesInAnyLanguageTest : public ::testing::Test
{
protected:
    NamesInAnyLanguageTest()
    {
        boost::filesystem::create_directories(m_Root.file("English"));
        boost::filesystem::create_directories(m_Root.file("Francais"));
    }

    std::string english(const std::string& file) const { return m_Root.file("English/" + file); }
    std::string french(const std::string& file) const { return m_Root.file("Francais/" + file); }

    bool find(const std::string& name, unsigned int& id,
              const NamesInAnyLanguage::HeldNames& held = NamesInAnyLanguage::HeldNames()) const
    {
        return NamesInAnyLanguage::find(m_Root.path(), LANGUAGES, "TypesList.xml", "types_list", Form::NAME_TO_ID,
                                        held, name, id);
    }

    TestSupport::TemporaryDirectory m_Root;
};

// Held names as a list of (name, id).
NamesInAnyLanguage::HeldNames heldNames(const std::map<std::string, unsigned int>& names)
{
    return [names](const NamesInAnyLanguage::Visit& visit) {
        for (const auto& entry : names)
            visit(entry.first, entry.second);
    };
}
} // namespace

// English calls id 2 "Poly", French calls id 1 "Poly" (and id 2 "Mono"):
// written in a file, "Poly" is one id whatever the language of the program,
// the one of the list in memory included. A name equal as written comes
// before one equal letter case aside; among equal names the smallest id.
TEST_F(NamesInAnyLanguageTest, OneIdForANameWhateverTheCurrentLanguage)
{
    const std::map<std::string, unsigned int> englishList{{"Mono", 1}, {"Poly", 2}, {"Alpha", 0}, {"alpha", 5},
                                                          {"\xC9t\xE9", 3}};
    const std::map<std::string, unsigned int> frenchList{{"Poly", 1}, {"Mono", 2}, {"Amorphe", 4}};
    CatalogueTest::writeList(english("TypesList.xml"), "types_list", englishList);
    CatalogueTest::writeList(french("TypesList.xml"), "types_list", frenchList);
    const struct
    {
        const char* name;
        bool found;
        unsigned int id;
    } cases[] = {
        {"Poly", true, 1},
        {"POLY", true, 1},
        {"mono", true, 1},
        {"Amorphe", true, 4},
        {"AMORPHE", true, 4},
        {"alpha", true, 5},    // as written
        {"ALPHA", true, 0},    // "Alpha" and "alpha" letter case aside: the smaller id
        {"\xE9T\xC9", true, 3}, // accented capitals of Windows-1252
        {"Poly ", false, 0},   // blanks are part of the name
        {"Perovskite", false, 0},
    };
    for (const auto& held : {englishList, frenchList, std::map<std::string, unsigned int>()})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + ", held " + std::to_string(held.size()));
            unsigned int id = 99;
            EXPECT_EQ(find(c.name, id, heldNames(held)), c.found);
            EXPECT_EQ(id, c.found ? c.id : 99u);
        }

    // Names held in memory alone count too, by the same rule.
    unsigned int id = 99;
    EXPECT_TRUE(find("sample TYPE", id, heldNames({{"Sample type", 7}})));
    EXPECT_EQ(id, 7u);
}

// The code -> name files of the climates and countries, by the same rule.
TEST_F(NamesInAnyLanguageTest, CodeNamesFollowTheSameRule)
{
    writeCodeNames(english("Names.xml"), {{0, "Cold"}, {1, "Warm"}});
    writeCodeNames(french("Names.xml"), {{0, "Froid"}, {1, "Cold"}, {2, "M\xE9" "diterran\xE9" "en"}});
    const struct
    {
        const char* name;
        unsigned int code;
    } cases[] = {{"cold", 0}, {"FROID", 0}, {"Warm", 1}, {"M\xC9" "DITERRAN\xC9" "EN", 2}};
    for (const auto& c : cases)
    {
        unsigned int code = 99;
        EXPECT_TRUE(NamesInAnyLanguage::find(m_Root.path(), LANGUAGES, "Names.xml", "Names", Form::ID_TO_NAME,
                                             NamesInAnyLanguage::HeldNames(), c.name, code))
            << c.name;
        EXPECT_EQ(code, c.code) << c.name;
    }
}

// A list replaced while the program runs is read again: rewritten in place
// with the same length, damaged (it then names nothing), mended, removed.
TEST_F(NamesInAnyLanguageTest, AListIsReadAgainWheneverItsFileChanges)
{
    CatalogueTest::writeList(english("TypesList.xml"), "types_list", {{"Pump", 1}});
    unsigned int id = 99;
    EXPECT_TRUE(find("Pump", id));
    EXPECT_EQ(id, 1u);
    EXPECT_FALSE(find("Fans", id));

    CatalogueTest::writeList(english("TypesList.xml"), "types_list", {{"Fans", 2}});
    EXPECT_FALSE(find("Pump", id));
    EXPECT_TRUE(find("Fans", id));
    EXPECT_EQ(id, 2u);

    TestSupport::writeFile(english("TypesList.xml"), "<?xml version=\"1.0\"?>\n<boost_serialization signature=");
    id = 99;
    EXPECT_FALSE(find("Fans", id));
    EXPECT_EQ(id, 99u);

    CatalogueTest::writeList(french("TypesList.xml"), "types_list", {{"Ventilateurs", 2}});
    CatalogueTest::writeList(english("TypesList.xml"), "types_list", {{"Fans", 2}});
    EXPECT_TRUE(find("ventilateurs", id));
    EXPECT_TRUE(find("Fans", id));

    boost::filesystem::remove(english("TypesList.xml"));
    EXPECT_FALSE(find("Fans", id));
    EXPECT_TRUE(find("Ventilateurs", id));

    // A list last changed an hour ago, then rewritten in place with the same
    // length.
    CatalogueTest::writeList(english("TypesList.xml"), "types_list", {{"Pump", 1}});
    boost::filesystem::last_write_time(english("TypesList.xml"), std::time(nullptr) - 3600);
    EXPECT_TRUE(find("Pump", id));
    EXPECT_TRUE(find("Pump", id));
    CatalogueTest::writeList(english("TypesList.xml"), "types_list", {{"Pomp", 1}});
    EXPECT_FALSE(find("Pump", id));
    EXPECT_TRUE(find("Pomp", id));
}

TEST(NamesInAnyLanguage, FoldsTheUpperCaseLettersOfWindows1252)
{
    EXPECT_EQ(NamesInAnyLanguage::folded("AZaz09 -"), "azaz09 -");
    // \xC0-\xDE but the multiplication sign \xD7; S, OE, Z with caron or
    // ligature and Y with diaeresis.
    EXPECT_EQ(NamesInAnyLanguage::folded("\xC0\xC9\xD6\xD7\xD8\xDE\xDF\xFF"), "\xE0\xE9\xF6\xD7\xF8\xFE\xDF\xFF");
    EXPECT_EQ(NamesInAnyLanguage::folded("\x8A\x8C\x8E\x9F"), "\x9A\x9C\x9E\xFF");
}
