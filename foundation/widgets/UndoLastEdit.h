#pragma once
// Undoes the last edit of a text input without firing its callback again: FLTK's
// undo calls back like any change, which would run the validation a second time
// for one keystroke and tell the owner twice.

#include <FL/Fl_Input_.H>

inline void undoLastEdit(Fl_Input_* input)
{
    const Fl_When when = input->when();
    input->when(FL_WHEN_NEVER);
    input->undo();
    input->when(when);
}
