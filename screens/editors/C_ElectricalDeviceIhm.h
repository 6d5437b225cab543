#pragma once
// Editor of one consumer device: name, comment, maximum power, and the energy
// it uses in each month and in the year from its usage profile. The profile,
// held inside the device, is edited in place in a modal window of its own.

#include "screens/editors/C_ElectricalDeviceUsageProfileIhm.h"
#include "screens/generic/C_GenericObjectIhmBase.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"

#include "catalogue/ValueRanges.h"
#include "model/pv/C_ElectricalDevice.h"

#include <FL/Fl_PNG_Image.H>

#include <utility>
#include <vector>

class C_ElectricalDeviceIhm : public C_GenericObjectIhmBase<C_ElectricalDevice, Widget<Fl_Group>>
{
public:
    C_ElectricalDeviceIhm();
    ~C_ElectricalDeviceIhm() override;

    void setLabels() override;
    // Also gives the device's own profile to the profile window.
    void setObject(C_ElectricalDevice* device) override;
    void updateWidgetsFromObject() override;
    void updateObjectFromWidgets() override;
    // A device read from a file shows whole, its profile too, and the owner
    // hears of it as of any edit: its list shows the device's name.
    void onAfterLoad() override;

    void lockEdition();
    void unlockEdition();

    void onInputChanged();
    void onProfileChanged();
    void loadProfile();
    void editProfile();
    void viewProfile();
    void onOk();
    void onCancel() {}

    // The value field of the editor with its entry in the one table of values
    // (catalogue/ValueFields.h): its range, label and shown scale.
    std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> valueFields() const;

    C_ElectricalDeviceUsageProfileIhm* m_ProfileIhm;
    Widget<Fl_Tabs>* m_Tabs;
    Widget<Fl_Group>* m_BasicPage;
    Widget<Fl_Group>* m_ProfilePage;
    Widget<Fl_Input>* m_NameInput;
    Widget<Fl_Multiline_Input>* m_CommentInput;
    Widget<Fl_Value_Input>* m_MaxPowerInput;
    std::vector<C_ValueOutputWidget*> m_MonthEnergyOutputs;
    C_ValueOutputWidget* m_YearEnergyOutput;
    Widget<Fl_Button>* m_LoadProfileButton;
    Widget<Fl_Button>* m_EditProfileButton;
    Widget<Fl_Button>* m_ViewProfileButton;
    Widget<Fl_Button>* m_SaveButton;
    Widget<Fl_Button>* m_LoadButton;
    Widget<Fl_Button>* m_OkButton;
    Widget<Fl_Button>* m_CancelButton;

private:
    Fl_PNG_Image* m_SaveImage;
    Fl_PNG_Image* m_LoadImage;
    Fl_PNG_Image* m_EditProfileImage;
    Fl_PNG_Image* m_ViewProfileImage;
    Fl_PNG_Image* m_BasicImage;
    Fl_PNG_Image* m_ProfileImage;
};
