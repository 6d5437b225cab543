// Why the module editor refuses a dimension or a power that breaks the
// module's physics, and its limits as the fields show numbers.
#include <gtest/gtest.h>

#include "catalogue/ValueFields.h"
#include "screens/editors/ModuleLimits.h"

#include <cmath>

namespace
{
using ModuleLimits::Reason;
using namespace ValueFields;

TEST(ModuleLimits, TheLimitPassedSaysWhy)
{
    // A module of 992 mm x 1640 mm (1.62688 m2) at 813 W STC and 650 W NOCT:
    // its STC power lies within 650 to 813.44 W (50 % x 1000 W/m2 x 1.62688
    // m2), its NOCT power within 0 to 650.752 W (50 % x 800 W/m2 x 1.62688
    // m2, below the STC power), its width within 991.46 mm (what 813 W need
    // at 50 %) and 100 m. Beside an STC power of 600 W the NOCT power lies
    // within 0 and 600 W; beside none, within 0 and 650.752 W.
    const struct
    {
        const C_ValueField* field;
        double typed;
        C_ValueRange allowed;
        double stc;
        Reason reason;
    } cases[] = {{&MODULE_P_STC, 5000.0, {650.0, 813.44, false}, 813.0, Reason::EFFICIENCY},
                 {&MODULE_P_STC, 500.0, {650.0, 813.44, false}, 813.0, Reason::NOCT_ABOVE_STC},
                 {&MODULE_P_NOCT, 900.0, {0.0, 650.752, false}, 813.0, Reason::EFFICIENCY},
                 {&MODULE_P_NOCT, 900.0, {0.0, 600.0, false}, 600.0, Reason::NOCT_ABOVE_STC},
                 {&MODULE_P_NOCT, 4000.0, {0.0, 650.752, false}, -1.0, Reason::EFFICIENCY},
                 {&MODULE_WIDTH, 0.3, {0.99146, 100.0, false}, 813.0, Reason::EFFICIENCY},
                 {&MODULE_HEIGHT, 1.0, {1.6391, 100.0, false}, 813.0, Reason::EFFICIENCY},
                 {&MODULE_WIDTH, 100.0, {0.99146, 6.0, false}, 813.0, Reason::VOLUME},
                 {&MODULE_THICKNESS, 0.2, {0.0, 0.1, false}, 813.0, Reason::VOLUME}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.field->m_LabelKey) + " " + std::to_string(c.typed));
        EXPECT_EQ(ModuleLimits::reason(*c.field, c.typed, c.allowed, c.stc), c.reason);
    }
}

// A limit is told as the value it is (the power at STC held at 334.85 W is
// the upper limit of the power at NOCT, said 334.85 beside a field of one
// decimal), never rounded to the field's display decimals; a limit with more
// decimals than three beyond the field's is rounded inward, so that the
// limit told is itself taken.
TEST(ModuleLimits, TheLimitsShownAreTheLimitsHeld)
{
    const struct
    {
        C_ValueRange allowed;
        double scale;
        int decimals;
        double low;
        double high;
    } cases[] = {// The power at NOCT below an STC power held at 334.85 W, a field of one decimal.
                 {{0.0, 334.85, false}, 1.0, 1, 0.0, 334.85},
                 // An STC power without decimals above an NOCT power of 250.25 W.
                 {{250.25, 815.5, false}, 1.0, 0, 250.25, 815.5},
                 // A width in mm without decimals: 991.4634146 mm (what 813 W
                 // need at 50 % over 1640 mm) is 991.464 up, 100 m is 100000.
                 {{0.9914634146, 100.0, false}, 1000.0, 0, 991.464, 100000.0},
                 // An STC power without decimals above an NOCT power of 257.6528136 W.
                 {{257.6528136, 815.5, false}, 1.0, 0, 257.653, 815.5},
                 // A limit that is a whole figure stays it, a product with the
                 // scale a hair off it included (0.1 x 1000).
                 {{0.0, 0.1, false}, 1000.0, 0, 0.0, 100.0},
                 {{0.9921, 1.5, false}, 1000.0, 0, 992.1, 1500.0},
                 // No figure of three decimals between them: the limits as they are.
                 {{815.20001, 815.20002, false}, 1.0, 0, 815.20001, 815.20002}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.allowed.m_Low);
        const C_ValueRange shown = ModuleLimits::shownLimits(c.allowed, c.scale, c.decimals);
        EXPECT_NEAR(shown.m_Low, c.low, 1e-9);
        EXPECT_NEAR(shown.m_High, c.high, 1e-9);
        EXPECT_FALSE(std::signbit(shown.m_Low) && shown.m_Low == 0.0) << "no -0";
    }
}
} // namespace
