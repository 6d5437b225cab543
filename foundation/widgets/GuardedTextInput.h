#pragma once
// The text input inside a numeric field. It remembers where the caret and the
// selection stood before each event it handles, so that the field can take a
// refused keystroke back exactly: the field's last accepted text is shown
// again with the caret and the selection as they were.
//
// FLTK's one-level undo cannot take a keystroke back twice in a row: after an
// undo, FLTK merges the next key typed at the same place into the undo record,
// so that a second undo would bring the first refused key back.

#include "foundation/widgets/Widget.h"

#include <string>

template <class Input>
class GuardedTextInput : public Widget<Input>
{
public:
    GuardedTextInput(int x, int y, int w, int h) : Widget<Input>(x, y, w, h) {}

    int handle(int event) override
    {
        m_PositionBefore = this->position();
        m_MarkBefore = this->mark();
        return Widget<Input>::handle(event);
    }

    // Shows text, with the caret and the selection of before the event being handled.
    void restore(const std::string& text)
    {
        this->value(text.c_str());
        this->position(m_PositionBefore, m_MarkBefore);
    }

    // Whether characters were selected before the event being handled.
    bool hadSelection() const { return m_PositionBefore != m_MarkBefore; }

private:
    int m_PositionBefore = 0;
    int m_MarkBefore = 0;
};
