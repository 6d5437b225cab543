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
    for (int n = 1;; ++n)
    {
        const double fl = m_Function(lo);
        const double fx = m_Function(x);
        if (std::fabs(fx) < tolerance)
            return x;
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
            return signChangeSeen ? x : Maths::QUIET_NAN;
    }
}
