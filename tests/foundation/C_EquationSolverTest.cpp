#include "foundation/C_EquationSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace
{
// Records every abscissa at which it is evaluated.
struct RecordingFunction
{
    std::vector<double>* calls;
    double (*f)(double);
    double operator()(double x) const
    {
        calls->push_back(x);
        return f(x);
    }
};

double linear(double x) { return x - 0.3; }

// A function and the interval searched, for the cases that have no root.
struct NoRootCase
{
    const char* name;
    double (*f)(double);
    double lower, upper, start;
};

double solve(double (*f)(double), double lower, double upper, double start, std::vector<double>* calls = nullptr)
{
    std::vector<double> ignored;
    C_EquationSolver solver;
    solver.setEquation(RecordingFunction{calls ? calls : &ignored, f}, lower, upper, start);
    return solver.getRoot();
}
} // namespace

TEST(EquationSolver, FollowsTheHalvingFromTheStartValue)
{
    // f(lower) then f(x) each round; the estimates halve toward the sign change:
    // 0.5 -> 0.25 (f(0).f(0.5) < 0), -> 0.375 (same sign), -> 0.3125, -> 0.28125.
    std::vector<double> calls;
    const double root = solve(linear, 0.0, 1.0, 0.5, &calls);
    EXPECT_NEAR(root, 0.3, 1e-6);
    EXPECT_LT(std::fabs(linear(root)), 1e-6);
    const std::vector<double> firstCalls = {0.0, 0.5, 0.0, 0.25, 0.25, 0.375, 0.25, 0.3125, 0.25, 0.28125};
    ASSERT_GE(calls.size(), firstCalls.size());
    for (std::size_t i = 0; i < firstCalls.size(); ++i)
        EXPECT_EQ(calls[i], firstCalls[i]) << "call " << i;
}

TEST(EquationSolver, FindsBracketedRoots)
{
    struct Case
    {
        const char* name;
        double (*f)(double);
        double lower, upper, start, root;
    };
    const Case cases[] = {
        {"increasing", linear, 0.0, 1.0, 0.5, 0.3},
        {"decreasing, start past the root", [](double x) { return 0.7 - x; }, 0.0, 1.0, 0.9, 0.7},
        {"start below the root", [](double x) { return x * x * x - 8.0; }, 0.0, 10.0, 0.5, 2.0},
        // Two roots and no sign change between the ends: the first halving lands between them.
        {"two roots", [](double x) { return (x - 0.3) * (x - 0.7); }, 0.0, 1.0, 0.5, 0.3},
        // Rates as the internal rate of return searches them: (1 + r)^-10 - 0.5 on [0, 10].
        {"discount rate", [](double r) { return std::pow(1.0 + r, -10.0) - 0.5; }, 0.0, 10.0, 0.05,
         std::pow(2.0, 0.1) - 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(solve(c.f, c.lower, c.upper, c.start), c.root, 1e-5) << c.name;
}

TEST(EquationSolver, ReturnsTheStartValueWhenItIsARoot)
{
    std::vector<double> calls;
    EXPECT_EQ(solve(linear, 0.0, 1.0, 0.3, &calls), 0.3);
    EXPECT_EQ(calls, (std::vector<double>{0.0, 0.3}));
}

TEST(EquationSolver, GivesTheLastEstimateOfASignChangeAfterOneHundredHalvings)
{
    // |f| never falls below 1e-6 near the crossing: the result is the 100th halving,
    // which sits on the sign change.
    std::vector<double> calls;
    const double x = solve([](double x) { return x < 0.3 ? -1.0 : 1.0; }, 0.0, 1.0, 0.5, &calls);
    EXPECT_EQ(calls.size(), 200u);
    EXPECT_NEAR(x, 0.3, 1e-15);

    const double steep = solve([](double x) { return 1e12 * (x - 0.3); }, 0.0, 1.0, 0.5);
    EXPECT_NEAR(steep, 0.3, 1e-15);
}

TEST(EquationSolver, SaysSoWhenTheIntervalBracketsNoRoot)
{
    const NoRootCase cases[] = {
        {"no real root", [](double x) { return x * x + 1.0; }, 0.0, 1.0, 0.5},
        {"root below the interval", linear, 0.5, 1.0, 0.75},
        {"root above the interval", linear, -1.0, 0.0, -0.5},
        // A net present value that stays positive over the search interval of the rate.
        {"positive for every rate", [](double r) { return 1000.0 / (1.0 + r) + 10.0; }, 0.0, 10.0, 0.05},
        {"undefined at the lower end", [](double x) { return x == 0.0 ? NAN : x - 2.0; }, 0.0, 1.0, 0.5},
    };
    for (const auto& c : cases)
    {
        std::vector<double> calls;
        EXPECT_TRUE(std::isnan(solve(c.f, c.lower, c.upper, c.start, &calls))) << c.name;
        EXPECT_EQ(calls.size(), 200u) << c.name;
    }
}

TEST(EquationSolver, FindsARootAtEitherEndOfTheInterval)
{
    struct Case
    {
        const char* name;
        double (*f)(double);
        double lower, upper, start, root, tolerance;
    };
    const Case cases[] = {
        // The halving moves away from the lower end: only the end itself can find it.
        {"lower end", [](double x) { return x; }, 0.0, 1.0, 0.5, 0.0, 0.0},
        {"lower end, decreasing", [](double x) { return 2.0 - 4.0 * x; }, 0.5, 3.0, 1.0, 0.5, 0.0},
        // The walk toward the upper end meets it within the tolerance of f.
        {"upper end", [](double x) { return x - 1.0; }, 0.0, 1.0, 0.5, 1.0, 1e-6},
        // So steep that only the end itself is within the tolerance of f.
        {"upper end, steep", [](double x) { return 1e12 * (x - 1.0); }, 0.0, 1.0, 0.5, 1.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(solve(c.f, c.lower, c.upper, c.start), c.root, c.tolerance) << c.name;

    // The lower end is tried after the start value: f(lower) then f(start), once.
    std::vector<double> calls;
    EXPECT_EQ(solve([](double x) { return x; }, 0.0, 1.0, 0.5, &calls), 0.0);
    EXPECT_EQ(calls, (std::vector<double>{0.0, 0.5}));
}

TEST(EquationSolver, APoleIsNoRoot)
{
    const NoRootCase cases[] = {
        {"pole below the start", [](double x) { return 1.0 / (x - 0.3); }, 0.0, 1.0, 0.5},
        {"pole above the start", [](double x) { return 1.0 / (x - 0.7); }, 0.0, 1.0, 0.5},
        {"decreasing across the pole", [](double x) { return -1.0 / (x - 0.3); }, 0.0, 1.0, 0.5},
        {"pole of a tangent", [](double x) { return std::tan(x); }, 1.0, 2.0, 1.5},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(std::isnan(solve(c.f, c.lower, c.upper, c.start))) << c.name;

    // A root and a pole in one interval: the halving that brackets the root finds it.
    EXPECT_NEAR(solve([](double x) { return (x - 0.3) / (x - 0.7); }, 0.0, 1.0, 0.5), 0.3, 1e-6);
}

TEST(EquationSolver, ReportsAMissingFunctionAndLetsErrorsOfTheFunctionThrough)
{
    C_EquationSolver empty;
    EXPECT_THROW(empty.getRoot(), boost::bad_function_call);

    C_EquationSolver failing;
    failing.setEquation([](double) -> double { throw std::runtime_error("boom"); }, 0.0, 1.0, 0.5);
    EXPECT_THROW(failing.getRoot(), std::runtime_error);
}

TEST(EquationSolver, KeepsItsOwnCopyOfTheEquation)
{
    C_EquationSolver solver;
    boost::function1<double, double> f = linear;
    double lower = 0.0, upper = 1.0, start = 0.5;
    solver.setEquation(f, lower, upper, start);
    f = [](double x) { return x - 0.9; };
    lower = upper = start = 5.0;
    EXPECT_NEAR(solver.getRoot(), 0.3, 1e-6);
}
