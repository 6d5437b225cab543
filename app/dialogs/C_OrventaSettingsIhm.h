#pragma once
// A panel that switches the interface language at once, without storing it in
// the preferences: the next start-up comes back to the stored language. Its
// "Ok" button runs the panel's own callback, which the owner binds.

#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/I_CallBackHandler.h"

#include <FL/Fl_Group.H>

class Fl_Button;
class Fl_Choice;

class C_OrventaSettingsIhm : public I_StringsLocalizer,
                             public Fl_Group,
                             public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    C_OrventaSettingsIhm();
    ~C_OrventaSettingsIhm() override;

    void setLabels() override;
    void fillLanguageChoice();

    // Callbacks of the language choice and of "Ok".
    void onLanguageChosen();
    void onOk();

protected:
    Fl_Choice* m_LanguageChoice;
    Fl_Button* m_OkButton;
};
