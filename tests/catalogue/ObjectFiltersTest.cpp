// Filters of the catalogue selectors.

#include "CatalogueTestKinds.h"

#include "catalogue/C_ObjectCountryFilter.h"
#include "catalogue/C_ObjectManufacturerFilter.h"
#include "catalogue/C_ObjectTypeFilter.h"
#include "catalogue/C_ObjectValueParameterFilter.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace
{
// What a selector does: an object is listed when every filter accepts it.
bool passes(const std::vector<std::unique_ptr<C_ObjectFilter<C_TestGadget>>>& filters, C_TestGadget& object)
{
    // The first refusal ends the loop, so later filters are not called; with an empty list nothing
    // refuses and the object passes.
    for (const auto& filter : filters)
        if (!(*filter)(&object))
            return false;
    return true;
}

struct Country
{
    int code;
    int getCode() const { return code; }
};
// Neither struct has a base class: the country filter is a template and takes Station by the
// members it offers.
struct Station
{
    Country country;
    const Country& getCountry() const { return country; }
};
} // namespace

TEST(ObjectFilters, TypeAndManufacturer)
{
    C_TestGadget g;
    g.setTypeId(2);
    g.setManufacturerId(5);
    std::vector<std::unique_ptr<C_ObjectFilter<C_TestGadget>>> filters;
    EXPECT_TRUE(passes(filters, g));
    // The plain base filter accepts the gadget too, so it leaves the results below to the type and
    // manufacturer filters.
    filters.emplace_back(new C_ObjectFilter<C_TestGadget>());
    EXPECT_TRUE(passes(filters, g));
    filters.emplace_back(new C_ObjectTypeFilter<C_TestGadget>(2));
    filters.emplace_back(new C_ObjectManufacturerFilter<C_TestGadget>(5));
    EXPECT_TRUE(passes(filters, g));
    g.setManufacturerId(6);
    EXPECT_FALSE(passes(filters, g));
    // The manufacturer is put back to 5 first, so that only the type, 99 against 2, can cause the
    // next refusal.
    g.setManufacturerId(5);
    g.setTypeId(99);
    EXPECT_FALSE(passes(filters, g));
}

TEST(ObjectFilters, ValueBoundsAreInclusiveAndNaNNeverPasses)
{
    C_TestGadget g;
    const C_ObjectValueParameterFilter<C_TestGadget> filter(10.0, 20.0, &C_TestGadget::getPower);
    struct Case
    {
        double value;
        bool passes;
    };
    // NaN compares false with both bounds: a filter that only refused values below 10 or above 20
    // would let it through.
    const Case cases[] = {{10.0, true}, {20.0, true}, {15.0, true}, {9.999, false}, {20.001, false},
                          {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const auto& c : cases)
    {
        g.m_Power = c.value;
        EXPECT_EQ(c.passes, filter(&g)) << c.value;
    }
    // Crossed bounds are not swapped: 15 would pass from 10 to 20, but no value is both at least
    // 20 and at most 10.
    const C_ObjectValueParameterFilter<C_TestGadget> crossed(20.0, 10.0, &C_TestGadget::getPower);
    g.m_Power = 15.0;
    EXPECT_FALSE(crossed(&g));
}

TEST(ObjectFilters, Country)
{
    Station station{{33}};
    const C_ObjectCountryFilter<Station> filter(33);
    EXPECT_TRUE(filter(&station));
    station.country.code = 34;
    EXPECT_FALSE(filter(&station));
}
