#pragma once
// Editor of a PV module: reference data, electrical values at standard test
// conditions and at nominal operating cell temperature, dimensions, costs,
// and a page of indicators computed by the module. Lengths are shown in
// millimetres, the cell surface in square centimetres and fractions in
// percent; the module keeps metres, square metres and fractions.
//
// The NOCT cell temperature has its own callback: -1 marks it unknown (shown
// as 50 on red); no other edit writes it, so an unknown temperature stays
// unknown.

#include "screens/editors/C_EquipmentIhmFrame.h"

#include "model/pv/C_PVModule.h"

class C_PVModuleIhm : public C_EquipmentIhmFrame<C_PVModule>
{
public:
    C_PVModuleIhm();
    ~C_PVModuleIhm() override;

    void updateWidgetsFromObject() override;
    void onNOCTTemperatureChanged();

    Widget<Fl_Group>* m_IndicatorsPage;
    Widget<Fl_Value_Input>* m_NOCTTemperatureInput;
    Widget<Fl_Value_Input>* m_CurrentCoefficientInput; // hidden: kept as read

private:
    void showNOCTTemperatureState();
    // Refuses a module whose values written break its physics (C_PVModule::
    // physicalFault): throws C_ZarkelException naming the value typed, why
    // physics refuses it and the range physics leaves it (C_PVModule::
    // physicalRange). Whichever of the dimensions and powers was typed, the
    // module is judged once that field is left.
    void judgeWritten(const C_PVModule& held, const C_PVModule& written) const override;
    // The refusal of typed for field, allowed being its range beside the
    // STC power stcPower, in the designer's words: the reason
    // (ModuleLimits::reason) and the limits with the field's decimals.
    // Windows-1252.
    std::string physicalRefusal(const C_ValueField& field, double typed, const C_ValueRange& allowed,
                                double stcPower) const;
};
