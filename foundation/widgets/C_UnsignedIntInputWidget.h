#pragma once
// A field for a non-negative whole number, at most m_MaxDigits characters and
// m_MaxValue. A keystroke that would make the text invalid is refused: the
// field shows its last accepted text again, with the caret and the selection
// as they were. The owner's callback runs only when an accepted keystroke
// changed the text. On focus loss the text is rewritten in the display format
// (a boost format string).

#include "foundation/widgets/GuardedTextInput.h"
#include "foundation/widgets/I_CallBackHandler.h"
#include "foundation/widgets/Widget.h"

#include <boost/format.hpp>

#include <string>

class C_UnsignedIntInputWidget : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // x and y are relative to the origin of the group being built.
    C_UnsignedIntInputWidget(int x, int y, int w, int h, const char* label, unsigned int maxValue,
                             unsigned int maxDigits, const std::string& format);
    ~C_UnsignedIntInputWidget() override;

    void setValue(unsigned int value);
    // Shows no figure, until a value is set or typed (a figure its owner
    // cannot give); getValue() then reads 0.
    void setEmpty();
    bool isEmpty() const { return m_Empty; }
    // The number the field holds as it stands; 0 when it does not begin with one.
    unsigned int getValue();
    void applyFormat();
    // How many keystrokes the field refused since it was built.
    unsigned int refusedEdits() const { return m_RefusedEdits; }

    int handle(int event) override;
    // Callback of the inner input, run after every change of its text.
    void validate();

private:
    GuardedTextInput<Fl_Int_Input>* m_pInput;
    unsigned int m_MaxDigits;
    unsigned int m_MaxValue;
    std::string m_Text;
    boost::format m_Format;
    unsigned int m_RefusedEdits;
    bool m_Empty = false;
};
