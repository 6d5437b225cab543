#include "PointerActions.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstring>

namespace TestSupport
{
namespace
{
// Moves the X pointer over (x, y) of the window and sets FLTK's event place there.
void pointAt(Fl_Window& window, int x, int y)
{
    XWarpPointer(fl_display, None, fl_xid(&window), 0, 0, 0, 0, x, y);
    XSync(fl_display, False);
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = window.x() + x;
    Fl::e_y_root = window.y() + y;
}

void mouseEvent(Fl_Window& window, int event, int button, int state)
{
    Fl::e_keysym = FL_Button + button;
    Fl::e_state = state;
    Fl::e_clicks = 0;
    Fl::e_is_click = 0;
    Fl::handle(event, &window);
}
} // namespace

void copyText(const char* text, bool primary)
{
    Fl::copy(text, static_cast<int>(std::strlen(text)), primary ? 0 : 1);
}

void middleClick(Fl_Window& window, int x, int y)
{
    pointAt(window, x, y);
    mouseEvent(window, FL_PUSH, FL_MIDDLE_MOUSE, FL_BUTTON2);
    Fl::e_is_click = 1;
    Fl::e_keysym = FL_Button + FL_MIDDLE_MOUSE;
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, &window);
}

void leftPress(Fl_Window& window, int x, int y)
{
    pointAt(window, x, y);
    mouseEvent(window, FL_PUSH, FL_LEFT_MOUSE, FL_BUTTON1);
    // The event loop turns while the button is held, as it does for a
    // designer's click: what waits for the end of the press runs.
    Fl::e_state = FL_BUTTON1;
    for (int i = 0; i < 5; ++i)
        Fl::check();
}

void leftRelease(Fl_Window& window)
{
    Fl::e_is_click = 1;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, &window);
}

void leftClick(Fl_Window& window, int x, int y)
{
    leftPress(window, x, y);
    leftRelease(window);
}

void leftClickMoving(Fl_Window& window, int x, int y)
{
    leftPress(window, x, y);
    pointAt(window, x + 1, y);
    Fl::e_state = FL_BUTTON1;
    Fl::handle(FL_DRAG, &window);
    for (int i = 0; i < 5; ++i)
        Fl::check();
    leftRelease(window);
}

namespace
{
// The button released in the drag loop's turns, again at each turn until the
// drag is over: a press that an event of the loop gives back to a widget
// never leaves the loop waiting.
void releaseButton(void*)
{
    Fl::pushed(nullptr);
    Fl::repeat_timeout(0.01, releaseButton);
}
} // namespace

void dragTo(Fl_Window& window, int fromX, int toX, int y)
{
    pointAt(window, fromX, y);
    mouseEvent(window, FL_PUSH, FL_LEFT_MOUSE, FL_BUTTON1);
    pointAt(window, toX, y);
    // FLTK's drag loop runs until the button is released: the release comes
    // from the loop's own turns, once the pointer stands over the drop place.
    Fl::add_timeout(0.05, releaseButton);
    Fl::e_state = FL_BUTTON1;
    Fl::handle(FL_DRAG, &window);
    Fl::remove_timeout(releaseButton);
    Fl::e_state = 0;
}
} // namespace TestSupport
