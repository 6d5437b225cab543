#pragma once
// A field for a non-negative decimal number with a fixed count of decimals. The
// text is checked after every keystroke and a keystroke that would make it
// invalid is undone, so the field always holds an acceptable number; a new
// number typed over the whole text is kept as typed, its point and decimals
// optional. On focus loss the text is rewritten in the display format (a boost
// format string with one argument, zero padded so that the integer part has a
// known width).

#include "foundation/widgets/I_CallBackHandler.h"
#include "foundation/widgets/Widget.h"

#include <boost/format.hpp>

#include <string>

class C_FloatInputWidget : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // x and y are relative to the origin of the group being built.
    C_FloatInputWidget(int x, int y, int w, int h, const char* label, double maxValue, unsigned int nbChars,
                       unsigned int maxIntegerDigits, const std::string& format, unsigned int nbIntegerDigits);
    ~C_FloatInputWidget() override;

    void setValue(double value);
    // The number the field holds as it stands; 0 when it does not begin with one.
    double getValue() const;
    void applyFormat();

    int handle(int event) override;
    // Callback of the inner input, run after every change of its text.
    void validate();

private:
    bool isAcceptable(const std::string& text, int cursor, std::string::size_type& pointIndex) const;

    Widget<Fl_Float_Input>* m_pInput;
    unsigned int m_NbChars;
    unsigned int m_MaxIntegerDigits;
    unsigned int m_NbIntegerDigits;
    double m_MaxValue;
    std::string m_Text;
    boost::format m_Format;
};
