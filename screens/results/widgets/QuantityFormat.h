#pragma once
// One figure per quantity: how many decimals each kind of quantity shows, and
// what value it shows, on the results page, the field page and in the report,
// so that one quantity reads the same on every screen and page. The text is
// the value outputs' one (C_ValueOutputWidget::formatValue: a leading blank,
// digits grouped by three, decimals cut).

#include <string>

class C_ValueOutputWidget;

class QuantityFormat
{
public:
    enum class Rule
    {
        Cut,             // the value, its decimals cut
        PaybackYears,    // the model's "never paid back" (99999 years) has no figure
    };

    constexpr QuantityFormat(int decimals, Rule rule = Rule::Cut) : m_Decimals(decimals), m_Rule(rule) {}

    int decimals() const { return m_Decimals; }
    // The value the figure shows: not a number when the quantity has none.
    double shownValue(double value) const;
    // The figure's text; empty when the quantity has none.
    std::string text(double value) const;
    // Sets a value output's decimals and value to this quantity's.
    void show(C_ValueOutputWidget& output, double value) const;

private:
    int m_Decimals;
    Rule m_Rule;
};

namespace Quantity
{
// kWp
constexpr QuantityFormat PeakPower(2);
// kWh (yearly productions and needs)
constexpr QuantityFormat Energy(0);
// kWh/kWp
constexpr QuantityFormat SpecificEnergy(0);
// W, a module's power at STC, with its tenth of a watt (344.95 W shows 344.9),
// so that the modules of a field multiply out to its peak power.
constexpr QuantityFormat ModulePower(1);
// years
constexpr QuantityFormat PaybackYears(0, QuantityFormat::Rule::PaybackYears);
// euros (investment, net present value)
constexpr QuantityFormat Currency(0);
// euros per kWh
constexpr QuantityFormat EnergyCost(3);
// percent (rate of return, K coefficient)
constexpr QuantityFormat Percentage(2);
// a ratio without unit (capital enrichment rate)
constexpr QuantityFormat Ratio(2);
// m2 (modules surface)
constexpr QuantityFormat Area(1);
// degrees (orientation, tilt)
constexpr QuantityFormat Angle(0);
} // namespace Quantity
