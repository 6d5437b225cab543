#pragma once
// The program's message window: a message and up to three buttons, modal,
// centred on the main window (on the screen when there is none). It is what
// the real dialogs of C_UserDialogs show for a question or an alert, in place
// of fl_choice, which places its window under the mouse.
//
// As with fl_choice, button 0 is the rightmost and answers Escape and the
// close box, button 1 (left of it) answers Enter, button 2 is the leftmost;
// an empty text leaves a button out. An alert's only button answers Enter
// and Escape. Texts are Windows-1252.
//
// The keyboard answers it as the mouse does: Tab and Shift-Tab take its
// buttons in turn (the first taken is button 0, the answer of Escape, the
// one that changes nothing), their focus drawn; Return or Space presses the
// button taken, and Return, while none is taken, the Enter button; the
// arrows, Page Up, Page Down, Home and End scroll a message longer than its
// area.
//
// Keys typed while the message is up (a designer typing on, unaware of it)
// are never lost into it: once it is closed, the keyboard goes back where it
// was and those keys follow there, in order. The window holds the keyboard
// itself until a button is taken, so a space typed for a field presses none
// of its buttons, and a key typed gives the keyboard back to the window,
// the Tabs typed just before it following on with it (the Tab to the next
// field of a designer typing on); a question that kept such a key takes the
// Return that follows as the end of that typing, not as its answer: only a
// click, or a button taken, then answers it.
//
// A message wraps at its spaces; a word too wide for its line, a path, wraps
// after its '/' (a part wider than the line on its own, at any character),
// so that a path is read whole, however deep its folder.
//
// A message fits the work area of the screen it shows on, the room that
// the window manager's title bar and borders take kept free: a message too
// long for it (the notes of a load that found hundreds of values) scrolls in
// its own area, and the buttons always show below it.

#include <memory>
#include <string>

class Fl_Box;
class Fl_Button;
class Fl_Scroll;
class Fl_Widget;
class Fl_Window;

class C_MessageWindow
{
public:
    // A rectangle on the screen.
    struct C_Area
    {
        int m_X, m_Y, m_W, m_H;
    };

    C_MessageWindow(const std::string& message, const std::string& button0, const std::string& button1,
                    const std::string& button2);
    ~C_MessageWindow();
    C_MessageWindow(const C_MessageWindow&) = delete;
    C_MessageWindow& operator=(const C_MessageWindow&) = delete;

    // Fits the window to the work area of the screen owner shows on (when it
    // is shown, otherwise of the main screen) and centres it on owner, or on
    // that work area, within it.
    void placeOver(Fl_Window* owner);
    // Shows the window, modal, and waits for an answer: the index of the
    // button pressed (0 for Escape and the close box).
    int run();

    Fl_Window& window() { return *m_Window; }
    // The area the message scrolls in, and the message itself.
    Fl_Scroll& messageArea() const { return *m_MessageArea; }
    Fl_Box& message() const { return *m_Message; }
    // The message as given (UTF-8, as FLTK takes it), before it is wrapped.
    const std::string& text() const { return m_Text; }
    // The message window that window is, or null.
    static const C_MessageWindow* of(const Fl_Window& window);
    // The button of that index; null when it was left out.
    Fl_Button* button(int index) const { return m_Buttons[index]; }
    int answer() const { return m_Answer; }

    // The top-left corner of a width x height window centred on owner, kept
    // inside screen (its left and top edges win when it is larger).
    static void centredOrigin(const C_Area& owner, int width, int height, const C_Area& screen, int& x, int& y);

    // text (UTF-8) as the message shows it on lines of width pixels, in the
    // current font: each word wider than a line broken with line ends, after
    // its '/' where the next part would not fit; the other words as they are,
    // wrapped at their spaces by FLTK.
    static std::string wrappedText(const std::string& text, int width);

    // The room kept free around a message for the title bar and the borders
    // that the window manager adds to it.
    static const int FRAME_ROOM = 60;

private:
    // Lays the window out within a work area: the message whole when it
    // fits, otherwise scrolled in the room left above the buttons.
    void fitTo(const C_Area& workArea);
    // The message's own keys (Tab, Return and Space on a button taken, the
    // keys that scroll): whether the key was one of them, and done.
    bool messageKey();
    // The index of the button that has the keyboard, -1 for none.
    int takenButton() const;
    // Gives the keyboard to the next button to the right (to the left when
    // backwards), round the row; to button 0 when none has it.
    void takeNextButton(bool backwards);
    // Scrolls the message by a line, a page, or to an end, for key, within
    // its area.
    void scrollMessage(int key);
    static void onButton(Fl_Widget* button, void* self);
    static void onClose(Fl_Widget* window, void* self);

    // The message as FLTK takes it (UTF-8), before it is wrapped.
    std::string m_Text;
    std::unique_ptr<Fl_Window> m_Window;
    Fl_Box* m_Icon;
    Fl_Scroll* m_MessageArea;
    Fl_Box* m_Message;
    Fl_Button* m_Buttons[3];
    // The text's width unwrapped at the message's width, and the width of
    // the buttons' row.
    int m_MessageWidth;
    int m_ButtonsWidth;
    int m_Answer;
};
