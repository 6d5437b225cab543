#pragma once
// A figure of an electrical quantity shown in its unit, or in thousands or
// millions of it (kV, MV; kA, MA) where it would need more than four integer
// digits, so that it shows whole in a narrow box: a string of 100,000
// modules lies at up to 150 MV, the current of 100,000 strings on one
// inverter at up to 10 MA. The box's label names the unit of the step.

namespace ScaledFigure
{
enum class Step
{
    UNIT,  // V, A
    KILO,  // kV, kA
    MEGA,  // MV, MA
};

struct C_Scaled
{
    double m_Value; // in the unit of m_Step
    Step m_Step;
};

// value (in the unit) in the smallest step that shows it with at most four
// integer digits and one decimal; beyond 9,999 of the largest step, in that step. A value
// that is not finite stays as it is, in the unit.
C_Scaled scale(double value);
} // namespace ScaledFigure
