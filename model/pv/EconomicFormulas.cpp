/*
 * Computes discounting figures with stateless functions on plain numbers. Closed forms do the work
 * except in internalRateOfReturn, which hands the caller's function to C_EquationSolver.
 * netPresentValue builds on annuityFactor and, at rate 0, on netPresentValueAtRate. Rates of
 * exactly 0 take their own branch wherever the general formula would become 0 / 0.
 */
#include "model/pv/EconomicFormulas.h"

#include "foundation/C_EquationSolver.h"

#include <algorithm>
#include <cmath>

namespace EconomicFormulas
{
double investmentAfterSubsidies(double costWithVat, double subsidies)
{
    return std::max(0.0, costWithVat - subsidies);
}

double compositeDiscountRate(double investment, double loan, double nominalRate, double loanRatePercent)
{
    if (investment == 0.0)
        return nominalRate;
    // A loan larger than the investment (taken on the cost before the
    // subsidies arrive) finances at most all of it: the rate stays between
    // the two rates it mixes.
    const double loanShare = std::clamp(loan / investment, 0.0, 1.0);
    // Investment 1000, loan 400, nominal rate 0.05 and loan rate 3 (percent) give 0.6 x 0.05 + 0.4
    // x 0.03 = 0.042.
    return (1.0 - loanShare) * nominalRate + loanShare * 0.01 * loanRatePercent;
}

double realDiscountRate(double compositeRate, double inflationRate)
{
    return (1.0 + compositeRate) / (1.0 + inflationRate) - 1.0;
}

double replacementDiscountFactor(double moduleLifeTime, double componentLifeTime, double realRate)
{
    // Without this guard a positive module life over 0 would be infinite, and all ten replacements
    // would count in full at year 0.
    if (componentLifeTime == 0.0)
        return 0.0;
    const double replacements = moduleLifeTime / componentLifeTime - 1.0;
    double factor = 0.0;
    for (int k = 1; k <= MAX_REPLACEMENTS; ++k)
        if (replacements > k)
            factor += 1.0 / std::pow(1.0 + realRate, k * componentLifeTime);
    return factor;
}

double annuityFactor(double rate, double years)
{
    if (rate == 0.0)
        return 1.0 / years;
    const double growth = std::pow(1.0 + rate, years);
    return rate * growth / (growth - 1.0);
}

double netPresentValue(double yearSales, double globalCost, double mcoShare, double rate, double years)
{
    if (rate == 0.0)
        return netPresentValueAtRate(yearSales - mcoShare * globalCost, globalCost, years, 0.0);
    const double annuity = annuityFactor(rate, years);
    // A rate of -1 over positive years makes the growth 0 and so the annuity 0, which cannot
    // divide.
    if (annuity == 0.0)
        return 0.0;
    // Sales 120, cost 1000, share 0.02 and annuity 0.08 give 1500 - 1000 x 1.25 = 250.
    return yearSales / annuity - globalCost * (1.0 + mcoShare / annuity);
}

double netPresentValueAtRate(double netYearlyFlow, double globalCost, double years, double rate)
{
    if (rate == 0.0)
        return years * netYearlyFlow - globalCost;
    const double growth = std::pow(1.0 + rate, years);
    return (growth - 1.0) * netYearlyFlow / (growth * rate) - globalCost;
}

double internalRateOfReturn(const boost::function1<double, double>& npvAtRate, double npvAtZero, double globalCost)
{
    if (npvAtZero == 0.0)
        return 0.0;
    C_EquationSolver solver;
    // For a positive cost, a negative value at rate 0 puts the root below 0; the lower bound stays
    // above -1 to keep 1 + rate positive.
    if (npvAtZero * globalCost < 0.0)
        solver.setEquation(npvAtRate, -0.9999, 0.0, -0.05);
    else
        solver.setEquation(npvAtRate, 0.0, 10.0, 0.05);
    // NaN when the interval holds no sign change of the net present value.
    return solver.getRoot();
}

double discountedPayback(double netYearlyFlow, double globalCost, double rate)
{
    double payback;
    if (rate == 0.0)
        payback = netYearlyFlow > 0.0 ? globalCost / netYearlyFlow : NO_PAYBACK;
    else
    {
        // Flow 100, cost 1000 and rate 0.05 give a ratio of 2, so ln 2 / ln 1.05, about 14.2
        // years. A yearly flow equal to rate x cost makes the ratio infinite, which the last test
        // turns into NO_PAYBACK.
        const double ratio = netYearlyFlow / (netYearlyFlow - rate * globalCost);
        payback = ratio > 0.0 ? std::log(ratio) / std::log(1.0 + rate) : NO_PAYBACK;
    }
    // A negative time (a net yearly loss whose discounted sum shrinks toward
    // the cost) or an undefined one is no payback.
    if (!(payback >= 0.0) || std::isinf(payback))
        return NO_PAYBACK;
    return payback;
}

double levelisedCost(double globalCost, double mcoShare, double annuity, double peakPower, double yearProduction)
{
    if (peakPower == 0.0)
        return 0.0;
    const double peakKW = 0.001 * peakPower;
    const double specificProduction = yearProduction / peakKW;
    if (specificProduction == 0.0)
        return 0.0;
    // Cost 10000, annuity 0.08, share 0.02, 5000 W and 5000 kWh give 2000 x 0.1 / 1000 = 0.2 per
    // kWh.
    return ((globalCost / peakKW) * (annuity + mcoShare)) / specificProduction;
}
} // namespace EconomicFormulas
