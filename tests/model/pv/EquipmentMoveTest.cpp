// Equipment objects move without throwing, so that a vector of them (a bundle
// of many thousand objects being read) grows by moving its elements instead of
// copying them; a moved object equals the one it came from.

#include "PvSamples.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

using namespace PvSamples;

namespace
{
template <class T>
void checkMovesKeepTheObject(T (*sample)())
{
    static_assert(std::is_nothrow_move_constructible<T>::value,
                  "a vector of equipment must move its elements when it grows");
    const T original = sample();
    T source = original;
    const T moved(std::move(source));
    EXPECT_TRUE(moved == original);

    // Grown one element at a time from no room at all: every element is
    // relocated several times.
    std::vector<T> grown;
    for (int i = 0; i < 100; ++i)
        grown.push_back(original);
    for (const T& element : grown)
        EXPECT_TRUE(element == original);
}
} // namespace

TEST(EquipmentMove, EveryKindMovesIntoAnEqualObject)
{
    checkMovesKeepTheObject(&module);
    checkMovesKeepTheObject(&inverter);
    checkMovesKeepTheObject(&regulator);
    checkMovesKeepTheObject(&battery);
    checkMovesKeepTheObject(&hvConverter);
    checkMovesKeepTheObject(&pump);
}

TEST(EquipmentMove, AMovedInverterKeepsTheCoefficientsOfItsEfficiency)
{
    const C_Inverter original = inverter();
    C_Inverter source = original;
    const C_Inverter moved(std::move(source));
    EXPECT_EQ(original.getConversionEfficiency(1.5), moved.getConversionEfficiency(1.5));
    EXPECT_EQ(original.getConversionEfficiency(0.3), moved.getConversionEfficiency(0.3));
}
