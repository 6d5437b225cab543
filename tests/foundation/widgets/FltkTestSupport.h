#pragma once
// Drives FLTK widgets as a user would: keystrokes through the widgets' own event
// handling, focus changes, and the event loop, in the X server of the test run.

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Value_Input.H>
#include <FL/Fl_Window.H>

#include <string>

namespace FltkTest
{
// Sets FLTK's event state for one key press (its key, its text and the
// modifier keys held down), lets deliver hand it on, then releases the
// modifiers; answers what deliver answers.
template <class Deliver>
int withKeyEvent(int keysym, const std::string& text, int state, Deliver deliver)
{
    static char buffer[8];
    const std::string::size_type n = text.copy(buffer, sizeof(buffer) - 1);
    buffer[n] = '\0';
    Fl::e_keysym = keysym;
    Fl::e_text = buffer;
    Fl::e_length = static_cast<int>(n);
    Fl::e_state = state;
    const int used = deliver();
    Fl::e_state = 0;
    return used;
}

// Sends one key press to the widget that has the keyboard focus, as X would,
// with the modifier keys of state held down during it.
inline int pressKey(Fl_Widget* target, int keysym, const std::string& text, int state = 0)
{
    Fl::focus(target);
    return withKeyEvent(keysym, text, state, [target] { return target->handle(FL_KEYBOARD); });
}

// Sends one key press to a window as X delivers it: FLTK hands it to the widget
// that has the keyboard focus, then to that widget's parents while none of them
// uses it (a Tab so moves the focus on, as in the program).
inline int pressKeyInWindow(Fl_Window& window, int keysym, const std::string& text, int state = 0)
{
    return withKeyEvent(keysym, text, state, [&window] { return Fl::handle(FL_KEYBOARD, &window); });
}

// The user changed the widget (a choice picked, a button pressed, a line
// selected beforehand): it is marked changed and its callback runs.
inline void userEdit(Fl_Widget& widget)
{
    widget.set_changed();
    widget.do_callback();
}

// Presses keys, one after the other, into the window of the widget that has
// the focus. Each character is a key: '\b' BackSpace, '\x7f' Delete, '<' Home,
// '>' End, '\x02' Left, '\x06' Right, '\t' Tab, '\r' Return, '\x1b' Escape,
// '\x01' Ctrl+A, '\x16' Ctrl+V, any other character typed as itself.
inline void pressKeysInWindow(Fl_Window& window, const std::string& keys)
{
    struct NamedKey
    {
        char name;
        int keysym;
        const char* text;
        int state;
    };
    static const NamedKey named[] = {{'\b', FL_BackSpace, "", 0}, {'\x7f', FL_Delete, "", 0}, {'<', FL_Home, "", 0},
                                     {'>', FL_End, "", 0},         {'\x02', FL_Left, "", 0},  {'\x06', FL_Right, "", 0},
                                     {'\t', FL_Tab, "", 0},        {'\r', FL_Enter, "\r", 0}, {'\x1b', FL_Escape, "\x1b", 0},
                                     {'\x01', 'a', "\x01", FL_CTRL}, {'\x16', 'v', "\x16", FL_CTRL}};
    for (char k : keys)
    {
        const NamedKey* key = nullptr;
        for (const NamedKey& n : named)
            if (n.name == k)
                key = &n;
        if (key != nullptr)
            pressKeyInWindow(window, key->keysym, key->text, key->state);
        else
            pressKeyInWindow(window, static_cast<unsigned char>(k), std::string(1, k));
    }
}

// Types each character of text into the input at its cursor.
inline void type(Fl_Input_* input, const std::string& text)
{
    for (char c : text)
        pressKey(input, static_cast<unsigned char>(c), std::string(1, c));
}

// Ctrl+A: selects the whole text of the input, as the user's shortcut does.
inline int selectAll(Fl_Input_* input)
{
    return pressKey(input, 'a', "\x01", FL_CTRL);
}

inline void backspace(Fl_Input_* input)
{
    pressKey(input, FL_BackSpace, "");
}

inline void deleteKey(Fl_Input_* input)
{
    pressKey(input, FL_Delete, "");
}

// The inner text input of a composite field (its one child, or the given one;
// the text input of a value field child).
inline Fl_Input_* innerInput(Fl_Group* group, int index = 0)
{
    if (auto* field = dynamic_cast<Fl_Value_Input*>(group->child(index)))
        return &field->input;
    return static_cast<Fl_Input_*>(group->child(index));
}

// Shows a window and waits until the X server has mapped and exposed it, so
// that what is drawn next reaches the screen.
inline void showAndWait(Fl_Window& window)
{
    window.show();
    window.wait_for_expose();
    window.redraw();
    Fl::flush();
    for (int i = 0; i < 5; ++i)
        Fl::check();
}

// A click of the left mouse button at (x, y) of its window, pressed and
// released through the widget's own event handling.
inline void click(Fl_Widget& widget, int x, int y)
{
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    Fl::e_clicks = 0;
    widget.handle(FL_PUSH);
    Fl::e_state = 0;
    widget.handle(FL_RELEASE);
}

// Lets FLTK draw and process pending events.
inline void settle()
{
    Fl::flush();
    for (int i = 0; i < 5; ++i)
        Fl::check();
    Fl::flush();
}

// Counts the callbacks a widget fires.
struct CallbackCounter
{
    int calls = 0;
    static void count(Fl_Widget*, void* self) { ++static_cast<CallbackCounter*>(self)->calls; }
    void attach(Fl_Widget* widget) { widget->callback(count, this); }
};
} // namespace FltkTest
