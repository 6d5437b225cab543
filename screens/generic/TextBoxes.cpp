#include "screens/generic/TextBoxes.h"

#include <FL/Enumerations.H>
#include <FL/Fl_Input_.H>

namespace TextBoxes
{
void wrapLines(Fl_Input_& box)
{
    box.type(static_cast<uchar>(box.type() | FL_INPUT_WRAP));
}

void setLocked(Fl_Input_& box, bool locked)
{
    // The colours FLTK draws an inactive box with, on a box that still
    // takes the pointer and the keys.
    box.readonly(locked ? 1 : 0);
    box.textcolor(locked ? fl_inactive(FL_FOREGROUND_COLOR) : FL_FOREGROUND_COLOR);
    box.labelcolor(locked ? fl_inactive(FL_FOREGROUND_COLOR) : FL_FOREGROUND_COLOR);
    box.color(locked ? fl_inactive(FL_BACKGROUND2_COLOR) : FL_BACKGROUND2_COLOR);
    box.redraw();
    box.redraw_label();
}

void lockControl(Fl_Widget& control, bool locked)
{
    auto* box = dynamic_cast<Fl_Input_*>(&control);
    if (box != nullptr && box->input_type() == FL_MULTILINE_INPUT)
    {
        setLocked(*box, locked);
        return;
    }
    if (locked)
        control.deactivate();
    else
        control.activate();
}
} // namespace TextBoxes
