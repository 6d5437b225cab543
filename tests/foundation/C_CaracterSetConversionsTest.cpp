#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ZarkelException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct ConversionCase
{
    const char* name;
    std::string latin1; // stored form
    std::string local;  // UTF-8 form
};

// Pairs that convert both ways exactly.
const ConversionCase kRoundTrips[] = {
    {"empty", "", ""},
    {"ascii", "Puissance", "Puissance"},
    {"euro", "12 \x80", "12 \xE2\x82\xAC"},
    {"accents", "\xE9t\xE9 \xE0 No\xEBl", "\xC3\xA9t\xC3\xA9 \xC3\xA0 No\xC3\xABl"},
    {"superscript two", "m\xB2", "m\xC2\xB2"},
    {"line ends", "a\r\nb\r\n", "a\nb\n"},
    {"quotes and dashes", "\x93x\x94 \x96", "\xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\x93"},
    {"undefined byte kept", std::string("\x81", 1), "\xC2\x81"},
};

TEST(CaracterSetConversions, ConvertsBothWays)
{
    for (const auto& c : kRoundTrips)
    {
        EXPECT_EQ(C_CaracterSetConversions::Latin1ToLocal(c.latin1), c.local) << c.name;
        EXPECT_EQ(C_CaracterSetConversions::LocalToLatin1(c.local), c.latin1) << c.name;
    }
}

// Every byte the program's texts keep survives a round trip; the control
// characters that XML 1.0 cannot hold come back as "?", as a character
// Windows-1252 lacks does.
TEST(CaracterSetConversions, EveryByteTheTextsKeepSurvivesARoundTrip)
{
    std::string all;
    std::string kept;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
        {
            all += static_cast<char>(b);
            kept += (b < 0x20 && b != '\t') ? '?' : static_cast<char>(b);
        }
    EXPECT_EQ(C_CaracterSetConversions::LocalToLatin1(C_CaracterSetConversions::Latin1ToLocal(all)), kept);
}

TEST(CaracterSetConversions, LineEndEdgeCases)
{
    EXPECT_EQ(C_CaracterSetConversions::Latin1ToLocal("a\rb\nc"), "a\rb\nc");
    EXPECT_EQ(C_CaracterSetConversions::LocalToLatin1("a\r\nb"), "a\r\r\nb");
}

TEST(CaracterSetConversions, CharactersOutsideWindows1252BecomeQuestionMarks)
{
    EXPECT_EQ(C_CaracterSetConversions::LocalToLatin1("\xE2\x88\x9E=\xF0\x9F\x98\x80"), "?=?");
    // A byte that is not UTF-8 is taken as a stored byte already.
    EXPECT_EQ(C_CaracterSetConversions::LocalToLatin1("\xE9t\xE9"), "\xE9t\xE9");
}

// A text file is UTF-8 when it begins with the byte-order mark, or when its
// bytes are valid UTF-8 holding a character beyond ASCII; otherwise it is
// Windows-1252, taken as it is. Either way the text comes out in Windows-1252.
TEST(CaracterSetConversions, AFileTextIsReadAsUtf8OrWindows1252)
{
    const struct
    {
        const char* name;
        std::string bytes;
        bool utf8;
        std::string text;
        std::size_t lost;
    } cases[] = {
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBFModule \xC3\x89lan 305", true, "Module \xC9lan 305", 0},
        {"only the mark", "\xEF\xBB\xBFName;Type", true, "Name;Type", 0},
        {"UTF-8 without a mark", "Onduleur r\xC3\xA9seau\r\n", true, "Onduleur r\xE9seau\r\n", 0},
        {"a UTF-8 no-break space", "1\xC2\xA0" "234,5", true, "1\xA0" "234,5", 0},
        {"a narrow no-break space", "1\xE2\x80\xAF" "234,5", true, "1\xA0" "234,5", 0},
        {"the euro sign", "12 \xE2\x82\xAC", true, "12 \x80", 0},
        {"letters Windows-1252 lacks", "\xC5\x81\xC3\xB3" "d\xC5\xBA", true, "?\xF3" "d?", 2},
        {"Windows-1252 accents", "Mod\xE8le \xE9t\xE9", false, "Mod\xE8le \xE9t\xE9", 0},
        {"Windows-1252 euro and no-break space", "1\xA0" "234 \x80", false, "1\xA0" "234 \x80", 0},
        {"one byte that is not UTF-8 makes it Windows-1252", "\xC3\xA9t\xE9", false, "\xC3\xA9t\xE9", 0},
        {"ASCII", "a;b\n", false, "a;b\n", 0},
        {"empty", "", false, "", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(C_CaracterSetConversions::isUtf8Text(c.bytes), c.utf8);
        std::size_t lost = 99;
        EXPECT_EQ(C_CaracterSetConversions::fileTextToLatin1(c.bytes, &lost), c.text);
        EXPECT_EQ(lost, c.lost);
    }
}

// A text is UTF-8 when it starts with the UTF-8 byte-order mark, or when its
// bytes are valid UTF-8 and hold at least one beyond ASCII; else it is
// Windows-1252 (a text of ASCII alone reads the same either way).
TEST(CaracterSetConversions, Utf8TextIsToldFromWindows1252)
{
    struct Case { const char* what; std::string text; bool utf8; };
    const Case cases[] = {
        {"UTF-8 e acute", "calcul\xC3\xA9", true},
        {"UTF-8 euro sign and no-break space", "1\xC2\xA0" "234 \xE2\x82\xAC", true},
        {"a letter beyond the basic plane", "soleil \xF0\x9F\x8C\x9E", true},
        {"byte-order mark, ASCII after it", "\xEF\xBB\xBFModule;Pmax", true},
        {"byte-order mark alone", "\xEF\xBB\xBF", true},
        {"byte-order mark, then a Windows-1252 byte", "\xEF\xBB\xBF" "calcul\xE9", true},
        {"Windows-1252 e acute", "calcul\xE9 avec", false},
        {"Windows-1252 e acute at the end", "calcul\xE9", false},
        {"Windows-1252 letters that pair like UTF-8 only by chance, then not", "\xC3\xA9t\xE9", false},
        {"ASCII alone", "Module;Pmax\r\n305,5", false},
        {"empty", "", false},
        {"an overlong form", "\xC0\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"a cut sequence", "calcul\xC3", false},
        {"beyond the last code point", "\xF4\x90\x80\x80", false},
        {"a continuation byte alone", "\x80", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(C_CaracterSetConversions::isUtf8Text(c.text), c.utf8) << c.what;
}

// The conversions of the texts of files: every byte, line ends as they are.
TEST(CaracterSetConversions, FileTextsConvertEveryByteAndKeepTheirLineEnds)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    std::string kept = all;
    for (char& c : kept)
        if (c > 0 && c < 0x20 && c != '\t' && c != '\r' && c != '\n')
            c = '?';
    const std::string utf8 = C_CaracterSetConversions::windows1252ToUtf8(all);
    EXPECT_TRUE(C_CaracterSetConversions::isUtf8Text(utf8));
    EXPECT_EQ(C_CaracterSetConversions::utf8ToWindows1252(utf8), kept);
    for (const auto& c : kRoundTrips)
        if (c.latin1.find('\r') == std::string::npos)
        {
            EXPECT_EQ(C_CaracterSetConversions::windows1252ToUtf8(c.latin1), c.local) << c.name;
            EXPECT_EQ(C_CaracterSetConversions::utf8ToWindows1252(c.local), c.latin1) << c.name;
        }
    EXPECT_EQ(C_CaracterSetConversions::windows1252ToUtf8("a\r\nb\n\xE9"), "a\r\nb\n\xC3\xA9");
    EXPECT_EQ(C_CaracterSetConversions::utf8ToWindows1252("a\r\nb\n\xC3\xA9"), "a\r\nb\n\xE9");
    // A character Windows-1252 lacks, as everywhere in the system.
    EXPECT_EQ(C_CaracterSetConversions::utf8ToWindows1252("\xE2\x88\x9E=\xF0\x9F\x98\x80"), "?=?");
}

// The characters the program's texts cannot keep, which LocalToLatin1 turns
// into "?": those Windows-1252 lacks, and the control characters that XML
// 1.0, the form of the program's files, cannot hold (below U+0020 but the
// tab and the line ends). Each named once, in the order typed; every other
// character Windows-1252 holds (its euro sign, its quotes, the C1 bytes it
// leaves undefined, the delete character) and every byte that is not UTF-8
// is none of them.
TEST(CaracterSetConversions, TheCharactersTheTextsCannotKeepAreFoundOnceEachInTheirOrder)
{
    using Characters = std::vector<unsigned int>;
    const struct
    {
        const char* name;
        std::string utf8;
        Characters notKept;
    } cases[] = {
        {"Polish town and a sun", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x8C\x9E", {0x141, 0x17A, 0x1F31E}},
        {"each once", "\xC5\x81\xC5\x81 \xC5\x82 \xC5\x81", {0x141, 0x142}},
        {"infinity and a smile", "\xE2\x88\x9E=\xF0\x9F\x98\x80", {0x221E, 0x1F600}},
        {"Windows-1252 only", "\xC5\x92uvre \xE2\x80\x94 5 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC2\x81", {}},
        {"a control character in a comment", "Toit\x01sud", {0x01}},
        {"control characters among letters lacking",
         std::string("\x1F" "a\x0B\xC5\x81\x0C\x00\x08\x0E\x1F", 10), {0x1F, 0x0B, 0x141, 0x0C, 0x00, 0x08, 0x0E}},
        {"tab, line ends and the delete character", "a\tb\r\nc\nd\re\x7F", {}},
        {"not UTF-8", "\xE9t\xE9", {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(C_CaracterSetConversions::charactersNotKept(c.utf8), c.notKept);
        for (const unsigned int character : c.notKept)
            EXPECT_FALSE(C_CaracterSetConversions::textsKeep(character)) << character;
        // A file's text (UTF-8 in the file) comes in with "?" in their place, each told.
        std::vector<unsigned int> lacking;
        const std::string read = C_CaracterSetConversions::utf8ToWindows1252(c.utf8, &lacking);
        for (const unsigned char b : read)
            EXPECT_TRUE(b >= 0x80 || C_CaracterSetConversions::textsKeep(b)) << int(b);
        EXPECT_EQ(lacking.empty(), c.notKept.empty());
    }
}

// A Windows-1252 text read from a file (a CSV cell, an object file of
// Windows-1252 bytes) is kept as it is, but for the control characters that
// XML 1.0 cannot hold: each becomes "?" and is told, as often as it comes.
TEST(CaracterSetConversions, AWindows1252TextKeepsAllButTheControlCharactersXmlRefuses)
{
    const struct
    {
        const char* name;
        std::string text;
        std::string kept;
        std::vector<unsigned int> lacking;
    } cases[] = {
        {"a comment holding U+0001", "Toit\x01sud", "Toit?sud", {0x01}},
        {"every control character XML refuses", std::string("\x00\x01\x08\x0B\x0C\x0E\x1F\x01", 8), "????????",
         {0x00, 0x01, 0x08, 0x0B, 0x0C, 0x0E, 0x1F, 0x01}},
        {"tab, line ends, delete and the upper half", "a\tb\r\nc\x7F\x80\x81\xE9\xFF", "a\tb\r\nc\x7F\x80\x81\xE9\xFF", {}},
        {"empty", "", "", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<unsigned int> lacking;
        EXPECT_EQ(C_CaracterSetConversions::keptWindows1252(c.text, &lacking), c.kept);
        EXPECT_EQ(lacking, c.lacking);
        EXPECT_EQ(C_CaracterSetConversions::keptWindows1252(c.text), c.kept);
    }
}

TEST(CaracterSetConversions, ACharacterIsNotedAsUnicodeWritesIt)
{
    EXPECT_EQ(C_CaracterSetConversions::unicodeNotation(0x141), "U+0141");
    EXPECT_EQ(C_CaracterSetConversions::unicodeNotation(0x1F31E), "U+1F31E");
    EXPECT_EQ(C_CaracterSetConversions::unicodeNotation(0x10FFFF), "U+10FFFF");
}

TEST(CaracterSetConversions, MacRomanTables)
{
    EXPECT_EQ(C_CaracterSetConversions::ms_Latin1ToMacRomanConversionTable[0], 0xDB);
    EXPECT_EQ(C_CaracterSetConversions::ms_Latin1ToMacRomanConversionTable[1], 0xC0);
    EXPECT_EQ(C_CaracterSetConversions::ms_MacRomanToLatin1ConversionTable[0], 0xC4);
    EXPECT_EQ(C_CaracterSetConversions::ms_MacRomanToLatin1ConversionTable[0x5B], 0x80);
    // e acute is 0xE9 in Windows-1252 and 0x8E in Mac OS Roman.
    EXPECT_EQ(C_CaracterSetConversions::ms_Latin1ToMacRomanConversionTable[0xE9 - 0x80], 0x8E);
    EXPECT_EQ(C_CaracterSetConversions::ms_MacRomanToLatin1ConversionTable[0x8E - 0x80], 0xE9);
}

TEST(ZarkelException, CarriesItsMessage)
{
    EXPECT_STREQ(C_ZarkelException().what(), "Unknown Exception");
    C_ZarkelException e("Error while opening file : x");
    C_ZarkelException copy(e);
    C_ZarkelException assigned;
    assigned = e;
    assigned = assigned;
    EXPECT_STREQ(e.what(), "Error while opening file : x");
    EXPECT_STREQ(copy.what(), "Error while opening file : x");
    EXPECT_STREQ(assigned.what(), "Error while opening file : x");
}
} // namespace
