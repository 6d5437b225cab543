#include "foundation/widgets/I_ValueField.h"

#include "foundation/C_CaracterSetConversions.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/fl_ask.H>

namespace
{
I_ValueField::Teller& installedTeller()
{
    static I_ValueField::Teller teller;
    return teller;
}

Fl_Event_Dispatch previousDispatch = nullptr;
unsigned long messageCount = 0;
bool keysWatched = false;
} // namespace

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

void I_ValueField::setTeller(Teller teller)
{
    installedTeller() = std::move(teller);
}

void I_ValueField::tell(const std::string& message)
{
    countMessage();
    if (installedTeller())
        installedTeller()(message);
    else
        fl_alert("%s", C_CaracterSetConversions::Latin1ToLocal(message).c_str());
}

void I_ValueField::countMessage()
{
    ++messageCount;
}

unsigned long I_ValueField::messagesShown()
{
    return messageCount;
}

void I_ValueField::watchKeys()
{
    if (keysWatched)
        return;
    keysWatched = true;
    previousDispatch = Fl::event_dispatch();
    Fl::event_dispatch(&I_ValueField::dispatch);
}

int I_ValueField::dispatch(int event, Fl_Window* window)
{
    if (event == FL_KEYBOARD || event == FL_SHORTCUT)
        if (I_ValueField* field = focused())
            field->noteStateBeforeKey();
    return previousDispatch != nullptr ? previousDispatch(event, window) : Fl::handle_(event, window);
}
