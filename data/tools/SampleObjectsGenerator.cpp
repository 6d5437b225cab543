// Build-time tool: writes the sample objects that a new user finds in the
// object database (see app/project/UserDataBaseSamples.h) with the program's
// own object files: a battery, a regulator, an HV converter, economic
// parameters and a site, and, from the shipped meteo station, module and
// inverter bundles, a small grid-connected sample project.
//
// Usage: SampleObjectsGenerator <samples folder> <private documents folder> [<samples folder of the bundles>]
// Each object goes into <samples folder>/<kind folder>/<name><kind extension>,
// written over a previous build's file. The preferences that the object files
// consult for the database folder are kept in the private documents folder,
// never in the user's own. Runs from the program's folder, as the program.

#include <cmath>
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/CatalogueFiles.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/C_Regulator.h"
#include "model/pv/FieldLayout.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "SampleEquipment.h"

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// Removes the kind's sample files that a previous build wrote, so that a
// sample renamed since leaves no file of its former name behind.
template <class T> void removeEarlierSamples()
{
    namespace fs = boost::filesystem;
    const fs::path folder(C_GenericDatabaseObject<T>::getDefaultDirectory());
    const std::string& extension = C_GenericDatabaseObject<T>::ms_FileExtension;
    if (!fs::is_directory(folder))
        return;
    std::vector<fs::path> earlier;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        const std::string leaf = entry.path().filename().string();
        if (leaf.size() > extension.size() &&
            leaf.compare(leaf.size() - extension.size(), extension.size(), extension) == 0)
            earlier.push_back(entry.path());
    }
    for (const fs::path& file : earlier)
        fs::remove(file);
}

template <class T> void save(const T& object)
{
    removeEarlierSamples<T>();
    const std::string folder = C_GenericDatabaseObject<T>::getDefaultDirectory();
    const std::string fileName = CatalogueFiles::fileStem(object.getName()) + C_GenericDatabaseObject<T>::ms_FileExtension;
    CatalogueFiles::checkFileName(folder, fileName);
    C_GenericDatabaseObject<T>::saveObjectFile(object, CatalogueFiles::appendPath(folder, fileName));
}

// The first object of a shipped bundle whose name holds the given text.
template <class T> T fromBundle(const std::string& bundlesFolder, const std::string& nameHolds)
{
    const std::string file = CatalogueFiles::appendPath(
        CatalogueFiles::appendPath(bundlesFolder, C_GenericDatabaseObject<T>::ms_CollectionName),
        "OrventaSamples" + C_GenericDatabaseObject<T>::ms_BundleFileExtension);
    C_CommercialDatabaseBundle<T> bundle;
    bundle.loadFromFile(file);
    for (const T& object : bundle.m_Objects)
        if (object.getName().find(nameHolds) != std::string::npos)
            return object;
    throw std::runtime_error(file + " holds no object named like " + nameHolds);
}

Geo::C_GeoPoint point(double latDeg, double lonDeg, double altitude)
{
    return Geo::C_GeoPoint(latDeg * Units::DEG_TO_RAD, lonDeg * Units::DEG_TO_RAD, altitude, 0, Geo::WGS84_System,
                           Geo::C_GeoPoint::m_pDefaultEarth);
}

C_EconomicParameters sampleEconomics()
{
    C_EconomicParameters economics;
    economics.setName("Exemple - Maison individuelle, vente du surplus");
    economics.setTypeId(0);
    economics.setComment("Exemple livr\xE9 avec Orventa : param\xE8tres d'un petit syst\xE8me en toiture.");
    economics.setTauxTVA(10.0);
    economics.setTauxInflation(0.02);
    economics.setTauxActualisation(0.04);
    economics.setDureeAmortissment(20.0);
    economics.setCoefficientMCO(1.0);
    economics.setPrixAchatAC(0.25);
    economics.setPrixVenteAC(0.13);
    economics.setPrixVenteDC(0.13);
    // Only the production above the house's needs is sold, as the name says.
    economics.setOverProductionSelling(true);
    economics.setOtherCosts(600.0);
    return economics;
}

// A house roof in Asti, near the shipped Piedmont station.
C_PVSite sampleSite()
{
    C_PVSite site;
    site.setName("Exemple - Toiture sud, Asti");
    site.setComment("Exemple livr\xE9 avec Orventa : toit orient\xE9 plein sud, collines basses \xE0 l'est.");
    site.setGeoPoint(point(44.900, 8.207, 123.0));
    site.setGMT_Offset(1.0);
    site.setAlbedoValues({0.3, 0.3, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.3});
    // Azimuths from -180 to 179, the mask editor's range: its last point
    // closes the horizon to the north.
    site.setMaskData({{-180.0, 2.0}, {-120.0, 3.0}, {-90.0, 5.0}, {-60.0, 3.0}, {0.0, 1.0}, {60.0, 2.0},
                      {120.0, 2.0}, {179.0, 2.0}});
    return site;
}

// Twelve 345 W modules in two strings of six on a 4.2 kW inverter: a 4.1 kWp
// roof. A string's voltage stays inside the inverter's input range with margin
// whatever the weather (the module's -0.31 %/K taken for its voltages): 454 V
// open-circuit for cells at -10 degrees C, under 95 % of the 480 V the
// inverter takes; 296 V at the maximum power point for cells at 70 degrees C,
// far above its 100 V lower end; 344 V at STC. The two strings draw 12.0 A
// (12.9 A allowed) and the inverter's power is 101 % of the peak power.
C_PVProject sampleProject(const std::string& bundlesFolder)
{
    C_PVProject project;
    project.setName("Exemple - Maison Rossi, 4,1 kWc");
    project.setTypeId(0);
    project.setClientName("Giulia Rossi");
    project.setClientAdress("Via Roma 12\r\n14100 Asti\r\nItalie");
    project.setClientEmail("giulia.rossi@example.org");

    C_MeteoStation station = fromBundle<C_MeteoStation>(bundlesFolder, "Piedmont 45N 8E");
    project.setMeteoStation(station);
    project.setPVSite(sampleSite());
    project.setEconomicParameters(sampleEconomics());

    C_PVFieldsGroup& group = project.getPVFields();
    group.addField();
    C_PVField& field = group.getField(0);
    field.setName("Pan sud");
    // The public records carry no price: the project's copies get the usual
    // prices of such equipment, so that its economics mean something.
    C_PVModule module = fromBundle<C_PVModule>(bundlesFolder, "SPR-X21-345");
    module.setUnitCost(230.0);
    field.setPVModule(module);
    // The yearly ageing the field editor derives from the module's guarantee (its
    // "Auto" setting, on by default), so that the sample gives the same figures
    // before and after its field is looked at.
    const double ageing = module.getGuaranteedPerformanceDecrease(1.0);
    if (std::isfinite(ageing))
        field.setPerYearModulePerformanceDecreaseCoefficient(ageing);
    field.setSerialModulesCount(6);
    field.setParallelModulesCount(2);
    C_Inverter inverter = fromBundle<C_Inverter>(bundlesFolder, "PVI-4.2-OUTD");
    inverter.setUnitCost(1200.0);
    field.setInverter(inverter);
    field.setInvertersCount(1);
    field.setTrackingType(0);
    field.setOrientation(0.0);
    field.setInclinaison(30.0 * Units::DEG_TO_RAD);
    // Two rows of six portrait modules, each row one string along the roof;
    // the roof's length and width are those the modules take, as the field
    // editor's layout designer sizes them.
    field.setIsLandscapeOriented(false);
    field.setSerialWiringIsTowardWidth(true);
    field.setHorizontalModulesSpacing(0.02);
    field.setVerticalModulesSpacing(0.02);
    field.setHorizontalHalfMargin(0.3);
    field.setVerticalHalfMargin(0.3);
    if (!FieldLayout::fitDimensionsToCounts(field))
        throw std::runtime_error("the sample module has no size");
    field.setFieldToInverterCableLength(15.0);
    // The copy re-links the members to each other, as a project read from its file.
    return C_PVProject(project);
}

void generate(const std::string& samplesFolder, const std::string& bundlesFolder)
{
    // Object files take their folder from the database folder of the preferences.
    C_OrventaPreferences::setUserDataBasePath(samplesFolder);
    Geo::C_Earth earth; // the default Earth model of the sample positions
    save(SampleEquipment::battery());
    save(SampleEquipment::regulator());
    save(SampleEquipment::hvConverter());
    save(sampleEconomics());
    save(sampleSite());
    if (!bundlesFolder.empty())
    {
        const C_PVProject project = sampleProject(bundlesFolder);
        removeEarlierSamples<C_PVProject>();
        const std::string folder = C_GenericDatabaseObject<C_PVProject>::getDefaultDirectory();
        project.saveToBinaryFile(CatalogueFiles::appendPath(
            folder, CatalogueFiles::fileStem(project.getName()) + C_GenericDatabaseObject<C_PVProject>::ms_FileExtension));
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
    {
        std::cerr << "Usage: SampleObjectsGenerator <samples folder> <private documents folder> [<bundles folder>]\n";
        return 2;
    }
    try
    {
        setenv("XDG_DOCUMENTS_DIR", argv[2], 1);
        C_OrventaPreferences::setUserNotifier([](const std::string& message) { std::cerr << message << "\n"; });
        // The type, manufacturer and country lists of the objects read, from the
        // built data beside the program's folder (the tool runs from there).
        I_StringsLocalizer::initialize("../Data/Tavrell/Language");
        I_StringsLocalizer::setLanguage("Francais");
        C_OrventaPreferences::setLanguage("Francais");
        generate(argv[1], argc == 4 ? argv[3] : std::string());
    }
    catch (const std::exception& e)
    {
        std::cerr << "SampleObjectsGenerator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
