#pragma once
// The needs page of a project: the devices of the installation with how many
// of each. Two browsers side by side list the devices' names and counts; the
// buttons add a device or remove the selected one; a counter sets the
// selected device's count; the embedded device editor edits the selected
// device in place. Every edit goes straight into the scenario; once an edit is
// complete (a device added, removed, counted or edited, a scenario loaded) the
// editor's own FLTK callback tells the owner, as a save does.

#include "screens/editors/C_ElectricalDeviceIhm.h"
#include "screens/generic/C_GenericObjectIhmBase.h"
#include "screens/generic/Fl_Synchronized_Hold_Browsers.h"

#include "model/pv/C_PowerNeedsScenario.h"

#include <FL/Fl_PNG_Image.H>

#include <memory>

class C_PowerNeedsScenarioIhm : public C_GenericObjectIhmBase<C_PowerNeedsScenario, Widget<Fl_Group>>
{
public:
    C_PowerNeedsScenarioIhm();
    ~C_PowerNeedsScenarioIhm() override;

    void setLabels() override;
    void updateWidgetsFromObject() override { refreshDeviceList(); }
    // Every edit is already in the scenario.
    void updateObjectFromWidgets() override {}

    void refreshDeviceList();
    void onDeviceSelected();
    void onCountSelected();
    void onCountChanged();
    void onAddDevice();
    void onRemoveDevice();
    void onDeviceEdited();
    void onAfterLoad() override;

    Fl_Synchronized_Hold_Browsers* m_DevicesBrowser;
    Fl_Synchronized_Hold_Browsers* m_CountsBrowser;
    Widget<Fl_Button>* m_AddDeviceButton;
    Widget<Fl_Button>* m_RemoveDeviceButton;
    Widget<Fl_Counter>* m_DeviceCounter;
    C_ElectricalDeviceIhm* m_DeviceIhm;
    Widget<Fl_Button>* m_LoadButton;
    Widget<Fl_Button>* m_SaveButton;

private:
    // Shows entry line - 1 (lines count from 1) from the browser clicked.
    void showSelectedLine(Fl_Browser* clicked, Fl_Browser* other);
    void selectLine(int line);
    void hideDevice();

    // The scenario shown until the holder gives one.
    std::unique_ptr<C_PowerNeedsScenario> m_OwnScenario;
    Fl_PNG_Image* m_AddImage;
    Fl_PNG_Image* m_RemoveImage;
    Fl_PNG_Image* m_LoadImage;
    Fl_PNG_Image* m_SaveImage;
};
