#include "foundation/C_CSVFileParser.h"
#include "foundation/C_ZarkelException.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <fcntl.h>
#include <functional>
#include <fstream>
#include <sstream>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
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
        {"spaces kept", " p ; r \n", {" p ; r "}, {{" p ", " r "}}},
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

// Cells as a spreadsheet writes them: a cell that holds the separator, a
// quote or a line end is quoted, a quote inside doubled; the enclosing quotes
// are not part of the text. A quote elsewhere is a character of the cell.
TEST(CSVFileParser, QuotedCellsAreReadAsSpreadsheetsWriteThem)
{
    struct Case
    {
        const char* name;
        std::string content;
        Rows rows;
    };
    const Case cases[] = {
        {"separator in a reference", "ELAN;\"ELAN;315\";0,06\n", {{"ELAN", "ELAN;315", "0,06"}}},
        {"doubled quote", "\"315\"\"\";http://example.org\n", {{"315\"", "http://example.org"}}},
        {"quotes in a name", "\"Module \"\"Pro\"\" 300\";1\n", {{"Module \"Pro\" 300", "1"}}},
        {"a battery comment shifts nothing", "Comment;\"Gel; 12 V bloc\";AGM\nEfficiency;95;80\n",
         {{"Comment", "Gel; 12 V bloc", "AGM"}, {"Efficiency", "95", "80"}}},
        {"empty quoted cells", "\"\";\"\";x\n", {{"", "", "x"}}},
        {"a line end inside a quoted cell", "\"Gel\r\n12 V\";x\r\nnext;y\r\n",
         {{"Gel\r\n12 V", "x"}, {"next", "y"}}},
        {"a quote inside an unquoted cell", "12\" panel;b\"c\n", {{"12\" panel", "b\"c"}}},
        {"text after the closing quote kept", "\"ab\"c;d\n", {{"abc", "d"}}},
        {"spaces before a quote: not a quoted cell", " \"a;b\" \n", {{" \"a", "b\" "}}},
        // A quote that the file never closes is a character: nothing of the
        // rest of the file is swallowed into one cell.
        {"a quote never closed", "\"abc;d\ne;f\n", {{"\"abc", "d"}, {"e", "f"}}},
        {"a quoted last cell", "a;\"b\"\n", {{"a", "b"}}},
        {"a quoted cell at the very end", "a;\"b;c\"", {{"a", "b;c"}}},
    };
    TemporaryDirectory folder;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::writeFile(folder.file("table.csv"), c.content);
        const C_CSVFileParser parser(folder.file("table.csv"));
        EXPECT_EQ(rowsOf(parser), c.rows);
        EXPECT_EQ(parser.getNbCols(), int(c.rows.front().size()));
    }
}

// A file saved as "CSV UTF-8" (with a byte-order mark) or as UTF-8 without
// one is read as UTF-8, its cells in the program's Windows-1252; a file in
// Windows-1252 stays as it is. A letter that Windows-1252 lacks is kept as
// "?", and its cell counts it.
TEST(CSVFileParser, AUtf8FileIsReadAsUtf8)
{
    struct Case
    {
        const char* name;
        std::string content;
        Rows rows;
    };
    const Case cases[] = {
        {"with a byte-order mark", "\xEF\xBB\xBFName;Price\r\nModule \xC3\x89lan 305;1\xC2\xA0" "234,5\r\n",
         {{"Name", "Price"}, {"Module \xC9lan 305", "1\xA0" "234,5"}}},
        {"without a mark", "Onduleur r\xC3\xA9seau;\xE2\x82\xAC\n", {{"Onduleur r\xE9seau", "\x80"}}},
        {"a mark before a quoted cell", "\xEF\xBB\xBF\"a;b\";c\n", {{"a;b", "c"}}},
        {"Windows-1252", "Onduleur r\xE9seau;\x80\n", {{"Onduleur r\xE9seau", "\x80"}}},
    };
    TemporaryDirectory folder;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::writeFile(folder.file("table.csv"), c.content);
        const C_CSVFileParser parser(folder.file("table.csv"));
        EXPECT_EQ(rowsOf(parser), c.rows);
        EXPECT_EQ(parser.getLostCharacters(0, 0), 0);
    }

    TestSupport::writeFile(folder.file("lost.csv"), "\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x8C\x9E;Lyon\n");
    const C_CSVFileParser lost(folder.file("lost.csv"));
    EXPECT_EQ(rowsOf(lost), (Rows{{"?\xF3" "d? ?", "Lyon"}}));
    EXPECT_EQ(lost.getLostCharacters(0, 0), 3);
    EXPECT_EQ(lost.getLostCharacters(0, 1), 0);
    EXPECT_EQ(lost.getLostCharacters(4, 4), 0);
}

// A control character that no XML file can hold (U+0001, copied into a
// cell from another program) is read as "?" and counted with its cell, as a
// letter lost is: in a UTF-8 file and in a Windows-1252 one, in a quoted
// cell whose line ends and tab stay as they are.
TEST(CSVFileParser, AControlCharacterOfACellIsReadAsAQuestionMarkAndCounted)
{
    struct Case
    {
        const char* name;
        std::string content;
        Rows rows;
        int lost;
    };
    const Case cases[] = {
        {"Windows-1252", "Pump;Toit\x01sud \xE9t\xE9\n", {{"Pump", "Toit?sud \xE9t\xE9"}}, 1},
        {"UTF-8", "Pump;Toit\x01sud \xC3\xA9t\xC3\xA9\x1F\n", {{"Pump", "Toit?sud \xE9t\xE9?"}}, 2},
        {"ASCII, quoted over two lines", "Pump;\"Toit\tsud\x0B\nEst\"\n", {{"Pump", "Toit\tsud?\r\nEst"}}, 1},
    };
    TemporaryDirectory folder;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::writeFile(folder.file("table.csv"), c.content);
        const C_CSVFileParser parser(folder.file("table.csv"));
        EXPECT_EQ(rowsOf(parser), c.rows);
        EXPECT_EQ(parser.getLostCharacters(0, 0), 0);
        EXPECT_EQ(parser.getLostCharacters(0, 1), c.lost);
        EXPECT_EQ(parser.getLine(0).find_first_of(std::string("\x01\x0B\x1F", 3)), std::string::npos);
    }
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

    // A read-only file imports (for users other than root; the open mode itself
    // is checked below in a way that holds for root too).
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

namespace
{
// The descriptor, other than `except`, through which this process holds `path`
// open, looked up in /proc/self/fd; -1 when there is none.
int descriptorOf(const std::string& path, int except)
{
    const boost::filesystem::path target = boost::filesystem::canonical(path);
    for (const auto& entry : boost::filesystem::directory_iterator("/proc/self/fd"))
    {
        boost::system::error_code ec;
        const boost::filesystem::path link = boost::filesystem::read_symlink(entry.path(), ec);
        const int fd = std::stoi(entry.path().filename().string());
        if (!ec && link == target && fd != except)
            return fd;
    }
    return -1;
}

// The access mode (O_RDONLY, O_WRONLY or O_RDWR) of an open descriptor, from
// the octal "flags:" line of /proc/self/fdinfo.
int accessModeOf(int fd)
{
    std::ifstream info("/proc/self/fdinfo/" + std::to_string(fd));
    std::string line;
    while (std::getline(info, line))
        if (line.compare(0, 6, "flags:") == 0)
            return static_cast<int>(std::stol(line.substr(6), nullptr, 8)) & O_ACCMODE;
    return -1;
}
} // namespace

// The file permissions cannot tell how the parser opens its file when the
// tests run as root, so the open mode is read from the kernel while the parser
// holds the file: it reads from a named pipe that this test writes into.
TEST(CSVFileParser, OpensItsFileForReadingOnly)
{
    TemporaryDirectory folder;
    const std::string pipe = folder.file("pipe.csv");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    std::vector<std::string> row;
    std::string failure;
    std::thread reader([&] {
        try
        {
            const C_CSVFileParser parser(pipe);
            row = {parser.getElement(0, 0), parser.getElement(0, 1)};
        }
        catch (const std::exception& e)
        {
            failure = e.what();
        }
    });
    // Returns once the parser has opened the pipe: when it opened it for
    // reading only, this open waits for it; opened for writing too, the pipe
    // already has a reader.
    const int writer = ::open(pipe.c_str(), O_WRONLY);
    int parserFd = -1;
    if (writer >= 0)
        while ((parserFd = descriptorOf(pipe, writer)) < 0)
            std::this_thread::yield(); // the parser's open is returning
    const int mode = parserFd >= 0 ? accessModeOf(parserFd) : -1;
    EXPECT_EQ(mode, O_RDONLY) << "flags of the parser's descriptor";
    if (mode != O_RDONLY && parserFd >= 0)
    {
        // A parser that can write into the pipe would wait for itself: give it
        // the end of a file in place of the pipe.
        const int empty = ::open("/dev/null", O_RDONLY);
        ::dup2(empty, parserFd);
        ::close(empty);
    }
    if (writer >= 0)
    {
        EXPECT_EQ(::write(writer, "a;b\n", 4), 4);
        ::close(writer);
    }
    reader.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(row, (std::vector<std::string>{"a", "b"}));
}
