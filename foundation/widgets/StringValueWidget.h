#pragma once
// Wrapper level of the text inputs (Fl_Input_ descendants): the value is kept in
// the stored form and converted on its way to and from FLTK.
//
// The program's texts are Windows-1252: a character typed that it lacks
// ("Ł", "ź", an emoji) cannot be kept, nor can a control character that the
// XML of its files cannot hold (U+0001, pasted from another program)
// (C_CaracterSetConversions::textsKeep); neither is ever replaced without a
// word.
// A key typed, or a text pasted, that holds such characters is refused before
// it reaches the text: the field stays as it was, its text, its caret and its
// selection, so that what is typed next goes where it would have gone (over
// the whole text that Tab into the field selects). A text given otherwise
// reaches the program only through getValue (its owner's callback reads it
// there), and is judged there, once: a text that holds such characters is
// refused as a number field refuses a number. The field shows the value it
// held before again, the caret where the refused text began. Either way the
// designer is told which characters cannot be kept, in the
// words I_ValueField::charactersWords gives (the program's language),
// through I_ValueField's teller; the owner reads the value before, so that
// nothing changes. A refusal found while the field is left (its callback
// run as the focus goes elsewhere) or while a mouse button is held down is
// told once that event is done (I_ValueField::tellRefusal), so that a click
// on a command button completes first.

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/BaseWidget.h"
#include "foundation/widgets/I_ValueField.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

template <class FL>
class StringValueWidget : public BaseWidget<FL>, public I_ValueField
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

    // The text as the user left it, line ends turned back into "\r\n"; a
    // text refused for characters the texts cannot keep leaves the value before.
    virtual const std::string& getValue() const
    {
        // The widget is never a constant object: reading the text judges it.
        const_cast<StringValueWidget&>(*this).judgeTyped();
        return m_Value;
    }

    bool commitEdit() override { return judgeTyped(); }

    // The field's name in the messages (Windows-1252), read when a text is
    // refused; by default its own label.
    void setName(std::function<std::string()> name) { m_Name = std::move(name); }

    int handle(int event) override
    {
        if ((event == FL_KEYBOARD || event == FL_PASTE) && refusesEventText(event))
            return 1;
        if (event != FL_UNFOCUS)
            return FL::handle(event);
        // The field's callback runs as it is left: a refusal then waits.
        Fl_Widget_Tracker alive(this);
        m_Leaving = true;
        const int used = FL::handle(event);
        if (alive.exists())
            m_Leaving = false;
        return used;
    }

protected:
    bool holdsTypedText() const override
    {
        const char* shown = FL::value();
        return m_LocalValue != (shown != nullptr ? shown : "");
    }

    // After a refusal told, the keyboard is back in the field, when it shows,
    // the caret and the selection where the refusal left them.
    void takeKeyboardBack() override
    {
        if (FL::visible_r() && FL::active_r() && FL::window() != nullptr && FL::window()->shown())
            FL::take_focus();
        FL::position(std::min(m_RefusedAt, FL::size()), std::min(m_RefusedMark, FL::size()));
    }

private:
    // The text shown becomes the value, unless it holds characters that the
    // texts cannot keep: then it is refused. True unless refused.
    bool judgeTyped()
    {
        const char* current = FL::value();
        const std::string typed = current != nullptr ? current : "";
        const std::vector<unsigned int> lacking = C_CaracterSetConversions::charactersNotKept(typed);
        if (lacking.empty())
        {
            m_LocalValue = typed;
            m_Value = C_CaracterSetConversions::LocalToLatin1(m_LocalValue);
            return true;
        }
        m_LocalValue = C_CaracterSetConversions::Latin1ToLocal(m_Value);
        m_RefusedAt = startOfDifference(m_LocalValue, typed);
        m_RefusedMark = m_RefusedAt;
        FL::value(m_LocalValue.c_str());
        FL::position(m_RefusedAt);
        tellRefusal(charactersWords(name(), lacking), m_Leaving || Fl::pushed() != nullptr);
        return false;
    }

    // The text of a key typed or of a paste, when it holds characters that
    // the texts cannot keep: refused before it changes anything, and told.
    // True when refused. A field that cannot be typed in refuses nothing, and
    // a key whose text begins with a control character (BackSpace, Return,
    // Escape, Ctrl+A) is a command to the field, whose text FLTK never inserts.
    bool refusesEventText(int event)
    {
        const char* text = Fl::event_text();
        if (text == nullptr || *text == '\0' || FL::readonly())
            return false;
        const unsigned char first = static_cast<unsigned char>(*text);
        if (event == FL_KEYBOARD && (first < 0x20 || first == 0x7F))
            return false;
        const std::vector<unsigned int> lacking = C_CaracterSetConversions::charactersNotKept(text);
        if (lacking.empty())
            return false;
        m_RefusedAt = FL::position();
        m_RefusedMark = FL::mark();
        tellRefusal(charactersWords(name(), lacking), m_Leaving || Fl::pushed() != nullptr);
        return true;
    }

    // Where two UTF-8 texts begin to differ, at the start of a character.
    static int startOfDifference(const std::string& a, const std::string& b)
    {
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        while (at > 0 && (static_cast<unsigned char>(a[at]) & 0xC0) == 0x80)
            --at;
        return static_cast<int>(at);
    }

    std::string name() const { return m_Name ? m_Name() : this->getLabel(); }

    std::string m_Value;
    std::string m_LocalValue;
    std::function<std::string()> m_Name;
    bool m_Leaving = false;
    // Where the caret goes back after a refusal: where the text refused
    // began to differ from the value kept, or where the caret and the other
    // end of the selection stood when a key was refused.
    int m_RefusedAt = 0;
    int m_RefusedMark = 0;
};
