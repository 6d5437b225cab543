/*
 * Builds the battery editor by giving a generic equipment frame one row per battery value, spread
 * over its physical, economic and model pages. Each row joins an entry of ValueFields with a
 * getter and a setter on C_Battery, so a new value needs one more addValueRow call here. The
 * options go to the base constructor first, then the rows are added, and finishConstruction closes
 * the sequence.
 */
#include "screens/editors/C_BatteryIhm.h"

namespace
{
using B = C_Battery;

// A free function because its result is an argument of the base constructor, which runs before
// this object's own members exist. Options not set here keep their defaults.
C_EquipmentIhmFrame<B>::Options batteryOptions()
{
    C_EquipmentIhmFrame<B>::Options options;
    options.m_WebSiteRow = false;
    options.m_LockHidesButtons = false;
    return options;
}
} // namespace

// Every row is an entry of the one table of values: the volume shown in
// litres and the installation cost per volume per litre (inverse scales, so
// their product is the stored one), the rest as stored.
C_BatteryIhm::C_BatteryIhm() : C_EquipmentIhmFrame<B>(batteryOptions())
{
    using namespace ValueFields;
    // The last argument is the number of decimals. The second number is the row's vertical place,
    // 30 further down for each next row of a page.
    addValueRow(m_PhysicalPage, BATTERY_PHYSICAL.m_Volume, 280, 40, 110, 3,
                [](const B& b) { return b.getVolume(); },
                [](B& b, double v) { b.setVolume(v); });
    addValueRow(m_PhysicalPage, BATTERY_PHYSICAL.m_Mass, 280, 70, 110, 3,
                [](const B& b) { return b.getMass(); },
                [](B& b, double v) { b.setMass(v); });
    addValueRow(m_EconomicPage, BATTERY_PHYSICAL.m_UnitCost, 250, 40, 140, 3,
                [](const B& b) { return b.getUnitCost(); },
                [](B& b, double v) { b.setUnitCost(v); });
    addValueRow(m_EconomicPage, BATTERY_PHYSICAL.m_LifeTime, 250, 70, 140, 3,
                [](const B& b) { return b.getLifeTime(); },
                [](B& b, double v) { b.setLifeTime(v); });
    // Its scale must stay the inverse of the volume's: if one is multiplied by k, the other has to
    // be divided by k, or the product of the two shown values no longer matches the stored one.
    addValueRow(m_EconomicPage, BATTERY_VOLUMIC_INSTALLATION_COST, 250, 100, 140, 3,
                [](const B& b) { return b.getVolumicInstallationCost(); },
                [](B& b, double v) { b.setVolumicInstallationCost(v); });
    addValueRow(m_ModelPage, BATTERY_VOLTAGE, 280, 40, 110, 3,
                [](const B& b) { return b.getTensionPerElement(); },
                [](B& b, double v) { b.setTensionPerElement(v); });
    addValueRow(m_ModelPage, BATTERY_CAPACITY, 280, 70, 110, 3,
                [](const B& b) { return b.getCapacityPerElement(); },
                [](B& b, double v) { b.setCapacityPerElement(v); });
    addValueRow(m_ModelPage, BATTERY_FARADIC_EFFICIENCY, 280, 100, 110, 3,
                [](const B& b) { return b.getFaradicEfficiency(); },
                [](B& b, double v) { b.setFaradicEfficiency(v); });
    addValueRow(m_ModelPage, BATTERY_UNLOAD_DEEPNESS, 280, 130, 110, 3,
                [](const B& b) { return b.getUnloadDeepness(); },
                [](B& b, double v) { b.setUnloadDeepness(v); });
    // A count: whole, without decimals.
    addValueRow(m_ModelPage, BATTERY_CYCLES, 280, 190, 110, 0,
                [](const B& b) { return b.getNumberOfCycles(); },
                [](B& b, double v) { b.setNumberOfCycles(v); });
    // Added after the cycles row but shown above it, at 160 against 190: the coordinates decide
    // the place, not the order of the calls.
    addValueRow(m_ModelPage, BATTERY_MONTHLY_SELF_LOSSES, 280, 160, 110, 3,
                [](const B& b) { return b.getMonthlySelfLosses(); },
                [](B& b, double v) { b.setMonthlySelfLosses(v); });
    // Runs once, after all eleven rows have been added.
    finishConstruction();
}

C_BatteryIhm::~C_BatteryIhm() = default;
