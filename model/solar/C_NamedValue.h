#pragma once
// A name with a numeric value (1.0 by default). Copies and assignments carry
// the value only, and equality compares the values only: the name belongs to
// the object that holds it.

#include <string>

class C_NamedValue
{
public:
    C_NamedValue();
    // The new object gets the value; its name is empty.
    C_NamedValue(const C_NamedValue& other);
    // Copies the value; the name stays.
    C_NamedValue& operator=(const C_NamedValue& other);
    // Exact comparison of the values; a NaN value is unequal to everything.
    bool operator==(const C_NamedValue& other) const;

    const std::string& getName() const { return m_Name; }
    const double& getValue() const { return m_Value; }
    void setName(const std::string& name) { m_Name = name; }
    void setValue(const double& value) { m_Value = value; }

private:
    std::string m_Name;
    double m_Value;
};
