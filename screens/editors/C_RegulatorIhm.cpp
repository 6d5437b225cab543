#include "screens/editors/C_RegulatorIhm.h"

namespace
{
using R = C_Regulator;

C_EquipmentIhmFrame<R>::Options regulatorOptions()
{
    C_EquipmentIhmFrame<R>::Options options;
    options.m_ManufacturerRow = false;
    options.m_ReferenceRow = false;
    options.m_WebSiteRow = false;
    options.m_PhysicalPage = false;
    options.m_NameCallsBackAtEveryKeystroke = false;
    options.m_NameCaretAfterShow = -1;
    return options;
}
} // namespace

C_RegulatorIhm::C_RegulatorIhm() : C_EquipmentIhmFrame<R>(regulatorOptions())
{
    addValueRow(m_ModelPage, "LABEL_NOMINALVOLTAGEINPUT", 280, 40, 100, 1, ValueRanges::VOLTAGE,
                [](const R& r) { return r.getNominalVoltage(); },
                [](R& r, double v) { r.setNominalVoltage(v); });
    addValueRow(m_ModelPage, "LABEL_NOMINALCURRENTINPUT", 280, 70, 100, 1, ValueRanges::CURRENT,
                [](const R& r) { return r.getNominalCurrent(); },
                [](R& r, double v) { r.setNominalCurrent(v); });
    addValueRow(m_EconomicPage, "LABEL_UNITCOST", 250, 40, 100, 0, ValueRanges::MONEY,
                [](const R& r) { return r.getUnitCost(); },
                [](R& r, double v) { r.setUnitCost(v); });
    addValueRow(m_EconomicPage, "LABEL_LIFETIME", 250, 70, 100, 0, ValueRanges::LIFETIME_YEARS,
                [](const R& r) { return r.getLifeTime(); },
                [](R& r, double v) { r.setLifeTime(v); });
    addValueRow(m_EconomicPage, "LABEL_INSTALLATIONCOST", 250, 130, 100, 0, ValueRanges::MONEY,
                [](const R& r) { return r.getInstallationCost(); }, [](R& r, double v) { r.setInstallationCost(v); });
    finishConstruction();
}

C_RegulatorIhm::~C_RegulatorIhm() = default;
