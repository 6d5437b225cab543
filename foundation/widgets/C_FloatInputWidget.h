#pragma once
// A labelled field for a decimal number shown in a fixed layout: a value field
// like every other (ValueInputWidget): the text typed is judged when the field
// is left or at Return, never while the designer types; a number its rule
// (setRule) refuses is told and the field keeps the value it held before; a
// number it keeps becomes its value and the owner's callback runs once. The
// value is shown through a display format (a boost format string with one
// argument, zero padded so that the integer part has a known width).
//
// The owner gives the field its rule, which tells the designer why a number
// is refused; until then a minus sign is refused as it is typed, and the
// field's largest value bounds only a drag of the mouse over it.

#include "foundation/widgets/C_FormattedValueInput.h"
#include "foundation/widgets/I_CallBackHandler.h"
#include "foundation/widgets/Widget.h"

#include <string>

class C_FloatInputWidget : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // x and y are relative to the origin of the group being built. maxValue
    // is the largest value the field holds; nbChars, maxIntegerDigits and
    // nbIntegerDigits describe the layout of the format's text.
    C_FloatInputWidget(int x, int y, int w, int h, const char* label, double maxValue, unsigned int nbChars,
                       unsigned int maxIntegerDigits, const std::string& format, unsigned int nbIntegerDigits);
    ~C_FloatInputWidget() override;

    // Shows value in the display format, dropping any text being typed; fires no callback.
    void setValue(double value);
    // The value held: the last number kept, not the text being typed.
    double getValue() const;
    // Shows the value held again in the display format.
    void applyFormat();

    // The rule every number typed must meet (ValueInputWidget::setRule).
    void setRule(C_FormattedValueInput::Rule rule, bool negativeAllowed);
    // The field's name in a refusal that its rule does not word.
    void setName(std::function<std::string()> name) { m_pInput->setName(std::move(name)); }

    // The value field and its text input, for the owner and for tests.
    C_FormattedValueInput& field() { return *m_pInput; }
    Fl_Input& textInput() { return m_pInput->input; }

private:
    void onFieldCommitted();

    C_FormattedValueInput* m_pInput;
};
