#include "foundation/C_CSVFileParser.h"
#include "foundation/C_ZarkelException.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <vector>

namespace
{
using TestSupport::TemporaryDirectory;
using Rows = std::vector<std::vector<std::string>>;

std::string messageOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const C_ZarkelException& e)
    {
        return e.what();
    }
    return "no exception";
}

Rows rowsOf(const C_CSVFileParser& parser)
{
    Rows rows;
    for (int line = 0; line < parser.getNbLines(); ++line)
    {
        rows.emplace_back();
        for (int column = 0;; ++column)
        {
            try
            {
                rows.back().push_back(parser.getElement(line, column));
            }
            catch (const C_ZarkelException&)
            {
                break;
            }
        }
    }
    return rows;
}
} // namespace

TEST(CSVFileParser, SplitsLinesAndFields)
{
    struct Case
    {
        const char* name;
        std::string content;
        std::vector<std::string> lines;
        Rows rows;
    };
    const Case cases[] = {
        {"line ends", "a;b;c\n1;2;3\n", {"a;b;c", "1;2;3"}, {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"no final line end", "a;b;c\n1;2;3", {"a;b;c", "1;2;3"}, {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"Windows line ends", "a;b;c\r\n1;2;3\r\n", {"a;b;c", "1;2;3"}, {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"empty fields", "x;;y\nx;\n;\n", {"x;;y", "x;", ";"}, {{"x", "", "y"}, {"x", ""}, {"", ""}}},
        {"empty line in the middle", "a\n\nb\n", {"a", "", "b"}, {{"a"}, {""}, {"b"}}},
        {"nothing special about quotes or spaces", "\"p;q\" ; r \n", {"\"p;q\" ; r "}, {{"\"p", "q\" ", " r "}}},
        {"only the last carriage return goes", "a\r;b\r\r\n", {"a\r;b\r"}, {{"a\r", "b\r"}}},
        {"Windows-1252 bytes kept", "Mod\xE8le;\x80\n", {"Mod\xE8le;\x80"}, {{"Mod\xE8le", "\x80"}}},
    };
    TemporaryDirectory folder;
    for (const Case& c : cases)
    {
        TestSupport::writeFile(folder.file("table.csv"), c.content);
        const C_CSVFileParser parser(folder.file("table.csv"));
        ASSERT_EQ(parser.getNbLines(), int(c.lines.size())) << c.name;
        for (int i = 0; i < parser.getNbLines(); ++i)
            EXPECT_EQ(parser.getLine(i), c.lines[std::size_t(i)]) << c.name;
        EXPECT_EQ(rowsOf(parser), c.rows) << c.name;
        EXPECT_EQ(parser.getNbCols(), int(c.rows.front().size())) << c.name;
    }

    TestSupport::writeFile(folder.file("empty.csv"), "");
    const C_CSVFileParser empty(folder.file("empty.csv"));
    EXPECT_EQ(empty.getNbLines(), 0);
    EXPECT_EQ(empty.getNbCols(), 0);
}

TEST(CSVFileParser, TypedFieldsAndMissingElements)
{
    TemporaryDirectory folder;
    TestSupport::writeFile(folder.file("table.csv"), "  12.5  ;-3;1e-2;abc\n7;8\n");
    const C_CSVFileParser parser(folder.file("table.csv"));
    EXPECT_EQ(parser.getElement(0, 0), "  12.5  ");
    EXPECT_DOUBLE_EQ(parser.getElement<double>(0, 0), 12.5);
    EXPECT_DOUBLE_EQ(parser.getElement<double>(0, 1), -3.0);
    EXPECT_DOUBLE_EQ(parser.getElement<double>(0, 2), 0.01);
    EXPECT_EQ(parser.getElement<int>(1, 1), 8);
    EXPECT_EQ(parser.getElement<std::string>(0, 0), "12.5");
    EXPECT_EQ(parser.getNbCols(), 4);

    EXPECT_EQ(messageOf([&] { parser.getElement(0, 4); }), "No element at line : 0, column 4");
    EXPECT_EQ(messageOf([&] { parser.getElement(1, 2); }), "No element at line : 1, column 2");
    EXPECT_EQ(messageOf([&] { parser.getElement(5, 0); }), "No element at line : 5, column 0");
    EXPECT_EQ(messageOf([&] { parser.getElement(-1, 0); }), "No element at line : -1, column 0");
    EXPECT_EQ(messageOf([&] { parser.getElement(0, -1); }), "No element at line : 0, column -1");
    EXPECT_EQ(messageOf([&] { parser.getElement<double>(1, 2); }), "No element at line : 1, column 2");
}

TEST(CSVFileParser, OpensReadOnlyAndReportsUnreadableFiles)
{
    TemporaryDirectory folder;
    const std::string missing = folder.file("missing.csv");
    EXPECT_EQ(messageOf([&] { C_CSVFileParser parser(missing); }), "Error while opening file : " + missing);

    // A read-only file imports (the file mode binds users other than root).
    const std::string readOnly = folder.file("readonly.csv");
    TestSupport::writeFile(readOnly, "a;b\n");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const C_CSVFileParser parser(readOnly);
    EXPECT_EQ(parser.getElement(0, 1), "b");

    // A read that fails before the end of the file (a folder opens but cannot
    // be read) is an error, not an empty table.
    EXPECT_EQ(messageOf([&] { C_CSVFileParser folderParser(folder.path()); }),
              "Error while reading file : " + folder.path());
}
