// What the installation ships beside the program: every picture the code
// names, and the Earth model whose geoid is the EGM96 grid of PROJ's data.

#include "app/fields/C_PVField2Ihm.h"
#include "app/site/C_TerrainHorizon.h"
#include "app/project/UserDataBaseSamples.h"
#include "catalogue/CatalogueFiles.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/FieldLayout.h"
#include "model/pv/C_Regulator.h"
#include "model/solar/C_PVSite.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"
#include "support/ProductionChecks.h"
#include "support/IndependentXml.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"

#include <FL/Fl_GIF_Image.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/Fl_PNG_Image.H>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = boost::filesystem;

// Every picture file named by a string literal of the program's and the
// library's sources ("name.png" or "../Data/Images/name.png"); a literal that
// begins with "_" is the end of a name composed at run time (checked by the
// selectors' own test).
std::map<std::string, std::string> picturesNamedInSources()
{
    const std::regex literal("\"(?:\\.\\./Data/Images/)?([A-Za-z0-9][A-Za-z0-9_.-]*\\.(?:png|jpg|gif))\"");
    std::map<std::string, std::string> pictures; // file -> first source naming it
    for (const char* folder : {"foundation", "platform", "geodesy", "catalogue", "model", "screens", "app"})
    {
        const fs::path root = fs::path(ORVENTA_SOURCE_DIR) / folder;
        if (!fs::exists(root))
            continue;
        for (fs::recursive_directory_iterator it(root), end; it != end; ++it)
        {
            const std::string extension = it->path().extension().string();
            if (extension != ".cpp" && extension != ".h")
                continue;
            const std::string text = TestSupport::readFile(it->path().string());
            for (std::sregex_iterator m(text.begin(), text.end(), literal), none; m != none; ++m)
                pictures.emplace((*m)[1], fs::relative(it->path(), ORVENTA_SOURCE_DIR).string());
        }
    }
    return pictures;
}

bool pictureLoads(const std::string& path)
{
    const std::string extension = fs::path(path).extension().string();
    std::unique_ptr<Fl_Image> image;
    if (extension == ".png")
        image.reset(new Fl_PNG_Image(path.c_str()));
    else if (extension == ".jpg")
        image.reset(new Fl_JPEG_Image(path.c_str()));
    else
        image.reset(new Fl_GIF_Image(path.c_str()));
    return image->fail() == 0 && image->w() > 0 && image->h() > 0;
}

// One place of the reference table that PROJ computed from the same grid
// (tests/reference/geoid/make_egm96_reference.py).
struct GeoidReference
{
    std::string name;
    double latDeg, lonDeg;
    double projBilinear; // PROJ's own interpolation at the place, m
    double idwOfNodes;   // inverse-distance weighting of PROJ's node values, m
    double nodeMin, nodeMax;
};

// The text of the first element of a name (the object's "m_Name", its
// "m_Comment") of what an XML reader read.
std::string firstText(const IndependentXml::C_Read& read, const std::string& name)
{
    const std::string element = "/" + name;
    for (const auto& text : read.m_Texts)
        if (text.first.size() > element.size() &&
            text.first.compare(text.first.size() - element.size(), element.size(), element) == 0)
            return text.second;
    return std::string();
}

// Every shipped sample file of one kind, read by the program's own reader and,
// in the XML form, by an XML reader that is no part of the program, which
// reads it in the encoding it declares (UTF-8) and reads the object's name and
// comment as the program does, accents included. The file is named after the
// object, in UTF-8 as the desktop names files. Counts the files and those
// whose name or comment holds a letter beyond ASCII.
template <class T> std::pair<std::size_t, std::size_t> loadShippedSamples()
{
    const fs::path folder =
        fs::path(UserDataBaseSamples::SAMPLES_FOLDER) / C_GenericDatabaseObject<T>::ms_CollectionName;
    std::size_t count = 0;
    std::size_t accented = 0;
    if (!fs::is_directory(folder))
        return {0, 0};
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        SCOPED_TRACE(entry.path().string());
        const std::string name = entry.path().filename().string();
        const std::string& extension = C_GenericDatabaseObject<T>::ms_FileExtension;
        EXPECT_TRUE(name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0);
        T object;
        EXPECT_NO_THROW(C_GenericDatabaseObject<T>::loadObjectFile(object, entry.path().string()));
        // The file is named after the object it holds.
        EXPECT_EQ(name, CatalogueFiles::fileStem(object.getName()) + extension);
        // In UTF-8: ASCII, or valid UTF-8 holding its accents.
        EXPECT_TRUE(C_CaracterSetConversions::isUtf8Text(name) ||
                    std::none_of(name.begin(), name.end(), [](char c) { return (c & 0x80) != 0; }));
        const IndependentXml::C_Read read = IndependentXml::readFile(entry.path().string());
        EXPECT_EQ(read.m_Error, "");
        EXPECT_EQ(firstText(read, "m_Name"), C_CaracterSetConversions::windows1252ToUtf8(object.getName()));
        EXPECT_EQ(firstText(read, "m_Comment"), C_CaracterSetConversions::windows1252ToUtf8(object.getComment()));
        const std::string texts = object.getName() + object.getComment();
        if (std::any_of(texts.begin(), texts.end(), [](char c) { return (c & 0x80) != 0; }))
            ++accented;
        ++count;
    }
    return {count, accented};
}

// The one shipped sample file of a kind, read by the program's own reader.
template <class T> T shippedSample()
{
    const fs::path folder =
        fs::path(UserDataBaseSamples::SAMPLES_FOLDER) / C_GenericDatabaseObject<T>::ms_CollectionName;
    T object;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        C_GenericDatabaseObject<T>::loadObjectFile(object, entry.path().string());
    return object;
}

std::vector<GeoidReference> geoidReferences()
{
    std::ifstream in(TestSupport::referencePath("geoid/egm96_reference.csv"));
    std::vector<GeoidReference> rows;
    std::string line;
    std::getline(in, line); // column names
    while (std::getline(in, line))
    {
        if (line.empty())
            continue;
        std::replace(line.begin(), line.end(), ';', ' ');
        std::istringstream fields(line);
        GeoidReference row;
        fields >> row.name >> row.latDeg >> row.lonDeg >> row.projBilinear >> row.idwOfNodes >> row.nodeMin >>
            row.nodeMax;
        if (fields)
            rows.push_back(row);
    }
    return rows;
}

// Reads the shipped sample project into project and computes it, as the
// program does after a load.
void loadComputedSampleProject(C_PVProject& project)
{
    const fs::path folder = fs::path(UserDataBaseSamples::SAMPLES_FOLDER) / "Projects";
    ASSERT_TRUE(fs::is_directory(folder));
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        project.loadFromBinaryFile(entry.path().string());
    TestSupport::recomputeProject(project);
}
} // namespace

TEST(ShippedData, EveryPictureTheCodeNamesIsShippedAndLoads)
{
    const auto pictures = picturesNamedInSources();
    ASSERT_GT(pictures.size(), 20u);
    for (const auto& picture : pictures)
    {
        SCOPED_TRACE(picture.first + " (named in " + picture.second + ")");
        // Tests run from build/bin, as the program, so the program's own path resolves.
        const std::string path = "../Data/Images/" + picture.first;
        ASSERT_TRUE(fs::exists(path));
        EXPECT_TRUE(pictureLoads(path));
    }
}

// The geoid of the shipped Earth model against PROJ's transformation of the
// same EGM96 grid: at grid nodes the value itself (heights are kept in whole
// centimetres); between nodes the tiles' inverse-distance weighting of PROJ's
// node values, which also lies between the lowest and highest of them, as
// PROJ's bilinear value does.
TEST(ShippedData, EarthModelGeoidIsTheEgm96GridOfProj)
{
    const std::vector<GeoidReference> references = geoidReferences();
    ASSERT_EQ(references.size(), 14u);

    Geo::C_Earth earth(C_TerrainHorizon::EARTH_FILE);
    for (const GeoidReference& reference : references)
    {
        SCOPED_TRACE(reference.name);
        const Geo::C_GeoPoint point(reference.latDeg * Units::DEG_TO_RAD, reference.lonDeg * Units::DEG_TO_RAD, 0.0,
                                    0, Geo::WGS84_System, earth);
        const double geoid = earth.get_GeoidHeightWGS84_m(point);
        EXPECT_NEAR(geoid, reference.idwOfNodes, 0.006);
        EXPECT_GE(geoid, reference.nodeMin - 0.006);
        EXPECT_LE(geoid, reference.nodeMax + 0.006);
        EXPECT_NEAR(geoid, reference.projBilinear, reference.nodeMax - reference.nodeMin + 0.006);
        if (reference.nodeMin == reference.nodeMax)
        {
            EXPECT_NEAR(geoid, reference.projBilinear, 0.006); // a grid node
        }
        // Sea level at the place lies the geoid height above the ellipsoid.
        EXPECT_NEAR(point.get_GeoidAlt(0), geoid, 1e-9);
    }
    // The shipped model has no terrain: the terrain lies at sea level.
    const Geo::C_GeoPoint paris(48.8566 * Units::DEG_TO_RAD, 2.3522 * Units::DEG_TO_RAD, 0.0, 0, Geo::WGS84_System,
                                earth);
    EXPECT_EQ(earth.get_TerrainAltMSL_m(paris), 0.0);
}

TEST(ShippedData, SampleObjectsOfEveryKindAreShippedAndLoad)
{
    Geo::C_Earth earth; // the default Earth model of the sites read
    const std::pair<std::size_t, std::size_t> read[] = {
        loadShippedSamples<C_Battery>(), loadShippedSamples<C_Regulator>(), loadShippedSamples<C_HVConverter>(),
        loadShippedSamples<C_EconomicParameters>(), loadShippedSamples<C_PVSite>()};
    std::size_t accented = 0;
    for (const auto& kind : read)
    {
        EXPECT_EQ(kind.first, 1u);
        accented += kind.second;
    }
    // Every sample's texts carry accents: the checks above read them.
    EXPECT_EQ(accented, 5u);
}

// A sample's price that nobody knows is not given, never a price of 0: the
// regulator and the HV converter keep the unit costs of such equipment as
// sold, and hold their installation costs as not given.
TEST(ShippedData, SampleEquipmentHoldsAnUnknownPriceAsNotGiven)
{
    const C_Regulator regulator = shippedSample<C_Regulator>();
    EXPECT_EQ(regulator.getUnitCost(), 420.0);
    EXPECT_EQ(regulator.getInstallationCost(), -1.0);
    const C_HVConverter converter = shippedSample<C_HVConverter>();
    EXPECT_EQ(converter.getUnitCost(), 14000.0);
    EXPECT_EQ(converter.getInstallationCost(), -1.0);
}

// The sample project: twelve SunPower SPR-X21-345 modules (344.95 W at STC in
// the public module table) on a 30-degree south roof near the Piedmont station
// (1435.9 kWh/m2 a year on the horizontal in the public station table).
// Independent bounds: a south plane tilted 30 degrees at 45 N receives 5 to
// 25 % more than the horizontal; a roof system turns less than 92 % of its
// plane irradiation times its peak power into AC energy, and, with the
// project's own loss allowances (12 % in all) and the modules' heating, more
// than half of it.
TEST(ShippedData, SampleProjectLoadsAndComputesAPlausibleProduction)
{
    Geo::C_Earth earth;
    const fs::path folder = fs::path(UserDataBaseSamples::SAMPLES_FOLDER) / "Projects";
    ASSERT_TRUE(fs::is_directory(folder));
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension().string(), ".orventa");

    C_PVProject project;
    project.loadFromBinaryFile(files[0].string());
    TestSupport::recomputeProject(project);
    EXPECT_EQ(project.getMeteoStation().getName().find("Piedmont"), 0u);
    ASSERT_EQ(project.getPVFields().getFieldsCount(), 1u);

    const double peakPower = project.getPVFields().getPeakPower();
    EXPECT_NEAR(peakPower, 12 * 344.95, 12 * 344.95 * 0.01);
    const double horizontal = 1435.9;
    const double plane = project.getPVFields().getYearPlaneIrradiation();
    EXPECT_GT(plane, 1.05 * horizontal);
    EXPECT_LT(plane, 1.25 * horizontal);
    const double performanceRatio = project.getPVFields().getYearACProduction() / (peakPower / 1000.0 * plane);
    EXPECT_GT(performanceRatio, 0.50);
    EXPECT_LT(performanceRatio, 0.92);

    // Looking at the field in its editor (whose automatic ageing follows the
    // module's guarantee) leaves the sample's figures as they were.
    const double production = project.getPVFields().getYearACProduction();
    {
        C_PVField2Ihm editor;
        editor.setObject(&project.getPVFields().getField(0));
    }
    TestSupport::recomputeProject(project);
    EXPECT_NEAR(project.getPVFields().getYearACProduction(), production, 1e-9 * production);
}

// The sample's strings stay within their inverter with margin in every
// weather a roof near Asti sees: open-circuit voltage of cells at -10 degrees C
// at most 95 % of the inverter's largest input voltage, the maximum-power
// voltage of cells at 70 degrees C at least 5 % above its smallest, the
// voltage at STC and the strings' current within the inverter's limits, and
// the inverter's power between 70 % and 110 % of the peak power (the field
// page's checks). The module's voltages follow its temperature coefficient
// (that of its power, at least as steep as that of its voltages: the
// estimate errs toward the limits).
TEST(ShippedData, SampleProjectStringsStayWithinTheirInverterWithMargin)
{
    Geo::C_Earth earth;
    C_PVProject project;
    loadComputedSampleProject(project);
    ASSERT_EQ(project.getPVFields().getFieldsCount(), 1u);
    const C_PVField& field = project.getPVFields().getField(0);
    const C_PVModule& module = field.getPVModule();
    const C_Inverter& inverter = field.getInverter();
    const double perKelvin = module.getTemperatureCoefficient() / 100.0; // negative
    ASSERT_LT(perKelvin, 0.0);
    const double n = field.getSerialModulesCount();

    const double coldOpenCircuit = n * module.getV_oc() * (1.0 + perKelvin * (-10.0 - 25.0));
    const double hotMaximumPower = n * module.getV_pmax() * (1.0 + perKelvin * (70.0 - 25.0));
    const double coldMaximumPower = n * module.getV_pmax() * (1.0 + perKelvin * (-10.0 - 25.0));
    EXPECT_LE(coldOpenCircuit, 0.95 * inverter.getMaximumInputVoltage());
    EXPECT_LE(coldMaximumPower, 0.95 * inverter.getMaximumInputVoltage());
    EXPECT_GE(hotMaximumPower, 1.05 * inverter.getMinimumInputVoltage());
    EXPECT_GT(inverter.getMinimumInputVoltage(), 0.0);

    EXPECT_TRUE(field.checkInputVoltage());
    EXPECT_TRUE(field.checkInverterVoltage());
    EXPECT_TRUE(field.checkInverterCurrent());
    EXPECT_LT(field.getMaxPowerVoltage(), inverter.getMaximumInputVoltage());
    EXPECT_GE(field.getPowerRatio(), 0.7);
    EXPECT_LE(field.getPowerRatio(), 1.1);
    // And its roof is the one its modules take.
    EXPECT_TRUE(FieldLayout::countsAgree(field));
    EXPECT_EQ(field.getModulesCount(), 12);
}

// The sample's inverter (4.2 kW) sees inputs under its no-load loss (42 W) in
// the first and last hours of sun: it delivers nothing then, and no hour or
// month of the sample produces less than nothing.
TEST(ShippedData, SampleProjectNeverProducesLessThanNothing)
{
    Geo::C_Earth earth;
    C_PVProject project;
    loadComputedSampleProject(project);
    const C_PVFieldsGroup& group = project.getPVFields();
    ASSERT_EQ(group.getFieldsCount(), 1u);
    // Some hours of sun lie under the inverter's no-load loss.
    const double noLoadLoss = 0.01 * group.getField(0).getInverter().getNominalPower() / 1000.0; // kW
    int dimHours = 0;
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
            if (group.getField(0).getHourDCPower(m, h) > 0.0 && group.getField(0).getHourDCPower(m, h) < noLoadLoss)
                ++dimHours;
    EXPECT_GT(dimHours, 0);
    EXPECT_EQ(TestSupport::expectNoNegativeProduction(group), 0);
}

// The shipped economics are named for selling the surplus ("vente du
// surplus"): they sell it, and the sample project holds the same economics.
// Its figures, checked by hand: 12 modules of 230 and an inverter of 1200,
// 600 of other costs, 10 % VAT: 5016 invested; the inverter replaced once
// within the 20 years. The project holds no needs, so its whole yearly
// production (12 x 344.95 W x about 1335 kWh/kWp, 5526 kWh) is surplus, sold
// at 0.13: 718 a year, 658 after the 1 % upkeep of about 6000 of discounted
// cost. At the real discount rate 1.04 / 1.02 - 1 = 1.96 % the payback time is
// ln(658 / (658 - 0.0196 x 6000)) / ln(1.0196) = 10.1 years, and the net flow
// repays about 6000 over 20 years at a rate of about 9 %
// (658 x (1 - 1.09^-20) / 0.09 = 6009).
TEST(ShippedData, SampleEconomicsSellTheSurplusTheirNameSpeaksOf)
{
    Geo::C_Earth earth;
    const fs::path economicsFolder =
        fs::path(UserDataBaseSamples::SAMPLES_FOLDER) / C_GenericDatabaseObject<C_EconomicParameters>::ms_CollectionName;
    std::vector<C_EconomicParameters> shipped;
    for (const fs::directory_entry& entry : fs::directory_iterator(economicsFolder))
    {
        shipped.emplace_back();
        C_GenericDatabaseObject<C_EconomicParameters>::loadObjectFile(shipped.back(), entry.path().string());
    }
    ASSERT_EQ(shipped.size(), 1u);
    EXPECT_NE(shipped[0].getName().find("vente du surplus"), std::string::npos) << shipped[0].getName();
    EXPECT_TRUE(shipped[0].getOverProductionSelling());

    const fs::path projects = fs::path(UserDataBaseSamples::SAMPLES_FOLDER) / "Projects";
    C_PVProject project;
    for (const fs::directory_entry& entry : fs::directory_iterator(projects))
        project.loadFromBinaryFile(entry.path().string());
    TestSupport::recomputeProject(project);
    C_EconomicParameters& economics = project.getEconomicParameters();
    EXPECT_TRUE(economics == shipped[0]);

    const double production = project.getPVFields().getYearACProduction();
    EXPECT_NEAR(production, 5526.0, 0.05 * 5526.0);
    EXPECT_NEAR(economics.getSoldEnergy(), production, 1e-9 * production);
    EXPECT_NEAR(economics.getTotalInvestment(), 5016.0, 1e-9);
    EXPECT_NEAR(economics.getYearSales(), 0.13 * production, 1e-9 * production);
    EXPECT_NEAR(economics.getGlobalCost(), 6000.0, 100.0);
    EXPECT_NEAR(economics.getTRA(), 10.1, 0.5);
    EXPECT_NEAR(economics.getTRI(), 0.09, 0.005);
    EXPECT_GT(economics.getVAN(), 0.0);
}

// The user manual that the Help command opens, read back by poppler's pdftotext.
TEST(ShippedData, UserManualIsAPdfOfSeveralPagesInFrench)
{
    const std::string manual = "../Data/Tavrell/Doc/Doc_Orventa_Fr.pdf";
    ASSERT_TRUE(fs::exists(manual));
    EXPECT_EQ(TestSupport::readFile(manual).compare(0, 5, "%PDF-"), 0);
    TestSupport::TemporaryDirectory folder;
    const std::string text = folder.file("manual.txt");
    ASSERT_EQ(std::system(("pdftotext -enc UTF-8 '" + manual + "' '" + text + "'").c_str()), 0);
    const std::string content = TestSupport::readFile(text);
    for (const char* words : {"Guide de l'utilisateur", "Premier d\xC3\xA9marrage", "Le rapport PDF", "Enregistrer"})
        EXPECT_NE(content.find(words), std::string::npos) << words;
    EXPECT_GE(std::count(content.begin(), content.end(), '\f'), 5); // one form feed per page
}

TEST(ShippedData, AutomaticHorizonWithTheShippedEarthModelIsTheSeaLevelHorizon)
{
    C_TerrainHorizon horizon;
    const auto mask = horizon.computeMask(45.764 * Units::DEG_TO_RAD, 4.8357 * Units::DEG_TO_RAD);
    ASSERT_EQ(mask.size(), 360u);
    // Without terrain every sample lies on the geoid, seen from 10 m above it:
    // about -0.1 degree (the drop of the Earth's curvature) in every direction.
    for (const auto& entry : mask)
    {
        EXPECT_LT(entry.second, -0.05) << entry.first;
        EXPECT_GT(entry.second, -0.2) << entry.first;
    }
}
