#pragma once
// What the screens and the commands ask of a value field, whatever its
// class: the field being typed in finishes its edit before a command reads
// the screen (a save, a load, closing), and a field's refusal is told to the
// designer through one teller, the program's message window.

#include <functional>
#include <string>

class Fl_Widget;
class Fl_Window;

class I_ValueField
{
public:
    virtual ~I_ValueField() = default;

    // Judges the text typed since the field last showed its value, as leaving
    // the field does: a number its rule and its owner keep becomes its value,
    // a refused one is told and the field shows the value it held before the
    // designer began typing. True unless the typed text was refused.
    virtual bool commitEdit() = 0;

    // The value field of a widget (the field itself or its text input), or null.
    static I_ValueField* of(Fl_Widget* widget);
    // The value field whose text input has the keyboard focus, or null.
    static I_ValueField* focused();
    // commitEdit() of the focused field; true when there is none.
    static bool commitFocused();

    // Tells the designer why a typed value was refused (Windows-1252 text).
    // The program installs its message window; until then FLTK's alert.
    using Teller = std::function<void(const std::string&)>;
    static void setTeller(Teller teller);
    static void tell(const std::string& message);

    // The program's messages, counted as they are shown: a field whose owner
    // put another value in place of the one typed tells a refusal (the
    // keyboard goes back to the field) from a value the owner shows in its
    // own way without a word (the keyboard goes on).
    static void countMessage();
    static unsigned long messagesShown();

protected:
    // Keys go straight to the focused text input, past the field: FLTK's
    // event dispatch lets the focused field note its text, caret and
    // selection before each key, so that a refused key leaves them as they
    // were. Installed once, the first time a field is built.
    static void watchKeys();
    virtual void noteStateBeforeKey() = 0;

private:
    static int dispatch(int event, Fl_Window* window);
};
