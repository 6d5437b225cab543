#include "foundation/C_EquationSolver.h"

#include "foundation/MathsConstants.h"

#include <cmath>

C_EquationSolver::C_EquationSolver() : m_Function(), m_LowerBound(0.0), m_UpperBound(0.0), m_StartValue(0.0) {}

C_EquationSolver::~C_EquationSolver() = default;

void C_EquationSolver::setEquation(const boost::function1<double, double>& f, const double& lower,
                                   const double& upper, const double& start)
{
    if (&f != &m_Function)
        m_Function = f;
    m_LowerBound = lower;
    m_UpperBound = upper;
    m_StartValue = start;
}

double C_EquationSolver::getRoot() const
{
    const int maxHalvings = 100;
    const double tolerance = 1e-6;

    double lo = m_LowerBound;
    double hi = m_UpperBound;
    double x = m_StartValue;
    // Set once f(lo) and f(x) had opposite signs: from then on [lo, hi] holds a sign
    // change and the halving converges on it.
    bool signChangeSeen = false;
    // Largest |f| met at the first evaluations, the scale against which the
    // end of a sign change is judged.
    double startScale = 0.0;
    double lastValue = 0.0;
    for (int n = 1;; ++n)
    {
        const double fl = m_Function(lo);
        const double fx = m_Function(x);
        if (std::fabs(fx) < tolerance)
            return x;
        if (n == 1)
        {
            // A root exactly at the lower end: the halving below only ever
            // moves away from it.
            if (std::fabs(fl) < tolerance)
                return lo;
            startScale = std::fmax(std::fabs(fl), std::fabs(fx));
        }
        lastValue = fx;
        if (fl * fx < 0.0)
        {
            signChangeSeen = true;
            hi = x;
            x = (lo + x) / 2.0;
        }
        else
        {
            // Product zero, positive or NaN: go on toward the upper end.
            lo = x;
            x = (x + hi) / 2.0;
        }
        if (n == maxHalvings)
        {
            if (!signChangeSeen)
                return Maths::QUIET_NAN;
            // A sign change across a pole: |f| grows without bound as the
            // interval closes on it, where at a root it falls. Reported as
            // no root when |f| ends above its size at the start (the test
            // of MATLAB's fzero for convergence to a singular point).
            if (!(std::fabs(lastValue) <= startScale))
                return Maths::QUIET_NAN;
            return x;
        }
    }
}
