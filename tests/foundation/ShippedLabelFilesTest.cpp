// The shipped label files: every one loads in every language, both languages
// hold the same keys per file, and every label key named in the sources exists
// in every language.

#include "foundation/I_StringsLocalizer.h"

#include "LocalizerStateGuard.h"
#include "support/IndependentXml.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = boost::filesystem;

using KeySet = std::set<std::string>;

class KeyReader : public I_StringsLocalizer
{
public:
    explicit KeyReader(const std::string& fileName) : I_StringsLocalizer(fileName) {}
    KeySet keys() const
    {
        KeySet result;
        for (const auto& entry : m_Strings)
            result.insert(entry.first);
        return result;
    }
};

// The label files of a language folder: the archives whose object is a
// "labels_list" (the folder may also hold lists of other kinds).
std::set<std::string> labelFilesOf(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".xml" &&
            TestSupport::readFile(entry.path().string()).find("\n<labels_list ") != std::string::npos)
            names.insert(entry.path().filename().string());
    return names;
}

// Every "LABEL_..." string literal of the program's and the library's sources.
// A literal ending in "_" is the prefix of keys composed at run time, not a key.
std::map<std::string, std::string> keysNamedInSources()
{
    const std::regex literal("\"(LABEL_[A-Z0-9_]+)\"");
    std::map<std::string, std::string> keys; // key -> first file naming it
    for (const char* folder : {"foundation", "screens", "app", "catalogue", "model"})
    {
        const fs::path root = fs::path(ORVENTA_SOURCE_DIR) / folder;
        if (!fs::exists(root))
            continue;
        for (fs::recursive_directory_iterator it(root), end; it != end; ++it)
        {
            const std::string extension = it->path().extension().string();
            if (extension != ".cpp" && extension != ".h" && extension != ".hpp")
                continue;
            const std::string text = TestSupport::readFile(it->path().string());
            for (std::sregex_iterator m(text.begin(), text.end(), literal), none; m != none; ++m)
            {
                const std::string key = (*m)[1];
                if (key.back() != '_')
                    keys.emplace(key, fs::relative(it->path(), ORVENTA_SOURCE_DIR).string());
            }
        }
    }
    return keys;
}
} // namespace

TEST(ShippedLabelFiles, EveryLanguageLoadsTheSameKeysAndEveryKeyTheCodeReads)
{
    LocalizerStateGuard savedState;
    const std::string languageDirectory = TestSupport::dataPath("Tavrell/Language");
    I_StringsLocalizer::initialize(languageDirectory);
    const std::vector<std::string> languages = I_StringsLocalizer::getLanguageList();
    ASSERT_EQ(languages, (std::vector<std::string>{"English", "Francais"}));

    // language -> label file -> keys, loaded through the localizer.
    std::map<std::string, std::map<std::string, KeySet>> keys;
    for (const std::string& language : languages)
    {
        I_StringsLocalizer::setLanguage(language);
        const std::set<std::string> files = labelFilesOf(fs::path(languageDirectory) / language);
        EXPECT_EQ(files.count("StandartLabels.xml"), 1u) << language;
        for (const std::string& file : files)
        {
            KeyReader reader(file);
            keys[language][file] = reader.keys();
            EXPECT_FALSE(keys[language][file].empty()) << language << "/" << file;
        }
    }

    const auto& reference = keys[languages.front()];
    for (const std::string& language : languages)
    {
        for (const auto& file : reference)
        {
            const auto other = keys[language].find(file.first);
            if (other == keys[language].end())
            {
                ADD_FAILURE() << file.first << " is missing in " << language;
                continue;
            }
            for (const std::string& key : file.second)
                EXPECT_EQ(other->second.count(key), 1u) << key << " of " << file.first << " is missing in " << language;
            for (const std::string& key : other->second)
                EXPECT_EQ(file.second.count(key), 1u)
                    << key << " of " << file.first << " in " << language << " is missing in " << languages.front();
        }
        for (const auto& file : keys[language])
            EXPECT_EQ(reference.count(file.first), 1u) << file.first << " of " << language << " is missing in "
                                                       << languages.front();
    }

    for (const auto& named : keysNamedInSources())
        for (const std::string& language : languages)
        {
            bool found = false;
            for (const auto& file : keys[language])
                found = found || file.second.count(named.first) == 1;
            EXPECT_TRUE(found) << named.first << " (read in " << named.second << ") is in no label file of "
                               << language;
        }
}

namespace
{
// The words of an UTF-8 text, lower-cased (ASCII letters only; any other
// character, accented letters included, splits words).
std::vector<std::string> asciiWords(const std::string& text)
{
    std::vector<std::string> words(1);
    for (char c : text)
    {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            words.back() += static_cast<char>(c | 0x20);
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

// The first accented letter of an UTF-8 text (U+00C0 to U+017F, the
// multiplication and division signs aside), or "" when there is none. Units and
// signs (degree, superscript two, euro) are no letters.
std::string firstAccentedLetter(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const unsigned char next = static_cast<unsigned char>(text[i + 1]);
        if (lead < 0xC3 || lead > 0xC5 || (next & 0xC0) != 0x80)
            continue;
        const unsigned int code = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
        if (code >= 0xC0 && code != 0xD7 && code != 0xF7)
            return text.substr(i, 2);
    }
    return "";
}
} // namespace

namespace
{
// Calls check(file, line number, text) for every text a user reads in the
// label files of a language (the keys, LABEL_..., TOOLTIP_... or a number,
// are not read); returns how many there were.
template <class Check> int forEachText(const std::string& language, Check check)
{
    const fs::path folder = fs::path(ORVENTA_SOURCE_DIR) / "data/Tavrell/Language" / language;
    const std::regex key("^(LABEL|TOOLTIP)_[A-Z0-9_]+$|^[0-9]+$");
    int texts = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        if (entry.path().extension() != ".tsv")
            continue;
        std::istringstream lines(TestSupport::readFile(entry.path().string()));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number)
        {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string text;
            while (std::getline(fields, text, '\t'))
            {
                if (std::regex_match(text, key))
                    continue;
                ++texts;
                check(entry.path().filename().string(), number, text);
            }
        }
    }
    return texts;
}
} // namespace

// The English label and list sources hold no French text: no accented letter
// and none of the French words that an untranslated text carries (articles,
// prepositions, words of the trade, French bodies, the gallicism "edition" for
// editing). English words that French shares ("site", "page", "type") are not
// listed, so that the check never flags a sound English text.
TEST(ShippedLabelFiles, EnglishTextsHoldNoFrench)
{
    static const std::set<std::string> FRENCH = {
        "de", "du", "des", "le", "la", "les", "et", "ou", "une", "pour", "avec", "sans", "dans", "sur", "aux",
        "est", "sont", "cette", "ces", "au", "oui", "annuler", "fermer", "enregistrer", "charger", "fichier",
        "fichiers", "onduleur", "onduleurs", "champ", "champs", "besoins", "puissance", "tension", "courant",
        "rendement", "taux", "prix", "aide", "aides", "mois", "jour", "jours", "heure", "heures", "annee",
        "exemple", "departement", "ademe", "edition"};
    const int texts = forEachText("English", [](const std::string& file, int, const std::string& text) {
        const std::string where = file + ": " + text;
        EXPECT_EQ(firstAccentedLetter(text), "") << where;
        for (const std::string& word : asciiWords(text))
            EXPECT_EQ(FRENCH.count(word), 0u) << "\"" << word << "\" in " << where;
    });
    EXPECT_GT(texts, 500);
}

namespace
{
// The places in an UTF-8 French text where a sign is not held to its word by
// a no-break space (U+00A0, or the narrow U+202F): ":", ";", "?", "!" and the
// closing quote (U+00BB) want one before them, the opening quote (U+00AB)
// one after it. French sets these signs apart from their word by a space that
// never breaks, so that no line begins with ":" or a closing quote, nor ends
// with an opening quote. A closing sign that opens the text holds to no word,
// nor does an opening quote that ends it. Each place is told with the text
// around it.
std::vector<std::string> signsNotHeldByANoBreakSpace(const std::string& text)
{
    static const std::string NO_BREAK = "\xC2\xA0";
    static const std::string NARROW_NO_BREAK = "\xE2\x80\xAF";
    static const std::string OPENING_QUOTE = "\xC2\xAB";
    static const std::string CLOSING_QUOTE = "\xC2\xBB";
    const auto noBreakEndsAt = [&text](std::size_t end) {
        return (end >= 2 && text.compare(end - 2, 2, NO_BREAK) == 0) ||
               (end >= 3 && text.compare(end - 3, 3, NARROW_NO_BREAK) == 0);
    };
    const auto noBreakStartsAt = [&text](std::size_t start) {
        return text.compare(start, 2, NO_BREAK) == 0 || text.compare(start, 3, NARROW_NO_BREAK) == 0;
    };
    std::vector<std::string> places;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        bool held = true;
        if (text.compare(i, 2, OPENING_QUOTE) == 0)
            held = i + 2 == text.size() || noBreakStartsAt(i + 2);
        else if (std::string(":;?!").find(text[i]) != std::string::npos || text.compare(i, 2, CLOSING_QUOTE) == 0)
            held = i == 0 || noBreakEndsAt(i);
        if (!held)
            places.push_back(text.substr(i >= 12 ? i - 12 : 0, 16));
    }
    return places;
}
} // namespace

// Every French text, the labels and the user manual, holds ":", ";", "?",
// "!" and its quotes to their words by a no-break space: an ordinary space
// there lets the sign wrap alone onto the next line of a message, a notice or
// a page, and a sign glued to its word is no French.
TEST(ShippedLabelFiles, FrenchTextsHoldTheirHighSignsAndQuotesByANoBreakSpace)
{
    const auto check = [](const std::string& file, int line, const std::string& text) {
        for (const std::string& place : signsNotHeldByANoBreakSpace(text))
            ADD_FAILURE() << file << ", line " << line << ": \"" << place << "\"";
    };
    const int texts = forEachText("Francais", check);
    EXPECT_GT(texts, 500);

    const fs::path manualPath = fs::path(ORVENTA_SOURCE_DIR) / "data/tools/manual/Doc_Orventa_Fr.txt";
    std::istringstream manual(TestSupport::readFile(manualPath.string()));
    std::string line;
    int number = 0;
    while (std::getline(manual, line))
        check(manualPath.filename().string(), ++number, line);
    EXPECT_GT(number, 50);
}

namespace
{
// The places in an UTF-8 English text where ":", ";", "?" or "!" follows a
// blank (a space or a no-break space): English sets these signs against the
// word before them. Each place is told with the text around it.
std::vector<std::string> highSignsAfterABlank(const std::string& text)
{
    static const std::string NO_BREAK = "\xC2\xA0";
    std::vector<std::string> places;
    for (std::size_t i = 1; i < text.size(); ++i)
    {
        if (std::string(":;?!").find(text[i]) == std::string::npos)
            continue;
        if (text[i - 1] == ' ' || text[i - 1] == '\t' || (i >= 2 && text.compare(i - 2, 2, NO_BREAK) == 0))
            places.push_back(text.substr(i >= 12 ? i - 12 : 0, 14));
    }
    return places;
}
} // namespace

// Every English text sets ":", ";", "?" and "!" against the word before
// them: "Latitude:", never "Latitude :".
TEST(ShippedLabelFiles, EnglishTextsPutNoSpaceBeforeTheirHighSigns)
{
    EXPECT_EQ(highSignsAfterABlank("Latitude :"), std::vector<std::string>{"Latitude :"});
    EXPECT_EQ(highSignsAfterABlank("%1%\xC2\xA0: %2% ; ok ?").size(), 3u);
    EXPECT_EQ(highSignsAfterABlank("Latitude: 45; 5? Yes! 10:30, a :-) ...").size(), 1u);
    EXPECT_TRUE(highSignsAfterABlank(": first").empty());
    const int texts = forEachText("English", [](const std::string& file, int line, const std::string& text) {
        for (const std::string& place : highSignsAfterABlank(text))
            ADD_FAILURE() << file << ", line " << line << ": \"" << place << "\"";
    });
    EXPECT_GT(texts, 500);
}

// The check itself.
TEST(ShippedLabelFiles, NoBreakSpaceCheckFlagsOrdinaryAndMissingSpaces)
{
    const struct
    {
        const char* text;
        std::size_t places;
    } cases[] = {
        {"Latitude\xC2\xA0: 45 ; 5\xE2\x80\xAF? Oui\xC2\xA0!", 1},
        {"Zone:", 1},
        {": en t\xC3\xAAte", 0},
        {"%1%\xC2\xA0: %2%\xC2\xA0; %3%", 0},
        // Quotes: the opening one wants the no-break space after it, the
        // closing one before it.
        {"Le module \xC2\xAB\xC2\xA0%1%\xC2\xA0\xC2\xBB\xC2\xA0: %2%", 0},
        {"valeur \xC2\xAB\xE2\x80\xAF" "Dur\xC3\xA9" "e\xE2\x80\xAF\xC2\xBB", 0},
        {"Le module \xC2\xAB %1% \xC2\xBB ne donne pas", 2},
        {"(\xC2\xAB%1%\xC2\xBB)", 2},
        {"\xC2\xA0\xC2\xAB %1%\xC2\xA0\xC2\xBB", 1},
        {"\xC2\xBB suite, puis \xC2\xAB", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(signsNotHeldByANoBreakSpace(c.text).size(), c.places) << c.text;
    EXPECT_EQ(signsNotHeldByANoBreakSpace("Remplacer ?"), std::vector<std::string>{"Remplacer ?"});
    EXPECT_EQ(signsNotHeldByANoBreakSpace("sa valeur \xC2\xAB Dur\xC3\xA9" "e"),
              std::vector<std::string>{"sa valeur \xC2\xAB Dur"});
}

// The check itself, on texts it must flag and texts it must leave.
TEST(ShippedLabelFiles, FrenchCheckFlagsFrenchAndLeavesEnglish)
{
    EXPECT_EQ(firstAccentedLetter("D\xC3\xA9partement (\xE2\x82\xAC)"), "\xC3\xA9");
    EXPECT_EQ(firstAccentedLetter("Tilt (\xC2\xB0), area (m\xC2\xB2), cost (\xE2\x82\xAC/m\xC2\xB2), 2 \xC3\x97 3"), "");
    EXPECT_EQ(asciiWords("Edition mode, Taux d'int\xC3\xA9r\xC3\xAAt"),
              (std::vector<std::string>{"edition", "mode", "taux", "d", "int", "r", "t"}));
}

namespace
{
// Whether bytes are well-formed UTF-8 (no overlong form, no surrogate).
bool isUtf8(const std::string& bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned int code = 0;
        if (lead < 0x80)
            length = 1, code = lead;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, code = lead & 0x1Fu;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, code = lead & 0x0Fu;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, code = lead & 0x07u;
        else
            return false;
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += length;
    }
    return true;
}

// The text of key in a language's label source (UTF-8), or "" when absent.
std::string sourceText(const std::string& language, const std::string& file, const std::string& key)
{
    const fs::path path = fs::path(ORVENTA_SOURCE_DIR) / "data/Tavrell/Language" / language / file;
    std::istringstream lines(TestSupport::readFile(path.string()));
    std::string line;
    while (std::getline(lines, line))
        if (line.compare(0, key.size() + 1, key + "\t") == 0)
            return line.substr(key.size() + 1);
    ADD_FAILURE() << key << " is not in " << language << "/" << file;
    return "";
}
} // namespace

// The label sources are UTF-8 text, which the build turns into Windows-1252:
// a line saved in another encoding ("F\xE9v" in Latin-1) would reach the
// screens as a character that is not the one written.
TEST(ShippedLabelFiles, EveryLabelSourceIsUtf8)
{
    const fs::path root = fs::path(ORVENTA_SOURCE_DIR) / "data/Tavrell/Language";
    int files = 0;
    for (fs::recursive_directory_iterator it(root), end; it != end; ++it)
    {
        if (it->path().extension() != ".tsv")
            continue;
        ++files;
        std::istringstream lines(TestSupport::readFile(it->path().string()));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number)
            EXPECT_TRUE(isUtf8(line)) << fs::relative(it->path(), root).string() << ", line " << number;
    }
    EXPECT_GT(files, 0);
}

// The check itself.
TEST(ShippedLabelFiles, Utf8CheckFlagsOtherEncodings)
{
    EXPECT_TRUE(isUtf8("F\xC3\xA9v, 20\xC2\xA0" "000 \xE2\x82\xAC"));
    EXPECT_FALSE(isUtf8("F\xE9v"));
    EXPECT_FALSE(isUtf8("\xC0\xAF"));         // an overlong "/"
    EXPECT_FALSE(isUtf8("\xED\xA0\x80"));     // a surrogate
    EXPECT_FALSE(isUtf8("Ao\xC3"));           // cut short
}

// One thing has one name on every screen and in the report, in every
// language: the same quantity, read in the label files of the screens that
// show it, carries the same text.
TEST(ShippedLabelFiles, OneThingHasOneNameOnEveryScreenAndInTheReport)
{
    struct Name
    {
        const char* file;
        const char* key;
    };
    struct Thing
    {
        const char* what;
        std::vector<Name> names;
    };
    const Thing things[] = {
        {"a module's open-circuit voltage",
         {{"ModulesIhm.tsv", "LABEL_V0C"}, {"FieldsIhm.tsv", "LABEL_OPENCIRCUITVOLTAGE"}}},
        {"an equipment's lifetime",
         {{"ValueRanges.tsv", "LABEL_EQUIPMENT_LIFETIME"}, {"ModulesIhm.tsv", "LABEL_LIFETIME"},
          {"InvertersIhm.tsv", "LABEL_LIFETIME"}, {"BatteriesIhm.tsv", "LABEL_LIFETIME"},
          {"RegulatorsIhm.tsv", "LABEL_LIFETIME"}}},
        {"the strings in parallel",
         {{"FieldsIhm.tsv", "LABEL_NBPARALLELMODULES"}, {"PVFieldDesignerWidget.tsv", "LABEL_PARALLELMODULES"},
          {"PDF_Generator.tsv", "LABEL_PARALLELBRANCHES"}}},
        {"the modules in series",
         {{"FieldsIhm.tsv", "LABEL_NBSERIALMODULES"}, {"PVFieldDesignerWidget.tsv", "LABEL_SERIALMODULES"},
          {"PDF_Generator.tsv", "LABEL_SERIALMODULES"}}},
        {"the yearly DC production",
         {{"ResultsIhm.tsv", "LABEL_YEARDCPRODUCTION"}, {"PDF_Generator.tsv", "LABEL_YEARDCPRODUCTION"}}},
        {"the yearly AC production",
         {{"ResultsIhm.tsv", "LABEL_YEARACPRODUCTION"}, {"PDF_Generator.tsv", "LABEL_YEARACPRODUCTION"}}},
        {"the DC specific production",
         {{"ResultsIhm.tsv", "LABEL_YEARDCSPECIFICPRODUCTION"}, {"PVFieldsResult2Ihm.tsv", "LABEL_COEFPERFDC"},
          {"PDF_Generator.tsv", "LABEL_DCSPECIFICPRODUCTION"}}},
        {"the AC specific production",
         {{"ResultsIhm.tsv", "LABEL_YEARACSPECIFICPRODUCTION"}, {"PVFieldsResult2Ihm.tsv", "LABEL_COEFPERFAC"},
          {"PDF_Generator.tsv", "LABEL_ACSPECIFICPRODUCTION"}}},
        {"the net investment",
         {{"ResultsIhm.tsv", "LABEL_TOTALINVESTMENT"}, {"PDF_Generator.tsv", "LABEL_TOTALINVESTMENT"}}},
        {"the discounted energy cost", {{"ResultsIhm.tsv", "LABEL_CGA"}, {"PDF_Generator.tsv", "LABEL_CGA"}}},
        {"the payback time", {{"ResultsIhm.tsv", "LABEL_TR"}, {"PDF_Generator.tsv", "LABEL_TRA"}}},
        {"the total number of modules",
         {{"ResultsIhm.tsv", "LABEL_TOTALMODULESCOUNT"}, {"PDF_Generator.tsv", "LABEL_TOTALMODULESCOUNT"}}},
        {"the field's tracking", {{"PVField2Ihm.tsv", "LABEL_TYPESUIVI"}, {"PDF_Generator.tsv", "LABEL_TRACKINGTYPE"}}},
        {"a fixed plane", {{"PVField2Ihm.tsv", "LABEL_NOTRACKING"}, {"PDF_Generator.tsv", "LABEL_TRACKINGTYPEFIXE"}}},
        {"azimuthal tracking",
         {{"PVField2Ihm.tsv", "LABEL_AZIMUTALTRACKING"}, {"PDF_Generator.tsv", "LABEL_TRACKINGTYPEAZIMUT"}}},
        {"equatorial tracking",
         {{"PVField2Ihm.tsv", "LABEL_EQUATORIALTRACKING"}, {"PDF_Generator.tsv", "LABEL_TRACKINGTYPEELEVATION"}}},
        {"two-axis tracking",
         {{"PVField2Ihm.tsv", "LABEL_BOTHAXISTRACKING"}, {"PDF_Generator.tsv", "LABEL_TRACKINGTYPETWOAXIS"}}},
        {"north-south axis tracking",
         {{"PVField2Ihm.tsv", "LABEL_NORTHSOUTHAXISTRACKING"}, {"PDF_Generator.tsv", "LABEL_TRACKINGTYPENORTHSOUTH"}}},
    };
    for (const char* language : {"English", "Francais"})
        for (const Thing& thing : things)
        {
            const std::string first = sourceText(language, thing.names.front().file, thing.names.front().key);
            for (const Name& name : thing.names)
                EXPECT_EQ(sourceText(language, name.file, name.key), first)
                    << language << ", " << thing.what << ": " << name.file << " " << name.key << " against "
                    << thing.names.front().file << " " << thing.names.front().key;
        }
}

// The charts of the average days of March, June and December carry one
// wording, the month aside, in every language.
TEST(ShippedLabelFiles, TheMonthsChartTitlesShareOneWording)
{
    const struct
    {
        const char* language;
        const char* months[3];
    } languages[] = {{"English", {"March", "June", "December"}},
                     {"Francais", {"mars", "juin", "d\xC3\xA9" "cembre"}}};
    const char* const keys[3] = {"LABEL_GRAPHMARCH", "LABEL_GRAPHJUNE", "LABEL_GRAPHDECEMBER"};
    for (const auto& language : languages)
    {
        std::vector<std::string> wordings;
        for (int m = 0; m < 3; ++m)
        {
            std::string title = sourceText(language.language, "PVFieldsResultIhm.tsv", keys[m]);
            const std::string::size_type month = title.find(language.months[m]);
            ASSERT_NE(month, std::string::npos) << language.language << " " << keys[m] << ": " << title;
            wordings.push_back(title.replace(month, std::strlen(language.months[m]), "<month>"));
        }
        EXPECT_EQ(wordings[1], wordings[0]) << language.language;
        EXPECT_EQ(wordings[2], wordings[0]) << language.language;
    }
}

// The far horizon's height is "hauteur" in every French text of the mask
// editor, as its field and its list say it, never "élévation".
TEST(ShippedLabelFiles, FrenchFarHorizonTextsNameTheHeightHauteur)
{
    int texts = 0;
    forEachText("Francais", [&texts](const std::string& file, int line, const std::string& text) {
        if (file != "BasicMaskEditorIhm.tsv")
            return;
        ++texts;
        EXPECT_EQ(text.find("l\xC3\xA9vation"), std::string::npos) << file << ", line " << line << ": " << text;
    });
    EXPECT_GT(texts, 30);
    EXPECT_EQ(sourceText("Francais", "BasicMaskEditorIhm.tsv", "LABEL_ELEVATION").rfind("Hauteur", 0), 0u);
    EXPECT_EQ(sourceText("Francais", "ValueRanges.tsv", "LABEL_MASK_ELEVATION").rfind("Hauteur", 0), 0u);
}

namespace
{
// A cell of a label or list source as the build's generator reads it: "\n"
// (backslash, n) a line break, "\t" a tab, "\\" a backslash.
std::string sourceCell(const std::string& cell)
{
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i)
    {
        if (cell[i] == '\\' && i + 1 < cell.size() && std::string("nt\\").find(cell[i + 1]) != std::string::npos)
        {
            const char next = cell[++i];
            text += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            continue;
        }
        text += cell[i];
    }
    return text;
}
} // namespace

// Every shipped label and list file (the label files, the type and
// manufacturer lists, the climate and country names, the list of languages)
// is well-formed in the encoding it declares: an XML reader that is no part
// of the program reads it, and reads every text of it as its source writes
// it, accents included.
TEST(ShippedLabelFiles, EveryFileIsTheUtf8ItDeclaresAndAnyXmlReaderReadsItsSourceTexts)
{
    const fs::path sources = fs::path(ORVENTA_SOURCE_DIR) / "data/Tavrell/Language";
    const fs::path shipped = TestSupport::dataPath("Tavrell/Language");
    int files = 0;
    int accented = 0;
    for (fs::recursive_directory_iterator it(sources), end; it != end; ++it)
    {
        if (it->path().extension() != ".tsv")
            continue;
        const fs::path relative = fs::relative(it->path(), sources);
        fs::path file = shipped / relative;
        file.replace_extension(".xml");
        SCOPED_TRACE(relative.string());
        ++files;
        const IndependentXml::C_Read read = IndependentXml::readFile(file.string());
        EXPECT_EQ(read.m_Error, "");
        if (!read.m_Error.empty())
            continue;
        std::istringstream lines(TestSupport::readFile(it->path().string()));
        std::string line;
        bool accents = false;
        for (int number = 1; std::getline(lines, line); ++number)
        {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || line[0] == '#')
                continue;
            // The key (or name), then the text (or id) after the first tab.
            const std::string::size_type tab = line.find('\t');
            const std::string text = tab == std::string::npos ? std::string() : line.substr(tab + 1);
            for (const std::string& cell : {line.substr(0, tab), text})
            {
                if (cell.empty())
                    continue;
                accents = accents || std::any_of(cell.begin(), cell.end(), [](char c) { return (c & 0x80) != 0; });
                EXPECT_TRUE(read.holds(sourceCell(cell))) << "line " << number << ": " << cell;
            }
        }
        accented += accents ? 1 : 0;
    }
    EXPECT_GT(files, 170);
    EXPECT_GT(accented, 60);
}
