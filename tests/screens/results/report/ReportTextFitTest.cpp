// How a report text is laid into its cell: kept, made smaller, put on two
// lines or cut, and never wider than the room it is given. Measured with a
// font of fixed advance (every character 0.5 of the size wide), so that each
// width below is counted by hand.

#include "screens/results/report/ReportTextFit.h"

#include <gtest/gtest.h>

#include <string>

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
// with its word, and ":" with the word before it, in every room from the
// widest word on. A paragraph breaks at its blanks only; a word wider than the
// room is broken at its last character that fits, yet never beside a no-break
// space; a cell's two lines are split likewise. Size 0.4: a character is 0.2
// wide.
TEST(ReportTextFit, NoLineIsBrokenBesideANoBreakSpace)
{
    // Its widest word is "remplacements", 13 characters.
    const std::string notice = "Le module \xAB\xA0SunPeak\xA0\xBB ne donne pas sa valeur \xAB\xA0"
                               "Dur\xE9" "e de vie (ans)\xA0\xBB\xA0: ses remplacements sont vides.";
    for (std::size_t characters = 13; characters <= notice.size(); ++characters)
    {
        const float width = 0.2f * static_cast<float>(characters);
        std::string joined;
        for (const std::string& line : ReportTextFit::wrap(notice, 0.4f, width, fixedAdvance))
        {
            EXPECT_LE(fixedAdvance(line, 0.4f), width + 1e-6f) << line;
            joined += (joined.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(joined, notice) << characters;
    }

    // A name wider than the room, held between its quotes: lines of the
    // room's 9 characters, the second one short of a character so that the
    // next one does not begin with the no-break space.
    const std::string name = "\xAB\xA0SunPower-SPR-X21\xA0\xBB\xA0: b";
    EXPECT_EQ(ReportTextFit::wrap(name, 0.4f, 1.81f, fixedAdvance),
              (std::vector<std::string>{"\xAB\xA0SunPowe", "r-SPR-X2", "1\xA0\xBB\xA0: b"}));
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

    // A cell of no blank split on two lines: where the longer line is
    // shortest, beside the no-break space in the middle.
    const ReportTextFit::Fitted cell = fitted("ABCDEFGHIJK\xA0LMNOPQRSTUVW", 3.0f);
    EXPECT_EQ(cell.lines, (std::vector<std::string>{"ABCDEFGHIJK\xA0L", "MNOPQRSTUVW"}));
    // Cut on two lines of the smallest size: the first line ends at a
    // character that fits, beside no no-break space.
    const ReportTextFit::Fitted cut = fitted("ABCDEFGHIJKLMNOPQRS\xA0TUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ", 2.0f);
    ASSERT_EQ(cut.lines.size(), 2u);
    EXPECT_EQ(cut.lines[0], "ABCDEFGHIJKLMNOPQR");
    EXPECT_TRUE(cut.shortened);
}
