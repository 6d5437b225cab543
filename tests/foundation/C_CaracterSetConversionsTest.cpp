#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ZarkelException.h"

#include <gtest/gtest.h>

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

TEST(CaracterSetConversions, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all += static_cast<char>(b);
    EXPECT_EQ(C_CaracterSetConversions::LocalToLatin1(C_CaracterSetConversions::Latin1ToLocal(all)), all);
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

// The conversions of the texts of files: every byte, line ends as they are.
TEST(CaracterSetConversions, FileTextsConvertEveryByteAndKeepTheirLineEnds)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = C_CaracterSetConversions::windows1252ToUtf8(all);
    EXPECT_TRUE(C_CaracterSetConversions::isUtf8Text(utf8));
    EXPECT_EQ(C_CaracterSetConversions::utf8ToWindows1252(utf8), all);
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

TEST(CaracterSetConversions, Utf8TextIsToldFromOtherBytes)
{
    for (const char* text : {"", "Puissance", "F\xC3\xA9v, 20\xC2\xA0" "000 \xE2\x82\xAC", "\xF0\x9F\x98\x80"})
        EXPECT_TRUE(C_CaracterSetConversions::isUtf8Text(text)) << text;
    const char* const others[] = {
        "F\xE9v",          // Windows-1252
        "\xC0\xAF",        // an overlong "/"
        "\xED\xA0\x80",    // a surrogate
        "Ao\xC3",          // cut short
        "\xF4\x90\x80\x80", // beyond the last code point
        "\x80",            // a continuation byte alone
    };
    for (const char* text : others)
        EXPECT_FALSE(C_CaracterSetConversions::isUtf8Text(text)) << text;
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
