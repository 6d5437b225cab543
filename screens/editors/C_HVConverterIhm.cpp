/*
 * Declares the rows of the HV converter editor and leaves showing, writing and locking them to the
 * frame. The constructor passes its options, adds the model values from a table and the costs one
 * by one, then ends the construction. From then on a change in one input writes every row into a
 * copy of the converter, which replaces the object if no setter refuses, and the cost per watt is
 * computed again.
 */
#include "screens/editors/C_HVConverterIhm.h"

#include "model/pv/EquipmentFigures.h"

namespace
{
C_EquipmentIhmFrame<C_HVConverter>::Options converterOptions()
{
    C_EquipmentIhmFrame<C_HVConverter>::Options options;
    // With these two off, m_ReferenceInput and m_PhysicalPage stay null, so no row may be put on
    // the physical page.
    options.m_ReferenceRow = false;
    options.m_PhysicalPage = false;
    options.m_NameCaretAfterShow = -1;
    options.m_PlasticButtons = false;
    return options;
}

using H = C_HVConverter;
using ModelRow = C_EquipmentIhmFrame<H>::MemberRow;
using namespace ValueFields;
const std::vector<ModelRow> ModelRows = {
    {&HV_NOMINAL_POWER, 0, &H::getNominalPower, &H::setNominalPower},
    {&HV_PRIMARY_VOLTAGE, 1, &H::getPrimaryVoltage, &H::setPrimaryVoltage},
    {&HV_SECONDARY_VOLTAGE, 1, &H::getSecondaryVoltage, &H::setSecondaryVoltage},
    {&HV_VOLTAGE_VARIATION, 1, &H::getMaxPrimaryVoltageVariation, &H::setMaxPrimaryVoltageVariation},
    {&HV_EFFICIENCY, 1, &H::getEfficiency, &H::setEfficiency},
    {&HV_OPEN_LOOP_LOSSES, 0, &H::getOpenLoopLosses, &H::setOpenLoopLosses},
    {&HV_CLOSE_LOOP_LOSSES, 0, &H::getCloseLoopLosses, &H::setCloseLoopLosses},
    {&HV_IMPEDANCE, 1, &H::getImpedance, &H::setImpedance},
};
} // namespace

C_HVConverterIhm::C_HVConverterIhm() : C_EquipmentIhmFrame<C_HVConverter>(converterOptions())
{
    // Eight rows from y 40 fill the page down to the one at 250.
    addValueRows(m_ModelPage, 297, 40, 100, ModelRows);
    addValueRow(m_EconomicPage, HV_PHYSICAL.m_UnitCost, 250, 40, 100, 0,
                [](const H& h) { return h.getUnitCost(); },
                [](H& h, double v) { h.setUnitCost(v); });
    // A transformer costs a few hundredths per watt: three decimals show it.
    addOutputRow(m_EconomicPage, "LABEL_COSTPERWATT", 250, 70, 100, 3, EquipmentFigures::HVConverter::costPerWatt);
    addValueRow(m_EconomicPage, HV_PHYSICAL.m_InstallationCost, 250, 100, 100, 0,
                [](const H& h) { return h.getInstallationCost(); }, [](H& h, double v) { h.setInstallationCost(v); });
    // Must follow the last row: callbacks are bound only to rows that exist by now.
    finishConstruction();
}

C_HVConverterIhm::~C_HVConverterIhm() = default;
