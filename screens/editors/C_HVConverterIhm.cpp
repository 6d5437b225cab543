#include "screens/editors/C_HVConverterIhm.h"

namespace
{
C_EquipmentIhmFrame<C_HVConverter>::Options converterOptions()
{
    C_EquipmentIhmFrame<C_HVConverter>::Options options;
    options.m_ReferenceRow = false;
    options.m_PhysicalPage = false;
    options.m_NameCaretAfterShow = -1;
    options.m_PlasticButtons = false;
    return options;
}

using H = C_HVConverter;
using ModelRow = C_EquipmentIhmFrame<H>::MemberRow;
const std::vector<ModelRow> ModelRows = {
    {"LABEL_NOMINALPOWER", 0, ValueRanges::POWER, &H::getNominalPower, &H::setNominalPower},
    {"LABEL_PRIMARYVOLTAGE", 1, ValueRanges::VOLTAGE, &H::getPrimaryVoltage, &H::setPrimaryVoltage},
    {"LABEL_SECONDARYVOLTAGE", 1, ValueRanges::GRID_VOLTAGE, &H::getSecondaryVoltage, &H::setSecondaryVoltage},
    {"LABEL_MAXPRIMARYVOLTAGEVARIATION", 1, ValueRanges::PERCENT, &H::getMaxPrimaryVoltageVariation,
     &H::setMaxPrimaryVoltageVariation},
    {"LABEL_EFFICIENCY", 1, ValueRanges::PERCENT, &H::getEfficiency, &H::setEfficiency},
    {"LABEL_OPENLOOPLOSSES", 0, ValueRanges::POWER, &H::getOpenLoopLosses, &H::setOpenLoopLosses},
    {"LABEL_CLOSELOOPLOSSES", 0, ValueRanges::POWER, &H::getCloseLoopLosses, &H::setCloseLoopLosses},
    {"LABEL_IMPEDANCE", 1, ValueRanges::PERCENT, &H::getImpedance, &H::setImpedance},
};
} // namespace

C_HVConverterIhm::C_HVConverterIhm() : C_EquipmentIhmFrame<C_HVConverter>(converterOptions())
{
    addValueRows(m_ModelPage, 297, 40, 100, ModelRows);
    addValueRow(m_EconomicPage, "LABEL_UNITCOST", 250, 40, 100, 0, ValueRanges::MONEY,
                [](const H& h) { return h.getUnitCost(); },
                [](H& h, double v) { h.setUnitCost(v); });
    // A transformer costs a few hundredths per watt: three decimals show it.
    addOutputRow(m_EconomicPage, "LABEL_COSTPERWATT", 250, 70, 100, 3, [](const H& h) { return h.getCostPerWatt(); });
    addValueRow(m_EconomicPage, "LABEL_INSTALLATIONCOST", 250, 100, 100, 0, ValueRanges::MONEY,
                [](const H& h) { return h.getInstallationCost(); }, [](H& h, double v) { h.setInstallationCost(v); });
    finishConstruction();
}

C_HVConverterIhm::~C_HVConverterIhm() = default;
