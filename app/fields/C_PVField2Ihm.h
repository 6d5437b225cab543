#pragma once
// The window in which the designer edits one PV field of the project's field
// group: orientation, tilt and tracking, the strings of modules, the inverter
// count, the cable, the ageing and back-face ventilation of the modules, the
// battery bank, the equipment picked in the embedded module, inverter,
// regulator and battery selectors, and the module layout. The field view page
// creates it, binds it to the field it shows and sets the window's callback;
// both screens work on the same field.
//
// Every change is written into the field at once. The pages follow the
// project's kind (ProjectTypeRules): inverters only with alternating-current
// output, batteries and regulator only for the kinds with storage. The four
// sizing assistants of the basic page run the rules of FieldSizing on the
// field; when the battery cannot be sized (its voltage or capacity per element
// is not given), the counts stay as they were and the user is told, when a
// sizing is asked for or the battery chosen, never while the battery is being
// described in the battery page. So does
// the inverter count's Compute on a field without peak power or an inverter
// without nominal power. A value the window computes (the ageing while its
// Auto box is ticked) is not offered for typing. A field opens with that box
// ticked only when its ageing is the one its module's guarantee gives: an
// ageing the designer typed opens unticked and is kept.
//
// Pages taken out of the tab set stay owned by the window and are deleted
// with it. Every command of the window runs inside the error boundary of
// UserDialogs::runCommand.

#include "app/fields/FieldSizing.h"
#include "app/fields/ProductionLinks.h"
#include "catalogue/ValueRanges.h"
#include "model/pv/C_PVField.h"
#include "screens/generic/C_GenericObjectIhmBase.h"

class Fl_PNG_Image;
class C_BatterySelectorIhm;
class C_InverterSelectorIhm;
class C_PVFieldDesignerWidget;
class C_PVModuleSelectorIhm;
class C_PVOrientationWidget;
class C_RegulatorSelectorIhm;
class C_StationSeasonsNotice;
class C_ValueOutputWidget;

class C_PVField2Ihm : public C_GenericObjectIhmBase<C_PVField, Widget<Fl_Window>>
{
public:
    C_PVField2Ihm();
    ~C_PVField2Ihm() override;

    void setLabels() override;
    // Binds the field (not owned) to the window and the layout designer, then shows it.
    void setObject(C_PVField* field) override;
    void updateWidgetsFromObject() override;
    void updateObjectFromWidgets() override;
    // A field read from a file comes unbound: the bound field keeps the
    // project and site of its group, then the window shows it.
    void onBeforeLoad() override;
    void onAfterLoad() override;

    // The bound field's equipment (a field must be bound).
    C_PVModule& getPVModule();
    C_Inverter& getInverter();
    C_Battery& getBattery();
    C_Regulator& getRegulator();

    // Makes the module page current with the module and inverter filters reset.
    void showModulePage();
    // Makes the given field's module and inverter present and selected in
    // their selectors (added to the lists when the catalogue lacks them).
    void selectFieldEquipment(const C_PVField& field);

    // Sizing assistants (FieldSizing): batteries in series and in parallel,
    // strings that cover the yearly needs, the tilt of the best winter
    // production, the strings of the lowest total cost.
    void computeBatteriesCount();
    void computeParallelStringsFromNeeds();
    void optimizeWinterDeficit();
    void minimizeCost();

    // Callbacks.
    void onAngleChanged();
    // After a refused edit, the inputs show the field as it stayed.
    void showFieldAsHeld();
    void onValueChanged();
    void onNameChanged();
    void onAgingChanged();
    void onAgingAutoChanged();
    void onDesignerChanged();
    void onOk();
    void onModuleSelected();
    void onInverterSelected();
    void onBatterySelected();
    void onRegulatorSelected();
    void onTrackingTypeChanged();
    void onComputeInvertersCount();
    void onCableLengthChanged();
    void onPageChanged();
    void showVentilationHelp();

    // Children, for the view page and for tests.
    Widget<Fl_Tabs>& tabs() { return *m_Tabs; }
    Widget<Fl_Group>& modulePage() { return *m_ModulePage; }
    Widget<Fl_Group>& inverterPage() { return *m_InverterPage; }
    Widget<Fl_Group>& batteryPage() { return *m_BatteryPage; }
    Widget<Fl_Group>& regulatorPage() { return *m_RegulatorPage; }
    Widget<Fl_Group>& basicPage() { return *m_BasicPage; }
    Widget<Fl_Group>& layoutPage() { return *m_LayoutPage; }
    C_PVModuleSelectorIhm& moduleSelector() { return *m_ModuleSelector; }
    C_InverterSelectorIhm& inverterSelector() { return *m_InverterSelector; }
    C_BatterySelectorIhm& batterySelector() { return *m_BatterySelector; }
    C_RegulatorSelectorIhm& regulatorSelector() { return *m_RegulatorSelector; }
    C_PVOrientationWidget& compass() { return *m_Compass; }
    C_PVFieldDesignerWidget& designer() { return *m_Designer; }
    Widget<Fl_Input>& nameInput() { return *m_NameInput; }
    Widget<Fl_Output>& moduleNameOutput() { return *m_ModuleNameOutput; }
    Widget<Fl_Choice>& trackingChoice() { return *m_TrackingChoice; }
    Widget<Fl_Value_Slider>& orientationSlider() { return *m_OrientationSlider; }
    Widget<Fl_Value_Slider>& tiltSlider() { return *m_TiltSlider; }
    Widget<Fl_Value_Input>& serialModulesInput() { return *m_SerialModulesInput; }
    Widget<Fl_Check_Button>& serialModulesAutoButton() { return *m_SerialModulesAutoButton; }
    Widget<Fl_Value_Input>& parallelModulesInput() { return *m_ParallelModulesInput; }
    Widget<Fl_Value_Slider>& invertersSlider() { return *m_InvertersSlider; }
    Widget<Fl_Button>& computeInvertersButton() { return *m_ComputeInvertersButton; }
    Widget<Fl_Value_Slider>& cableLengthSlider() { return *m_CableLengthSlider; }
    C_ValueOutputWidget& cableLossesOutput() { return *m_CableLossesOutput; }
    Widget<Fl_Value_Input>& agingInput() { return *m_AgingInput; }
    Widget<Fl_Check_Button>& agingAutoButton() { return *m_AgingAutoButton; }
    Widget<Fl_Box>& agingInfoBox() { return *m_AgingInfoBox; }
    Widget<Fl_Value_Slider>& ventilationSlider() { return *m_VentilationSlider; }
    Widget<Fl_Button>& ventilationHelpButton() { return *m_VentilationHelpButton; }
    Widget<Fl_Value_Slider>& serialBatteriesSlider() { return *m_SerialBatteriesSlider; }
    Widget<Fl_Check_Button>& serialBatteriesAutoButton() { return *m_SerialBatteriesAutoButton; }
    Widget<Fl_Button>& computeBatteriesButton() { return *m_ComputeBatteriesButton; }
    Widget<Fl_Value_Slider>& parallelBatteriesSlider() { return *m_ParallelBatteriesSlider; }
    Widget<Fl_Button>& stringsFromNeedsButton() { return *m_StringsFromNeedsButton; }
    Widget<Fl_Button>& winterButton() { return *m_WinterButton; }
    Widget<Fl_Button>& minimizeCostButton() { return *m_MinimizeCostButton; }
    C_StationSeasonsNotice& stationSeasonsNotice() { return *m_StationSeasonsNotice; }
    Widget<Fl_Button>& saveButton() { return *m_SaveButton; }
    Widget<Fl_Button>& loadButton() { return *m_LoadButton; }
    Widget<Fl_Button>& okButton() { return *m_OkButton; }

    // The value fields of the basic page, each with its entry in the one
    // table of values (catalogue/ValueFields.h): its range, label and shown
    // scale.
    std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> valueFields() const;

private:
    // The tracking choice's items in the current language.
    void showTrackingTexts();
    void buildBasicPage();
    // The assistants read the station's months through the field's
    // production: while those are not the site's seasons they are held, as
    // the figures are, and the notice says why. True when held.
    bool holdAssistants();
    Widget<Fl_Group>* makePage(Fl_PNG_Image* icon);
    Widget<Fl_Value_Slider>* makeSlider(int row, double minimum, double maximum, double step, Fl_When when);
    // A slider of a value of the table (catalogue/ValueFields.h), bounded by
    // the value's range in the editor's unit.
    Widget<Fl_Value_Slider>* makeSlider(int row, const C_ValueField& value, double step, Fl_When when);
    Widget<Fl_Check_Button>* makeCheckButton(int row);
    Widget<Fl_Button>* makeSideButton(int row);
    void bindCallbacks();

    C_PVProject* project() const;
    void hideStorageWidgets();
    void showStorageWidgets();
    void showAlternatingCurrentWidgets();
    void showDirectCurrentWidgets();
    void insertPage(Widget<Fl_Group>* page, int position);
    void removePage(Widget<Fl_Group>* page);
    void applyTrackingType();
    void showCompass();
    // The ageing of one year that the module's guarantee implies; the
    // field's coefficient when the guarantee gives no finite value.
    double guaranteedAgeing() const;
    // The ageing's Auto box as the bound field opens (AutomaticAgeing).
    void showAgeingAutoOfField();
    // Automatic counts of a direct-current project: the serial-modules input
    // and the serial-batteries slider get the counts their flags ask for.
    void proposeAutomaticModules();
    void proposeAutomaticBatteries();
    // The battery sizing of computeBatteriesCount; when the battery cannot be
    // sized the counts stay, and the designer is told why when tellWhenNot:
    // a line for each value missing.
    void sizeBatteries(bool tellWhenNot);
    // The label of the line that tells a cause of a sizing refused.
    static const char* batteriesNotSizedKey(FieldSizing::BatteriesNotSized cause);
    // Whether a line of the battery list is chosen.
    bool batteryChosen() const;
    // With no battery chosen the field holds none: no battery, no string of
    // batteries, so that none is counted or costed.
    void holdNoBattery();
    // Calls the window's own callback and clears its changed flag when the
    // owner set one.
    void notifyOwner();

    Widget<Fl_Tabs>* m_Tabs;
    Widget<Fl_Group>* m_ModulePage;
    Widget<Fl_Group>* m_InverterPage;
    Widget<Fl_Group>* m_BatteryPage;
    Widget<Fl_Group>* m_RegulatorPage;
    Widget<Fl_Group>* m_BasicPage;
    Widget<Fl_Group>* m_LayoutPage;
    C_PVModuleSelectorIhm* m_ModuleSelector;
    C_InverterSelectorIhm* m_InverterSelector;
    C_BatterySelectorIhm* m_BatterySelector;
    C_RegulatorSelectorIhm* m_RegulatorSelector;
    C_PVOrientationWidget* m_Compass;
    C_PVFieldDesignerWidget* m_Designer;
    // Links of the bound field while a file is read into it.
    ProductionLinks m_LinksBeforeLoad;

    Widget<Fl_Input>* m_NameInput;
    Widget<Fl_Output>* m_ModuleNameOutput;
    Widget<Fl_Choice>* m_TrackingChoice;
    Widget<Fl_Value_Slider>* m_OrientationSlider;
    Widget<Fl_Value_Slider>* m_TiltSlider;
    Widget<Fl_Value_Input>* m_SerialModulesInput;
    Widget<Fl_Check_Button>* m_SerialModulesAutoButton;
    Widget<Fl_Value_Input>* m_ParallelModulesInput;
    Widget<Fl_Value_Slider>* m_InvertersSlider;
    Widget<Fl_Button>* m_ComputeInvertersButton;
    Widget<Fl_Value_Slider>* m_CableLengthSlider;
    C_ValueOutputWidget* m_CableLossesOutput;
    Widget<Fl_Value_Input>* m_AgingInput;
    Widget<Fl_Check_Button>* m_AgingAutoButton;
    Widget<Fl_Box>* m_AgingInfoBox;
    Widget<Fl_Value_Slider>* m_VentilationSlider;
    Widget<Fl_Button>* m_VentilationHelpButton;
    Widget<Fl_Value_Slider>* m_SerialBatteriesSlider;
    Widget<Fl_Check_Button>* m_SerialBatteriesAutoButton;
    Widget<Fl_Button>* m_ComputeBatteriesButton;
    Widget<Fl_Value_Slider>* m_ParallelBatteriesSlider;
    Widget<Fl_Button>* m_StringsFromNeedsButton;
    Widget<Fl_Button>* m_WinterButton;
    Widget<Fl_Button>* m_MinimizeCostButton;
    // Why the sizing assistants are held, when the station's months are not
    // the site's seasons.
    C_StationSeasonsNotice* m_StationSeasonsNotice;
    Widget<Fl_Button>* m_SaveButton;
    Widget<Fl_Button>* m_LoadButton;
    Widget<Fl_Button>* m_OkButton;

    // Loaded once, never released (FLTK's images outlive the window's widgets).
    Fl_PNG_Image* m_DiskImage;
    Fl_PNG_Image* m_DriveImage;
    Fl_PNG_Image* m_EditImage;
    Fl_PNG_Image* m_ChartImage;
    Fl_PNG_Image* m_ModuleImage;
    Fl_PNG_Image* m_InverterImage;
    Fl_PNG_Image* m_RegulatorImage;
    Fl_PNG_Image* m_BatteryImage;
};
