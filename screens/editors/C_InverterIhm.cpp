/*
 * Declares the rows of the inverter editor on the frame's physical, model and economic pages. The
 * order of the add calls is also the order in which values are written into the object, while the
 * position on the page comes from the coordinates alone. Text rows are written after all value
 * rows, and the two computed costs are read back from the object once it has been updated.
 */
#include "screens/editors/C_InverterIhm.h"

#include "model/pv/EquipmentFigures.h"

namespace
{
using I = C_Inverter;

using ModelRow = C_EquipmentIhmFrame<I>::MemberRow;
// Written in this order: the two efficiencies last, maximum before European,
// as each recomputes the loss coefficients.
using namespace ValueFields;
// A change in one field writes all nine again, so both efficiency setters run even when only a
// voltage was typed.
const std::vector<ModelRow> ModelRows = {
    {&INVERTER_NOMINAL_POWER, 0, &I::getNominalPower, &I::setNominalPower},
    {&INVERTER_MAXIMAL_POWER, 0, &I::getMaximalPower, &I::setMaximalPower},
    {&INVERTER_MINIMUM_VOLTAGE, 1, &I::getMinimumInputVoltage, &I::setMinimumInputVoltage},
    {&INVERTER_MAXIMUM_VOLTAGE, 1, &I::getMaximumInputVoltage, &I::setMaximumInputVoltage},
    {&INVERTER_NOMINAL_VOLTAGE, 1, &I::getNominalInputVoltage, &I::setNominalInputVoltage},
    {&INVERTER_MAXIMUM_CURRENT, 2, &I::getMaximumInputCurrent, &I::setMaximumInputCurrent},
    {&INVERTER_CONNECTORS, 0, &I::getNumberOfEntryConnectors, &I::setNumberOfEntryConnectors},
    {&INVERTER_MAXIMUM_EFFICIENCY, 1, &I::getMaximumEfficiency, &I::setMaximumEfficiency},
    {&INVERTER_EUROPEAN_EFFICIENCY, 1, &I::getEuropeanEfficiency, &I::setEuropeanEfficiency},
};
} // namespace

// Default options keep every shared row and the physical page, which the mass row below needs.
C_InverterIhm::C_InverterIhm() : C_EquipmentIhmFrame<C_Inverter>(Options())
{
    addValueRow(m_PhysicalPage, INVERTER_PHYSICAL.m_Mass, 250, 220, 100, 0,
                [](const I& i) { return i.getMass(); },
                [](I& i, double v) { i.setMass(v); });

    // Nine rows from y 40 end with the one at 280; the two text rows carry on the 30 pixel step at
    // 310 and 340.
    addValueRows(m_ModelPage, 280, 40, 110, ModelRows);
    addTextRow(m_ModelPage, "LABEL_HAVETENSIONCONVERTER", 280, 310, 110,
               [](const I& i) { return i.getHaveTensionConverter(); },
               [](I& i, const std::string& text) { i.setHaveTensionConverter(text); });
    addTextRow(m_ModelPage, "LABEL_PROTECTIONTYPE", 280, 340, 110, [](const I& i) { return i.getProtectionType(); },
               [](I& i, const std::string& text) { i.setProtectionType(text); });

    addValueRow(m_EconomicPage, INVERTER_UNIT_COST, 250, 40, 100, 0,
                [](const I& i) { return i.getUnitCost(); },
                [](I& i, double v) { i.setUnitCost(v); });
    addValueRow(m_EconomicPage, INVERTER_PHYSICAL.m_LifeTime, 250, 70, 100, 0,
                [](const I& i) { return i.getLifeTime(); },
                [](I& i, double v) { i.setLifeTime(v); });
    // Has no setter: it follows the unit cost and power after each accepted change.
    addOutputRow(m_EconomicPage, "LABEL_COSTPERWATT", 250, 100, 100, 2, EquipmentFigures::Inverter::costPerWatt);
    // The inverter's own installation cost, computed from its mass; the
    // stored one is neither shown nor written.
    addOutputRow(m_EconomicPage, "LABEL_INSTALLATIONCOST", 250, 130, 100, 0,
                 EquipmentFigures::Inverter::installationCost);
    // Rows added after this call would get no callback, so their edits would not reach the object
    // at once.
    finishConstruction();
}

C_InverterIhm::~C_InverterIhm() = default;
