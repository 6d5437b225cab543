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

// A path is shown whole wherever the message window can show it, wrapped
// at its '/': a build folder's user manual 107 characters long, a checkout
// 200 characters deep, a file name as long as the file system takes.
TEST(ShortenedTexts, APathThatFitsTheScreenIsShownWhole)
{
    const std::string usual = "/home/anne/Documents/Orventa/Projects/Maison Lef\xE8vre - toiture sud.orventa";
    const std::string manual = "/home/anne/src/orventa-checkouts/release-9.4.0-rc1/build-relwith-x86_64/Data/Tavrell/Doc/"
                               "Doc_Orventa_Fr.pdf";
    std::string deep = "/work/deep";
    while (deep.size() < 200)
        deep += "/a-folder-name-of-some-length";
    deep += "/orventa/build/Data/Tavrell/Doc/Doc_Orventa_Fr.pdf";
    const std::string longName = "/tmp/orventa-test/Inverters/" + std::string(242, 'L') + ".inverter.xml";
    for (const std::string& path : {usual, manual, deep, longName})
        EXPECT_EQ(path, ShortenedTexts::path(path));
    EXPECT_EQ(manual.size(), 107u);
    EXPECT_EQ(longName.size(), 283u);
}

// A path too long for the screen keeps its first folder and its file name.
TEST(ShortenedTexts, APathTooLongForAMessageIsShortenedInItsMiddle)
{
    // A file name of 250 characters deep in folders: 48 of them, 23 before
    // the ellipsis and the last 24 (its extension .inverter.xml and 11 more)
    // after it.
    std::string folders = "/tmp/orventa-test";
    for (int d = 100; d < 300; ++d)
        folders += "/d" + std::to_string(d);
    const std::string leaf = std::string(237, 'L') + ".inverter.xml";
    const std::string shownLeaf = ShortenedTexts::path(folders + "/" + leaf);
    EXPECT_EQ(shownLeaf.substr(shownLeaf.size() - 49), "/" + std::string(23, 'L') + "\x85" + std::string(11, 'L') +
                                                          ".inverter.xml")
        << shownLeaf;
    EXPECT_LE(shownLeaf.size(), ShortenedTexts::PATH_MOST) << shownLeaf;
    // Three hundred folders deep: the first folder and the file name stay,
    // the folders around the middle give way to one ellipsis.
    std::string deep = "/home";
    for (int d = 100; d < 400; ++d)
        deep += "/d" + std::to_string(d);
    deep += "/villa.orventa";
    ASSERT_GT(deep.size(), ShortenedTexts::PATH_MOST);
    const std::string shown = ShortenedTexts::path(deep);
    EXPECT_LE(shown.size(), ShortenedTexts::PATH_MOST) << shown;
    EXPECT_GT(shown.size(), ShortenedTexts::PATH_MOST - 8) << shown;
    EXPECT_EQ(0u, shown.find("/home/d100/d101/")) << shown;
    EXPECT_EQ(shown.size() - std::string("/d398/d399/villa.orventa").size(), shown.find("/d398/d399/villa.orventa"))
        << shown;
    EXPECT_EQ(1, std::count(shown.begin(), shown.end(), '\x85')) << shown;
    EXPECT_NE(std::string::npos, shown.find("/\x85/")) << shown;
}
