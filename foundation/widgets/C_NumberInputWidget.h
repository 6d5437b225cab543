#pragma once
// The one body of the labelled fields for a number shown in a fixed layout,
// decimal (C_FloatInputWidget) or whole (C_UnsignedIntInputWidget): a value
// field like every other (ValueInputWidget): the text typed is judged when
// the field is left or at Return, never while the designer types; a number
// its rule (setRule) refuses is told and the field keeps the value it held
// before; a number it keeps becomes its value and the owner's callback runs
// once. The value is shown through a display format (a boost format string
// with one argument).
//
// The owner gives the field its rule, which tells the designer why a number
// is refused; until then a negative number is refused, and the field's
// largest value bounds only a drag of the mouse over it.

#include "foundation/widgets/C_FormattedValueInput.h"
#include "foundation/widgets/I_CallBackHandler.h"
#include "foundation/widgets/Widget.h"

#include <functional>
#include <string>

class C_NumberInputWidget : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    using Rule = C_FormattedValueInput::Rule;

    ~C_NumberInputWidget() override;

    // The number held: the last number kept, not the text being typed; not a
    // number while the field is empty.
    double heldNumber() const;
    // Shows number in the display format, dropping any text being typed;
    // fires no callback.
    void showNumber(double number);
    // Shows no figure, until a value is set or typed (a figure its owner
    // cannot give).
    void setEmpty();
    bool isEmpty() const;

    // The rule every number typed must meet, and whether the number may be
    // negative (ValueInputWidget::setRule).
    void setRule(Rule rule, bool negativeAllowed = false);
    // The field's name in a refusal that its rule does not word.
    void setName(std::function<std::string()> name);

    // The value field and its text input, for the owner and for tests.
    C_FormattedValueInput& field() { return *m_pInput; }
    Fl_Input& textInput() { return m_pInput->input; }

protected:
    // x and y are relative to the origin of the group being built. maxValue
    // is the largest value the field holds; whole: a whole number.
    C_NumberInputWidget(int x, int y, int w, int h, const char* label, double maxValue, const std::string& format,
                        bool whole);

private:
    void onFieldCommitted();

    C_FormattedValueInput* m_pInput;
};
