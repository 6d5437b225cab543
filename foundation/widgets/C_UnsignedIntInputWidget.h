#pragma once
// A field for a non-negative whole number, at most m_MaxDigits characters and
// m_MaxValue. A keystroke that would make the text invalid is undone; on focus
// loss the text is rewritten in the display format (a boost format string).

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
    // The number the field holds as it stands; 0 when it does not begin with one.
    unsigned int getValue();
    void applyFormat();

    int handle(int event) override;
    // Callback of the inner input, run after every change of its text.
    void validate();

private:
    Widget<Fl_Int_Input>* m_pInput;
    unsigned int m_MaxDigits;
    unsigned int m_MaxValue;
    std::string m_Text;
    boost::format m_Format;
};
