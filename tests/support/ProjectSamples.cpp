/*
 * Builds sample equipment and whole projects for the tests. makeSampleProject() fills a new
 * project with client, station, site, fields, needs and economics, and ends with
 * recomputeProject(), which links the members to each other before it computes.
 * makeStandAlone24VProject() starts from that project, changes its only field and computes again.
 * Whoever changes a project afterwards has to call recomputeProject() too, or its results remain
 * those of the former values.
 */
#include "ProjectSamples.h"

#include "SolarSamples.h"

#include "foundation/Units.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/FieldLayout.h"

#include <map>
#include <vector>

namespace TestSupport
{
namespace
{
C_PVModule sampleModule()
{
    C_PVModule module;
    module.setName("SunPeak 250 M60");
    module.setP_STC(250.0);
    module.setP_noct(182.5);
    module.setT_uc(46.0);
    module.setTemperatureCoefficient(-0.42);
    // The ratings agree with each other: 30.6 V times 8.17 A is 250.0 W, the power at STC. Change
    // them together.
    module.setV_pmax(30.6);
    module.setI_pmax(8.17);
    module.setV_oc(37.8);
    module.setI_sc(8.71);
    module.setWidth(0.992);
    module.setHeight(1.640);
    module.setSurface(0.992 * 1.640);
    module.setUnitCost(180.0);
    module.setLifeTime(25.0);
    return module;
}

C_Inverter sampleInverter(double nominalPower)
{
    C_Inverter inverter;
    inverter.setName("Onduleur R\xE9seau 4.6");
    inverter.setNominalPower(nominalPower);
    inverter.setMaximumInputVoltage(550.0);
    inverter.setMaximumInputCurrent(26.0);
    inverter.setMaximumEfficiency(96.5);
    inverter.setEuropeanEfficiency(95.4);
    inverter.setUnitCost(1500.0);
    inverter.setLifeTime(12.0);
    return inverter;
}

// A fridge running all day and lights in the evening.
C_PowerNeedsScenario sampleNeeds()
{
    C_PowerNeedsScenario scenario;
    scenario.addDevice();
    C_ElectricalDevice& fridge = scenario.getDevice(0).first;
    fridge.setMaxPower(150.0);
    for (int month = 0; month < 12; ++month)
        for (int hour = 0; hour < 24; ++hour)
            fridge.getUsageProfile().setHourlyMaxPowerUsage(month, hour, 40.0);
    scenario.getDevice(0).second = 1;
    scenario.addDevice();
    C_ElectricalDevice& lights = scenario.getDevice(1).first;
    lights.setMaxPower(60.0);
    // Hours 18 to 22: the loop stops before 23, so the lights are on for five hours.
    for (int month = 0; month < 12; ++month)
        for (int hour = 18; hour < 23; ++hour)
            lights.getUsageProfile().setHourlyMaxPowerUsage(month, hour, 100.0);
    scenario.getDevice(1).second = 6;
    return scenario;
}
} // namespace

// The links are addresses of the project's own members. They have to be set again once a member
// was replaced, and before the computations, which come last: first the sun transits, then the
// production.
void recomputeProject(C_PVProject& p)
{
    p.getEconomicParameters().setFieldsGroup(&p.getPVFields());
    p.getPowerNeedsScenario().setFieldsGroup(&p.getPVFields());
    p.getMeteoStation().setPVSite(&p.getPVSite());
    p.getPVSite().setMeteoStation(&p.getMeteoStation());
    p.getPVFields().setPVProject(&p);
    p.getPVFields().setPVSite(&p.getPVSite());
    p.getPVSite().computeSunTransits();
    p.getPVFields().computeProduction();
}

std::unique_ptr<C_PVProject> makeStandAlone24VProject(int strings, const C_Regulator& regulator)
{
    // Asks for one field, the one changed below. It arrives already computed as 9 modules in
    // series by 2 strings, hence the second computation at the end.
    std::unique_ptr<C_PVProject> project = makeSampleProject(1);
    project->setTypeId(3);
    project->setOutputCurrentType(1);
    project->setInputVoltage(24.0);
    C_PVField& field = project->getPVFields().getField(0);
    // One module to a string gives 30.6 V at maximum power, where nine would give 275.4 V. With 3
    // strings the field has 750 W and 24.51 A.
    field.setSerialModulesCount(1);
    field.setParallelModulesCount(strings);
    field.setBattery(gelBattery());
    field.setBatteriesCount(4);
    field.setRegulator(regulator);
    recomputeProject(*project);
    return project;
}

C_Battery gelBattery()
{
    C_Battery battery;
    battery.setName("Gel 12 V 230 Ah");
    battery.setTensionPerElement(12.0);
    battery.setCapacityPerElement(230.0);
    // Fractions, unlike the inverters' efficiencies, which are percentages: 0.7 of 230 Ah is 161
    // Ah.
    battery.setFaradicEfficiency(0.85);
    battery.setUnloadDeepness(0.7);
    battery.setUnitCost(420.0);
    return battery;
}

void setJinkoJKM335M72Ratings(C_PVModule& module)
{
    module.setName("Jinko Solar JKM335M-72");
    // The product of 38.4 V and 8.72 A, rounded, and not the 335 of the name.
    module.setP_STC(334.85);
    module.setV_oc(46.9);
    module.setI_sc(9.18);
    module.setV_pmax(38.4);
    module.setI_pmax(8.72);
}

C_PVModule jinkoJKM335M72()
{
    // Starts from a new module, so what is not set here, such as width, height and cost, keeps the
    // constructor's values.
    C_PVModule module;
    setJinkoJKM335M72Ratings(module);
    module.setT_uc(44.9);
    module.setTemperatureCoefficient(-0.41);
    module.setSurface(1.835);
    return module;
}

void setFroniusPrimo60Ratings(C_Inverter& inverter)
{
    inverter.setName("Fronius International GmbH: Fronius Primo 6.0-1 208-240 [240V]");
    inverter.setNominalPower(6000.0);
    inverter.setMaximumInputVoltage(800.0);
    inverter.setMaximumInputCurrent(9.340762);
}

C_Inverter froniusPrimo60()
{
    C_Inverter inverter;
    setFroniusPrimo60Ratings(inverter);
    return inverter;
}

std::unique_ptr<C_PVProject> makeSampleProject(unsigned int fieldsCount)
{
    // The project lives on the heap and is handed over by pointer, so the addresses that
    // recomputeProject() stores in its members stay valid after the return.
    std::unique_ptr<C_PVProject> project(new C_PVProject);
    project->setName("Maison Lef\xE8vre - toiture sud");
    project->setClientName("Claire Lef\xE8vre");
    // The literal is split after \xC9 because a hexadecimal escape takes every hexadecimal digit
    // that follows, and the "c" of "coles" is one.
    project->setClientAdress("12 chemin des \xC9" "coles\r\n\r\nLe Haut-Bourg\r\n38000 Grenoble");
    project->setClientPhoneNumber("+33 4 76 00 00 00");
    project->setClientEmail("claire.lefevre@example.org");

    // Angles are given in degrees and converted to radians. The default Earth model is
    // dereferenced here, so it must exist before the call.
    const Geo::C_GeoPoint grenoble(45.19 * Units::DEG_TO_RAD, 5.72 * Units::DEG_TO_RAD, 212.0, 0, Geo::WGS84_System,
                                   *Geo::C_GeoPoint::m_pDefaultEarth);
    const Geo::C_GeoPoint station(45.36 * Units::DEG_TO_RAD, 5.33 * Units::DEG_TO_RAD, 384.0, 0, Geo::WGS84_System,
                                  *Geo::C_GeoPoint::m_pDefaultEarth);
    C_MeteoStation& meteo = project->getMeteoStation();
    meteo.setName("Grenoble - Saint-Geoirs");
    meteo.setTypeId(0);
    meteo.setCountry(24); // France
    // Grenoble's temperate climate: the oceanic type's monthly series.
    fillStationFromClimate(meteo, 5, false);
    meteo.setGeoPoint(station);

    C_PVSite& site = project->getPVSite();
    site.setName("Toiture sud, Grenoble");
    site.setGeoPoint(grenoble);
    // Twelve values, January to December: 0.6 in January, 0.2 from April to October, 0.5 in
    // December.
    site.setAlbedoValues({0.6, 0.5, 0.3, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0.5});
    // Mountains to the east and the west, low to the south.
    site.setMaskData({{-180.0, 8.0}, {-120.0, 14.0}, {-90.0, 22.0}, {-60.0, 12.0}, {-20.0, 5.0}, {0.0, 3.0},
                      {30.0, 6.0}, {70.0, 18.0}, {100.0, 25.0}, {140.0, 12.0}, {179.0, 8.0}});

    C_PVFieldsGroup& group = project->getPVFields();
    const unsigned int tracking[5] = {0, 1, 2, 3, 4};
    // Field 37 gets -10 + 5 * 37 = 175 degrees and field 38 starts again at -10.
    const unsigned int ORIENTATIONS_COUNT = 38;
    for (unsigned int i = 0; i < fieldsCount; ++i)
    {
        group.addField();
        C_PVField& field = group.getField(static_cast<int>(i));
        field.setName(i == 0 ? std::string("Pan sud") : "Champ " + std::to_string(i + 1));
        field.setPVModule(sampleModule());
        // 9, 10 or 11 modules in series. Even 11 stay below the inverter's 550 V: 11 times 37.8 V
        // is 415.8 V. Two strings give 17.42 A at most, below its 26 A.
        field.setSerialModulesCount(9 + static_cast<int>(i % 3));
        field.setParallelModulesCount(2);
        field.setInverter(sampleInverter(4600.0));
        field.setInvertersCount(1);
        field.setTrackingType(tracking[i % 5]);
        // -10 degrees, then 5 degrees more each field, back to -10 after 175:
        // every orientation within the field editor's -180 to 180 degrees.
        field.setOrientation((-10.0 + 5.0 * (i % ORIENTATIONS_COUNT)) * Units::DEG_TO_RAD);
        field.setInclinaison(30.0 * Units::DEG_TO_RAD);
        field.setHorizontalModulesSpacing(0.02);
        field.setVerticalModulesSpacing(0.03);
        field.setHorizontalHalfMargin(0.3);
        field.setVerticalHalfMargin(0.25);
        // With the next line, four fields in a row go through the four combinations: neither,
        // landscape only, wiring only, both.
        field.setIsLandscapeOriented(i % 2 == 1);
        field.setSerialWiringIsTowardWidth(i % 4 >= 2);
        // The area the modules take, as the field editor's layout designer sizes it.
        FieldLayout::fitDimensionsToCounts(field);
    }
    // The scenario comes without a link to the fields' group; the computation at the end sets it.
    project->setPowerNeedsScenario(sampleNeeds());

    C_EconomicParameters& economics = project->getEconomicParameters();
    // The tax rate is in percent, while the two rates below are fractions: 0.02 is 2 %.
    economics.setTauxTVA(10.0);
    economics.setTauxInflation(0.02);
    economics.setTauxActualisation(0.04);
    economics.setDureeAmortissment(20.0);
    economics.setCoefficientMCO(1.0);
    economics.setPrixVenteAC(0.29);
    economics.setPrixVenteDC(0.29);
    economics.setOtherCosts(800.0);
    economics.setAideRegion(1500.0);

    recomputeProject(*project);
    return project;
}
} // namespace TestSupport
