#pragma once
// A labelled field for a whole number not below 0, shown in a fixed layout: a
// value field like every other (ValueInputWidget): the text typed is judged
// when the field is left or at Return, never while the designer types; a
// number its rule (setRule) refuses is told and the field keeps the value it
// held before; a number it keeps becomes its value and the owner's callback
// runs once. Only digits can be typed. The value is shown through a display
// format (a boost format string with one argument, "%|1$06d|").
//
// The owner gives the field its rule, which tells the designer why a number
// is refused; the field's largest value bounds only a drag of the mouse over it.

#include "foundation/widgets/C_FormattedValueInput.h"
#include "foundation/widgets/I_CallBackHandler.h"
#include "foundation/widgets/Widget.h"

#include <string>

class C_UnsignedIntInputWidget : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // x and y are relative to the origin of the group being built. maxDigits
    // is the width of the format's text.
    C_UnsignedIntInputWidget(int x, int y, int w, int h, const char* label, unsigned int maxValue,
                             unsigned int maxDigits, const std::string& format);
    ~C_UnsignedIntInputWidget() override;

    // Shows value in the display format, dropping any text being typed; fires no callback.
    void setValue(unsigned int value);
    // Shows no figure, until a value is set or typed (a figure its owner
    // cannot give); getValue() then reads 0.
    void setEmpty();
    bool isEmpty() const;
    // The value held: the last number kept, not the text being typed.
    unsigned int getValue() const;
    // Shows the value held again in the display format.
    void applyFormat();

    // The rule every number typed must meet (ValueInputWidget::setRule).
    void setRule(C_FormattedValueInput::Rule rule);
    // The field's name in a refusal that its rule does not word.
    void setName(std::function<std::string()> name) { m_pInput->setName(std::move(name)); }

    // The value field and its text input, for the owner and for tests.
    C_FormattedValueInput& field() { return *m_pInput; }
    Fl_Input& textInput() { return m_pInput->input; }

private:
    void onFieldCommitted();

    C_FormattedValueInput* m_pInput;
};
