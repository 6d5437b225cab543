#pragma once
// The texts a value field takes and shows. A field takes only text that can
// become a number of its kind: digits, one decimal point where the number is
// not whole, a minus sign at the start where the number may be negative. No
// exponent, no plus sign, no space, no hexadecimal: each would let the field
// show a text other than the number it keeps.

#include <string>

namespace NumericText
{
// What a field's number may be.
struct C_Kind
{
    bool m_Whole;    // no decimal point
    bool m_Negative; // a minus sign at the start
};

// Whether text can become a number of the kind: the empty text, a lone minus
// or point are numbers not typed yet, and are taken.
bool takes(const std::string& text, const C_Kind& kind);

// Whether an edit that turned before into after is taken: its result can
// become a number of the kind, or the edit only took characters away (a field
// showing a text of another kind, such as a value its owner set, can always
// be cleared).
bool takesEdit(const std::string& before, const std::string& after, const C_Kind& kind);

// Whether the text holds at least one digit: a number typed.
bool holdsNumber(const std::string& text);

// Whether the text holds nothing but spaces.
bool isBlank(const std::string& text);

// value with six significant digits in fixed notation, without trailing
// zeros ("2500000", "0.00015", "-3.5"): the form of a field whose number has
// no decimals of its own, which the field then takes again as typed.
std::string plain(double value);
} // namespace NumericText
