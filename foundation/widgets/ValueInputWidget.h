#pragma once
// Wrapper level of the value inputs (Fl_Value_Input): typing a number into one
// behaves as a designer expects of a number field, whatever the screen.
//
// Keys. The field's text is typed as in any text field: every key, paste
// (Ctrl+V, the middle button) and drop goes in as it comes. No key is
// dropped or refused as it is typed, since the rest would then make another
// number ("2-3" would become 23, "1e1" 11): the whole text is judged once
// typed, as the program's language writes numbers
// (NumericText::commaOfLanguage).
//
// Timing. While the designer types, nothing is judged: the field's value
// stays the one it held before the designer began typing, no message comes
// and the owner's callback does not run. The text typed is judged when the
// field is left (the focus goes elsewhere; the field is hidden, once that
// event is done), at Return, and when a command asks (commitEdit):
// - an empty or blank text shows the value held again, unless the field has
//   a blank value (setBlankValue): a field left blank then takes it, as a
//   number its owner judges;
// - a text that is no number of the field's kind (a minus inside, an
//   exponent, letters, signs or separators alone or out of place in the
//   language, a fraction in a whole count: a field told it is one,
//   setWhole) is refused as a number the rule refuses is, in I_ValueField's
//   words, named as typed;
// - a number the field's rule (setRule) refuses is told once, with the rule's
//   words, through I_ValueField's teller; the field shows the value it held
//   before, whole and selected, with the keyboard focus, so that the next
//   keys replace it;
// - any other number becomes the field's value and the owner's callback runs,
//   as FLTK runs it. The owner keeps it, or refuses it (its own answer,
//   I_ValueField::ownerRefuses, whether or not it tells why) and shows the
//   value it holds, which then stands whole and selected with the focus; an
//   owner that shows a value of its own without refusing (a value it
//   computes) leaves the keyboard where it went, whatever messages came.
// Once judged, the field shows its value in its own format: by default the
// value it holds, with at least its display decimals (FLTK's precision, read
// by NumericText::stepDecimals) and every further decimal the value needs
// (NumericText::shown), never a figure rounded to the display, so that the
// text typed over stands for the value held; only a value the program
// computes, in a field not offered for typing (setComputed), shows rounded
// (NumericText::rounded). A refusal found
// when the field is left is told, and the keyboard brought back, once the
// event that moved the focus away is done and its mouse button released, so
// that a click completes first (a command button runs its command) and the
// focus stays where the refusal puts it; a dialog that comes before (the
// command's file chooser or question) has it told first
// (I_ValueField::judgeBeforeBlocking). The field's text and its value are
// shown with a point in every language, as every figure of the program is.
//
// A field that is part of a form judged as a whole (setJudgedWhenLeft(false))
// keeps its typed text when left; its owner takes the texts with takeTyped.
//
// A field left with nothing typed in it keeps its text and selection as they
// are: a value refused stays selected whole while the keyboard goes to
// another window and comes back (a message window closing).
//
// A value that is not finite, like the blank value, shows as an empty text.

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/BaseWidget.h"
#include "foundation/widgets/NumericText.h"
#include "foundation/widgets/I_ValueField.h"

#include <FL/Fl.H>
#include <FL/Fl_Value_Input.H>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

template <class FL>
class ValueInputWidget : public BaseWidget<FL>, public I_ValueField
{
public:
    // The rule of a field: the words refusing a number typed (the field's
    // units), or an empty text when the number may go on to the owner.
    using Rule = std::function<std::string(double)>;

    ValueInputWidget(int x, int y, int w, int h, const char* label = nullptr) : BaseWidget<FL>(x, y, w, h, label)
    {
        FL::input.callback(&ValueInputWidget::onTextChanged, this);
        FL::input.when(FL_WHEN_CHANGED);
        FL::input.type(FL_NORMAL_INPUT);
    }

    ~ValueInputWidget() override
    {
        Fl::remove_timeout(&ValueInputWidget::tellLater, this);
        Fl::remove_timeout(&ValueInputWidget::commitLater, this);
    }

    // The field's name in the messages (Windows-1252), read when a text is
    // refused; by default its own label.
    void setName(std::function<std::string()> name) { m_Name = std::move(name); }

    void setBlankValue(double value)
    {
        m_HasBlankValue = true;
        m_BlankValue = value;
        showValue();
    }

    // Whether the field holds a count, whole numbers only: a fraction typed
    // is refused. The kind belongs to the value the field holds, never to
    // its display decimals; a field not told holds decimals.
    void setWhole(bool whole) { m_Whole = whole; }
    bool isWhole() const { return m_Whole; }

    // The rule every number typed must meet, and whether the number may be negative.
    void setRule(Rule rule, bool negativeAllowed)
    {
        m_Rule = std::move(rule);
        m_NegativeAllowed = negativeAllowed;
    }

    // false: leaving the field judges nothing, its owner takes the text typed (takeTyped).
    void setJudgedWhenLeft(bool judged) { m_JudgedWhenLeft = judged; }
    bool isJudgedWhenLeft() const { return m_JudgedWhenLeft; }

    // Whether the designer typed since the field last showed its value.
    bool isEdited() const { return m_Edited; }

    bool commitEdit() override { return commit(Telling::NOW); }

    // The text typed, judged by the rule without telling and without the
    // owner: a number kept becomes the value, a refused one leaves the value
    // held. Returns the rule's words for a refused number, else an empty text.
    std::string takeTyped()
    {
        double number = 0.0;
        std::string refusal;
        const Typed typed = judgeTyped(number, refusal);
        if (typed == Typed::NUMBER)
            FL::value(number);
        showValue();
        return refusal;
    }

    // Drops the text typed: the field shows its value again.
    void cancelEdit()
    {
        m_Edited = false;
        showValue();
    }

    // A number from elsewhere (a dialog, a computation) given to the field as
    // if typed and the field left: judged by the rule, then by the owner.
    bool offer(double number)
    {
        m_Edited = false;
        if (m_Rule)
        {
            const std::string refusal = m_Rule(number);
            if (!refusal.empty())
            {
                refuse(refusal, Telling::NOW);
                return false;
            }
        }
        return giveToOwner(number, Telling::NOW);
    }

    // The value held, with the field's display decimals and more where it
    // holds more (NumericText::shown); a value computed, rounded
    // (NumericText::rounded).
    int format(char* buffer) override
    {
        const std::string text = m_Computed ? NumericText::rounded(FL::value(), displayDecimals())
                                            : NumericText::shown(FL::value(), displayDecimals());
        // The buffer Fl_Valuator::format is given holds 128 characters.
        return std::snprintf(buffer, 128, "%s", text.c_str());
    }

    // The decimals FLTK's precision (the step) gives the display: 2 for a
    // step of 0.01 or 0.25, none for a step of 1 or no step.
    int displayDecimals() const { return NumericText::stepDecimals(FL::step()); }

    // The widest text the field shows for a value of its range (FLTK's
    // minimum and maximum, in its unit): its display decimals and every
    // decimal its values may need (NumericText::widestShown), the figures of
    // its largest value. The field must be wide enough to show it whole.
    virtual std::string widestText() const
    {
        return NumericText::widestShown(std::min(FL::minimum(), FL::maximum()), std::max(FL::minimum(), FL::maximum()),
                                        displayDecimals(), m_Whole);
    }

    // Whether the field shows a value the program computes and does not
    // offer for typing (its Auto box checked): shown rounded, at most
    // NumericText::MOST_EXTRA_DECIMALS decimals beyond its display's. A field
    // offered for typing shows every decimal of its value.
    void setComputed(bool computed)
    {
        if (computed == m_Computed)
            return;
        m_Computed = computed;
        if (!m_Edited)
            showValue();
    }
    bool isComputed() const { return m_Computed; }

    int handle(int event) override
    {
        switch (event)
        {
        case FL_UNFOCUS:
        {
            const int used = handleByInput(event);
            if (m_JudgedWhenLeft)
                commit(Telling::LATER);
            return used;
        }
        case FL_HIDE:
            // Judged once the event is done: a field hidden as its window is
            // destroyed is gone by then, and its owner's object may be too.
            if (m_JudgedWhenLeft && m_Edited)
            {
                Fl::add_timeout(0.0, &ValueInputWidget::commitLater, this);
                waitForEndOfEvent();
            }
            return handleByInput(event);
        case FL_KEYBOARD:
            // Keys the text input left unused come here: Return judges the text.
            if (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)
            {
                if (m_JudgedWhenLeft && m_Edited && !commit(Telling::NOW))
                    return 1;
                FL::input.position(FL::input.size(), 0);
            }
            return handleByInput(event);
        default:
            return handleByInput(event);
        }
    }

protected:
    bool holdsTypedText() const override { return m_Edited; }

    // A judgement or a refusal waiting for the end of an event is done now.
    void finishWaiting() override
    {
        stopWaiting();
        if (Fl::has_timeout(&ValueInputWidget::commitLater, this))
        {
            Fl::remove_timeout(&ValueInputWidget::commitLater, this);
            commitWaiting();
        }
        if (Fl::has_timeout(&ValueInputWidget::tellLater, this))
        {
            Fl::remove_timeout(&ValueInputWidget::tellLater, this);
            tellWaiting();
        }
    }

private:
    enum class Telling
    {
        NOW,
        LATER
    };
    enum class Typed
    {
        NOTHING,  // no edit, or no number in the text: the value held stays
        NUMBER,   // a number the rule keeps, or the blank value
        REFUSED   // a number the rule refuses
    };
    // Fl_Value_Input shows every new value here.
    void value_damage() override
    {
        m_Edited = false;
        showValue();
    }

    // The field's value in its own format; a format that would give an
    // exponent gives the plain figure instead, which the field takes again.
    void showValue()
    {
        const double value = FL::value();
        if (!std::isfinite(value) || (m_HasBlankValue && value == m_BlankValue))
        {
            FL::input.value("");
        }
        else
        {
            char text[128];
            this->format(text); // a field may show its value in a format of its own
            const std::string shown = text;
            FL::input.value(shown.find_first_of("eE") == std::string::npos ? text
                                                                             : NumericText::plain(value).c_str());
        }
        FL::input.mark(FL::input.position());
    }

    NumericText::C_Kind kind() const { return {m_Whole, NumericText::commaOfLanguage()}; }

    std::string name() const
    {
        if (m_Name)
            return m_Name();
        const char* label = FL::label();
        return C_CaracterSetConversions::LocalToLatin1(label != nullptr ? label : "");
    }

    // Whether the owner kept the number offered; a value it shows again
    // through a unit or a percentage may differ from it in its last bits only.
    bool kept(double number) const { return NumericText::sameValue(FL::value(), number); }

    // Fl_Value_Input's handling, which gives the text input the field's own
    // "when" and a type of number input at each event: the input keeps
    // telling every change of its text, and takes every key as a text field
    // does (FLTK's number inputs drop the keys they judge out of place).
    int handleByInput(int event)
    {
        Fl_Widget_Tracker alive(this);
        const int used = FL::handle(event);
        if (alive.exists())
        {
            FL::input.when(FL_WHEN_CHANGED);
            FL::input.type(FL_NORMAL_INPUT);
        }
        return used;
    }

    // Every change of the text is the designer's typing, judged later.
    static void onTextChanged(Fl_Widget*, void* self) { static_cast<ValueInputWidget*>(self)->m_Edited = true; }

    Typed judgeTyped(double& number, std::string& refusal)
    {
        if (!m_Edited)
            return Typed::NOTHING;
        m_Edited = false;
        const std::string typed = FL::input.value();
        const NumericText::C_Read read = NumericText::read(typed, kind());
        switch (read.m_Reading)
        {
        case NumericText::Reading::NO_NUMBER:
            if (!(m_HasBlankValue && NumericText::isBlank(typed)))
                return Typed::NOTHING;
            number = m_BlankValue; // "not given": no rule applies
            return Typed::NUMBER;
        case NumericText::Reading::NOT_A_NUMBER:
        case NumericText::Reading::FRACTION:
        case NumericText::Reading::NEGATIVE:
            refusal = textWords(name(), C_CaracterSetConversions::LocalToLatin1(typed), read.m_Reading, kind());
            return Typed::REFUSED;
        case NumericText::Reading::NUMBER:
            break;
        }
        number = read.m_Number;
        if (m_Rule)
            refusal = m_Rule(number);
        // A negative number where the field holds none, which no rule told.
        if (refusal.empty() && number < 0.0 && !m_NegativeAllowed)
            refusal = textWords(name(), C_CaracterSetConversions::LocalToLatin1(typed), NumericText::Reading::NEGATIVE,
                                kind());
        return refusal.empty() ? Typed::NUMBER : Typed::REFUSED;
    }

    bool commit(Telling telling)
    {
        // Nothing typed: the text and its selection stay as they are.
        if (!m_Edited)
            return true;
        double number = 0.0;
        std::string refusal;
        switch (judgeTyped(number, refusal))
        {
        case Typed::NOTHING:
            showValue();
            return true;
        case Typed::REFUSED:
            refuse(refusal, telling);
            return false;
        case Typed::NUMBER:
            break;
        }
        if (number == FL::value() && !(FL::when() & FL_WHEN_NOT_CHANGED))
        {
            showValue();
            return true;
        }
        return giveToOwner(number, telling);
    }

    // The number becomes the value and the owner hears of it, as FLTK tells it.
    bool giveToOwner(double number, Telling telling)
    {
        FL::value(number);
        FL::set_changed();
        bool refused = false;
        if (FL::when())
        {
            Fl_Widget_Tracker alive(this);
            refused = runOwner([this] { FL::do_callback(); });
            if (!alive.exists())
                return !refused;
        }
        // The owner refused it (and told why, or not): what it shows instead
        // stands whole and selected, the keyboard back in the field. An owner
        // that shows the number, or a value of its own (one it computes)
        // without refusing, lets the keyboard go on. An owner that still
        // shows the number kept it, whatever failed after.
        if (refused && !kept(number))
        {
            refuse(std::string(), telling);
            return false;
        }
        showValue();
        return true;
    }

    // The value held stands whole and selected; the refusal (none: the owner
    // told its own) is told and the keyboard goes back to the field, at once
    // or once the event that moves the focus away is done: taken back within
    // it, the focus would be taken again by the widget the event gives it to.
    void refuse(const std::string& refusal, Telling telling)
    {
        showValue();
        selectWhole();
        if (telling == Telling::NOW)
        {
            tellAndTakeFocusBack(refusal);
            return;
        }
        m_RefusalToTell = refusal;
        Fl::add_timeout(0.0, &ValueInputWidget::tellLater, this);
        waitForEndOfEvent();
    }

    // While a mouse button is held down (a click on a command button that
    // took the keyboard from the field), the refusal waits for its release:
    // told within the press, its message would be up when the release runs
    // the command, whose own dialog would come over it. The command's
    // dialog has the refusal told first (finishWaiting).
    static bool waitForRelease(Fl_Timeout_Handler handler, void* self)
    {
        if (Fl::pushed() == nullptr)
            return false;
        Fl::add_timeout(RELEASE_POLL_SECONDS, handler, self);
        return true;
    }

    static void commitLater(void* self)
    {
        if (!waitForRelease(&ValueInputWidget::commitLater, self))
            static_cast<ValueInputWidget*>(self)->commitWaiting();
    }

    static void tellLater(void* self)
    {
        if (!waitForRelease(&ValueInputWidget::tellLater, self))
            static_cast<ValueInputWidget*>(self)->tellWaiting();
    }

    void commitWaiting()
    {
        if (!Fl::has_timeout(&ValueInputWidget::tellLater, this))
            stopWaiting();
        commit(Telling::NOW);
    }

    void tellWaiting()
    {
        if (!Fl::has_timeout(&ValueInputWidget::commitLater, this))
            stopWaiting();
        const std::string refusal = m_RefusalToTell;
        m_RefusalToTell.clear();
        tellAndTakeFocusBack(refusal);
    }

    void tellAndTakeFocusBack(const std::string& refusal)
    {
        if (!refusal.empty())
        {
            Fl_Widget_Tracker alive(this);
            tell(refusal);
            if (!alive.exists())
                return;
        }
        takeFocusBack();
    }

    void selectWhole() { FL::input.position(0, FL::input.size()); }

    // The keyboard goes back to the field, when it shows, with its text selected.
    void takeFocusBack()
    {
        if (FL::visible_r() && FL::active_r() && FL::window() != nullptr && FL::window()->shown())
            FL::input.take_focus();
        selectWhole();
    }

    static constexpr double RELEASE_POLL_SECONDS = 0.02;

    Rule m_Rule;
    std::function<std::string()> m_Name;
    bool m_NegativeAllowed = true;
    bool m_Whole = false;
    bool m_Computed = false;
    bool m_HasBlankValue = false;
    double m_BlankValue = 0.0;
    bool m_JudgedWhenLeft = true;
    // The designer typed since the field last showed its value.
    bool m_Edited = false;
    std::string m_RefusalToTell;
};
