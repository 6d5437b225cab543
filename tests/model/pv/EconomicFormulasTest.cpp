// Discounting formulas of the economics, checked against the worked values of
// the economics and against tests/reference/pv/economic_indicators.tsv
// (numpy sums of the yearly flows, scipy's brentq for the rate of return and
// the payback time).

#include "model/pv/EconomicFormulas.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace EconomicFormulas;

struct IndicatorCase
{
    std::string name;
    double d, n, sales, cost, mco, peakPower, production;
    double annuity, npv, payback, irr, lcoe; // NaN = none
};

double readValue(const std::string& text)
{
    return text == "none" ? std::nan("") : std::stod(text);
}

std::vector<IndicatorCase> readCases()
{
    std::ifstream in(TestSupport::referencePath("pv/economic_indicators.tsv"));
    std::vector<IndicatorCase> cases;
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::vector<std::string> cells;
        std::string cell;
        while (std::getline(fields, cell, '\t'))
            cells.push_back(cell);
        if (cells.size() != 13)
            continue;
        IndicatorCase c;
        c.name = cells[0];
        double* targets[] = {&c.d,       &c.n,   &c.sales,   &c.cost, &c.mco, &c.peakPower,
                             &c.production, &c.annuity, &c.npv, &c.payback, &c.irr, &c.lcoe};
        for (int i = 0; i < 12; ++i)
            *targets[i] = readValue(cells[i + 1]);
        cases.push_back(c);
    }
    return cases;
}

double irrOf(const IndicatorCase& c)
{
    const double flow = c.sales - 0.01 * c.mco * c.cost;
    const boost::function1<double, double> npv = [&](double rate) {
        return netPresentValueAtRate(flow, c.cost, c.n, rate);
    };
    return internalRateOfReturn(npv, npv(0.0), c.cost);
}
} // namespace

TEST(EconomicFormulas, WorkedExampleOfTheEconomics)
{
    // d = 0.05, n = 20, S = 100, G = 1000, O&M 1 % of G, P = 300 W, Y = 330 kWh.
    const double a = annuityFactor(0.05, 20.0);
    EXPECT_NEAR(a, 0.0802426, 5e-8);
    EXPECT_NEAR(netPresentValue(100.0, 1000.0, 0.01, 0.05, 20.0), 121.60, 0.005);
    EXPECT_NEAR(discountedPayback(90.0, 1000.0, 0.05), std::log(2.25) / std::log(1.05), 1e-12);
    EXPECT_NEAR(discountedPayback(90.0, 1000.0, 0.05), 16.62, 0.005);
    EXPECT_NEAR(levelisedCost(1000.0, 0.01, a, 300.0, 330.0), 0.27346, 5e-6);
    IndicatorCase c{"worked", 0.05, 20.0, 100.0, 1000.0, 1.0, 300.0, 330.0, 0, 0, 0, 0, 0};
    EXPECT_NEAR(irrOf(c), 0.06395, 5e-6);
}

TEST(EconomicFormulas, IndicatorsMatchIndependentCashFlowComputation)
{
    const std::vector<IndicatorCase> cases = readCases();
    ASSERT_GE(cases.size(), 10u);
    for (const IndicatorCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const double m = 0.01 * c.mco;
        const double flow = c.sales - m * c.cost;
        const double a = annuityFactor(c.d, c.n);
        EXPECT_NEAR(a, c.annuity, 1e-12);
        EXPECT_NEAR(netPresentValue(c.sales, c.cost, m, c.d, c.n), c.npv, 1e-9 * std::fabs(c.cost) + 1e-9);
        EXPECT_NEAR(netPresentValueAtRate(flow, c.cost, c.n, c.d), c.npv, 1e-9 * std::fabs(c.cost) + 1e-9);
        if (std::isnan(c.payback))
            EXPECT_EQ(discountedPayback(flow, c.cost, c.d), NO_PAYBACK);
        else
            EXPECT_NEAR(discountedPayback(flow, c.cost, c.d), c.payback, 1e-9);
        const double irr = irrOf(c);
        if (std::isnan(c.irr))
            EXPECT_TRUE(std::isnan(irr)) << irr;
        else
            EXPECT_NEAR(irr, c.irr, 1e-6);
        EXPECT_NEAR(levelisedCost(c.cost, m, a, c.peakPower, c.production), c.lcoe, 1e-12);
    }
}

TEST(EconomicFormulas, NoPaybackIsNeverANegativeOrInfiniteTime)
{
    // 0 < M < d x G: v < 0.
    EXPECT_EQ(discountedPayback(50.0, 1000.0, 0.1), NO_PAYBACK);
    // M = 0 and M = d x G (paid back only after an infinite time).
    EXPECT_EQ(discountedPayback(0.0, 1000.0, 0.05), NO_PAYBACK);
    EXPECT_EQ(discountedPayback(50.0, 1000.0, 0.05), NO_PAYBACK);
    // M < 0 with d and G positive: the formula gives a negative time.
    EXPECT_EQ(discountedPayback(-10.0, 1000.0, 0.05), NO_PAYBACK);
    // At a zero rate the simple payback G / M, none for a yearly loss.
    EXPECT_DOUBLE_EQ(discountedPayback(90.0, 1000.0, 0.0), 1000.0 / 90.0);
    EXPECT_EQ(discountedPayback(-90.0, 1000.0, 0.0), NO_PAYBACK);
    // Nothing to pay back.
    EXPECT_EQ(discountedPayback(90.0, 0.0, 0.05), 0.0);
}

TEST(EconomicFormulas, RateOfReturnIsNoneWhenTheValueKeepsOneSign)
{
    // Positive up to rate 10: no rate of return, not the interval's end.
    IndicatorCase rich{"rich", 0.05, 20.0, 20000.0, 1000.0, 0.0, 300.0, 330.0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::isnan(irrOf(rich)));
    // A net yearly loss: negative over the negative interval.
    IndicatorCase loss{"loss", 0.05, 20.0, 5.0, 1000.0, 1.0, 300.0, 330.0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::isnan(irrOf(loss)));
    // Flows that exactly repay the cost at rate 0.
    IndicatorCase even{"even", 0.05, 20.0, 60.0, 1000.0, 1.0, 300.0, 330.0, 0, 0, 0, 0, 0};
    EXPECT_EQ(irrOf(even), 0.0);
}

TEST(EconomicFormulas, RateOfReturnAtTheEndsOfItsIntervalsAndAcrossAPole)
{
    struct Case
    {
        const char* name;
        double (*npv)(double);
        double globalCost;
        double irr; // NaN = none
    };
    const Case cases[] = {
        // Value and cost of opposite signs: searched on [-0.9999, 0]; the root is its lower end.
        {"root at -0.9999", [](double r) { return r + 0.9999; }, -1.0, -0.9999},
        // One year, cost 1000, income 11000: (11000 / 11) - 1000 = 0 at a rate of exactly 10.
        {"root at 10", [](double r) { return netPresentValueAtRate(11000.0, 1000.0, 1.0, r); }, 1000.0, 10.0},
        // A sign change across a pole at 0.2 is no rate of return.
        {"pole at 0.2", [](double r) { return 1.0 / (r - 0.2); }, -1.0, std::nan("")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const double irr = internalRateOfReturn(c.npv, c.npv(0.0), c.globalCost);
        if (std::isnan(c.irr))
            EXPECT_TRUE(std::isnan(irr)) << irr;
        else
            EXPECT_NEAR(irr, c.irr, 1e-6);
    }
}

TEST(EconomicFormulas, DiscountRatesOfTheLoanAndInflation)
{
    // The loan's share of the investment at the loan rate, the rest at the
    // nominal rate; a loan larger than the investment counts as the whole
    // investment, so the rate stays between the two rates it mixes.
    struct Case
    {
        const char* name;
        double investment, loan, nominalRate, loanRatePercent, rate;
    } cases[] = {
        // (1 - 1/2) x 0.06 + 1/2 x 0.04 = 0.05.
        {"half borrowed", 20000.0, 10000.0, 0.06, 4.0, 0.05},
        {"nothing borrowed", 20000.0, 0.0, 0.06, 4.0, 0.06},
        {"all borrowed", 20000.0, 20000.0, 0.06, 4.0, 0.04},
        // Nothing left to invest: the nominal rate.
        {"no investment", 0.0, 10000.0, 0.06, 4.0, 0.06},
        // 116 left after the subsidies, 4000 borrowed at 3 %: all at 3 %
        // (taken as it is, the share 34.5 gave -30.5 %).
        {"loan above what is left", 116.0, 4000.0, 0.04, 3.0, 0.03},
        // 1,000,000 borrowed at 0 % on 5016: all at 0 % (not -793 %).
        {"loan far above", 5016.0, 1.0e6, 0.04, 0.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(compositeDiscountRate(c.investment, c.loan, c.nominalRate, c.loanRatePercent), c.rate, 1e-15)
            << c.name;
    EXPECT_DOUBLE_EQ(realDiscountRate(0.05, 0.02), 1.05 / 1.02 - 1.0);
    EXPECT_NEAR(realDiscountRate(0.03, 0.0), 0.03, 1e-16);
}

TEST(EconomicFormulas, ReplacementsCountedDuringTheLifeOfTheModules)
{
    struct Case
    {
        double moduleLife, componentLife, rate, factor;
    } cases[] = {
        {25.0, 10.0, 0.0, 1.0},   // g = 1.5: one replacement, at year 10
        {25.0, 12.5, 0.0, 0.0},   // g exactly 1: none
        {25.0, 5.0, 0.0, 3.0},    // g = 4: years 5, 10 and 15
        {25.0, 2.0, 0.0, 10.0},   // g = 11.5: at most ten
        {25.0, 0.0, 0.05, 0.0},   // no lifetime, no replacement
        {0.0, 10.0, 0.05, 0.0},   // g = -1
        {25.0, 10.0, 0.05, 0.6139132535407591}, // 1 / 1.05^10
    };
    for (const Case& c : cases)
        EXPECT_NEAR(replacementDiscountFactor(c.moduleLife, c.componentLife, c.rate), c.factor, 1e-15)
            << c.moduleLife << " " << c.componentLife;
}

TEST(EconomicFormulas, DegenerateValues)
{
    // Zero rate: the value is n x M - G, the annuity 1 / n.
    EXPECT_EQ(netPresentValue(100.0, 1000.0, 0.01, 0.0, 20.0), 800.0);
    EXPECT_EQ(annuityFactor(0.0, 20.0), 0.05);
    // No peak power or no production: no cost of energy.
    EXPECT_EQ(levelisedCost(1000.0, 0.01, 0.08, 0.0, 330.0), 0.0);
    EXPECT_EQ(levelisedCost(1000.0, 0.01, 0.08, 300.0, 0.0), 0.0);
}
