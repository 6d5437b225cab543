/*
 * Builds, copies and compares a named number by its value alone; a fresh copy needs setName to be
 * named.
 */
#include "model/solar/C_NamedValue.h"

C_NamedValue::C_NamedValue() : m_Value(1.0) {}

C_NamedValue::C_NamedValue(const C_NamedValue& other) : m_Value(other.m_Value) {}

C_NamedValue& C_NamedValue::operator=(const C_NamedValue& other)
{
    if (this != &other)
        m_Value = other.m_Value;
    return *this;
}

bool C_NamedValue::operator==(const C_NamedValue& other) const
{
    return m_Value == other.m_Value;
}
