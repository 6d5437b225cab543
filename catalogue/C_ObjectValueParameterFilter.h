#pragma once
// Accepts the objects whose value (read through a getter of the kind) lies
// between two inclusive bounds; a value that is not a number never passes.

#include "catalogue/C_ObjectFilter.h"

#include <functional>

template <class T>
class C_ObjectValueParameterFilter : public C_ObjectFilter<T>
{
public:
    // The getter is a member function of the kind, const or not.
    C_ObjectValueParameterFilter(double minValue, double maxValue, double (T::*getter)() const)
        : m_MinValue(minValue), m_MaxValue(maxValue), m_ValueGetter(std::mem_fn(getter))
    {
    }
    C_ObjectValueParameterFilter(double minValue, double maxValue, double (T::*getter)())
        : m_MinValue(minValue), m_MaxValue(maxValue), m_ValueGetter(std::mem_fn(getter))
    {
    }

    bool operator()(T* object) const override
    {
        const double v = m_ValueGetter(object);
        if (v < m_MinValue || v != v)
            return false;
        return v <= m_MaxValue;
    }

private:
    double m_MinValue;
    double m_MaxValue;
    std::function<double(T*)> m_ValueGetter;
};
