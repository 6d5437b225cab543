#pragma once
// The catalogue stores a value that its source did not give as
// ValueRanges::NOT_GIVEN. An editor shows such a value as an empty field, as
// the results show a value that has none, and writes an empty field back as
// NOT_GIVEN: "not given" is never shown as a number nor turned into 0, while
// a typed value is written as typed.

#include "catalogue/ValueRanges.h"

#include <FL/Fl_Value_Input.H>

namespace NotGivenValues
{
// Shows stored x shownScale in the input, or an empty field for a value not
// given (the input's value is then NOT_GIVEN itself, the value its empty text
// stands for).
void show(Fl_Value_Input& input, double stored, double shownScale);

// The value to store for what the input holds: NOT_GIVEN for an empty (or
// blank) field, else the input's value divided by shownScale.
double written(const Fl_Value_Input& input, double shownScale);
} // namespace NotGivenValues
