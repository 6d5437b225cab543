#pragma once
// A value typed into a field is taken only when the range of its quantity
// (catalogue/ValueRanges.h) holds it: otherwise the designer is told the
// field, the value and the range in their own language (label file
// "ValueRanges.xml"), and the field keeps the value it held before the
// designer began typing (ValueInputWidget). The range given to a field is
// the one rule every value typed into it meets, whichever screen shows it.
//
// A field shows its quantity in its own units, shown = stored x shownScale
// (a fraction shown in percent, a volume in litres); the range and the
// message are given in the field's units.

#include "catalogue/ValueFields.h"
#include "catalogue/ValueRanges.h"
#include "foundation/widgets/NumericText.h"
#include "screens/generic/ProgramWidgets.h"

#include <FL/Fl_Valuator.H>

#include <functional>
#include <string>
#include <vector>

namespace TypedRanges
{
// The message refusing `shown` for the field labelled fieldLabel
// (Windows-1252), with the range in the field's units; Windows-1252. The
// number typed is named as typed, its digits not grouped; the range's limits
// as the language groups figures (ShownNumbers).
std::string refusal(const std::string& fieldLabel, double shown, const C_ValueRange& range, double shownScale = 1.0);
// The same message naming what was typed by the text `typed` (a coordinate
// with its hemisphere: "95\xB0 S").
std::string refusal(const std::string& fieldLabel, const std::string& typed, const C_ValueRange& range,
                    double shownScale = 1.0);

// The message refusing a text typed that is no number of its field's kind
// (separators out of place, a fraction in a whole count), as typed;
// Windows-1252. A count's words explain whole numbers, without decimals.
std::string notANumber(const std::string& fieldLabel, const std::string& typed, NumericText::Reading reading,
                       const NumericText::C_Kind& kind);

// The message refusing a text typed into the field labelled fieldLabel
// (Windows-1252) for characters the program's texts cannot hold, which
// Windows-1252 lacks or XML cannot hold (C_CaracterSetConversions::textsKeep):
// each named as Unicode writes it ("U+0141", "U+0001"), in the
// order typed; Windows-1252.
std::string charactersNotKept(const std::string& fieldLabel, const std::vector<unsigned int>& characters);

// What a comma means in a number in the current language: the decimal
// separator where its label file writes decimals with a comma
// ("LABEL_DECIMAL_SEPARATOR"), else the thousands separator.
NumericText::Comma commaOfLanguage();

// The name of a field in the messages, Windows-1252, read when a value is refused.
using FieldName = std::function<std::string()>;

// Gives the field the range of its quantity: its kind (a count refuses a
// fraction typed, any other quantity takes decimals, whatever decimals the
// field shows), the rule that refuses a value typed outside it with
// refusal() (the field named by its own label, or by name when given), a
// minus sign only where the range holds negative values,
// and FLTK's own minimum and maximum in the field's units, which the
// text-fit checks read and to which a drag of the mouse over the field is
// held. A refusal is told through the program's message window, and a text
// that is no number is refused in the same words as on every field
// (notANumber), the comma read as the language writes numbers.
void give(Widget<Fl_Value_Input>& field, const C_ValueRange& range, double shownScale = 1.0,
          FieldName name = FieldName());

// The name of a value of the table (catalogue/ValueFields.h) in the
// messages, read in the ranges' own label file (Windows-1252). Only for the
// values that file names: give() names any other by its field's label.
std::string tableName(const C_ValueField& value);

// The rule of a value of the table typed in its editor's unit: refusal() of a
// number outside the value's range, the value named by tableName. A refusal
// is told through the program's message window.
std::function<std::string(double)> rule(const C_ValueField& value);

// The bounds of a slider or counter that sets a value of the table
// (catalogue/ValueFields.h): the range of the value's entry in the editor's
// unit, the same the loads bound the value to, so that the widget gives no
// value that a load would not keep.
void bound(Fl_Valuator& valuator, const C_ValueField& value);

// give() with the range and the shown scale of the value's entry in the one
// table of values (catalogue/ValueFields.h), the same the loads bound the
// value to: what the field takes loads back unchanged. The field is named by
// `name` when given, else as tableName() names it.
void give(Widget<Fl_Value_Input>& field, const C_ValueField& value, FieldName name = FieldName());
} // namespace TypedRanges
