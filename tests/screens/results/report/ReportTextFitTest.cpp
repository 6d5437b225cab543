// How a report text is laid into its cell: kept, made smaller, put on two
// lines or cut, and never wider than the room it is given. Measured with a
// font of fixed advance (every character 0.5 of the size wide), so that each
// width below is counted by hand.

#include "screens/results/report/ReportTextFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
float fixedAdvance(const std::string& text, float size) { return 0.5f * size * static_cast<float>(text.size()); }

ReportTextFit::Fitted fitted(const std::string& text, float width, float height = 0.52f, float size = 0.4f)
{
    return ReportTextFit::fit(text, size, width, height, fixedAdvance);
}
} // namespace

TEST(ReportTextFit, TextsAreKeptMadeSmallerWrappedOrCut)
{
    // Size 0.4: a character is 0.2 wide. The table rows are 0.52 high: two
    // lines of at most 0.52 / 2.4 = 0.2167.
    const struct
    {
        const char* text;
        float width;
        std::vector<std::string> lines;
        float size;
        bool shortened;
    } cases[] = {
        {"Pan sud", 2.0f, {"Pan sud"}, 0.4f, false},                 // 1.4 wide: as it is
        {"Pan sud", 1.4f, {"Pan sud"}, 0.4f, false},                 // exactly its width
        {"0123456789", 1.6f, {"0123456789"}, 0.4f * 0.8f * 0.999f, false}, // 2.0 into 1.6: at 80 %
        // 23 characters (4.6) into 3.0: 65 %, below 75 %: two lines, the
        // longer of 14 characters, which 3.0 would allow at 0.43; the row's
        // height allows 0.2167.
        {"Onduleur Reseau 4.6 kVA", 3.0f, {"Onduleur", "Reseau 4.6 kVA"}, 0.52f / 2.4f, false},
        // No blank: broken in the middle.
        {"ABCDEFGHIJKLMNOPQRSTUVWX", 3.0f, {"ABCDEFGHIJKL", "MNOPQRSTUVWX"}, 0.52f / 2.4f, false},
    };
    for (const auto& c : cases)
    {
        const ReportTextFit::Fitted f = fitted(c.text, c.width);
        EXPECT_EQ(c.lines, f.lines) << c.text;
        EXPECT_NEAR(c.size, f.size, 1e-6) << c.text;
        EXPECT_EQ(c.shortened, f.shortened) << c.text;
    }
}

TEST(ReportTextFit, BlanksSplitWhereTheLongerLineIsShortest)
{
    // "Onduleur Reseau 4.6 kVA": after "Onduleur" 8 | 14, after "Reseau" 15 | 7:
    // the first split leaves the longer line at 14, the second at 15.
    const ReportTextFit::Fitted f = fitted("Onduleur Reseau 4.6 kVA", 3.0f);
    ASSERT_EQ(2u, f.lines.size());
    EXPECT_EQ("Onduleur", f.lines[0]);
}

TEST(ReportTextFit, WhatTwoLinesCannotHoldIsCutWithAnEllipsis)
{
    // 60 characters into 2.0 at two lines of size 0.2 (the smallest, half
    // the size): 20 characters a line. The second line ends with the
    // ellipsis, within the width.
    const std::string text = "Station meteorologique de Grenoble Saint-Geoirs, aerodrome 1";
    const ReportTextFit::Fitted f = fitted(text, 2.0f);
    ASSERT_EQ(2u, f.lines.size());
    EXPECT_TRUE(f.shortened);
    EXPECT_NEAR(0.2f, f.size, 1e-6);
    EXPECT_EQ("Station", f.lines[0].substr(0, 7));
    EXPECT_EQ('\x85', f.lines[1].back());
    for (const std::string& line : f.lines)
        EXPECT_LE(fixedAdvance(line, f.size), 2.0f) << line;

    // A box too low for two lines: one line at three quarters of the size, cut.
    const ReportTextFit::Fitted one = fitted(text, 2.0f, 0.3f);
    ASSERT_EQ(1u, one.lines.size());
    EXPECT_TRUE(one.shortened);
    EXPECT_NEAR(0.3f, one.size, 1e-6);
    EXPECT_LE(fixedAdvance(one.lines[0], one.size), 2.0f);
    EXPECT_EQ("Station mete\x85", one.lines[0]); // 13 characters of 0.15
}

TEST(ReportTextFit, NothingIsEverWiderThanItsRoom)
{
    const std::string words = "SolarEdge Technologies Ltd : SE3800H-US [240V] inverter of a long name";
    for (std::size_t n = 0; n <= words.size(); ++n)
        for (float width : {0.3f, 1.0f, 2.5f, 6.0f, 9.6f})
            for (float height : {0.0f, 0.52f, 1.0f})
            {
                const ReportTextFit::Fitted f = fitted(words.substr(0, n), width, height);
                EXPECT_LE(f.lines.size(), 2u);
                for (const std::string& line : f.lines)
                    ASSERT_LE(fixedAdvance(line, f.size), width) << n << " " << width << " '" << line << "'";
            }
}

TEST(ReportTextFit, EmptyTextsAndRoomsDrawNothing)
{
    EXPECT_TRUE(fitted("", 3.0f).lines.empty());
    EXPECT_FALSE(fitted("", 3.0f).shortened);
    const ReportTextFit::Fitted none = fitted("Pan sud", 0.0f);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_TRUE(none.shortened);
}

// A paragraph (a notice) is laid on as many lines of its own size as it
// needs, each broken at the last blank that lets it fit; a word wider than
// the room is broken where the room ends. Size 0.4: a character is 0.2 wide.
TEST(ReportTextFit, ParagraphsWrapAtBlanksOnLinesOfTheirSize)
{
    const struct
    {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 2.0f, {}},
        {"Pan sud", 2.0f, {"Pan sud"}},
        // 2.0 holds 10 characters.
        {"The field Pan sud is not computed", 2.0f, {"The field", "Pan sud is", "not", "computed"}},
        {"one  two", 1.0f, {"one", "two"}},                  // blanks at the break go
        {"ABCDEFGHIJKLMNOPQRSTUV ab", 2.0f, {"ABCDEFGHIJ", "KLMNOPQRST", "UV ab"}},
        {"a \"SunPower SPR-X21-345\" b", 2.0f, {"a", "\"SunPower", "SPR-X21-34", "5\" b"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> lines = ReportTextFit::wrap(c.text, 0.4f, c.width, fixedAdvance);
        EXPECT_EQ(c.lines, lines);
        for (const std::string& line : lines)
            EXPECT_LE(fixedAdvance(line, 0.4f), c.width + 1e-6f) << line;
    }
    // A room too narrow for one character still gives one character a line.
    EXPECT_EQ(ReportTextFit::wrap("abc", 0.4f, 0.1f, fixedAdvance), (std::vector<std::string>{"a", "b", "c"}));
}

namespace
{
// Whether a line begins or ends beside a no-break space (Windows-1252 0xA0).
bool brokenBesideANoBreakSpace(const std::string& line)
{
    return !line.empty() && (line.front() == '\xA0' || line.back() == '\xA0');
}

// The lines of a paragraph of size 0.4, and of a table cell (0.52 high) of
// that size.
std::vector<std::string> paragraphLines(const std::string& text, float width)
{
    return ReportTextFit::wrap(text, 0.4f, width, fixedAdvance);
}
std::vector<std::string> cellLines(const std::string& text, float width) { return fitted(text, width).lines; }

// The characters of the text, its blanks aside.
std::string withoutBlanks(const std::string& text)
{
    std::string kept;
    for (char c : text)
        if (c != ' ')
            kept += c;
    return kept;
}
} // namespace

// A no-break space holds its two neighbours on one line: a French quote stays
// with its word, and ":" with the word before it. Where no blank lets a line
// end, each of the three ways of breaking inside a word takes the break
// nearest the one it would take without the no-break space, beside none: a
// paragraph's word wider than the room, a cell split in two lines, the first
// of two lines whose second one is cut with an ellipsis. In each case below
// that break would fall beside the no-break space (the line before it ending
// with it, or the next one beginning with it). Size 0.4: a character is 0.2
// wide; a room of n characters is 0.2 n wide, with a margin below the next.
TEST(ReportTextFit, NoLineIsBrokenBesideANoBreakSpace)
{
    auto room = [](int characters) { return 0.2f * static_cast<float>(characters) + 0.01f; };
    const struct
    {
        const char* name;
        std::vector<std::string> (*lay)(const std::string& text, float width);
        std::string text;
        int characters; // the room
        std::vector<std::string> lines;
    } cases[] = {
        // A paragraph's word wider than the room: its longest start that fits
        // would end with the no-break space ("\xAB\xA0SunPeak\xA0", 10).
        {"a word of a paragraph, ending", paragraphLines, "a \xAB\xA0SunPeak\xA0\xBB b", 10,
         {"a", "\xAB\xA0SunPea", "k\xA0\xBB b"}},
        // ... would leave the next line beginning with it ("\xAB\xA0SunPeak", 9).
        {"a word of a paragraph, beginning", paragraphLines, "a \xAB\xA0SunPeak\xA0\xBB b", 9,
         {"a", "\xAB\xA0SunPea", "k\xA0\xBB b"}},
        // A name between its quotes in a room of 9: "r-SPR-X21" would leave
        // the next line beginning with the no-break space.
        {"a word of a paragraph, a name", paragraphLines, "\xAB\xA0SunPower-SPR-X21\xA0\xBB\xA0: b", 9,
         {"\xAB\xA0SunPowe", "r-SPR-X2", "1\xA0\xBB\xA0: b"}},
        // Three no-break spaces in a word of 9 characters, the room 8: its
        // first 8, 7, 6 and 5 characters all end beside one; 4 do not.
        {"a word of a paragraph, three no-break spaces", paragraphLines, "de vie (ans)\xA0\xBB\xA0: ses", 8,
         {"de vie", "(ans", ")\xA0\xBB\xA0:", "ses"}},
        // A cell of no blank, 24 characters split where the longer line is
        // shortest: 12 | 12, the first line ending with the no-break space;
        // 13 | 11 beside none. 13 characters of 0.5 into the room's 3.0: two
        // lines of 0.52 / 2.4.
        {"a cell split in two, ending", cellLines, "ABCDEFGHIJK\xA0LMNOPQRSTUVW", 15,
         {"ABCDEFGHIJK\xA0L", "MNOPQRSTUVW"}},
        // ... 12 | 12, the second line beginning with it; 11 | 13 beside none.
        {"a cell split in two, beginning", cellLines, "ABCDEFGHIJKL\xA0MNOPQRSTUVW", 15,
         {"ABCDEFGHIJK", "L\xA0MNOPQRSTUVW"}},
        // 53 characters whose best split needs a size below half the text's:
        // two lines of size 0.2, 20 characters of 0.1 a line, the second cut.
        // The first line's 20 characters would end with the no-break space.
        {"the first of two lines, the second cut, ending", cellLines,
         "ABCDEFGHIJKLMNOPQRS\xA0TUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ", 10,
         {"ABCDEFGHIJKLMNOPQR", "S\xA0TUVWXYZABCDEFGHIJ\x85"}},
        // ... would leave the second line beginning with it.
        {"the first of two lines, the second cut, beginning", cellLines,
         "ABCDEFGHIJKLMNOPQRST\xA0UVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ", 10,
         {"ABCDEFGHIJKLMNOPQRS", "T\xA0UVWXYZABCDEFGHIJK\x85"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.lay(c.text, room(c.characters)), c.lines);
    }

    // A name wider than the room, held between its quotes, in every room from
    // 5 characters on: no line begins or ends beside a no-break space, none
    // is wider than the room, and no character is lost.
    const std::string name = "\xAB\xA0SunPower-SPR-X21\xA0\xBB\xA0: b";
    for (std::size_t characters = 5; characters <= name.size(); ++characters)
    {
        const float width = 0.2f * static_cast<float>(characters);
        std::string joined;
        for (const std::string& line : ReportTextFit::wrap(name, 0.4f, width, fixedAdvance))
        {
            EXPECT_FALSE(brokenBesideANoBreakSpace(line)) << characters << ": " << line;
            EXPECT_LE(fixedAdvance(line, 0.4f), width + 1e-6f) << line;
            joined += line;
        }
        EXPECT_EQ(withoutBlanks(joined), withoutBlanks(name)) << characters;
    }
}
