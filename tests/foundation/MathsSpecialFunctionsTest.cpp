#include "foundation/Maths.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct ReferenceRow
{
    std::string function;
    double a;
    double b;
    double expected;
};

std::vector<ReferenceRow> readReferenceTable(const std::string& name)
{
    std::vector<ReferenceRow> rows;
    std::istringstream in(TestSupport::readFile(TestSupport::referencePath(name)));
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        ReferenceRow row;
        std::string a, b, expected;
        std::getline(fields, row.function, '\t');
        std::getline(fields, a, '\t');
        std::getline(fields, b, '\t');
        std::getline(fields, expected, '\t');
        row.a = std::strtod(a.c_str(), nullptr);
        row.b = std::strtod(b.c_str(), nullptr);
        row.expected = std::strtod(expected.c_str(), nullptr);
        rows.push_back(row);
    }
    return rows;
}

// Accuracy each algorithm gives against the table: |value - expected| <= max(relative.|expected|, absolute).
struct Accuracy
{
    std::function<double(double, double)> evaluate;
    double relative;
    double absolute;
};

const std::map<std::string, Accuracy>& accuracies()
{
    static const std::map<std::string, Accuracy> table = {
        // Abramowitz and Stegun 9.8.1/9.8.2: |error| < 1.6e-7 relative below 3.75; above it
        // 1.9e-7 absolute on sqrt(x).exp(-x).I0(x), about 0.4, so 5e-7 relative.
        {"besselI0", {[](double x, double) { return Maths::besselI0(x); }, 5e-7, 0.0}},
        // Cody's approximations hold to a few units in the last place. The reference erfc
        // rounds x^2 inside exp(-x^2), which costs it up to x^2.2^-53 relative (4e-15 at
        // x = 6); results below the normal range are compared absolutely (scipy flushes
        // some of them to 0).
        {"erf", {[](double x, double) { return Maths::erf(x); }, 5e-16, 0.0}},
        {"erfc", {[](double x, double) { return Maths::erfc(x); }, 5e-15, 1e-300}},
        {"erfcx", {[](double x, double) { return Maths::erfcx(x); }, 5e-16, 0.0}},
        // Cody's gamma on [1, 2] and up to 170 exact products: a few units in the last
        // place; the reflection loses a little more in sin(pi x). Subnormal results absolute.
        {"gamma", {[](double x, double) { return Maths::gamma(x); }, 4e-15, 1e-305}},
        {"factorial", {[](double x, double) { return Maths::factorial(x); }, 4e-15, 1e-305}},
        {"beta", {[](double a, double b) { return Maths::beta(a, b); }, 4e-15, 1e-305}},
        // Logarithms: relative to the value, absolute near the zeros of ln gamma (1 and 2).
        {"lnGamma", {[](double x, double) { return Maths::lnGamma(x); }, 4e-15, 1e-15}},
        {"lnBeta", {[](double a, double b) { return Maths::lnBeta(a, b); }, 4e-15, 1e-15}},
        // Series and continued fraction stop at the double spacing, but the prefactor
        // x^a.e^-x / gamma(a) carries the rounding of a.ln(x) - x, which grows with a
        // (1.5e-13 at a = 171.5); the complement 1 - P or 1 - Q is good to 1e-15 absolute.
        {"gammaP", {[](double a, double x) { return Maths::gammaP(a, x); }, 5e-13, 1e-15}},
        {"gammaQ", {[](double a, double x) { return Maths::gammaQ(a, x); }, 5e-13, 1e-15}},
        // Logarithmic forms: a few units in the last place, absolute near 0 where
        // ln(1 + x) - ln(1 - x) cancels.
        {"atanh", {[](double x, double) { return Maths::atanh(x); }, 1e-15, 1e-16}},
        {"asinh", {[](double x, double) { return Maths::asinh(x); }, 1e-15, 1e-16}},
        {"acosh", {[](double x, double) { return Maths::acosh(x); }, 1e-15, 1e-16}},
    };
    return table;
}
} // namespace

TEST(MathsSpecialFunctions, AgreeWithScipy)
{
    const std::vector<ReferenceRow> rows = readReferenceTable("special_functions.tsv");
    ASSERT_GT(rows.size(), 200u);
    for (const ReferenceRow& row : rows)
    {
        const auto found = accuracies().find(row.function);
        ASSERT_NE(found, accuracies().end()) << row.function;
        const Accuracy& accuracy = found->second;
        const double value = accuracy.evaluate(row.a, row.b);
        std::ostringstream where;
        where.precision(17);
        where << row.function << "(" << row.a << ", " << row.b << ")";
        if (std::isnan(row.expected))
        {
            EXPECT_TRUE(std::isnan(value)) << where.str() << " = " << value;
            continue;
        }
        if (std::isinf(row.expected))
        {
            EXPECT_EQ(value, row.expected) << where.str();
            continue;
        }
        const double error = std::fabs(value - row.expected);
        EXPECT_LE(error, std::max(accuracy.relative * std::fabs(row.expected), accuracy.absolute)) << where.str();
    }
}
