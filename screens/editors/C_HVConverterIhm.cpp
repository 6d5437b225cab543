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
struct ModelRow
{
    const char* m_Key;
    int m_Decimals;
    double (H::*m_Get)() const;
    void (H::*m_Set)(const double&);
};
const ModelRow ModelRows[] = {
    {"LABEL_NOMINALPOWER", 0, &H::getNominalPower, &H::setNominalPower},
    {"LABEL_PRIMARYVOLTAGE", 1, &H::getPrimaryVoltage, &H::setPrimaryVoltage},
    {"LABEL_SECONDARYVOLTAGE", 1, &H::getSecondaryVoltage, &H::setSecondaryVoltage},
    {"LABEL_MAXPRIMARYVOLTAGEVARIATION", 1, &H::getMaxPrimaryVoltageVariation, &H::setMaxPrimaryVoltageVariation},
    {"LABEL_EFFICIENCY", 1, &H::getEfficiency, &H::setEfficiency},
    {"LABEL_OPENLOOPLOSSES", 1, &H::getOpenLoopLosses, &H::setOpenLoopLosses},
    {"LABEL_CLOSELOOPLOSSES", 1, &H::getCloseLoopLosses, &H::setCloseLoopLosses},
    {"LABEL_IMPEDANCE", 1, &H::getImpedance, &H::setImpedance},
};
} // namespace

C_HVConverterIhm::C_HVConverterIhm() : C_EquipmentIhmFrame<C_HVConverter>(converterOptions())
{
    int y = 40;
    for (const ModelRow& row : ModelRows)
    {
        const auto get = row.m_Get;
        const auto set = row.m_Set;
        addValueRow(m_ModelPage, row.m_Key, 300, y, 65, row.m_Decimals, [get](const H& h) { return (h.*get)(); },
                    [set](H& h, double v) { (h.*set)(v); });
        y += 30;
    }
    addValueRow(m_EconomicPage, "LABEL_UNITCOST", 250, 40, 100, 0, [](const H& h) { return h.getUnitCost(); },
                [](H& h, double v) { h.setUnitCost(v); });
    // A transformer costs a few hundredths per watt: three decimals show it.
    addOutputRow(m_EconomicPage, "LABEL_COSTPERWATT", 250, 70, 100, 3, [](const H& h) { return h.getCostPerWatt(); });
    addValueRow(m_EconomicPage, "LABEL_INSTALLATIONCOST", 250, 100, 100, 0,
                [](const H& h) { return h.getInstallationCost(); }, [](H& h, double v) { h.setInstallationCost(v); });
    finishConstruction();
}

C_HVConverterIhm::~C_HVConverterIhm() = default;
