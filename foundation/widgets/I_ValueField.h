#pragma once
// What the screens and the commands ask of a value field, whatever its
// class (a number field, a text field): the field being typed in finishes
// its edit before a command reads the screen (a save, a load, closing), and
// a field's refusal is told to the designer through one teller, the
// program's message window.

#include "foundation/widgets/NumericText.h"

#include <functional>
#include <string>
#include <vector>

class Fl_Widget;

class I_ValueField
{
public:
    virtual ~I_ValueField();

    // Judges the text typed since the field last showed its value, as leaving
    // the field does: a number its rule and its owner keep becomes its value,
    // a refused one is told and the field shows the value it held before the
    // designer began typing. True unless the typed text was refused.
    virtual bool commitEdit() = 0;

    // Judges what waits to be judged before the program blocks on the
    // designer (a file chooser, a question, a message): the text still typed
    // in the focused field, and the texts of fields left or hidden whose
    // judgement or refusal waits for the end of the event that took the
    // keyboard away (a click on a command button). Each refusal is told
    // before the chooser or the question comes. The seam of the dialogs
    // calls it; a call made while it runs does nothing. A message alone
    // (no answer asked) leaves the focused field's text typed: the message
    // may come from elsewhere than the designer's command.
    static void judgeBeforeBlocking(bool focusedFieldToo = true);

    // The value field of a widget (the field itself or its text input), or null.
    static I_ValueField* of(Fl_Widget* widget);
    // The value field whose text input has the keyboard focus, or null.
    static I_ValueField* focused();
    // commitEdit() of the focused field; true when there is none.
    static bool commitFocused();

    // Tells the designer why a typed value was refused (Windows-1252 text).
    // The program installs its message window; until then FLTK's alert.
    // Installing a teller hands back the one installed before.
    using Teller = std::function<void(const std::string&)>;
    static Teller setTeller(Teller teller);
    static void tell(const std::string& message);

    // The owner's answer on the number its field gives it, said while the
    // field's callback runs: an owner that does not take the number says so,
    // whether or not it tells why. The field then shows the value the owner
    // holds, whole and selected, with the keyboard back in it; an owner that
    // says nothing and shows a value of its own (one it computes) lets the
    // keyboard go on. The program's error boundary says it for an owner whose
    // command failed. Outside a field's callback it does nothing.
    static void ownerRefuses();

    // The words refusing a text typed that is no number of its field's kind
    // (Windows-1252): the field's name, the text as typed, what it reads as
    // and the field's kind (a count's words explain whole numbers only). The
    // program installs its own, in its language.
    using TextWords = std::function<std::string(const std::string& fieldName, const std::string& typed,
                                                NumericText::Reading, const NumericText::C_Kind&)>;
    static void setTextWords(TextWords words);
    static std::string textWords(const std::string& fieldName, const std::string& typed, NumericText::Reading reading,
                                 const NumericText::C_Kind& kind);

    // The words refusing a text typed that holds characters the program's
    // texts cannot hold (C_CaracterSetConversions::textsKeep), in
    // Windows-1252: the field's name and those characters, each once, in the
    // order typed, as code points (C_CaracterSetConversions::unicodeNotation
    // names them). The program installs its own, in its language.
    using CharactersWords =
        std::function<std::string(const std::string& fieldName, const std::vector<unsigned int>& characters)>;
    static void setCharactersWords(CharactersWords words);
    static std::string charactersWords(const std::string& fieldName, const std::vector<unsigned int>& characters);

protected:
    // Whether the field holds text typed since it last showed its value: a
    // field that holds none has nothing to judge before a dialog.
    virtual bool holdsTypedText() const { return true; }

    // A field whose judgement or refusal waits for the end of an event says
    // so (waitForEndOfEvent), and says when it is done (stopWaiting);
    // judgeBeforeBlocking then asks it to finish at once (finishWaiting).
    void waitForEndOfEvent();
    void stopWaiting();
    // By default, a refusal waiting to be told (tellRefusal) is told now.
    virtual void finishWaiting();

    // Tells a refusal, then gives the keyboard back to the field
    // (takeKeyboardBack): at once, or, later, once the event being handled
    // is done and its mouse button released, so that a click that took the
    // keyboard from the field completes first (a command button runs its
    // command) and the keyboard stays where the refusal puts it; a dialog
    // that comes before (the command's file chooser or question) has the
    // refusal told first (judgeBeforeBlocking). A field that waits to tell
    // and is judged again tells its last refusal.
    void tellRefusal(const std::string& refusal, bool later);
    virtual void takeKeyboardBack() {}

    // Runs the owner (the field's callback) and answers whether it refused
    // the number given (ownerRefuses). Owners may run within owners: each
    // answer belongs to the field whose callback runs.
    static bool runOwner(const std::function<void()>& owner);

private:
    static void tellLater(void* self);
    void tellWaitingRefusal();
    void tellNowAndTakeKeyboardBack(const std::string& refusal);

    std::string m_RefusalToTell;
};
