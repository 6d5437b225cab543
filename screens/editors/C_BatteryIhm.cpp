#include "screens/editors/C_BatteryIhm.h"

namespace
{
C_EquipmentIhmFrame<C_Battery>::Options batteryOptions()
{
    C_EquipmentIhmFrame<C_Battery>::Options options;
    options.m_WebSiteRow = false;
    options.m_WrapComments = true;
    options.m_LockHidesButtons = false;
    return options;
}

// Volume shown in litres, installation cost per volume per litre: inverse
// factors, so their product is the stored one.
constexpr double LitresPerCubicMetre = 1000.0;
} // namespace

C_BatteryIhm::C_BatteryIhm() : C_EquipmentIhmFrame<C_Battery>(batteryOptions())
{
    using B = C_Battery;
    addValueRow(m_PhysicalPage, "LABEL_VOLUME", 300, 40, 65, 3, [](const B& b) { return b.getVolume(); },
                [](B& b, double v) { b.setVolume(v); }, LitresPerCubicMetre);
    addValueRow(m_PhysicalPage, "LABEL_MASS", 300, 70, 65, 3, [](const B& b) { return b.getMass(); },
                [](B& b, double v) { b.setMass(v); });
    addValueRow(m_EconomicPage, "LABEL_BATTERYUNITCOST", 250, 40, 100, 3, [](const B& b) { return b.getUnitCost(); },
                [](B& b, double v) { b.setUnitCost(v); });
    addValueRow(m_EconomicPage, "LABEL_LIFETIME", 250, 70, 100, 3, [](const B& b) { return b.getLifeTime(); },
                [](B& b, double v) { b.setLifeTime(v); });
    addValueRow(m_EconomicPage, "LABEL_VOLUMICINSTALLATIONCOST", 250, 100, 100, 3,
                [](const B& b) { return b.getVolumicInstallationCost(); },
                [](B& b, double v) { b.setVolumicInstallationCost(v); }, 1.0 / LitresPerCubicMetre);
    addValueRow(m_ModelPage, "LABEL_TENSIONPERELEMENT", 300, 40, 65, 3,
                [](const B& b) { return b.getTensionPerElement(); }, [](B& b, double v) { b.setTensionPerElement(v); });
    addValueRow(m_ModelPage, "LABEL_CAPACITYPERELEMENT", 300, 70, 65, 3,
                [](const B& b) { return b.getCapacityPerElement(); },
                [](B& b, double v) { b.setCapacityPerElement(v); });
    addValueRow(m_ModelPage, "LABEL_FARADICEFFICIENCY", 300, 100, 65, 3,
                [](const B& b) { return b.getFaradicEfficiency(); }, [](B& b, double v) { b.setFaradicEfficiency(v); });
    addValueRow(m_ModelPage, "LABEL_UNLOADDEEPNESS", 300, 130, 65, 3,
                [](const B& b) { return b.getUnloadDeepness(); }, [](B& b, double v) { b.setUnloadDeepness(v); });
    addValueRow(m_ModelPage, "LABEL_NUMBEROFCYCLES", 300, 190, 65, 3,
                [](const B& b) { return b.getNumberOfCycles(); }, [](B& b, double v) { b.setNumberOfCycles(v); });
    addValueRow(m_ModelPage, "LABEL_MONTHLYSELFLOSSES", 300, 160, 65, 3,
                [](const B& b) { return b.getMonthlySelfLosses(); }, [](B& b, double v) { b.setMonthlySelfLosses(v); });
    finishConstruction();
}

C_BatteryIhm::~C_BatteryIhm() = default;
