// Long names and paths as messages show them.

#include "catalogue/ShortenedTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ShortenedTexts, ALongTextKeepsItsStartAndItsEnd)
{
    const std::string name300 = std::string(150, 'A') + std::string(150, 'Z');
    const struct
    {
        std::string text;
        std::size_t most;
        std::string shown;
    } cases[] = {
        {"Canadian Solar CS6K-280M", 40, "Canadian Solar CS6K-280M"},
        {std::string(40, 'L'), 40, std::string(40, 'L')},
        // 39 characters kept: two thirds (26) before the ellipsis, 13 after.
        {name300, 40, std::string(26, 'A') + "\x85" + std::string(13, 'Z')},
        {"abcdefghij", 4, "ab\x85j"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.shown, ShortenedTexts::elided(c.text, c.most));
    }
}

TEST(ShortenedTexts, APathTooLongForAMessageIsShortenedInItsMiddle)
{
    // A usual path is shown whole.
    const std::string usual = "/home/anne/Documents/Orventa/Projects/Maison Lef\xE8vre - toiture sud.orventa";
    EXPECT_EQ(usual, ShortenedTexts::path(usual));
    // A file name of 300 characters: 48 of them, 23 before the ellipsis and
    // the last 24 (its extension .inverter.xml and 11 more) after it.
    const std::string leaf = std::string(300, 'L') + ".inverter.xml";
    EXPECT_EQ("/tmp/orventa-test/Inverters/" + std::string(23, 'L') + "\x85" + std::string(11, 'L') + ".inverter.xml",
              ShortenedTexts::path("/tmp/orventa-test/Inverters/" + leaf));
    // Thirty folders deep: the first folder and the file name stay, the
    // folders around the middle give way to one ellipsis.
    std::string deep = "/home";
    for (int d = 10; d < 40; ++d)
        deep += "/d" + std::to_string(d);
    deep += "/villa.orventa";
    const std::string shown = ShortenedTexts::path(deep);
    EXPECT_LE(shown.size(), ShortenedTexts::PATH_MOST) << shown;
    EXPECT_GT(shown.size(), ShortenedTexts::PATH_MOST - 8) << shown;
    EXPECT_EQ(0u, shown.find("/home/d10/d11/")) << shown;
    EXPECT_EQ(shown.size() - std::string("/d38/d39/villa.orventa").size(), shown.find("/d38/d39/villa.orventa"))
        << shown;
    EXPECT_EQ(1, std::count(shown.begin(), shown.end(), '\x85')) << shown;
    EXPECT_NE(std::string::npos, shown.find("/\x85/")) << shown;
}
