#pragma once
// The page of the field-group screen that shows one PV field: its name (edited
// here), its equipment, peak power, module area, angles and counts, three
// electrical checks in green or red, its monthly DC energies and the hourly DC
// power of a chosen month. Its edit button opens the field editor window on
// the same field; Save and Load write and read the field as a ".field" file.
//
// The page shows a field it does not own (the project's field group holds
// it). After every change it makes or relays it calls its own FLTK callback,
// which the group screen binds.

#include "app/fields/ProductionLinks.h"
#include "app/fields/ScaledFigure.h"
#include "model/pv/C_PVField.h"
#include "screens/generic/C_GenericObjectIhmBase.h"

#include <memory>
#include <string>
#include <vector>

class C_PVField2Ihm;
class C_PVMonthResultGraphWidget;
class C_ValueOutputWidget;
class Fl_PNG_Image;

class C_PVFieldIhm : public C_GenericObjectIhmBase<C_PVField, Widget<Fl_Group> >
{
public:
    // A 400 x 530 group with its top-left corner at (0, 0).
    C_PVFieldIhm();
    ~C_PVFieldIhm() override;

    void setLabels() override;
    // Stores the field, binds the editor window to it, then shows it.
    void setObject(C_PVField* field) override;
    void updateWidgetsFromObject() override;
    void updateObjectFromWidgets() override;
    // A field read from a file carries no links: the loaded field keeps the
    // site and project of the field it replaces.
    void onBeforeLoad() override;
    void onAfterLoad() override;

    // The field editor window, created hidden and modal on first use and
    // bound to onFieldEditorChanged.
    C_PVField2Ihm& getFieldEditor();
    // Makes the field's module and inverter present and selected in the
    // editor window's selectors (after a project was loaded).
    void selectFieldEquipment(const C_PVField& field);

    void onNameChanged();
    void onEdit();
    void onFieldEditorChanged();

    // ------------------------------------------------------------ widgets
    Widget<Fl_Tabs>& tabs() const { return *m_Tabs; }
    Widget<Fl_Group>& basicPage() const { return *m_BasicPage; }
    Widget<Fl_Group>& productionPage() const { return *m_ProductionPage; }
    Widget<Fl_Group>& graphPage() const { return *m_GraphPage; }
    Widget<Fl_Input>& nameInput() const { return *m_NameInput; }
    Widget<Fl_Button>& editButton() const { return *m_EditButton; }
    Widget<Fl_Output>& moduleNameOutput() const { return *m_ModuleNameOutput; }
    Widget<Fl_Output>& inverterNameOutput() const { return *m_InverterNameOutput; }
    C_ValueOutputWidget& peakPowerOutput() const { return *m_PeakPowerOutput; }
    C_ValueOutputWidget& surfaceOutput() const { return *m_SurfaceOutput; }
    C_ValueOutputWidget& orientationOutput() const { return *m_OrientationOutput; }
    C_ValueOutputWidget& tiltOutput() const { return *m_TiltOutput; }
    // The string's voltage at maximum power and its open-circuit voltage, in
    // V, kV or MV as they show whole; the label names the unit.
    C_ValueOutputWidget& voltageOutput() const { return *m_VoltageOutput; }
    C_ValueOutputWidget& openCircuitVoltageOutput() const { return *m_OpenCircuitVoltageOutput; }
    C_ValueOutputWidget& serialModulesOutput() const { return *m_SerialModulesOutput; }
    C_ValueOutputWidget& currentOutput() const { return *m_CurrentOutput; }
    C_ValueOutputWidget& parallelModulesOutput() const { return *m_ParallelModulesOutput; }
    C_ValueOutputWidget& powerRatioOutput() const { return *m_PowerRatioOutput; }
    C_ValueOutputWidget& invertersCountOutput() const { return *m_InvertersCountOutput; }
    C_ValueOutputWidget& regulatorsCountOutput() const { return *m_RegulatorsCountOutput; }
    C_ValueOutputWidget& modulesCountOutput() const { return *m_ModulesCountOutput; }
    C_ValueOutputWidget& batteriesCountOutput() const { return *m_BatteriesCountOutput; }
    C_ValueOutputWidget& monthOutput(int month) const { return *m_MonthOutputs[month]; }
    C_ValueOutputWidget& yearOutput() const { return *m_YearOutput; }
    C_PVMonthResultGraphWidget& monthGraph() const { return *m_MonthGraph; }
    Widget<Fl_Value_Slider>& monthSlider() const { return *m_MonthSlider; }
    Widget<Fl_Button>& saveButton() const { return *m_SaveButton; }
    Widget<Fl_Button>& loadButton() const { return *m_LoadButton; }
    const std::string& getMonthName(int month) const { return m_MonthNames[month]; }

    // Background colours of the three checks.
    static constexpr Fl_Color ms_ValidColour = 63;
    static constexpr Fl_Color ms_InvalidColour = 88;

private:
    void buildBasicPage();
    void buildProductionPage();
    void buildGraphPage();
    // The page's own callback, then its changed flag cleared unless the
    // callback is FLTK's default one.
    void notifyOwner();
    void showElectricalChecks(C_PVField& field);
    // An electrical figure in the step that shows it whole, labelled with the
    // key of that step (keys: unit, kilo, mega).
    struct C_ScaledOutput
    {
        C_ValueOutputWidget* m_Output;
        const char* const* m_Keys;
        ScaledFigure::Step m_Step;
    };
    void showScaled(C_ScaledOutput& scaled, double value);
    void labelScaled(C_ScaledOutput& scaled);
    // The field's monthly energies and the month's hourly power, or empty
    // figures when the station's are held.
    void showProduction(const C_PVField& field, bool figures);
    void showMonthGraph(const C_PVField& field, bool figures);

    Widget<Fl_Tabs>* m_Tabs;
    Widget<Fl_Group>* m_BasicPage;
    Widget<Fl_Group>* m_ProductionPage;
    Widget<Fl_Group>* m_GraphPage;
    Widget<Fl_Input>* m_NameInput;
    Widget<Fl_Button>* m_EditButton;
    Widget<Fl_Output>* m_ModuleNameOutput;
    Widget<Fl_Output>* m_InverterNameOutput;
    C_ValueOutputWidget* m_PeakPowerOutput;
    C_ValueOutputWidget* m_SurfaceOutput;
    C_ValueOutputWidget* m_OrientationOutput;
    C_ValueOutputWidget* m_TiltOutput;
    C_ValueOutputWidget* m_VoltageOutput;
    C_ValueOutputWidget* m_OpenCircuitVoltageOutput;
    C_ValueOutputWidget* m_SerialModulesOutput;
    C_ValueOutputWidget* m_CurrentOutput;
    C_ValueOutputWidget* m_ParallelModulesOutput;
    C_ValueOutputWidget* m_PowerRatioOutput;
    C_ValueOutputWidget* m_InvertersCountOutput;
    C_ValueOutputWidget* m_RegulatorsCountOutput;
    C_ValueOutputWidget* m_ModulesCountOutput;
    C_ValueOutputWidget* m_BatteriesCountOutput;
    std::vector<C_ValueOutputWidget*> m_MonthOutputs;
    C_ValueOutputWidget* m_YearOutput;
    C_PVMonthResultGraphWidget* m_MonthGraph;
    Widget<Fl_Value_Slider>* m_MonthSlider;
    Widget<Fl_Button>* m_SaveButton;
    Widget<Fl_Button>* m_LoadButton;

    C_ScaledOutput m_ScaledVoltage;
    C_ScaledOutput m_ScaledOpenCircuitVoltage;
    C_ScaledOutput m_ScaledCurrent;
    std::vector<std::string> m_MonthNames;
    std::vector<std::string> m_MonthLabels;
    std::vector<std::unique_ptr<Fl_PNG_Image>> m_Images;
    C_PVField2Ihm* m_FieldEditor;
    ProductionLinks m_LinksBeforeLoad;
};
