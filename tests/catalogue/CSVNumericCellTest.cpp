// Numeric cells of the older CSV database.

#include "catalogue/CSVNumericCell.h"
#include "foundation/C_CSVFileParser.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <locale>

namespace
{
struct CellCase
{
    const char* text;
    double value;
};

const CellCase kCells[] = {
    {"1 5.25", 15.25}, {"3.5V", 3.5},   {"12,5", 12.5},    {"1e3", 1000.0},      {"1 000", 1000.0},
    {"abc", 0.0},      {"-", 0.0},      {"", 0.0},         {"   ", 0.0},          {"1e999", 0.0},
    {"-1e999", 0.0},   {"-2.5e-3", -0.0025}, {"+4", 4.0},  {"1e", 1.0},          {"1e+", 1.0},
    {".5", 0.5},       {"5.", 5.0},     {"\t7", 7.0},      {"0x10", 0.0},        {"inf", 0.0},
    {"nan", 0.0},      {"- 3", -3.0},   {"1.5.2", 1.5},    {"2E2x", 200.0},      {"e5", 0.0},
    // A French spreadsheet: a decimal comma, thousands grouped with a
    // space or a no-break space (Windows-1252 0xA0).
    {"305,5", 305.5},  {"-0,45", -0.45}, {"1 234,5", 1234.5}, {"1\xA0" "234,5", 1234.5}, {"2,5e3", 2500.0},
    // A comma that is not between two digits marks no decimals.
    {",5", 0.0},       {"5,", 5.0},     {"1,5,2", 1.5},
};
} // namespace

TEST(CSVNumericCell, LongestNumericPrefix)
{
    for (const auto& c : kCells)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value, CSVNumericCell::parse(c.text));
    }
}

// The record readers tell apart what parse() reads as 0: an empty cell, a
// text that starts with no number, a number beyond the range of a double;
// and a cell whose text goes on after its number.
TEST(CSVNumericCell, ReadTellsEmptyNotANumberAndTooLarge)
{
    using Cell = CSVNumericCell::C_Cell;
    struct Case
    {
        const char* text;
        Cell::Kind kind;
        double value;
        bool textAfter;
    };
    const Case cases[] = {
        {"", Cell::EMPTY, 0.0, false},           {"   ", Cell::EMPTY, 0.0, false},
        {"\t", Cell::EMPTY, 0.0, false},         {"abc", Cell::NOT_A_NUMBER, 0.0, false},
        {"nan", Cell::NOT_A_NUMBER, 0.0, false},  {"inf", Cell::NOT_A_NUMBER, 0.0, false},
        {"-", Cell::NOT_A_NUMBER, 0.0, false},    {"e5", Cell::NOT_A_NUMBER, 0.0, false},
        {",5", Cell::NOT_A_NUMBER, 0.0, false},   {"1e400", Cell::TOO_LARGE, 0.0, false},
        {"-1e999", Cell::TOO_LARGE, 0.0, false},  {"1e-400", Cell::NUMBER, 0.0, false},
        {"0", Cell::NUMBER, 0.0, false},          {"1 5.25", Cell::NUMBER, 15.25, false},
        {"1e9", Cell::NUMBER, 1e9, false},        {"-2.5e-3", Cell::NUMBER, -0.0025, false},
        {"12,5", Cell::NUMBER, 12.5, false},      {"9,75\t", Cell::NUMBER, 9.75, false},
        {" 32,5 ", Cell::NUMBER, 32.5, false},
        // The text goes on after the number: the number, told as such.
        {"3.5V", Cell::NUMBER, 3.5, true},        {"40V", Cell::NUMBER, 40.0, true},
        {"40 V", Cell::NUMBER, 40.0, true},       {"1e-", Cell::NUMBER, 1.0, true},
        {"12,5,1", Cell::NUMBER, 12.5, true},     {"1.5.2", Cell::NUMBER, 1.5, true},
        {"5,", Cell::NUMBER, 5.0, true},          {"0x10", Cell::NUMBER, 0.0, true},
        {"1e400W", Cell::TOO_LARGE, 0.0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const Cell cell = CSVNumericCell::read(c.text);
        EXPECT_EQ(c.kind, cell.m_Kind);
        EXPECT_EQ(c.value, cell.m_Value);
        EXPECT_EQ(c.textAfter, cell.m_TextAfter);
    }
}

// With both marks, the last is the decimal mark and the other groups
// thousands in threes, as a German or French spreadsheet ("1.234,5") and an
// English one ("1,234.5") write them; a grouping not in threes is not a
// number. A comma followed by exactly three digits after one to three digits
// ("12,345") may group thousands: it is read as the decimal mark, and the
// cell says so, so that the import tells it.
TEST(CSVNumericCell, BothMarksGroupThousandsAndAGroupingCommaIsTold)
{
    using Cell = CSVNumericCell::C_Cell;
    struct Case
    {
        const char* text;
        Cell::Kind kind;
        double value;
        bool textAfter;
        bool commaMayGroup;
    };
    const Case cases[] = {
        {"1.234,5", Cell::NUMBER, 1234.5, false, false},
        {"1,234.5", Cell::NUMBER, 1234.5, false, false},
        {"-1.234,5", Cell::NUMBER, -1234.5, false, false},
        {"1.234.567,89", Cell::NUMBER, 1234567.89, false, false},
        {"1,234,567.89", Cell::NUMBER, 1234567.89, false, false},
        {"12.345,5 W", Cell::NUMBER, 12345.5, true, false},
        {"1.234,5e3", Cell::NUMBER, 1234500.0, false, false},
        {"1 234,5", Cell::NUMBER, 1234.5, false, false},
        // Grouping not in threes, or marks mixed before the decimal one.
        {"1.23,5", Cell::NOT_A_NUMBER, 0.0, false, false},
        {"1,2345.6", Cell::NOT_A_NUMBER, 0.0, false, false},
        {"1234.567,8", Cell::NOT_A_NUMBER, 0.0, false, false},
        {"1.234,567.8", Cell::NOT_A_NUMBER, 0.0, false, false},
        // A comma that may group thousands.
        {"12,345", Cell::NUMBER, 12.345, false, true},
        {"1,234", Cell::NUMBER, 1.234, false, true},
        {"-123,456", Cell::NUMBER, -123.456, false, true},
        {"12,345 EUR", Cell::NUMBER, 12.345, true, true},
        // Decimals only.
        {"0,125", Cell::NUMBER, 0.125, false, false},
        {"1234,567", Cell::NUMBER, 1234.567, false, false},
        {"12,34", Cell::NUMBER, 12.34, false, false},
        {"12,3456", Cell::NUMBER, 12.3456, false, false},
        {"12.345", Cell::NUMBER, 12.345, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const Cell cell = CSVNumericCell::read(c.text);
        EXPECT_EQ(c.kind, cell.m_Kind);
        EXPECT_DOUBLE_EQ(c.value, cell.m_Value);
        EXPECT_EQ(c.textAfter, cell.m_TextAfter);
        EXPECT_EQ(c.commaMayGroup, cell.m_CommaMayGroup);
    }
}

// Where the number ends in the cell as written, spaces inside it counted:
// the readers of cells that hold several numbers go on from there.
TEST(CSVNumericCell, ReadTellsWhereTheNumberEnds)
{
    const struct
    {
        const char* text;
        std::size_t end;
    } cases[] = {
        {"1650x992,5x40", 4}, {"992,5x40", 5}, {" 1 650 x 992", 6}, {"3.5V", 3}, {"2E2x", 3}, {"1e-", 1},
        {"40", 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.end, CSVNumericCell::read(c.text).m_End);
    }
}

namespace
{
// A user locale with a decimal comma and a thousands point.
struct CommaDecimal : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
} // namespace

TEST(CSVNumericCell, IndependentOfTheUserLocale)
{
    const std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(3.25, CSVNumericCell::parse("3.25"));
    EXPECT_EQ(3.25, CSVNumericCell::parse("3,25"));
    EXPECT_EQ(1.5, CSVNumericCell::parse("1.500"));
    std::locale::global(old);
}

TEST(CSVNumericCell, ParserReadsCellsThroughIt)
{
    TestSupport::TemporaryDirectory folder;
    TestSupport::writeFile(folder.file("cells.csv"), "1 5.25;3.5V;12,5\n1e999;;x\n");
    const C_CSVFileParser parser(folder.file("cells.csv"));
    EXPECT_EQ(15.25, parser.getElement<double>(0, 0));
    EXPECT_EQ(3.5, parser.getElement<double>(0, 1));
    EXPECT_EQ(12.5, parser.getElement<double>(0, 2));
    EXPECT_EQ(0.0, parser.getElement<double>(1, 0));
    EXPECT_EQ(0.0, parser.getElement<double>(1, 1));
    EXPECT_THROW(parser.getElement<double>(2, 0), std::exception);
}
