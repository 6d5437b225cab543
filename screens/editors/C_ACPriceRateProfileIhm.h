#pragma once
// Modal dialog that edits the tariff class of each of the 24 hours of the day:
// 0 full rate, 1 off-peak rate. It edits a copy of the economic parameters'
// hourly profile; every change of an hour fires the window's own callback, so
// that its owner copies the profile into the edited object at once. "OK"
// hides the dialog and fires the callback once more. "Cancel" (and the window
// manager's close box) puts back the profile the dialog was given, fires the
// callback so that the object gets it back, and hides the dialog.

#include "screens/generic/ProgramWidgets.h"

#include "foundation/I_StringsLocalizer.h"

#include <string>
#include <vector>

class C_ACPriceRateProfileIhm : public I_StringsLocalizer,
                                public I_CallBackHandler<Fl_Widget*, void, void, false>,
                                public Widget<Fl_Window>
{
public:
    static const int HOURS = 24;

    C_ACPriceRateProfileIhm();
    ~C_ACPriceRateProfileIhm() override;

    void setLabels() override;

    // Takes the profile to edit; it is also what "Cancel" puts back.
    void setHourACPriceRate(const std::vector<unsigned int>& profile);
    std::vector<unsigned int>& getHourACPriceRate() { return m_PriceRateProfile; }

    void onHourRateChanged();
    void onOk();
    void onCancel();

    // The close box runs the window's callback with the dialog still shown:
    // true only while the dialog itself fires it.
    bool notifying() const { return m_Notifying; }

    void lockEdition();
    void unlockEdition();

    Widget<Fl_Button>* m_OkButton;
    Widget<Fl_Button>* m_CancelButton;
    std::vector<Widget<Fl_Choice>*> m_HourRateChoices;
    Widget<Fl_Box>* m_InfoBox;

private:
    void notifyOwner();
    void showProfile();

    std::vector<unsigned int> m_PriceRateProfile;
    std::vector<unsigned int> m_GivenProfile;
    std::vector<std::string> m_HourLabels;
    bool m_Notifying;
};
