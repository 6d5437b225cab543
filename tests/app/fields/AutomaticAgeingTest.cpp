// Whether a field opens with its ageing's "Auto" box ticked, headless: the
// guaranteed ageing of one year against values worked with Python
// (0.5 * (1 - guarantee ** (1 / years))), and the ageings a designer types
// near it, the default of a new field, a guarantee of no time and one not
// given.
#include "app/fields/AutomaticAgeing.h"

#include "model/pv/C_PVField.h"
#include "model/pv/C_PVModule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
C_PVField fieldWith(double guarantee, double years, double ageing)
{
    C_PVModule module;
    module.setConstructorPerformanceGuarantee(guarantee);
    module.setConstructorPerformanceGuaranteeTime(years);
    C_PVField field;
    field.setPVModule(module);
    field.setPerYearModulePerformanceDecreaseCoefficient(ageing);
    return field;
}

// 80 % after 25 years: 0.5 * (1 - 0.8 ** (1 / 25)), by Python.
const double EIGHTY_AFTER_25 = 0.004443012935140267;
// 90 % after 10 years: 0.5 * (1 - 0.9 ** (1 / 10)), by Python.
const double NINETY_AFTER_10 = 0.0052403708968927765;
} // namespace

TEST(AutomaticAgeing, TheGuaranteedAgeingOfOneYear)
{
    struct Case
    {
        const char* what;
        double guarantee, years;
        std::optional<double> ageing;
    };
    const Case cases[] = {
        {"80 % after 25 years", 0.8, 25.0, EIGHTY_AFTER_25},
        {"90 % after 10 years", 0.9, 10.0, NINETY_AFTER_10},
        {"no guarantee time: no ageing", 0.8, 0.0, 0.0},
        {"100 % kept: no ageing", 1.0, 25.0, 0.0},
        {"guarantee not given", -1.0, 25.0, std::nullopt},
    };
    for (const Case& c : cases)
    {
        const std::optional<double> ageing = AutomaticAgeing::guaranteed(fieldWith(c.guarantee, c.years, 0.03));
        ASSERT_EQ(ageing.has_value(), c.ageing.has_value()) << c.what;
        if (ageing)
        {
            EXPECT_NEAR(*ageing, *c.ageing, 1e-15) << c.what;
        }
    }
}

TEST(AutomaticAgeing, OnlyTheGuaranteedAgeingOpensTicked)
{
    struct Case
    {
        const char* what;
        double guarantee, years, ageing;
        bool ticked;
    };
    const Case cases[] = {
        {"the guaranteed ageing", 0.8, 25.0, EIGHTY_AFTER_25, true},
        {"the guaranteed ageing, off by the last bits", 0.8, 25.0, EIGHTY_AFTER_25 + 5e-10, true},
        {"0.45 % typed", 0.8, 25.0, 0.0045, false},
        {"0.4443 % typed, the figure shown", 0.8, 25.0, 0.004443, false},
        {"the ageing of another guarantee", 0.8, 25.0, NINETY_AFTER_10, false},
        {"a new field's 3 %", 0.8, 25.0, 0.03, false},
        {"0 % with a guarantee of no time", 0.8, 0.0, 0.0, true},
        {"0.5 % with a guarantee of no time", 0.8, 0.0, 0.005, false},
        {"a guarantee not given", -1.0, 25.0, 0.0045, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutomaticAgeing::opensTicked(fieldWith(c.guarantee, c.years, c.ageing)), c.ticked) << c.what;
}
