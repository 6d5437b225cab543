#include "app/site/FarMaskFile.h"

#include "foundation/C_ZarkelException.h"
#include "model/solar/C_PVSite.h"
#include "foundation/I_StringsLocalizer.h"
#include "support/EnglishAfterwards.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{
const std::string HEADER_LINE = "Fichier de masques lointains calcul\xE9 avec Quintarn v0.6";

// A file whose first line is header, then 18 skipped header lines, then the
// point lines, each ended by eol.
std::string maskFile(const std::string& header, const std::vector<std::string>& points,
                     const std::string& eol = "\n")
{
    std::string text = header + eol;
    for (int i = 2; i <= 19; ++i)
        text += "Ligne d'en-t\xEAte " + std::to_string(i) + eol;
    for (const std::string& p : points)
        text += p + eol;
    return text;
}

class FarMaskFileTest : public ::testing::Test
{
protected:
    TestSupport::TemporaryDirectory m_Folder;

    std::map<double, double> import(const std::string& content, std::map<double, double> mask = {})
    {
        const std::string path = m_Folder.file("site.masque.txt");
        TestSupport::writeFile(path, content);
        FarMaskFile::importMaskFile(path, mask);
        return mask;
    }
};

TEST_F(FarMaskFileTest, HeaderTextIsTheToolsFirstLine)
{
    EXPECT_EQ(std::string(FarMaskFile::HEADER), HEADER_LINE);
    EXPECT_EQ(HEADER_LINE.size(), 55u);
}

TEST_F(FarMaskFileTest, TwentyOneLinesImportLines20And21)
{
    const auto mask = import(maskFile(HEADER_LINE, {"0 5.5", "90 3.25"}));
    const std::map<double, double> expected{{-180.0, 5.5}, {-90.0, 3.25}};
    EXPECT_EQ(mask, expected);
}

TEST_F(FarMaskFileTest, AzimuthsFromNorthBecomeAzimuthsFromSouth)
{
    struct Case { const char* line; double azimuth; double elevation; };
    const Case cases[] = {
        {"0 1", -180.0, 1.0},     {"359 2", 179.0, 2.0},  {"180 3", 0.0, 3.0},   {"270 4", 90.0, 4.0},
        {"360 5", -180.0, 5.0},   {"  \t12.5\t-0.75 trailing text", -167.5, -0.75},
        {"-180 6", 0.0, 6.0},     {"-0.5 7", 179.5, 7.0}, {"179.5 8", -0.5, 8.0},
    };
    for (const Case& c : cases)
    {
        const auto mask = import(maskFile(HEADER_LINE, {c.line, "45 0"}));
        ASSERT_EQ(mask.count(c.azimuth), 1u) << c.line;
        EXPECT_DOUBLE_EQ(mask.at(c.azimuth), c.elevation) << c.line;
    }
}

TEST_F(FarMaskFileTest, RefusedFilesAreReportedAndLeaveTheMaskAsItWas)
{
    const std::map<double, double> before{{-180.0, 1.0}, {0.0, 2.0}, {179.0, 1.0}};
    std::string twentyLines = maskFile(HEADER_LINE, {"10 20"});
    struct Case { const char* what; std::string content; const char* reported; };
    const Case cases[] = {
        {"20 lines", twentyLines, "20 lines read"},
        {"trailing blank on the header", maskFile(HEADER_LINE + " ", {"10 20", "20 30"}), "line 1:"},
        {"another version", maskFile("Fichier de masques lointains calcul\xE9 avec Quintarn v0.7", {"10 20", "20 30"}),
         "line 1:"},
        {"empty", "", "0 lines read"},
        {"over-long first line", std::string(600, 'x') + "\n" + maskFile(HEADER_LINE, {"10 20", "20 30"}), "line 1:"},
    };
    for (const Case& c : cases)
    {
        const std::string path = m_Folder.file("site.masque.txt");
        TestSupport::writeFile(path, c.content);
        std::map<double, double> mask = before;
        try
        {
            FarMaskFile::importMaskFile(path, mask);
            ADD_FAILURE() << c.what << ": not reported";
        }
        catch (const C_ZarkelException& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.reported), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_EQ(mask, before) << c.what;
    }

    // A file that cannot be opened: its name and why.
    const struct
    {
        std::string path;
        const char* why;
    } unopened[] = {
        {m_Folder.file("missing.masque.txt"), "the file or its folder does not exist"},
        {m_Folder.path(), "it is a folder"},
    };
    for (const auto& c : unopened)
    {
        std::map<double, double> mask = before;
        try
        {
            FarMaskFile::importMaskFile(c.path, mask);
            ADD_FAILURE() << c.path << ": not reported";
        }
        catch (const C_ZarkelException& e)
        {
            EXPECT_EQ(std::string(e.what()), "The file " + c.path + " could not be read: " + c.why + ".");
        }
        EXPECT_EQ(mask, before);
    }
}

// A comma between two digits is the decimal mark, as in the CSV files a
// French spreadsheet writes: "5,5" is 5.5, never 5 with the rest left out.
TEST_F(FarMaskFileTest, ACommaBetweenDigitsIsTheDecimalMark)
{
    struct Case { const char* line; double azimuth; double elevation; };
    const Case cases[] = {
        {"0 5,5", -180.0, 5.5},      {"10 2,5", -170.0, 2.5},   {"-45 7,9", 135.0, 7.9},
        {"270 15,75", 90.0, 15.75},  {"12,5 3,5", -167.5, 3.5}, {"\t10,25\t-0,5", -169.75, -0.5},
        {"90 3.25", -90.0, 3.25},    {"100 +1,5 trailing words", -80.0, 1.5},
    };
    for (const Case& c : cases)
    {
        const std::string path = m_Folder.file("site.masque.txt");
        TestSupport::writeFile(path, maskFile(HEADER_LINE, {c.line, "45 0"}));
        std::map<double, double> mask;
        EXPECT_TRUE(FarMaskFile::importMaskFile(path, mask).empty()) << c.line;
        const std::map<double, double> expected{{-135.0, 0.0}, {c.azimuth, c.elevation}};
        EXPECT_EQ(mask, expected) << c.line;
    }
}

// A file saved in UTF-8, with a byte-order mark or without one, is read as
// UTF-8: its header "calcul\u00e9" is the tool's header. A Windows-1252 file
// is read as before.
TEST_F(FarMaskFileTest, AFileInUtf8IsReadAsUtf8)
{
    const std::string utf8Header = "Fichier de masques lointains calcul\xC3\xA9 avec Quintarn v0.6";
    std::string utf8Body;
    for (int i = 2; i <= 19; ++i)
        utf8Body += "Ligne d'en-t\xC3\xAAte " + std::to_string(i) + "\r\n";
    utf8Body += "0 5,5\r\n90 3.25\r\n";
    struct Case { const char* what; std::string content; };
    const Case cases[] = {
        {"UTF-8 without a byte-order mark", utf8Header + "\r\n" + utf8Body},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8Header + "\r\n" + utf8Body},
        {"UTF-8 header, blank header lines", utf8Header + "\n" + std::string(18, '\n') + "0 5,5\n90 3.25\n"},
        {"Windows-1252", maskFile(HEADER_LINE, {"0 5,5", "90 3.25"}, "\r\n")},
    };
    for (const Case& c : cases)
    {
        const std::string path = m_Folder.file("site.masque.txt");
        TestSupport::writeFile(path, c.content);
        std::map<double, double> mask;
        EXPECT_NO_THROW(FarMaskFile::importMaskFile(path, mask)) << c.what;
        const std::map<double, double> expected{{-180.0, 5.5}, {-90.0, 3.25}};
        EXPECT_EQ(mask, expected) << c.what;
    }
}

TEST_F(FarMaskFileTest, CarriageReturnLineEndsAreAccepted)
{
    const auto mask = import(maskFile(HEADER_LINE, {"10 1", "20 2"}, "\r\n"));
    const std::map<double, double> expected{{-170.0, 1.0}, {-160.0, 2.0}};
    EXPECT_EQ(mask, expected);
}

TEST_F(FarMaskFileTest, BadPointLinesAreSkippedWithTheirNumbersAndTheOthersMerged)
{
    const std::map<double, double> before{{-180.0, 1.0}, {179.0, 1.0}};
    // Line 20 is a good point; the case's line is line 22, after a blank line
    // (skipped silently), and a good point follows it.
    struct Case { const char* line; const char* reason; };
    const Case cases[] = {
        {"abc 5", "does not begin with"},   {"30", "does not begin with"},
        {"40,5,1 2", "does not begin with"}, {"nan 3", "does not begin with"},
        {"40 2,5x", "does not begin with"}, {"40 2.5abc", "does not begin with"},
        {"1,5.5 3", "does not begin with"}, {"40 ,5", "does not begin with"},
        {"inf 3", "does not begin with"},   {"50 1e400", "does not begin with"},
        {"- 3", "does not begin with"},     {"x", "does not begin with"},
        {"-1e308 10", "azimuth -1e+308"},   {"1e308 10", "azimuth 1e+308"},
        {"-180.5 10", "azimuth -180.5"},    {"360.001 10", "azimuth 360.001"},
        {"90 90.5", "elevation 90.5"},      {"90 -91", "elevation -91"},
        {"90 1e300", "elevation 1e+300"},
    };
    for (const Case& c : cases)
    {
        const auto skipped = [&] {
            const std::string path = m_Folder.file("site.masque.txt");
            TestSupport::writeFile(path, maskFile(HEADER_LINE, {"10 1", "  ", c.line, "60 6"}));
            std::map<double, double> mask = before;
            auto result = FarMaskFile::importMaskFile(path, mask);
            const std::map<double, double> expected{{-180.0, 1.0}, {-170.0, 1.0}, {-120.0, 6.0}, {179.0, 1.0}};
            EXPECT_EQ(mask, expected) << c.line;
            return result;
        }();
        ASSERT_EQ(skipped.size(), 1u) << c.line;
        EXPECT_EQ(skipped[0].m_Number, 22u) << c.line;
        EXPECT_NE(skipped[0].m_Reason.find(c.reason), std::string::npos) << c.line << ": " << skipped[0].m_Reason;
    }
}

// A turn written from -180 (south) names the same directions as one written
// from 0: -180 is south (mask 0), -90 west (mask 90), 360 north (mask -180,
// the one north of the mask's half-open turn); every point lands within the
// mask's one turn, where the diagram draws it and the sun meets it.
TEST_F(FarMaskFileTest, EndsOfTheRangesAreAcceptedWithinTheMasksTurn)
{
    const auto mask = import(maskFile(HEADER_LINE, {"-180 -90", "-90 5", "360 90"}));
    const std::map<double, double> expected{{-180.0, 90.0}, {0.0, -90.0}, {90.0, 5.0}};
    EXPECT_EQ(mask, expected);
}

TEST_F(FarMaskFileTest, SkippedLinesAreDescribedWithTheirNumbers)
{
    std::vector<FarMaskFile::SkippedLine> skipped;
    for (std::size_t n = 20; n < 33; ++n)
        skipped.push_back({n, "why " + std::to_string(n)});
    const std::string text = FarMaskFile::describeSkippedLines("Skipped:", "/tmp/a.masque.txt", skipped, 10);
    EXPECT_EQ(text.rfind("Skipped:\n/tmp/a.masque.txt\nline 20: why 20\nline 21: why 21", 0), 0u) << text;
    EXPECT_NE(text.find("\nline 29: why 29\n... (3 more)"), std::string::npos) << text;
    EXPECT_EQ(text.find("line 30"), std::string::npos) << text;
    const std::string one = FarMaskFile::describeSkippedLines("Skipped:", "f", {{21, "bad"}});
    EXPECT_EQ(one, "Skipped:\nf\nline 21: bad");
}

TEST_F(FarMaskFileTest, BlankPointLinesAreSkipped)
{
    const auto mask = import(maskFile(HEADER_LINE, {"10 1", "", " \t", "60 6", ""}));
    const std::map<double, double> expected{{-170.0, 1.0}, {-120.0, 6.0}};
    EXPECT_EQ(mask, expected);
}

TEST_F(FarMaskFileTest, FirstLineOfADirectionIsTakenAndMergeKeepsOtherPoints)
{
    std::map<double, double> automatic;
    for (int i = 0; i < 360; ++i)
        automatic[i - 180.0] = -0.1;
    const auto mask = import(maskFile(HEADER_LINE, {"90 3", "180 7", "90 4"}), automatic);
    EXPECT_EQ(mask.size(), 360u);
    EXPECT_DOUBLE_EQ(mask.at(-90.0), 3.0);
    EXPECT_DOUBLE_EQ(mask.at(0.0), 7.0);
    EXPECT_DOUBLE_EQ(mask.at(-89.0), -0.1);
    EXPECT_DOUBLE_EQ(mask.at(179.0), -0.1);
}

// A file that gives one direction twice, on two lines with the same azimuth,
// as -180 and 180 from north (both south) or as 0 and 360 (both north),
// takes the first line, as a project's load takes the first of two points at
// one azimuth, and tells the later one with the line taken.
TEST_F(FarMaskFileTest, ADirectionGivenTwiceTellsTheLineLeftOut)
{
    const std::string path = m_Folder.file("site.masque.txt");
    TestSupport::writeFile(path,
                           maskFile(HEADER_LINE, {"90 3", "180 7", "90 4", "-180 2", "45 1", "0 6", "360 8"}));
    std::map<double, double> mask;
    const std::vector<FarMaskFile::SkippedLine> skipped = FarMaskFile::importMaskFile(path, mask);
    const std::map<double, double> expected{{-180.0, 6.0}, {-135.0, 1.0}, {-90.0, 3.0}, {0.0, 7.0}};
    EXPECT_EQ(mask, expected);
    ASSERT_EQ(skipped.size(), 3u);
    EXPECT_EQ(skipped[0].m_Number, 22u);
    EXPECT_EQ(skipped[0].m_Reason, "the azimuth 90 gives the same direction as line 20, whose point is taken");
    EXPECT_EQ(skipped[1].m_Number, 23u);
    EXPECT_EQ(skipped[1].m_Reason, "the azimuth -180 gives the same direction as line 21, whose point is taken");
    EXPECT_EQ(skipped[2].m_Number, 26u);
    EXPECT_EQ(skipped[2].m_Reason, "the azimuth 360 gives the same direction as line 25, whose point is taken");

    // In French, every line of the list.
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage(std::string("Francais"));
    std::map<double, double> inFrench;
    const std::string told = FarMaskFile::describeSkippedLines(
        "Ignor\xE9" "es\xA0:", path, FarMaskFile::importMaskFile(path, inFrench));
    EXPECT_EQ(told, "Ignor\xE9" "es\xA0:\n" + path +
                        "\nligne 22\xA0: l'azimut 90 donne la m\xEAme direction que la ligne 20, dont le point est retenu"
                        "\nligne 23\xA0: l'azimut -180 donne la m\xEAme direction que la ligne 21, dont le point est retenu"
                        "\nligne 26\xA0: l'azimut 360 donne la m\xEAme direction que la ligne 25, dont le point est retenu");
}

// The last line is a line whether or not a line feed ends it: its point is
// taken, and it counts among the file's lines.
TEST_F(FarMaskFileTest, TheLastLineIsReadWithOrWithoutALineFeed)
{
    const std::map<double, double> before{{-180.0, 1.0}, {90.0, 5.0}, {179.0, 1.0}};
    struct Case { const char* what; std::string content; std::map<double, double> after; };
    const Case cases[] = {
        {"270 20,25 at the end, no line feed", maskFile(HEADER_LINE, {"10 1"}) + "270 20,25",
         {{-180.0, 1.0}, {-170.0, 1.0}, {90.0, 20.25}, {179.0, 1.0}}},
        {"the same with a line feed", maskFile(HEADER_LINE, {"10 1", "270 20,25"}),
         {{-180.0, 1.0}, {-170.0, 1.0}, {90.0, 20.25}, {179.0, 1.0}}},
        {"21 lines, two points, no final line feed", maskFile(HEADER_LINE, {"10 1"}) + "20 2",
         {{-180.0, 1.0}, {-170.0, 1.0}, {-160.0, 2.0}, {90.0, 5.0}, {179.0, 1.0}}},
        {"CRLF lines, the last one without its line feed", maskFile(HEADER_LINE, {"10 1"}, "\r\n") + "20 2\r",
         {{-180.0, 1.0}, {-170.0, 1.0}, {-160.0, 2.0}, {90.0, 5.0}, {179.0, 1.0}}},
        {"a blank last line without a line feed", maskFile(HEADER_LINE, {"10 1", "20 2"}) + "  ",
         {{-180.0, 1.0}, {-170.0, 1.0}, {-160.0, 2.0}, {90.0, 5.0}, {179.0, 1.0}}},
    };
    for (const Case& c : cases)
    {
        const std::string path = m_Folder.file("site.masque.txt");
        TestSupport::writeFile(path, c.content);
        std::map<double, double> mask = before;
        std::vector<FarMaskFile::SkippedLine> skipped;
        EXPECT_NO_THROW(skipped = FarMaskFile::importMaskFile(path, mask)) << c.what;
        EXPECT_TRUE(skipped.empty()) << c.what;
        EXPECT_EQ(mask, c.after) << c.what;
    }
}

// A line of 511 characters or more is no line of the tool's: it adds
// nothing, is told with its number, and the lines after it are read. Its
// characters are never held, however long it is.
TEST_F(FarMaskFileTest, AnOverLongLineIsToldAndTheReadingGoesOn)
{
    std::string line510 = "100 8";
    line510.resize(510, ' ');
    std::string line511 = "110 9";
    line511.resize(511, ' ');
    const std::string path = m_Folder.file("site.masque.txt");
    TestSupport::writeFile(path, maskFile(HEADER_LINE, {"10 1", line510, line511, "120 10", std::string(100000, '7'),
                                                        "130 11"}));
    std::map<double, double> mask;
    const std::vector<FarMaskFile::SkippedLine> skipped = FarMaskFile::importMaskFile(path, mask);
    const std::map<double, double> expected{{-170.0, 1.0}, {-80.0, 8.0}, {-60.0, 10.0}, {-50.0, 11.0}};
    EXPECT_EQ(mask, expected);
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[0].m_Number, 22u);
    EXPECT_EQ(skipped[0].m_Reason, "holds 511 characters or more; a line of a mask file holds at most 510");
    EXPECT_EQ(skipped[1].m_Number, 24u);

    // An over-long line counts among the lines: with it the file has 21.
    std::map<double, double> mask21;
    TestSupport::writeFile(m_Folder.file("short.masque.txt"),
                           maskFile(HEADER_LINE, {std::string(100000, '7'), "20 2"}));
    const auto skipped21 = FarMaskFile::importMaskFile(m_Folder.file("short.masque.txt"), mask21);
    EXPECT_EQ(mask21, (std::map<double, double>{{-160.0, 2.0}}));
    ASSERT_EQ(skipped21.size(), 1u);
    EXPECT_EQ(skipped21[0].m_Number, 20u);

    // In French.
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage(std::string("Francais"));
    std::map<double, double> inFrench;
    const auto toldInFrench = FarMaskFile::importMaskFile(path, inFrench);
    ASSERT_EQ(toldInFrench.size(), 2u);
    EXPECT_EQ(toldInFrench[0].m_Reason, "compte 511 caract\xE8res ou plus\xA0; une ligne d'un fichier de masque en compte au plus 510");
}

// Every figure of the import's messages is written as the load messages of
// the program's language write it (ShownNumbers::shown): the decimal comma and
// the no-break space between thousands in French, the point and the comma in
// English. Line numbers stay as the file numbers them.
TEST_F(FarMaskFileTest, TheFiguresOfTheMessagesAreWrittenAsTheLanguageWritesThem)
{
    struct Case { const char* language; const char* line; const char* reason; };
    const Case cases[] = {
        {"Francais", "370.5 10", "l'azimut 370,5 est hors de la plage -180 \xE0 360 degr\xE9s"},
        {"Francais", "90 95.25", "la hauteur 95,25 est hors de la plage -90 \xE0 90 degr\xE9s"},
        {"Francais", "100000 5", "l'azimut 100\xA0" "000 est hors de la plage -180 \xE0 360 degr\xE9s"},
        {"Francais", "-0,5 -90,75", "la hauteur -90,75 est hors de la plage -90 \xE0 90 degr\xE9s"},
        {"Francais", "190,25 3",
         "l'azimut 190,25 donne la m\xEAme direction que la ligne 20, dont le point est retenu"},
        {"English", "370.5 10", "the azimuth 370.5 lies outside -180 to 360 degrees"},
        {"English", "100000 5", "the azimuth 100,000 lies outside -180 to 360 degrees"},
        {"English", "190,25 3", "the azimuth 190.25 gives the same direction as line 20, whose point is taken"},
    };
    const TestSupport::EnglishAfterwards back;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + " " + c.line);
        I_StringsLocalizer::setLanguage(std::string(c.language));
        const std::string path = m_Folder.file("site.masque.txt");
        TestSupport::writeFile(path, maskFile(HEADER_LINE, {"-169,75 1", c.line}));
        std::map<double, double> mask;
        const std::vector<FarMaskFile::SkippedLine> skipped = FarMaskFile::importMaskFile(path, mask);
        ASSERT_EQ(skipped.size(), 1u);
        EXPECT_EQ(skipped[0].m_Number, 21u);
        EXPECT_EQ(skipped[0].m_Reason, c.reason);
    }

    // The count of the lines left out of the list.
    I_StringsLocalizer::setLanguage(std::string("Francais"));
    std::vector<FarMaskFile::SkippedLine> many(12346, FarMaskFile::SkippedLine{20, "x"});
    const std::string told = FarMaskFile::describeSkippedLines("Ignor\xE9" "es\xA0:", "f", many, 1);
    EXPECT_EQ(told, "Ignor\xE9" "es\xA0:\nf\nligne 20\xA0: x\n... (12\xA0" "345 de plus)");
    I_StringsLocalizer::setLanguage(std::string("English"));
    EXPECT_EQ(FarMaskFile::describeSkippedLines("Skipped:", "f", many, 1),
              "Skipped:\nf\nline 20: x\n... (12,345 more)");
}

TEST_F(FarMaskFileTest, KeptDamagedFilesGiveASiteAFiniteMask)
{
    // Files whose points, taken as they are, make the mask's mean inf / inf
    // and the yearly production of a project NaN: what they import keeps the
    // mean finite.
    const std::vector<std::string> files = TestSupport::damagedFiles("mask-file");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files)
    {
        std::map<double, double> mask{{-180.0, 0.0}, {179.0, 0.0}};
        std::vector<FarMaskFile::SkippedLine> skipped;
        try
        {
            skipped = FarMaskFile::importMaskFile(path, mask);
        }
        catch (const C_ZarkelException&)
        {
            continue;
        }
        EXPECT_FALSE(skipped.empty()) << path;
        C_PVSite site;
        site.setMaskData(mask);
        EXPECT_TRUE(std::isfinite(site.getMeanMaskElevation())) << path;
        for (const auto& point : mask)
        {
            EXPECT_GE(point.first, -180.0) << path;
            EXPECT_LT(point.first, 180.0) << path;
            EXPECT_LE(std::fabs(point.second), 90.0) << path;
        }
    }
}
} // namespace
