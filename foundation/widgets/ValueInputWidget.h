#pragma once
// Wrapper level of the value inputs (Fl_Value_Input): typing a number into one
// behaves as a user expects of a number field, whatever the screen.
// - A text that holds no number yet (empty, a lone sign or point: no digit) is
//   not judged: the value stays the last accepted one and the owner's callback
//   does not run. Leaving the field with such a text shows the last accepted
//   value again.
// - A number typed is handed to the owner's callback as FLTK does, the value
//   taking the number first. The owner keeps it, or refuses it and shows
//   another value. A number kept stays as typed, caret included, even when the
//   owner shows it again in its own format. Another value shown by the owner
//   stands whole and selected, so that the next keys replace it and are never
//   added to it.
// - setBlankValue gives the empty text a value of its own (a value the owner
//   shows as an empty field, such as "not given"). A field left empty takes
//   that value, judged as a number typed; while the user types, an empty text
//   is still only a field being cleared.
// A value that is not finite, like the blank value, shows as an empty text.

#include "foundation/widgets/BaseWidget.h"

#include <FL/Fl.H>
#include <FL/Fl_Value_Input.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

template <class FL>
class ValueInputWidget : public BaseWidget<FL>
{
public:
    ValueInputWidget(int x, int y, int w, int h, const char* label = nullptr) : BaseWidget<FL>(x, y, w, h, label)
    {
        FL::input.callback(&ValueInputWidget::onTextChanged, this);
    }

    void setBlankValue(double value)
    {
        m_HasBlankValue = true;
        m_BlankValue = value;
        showValue();
    }

    int handle(int event) override
    {
        const int used = FL::handle(event);
        if (event == FL_UNFOCUS)
            onLeft();
        return used;
    }

private:
    // Fl_Value_Input shows every new value here; a number being typed keeps its text.
    void value_damage() override
    {
        if (!m_KeepingText)
            showValue();
    }

    void showValue()
    {
        if (!std::isfinite(FL::value()) || (m_HasBlankValue && FL::value() == m_BlankValue))
        {
            FL::input.value("");
        }
        else
        {
            char text[128];
            FL::format(text);
            FL::input.value(text);
        }
        FL::input.mark(FL::input.position());
    }

    static bool holdsNumber(const std::string& text) { return text.find_first_of("0123456789") != std::string::npos; }
    static bool isBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

    // The number of the text, read as Fl_Value_Input reads it: whole for a whole step.
    double numberOf(const std::string& text) const
    {
        const double step = FL::step();
        if (step - std::floor(step) > 0.0 || step == 0.0)
            return std::strtod(text.c_str(), nullptr);
        return static_cast<double>(std::strtol(text.c_str(), nullptr, 0));
    }

    // Whether the owner kept the number offered; a value it shows again
    // through a unit or a percentage may differ from it in its last bits only.
    bool kept(double number) const
    {
        return FL::value() == number || std::fabs(FL::value() - number) <= 1e-9 * std::max(1.0, std::fabs(number));
    }

    void takeValueKeepingText(double number)
    {
        m_KeepingText = true;
        FL::value(number);
        m_KeepingText = false;
    }

    static void onTextChanged(Fl_Widget*, void* self) { static_cast<ValueInputWidget*>(self)->onTyped(); }

    void onTyped()
    {
        const std::string typed = FL::input.value();
        if (holdsNumber(typed))
            offer(numberOf(typed), typed);
    }

    void onLeft()
    {
        const std::string left = FL::input.value();
        if (holdsNumber(left))
            return;
        if (m_HasBlankValue && isBlank(left))
            offer(m_BlankValue, left);
        else
            showValue();
    }

    // Hands the number to the owner as FLTK does; the text stays as typed when
    // the owner keeps it, else what the owner shows instead is selected.
    void offer(double number, const std::string& typed)
    {
        Fl_Input& input = FL::input;
        if (number == FL::value() && !(FL::when() & FL_WHEN_NOT_CHANGED))
            return;
        const int caret = input.position();
        const int mark = input.mark();
        takeValueKeepingText(number);
        FL::set_changed();
        if (FL::when())
        {
            Fl_Widget_Tracker alive(this);
            FL::do_callback();
            if (!alive.exists())
                return;
        }
        if (kept(number))
        {
            takeValueKeepingText(number);
            if (typed != input.value())
                input.value(typed.c_str());
            input.position(caret, mark);
        }
        else
        {
            input.position(0, input.size());
        }
    }

    bool m_HasBlankValue = false;
    double m_BlankValue = 0.0;
    bool m_KeepingText = false;
};
