#pragma once
// Root of a function of one real variable by repeated halving from a start value
// inside an interval.

#include <boost/function.hpp>

class C_EquationSolver
{
public:
    C_EquationSolver();
    virtual ~C_EquationSolver();

    // Keeps copies of the function, the interval ends and the first estimate.
    void setEquation(const boost::function1<double, double>& f, const double& lower, const double& upper,
                     const double& start);

    // An x with |f(x)| < 1e-6 (the start value first, then the lower end, then the
    // halvings), or the estimate after 100 halvings of an interval in which f was seen
    // to change sign.
    // When f was never seen to change sign (the interval brackets no root the halving can
    // reach), or the sign change is a pole (|f| ends larger than at the start), there is
    // no root to give: the result is Maths::QUIET_NAN, never an end of the interval or a
    // pole passed off as a root. Test it with std::isnan.
    // Without a function set, throws boost::bad_function_call; exceptions from f propagate.
    double getRoot() const;

private:
    boost::function1<double, double> m_Function;
    double m_LowerBound;
    double m_UpperBound;
    double m_StartValue;
};
