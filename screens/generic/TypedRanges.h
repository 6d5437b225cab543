#pragma once
// A value typed into a field is taken only when the range of its quantity
// (catalogue/ValueRanges.h) holds it: otherwise the user is told the field,
// the value and the range in their own language (label file
// "ValueRanges.xml"), and the edited object keeps the value it had.
//
// A field shows its quantity in its own units, shown = stored x shownScale
// (a fraction shown in percent, a volume in litres); the range and the
// message are given in the field's units.

#include "catalogue/ValueRanges.h"

#include <string>

class Fl_Valuator;
class Fl_Value_Input;

namespace TypedRanges
{
// The message refusing `shown` for the field labelled fieldLabel
// (Windows-1252), with the range in the field's units; Windows-1252.
std::string refusal(const std::string& fieldLabel, double shown, const C_ValueRange& range, double shownScale = 1.0);

// Gives the field the range in its units as FLTK's own minimum and maximum,
// which the text-fit checks read and to which a drag of the mouse over the
// field is held; a typed value is checked by checked().
void give(Fl_Valuator& field, const C_ValueRange& range, double shownScale = 1.0);

// The value to store for what the field holds (its value / shownScale) when
// the range holds it; else throws C_ZarkelException with refusal(), naming the
// field by its label.
double checked(const Fl_Value_Input& field, const C_ValueRange& range, double shownScale = 1.0);
// The same for a value already divided by shownScale.
double checked(const Fl_Value_Input& field, double stored, const C_ValueRange& range, double shownScale = 1.0);
} // namespace TypedRanges
