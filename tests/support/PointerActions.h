#pragma once
// Mouse actions the way X delivers them to a shown window, for the typing
// tests: a middle-button paste, and the drag of a text input's selection to
// another place of the window, the real pointer moved over the window so
// that FLTK's drag-and-drop loop finds where the text is dropped.

class Fl_Window;

namespace TestSupport
{
// Copies text into the primary selection (what the middle button pastes)
// when primary is true, else into the clipboard (what Ctrl+V pastes).
void copyText(const char* text, bool primary);

// A click of the middle button at (x, y) of the window: pressed and released
// through the window, which pastes the primary selection where it is released.
void middleClick(Fl_Window& window, int x, int y);

// A click of the left button at (x, y) of the window, pressed and released
// through the window as X delivers them, the event loop turning between the
// two: the widget under the pointer takes the keyboard focus as it is
// pressed (the field that had it is left), and a button runs its command as
// it is released.
void leftClick(Fl_Window& window, int x, int y);
// That click with the pointer moved one pixel to the right while the button
// is held, as a hand's click often moves it: FLTK hands the move to the widget
// pressed as a drag.
void leftClickMoving(Fl_Window& window, int x, int y);
// The two halves of that click: the press at (x, y), the event loop turning
// while the button is held, and the release where it was pressed.
void leftPress(Fl_Window& window, int x, int y);
void leftRelease(Fl_Window& window);

// Presses the left button at (fromX, y) of the window, over a selected text,
// drags it to (toX, y) and releases it there: FLTK's drag and drop of the
// text, run to its end.
void dragTo(Fl_Window& window, int fromX, int toX, int y);
} // namespace TestSupport
