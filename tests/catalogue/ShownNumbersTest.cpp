// Numbers as the messages name them: the digits before the decimal point
// grouped by thousands as each language writes figures (English from 1,000
// with commas, French from 10 000 with no-break spaces, a number of four
// digits left whole), the decimals after the language's separator (a point
// in English, a comma in French); the number a designer typed named without
// grouping.
#include "catalogue/ShownNumbers.h"

#include "foundation/I_StringsLocalizer.h"
#include "foundation/LocalizerStateGuard.h"
#include "support/EnglishAfterwards.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{
// The French thousands separator: a no-break space (Windows-1252), so that a
// message never breaks a number across two lines.
#define NBSP "\xA0"

TEST(ShownNumbers, GroupsTheThousandsAsEachLanguageWritesThem)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Row
    {
        double value;
        const char* english;
        const char* french;
    };
    const Row rows[] = {
        {0.0, "0", "0"},
        {95.0, "95", "95"},
        {0.25, "0.25", "0,25"},
        {-90.0, "-90", "-90"},
        {999.0, "999", "999"},
        {1000.0, "1,000", "1000"},
        {-1000.0, "-1,000", "-1000"},
        {9999.5, "9,999.5", "9999,5"},
        {10000.0, "10,000", "10" NBSP "000"},
        {-10000.0, "-10,000", "-10" NBSP "000"},
        {100000.0, "100,000", "100" NBSP "000"},
        {2000000.0, "2,000,000", "2" NBSP "000" NBSP "000"},
        {1234567.125, "1,234,567.125", "1" NBSP "234" NBSP "567,125"},
        {1.0e9, "1,000,000,000", "1" NBSP "000" NBSP "000" NBSP "000"},
        // Beyond ten digits the figure is still written whole, never with an exponent.
        {2.025e13, "20,250,000,000,000", "20" NBSP "250" NBSP "000" NBSP "000" NBSP "000"},
        {59.9999, "59.9999", "59,9999"},
        {std::numeric_limits<double>::quiet_NaN(), "nan", "nan"},
        {inf, "inf", "inf"},
    };
    // The languages as the program reads them.
    const LocalizerStateGuard localizerState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    const TestSupport::EnglishAfterwards back;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.english);
        I_StringsLocalizer::setLanguage(std::string("English"));
        EXPECT_EQ(ShownNumbers::shown(row.value), row.english);
        I_StringsLocalizer::setLanguage(std::string("Francais"));
        EXPECT_EQ(ShownNumbers::shown(row.value), row.french);
    }
}

// A number typed keeps the digits the designer gave, ungrouped in every
// language, its decimals after the language's separator, as the designer
// types them: the refusal names it as typed (55,5 in French, never 55.5).
TEST(ShownNumbers, ANumberTypedIsNamedWithoutGrouping)
{
    const LocalizerStateGuard localizerState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        double value;
        const char* english;
        const char* french;
    } rows[] = {
        {1500000.0, "1500000", "1500000"},
        {-1500.5, "-1500.5", "-1500,5"},
        {95.0, "95", "95"},
        {55.5, "55.5", "55,5"},
        {3000.5, "3000.5", "3000,5"},
        {0.005, "0.005", "0,005"},
        {1e-7, "1e-07", "1e-07"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.english);
        I_StringsLocalizer::setLanguage(std::string("English"));
        EXPECT_EQ(ShownNumbers::typed(row.value), row.english);
        I_StringsLocalizer::setLanguage(std::string("Francais"));
        EXPECT_EQ(ShownNumbers::typed(row.value), row.french);
    }
}
} // namespace
