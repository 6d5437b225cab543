#include "SampleEquipment.h"

#include "catalogue/ValueRanges.h"

namespace SampleEquipment
{
// A 12 V lead-acid installation element of 2 V and 550 Ah (C10), as sold for
// stand-alone houses.
C_Battery battery()
{
    C_Battery battery;
    battery.setName("Exemple - Plomb ouvert OPzS 2 V 550 Ah");
    battery.setTypeId(0);
    battery.setComment("Exemple livr\xE9 avec Orventa : \xE9l\xE9ment de batterie stationnaire au plomb ouvert.");
    battery.setTensionPerElement(2.0);
    battery.setCapacityPerElement(550.0);
    battery.setFaradicEfficiency(0.85);
    battery.setUnloadDeepness(0.7);
    battery.setNumberOfCycles(1500.0);
    battery.setMonthlySelfLosses(0.03);
    battery.setWidth(0.145);
    battery.setHeight(0.52);
    battery.setThickness(0.206);
    battery.setVolume(0.145 * 0.52 * 0.206);
    battery.setMass(39.0);
    battery.setUnitCost(310.0);
    battery.setLifeTime(15.0);
    return battery;
}

// A 24 V, 40 A charge regulator that follows the maximum power point.
C_Regulator regulator()
{
    C_Regulator regulator;
    regulator.setName("Exemple - R\xE9gulateur MPPT 24 V 40 A");
    regulator.setTypeId(2);
    regulator.setComment("Exemple livr\xE9 avec Orventa : r\xE9gulateur de charge \xE0 suivi du point de puissance maximale.");
    regulator.setNominalCurrent(40.0);
    regulator.setNominalVoltage(24.0);
    regulator.setUnitCost(420.0);
    regulator.setLifeTime(10.0);
    regulator.setMass(4.2);
    // No installation cost is known: not given, never 0.
    regulator.setInstallationCost(ValueRanges::NOT_GIVEN);
    return regulator;
}

// A 250 kVA transformer from 400 V to 20 kV, linking a plant to the
// medium-voltage grid; every value its editor offers is given but the
// installation cost, which is not (-1).
C_HVConverter hvConverter()
{
    C_HVConverter converter;
    converter.setName("Exemple - Transformateur 250 kVA 400 V / 20 kV");
    converter.setTypeId(0);
    converter.setComment("Exemple livr\xE9 avec Orventa : transformateur de raccordement au r\xE9seau HTA.");
    converter.setNominalPower(250000.0);
    converter.setPrimaryVoltage(400.0);
    converter.setSecondaryVoltage(20000.0);
    converter.setMaxPrimaryVoltageVariation(10.0);
    converter.setEfficiency(98.5);
    converter.setOpenLoopLosses(650.0);
    converter.setCloseLoopLosses(3250.0);
    converter.setImpedance(4.0);
    converter.setUnitCost(14000.0);
    converter.setLifeTime(30.0);
    converter.setInstallationCost(ValueRanges::NOT_GIVEN);
    return converter;
}
} // namespace SampleEquipment
