// The field mock-up: how many modules fit, the margins left, the scale, and
// degenerate layouts that give no modules instead of huge counts.
#include <gtest/gtest.h>

#include "screens/results/widgets/C_PVFieldMockupWidget.h"
#include "screens/results/widgets/ModuleGrid.h"

#include "foundation/widgets/FltkTestSupport.h"
#include "model/pv/C_PVField.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

#include <cmath>
#include <limits>

namespace
{
// The count along a side is floor((side + spacing) / (module + spacing)): n modules have only n -
// 1 gaps, so one spacing is added to the length before dividing by the pitch. In the second case
// ten modules and nine gaps take 10.18 m of 10.2 m, which leaves 0.01 m at each end.
TEST(ModuleGridRule, CountsAndHalfMargins)
{
    const struct
    {
        double L, W, sh, sv, a, b;
        unsigned int columns, rows;
        double hMargin, vMargin;
    } cases[] = {
        // 10 m x 5 m, portrait 1.6 x 1 m, no spacing: floor(10 / 1.6) = 6, 5 rows, 0.2 m and 0 margins
        {10.0, 5.0, 0.0, 0.0, 1.6, 1.0, 6, 5, 0.2, 0.0},
        // 10.2 m with 1 m sides and 0.02 m spacing: floor(10.22 / 1.02) = 10, margin 0.01 m
        {10.2, 5.0, 0.02, 0.0, 1.0, 1.0, 10, 5, 0.01, 0.0},
        // landscape: the sides swap, both counts change: floor(10 / 1) = 10, floor(5 / 1.6) = 3, margin 0.1
        {10.0, 5.0, 0.0, 0.0, 1.0, 1.6, 10, 3, 0.0, 0.1},
    };
    for (const auto& c : cases)
    {
        const ModuleGrid::Grid g = ModuleGrid::compute(c.L, c.W, c.sh, c.sv, c.a, c.b);
        EXPECT_EQ(c.columns, g.columns) << c.L;
        EXPECT_EQ(c.rows, g.rows) << c.L;
        EXPECT_NEAR(c.hMargin, g.horizontalHalfMargin, 1e-12) << c.L;
        EXPECT_NEAR(c.vMargin, g.verticalHalfMargin, 1e-12) << c.L;
    }
}

TEST(ModuleGridRule, DegenerateSidesAndPitchesGiveNoModules)
{
    // NaN makes every ordered comparison false, so a check such as side <= 0 lets it through, and
    // converting it to an unsigned count is undefined in C++. It is tried both as the length and
    // as the module side.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double length, spacing, side;
    } cases[] = {
        {10.0, 0.0, 0.0},    // a new module with no size
        {10.0, 0.0, -1.0},   // negative side
        {10.0, -0.2, 0.2},   // pitch 0
        {10.0, -0.2, 0.1},   // negative pitch
        {0.0, 0.0, 1.0},     // no length
        {-5.0, 0.0, 1.0},    // negative length
        {0.1, -0.2, 1.6},    // length + spacing below 0
        {nan, 0.0, 1.0},
        {10.0, 0.0, nan},
        {1e12, 0.0, 1e-3},   // more than a module count can hold
    };
    for (const auto& c : cases)
        EXPECT_EQ(0u, ModuleGrid::fittingCount(c.length, c.spacing, c.side)) << c.length << " " << c.side;
    // A spacing of -0.2 m cancels the 0.2 m side, so the pitch is 0 in both directions while the
    // field itself stays valid. The counts must be 0, and the margins are only required not to be
    // negative.
    const ModuleGrid::Grid g = ModuleGrid::compute(10.0, 5.0, -0.2, -0.2, 0.2, 0.2);
    EXPECT_EQ(0u, g.columns);
    EXPECT_EQ(0u, g.rows);
    EXPECT_GE(g.horizontalHalfMargin, 0.0);
    EXPECT_GE(g.verticalHalfMargin, 0.0);
    // Here the module is valid and the field is not. With no modules, half of the remaining -4 m
    // would be -2 m, so the margins have to be held at exactly 0.
    const ModuleGrid::Grid negative = ModuleGrid::compute(-4.0, -4.0, 0.0, 0.0, 1.0, 1.0);
    EXPECT_EQ(0.0, negative.horizontalHalfMargin);
    EXPECT_EQ(0.0, negative.verticalHalfMargin);
}

TEST(ModuleGridRule, PixelOffsetsNeverNegative)
{
    // ((Lp - count x pitch) + spacing pixels) x 0.5, truncated
    EXPECT_EQ(10, ModuleGrid::gridOffset(500, 6, 80, 0.0));
    EXPECT_EQ(5, ModuleGrid::gridOffset(500, 10, 49, 0.5)); // trunc((10 + 0.5) / 2)
    // Eleven pitches take 539 pixels of 500; half of the remaining -39 would start the grid about
    // 19 pixels outside the field, so the offset stops at 0.
    EXPECT_EQ(0, ModuleGrid::gridOffset(500, 11, 49, 0.0)); // grid one pitch wider than the field
    EXPECT_EQ(0, ModuleGrid::gridOffset(0, 0, 0, -5.0));
}

// Fixture with a 10 m x 5 m field and a 1 m x 1.6 m module, without spacing. The field is not
// attached to the widget here: each test calls setPVField itself, so that the state without a
// field can be tested too.
class Mockup : public ::testing::Test
{
protected:
    Mockup() : m_Window(0, 0, 530, 350, "Field mock-up")
    {
        // Created while the window is the current FLTK group, the widget becomes its child and is
        // deleted with it, so the fixture must not delete it.
        m_Mockup = new C_PVFieldMockupWidget(10, 10);
        m_Window.end();
        m_Field.getPVModule().setWidth(1.0);
        m_Field.getPVModule().setHeight(1.6);
        m_Field.setFieldLength(10.0);
        m_Field.setFieldWidth(5.0);
        m_Field.setHorizontalModulesSpacing(0.0);
        m_Field.setVerticalModulesSpacing(0.0);
        m_Field.setIsLandscapeOriented(false);
        m_Field.setSerialWiringIsTowardWidth(true);
    }
    Fl_Window m_Window;
    C_PVFieldMockupWidget* m_Mockup;
    C_PVField m_Field;
};

TEST_F(Mockup, NewWidget)
{
    EXPECT_EQ(510, m_Mockup->w());
    EXPECT_EQ(330, m_Mockup->h());
    EXPECT_EQ(FL_NO_BOX, m_Mockup->box());
    EXPECT_EQ(49u, m_Mockup->color());
    EXPECT_EQ(0, m_Mockup->children());
}

TEST_F(Mockup, GridFromTheField)
{
    m_Mockup->setPVField(&m_Field);
    m_Mockup->computeModuleGrid();
    EXPECT_EQ(6u, m_Mockup->getColumnsCount());
    EXPECT_EQ(5u, m_Mockup->getRowsCount());
    EXPECT_NEAR(0.2, m_Mockup->getHorizontalHalfMargin(), 1e-12);
    EXPECT_NEAR(0.0, m_Mockup->getVerticalHalfMargin(), 1e-12);
    // The field changes after setPVField and is not set again: the widget must read the same
    // object at each computeModuleGrid call. Landscape puts the 1 m side along the 10 m length, so
    // the columns go from 6 to 10 and the rows from 5 to 3.
    m_Field.setIsLandscapeOriented(true);
    m_Mockup->computeModuleGrid();
    EXPECT_EQ(10u, m_Mockup->getColumnsCount());
    EXPECT_EQ(3u, m_Mockup->getRowsCount());
}

TEST_F(Mockup, Scale)
{
    m_Mockup->setPVField(&m_Field);
    m_Field.setFieldLength(20.0);
    m_Field.setFieldWidth(10.0);
    // The larger ratio wins so that both sides fit: at 10 / 320 = 0.03125 m per pixel, the 20 m
    // length would need 640 pixels where 500 are available.
    EXPECT_DOUBLE_EQ(0.04, m_Mockup->computeMetresPerPixel()); // 20 / 500 > 10 / 320
}

TEST_F(Mockup, ModuleWithNoSizeDrawsAndCountsNothing)
{
    // With no spacing either, the pitch is 0, and the division would give infinity without a
    // guard.
    m_Field.getPVModule().setWidth(0.0);
    m_Field.getPVModule().setHeight(0.0);
    m_Mockup->setPVField(&m_Field);
    m_Mockup->computeModuleGrid();
    EXPECT_EQ(0u, m_Mockup->getColumnsCount());
    EXPECT_EQ(0u, m_Mockup->getRowsCount());
    FltkTest::showAndWait(m_Window); // draws, and returns
    m_Window.hide();
}

TEST_F(Mockup, Screenshots)
{
    // The first capture comes before setPVField, so drawing must also work with no field.
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "PVFieldMockupWidget_NoField");
    m_Field.setFieldLength(12.0);
    m_Field.setFieldWidth(6.5);
    m_Field.setHorizontalModulesSpacing(0.02);
    m_Field.setVerticalModulesSpacing(0.1);
    m_Mockup->setPVField(&m_Field);
    m_Mockup->computeModuleGrid();
    // redraw() only marks the widget as damaged and FLTK paints it later from its event loop,
    // hence settle() before the capture.
    m_Mockup->redraw();
    FltkTest::settle();
    TestSupport::writeScreenshot(m_Window, "PVFieldMockupWidget_Rows");
    m_Field.setSerialWiringIsTowardWidth(false);
    m_Field.setIsLandscapeOriented(true);
    m_Mockup->computeModuleGrid();
    m_Mockup->redraw();
    FltkTest::settle();
    TestSupport::writeScreenshot(m_Window, "PVFieldMockupWidget_Columns");
    m_Window.hide();
}
} // namespace
