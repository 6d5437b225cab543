// The layout rules of a PV field: the modules a length holds, the grid of the
// counts by wiring direction, and a field sized from its counts holding
// exactly those counts (the designer's rule: length = 2 x half margin +
// pitch x n - spacing).

#include "model/pv/FieldLayout.h"

#include "model/pv/C_PVField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// A field of modules `width` x `height` (m), counts and layout as given.
C_PVField layoutField(int serial, int parallel, bool landscape, bool alongLength, double width = 1.0,
                      double height = 1.6)
{
    C_PVField field;
    C_PVModule module;
    module.setWidth(width);
    module.setHeight(height);
    field.setPVModule(module);
    field.setSerialModulesCount(serial);
    field.setParallelModulesCount(parallel);
    field.setIsLandscapeOriented(landscape);
    field.setSerialWiringIsTowardWidth(alongLength);
    field.setHorizontalModulesSpacing(0.02);
    field.setVerticalModulesSpacing(0.02);
    field.setHorizontalHalfMargin(0.1);
    field.setVerticalHalfMargin(0.1);
    return field;
}
} // namespace

TEST(FieldLayout, ALengthHoldsWholePitchesEvenWhenItsArithmeticFallsShort)
{
    // 6 x 1.65 - 0.01 is 9.889999999999999 in doubles: (L + 0.01) / 1.65 is
    // 5.999999999999999, and a plain floor would lay 5 modules.
    const double sixPitches = 6 * (1.64 + 0.01) - 0.01;
    ASSERT_LT((sixPitches + 0.01) / 1.65, 6.0);
    const struct
    {
        double length, spacing, side;
        unsigned int count;
    } cases[] = {
        {sixPitches, 0.01, 1.64, 6},
        {11 * (1.64 + 0.03) - 0.03, 0.03, 1.64, 11},
        {9.88, 0.01, 1.64, 5},  // a centimetre short of six
        {17.0, 0.02, 1.6, 10},  // floor(17.02 / 1.62)
        {1.6, 0.5, 1.6, 1},     // one module, no spacing after it
        {1.59, 0.0, 1.6, 0},    // shorter than one module
        {10.0, 0.0, 0.0, 0},    // a module without size
        {10.0, -1.0, 1.0, 0},   // a pitch of 0
        {std::numeric_limits<double>::infinity(), 0.0, 1.0, 0},
        {1e12, 0.0, 1.0, 0}, // more than a count holds
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.count, FieldLayout::fittingCount(c.length, c.spacing, c.side)) << c.length << " " << c.side;
}

TEST(FieldLayout, CountsMakeColumnsAndRowsByWiringDirection)
{
    // Wiring along the length: a string is a row (columns = in series).
    FieldLayout::Grid grid = FieldLayout::countsGrid(layoutField(10, 2, false, true));
    EXPECT_EQ(10u, grid.columns);
    EXPECT_EQ(2u, grid.rows);
    // Across the width: a string is a column.
    grid = FieldLayout::countsGrid(layoutField(10, 2, false, false));
    EXPECT_EQ(2u, grid.columns);
    EXPECT_EQ(10u, grid.rows);
    // Orientation swaps the module's sides, not the counts.
    const FieldLayout::ModuleSides portrait = FieldLayout::moduleSides(layoutField(1, 1, false, true));
    const FieldLayout::ModuleSides landscape = FieldLayout::moduleSides(layoutField(1, 1, true, true));
    EXPECT_EQ(1.6, portrait.alongLength);
    EXPECT_EQ(1.0, portrait.acrossWidth);
    EXPECT_EQ(1.0, landscape.alongLength);
    EXPECT_EQ(1.6, landscape.acrossWidth);
}

TEST(FieldLayout, AFieldSizedFromItsCountsHoldsExactlyThem)
{
    // The designer's worked case: 10 in series, 2 strings along the length,
    // portrait 1.6 x 1 m, spacings 0.02, half margins 0.1.
    C_PVField field = layoutField(10, 2, false, true);
    ASSERT_TRUE(FieldLayout::fitDimensionsToCounts(field));
    EXPECT_NEAR(16.38, field.getFieldLength(), 1e-12); // 2 x 0.1 + 1.62 x 10 - 0.02
    EXPECT_NEAR(2.22, field.getFieldWidth(), 1e-12);   // 2 x 0.1 + 1.02 x 2 - 0.02
    EXPECT_EQ(0.1, field.getHorizontalHalfMargin());
    EXPECT_EQ(0.1, field.getVerticalHalfMargin());

    // Every combination of counts, orientation, wiring and module of the
    // shipped kinds holds its counts once sized, margins of 0 included.
    const double modules[][2] = {{0.992, 1.640}, {1.046, 1.559}, {0.99, 1.65}, {1.0, 1.6}};
    for (const auto& m : modules)
        for (bool landscape : {false, true})
            for (bool alongLength : {false, true})
                for (double margin : {0.0, 0.25})
                    for (int serial = 0; serial <= 24; ++serial)
                        for (int parallel : {0, 1, 2, 3, 7})
                        {
                            C_PVField f = layoutField(serial, parallel, landscape, alongLength, m[0], m[1]);
                            f.setHorizontalModulesSpacing(0.01);
                            f.setVerticalModulesSpacing(0.03);
                            f.setHorizontalHalfMargin(margin);
                            f.setVerticalHalfMargin(margin);
                            ASSERT_TRUE(FieldLayout::fitDimensionsToCounts(f));
                            ASSERT_TRUE(FieldLayout::countsAgree(f))
                                << m[0] << " " << landscape << alongLength << " " << margin << " " << serial << " x "
                                << parallel;
                            ASSERT_GE(f.getFieldLength(), 0.0);
                            ASSERT_GE(f.getFieldWidth(), 0.0);
                        }
}

TEST(FieldLayout, MarginsThatWouldMakeRoomForMoreModulesAreCut)
{
    // A half margin of 2.5 m (left by a field where nothing fitted) beside
    // 1.62 m pitches: 5 m hold three more modules; what stays beyond whole
    // pitches, 5 - 3 x 1.62 = 0.14 m, is kept (0.07 m on each side).
    C_PVField field = layoutField(4, 1, false, true);
    field.setHorizontalHalfMargin(2.5);
    field.setVerticalHalfMargin(-0.3); // no length: none
    ASSERT_TRUE(FieldLayout::fitDimensionsToCounts(field));
    EXPECT_NEAR(0.07, field.getHorizontalHalfMargin(), 1e-12);
    EXPECT_EQ(0.0, field.getVerticalHalfMargin());
    EXPECT_NEAR(0.14 + 4 * 1.62 - 0.02, field.getFieldLength(), 1e-12);
    EXPECT_NEAR(1.0, field.getFieldWidth(), 1e-12);
    EXPECT_TRUE(FieldLayout::countsAgree(field));
}

TEST(FieldLayout, FieldsWithoutAGridAreLeftAsTheyAre)
{
    const struct
    {
        const char* what;
        double width, height, spacing;
        int serial;
    } cases[] = {{"module without size", -1.0, -1.0, 0.02, 3},
                 {"pitch of 0", 1.0, 1.6, -1.0, 3},
                 {"negative count", 1.0, 1.6, 0.02, -3}};
    for (const auto& c : cases)
    {
        C_PVField field = layoutField(c.serial, 2, false, true, c.width, c.height);
        field.setHorizontalModulesSpacing(c.spacing);
        field.setVerticalModulesSpacing(c.spacing);
        field.setFieldLength(7.0);
        field.setFieldWidth(3.0);
        EXPECT_FALSE(FieldLayout::fitDimensionsToCounts(field)) << c.what;
        EXPECT_FALSE(FieldLayout::bringIntoAgreement(field)) << c.what;
        EXPECT_EQ(7.0, field.getFieldLength()) << c.what;
        EXPECT_EQ(3.0, field.getFieldWidth()) << c.what;
        EXPECT_EQ(0.1, field.getHorizontalHalfMargin()) << c.what;
    }
}

TEST(FieldLayout, OnlyAFieldThatDisagreesIsResized)
{
    // 17 m x 2.5 m hold 10 x 2 modules of 1.62 x 1.02 m pitch: the user's
    // roomier field is kept.
    C_PVField field = layoutField(10, 2, false, true);
    field.setFieldLength(17.0);
    field.setFieldWidth(2.5);
    EXPECT_FALSE(FieldLayout::bringIntoAgreement(field));
    EXPECT_EQ(17.0, field.getFieldLength());
    EXPECT_EQ(2.5, field.getFieldWidth());
    // 20 m hold 12 columns: sized back to the 10 counted.
    field.setFieldLength(20.0);
    EXPECT_TRUE(FieldLayout::bringIntoAgreement(field));
    EXPECT_NEAR(16.38, field.getFieldLength(), 1e-12);
    EXPECT_NEAR(2.22, field.getFieldWidth(), 1e-12);
}
