/*
 * Checks a parabola y = ax^2 + bx + c defined by three points, by its coefficients or by copying
 * another one. The helper doesn't ask the object for its coefficients: it recovers them from the
 * values at -1, 0 and 1, and the vertex is then compared on its own. The last test pins down what
 * comes out when the input defines no parabola.
 */
#include "foundation/C_Parabola.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Coefficients read back through evaluation: c = p(0), b = (p(1) - p(-1)) / 2, a = (p(1) + p(-1)) / 2 - c.
void expectCoefficients(const Maths::C_Parabola& p, double a, double b, double c, double tolerance,
                        const char* name)
{
    EXPECT_NEAR(p(0.0), c, tolerance) << name;
    EXPECT_NEAR((p(1.0) - p(-1.0)) / 2.0, b, tolerance) << name;
    EXPECT_NEAR((p(1.0) + p(-1.0)) / 2.0 - p(0.0), a, tolerance) << name;
}
} // namespace

TEST(Parabola, PassesThroughThreePoints)
{
    struct Case
    {
        const char* name;
        double x1, y1, x2, y2, x3, y3;
        double a, b, c, vertexX, vertexY;
        double tolerance;
    };
    const Case cases[] = {
        {"y = x^2", -1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1e-12},
        {"cap at (1, 2)", 0, 1, 1, 2, 2, 1, -1, 2, 1, 1, 2, 1e-12},
        {"points in any order", 2, 1, 0, 1, 1, 2, -1, 2, 1, 1, 2, 1e-12},
        // y = 2x^2 - 12x + 20 = 2(x - 3)^2 + 2
        {"shifted", 1, 10, 4, 4, 6, 20, 2, -12, 20, 3, 2, 1e-12},
        // Samples of a sun elevation -0.2(x - 12.5)^2 + 61 culminating at 12.5 h, as a transit
        // search feeds them: far from the origin, so c comes out of a cancellation.
        {"culmination", 12.0, 60.95, 12.25, 60.9875, 13.0, 60.95, -0.2, 5.0, 29.75, 12.5, 61.0, 1e-9},
    };
    for (const auto& c : cases)
    {
        Maths::C_Parabola built(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        Maths::C_Parabola set;
        set.setPoints(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        // The six-argument constructor and setPoints on a default object must give the same curve,
        // so both go through the same checks.
        for (const Maths::C_Parabola* p : {&built, &set})
        {
            expectCoefficients(*p, c.a, c.b, c.c, c.tolerance, c.name);
            const std::pair<double, double> vertex = p->getExtremum();
            EXPECT_NEAR(vertex.first, c.vertexX, c.tolerance) << c.name;
            EXPECT_NEAR(vertex.second, c.vertexY, c.tolerance) << c.name;
        }
    }
}

TEST(Parabola, EvaluatesFromItsCoefficients)
{
    EXPECT_EQ(Maths::C_Parabola()(2.0), 4.0);
    Maths::C_Parabola p(2.0, -3.0, 1.0);
    EXPECT_EQ(p(0.0), 1.0);
    EXPECT_EQ(p(2.0), 3.0);
    // -b / 2a = 3 / 4 = 0.75, and 2 * 0.5625 - 2.25 + 1 = -0.125. These values are exact in
    // binary, so plain equality holds.
    EXPECT_EQ(p.getExtremum(), std::make_pair(0.75, -0.125));
    p.setCoefs(0.0, 1.0, 5.0);
    EXPECT_EQ(p(-5.0), 0.0);
}

TEST(Parabola, CopiesAreIndependentValues)
{
    Maths::C_Parabola original(0, 1, 1, 2, 2, 1);
    Maths::C_Parabola copy(original);
    Maths::C_Parabola assigned;
    assigned = original;
    original.setCoefs(1.0, 0.0, 0.0);
    EXPECT_EQ(copy.getExtremum(), assigned.getExtremum());
    EXPECT_NEAR(copy.getExtremum().second, 2.0, 1e-12);
    // -0.0 equals 0.0 in a floating-point comparison, so the sign of the zero is not checked.
    EXPECT_EQ(original.getExtremum(), std::make_pair(-0.0, 0.0));
}

TEST(Parabola, DegenerateInputGivesIeeeValuesWithoutError)
{
    // Two points share x = 1 but differ in y, so no function of x passes through both.
    Maths::C_Parabola equalAbscissas(1, 1, 1, 2, 3, 1);
    EXPECT_FALSE(std::isfinite(equalAbscissas(2.0)));

    // With a = 0 the curve is a line, and -b / 2a divides by zero.
    const std::pair<double, double> line = Maths::C_Parabola(0.0, 1.0, 0.0).getExtremum();
    EXPECT_TRUE(std::isinf(line.first));
    EXPECT_FALSE(std::isfinite(line.second));
}
