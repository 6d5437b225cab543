// The rules of a value field's text, without a window: what a typed text
// reads as once the field is left, as the program's language writes numbers.
// The text is read whole: "2,5" is 2.5 where a comma marks the decimals, no
// number where it separates thousands, and never 25; "2-3" and "1e1" are no
// numbers, never 23 or 11.
#include "foundation/widgets/NumericText.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

namespace
{
using NumericText::C_Kind;
using NumericText::Comma;
using NumericText::Reading;

constexpr C_Kind DECIMAL_EN{false, Comma::THOUSANDS};
constexpr C_Kind WHOLE_EN{true, Comma::THOUSANDS};
constexpr C_Kind DECIMAL_FR{false, Comma::DECIMAL};
constexpr C_Kind WHOLE_FR{true, Comma::DECIMAL};

const char* nameOf(Reading reading)
{
    switch (reading)
    {
    case Reading::NO_NUMBER: return "no number";
    case Reading::NUMBER: return "number";
    case Reading::NOT_A_NUMBER: return "not a number";
    case Reading::FRACTION: return "fraction";
    case Reading::NEGATIVE: return "negative";
    }
    return "?";
}

// A value in a field of some display decimals, and the text it shows there.
struct C_TextCase
{
    double value;
    int decimals; // the field's display decimals
    const char* text;
};

// Each value written as its case says, by one of NumericText's writers.
void expectWritten(std::string (*write)(double, int), std::initializer_list<C_TextCase> cases)
{
    for (const C_TextCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.value) + ", " + std::to_string(c.decimals) + " decimals");
        EXPECT_EQ(write(c.value, c.decimals), c.text);
    }
}

TEST(NumericText, ATypedTextReadsAsTheLanguageWritesNumbers)
{
    const struct
    {
        std::string text;
        C_Kind kind;
        Reading reading;
        double number;
    } cases[] = {
        // A comma separates thousands, a point marks the decimals.
        {"2.5", DECIMAL_EN, Reading::NUMBER, 2.5},
        {"1,500", DECIMAL_EN, Reading::NUMBER, 1500},
        {"1,500.25", DECIMAL_EN, Reading::NUMBER, 1500.25},
        {"12,345,678", DECIMAL_EN, Reading::NUMBER, 12345678},
        {"-1,000", DECIMAL_EN, Reading::NUMBER, -1000},
        {".5", DECIMAL_EN, Reading::NUMBER, 0.5},
        {"2.", DECIMAL_EN, Reading::NUMBER, 2},
        {"0230", DECIMAL_EN, Reading::NUMBER, 230},
        {"2,5", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"1,5000", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"1234,567", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {",500", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"1,", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"1,,500", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"1.500,25", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"3...", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"110.00.5.5", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"5-", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        // Anything but digits, separators and a leading minus: no number,
        // whatever digits it holds.
        {"2-3", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"10-2", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"1e1", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"1E1", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"1.5e3", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"1e400", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"abc", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"e", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"1 500", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"20\xC2\xA0" "000", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"0x1A", WHOLE_EN, Reading::NOT_A_NUMBER, 0},
        {"2,5a", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        // Blanks around the number (a text pasted) are no part of it, the
        // no-break ones (U+00A0, narrow U+202F; UTF-8) as the others, in
        // every language; inside the number they are what the language says.
        {" 25 ", DECIMAL_EN, Reading::NUMBER, 25},
        {"20 000\xC2\xA0", DECIMAL_FR, Reading::NUMBER, 20000},
        {"\xC2\xA0" "20 000", WHOLE_FR, Reading::NUMBER, 20000},
        {"20\xE2\x80\xAF" "000\xE2\x80\xAF", DECIMAL_FR, Reading::NUMBER, 20000},
        {"\t\xC2\xA0 2,5 \xE2\x80\xAF", DECIMAL_FR, Reading::NUMBER, 2.5},
        {"1,500\xC2\xA0", DECIMAL_EN, Reading::NUMBER, 1500},
        {"\xE2\x80\xAF" "-2.5", DECIMAL_EN, Reading::NUMBER, -2.5},
        {"\xC2\xA0" "+3\xC2\xA0", WHOLE_EN, Reading::NUMBER, 3},
        {"25\xC2", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"\xA0" "25", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        // A whole count: a fraction is refused, never cut or joined.
        {"2.5", WHOLE_EN, Reading::FRACTION, 0},
        {"0.5", WHOLE_EN, Reading::FRACTION, 0},
        {"2.0", WHOLE_EN, Reading::NUMBER, 2},
        {"2.", WHOLE_EN, Reading::NUMBER, 2},
        {"1,000", WHOLE_EN, Reading::NUMBER, 1000},
        {"2,5", WHOLE_EN, Reading::NOT_A_NUMBER, 0},
        {"100000000000000000000", WHOLE_EN, Reading::NUMBER, 1e20},
        {std::string(400, '9'), DECIMAL_EN, Reading::NUMBER, HUGE_VAL}, // beyond the doubles: no range holds it
        // A comma marks the decimals, as a point does.
        {"2,5", DECIMAL_FR, Reading::NUMBER, 2.5},
        {"2.5", DECIMAL_FR, Reading::NUMBER, 2.5},
        {"1,500", DECIMAL_FR, Reading::NUMBER, 1.5},
        {",5", DECIMAL_FR, Reading::NUMBER, 0.5},
        {"-0,25", DECIMAL_FR, Reading::NUMBER, -0.25},
        {"2,5,1", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"2,5.1", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"1.500,25", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"2,5", WHOLE_FR, Reading::FRACTION, 0},
        {"3,0", WHOLE_FR, Reading::NUMBER, 3},
        // A plus sign at the start, in every language; nowhere else.
        {"+3", DECIMAL_EN, Reading::NUMBER, 3},
        {"+3", WHOLE_FR, Reading::NUMBER, 3},
        {"+2,5", DECIMAL_FR, Reading::NUMBER, 2.5},
        {"+1,500.5", DECIMAL_EN, Reading::NUMBER, 1500.5},
        {" +.5", DECIMAL_EN, Reading::NUMBER, 0.5},
        {"+-3", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"-+3", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"++3", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"3+", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"1+2", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"+2.5", WHOLE_EN, Reading::FRACTION, 0},
        // Where a comma marks the decimals, a space, a no-break space or a
        // narrow no-break space (UTF-8, as the field hands its text) between
        // groups of three digits separates thousands.
        {"20 000", DECIMAL_FR, Reading::NUMBER, 20000},
        {"20 000", WHOLE_FR, Reading::NUMBER, 20000},
        {"1 234,5", DECIMAL_FR, Reading::NUMBER, 1234.5},
        {"1 234 567,25", DECIMAL_FR, Reading::NUMBER, 1234567.25},
        {"-1 000", DECIMAL_FR, Reading::NUMBER, -1000},
        {"+1 000", DECIMAL_FR, Reading::NUMBER, 1000},
        {"20\xC2\xA0" "000", DECIMAL_FR, Reading::NUMBER, 20000},
        {"1\xE2\x80\xAF" "234,5", DECIMAL_FR, Reading::NUMBER, 1234.5},
        {"1\xC2\xA0" "234 567", DECIMAL_FR, Reading::NUMBER, 1234567},
        {"1 234.5", DECIMAL_FR, Reading::NUMBER, 1234.5},
        {"20 00", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"2 0000", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"1234 567", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"1  000", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"1 000 ,5", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"1,234 5", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"1 000,5", WHOLE_FR, Reading::FRACTION, 0},
        {"1\xC2" "000", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        // Nothing typed: the field keeps its value.
        {"", DECIMAL_EN, Reading::NO_NUMBER, 0},
        {"  ", DECIMAL_EN, Reading::NO_NUMBER, 0},
        {"\t", DECIMAL_FR, Reading::NO_NUMBER, 0},
        {"\xC2\xA0", DECIMAL_FR, Reading::NO_NUMBER, 0},
        {" \xE2\x80\xAF\xC2\xA0", DECIMAL_EN, Reading::NO_NUMBER, 0},
        // Something typed without a digit: no number, refused as "abc" is.
        {"-", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"+", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {"--", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {".", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {",", DECIMAL_EN, Reading::NOT_A_NUMBER, 0},
        {",", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {"-,.", DECIMAL_FR, Reading::NOT_A_NUMBER, 0},
        {" - ", WHOLE_EN, Reading::NOT_A_NUMBER, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("\"" + c.text + "\" " + (c.kind.m_Whole ? "whole, " : "") +
                     (c.kind.m_Comma == Comma::DECIMAL ? "decimal comma" : "thousands comma"));
        const NumericText::C_Read read = NumericText::read(c.text, c.kind);
        EXPECT_STREQ(nameOf(read.m_Reading), nameOf(c.reading));
        if (c.reading == Reading::NUMBER)
        {
            EXPECT_DOUBLE_EQ(read.m_Number, c.number);
        }
    }
}

// An editable field shows the value it holds: at least its display
// decimals, more where the value holds more, never a figure rounded to the
// display; a value a hair off a shorter figure (a product with the field's
// scale) within the tolerance of a value kept shows as that figure.
TEST(NumericText, AValueShowsWithTheDecimalsItNeeds)
{
    expectWritten(NumericText::shown, {
        {344.95, 0, "344.95"},
        {345.0, 0, "345"},
        {250.25, 1, "250.25"},
        {250.0, 1, "250.0"},
        {-0.355, 2, "-0.355"},
        {46.4, 0, "46.4"},
        {0.95, 3, "0.950"},
        {0.9921 * 1000.0, 0, "992.1"},
        {0.1 + 0.2, 0, "0.3"},
        {18.5, 0, "18.5"},
        {189.9, 0, "189.9"},
        {1.0e7, 0, "10000000"},
        {2.0e6, 2, "2000000.00"},
        {123456789.12, 2, "123456789.12"},
        {0.00015, 2, "0.00015"},
        // Tariffs of four decimals in a field of none, as typed.
        {0.2516, 0, "0.2516"},
        {0.1276, 0, "0.1276"},
        {0.1845, 0, "0.1845"},
        // The sample module's NOCT power in a field of one decimal.
        {203.3686, 1, "203.3686"},
        // A value of endless decimals shows every decimal within the
        // tolerance: |0.333333333 - 1/3| = 3.3e-10 <= 1e-9, while
        // 0.33333333 is 3.3e-9 off; 133.3333333 is 3.3e-8 off 400/3, within
        // 1e-9 x 133.3 = 1.3e-7, while 133.333333 is 3.3e-7 off.
        {1.0 / 3.0, 0, "0.333333333"},
        {2.0 / 3.0, 2, "0.666666667"},
        {400.0 / 3.0, 1, "133.3333333"},
        {0.444301294, 2, "0.444301294"},
        {0.0001, 0, "0.0001"},
        {0.12345, 6, "0.123450"},
        {-0.0, 2, "0.00"},
        {-1e-12, 0, "0"},
        {45.50000000000001, 6, "45.500000"},
    });
}

// A value the program computes, in a field not offered for typing, shows as
// the figure it rounds to at three decimals beyond the display's.
TEST(NumericText, AComputedValueShowsRoundedThreeDecimalsBeyondItsDisplay)
{
    expectWritten(NumericText::rounded, {
        {1.0 / 3.0, 0, "0.333"},
        {2.0 / 3.0, 2, "0.66667"},
        {0.444301294, 2, "0.4443"},
        {0.0001, 0, "0"},
        {0.2516, 0, "0.252"},
        {344.95, 0, "344.95"},
        {0.95, 3, "0.950"},
        {-1e-12, 0, "0"},
    });
}

// The decimals a field's step gives its display: the figures of the step
// after its point, as the step is written (0.25 has two).
TEST(NumericText, AStepGivesTheDecimalsItIsWrittenWith)
{
    const struct
    {
        double step;
        int decimals;
    } cases[] = {{0.0, 0}, {1.0, 0},  {5.0, 0},   {0.1, 1},   {0.5, 1},    {2.5, 1},
                 {0.01, 2}, {0.25, 2}, {0.001, 3}, {0.125, 3}, {1e-6, 6}, {0.0625, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("step " + std::to_string(c.step));
        EXPECT_EQ(NumericText::stepDecimals(c.step), c.decimals);
    }
}

// The widest text a field shows for a value of its range: the figures of its
// largest value, and the decimals that the values of each power of ten of the
// range may need within the tolerance (at 10^(k-1), k figures before the point
// leave 10 - k after it: ten figures in all), a sign where the range holds
// negative values; of texts as long, the one of fewest figures before the
// point. Worked by hand.
TEST(NumericText, TheWidestTextOfARangeHoldsEveryFigureItsValuesMayShow)
{
    const struct
    {
        double low;
        double high;
        int decimals;
        bool whole;
        const char* widest; // its shape: 8 for a figure
    } cases[] = {
        {0.0, 5000.0, 1, false, "8.888888888"},
        {0.0, 1.0, 3, false, "8.888888888"},
        {0.0, 100.0, 2, false, "8.888888888"},
        // From 25 on: 25 x 1e-9 = 2.5e-8 leaves eight decimals.
        {25.0, 80.0, 0, false, "88.88888888"},
        {1000.0, 2000.0, 0, false, "8888.888888"},
        {-1.0, 1.0, 2, false, "-8.888888888"},
        {-100.0, 100.0, 2, false, "-8.888888888"},
        // The largest value with the display's two decimals: thirteen figures.
        {0.0, 1.0e9, 2, false, "8888888888.88"},
        {0.0, 1.0e9, 0, false, "8.888888888"},
        {0.0, 1.0e6, 6, false, "8888888.888888"},
        {1.0, 100.0, 0, true, "888"},
        {0.0, 100000.0, 0, true, "888888"},
        {0.0, 2147483647.0, 0, true, "8888888888"},
        {0.0, 0.35, 2, false, "8.888888888"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high) + ", " + std::to_string(c.decimals) +
                     " decimals" + (c.whole ? ", whole" : ""));
        EXPECT_EQ(NumericText::widestShown(c.low, c.high, c.decimals, c.whole), c.widest);
    }
}

// No value of a range shows wider than its widest text, and values of
// endless decimals reach it.
TEST(NumericText, NoValueOfARangeShowsWiderThanItsWidestText)
{
    const struct
    {
        double low;
        double high;
        int decimals;
        double reaching; // a value whose text is as wide, worked by hand
    } cases[] = {
        {0.0, 5000.0, 1, 4000.0 / 3.0},     // "1333.333333"
        {0.0, 1.0, 3, 1.0 / 3.0},           // "0.333333333"
        {-1.0, 1.0, 2, -1.0 / 3.0},         // "-0.333333333"
        {0.0, 1.0e9, 2, 1.0e9},             // "1000000000.00"
        {0.0, 1.0e7, 0, 4.0e6 / 3.0},       // "1333333.333"
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
        const std::string widest = NumericText::widestShown(c.low, c.high, c.decimals, false);
        EXPECT_EQ(NumericText::shown(c.reaching, c.decimals).size(), widest.size());
        // Values of many figures over the whole range, each power of ten.
        for (double step = (c.high - c.low) / 997.0, v = c.low; v <= c.high; v += step)
            for (double scale : {1.0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6})
            {
                const double value = v * scale;
                if (value < c.low || value > c.high)
                    continue;
                EXPECT_LE(NumericText::shown(value, c.decimals).size(), widest.size()) << value;
            }
    }
}

// Zero read with a minus is shown as zero, never "-0".
TEST(NumericText, MinusZeroReadsAsZero)
{
    for (const char* text : {"-0", "-0.0", "-,0"})
    {
        SCOPED_TRACE(text);
        const NumericText::C_Read read = NumericText::read(text, DECIMAL_FR);
        ASSERT_EQ(read.m_Reading, Reading::NUMBER);
        EXPECT_FALSE(std::signbit(read.m_Number));
    }
}

// The library knows no language: a comma separates thousands until the
// program says how its language writes numbers, and follows it from then on.
TEST(NumericText, TheCommaIsTheOneTheProgramTells)
{
    EXPECT_EQ(NumericText::commaOfLanguage(), Comma::THOUSANDS);
    Comma told = Comma::DECIMAL;
    NumericText::setCommaOfLanguage([&told] { return told; });
    EXPECT_EQ(NumericText::commaOfLanguage(), Comma::DECIMAL);
    told = Comma::THOUSANDS;
    EXPECT_EQ(NumericText::commaOfLanguage(), Comma::THOUSANDS);
    NumericText::setCommaOfLanguage(nullptr);
    EXPECT_EQ(NumericText::commaOfLanguage(), Comma::THOUSANDS);
}

// Whether the French user manual writes the example as a number of its own:
// no digit, separator or sign before it, and no digit or sign after it, nor
// a separator that more digits follow (a comma or a point that ends a phrase
// is no part of the number).
bool manualWrites(const std::string& manual, const std::string& example)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isSign = [](char c) { return c == '+' || c == '-'; };
    const auto isSeparator = [](char c) { return c == ',' || c == '.'; };
    for (std::size_t at = manual.find(example); at != std::string::npos; at = manual.find(example, at + 1))
    {
        const std::size_t end = at + example.size();
        const bool gluedBefore = at > 0 && (isDigit(manual[at - 1]) || isSign(manual[at - 1]) ||
                                            isSeparator(manual[at - 1]));
        const bool gluedAfter = end < manual.size() &&
                                (isDigit(manual[end]) || isSign(manual[end]) ||
                                 (isSeparator(manual[end]) && end + 1 < manual.size() && isDigit(manual[end + 1])));
        if (!gluedBefore && !gluedAfter)
            return true;
    }
    return false;
}

// The numbers the French user manual gives as examples of what a value field
// takes and refuses read as it says: in French a comma or a point marks the
// decimals, a space (no-break, as the manual writes it; UTF-8) groups the
// thousands, a minus or a plus may lead, a count takes whole numbers only; in
// English a comma separates thousands and the point alone marks the
// decimals; a sign inside and an exponent make no number.
TEST(NumericText, TheUserManualsExamplesReadAsItSays)
{
    const std::string manual = TestSupport::readFile(std::string(ORVENTA_SOURCE_DIR) +
                                                     "/data/tools/manual/Doc_Orventa_Fr.txt");
    const double none = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* example;
        C_Kind kind;
        Reading reading;
        double number;
    } cases[] = {
        {"2,5", DECIMAL_FR, Reading::NUMBER, 2.5},
        {"2.5", DECIMAL_FR, Reading::NUMBER, 2.5},
        {"20\xC2\xA0" "000", DECIMAL_FR, Reading::NUMBER, 20000},
        {"-2,5", DECIMAL_FR, Reading::NUMBER, -2.5},
        {"+3", DECIMAL_FR, Reading::NUMBER, 3},
        {"2,5", WHOLE_FR, Reading::FRACTION, none},
        {"1,500", DECIMAL_EN, Reading::NUMBER, 1500},
        {"2,5", DECIMAL_EN, Reading::NOT_A_NUMBER, none},
        {"2-3", DECIMAL_FR, Reading::NOT_A_NUMBER, none},
        {"2-3", DECIMAL_EN, Reading::NOT_A_NUMBER, none},
        {"1e3", DECIMAL_FR, Reading::NOT_A_NUMBER, none},
        {"1e3", DECIMAL_EN, Reading::NOT_A_NUMBER, none},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.example);
        EXPECT_TRUE(manualWrites(manual, c.example)) << "an example the manual does not give";
        const NumericText::C_Read read = NumericText::read(c.example, c.kind);
        EXPECT_EQ(nameOf(read.m_Reading), std::string(nameOf(c.reading)));
        if (c.reading == Reading::NUMBER)
        {
            EXPECT_DOUBLE_EQ(read.m_Number, c.number);
        }
    }
}
} // namespace
