#include "screens/editors/C_InverterIhm.h"

namespace
{
using I = C_Inverter;

struct ModelRow
{
    const char* m_Key;
    int m_Decimals;
    double (I::*m_Get)() const;
    void (I::*m_Set)(const double&);
};
// Written in this order: the two efficiencies last, maximum before European,
// as each recomputes the loss coefficients.
const ModelRow ModelRows[] = {
    {"LABEL_NOMINALPOWERINPUT", 0, &I::getNominalPower, &I::setNominalPower},
    {"LABEL_MAXIMALPOWERINPUT", 0, &I::getMaximalPower, &I::setMaximalPower},
    {"LABEL_MINIMALVOLTAGEINPUT", 1, &I::getMinimumInputVoltage, &I::setMinimumInputVoltage},
    {"LABEL_MAXIMALVOLTAGEINPUT", 1, &I::getMaximumInputVoltage, &I::setMaximumInputVoltage},
    {"LABEL_NOMINALVOLTAGEINPUT", 1, &I::getNominalInputVoltage, &I::setNominalInputVoltage},
    {"LABEL_MAXIMALINPUTCURRENT", 2, &I::getMaximumInputCurrent, &I::setMaximumInputCurrent},
    {"LABEL_NUMBEROFENTRYCONNECTORS", 0, &I::getNumberOfEntryConnectors, &I::setNumberOfEntryConnectors},
    {"LABEL_MAXIMALEFFICIENCY", 1, &I::getMaximumEfficiency, &I::setMaximumEfficiency},
    {"LABEL_EUROPEANEFFICIENCY", 1, &I::getEuropeanEfficiency, &I::setEuropeanEfficiency},
};
} // namespace

C_InverterIhm::C_InverterIhm() : C_EquipmentIhmFrame<C_Inverter>(Options())
{
    addValueRow(m_PhysicalPage, "LABEL_MASS", 250, 220, 65, 0, [](const I& i) { return i.getMass(); },
                [](I& i, double v) { i.setMass(v); });

    int y = 40;
    for (const ModelRow& row : ModelRows)
    {
        const auto get = row.m_Get;
        const auto set = row.m_Set;
        addValueRow(m_ModelPage, row.m_Key, 300, y, 65, row.m_Decimals, [get](const I& i) { return (i.*get)(); },
                    [set](I& i, double v) { (i.*set)(v); });
        y += 30;
    }
    addTextRow(m_ModelPage, "LABEL_HAVETENSIONCONVERTER", 300, 310, 65,
               [](const I& i) { return i.getHaveTensionConverter(); },
               [](I& i, const std::string& text) { i.setHaveTensionConverter(text); });
    addTextRow(m_ModelPage, "LABEL_PROTECTIONTYPE", 300, 340, 65, [](const I& i) { return i.getProtectionType(); },
               [](I& i, const std::string& text) { i.setProtectionType(text); });

    addValueRow(m_EconomicPage, "LABEL_UPSUNITCOST", 250, 40, 100, 0, [](const I& i) { return i.getUnitCost(); },
                [](I& i, double v) { i.setUnitCost(v); });
    addValueRow(m_EconomicPage, "LABEL_LIFETIME", 250, 70, 100, 0, [](const I& i) { return i.getLifeTime(); },
                [](I& i, double v) { i.setLifeTime(v); });
    addOutputRow(m_EconomicPage, "LABEL_COSTPERWATT", 250, 100, 100, 2, [](const I& i) { return i.getCostPerWatt(); });
    // The inverter's own installation cost, computed from its mass; the
    // stored one is neither shown nor written.
    addOutputRow(m_EconomicPage, "LABEL_INSTALLATIONCOST", 250, 130, 100, 0,
                 [](const I& i) { return i.getInstallationCost(); });
    finishConstruction();
}

C_InverterIhm::~C_InverterIhm() = default;
