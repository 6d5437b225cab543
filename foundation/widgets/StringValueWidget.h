#pragma once
// Wrapper level of the text inputs (Fl_Input_ descendants): the value is kept in
// the stored form and converted on its way to and from FLTK.

#include "foundation/widgets/BaseWidget.h"

#include <string>

template <class FL>
class StringValueWidget : public BaseWidget<FL>
{
public:
    StringValueWidget(int x, int y, int w, int h, const char* label = nullptr)
        : BaseWidget<FL>(x, y, w, h, label)
    {
    }

    virtual void setValue(const std::string& value)
    {
        m_Value = value;
        m_LocalValue = C_CaracterSetConversions::Latin1ToLocal(m_Value);
        const char* shown = FL::value();
        if (shown != nullptr && m_LocalValue == shown)
            return; // the text the user is typing stays as it is, cursor included
        FL::value(m_LocalValue.c_str()); // FLTK copies the text
        // FLTK leaves the cursor after the last character, which scrolls a
        // text longer than the input to its end: a new value reads from its start.
        FL::position(0);
    }

    // The text as the user left it, line ends turned back into "\r\n".
    virtual const std::string& getValue() const
    {
        const char* current = FL::value();
        m_LocalValue = current != nullptr ? current : "";
        m_Value = C_CaracterSetConversions::LocalToLatin1(m_LocalValue);
        return m_Value;
    }

private:
    mutable std::string m_Value;
    mutable std::string m_LocalValue;
};
