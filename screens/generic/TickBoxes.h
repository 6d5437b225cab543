#pragma once
// Check buttons that show a state held elsewhere (an object's flag).

class Fl_Button;

namespace TickBoxes
{
// Shows the box ticked or not. The box is set only when it shows otherwise:
// setting an FLTK button also takes the state a click in progress started
// from, so that a box shown again from its own callback, during the press,
// would turn back at the click's next pointer move.
void show(Fl_Button& box, bool ticked);
} // namespace TickBoxes
