#pragma once
// Discounting formulas of the project's economics: loan-weighted and real
// discount rates, discounted replacement of components, annuity factor, net
// present value, internal rate of return, discounted payback time and the
// discounted cost of the energy produced.
//
// Rates are fractions per year (0.05 is 5 %), durations in years, money in
// the program's one currency, energies in kWh and powers in W.

#include <boost/function.hpp>

namespace EconomicFormulas
{
// Payback time given when the investment is never paid back.
constexpr double NO_PAYBACK = 99999.0;
// At most this many replacements of an inverter or a battery are counted.
constexpr int MAX_REPLACEMENTS = 10;

// Investment after subsidies: the cost with VAT less the subsidies, which pay
// for costs and so count only up to them: never below 0.
double investmentAfterSubsidies(double costWithVat, double subsidies);

// Loan-weighted discount rate: the loan's share of the investment at the loan
// rate (given in percent), the rest at the nominal discount rate. The share
// counts at most the whole investment (a loan larger than the investment
// finances all of it) and at least nothing. Without an investment (exactly 0)
// the nominal rate.
double compositeDiscountRate(double investment, double loan, double nominalRate, double loanRatePercent);

// Real discount rate: (1 + composite rate) / (1 + inflation) - 1.
double realDiscountRate(double compositeRate, double inflationRate);

// Sum of the discount factors of the replacements of a component of lifetime
// componentLifeTime during the life of the modules: replacement k (1 to 10) at
// year k x componentLifeTime counts while k < moduleLifeTime / componentLifeTime - 1.
// A component lifetime of 0 gives no replacement.
double replacementDiscountFactor(double moduleLifeTime, double componentLifeTime, double realRate);

// Capital recovery factor over `years` at `rate`: rate (1 + rate)^n / ((1 + rate)^n - 1).
// At a rate of exactly 0 its limit, 1 / years (the cost spread evenly).
double annuityFactor(double rate, double years);

// Net present value of a yearly sales income over `years`, after a discounted
// global cost and a yearly operation cost of mcoShare x globalCost.
double netPresentValue(double yearSales, double globalCost, double mcoShare, double rate, double years);

// Net present value of a constant net yearly flow at the discount rate `rate`.
double netPresentValueAtRate(double netYearlyFlow, double globalCost, double years, double rate);

// Internal rate of return: the rate at which npvAtRate vanishes, searched by
// C_EquationSolver on [-0.9999, 0] from -0.05 when the value at rate 0 and the
// global cost have opposite signs, else on [0, 10] from 0.05. A value of
// exactly 0 at rate 0 gives 0. When the net present value keeps one sign over
// the searched interval there is no rate of return: the result is NaN (test it
// with std::isnan), never an end of the interval.
double internalRateOfReturn(const boost::function1<double, double>& npvAtRate, double npvAtZero, double globalCost);

// Discounted payback time, years: the time after which the discounted net
// yearly flows have paid back the global cost, ln(v) / ln(1 + rate) with
// v = M / (M - rate x G). At a rate of exactly 0 its limit G / M. When the cost
// is never paid back, and when the formula gives a negative or undefined time,
// there is no payback time: NO_PAYBACK.
double discountedPayback(double netYearlyFlow, double globalCost, double rate);

// Discounted cost of the energy produced, money per kWh: the yearly
// equivalent cost (annuity + mcoShare) x G divided by the yearly production,
// both taken per kW of peak power. 0 without peak power or production.
double levelisedCost(double globalCost, double mcoShare, double annuity, double peakPower, double yearProduction);
} // namespace EconomicFormulas
