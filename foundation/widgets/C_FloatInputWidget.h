#pragma once
// A field for a non-negative decimal number with a fixed count of decimals. The
// text is checked after every keystroke and a keystroke that would make it
// invalid is refused: the field shows its last accepted text again, with the
// caret and the selection as they were, so the field always holds an
// acceptable number. A new number typed over the whole text is kept as typed,
// its point and decimals optional. The owner's callback runs only when an
// accepted keystroke changed the text. On focus loss the text is rewritten in
// the display format (a boost format string with one argument, zero padded so
// that the integer part has a known width).

#include "foundation/widgets/GuardedTextInput.h"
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
    // How many keystrokes the field refused since it was built.
    unsigned int refusedEdits() const { return m_RefusedEdits; }

    int handle(int event) override;
    // Callback of the inner input, run after every change of its text.
    void validate();

private:
    bool isAcceptable(const std::string& text, int cursor, std::string::size_type& pointIndex) const;
    void refuse();

    GuardedTextInput<Fl_Float_Input>* m_pInput;
    unsigned int m_NbChars;
    unsigned int m_MaxIntegerDigits;
    unsigned int m_NbIntegerDigits;
    double m_MaxValue;
    std::string m_Text;
    boost::format m_Format;
    unsigned int m_RefusedEdits;
};
