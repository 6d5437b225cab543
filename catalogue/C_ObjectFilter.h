#pragma once
// Criterion of a catalogue selector: an object is listed only when every
// filter of the selector's list accepts it. The base filter accepts every
// object. Filters are made on the heap and deleted through this base.
//
// (std::unary_function, deprecated in C++17, is not used as a base; the
// filter gives the same argument_type and result_type names.)

template <class T>
class C_ObjectFilter
{
public:
    typedef T* argument_type;
    typedef bool result_type;

    virtual ~C_ObjectFilter() = default;
    // True when the object passes; reads the object only, never fails.
    virtual bool operator()(T* object) const
    {
        (void)object;
        return true;
    }
};
