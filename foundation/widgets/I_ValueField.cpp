#include "foundation/widgets/I_ValueField.h"

#include "foundation/C_CaracterSetConversions.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/fl_ask.H>

#include <algorithm>
#include <vector>

namespace
{
I_ValueField::Teller& installedTeller()
{
    static I_ValueField::Teller teller;
    return teller;
}

I_ValueField::TextWords& installedTextWords()
{
    static I_ValueField::TextWords words;
    return words;
}

I_ValueField::CharactersWords& installedCharactersWords()
{
    static I_ValueField::CharactersWords words;
    return words;
}

// While a mouse button is held down, a refusal waits for its release.
const double RELEASE_POLL_SECONDS = 0.02;

// The fields whose judgement or refusal waits for the end of an event, in
// the order they began to wait.
std::vector<I_ValueField*>& waitingFields()
{
    static std::vector<I_ValueField*> fields;
    return fields;
}

bool judgingBeforeBlocking = false;

// The owners running (fields' callbacks), and whether the innermost refused.
int ownersRunning = 0;
bool ownerRefused = false;
} // namespace

I_ValueField::~I_ValueField()
{
    Fl::remove_timeout(&I_ValueField::tellLater, this);
    stopWaiting();
}

I_ValueField* I_ValueField::of(Fl_Widget* widget)
{
    if (widget == nullptr)
        return nullptr;
    if (auto* field = dynamic_cast<I_ValueField*>(widget))
        return field;
    // Fl_Value_Input makes itself its text input's parent through a cast to
    // Fl_Group, which it is not: the cast from Fl_Widget, which it is, finds it.
    Fl_Widget* parent = widget->parent();
    return dynamic_cast<I_ValueField*>(parent);
}

I_ValueField* I_ValueField::focused()
{
    return of(Fl::focus());
}

bool I_ValueField::commitFocused()
{
    I_ValueField* field = focused();
    return field == nullptr || field->commitEdit();
}

void I_ValueField::judgeBeforeBlocking(bool focusedFieldToo)
{
    if (judgingBeforeBlocking)
        return;
    judgingBeforeBlocking = true;
    struct C_Done
    {
        ~C_Done() { judgingBeforeBlocking = false; }
    } done;
    // Each field finishing leaves the list, and may tell a refusal, during
    // which no other field is added: a message only closes.
    while (!waitingFields().empty())
    {
        I_ValueField* field = waitingFields().front();
        field->finishWaiting();
        // Taken off by its pointer alone: a field its message closed is gone.
        std::vector<I_ValueField*>& fields = waitingFields();
        fields.erase(std::remove(fields.begin(), fields.end(), field), fields.end());
    }
    if (I_ValueField* field = focusedFieldToo ? focused() : nullptr)
        if (field->holdsTypedText())
            field->commitEdit();
}

void I_ValueField::waitForEndOfEvent()
{
    std::vector<I_ValueField*>& fields = waitingFields();
    if (std::find(fields.begin(), fields.end(), this) == fields.end())
        fields.push_back(this);
}

void I_ValueField::stopWaiting()
{
    std::vector<I_ValueField*>& fields = waitingFields();
    fields.erase(std::remove(fields.begin(), fields.end(), this), fields.end());
}

void I_ValueField::setTextWords(TextWords words)
{
    installedTextWords() = std::move(words);
}

std::string I_ValueField::textWords(const std::string& fieldName, const std::string& typed,
                                    NumericText::Reading reading, const NumericText::C_Kind& kind)
{
    if (installedTextWords())
        return installedTextWords()(fieldName, typed, reading, kind);
    // The library's own words, until the program installs its own.
    const char* const why = reading == NumericText::Reading::FRACTION   ? " is refused, the value must be a whole number."
                            : reading == NumericText::Reading::NEGATIVE ? " is refused, the value cannot be negative."
                            : kind.m_Whole                              ? " is refused, it is not a whole number."
                                                                        : " is refused, it is not a number.";
    return fieldName + ": " + typed + why;
}

void I_ValueField::setCharactersWords(CharactersWords words)
{
    installedCharactersWords() = std::move(words);
}

std::string I_ValueField::charactersWords(const std::string& fieldName, const std::vector<unsigned int>& characters)
{
    if (installedCharactersWords())
        return installedCharactersWords()(fieldName, characters);
    // The library's own words, until the program installs its own.
    return fieldName + ": the text typed is refused, the characters " +
           C_CaracterSetConversions::unicodeNotations(characters) +
           " cannot be kept (Windows-1252). The previous text is kept.";
}

void I_ValueField::finishWaiting()
{
    if (Fl::has_timeout(&I_ValueField::tellLater, this))
        tellWaitingRefusal();
}

void I_ValueField::tellRefusal(const std::string& refusal, bool later)
{
    if (!later)
    {
        tellNowAndTakeKeyboardBack(refusal);
        return;
    }
    m_RefusalToTell = refusal;
    if (!Fl::has_timeout(&I_ValueField::tellLater, this))
        Fl::add_timeout(0.0, &I_ValueField::tellLater, this);
    waitForEndOfEvent();
}

void I_ValueField::tellLater(void* self)
{
    if (Fl::pushed() != nullptr)
    {
        Fl::add_timeout(RELEASE_POLL_SECONDS, &I_ValueField::tellLater, self);
        return;
    }
    static_cast<I_ValueField*>(self)->tellWaitingRefusal();
}

void I_ValueField::tellWaitingRefusal()
{
    Fl::remove_timeout(&I_ValueField::tellLater, this);
    stopWaiting();
    std::string refusal;
    refusal.swap(m_RefusalToTell);
    tellNowAndTakeKeyboardBack(refusal);
}

void I_ValueField::tellNowAndTakeKeyboardBack(const std::string& refusal)
{
    if (!refusal.empty())
    {
        // The message may close the field's window, and the field with it.
        Fl_Widget_Tracker alive(dynamic_cast<Fl_Widget*>(this));
        tell(refusal);
        if (!alive.exists())
            return;
    }
    takeKeyboardBack();
}

I_ValueField::Teller I_ValueField::setTeller(Teller teller)
{
    Teller previous = std::move(installedTeller());
    installedTeller() = std::move(teller);
    return previous;
}

void I_ValueField::tell(const std::string& message)
{
    if (installedTeller())
        installedTeller()(message);
    else
        fl_alert("%s", C_CaracterSetConversions::Latin1ToLocal(message).c_str());
}

void I_ValueField::ownerRefuses()
{
    if (ownersRunning > 0)
        ownerRefused = true;
}

bool I_ValueField::runOwner(const std::function<void()>& owner)
{
    // The answer of an owner running this one is kept for it.
    struct C_Answer
    {
        const bool m_Outer = ownerRefused;
        C_Answer()
        {
            ownerRefused = false;
            ++ownersRunning;
        }
        ~C_Answer()
        {
            --ownersRunning;
            ownerRefused = m_Outer;
        }
    } answer;
    owner();
    return ownerRefused;
}
