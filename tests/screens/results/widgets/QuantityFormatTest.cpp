// One figure per quantity: the text of each kind of quantity, as the results
// page, the field page and the report show it.

#include "screens/results/widgets/QuantityFormat.h"

#include "model/pv/EconomicFormulas.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"

#include <gtest/gtest.h>

#include <limits>

TEST(QuantityFormat, EachKindShowsItsFigure)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* what;
        const QuantityFormat& kind;
        double value;
        const char* text;
    } cases[] = {
        // 12 modules of 284.8 W: 3.4176 kWp, cut to two decimals everywhere.
        {"peak power", Quantity::PeakPower, 3.4176, " 3.41"},
        {"energy", Quantity::Energy, 4321.9, " 4 321"},
        {"specific energy", Quantity::SpecificEnergy, 1264.7, " 1 264"},
        // A module's power at STC with its tenth of a watt, cut: 12 modules of
        // 344.9 W hold the 4.13 kWp of their field.
        {"module power", Quantity::ModulePower, 284.8, " 284.8"},
        {"module power", Quantity::ModulePower, 344.95, " 344.9"},
        {"module power", Quantity::ModulePower, 250.0, " 250.0"},
        {"payback", Quantity::PaybackYears, 12.7, " 12"},
        {"payback", Quantity::PaybackYears, 0.0, " 0"},
        {"never paid back", Quantity::PaybackYears, EconomicFormulas::NO_PAYBACK, ""},
        {"no payback", Quantity::PaybackYears, -1.0, ""},
        {"currency", Quantity::Currency, -1234.56, " -1 234"},
        {"energy cost", Quantity::EnergyCost, 0.0078125, " 0.007"},
        {"percentage", Quantity::Percentage, 78.459, " 78.45"},
        {"ratio", Quantity::Ratio, 1.999, " 1.99"},
        {"area", Quantity::Area, 19.578, " 19.5"},
        {"angle", Quantity::Angle, 30.0 * 0.017453292519943295 * 57.29577951308232, " 30"},
        {"not a number", Quantity::PeakPower, nan, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.kind.text(c.value)) << c.what << " " << c.value;
}

TEST(QuantityFormat, AValueOutputShowsTheSameFigure)
{
    C_ValueOutputWidget output(0, 0, 90, 25);
    Quantity::PeakPower.show(output, 3.4176);
    EXPECT_EQ(2, output.getPrecision());
    EXPECT_EQ(Quantity::PeakPower.text(3.4176), output.getText());
    Quantity::PaybackYears.show(output, EconomicFormulas::NO_PAYBACK);
    EXPECT_EQ(0, output.getPrecision());
    EXPECT_EQ("", output.getText());
    Quantity::Area.show(output, 19.578);
    EXPECT_EQ(" 19.5", output.getText());
}
