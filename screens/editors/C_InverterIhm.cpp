#include "screens/editors/C_InverterIhm.h"

namespace
{
using I = C_Inverter;

using ModelRow = C_EquipmentIhmFrame<I>::MemberRow;
// Written in this order: the two efficiencies last, maximum before European,
// as each recomputes the loss coefficients.
const std::vector<ModelRow> ModelRows = {
    {"LABEL_NOMINALPOWERINPUT", 0, ValueRanges::INVERTER_POWER, &I::getNominalPower, &I::setNominalPower},
    {"LABEL_MAXIMALPOWERINPUT", 0, ValueRanges::INVERTER_POWER, &I::getMaximalPower, &I::setMaximalPower},
    {"LABEL_MINIMALVOLTAGEINPUT", 1, ValueRanges::VOLTAGE, &I::getMinimumInputVoltage, &I::setMinimumInputVoltage},
    {"LABEL_MAXIMALVOLTAGEINPUT", 1, ValueRanges::VOLTAGE, &I::getMaximumInputVoltage, &I::setMaximumInputVoltage},
    {"LABEL_NOMINALVOLTAGEINPUT", 1, ValueRanges::VOLTAGE, &I::getNominalInputVoltage, &I::setNominalInputVoltage},
    {"LABEL_MAXIMALINPUTCURRENT", 2, ValueRanges::CURRENT, &I::getMaximumInputCurrent, &I::setMaximumInputCurrent},
    {"LABEL_NUMBEROFENTRYCONNECTORS", 0, ValueRanges::CONNECTORS, &I::getNumberOfEntryConnectors,
     &I::setNumberOfEntryConnectors},
    {"LABEL_MAXIMALEFFICIENCY", 1, ValueRanges::PERCENT, &I::getMaximumEfficiency, &I::setMaximumEfficiency},
    {"LABEL_EUROPEANEFFICIENCY", 1, ValueRanges::PERCENT, &I::getEuropeanEfficiency, &I::setEuropeanEfficiency},
};
} // namespace

C_InverterIhm::C_InverterIhm() : C_EquipmentIhmFrame<C_Inverter>(Options())
{
    addValueRow(m_PhysicalPage, "LABEL_MASS", 250, 220, 100, 0, ValueRanges::MASS,
                [](const I& i) { return i.getMass(); },
                [](I& i, double v) { i.setMass(v); });

    addValueRows(m_ModelPage, 280, 40, 110, ModelRows);
    addTextRow(m_ModelPage, "LABEL_HAVETENSIONCONVERTER", 280, 310, 110,
               [](const I& i) { return i.getHaveTensionConverter(); },
               [](I& i, const std::string& text) { i.setHaveTensionConverter(text); });
    addTextRow(m_ModelPage, "LABEL_PROTECTIONTYPE", 280, 340, 110, [](const I& i) { return i.getProtectionType(); },
               [](I& i, const std::string& text) { i.setProtectionType(text); });

    addValueRow(m_EconomicPage, "LABEL_UPSUNITCOST", 250, 40, 100, 0, ValueRanges::MONEY,
                [](const I& i) { return i.getUnitCost(); },
                [](I& i, double v) { i.setUnitCost(v); });
    addValueRow(m_EconomicPage, "LABEL_LIFETIME", 250, 70, 100, 0, ValueRanges::LIFETIME_YEARS,
                [](const I& i) { return i.getLifeTime(); },
                [](I& i, double v) { i.setLifeTime(v); });
    addOutputRow(m_EconomicPage, "LABEL_COSTPERWATT", 250, 100, 100, 2, [](const I& i) { return i.getCostPerWatt(); });
    // The inverter's own installation cost, computed from its mass; the
    // stored one is neither shown nor written.
    addOutputRow(m_EconomicPage, "LABEL_INSTALLATIONCOST", 250, 130, 100, 0,
                 [](const I& i) { return i.getInstallationCost(); });
    finishConstruction();
}

C_InverterIhm::~C_InverterIhm() = default;
