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
    addValueRow(m_PhysicalPage, "LABEL_VOLUME", 280, 40, 110, 3, ValueRanges::VOLUME,
                [](const B& b) { return b.getVolume(); },
                [](B& b, double v) { b.setVolume(v); }, LitresPerCubicMetre);
    addValueRow(m_PhysicalPage, "LABEL_MASS", 280, 70, 110, 3, ValueRanges::MASS,
                [](const B& b) { return b.getMass(); },
                [](B& b, double v) { b.setMass(v); });
    addValueRow(m_EconomicPage, "LABEL_BATTERYUNITCOST", 250, 40, 140, 3, ValueRanges::MONEY,
                [](const B& b) { return b.getUnitCost(); },
                [](B& b, double v) { b.setUnitCost(v); });
    addValueRow(m_EconomicPage, "LABEL_LIFETIME", 250, 70, 140, 3, ValueRanges::LIFETIME_YEARS,
                [](const B& b) { return b.getLifeTime(); },
                [](B& b, double v) { b.setLifeTime(v); });
    addValueRow(m_EconomicPage, "LABEL_VOLUMICINSTALLATIONCOST", 250, 100, 140, 3, ValueRanges::MONEY,
                [](const B& b) { return b.getVolumicInstallationCost(); },
                [](B& b, double v) { b.setVolumicInstallationCost(v); }, 1.0 / LitresPerCubicMetre);
    addValueRow(m_ModelPage, "LABEL_TENSIONPERELEMENT", 280, 40, 110, 3, ValueRanges::VOLTAGE,
                [](const B& b) { return b.getTensionPerElement(); }, [](B& b, double v) { b.setTensionPerElement(v); });
    addValueRow(m_ModelPage, "LABEL_CAPACITYPERELEMENT", 280, 70, 110, 3, ValueRanges::CAPACITY_AH,
                [](const B& b) { return b.getCapacityPerElement(); },
                [](B& b, double v) { b.setCapacityPerElement(v); });
    addValueRow(m_ModelPage, "LABEL_FARADICEFFICIENCY", 280, 100, 110, 3, ValueRanges::FRACTION,
                [](const B& b) { return b.getFaradicEfficiency(); }, [](B& b, double v) { b.setFaradicEfficiency(v); });
    addValueRow(m_ModelPage, "LABEL_UNLOADDEEPNESS", 280, 130, 110, 3, ValueRanges::FRACTION,
                [](const B& b) { return b.getUnloadDeepness(); }, [](B& b, double v) { b.setUnloadDeepness(v); });
    // A count: whole, without decimals.
    addValueRow(m_ModelPage, "LABEL_NUMBEROFCYCLES", 280, 190, 110, 0, ValueRanges::CYCLES,
                [](const B& b) { return b.getNumberOfCycles(); }, [](B& b, double v) { b.setNumberOfCycles(v); });
    addValueRow(m_ModelPage, "LABEL_MONTHLYSELFLOSSES", 280, 160, 110, 3, ValueRanges::FRACTION,
                [](const B& b) { return b.getMonthlySelfLosses(); }, [](B& b, double v) { b.setMonthlySelfLosses(v); });
    finishConstruction();
}

C_BatteryIhm::~C_BatteryIhm() = default;
