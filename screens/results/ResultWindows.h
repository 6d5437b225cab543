#pragma once
// What the result windows share: their placement and their "Ok" button.

#include "screens/generic/ProgramWidgets.h"

class Fl_Widget;
class Fl_Window;

namespace ResultWindows
{
// A window built while another group was open became that group's child:
// call after the window's end() to make it a top-level window again. The
// group stays the current one, as it was before the window was built.
void makeTopLevel(Fl_Window& window);

// Moves the window to ((screen width - width) / 2, (screen height - height) / 2).
void centreOnScreen(Fl_Window& window);

// The "Ok" button of a result window, of the plastic up box, 80 x 25 at
// (50, 670), built in the current group.
Widget<Fl_Button>* okButton();

// FLTK's show or hide.
void showIf(Fl_Widget& widget, bool visible);
} // namespace ResultWindows
