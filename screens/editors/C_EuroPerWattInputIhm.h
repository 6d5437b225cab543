#pragma once
// Small modal window in which a cost item of the economic parameters editor is
// typed as euros per peak watt. It knows nothing of the economics: its owner
// fills the value before showing it and reads it back when the window's own
// callback runs after "Ok".
//
// The window manager's close box also runs the window's callback; the owner
// tells the two apart with confirmed(), true only while "Ok" notifies it.
//
// The value is a cost per peak watt, with its own range (the one table of
// values, ValueFields::ECONOMICS_COST_PER_PEAK_WATT), narrowed by the owner
// to what its cost item can take: a value outside is refused and told in the
// box's own unit, the box stays open and keeps the value it held.

#include "screens/generic/ProgramWidgets.h"

#include "foundation/I_StringsLocalizer.h"

class C_EuroPerWattInputIhm : public I_StringsLocalizer,
                              public I_CallBackHandler<Fl_Widget*, void, void, false>,
                              public Widget<Fl_Window>
{
public:
    C_EuroPerWattInputIhm();
    ~C_EuroPerWattInputIhm() override;

    // The per-watt unit; the button's "Ok" is fixed.
    void setLabels() override;

    double getValue() const;
    void setValue(double value);
    // The largest cost per peak watt the owner takes, below the box's own
    // upper limit (a cost item's limit divided by the peak power).
    void setHighest(double highest);

    // True while "Ok" fires the window's callback, false for the close box.
    bool confirmed() const { return m_Confirmed; }

    void onOk();

    Widget<Fl_Value_Input>* m_ValueInput;
    Widget<Fl_Button>* m_OkButton;

private:
    bool m_Confirmed;
};
