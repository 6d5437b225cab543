#include "platform/astro/CAARefraction.h"
#include "support/ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(CAARefraction, SaemundssonAtStandardConditionsMatchesAstronomia)
{
    // astronomia's form of Meeus eq. 16.4 is for 1010 mbar and 10 deg C; ours adds
    // 0.0019279' so that the zenith gives zero.
    const TestSupport::ReferenceTable table("astro/horizontal_astronomia.tsv");
    int compared = 0;
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const double refraction = table(i, "refraction_deg");
        if (std::isnan(refraction))
            continue;
        const double h = table(i, "altitude_deg");
        EXPECT_NEAR(CAARefraction::RefractionFromTrue(h, 1010, 10), refraction + 0.0019279 / 60.0, 1e-9) << h;
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

TEST(CAARefraction, KnownValuesAndPressureTemperatureScaling)
{
    // At the true horizon about 29' (Meeus 1998, ch. 16), zero at the zenith.
    EXPECT_NEAR(CAARefraction::RefractionFromTrue(0.0) * 60.0, 1.02 / std::tan((10.3 / 5.11) * M_PI / 180.0) + 0.0019279,
                1e-12);
    EXPECT_NEAR(CAARefraction::RefractionFromTrue(0.0) * 60.0, 29.0, 0.1);
    EXPECT_NEAR(CAARefraction::RefractionFromTrue(90.0), 0.0, 1e-12);
    EXPECT_GE(CAARefraction::RefractionFromTrue(89.999), 0.0);
    const double standard = CAARefraction::RefractionFromTrue(10.0, 1010, 10);
    EXPECT_NEAR(CAARefraction::RefractionFromTrue(10.0, 505, 10), standard / 2.0, 1e-15);
    EXPECT_NEAR(CAARefraction::RefractionFromTrue(10.0, 1010, -10), standard * 283.0 / 263.0, 1e-15);
}

TEST(CAARefraction, BelowTheHorizonContinuousPositiveAndMonotonic)
{
    // No singularity, no sign flip and no fold-back between -90 and 90 degrees:
    // the apparent altitude h + R(h) rises with h everywhere.
    double previousApparent = -1e9;
    double previous = CAARefraction::RefractionFromTrue(-90.0);
    EXPECT_EQ(previous, 0.0);
    for (double h = -90.0 + 0.001; h <= 90.0; h += 0.001)
    {
        const double r = CAARefraction::RefractionFromTrue(h);
        ASSERT_TRUE(std::isfinite(r)) << h;
        ASSERT_GE(r, 0.0) << h;
        ASSERT_LT(r, 1.0) << h;
        ASSERT_LT(std::fabs(r - previous), 0.002) << h; // no jump
        ASSERT_GT(h + r, previousApparent) << h;
        previous = r;
        previousApparent = h + r;
    }
    // Near -5.11 degrees, where the bare formula has its pole.
    EXPECT_GT(CAARefraction::RefractionFromTrue(-5.11), 0.0);
    EXPECT_LT(CAARefraction::RefractionFromTrue(-5.11), CAARefraction::RefractionFromTrue(-1.0));
    // Refraction decreases monotonically further below -1 degree.
    EXPECT_GT(CAARefraction::RefractionFromTrue(-2.0), CAARefraction::RefractionFromTrue(-10.0));
}
} // namespace
