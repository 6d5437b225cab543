/*
 * Tests the climate and country classes, which tie a numeric code to a name and, for climates, to
 * monthly series of twelve values. Setting a code picks the name and series; the static lookups go
 * back from a name to its code, ignoring letter case and accepting English or French. The last
 * tests also drive the names table directly, with the shipped files and with small ones written
 * for the purpose. The name tables, the language preference and the current directory are shared
 * by the whole process, so tests that change them put them back.
 */
#include "SolarFixture.h"
#include "model/solar/C_Climate.h"
#include "model/solar/C_Country.h"
#include "model/solar/C_CodeNamesTable.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_CheckedXmlIArchive.h"
#include "foundation/C_ZarkelException.h"
#include "platform/Platform.h"
#include "support/IndependentXml.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/filesystem.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

namespace
{
class Climate : public SolarTest
{
};
class Country : public SolarTest
{
};

// The tests run from build/bin, so the shipped names of the default language
// are read from build/Data.

TEST_F(Climate, DefaultConstructionHasNoCodeAndZeroSeries)
{
    C_Climate c;
    // This value means "no code", so 0 remains free as a real climate code.
    EXPECT_EQ(c.getCode(), 0xFFFFFFFFu);
    EXPECT_TRUE(c.getName().empty());
    EXPECT_EQ(c.getRainData(), std::vector<double>(12, 0.0));
    EXPECT_EQ(c.getLinkTroubleData(), std::vector<double>(12, 0.0));
}

TEST_F(Climate, CodesSelectTheirDefaultTables)
{
    C_Climate c;
    c.setCode(1);
    // Samples several series at different positions for two codes, so that a swapped table or a
    // shifted month is likely to show.
    EXPECT_DOUBLE_EQ(c.getAirTemperatureData()[0], 9.33);
    EXPECT_DOUBLE_EQ(c.getGlobalInsolationData()[6], 169.99);
    EXPECT_DOUBLE_EQ(c.getRainData()[11], 79.16);
    c.setCode(6);
    EXPECT_DOUBLE_EQ(c.getAirTemperatureData()[1], -24.62);
    EXPECT_DOUBLE_EQ(c.getSolarFractionData()[11], 0.07);
    EXPECT_DOUBLE_EQ(c.getMonthInsolationData()[4], 468.07);

    C_Climate zero, seven;
    zero.setCode(0);
    seven.setCode(7);
    // Codes 0 and 7 are separate codes that share the same figures.
    EXPECT_EQ(zero.getAirTemperatureData(), seven.getAirTemperatureData());
    EXPECT_EQ(zero.getDiffuseRadiationData(), seven.getDiffuseRadiationData());
    EXPECT_EQ(zero.getRainData(), seven.getRainData());
    // These four series have no default figures: they stay at zero for each of the eight codes,
    // while the name is filled in.
    for (unsigned int code = 0; code < 8; ++code)
    {
        C_Climate k;
        k.setCode(code);
        EXPECT_EQ(k.getWaterTemperatureData(), std::vector<double>(12, 0.0)) << code;
        EXPECT_EQ(k.getParameter_cData(), std::vector<double>(12, 0.0)) << code;
        EXPECT_EQ(k.getParameter_aData(), std::vector<double>(12, 0.0)) << code;
        EXPECT_EQ(k.getParameter_D10Data(), std::vector<double>(12, 0.0)) << code;
        EXPECT_FALSE(k.getName().empty()) << code;
    }
}

TEST_F(Climate, UnknownCodeKeepsSeriesAndGetsAnEmptyName)
{
    C_Climate c;
    c.setCode(3);
    const std::vector<double> before = c.getRainData();
    c.setCode(12);
    // A code without a table leaves the previous figures in place instead of clearing them.
    EXPECT_EQ(c.getRainData(), before);
    EXPECT_TRUE(c.getName().empty());
    // Asking for code 12 has left an entry in the static names table, and the lookup finds it. It
    // is removed next, or a test that counts eight names could see a ninth.
    EXPECT_EQ(C_Climate::getCodeFromName(""), 12u);
    C_Climate::ms_ClimateNames.erase(12); // leave the shared table as shipped
}

TEST_F(Climate, NameLookupIgnoresLetterCase)
{
    const unsigned int code = C_Climate::getCodeFromName("Tropical");
    C_Climate c;
    c.setCode(code);
    EXPECT_EQ(C_Climate::getCodeFromName("tRoPiCaL"), code);
    // Written as try and catch because the message is checked too; FAIL ends the test if nothing
    // is thrown.
    try
    {
        C_Climate::getCodeFromName("Lunar");
        FAIL();
    }
    catch (const C_ZarkelException& e)
    {
        // rfind from position 0 returns 0 only when the text starts with this prefix, so the rest
        // of the message is left open.
        EXPECT_EQ(std::string(e.what()).rfind("Climate : Lunar", 0), 0u);
    }
    const auto& names = C_Climate::getClimateNamesList();
    EXPECT_EQ(names.size(), 8u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST_F(Climate, CopiesFollowTheCodeAndEqualityComparesCodes)
{
    C_Climate source;
    C_Climate copyOfDefault(source);
    // The original has twelve zeros, but its copy has an empty series: the copy gets its figures
    // through the code, not from the source object.
    EXPECT_TRUE(copyOfDefault.getRainData().empty()); // no table for the "no code" value

    C_Climate a, b;
    a.setCode(3);
    b.setCode(12);
    const std::vector<double> three = a.getRainData();
    // Takes over code 12, which has no table, so the figures of code 3 remain. The two objects
    // then compare equal, since equality looks at the code alone.
    a = b;
    EXPECT_EQ(a.getRainData(), three);
    EXPECT_TRUE(a == b);
    // Removes the entry that setting code 12 added to the shared table.
    C_Climate::ms_ClimateNames.erase(12);
}

TEST_F(Climate, ArchiveKeepsTheCodeAndTakesTheCurrentName)
{
    C_Climate c;
    c.setCode(2);
    std::stringstream s;
    {
        // The archive writes its closing tags when it is destroyed, so this block must end before
        // the text is read from the stream.
        boost::archive::xml_oarchive out(s);
        out << boost::serialization::make_nvp("m_Climate", c);
    }
    std::string text = s.str();
    const std::string name = c.getName();
    const std::size_t at = text.find("<m_Name>" + name + "</m_Name>");
    ASSERT_NE(at, std::string::npos);
    // Replaces the whole element: 8 characters of opening tag, the name, and 9 of closing tag. The
    // archive now looks as if it had been saved in another language.
    text.replace(at, 8 + name.size() + 9, "<m_Name>Autre langue</m_Name>");
    std::istringstream in(text);
    boost::archive::xml_iarchive ar(in);
    C_Climate loaded;
    ar >> boost::serialization::make_nvp("m_Climate", loaded);
    EXPECT_EQ(loaded.getCode(), 2u);
    // The stored text is passed over; the name comes from the current table through code 2.
    EXPECT_EQ(loaded.getName(), name);
    EXPECT_EQ(loaded.getRainData(), c.getRainData());
}

TEST_F(Country, DefaultAndLookups)
{
    C_Country c;
    EXPECT_EQ(c.getCode(), 0xFFFFFFFFu);
    EXPECT_TRUE(c.getName().empty());
    const unsigned int france = C_Country::getCodeFromName("France");
    EXPECT_EQ(C_Country::getCodeFromName("FRANCE"), france);
    c.setCode(france);
    EXPECT_EQ(c.getName(), "France");
    try
    {
        C_Country::getCodeFromName("Atlantis");
        FAIL();
    }
    catch (const C_ZarkelException& e)
    {
        // Here the complete message is fixed, so a change of wording has to be made in both
        // places.
        EXPECT_STREQ(e.what(), "Country : Atlantis is not in known country list");
    }
    const auto& names = C_Country::getCountryNamesList();
    // A lower bound, so that countries can be added without touching the test.
    EXPECT_GE(names.size(), 67u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST_F(Country, CopyTakesTheTableName)
{
    C_Country a;
    a.setCode(C_Country::getCodeFromName("France"));
    C_Country b(a);
    EXPECT_EQ(b.getName(), "France");
    EXPECT_TRUE(a == b);
}

TEST_F(Country, ConvertsTheOlderCountryList)
{
    TestSupport::TemporaryDirectory root;
    // The converter takes no path and works from the current directory, so bin and Data are laid
    // out side by side as in the build tree.
    boost::filesystem::create_directories(root.file("bin"));
    boost::filesystem::create_directories(root.file("Data/Tavrell/OldBDD"));
    // The third field is the name and the row number becomes the code. The byte F4 is an o with
    // circumflex in Latin-1, which tests the change of encoding.
    TestSupport::writeFile(root.file("Data/Tavrell/OldBDD/CountryList.csv"),
                           "a;b;Alpha\nc;d;C\xF4te d'Ivoire\ne;f;Gamma\n");
    const std::string here = Platform::currentDirectory();
    ASSERT_TRUE(Platform::changeDirectory(root.file("bin")));
    EXPECT_NO_THROW(C_Country::convertCSVCountryList());
    // A row without a third field must be refused.
    TestSupport::writeFile(root.file("Data/Tavrell/OldBDD/CountryList.csv"), "a;b\n");
    // Read before the failing call, to have the good output to compare with afterwards.
    const std::string written = TestSupport::readFile(root.file("Data/Tavrell/CountryNames.xml"));
    EXPECT_THROW(C_Country::convertCSVCountryList(), C_ZarkelException);
    // Back before the assertions that follow, since other tests find the shipped names relative to
    // the current directory.
    ASSERT_TRUE(Platform::changeDirectory(here));

    EXPECT_EQ(TestSupport::readFile(root.file("Data/Tavrell/CountryNames.xml")), written); // untouched by the failure
    std::istringstream in(written);
    C_CheckedXmlIArchive ar(in);
    std::map<unsigned int, std::string> names;
    ar >> boost::serialization::make_nvp("CountryNames", names);
    // Reading through the checked archive gives the names back in Latin-1, whereas the file itself
    // holds UTF-8, as the last check shows.
    const std::map<unsigned int, std::string> expected{{0, "Alpha"}, {1, "C\xF4te d'Ivoire"}, {2, "Gamma"}};
    EXPECT_EQ(names, expected);
    // The list is the UTF-8 its header declares: any XML reader reads its names.
    const IndependentXml::C_Read read = IndependentXml::read(written);
    EXPECT_EQ(read.m_Error, "");
    EXPECT_TRUE(read.holds("C\xC3\xB4te d'Ivoire"));
}
} // namespace

// A station file names its country and climate in the language it was
// written in; the codes are the same in every language, so that each name is
// found whatever the language of the program. A table read in French finds
// the English names, one read in English the French ones; a name of no
// language is still refused.
TEST_F(Country, ANameIsFoundInEitherLanguage)
{
    const std::string savedLanguage = C_OrventaPreferences::getLanguage();
    // The literals are split after each \xE9 because d and e are hexadecimal digits and would be
    // taken into the escape.
    const struct
    {
        const char* language;
        const char* file;
        const char* element;
        const char* name;
        bool found;
        unsigned int code;
    } cases[] = {
        {"English", "CountryNames.xml", "CountryNames", "Allemagne", true, 26},
        {"English", "CountryNames.xml", "CountryNames", "ALLEMAGNE", true, 26},
        {"Francais", "CountryNames.xml", "CountryNames", "Germany", true, 26},
        {"Francais", "CountryNames.xml", "CountryNames", "Allemagne", true, 26},
        {"English", "ClimateNames.xml", "ClimateNames", "M\xE9" "diterran\xE9" "en", true, 3},
        {"Francais", "ClimateNames.xml", "ClimateNames", "Mediterranean", true, 3},
        {"Francais", "CountryNames.xml", "CountryNames", "Atlantis", false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + " " + c.name);
        C_OrventaPreferences::setLanguage(c.language);
        // Built anew after the language is set, so that it loads under that language and carries
        // nothing over from the previous case.
        C_CodeNamesTable table(c.file, c.element);
        table.ensureLoaded();
        // An arbitrary marker: a failed search must leave the caller's variable as it was.
        unsigned int code = 12345;
        EXPECT_EQ(table.findCodeInAnyLanguage(c.name, code), c.found);
        EXPECT_EQ(code, c.found ? c.code : 12345u);
    }
    // Restored before the lookups below, which then run in the program's own language.
    C_OrventaPreferences::setLanguage(savedLanguage);

    // The program's own lookups, as the station import calls them.
    EXPECT_EQ(C_Country::getCodeFromName("Allemagne"), C_Country::getCodeFromName("Germany"));
    // The table above was given Latin-1 directly; this lookup is given the local character set,
    // hence the conversion.
    EXPECT_EQ(C_Climate::getCodeFromName(C_CaracterSetConversions::Latin1ToLocal("M\xE9" "diterran\xE9" "en")),
              C_Climate::getCodeFromName("Mediterranean"));
}

namespace
{
void writeCodeNames(const std::string& path, const std::map<unsigned int, std::string>& names)
{
    std::ofstream out(path);
    // Declared after the stream and so destroyed before it: the closing tags are written while the
    // file is still open, and the file is complete on return.
    boost::archive::xml_oarchive ar(out);
    ar << boost::serialization::make_nvp("ClimateNames", names);
}
} // namespace

// French calls code 1 "Cold", which is code 0 in English: a station file
// naming "Cold", in any letter case, reads as one code whatever the language
// of the program; a names file replaced while the program runs is read again.
TEST_F(Climate, ANameIsOneCodeWhateverTheLanguageAndTheFileIsReadAgainWhenItChanges)
{
    TestSupport::TemporaryDirectory root;
    boost::filesystem::create_directories(root.file("bin"));
    const std::string languages = root.file("Data/Tavrell/Language");
    boost::filesystem::create_directories(languages + "/English");
    boost::filesystem::create_directories(languages + "/Francais");
    // "Cold" is 0 in English and 1 in French on purpose, to force a choice between the two tables.
    writeCodeNames(languages + "/English/ClimateNames.xml", {{0, "Cold"}, {1, "Warm"}});
    writeCodeNames(languages + "/Francais/ClimateNames.xml", {{0, "Froid"}, {1, "Cold"}});
    const std::string savedLanguage = C_OrventaPreferences::getLanguage();
    const std::string here = Platform::currentDirectory();
    ASSERT_TRUE(Platform::changeDirectory(root.file("bin")));
    const struct
    {
        const char* name;
        // "Cold" must give 0 in both rounds, so the English meaning wins even when the program
        // runs in French. "froid" can come only from the French file and "wARM" only from the
        // English one.
        unsigned int code;
    } cases[] = {{"Cold", 0}, {"COLD", 0}, {"froid", 0}, {"wARM", 1}};
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        C_OrventaPreferences::setLanguage(language);
        C_CodeNamesTable table("ClimateNames.xml", "ClimateNames");
        table.ensureLoaded();
        for (const auto& c : cases)
        {
            unsigned int code = 12345;
            EXPECT_TRUE(table.findCodeInAnyLanguage(c.name, code)) << c.name;
            EXPECT_EQ(code, c.code) << c.name;
        }
        unsigned int code = 12345;
        // Not in either file yet. This also makes the table consult its files before they change.
        EXPECT_FALSE(table.findCodeInAnyLanguage("Ti\xE8" "de", code));
        // The same table object is used after the file is replaced, so the name can be found only
        // if the file is read again.
        writeCodeNames(languages + "/Francais/ClimateNames.xml", {{0, "Froid"}, {1, "Cold"}, {2, "Ti\xE8" "de"}});
        // C8 is the capital of E8 in Latin-1: ignoring letter case has to cover accented letters
        // as well.
        EXPECT_TRUE(table.findCodeInAnyLanguage("TI\xC8" "DE", code));
        EXPECT_EQ(code, 2u);
        // Takes the third name out again, or the next round would find it too early.
        writeCodeNames(languages + "/Francais/ClimateNames.xml", {{0, "Froid"}, {1, "Cold"}});
    }
    // Leaves the temporary tree before it goes out of scope and returns to where the shipped files
    // are found.
    ASSERT_TRUE(Platform::changeDirectory(here));
    C_OrventaPreferences::setLanguage(savedLanguage);
}
