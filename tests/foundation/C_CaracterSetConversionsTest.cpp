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
    };
    for (const Case& c : cases)
        EXPECT_EQ(C_CaracterSetConversions::isUtf8Text(c.text), c.utf8) << c.what;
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
