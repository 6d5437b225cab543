#pragma once
// Text boxes a designer must be able to read whole, whether the editor is
// locked or not. A multi-line text (a comment) wraps its lines at the box's
// width. A locked text box takes no typing yet stays a control of its own:
// it can be clicked into, its text scrolled with the keys and copied, drawn
// dimmed as the other locked controls are. A deactivated box would take no
// event at all and hide for good whatever lies beyond its edges.

class Fl_Input_;
class Fl_Widget;

namespace TextBoxes
{
// Makes a multi-line text box wrap its lines at its width, so that a long
// comment reads in lines rather than as one line cut at the box's edge.
void wrapLines(Fl_Input_& box);

// Locks (true) or unlocks a text box, its text readable whole either way:
// locked, it is read-only and dimmed; unlocked, it is typed into as usual.
void setLocked(Fl_Input_& box, bool locked);

// The lock of an editor's control: a multi-line text box is locked as
// setLocked does, any other control is deactivated (locked) or activated.
void lockControl(Fl_Widget& control, bool locked);
} // namespace TextBoxes
