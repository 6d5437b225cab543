// The ranges of the physical quantities, as the editors and the loads read
// them: which values each takes at its ends, and how a load names a value
// outside its range.

#include "catalogue/LoadedValues.h"
#include "catalogue/ValueRanges.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
TEST(ValueRanges, EachRangeTakesItsEndsAsItsMeaningSays)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* name;
        C_ValueRange range;
        double value;
        bool taken;
    };
    const Case cases[] = {
        {"a loss of 0 %", ValueRanges::PERCENT, 0.0, true},
        {"a loss of 100 %", ValueRanges::PERCENT, 100.0, true},
        {"a loss of 150 %", ValueRanges::PERCENT, 150.0, false},
        {"a loss of -40 %", ValueRanges::PERCENT, -40.0, false},
        {"a loss of -0 %", ValueRanges::PERCENT, -0.0, true},
        {"a fraction of 1", ValueRanges::FRACTION, 1.0, true},
        {"a fraction of 85", ValueRanges::FRACTION, 85.0, false},
        {"a voltage of 0 V", ValueRanges::VOLTAGE, 0.0, false},
        {"a voltage of 1 mV", ValueRanges::VOLTAGE, 0.001, true},
        {"a module of 2000 V", ValueRanges::MODULE_VOLTAGE, 2000.0, false},
        {"a study of one year", ValueRanges::STUDY_YEARS, 1.0, true},
        {"a study of half a year", ValueRanges::STUDY_YEARS, 0.5, false},
        {"a study of 5000 years", ValueRanges::STUDY_YEARS, 5000.0, false},
        {"a lifetime of -3 years", ValueRanges::LIFETIME_YEARS, -3.0, false},
        {"an autonomy of a year", ValueRanges::AUTONOMY_DAYS, 365.0, true},
        {"no cycle", ValueRanges::CYCLES, 0.0, false},
        {"not a number", ValueRanges::MONEY, nan, false},
        {"infinite", ValueRanges::MONEY, inf, false},
        {"-infinite", ValueRanges::TEMPERATURE_COEFFICIENT, -inf, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.range.contains(c.value), c.taken) << c.name;
}

TEST(ValueRanges, ALoadNamesTheValueAndItsRangeAndTakesNotGivenWhereAllowed)
{
    struct Case
    {
        double value;
        C_ValueRange range;
        bool notGivenAllowed;
        const char* message; // empty: taken
    };
    const Case cases[] = {
        {150.0, ValueRanges::PERCENT, false, "the loss = 150 (must lie between 0 and 100)"},
        {0.0, ValueRanges::VOLTAGE, false, "the loss = 0 (must be greater than 0 and at most 10000)"},
        {-1.0, ValueRanges::VOLTAGE, false, "the loss = -1 (must be greater than 0 and at most 10000)"},
        {-1.0, ValueRanges::VOLTAGE, true, ""},
        {-2.0, ValueRanges::VOLTAGE, true,
         "the loss = -2 (must be greater than 0 and at most 10000, or be -1: not given)"},
        {100.0, ValueRanges::PERCENT, false, ""},
    };
    for (const Case& c : cases)
    {
        std::string message;
        try
        {
            if (c.notGivenAllowed)
                LoadedValues::checkInOrNotGiven("the loss", c.value, c.range);
            else
                LoadedValues::checkIn("the loss", c.value, c.range);
        }
        catch (const C_ImplausibleValue& e)
        {
            message = e.what();
        }
        EXPECT_EQ(message, c.message) << c.value;
    }
}
} // namespace
