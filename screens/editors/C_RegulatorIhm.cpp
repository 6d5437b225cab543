/*
 * Builds the regulator editor from the common equipment frame: options passed to the base
 * constructor drop the parts a regulator does not use, then the constructor adds its value rows.
 * Each row ties a field description to a getter and a setter, through which the frame can read and
 * write the regulator.
 */
#include "screens/editors/C_RegulatorIhm.h"

namespace
{
using R = C_Regulator;

C_EquipmentIhmFrame<R>::Options regulatorOptions()
{
    C_EquipmentIhmFrame<R>::Options options;
    // Only what differs from the frame's defaults is set.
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
    using namespace ValueFields;
    addValueRow(m_ModelPage, REGULATOR_VOLTAGE, 280, 40, 100, 1,
                [](const R& r) { return r.getNominalVoltage(); },
                [](R& r, double v) { r.setNominalVoltage(v); });
    addValueRow(m_ModelPage, REGULATOR_CURRENT, 280, 70, 100, 1,
                [](const R& r) { return r.getNominalCurrent(); },
                [](R& r, double v) { r.setNominalCurrent(v); });
    // REGULATOR_PHYSICAL still describes these fields although the physical page is off; only its
    // costs and life time are used.
    addValueRow(m_EconomicPage, REGULATOR_PHYSICAL.m_UnitCost, 250, 40, 100, 0,
                [](const R& r) { return r.getUnitCost(); },
                [](R& r, double v) { r.setUnitCost(v); });
    addValueRow(m_EconomicPage, REGULATOR_PHYSICAL.m_LifeTime, 250, 70, 100, 0,
                [](const R& r) { return r.getLifeTime(); },
                [](R& r, double v) { r.setLifeTime(v); });
    addValueRow(m_EconomicPage, REGULATOR_PHYSICAL.m_InstallationCost, 250, 130, 100, 0,
                [](const R& r) { return r.getInstallationCost(); }, [](R& r, double v) { r.setInstallationCost(v); });
    // Called last, once all the rows exist.
    finishConstruction();
}

C_RegulatorIhm::~C_RegulatorIhm() = default;
