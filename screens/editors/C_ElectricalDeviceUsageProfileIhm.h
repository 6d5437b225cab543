#pragma once
// Window that edits the usage profile of an electrical device: for each month
// the kind of days on which the device runs and, for each hour of such a day,
// the percentage of the device's maximum power it draws. Every change is
// written into the profile at once and the window's own FLTK callback tells
// the owner. "OK", "Cancel" and the window manager's close box close the
// window and tell the owner, so that the device's energies follow the profile
// whichever way out was taken; none of them undoes anything, since every
// change was written into the profile as it was made.
// A save writes the profile to its file and tells the owner as an edit does:
// the window stays open with the profile as it is.

#include "screens/generic/C_GenericObjectIhmBase.h"

#include "model/pv/C_ElectricalDeviceUsageProfile.h"

#include <FL/Fl_PNG_Image.H>

#include <string>
#include <vector>

class C_ElectricalDeviceUsageProfileIhm
    : public C_GenericObjectIhmBase<C_ElectricalDeviceUsageProfile, Widget<Fl_Window>>
{
public:
    static const int HOURS = 24;

    C_ElectricalDeviceUsageProfileIhm();
    ~C_ElectricalDeviceUsageProfileIhm() override;

    void setLabels() override;
    void updateWidgetsFromObject() override;
    // The widgets write into the profile as they change.
    void updateObjectFromWidgets() override {}
    // Remembers the profile as it is now, for "Cancel".
    // A profile read from a file is shown, then the owner is told.
    void onAfterLoad() override;
    // The profile saved: the owner is told, as after any edit (the editor
    // base's own notice would read as the close box).
    void onAfterSave() override;

    void lockEdition();
    void unlockEdition();

    void onMonthChanged();
    void onDayTypeChanged();
    void onHourValueChanged();
    void copyToAllMonths();
    void copyToSummerMonths();
    void copyToWinterMonths();
    void onOk();
    void onCancel();

    // True while the window itself fires its callback; the close box fires it
    // too, and the owner then closes the window as "Cancel" does.
    bool notifying() const { return m_Notifying; }

    Widget<Fl_Button>* m_SaveButton;
    Widget<Fl_Button>* m_LoadButton;
    Widget<Fl_Choice>* m_MonthChoice;
    Widget<Fl_Choice>* m_DayTypeChoice;
    std::vector<Widget<Fl_Value_Slider>*> m_HourSliders;
    Widget<Fl_Box>* m_InfoBox;
    Widget<Fl_Button>* m_CopyToAllButton;
    Widget<Fl_Button>* m_CopyToSummerButton;
    Widget<Fl_Button>* m_CopyToWinterButton;
    Widget<Fl_Button>* m_OkButton;
    Widget<Fl_Button>* m_CancelButton;

private:
    // The month and day type choices' items in the current language.
    void showChoiceTexts();
    int currentMonth() const { return m_MonthChoice->value(); }
    void showMonth();
    void copyToMonths(const bool (&targets)[12]);
    void notifyOwner();

    Fl_PNG_Image* m_SaveImage;
    Fl_PNG_Image* m_LoadImage;
    std::vector<std::string> m_SliderLabels;
    bool m_Notifying;
};
