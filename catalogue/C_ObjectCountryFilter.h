/*
 * Compares a stored country code with the one each object gives through its country, taking the
 * code's type from T itself.
 */
#pragma once
// Accepts the meteo stations whose country code equals the filter's.

#include "catalogue/C_ObjectFilter.h"

#include <type_traits>
#include <utility>

template <class T>
class C_ObjectCountryFilter : public C_ObjectFilter<T>
{
public:
    typedef decltype(std::declval<T&>().getCountry().getCode()) CountryCode;

    explicit C_ObjectCountryFilter(CountryCode countryCode) : m_CountryCode(countryCode) {}
    bool operator()(T* object) const override { return object->getCountry().getCode() == m_CountryCode; }

private:
    // CountryCode is a reference when getCode() returns one; decay strips it, so the member holds
    // a value, not a reference to the constructor's argument.
    typename std::decay<CountryCode>::type m_CountryCode;
};
