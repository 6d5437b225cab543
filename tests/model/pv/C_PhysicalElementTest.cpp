/*
 * Checks the dimensions, costs, copying and equality of a physical element through a bare concrete
 * subclass, and the total cost once more through an inverter seen as its base. Setting a width,
 * height or thickness is followed by reads of the surface and volume derived from them, while
 * setting a surface or volume directly must leave the other members alone. Each test builds its
 * own elements, so no state passes between tests.
 */
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PhysicalElement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The base is abstract; the smallest concrete element.
class TestElement : public C_PhysicalElement
{
};
} // namespace

TEST(C_PhysicalElement, DefaultsAreEmptyAndZero)
{
    TestElement element;
    EXPECT_EQ("", element.getReference());
    EXPECT_EQ("", element.getComment());
    EXPECT_EQ("", element.getWebSite());
    for (double value : {element.getWidth(), element.getHeight(), element.getThickness(), element.getSurface(),
                         element.getVolume(), element.getMass(), element.getUnitCost(), element.getInstallationCost(),
                         element.getLifeTime()})
        EXPECT_EQ(0.0, value);
}

TEST(C_PhysicalElement, DimensionSettersKeepSurfaceAndVolumeInStep)
{
    TestElement element;
    element.setHeight(0.5);
    element.setThickness(0.04);
    // Until the width is set the surface is 0.5 * 0 = 0; this call brings it to 2.0 * 0.5 = 1.0
    // and the volume to 1.0 * 0.04.
    element.setWidth(2.0);
    EXPECT_DOUBLE_EQ(1.0, element.getSurface());
    EXPECT_DOUBLE_EQ(0.04, element.getVolume());

    element.setHeight(0.25);
    EXPECT_DOUBLE_EQ(0.5, element.getSurface());
    EXPECT_DOUBLE_EQ(0.02, element.getVolume());
}

// A thickness not given (-1, as a catalogue leaves it) makes no volume: the
// volume is not given too, whichever dimension is set last, never the
// surface times -1; a thickness given again makes it again.
TEST(C_PhysicalElement, AThicknessNotGivenMakesNoVolume)
{
    const struct
    {
        const char* order;
        void (*set)(TestElement&);
    } orders[] = {
        {"thickness last",
         [](TestElement& e) {
             e.setWidth(0.992);
             e.setHeight(1.64);
             e.setThickness(-1.0);
         }},
        {"width last",
         [](TestElement& e) {
             e.setThickness(-1.0);
             e.setHeight(1.64);
             e.setWidth(0.992);
         }},
        {"height last",
         [](TestElement& e) {
             e.setThickness(-1.0);
             e.setWidth(0.992);
             e.setHeight(1.64);
         }},
    };
    for (const auto& o : orders)
    {
        SCOPED_TRACE(o.order);
        // A fresh element for each order, so that the dimensions not yet set are 0 and no earlier
        // surface or volume hides a missed update.
        TestElement element;
        o.set(element);
        EXPECT_DOUBLE_EQ(element.getSurface(), 0.992 * 1.64);
        // The surface is 1.62688, so a plain product would give -1.62688; the exact -1.0 tells the
        // marker from that product.
        EXPECT_EQ(element.getVolume(), -1.0);
        element.setThickness(0.04);
        EXPECT_DOUBLE_EQ(element.getVolume(), 0.992 * 1.64 * 0.04);
    }
}

TEST(C_PhysicalElement, SurfaceThenThicknessLeavesWidthAndHeight)
{
    TestElement element;
    element.setWidth(1.5);
    element.setSurface(3.0);
    element.setThickness(0.1);
    // The volume comes from the stored surface, 3.0 * 0.1, and not from width times height, which
    // would be 1.5 * 0 = 0.
    EXPECT_DOUBLE_EQ(0.3, element.getVolume());
    EXPECT_EQ(1.5, element.getWidth());
    EXPECT_EQ(0.0, element.getHeight());
}

TEST(C_PhysicalElement, WidthWithZeroHeightGivesZeroSurfaceAndVolume)
{
    TestElement element;
    element.setThickness(7.0);
    element.setSurface(4.0);
    element.setVolume(9.0);
    // Setting the width recomputes both derived values from the dimensions, 2.0 * 0 and then 0 *
    // 7.0, so the 4.0 and 9.0 set by hand are lost.
    element.setWidth(2.0);
    EXPECT_EQ(0.0, element.getSurface());
    EXPECT_EQ(0.0, element.getVolume());
}

TEST(C_PhysicalElement, VolumeAndSurfaceSettersChangeOnlyTheirMember)
{
    TestElement element;
    element.setWidth(2.0);
    element.setHeight(3.0);
    element.setThickness(0.5);
    element.setVolume(11.0);
    EXPECT_EQ(6.0, element.getSurface());
    EXPECT_EQ(11.0, element.getVolume());
    // The volume is not derived again here: it stays 11.0 instead of becoming 13.0 * 0.5 = 6.5.
    element.setSurface(13.0);
    EXPECT_EQ(11.0, element.getVolume());
    EXPECT_EQ(2.0, element.getWidth());
    EXPECT_EQ(3.0, element.getHeight());
    EXPECT_EQ(0.5, element.getThickness());
}

TEST(C_PhysicalElement, EqualityComparesEveryMember)
{
    TestElement reference;
    reference.setReference("R");
    reference.setMass(12.0);
    TestElement copy(reference);
    EXPECT_TRUE(copy == reference);

    TestElement other(reference);
    other.setLifeTime(20.0);
    EXPECT_FALSE(other == reference);

    TestElement withComment(reference);
    withComment.setComment("c");
    EXPECT_FALSE(withComment == reference);

    // The unit cost of reference is 0.0, and -0.0 equals it as a number though its bits differ, so
    // equality must go by value.
    TestElement negativeZero(reference);
    negativeZero.setUnitCost(-0.0);
    EXPECT_TRUE(negativeZero == reference);

    // NaN differs from itself, so even an exact copy of such an element compares unequal.
    TestElement notANumber(reference);
    notANumber.setMass(std::numeric_limits<double>::quiet_NaN());
    TestElement itsCopy(notANumber);
    EXPECT_FALSE(itsCopy == notANumber);
}

TEST(C_PhysicalElement, SelfAssignmentKeepsTheValues)
{
    TestElement element;
    element.setWebSite("http://example.org");
    element.setUnitCost(3.0);
    TestElement& same = element;
    element = same;
    EXPECT_EQ("http://example.org", element.getWebSite());
    EXPECT_EQ(3.0, element.getUnitCost());
}

TEST(C_PhysicalElement, TotalCostUsesTheInverterInstallationCost)
{
    TestElement element;
    element.setUnitCost(100.0);
    element.setInstallationCost(40.0);
    EXPECT_EQ(140.0, element.getTotalCost());

    C_Inverter inverter;
    inverter.setUnitCost(1000.0);
    inverter.setInstallationCost(5.0);
    inverter.setMass(60.0);
    // Called through the base, the total still takes the inverter's own installation cost, about
    // 253.97, and not the 5.0 set above, which would give 1005.
    const C_PhysicalElement& asElement = inverter;
    EXPECT_NEAR(1000.0 + 150.0 * (1.0 + std::log(2.0)), asElement.getTotalCost(), 1e-9);
}
