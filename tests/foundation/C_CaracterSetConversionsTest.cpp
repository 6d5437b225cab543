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

// The characters LocalToLatin1 would turn into "?", each named once, in the
// order typed; every character Windows-1252 holds (its euro sign, its
// quotes, the C1 bytes it leaves undefined) and every byte that is not
// UTF-8 is none of them.
TEST(CaracterSetConversions, TheCharactersWindows1252LacksAreFoundOnceEachInTheirOrder)
{
    using Characters = std::vector<unsigned int>;
    const struct
    {
        const char* name;
        std::string utf8;
        Characters lacking;
    } cases[] = {
        {"Polish town and a sun", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x8C\x9E", {0x141, 0x17A, 0x1F31E}},
        {"each once", "\xC5\x81\xC5\x81 \xC5\x82 \xC5\x81", {0x141, 0x142}},
        {"infinity and a smile", "\xE2\x88\x9E=\xF0\x9F\x98\x80", {0x221E, 0x1F600}},
        {"Windows-1252 only", "\xC5\x92uvre \xE2\x80\x94 5 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC2\x81", {}},
        {"not UTF-8", "\xE9t\xE9", {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C_CaracterSetConversions::charactersLackingInWindows1252(c.utf8), c.lacking) << c.name;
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
