// The sample catalogue converter: its sun geometry against FAO-56's worked
// examples, and the stations, modules and inverters it makes from the shipped
// public records, checked field by field against those records (read here on
// their own) after the database converter and the bundle generator have run
// and the bundles have been read back by the catalogue's bundle reader.
#include <gtest/gtest.h>

#include "SampleCatalogue.h"

#include "catalogue/C_CatalogueFolderReader.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/LoadNotes.h"
#include "foundation/I_StringsLocalizer.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/solar/C_Climate.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

namespace
{
// Multiplying by this turns degrees into radians. The sun geometry functions and the stations'
// stored latitude and longitude are in radians, while the records and the examples below give
// degrees.
const double DEG = M_PI / 180.0;
const double MJ = 1.0 / 3.6; // kWh per MJ

// FAO Irrigation and Drainage Paper 56 (Allen et al. 1998), examples 8, 9 and 10.
TEST(SampleCatalogueSun, ExtraterrestrialIrradiationAndDayLengthMatchFao56)
{
    // The day counts from 1 January: 246 is 3 September and 135 is 15 May in a common year. The
    // second latitude is 22 degrees 54 minutes south, so 54 / 60 makes it -22.9 degrees.
    const struct
    {
        double latitudeDeg;
        int day;
        double ra_MJ; // MJ m-2 day-1
        double n_h;   // day length, hours
    } cases[] = {{-20.0, 246, 32.2, 11.7}, {-(22.0 + 54.0 / 60.0), 135, 25.1, 10.9}};
    for (const auto& c : cases)
    {
        // The expected value goes from MJ to kWh, the unit the function answers in: 32.2 MJ is
        // about 8.94 kWh. The tolerance is half of the last digit given, 0.05 MJ or about 0.014
        // kWh, so it must be scaled in the same way.
        EXPECT_NEAR(SampleCatalogue::extraterrestrialDailyIrradiation(c.latitudeDeg * DEG, c.day), c.ra_MJ * MJ,
                    0.05 * MJ)
            << c.latitudeDeg;
        EXPECT_NEAR(SampleCatalogue::dayLength(c.latitudeDeg * DEG, c.day), c.n_h, 0.05) << c.latitudeDeg;
    }
}

TEST(SampleCatalogueSun, SunshineFractionInvertsAngstromPrescott)
{
    // Example 10, Rio de Janeiro in May: n/N = 0.65 gives Rs = 14.5 MJ m-2 day-1.
    const double latitude = -(22.0 + 54.0 / 60.0) * DEG;
    // Months count from 0, so 4 is May. With 25.1 MJ above the atmosphere, 14.5 / 25.1 is about
    // 0.578, and (0.578 - 0.25) / 0.5 gives about 0.655, within the 0.01 allowed around the
    // rounded 0.65.
    EXPECT_NEAR(SampleCatalogue::sunshineFraction(latitude, 4, 14.5 * MJ), 0.65, 0.01);
    // Below a = 0.25 of the extraterrestrial value nothing shines; above 0.75 all day.
    EXPECT_DOUBLE_EQ(SampleCatalogue::sunshineFraction(latitude, 4, 0.2 * 25.1 * MJ), 0.0);
    // Without its bounds the formula would give (0.8 - 0.25) / 0.5 = 1.1 here and -0.1 for the 0.2
    // above. Both inputs lie 0.05 outside the limits, so a small difference between 25.1 and the
    // function's own May value does not change the result.
    EXPECT_DOUBLE_EQ(SampleCatalogue::sunshineFraction(latitude, 4, 0.8 * 25.1 * MJ), 1.0);
    // Polar night: no extraterrestrial irradiation, no sunshine.
    EXPECT_DOUBLE_EQ(SampleCatalogue::sunshineFraction(80.0 * DEG, 11, 0.0), 0.0);
}

TEST(SampleCatalogueModules, EstimatedSizeKeepsTheAreaAndTheCellGrid)
{
    // For crystalline modules the ratio is that of the rows and columns of cells: 60 is 10 x 6, 72
    // is 12 x 6, 36 is 9 x 4, 96 is 12 x 8 and 128 is 16 x 8. The last case is not crystalline:
    // 216 cells make no whole 2 to 1 grid, yet a ratio of 2 is expected.
    const struct
    {
        double area;
        int cells;
        bool crystalline;
        double ratio; // height over width
    } cases[] = {{1.63, 60, true, 10.0 / 6.0}, {1.94, 72, true, 2.0}, {0.63, 36, true, 9.0 / 4.0},
                 {1.63, 96, true, 12.0 / 8.0}, {2.16, 128, true, 2.0},      {0.72, 216, false, 2.0}};
    for (const auto& c : cases)
    {
        double width = 0.0, height = 0.0;
        SampleCatalogue::estimateModuleSize(c.area, c.cells, c.crystalline, width, height);
        // Area and ratio together fix both sides, so these two checks leave no freedom: the width
        // must be the square root of area / ratio, and swapping width and height would fail the
        // second one.
        EXPECT_NEAR(width * height, c.area, 1e-12) << c.cells;
        EXPECT_NEAR(height / width, c.ratio, 1e-12) << c.cells;
    }
    // A usual 60-cell module of 1.63 m2 measures about 1650 x 990 mm.
    double width = 0.0, height = 0.0;
    // Here 1.63 / (10 / 6) is 0.978, whose root gives a width of about 0.989 m and so a height of
    // about 1.648 m. Both fall well inside the 20 mm allowed below.
    SampleCatalogue::estimateModuleSize(1.63, 60, true, width, height);
    EXPECT_NEAR(height, 1.65, 0.02);
    EXPECT_NEAR(width, 0.99, 0.02);
}

// The public records as the test reads them: header names to fields.
std::vector<std::map<std::string, std::string>> readRecords(const std::string& name)
{
    // A file that cannot be opened raises no error here: the loop does not run and the result is
    // empty. The tests therefore assert the number of records before they loop over them, or they
    // would pass without checking anything.
    std::ifstream in(std::string(ORVENTA_SAMPLE_SOURCES) + "/" + name);
    std::vector<std::string> header;
    std::vector<std::map<std::string, std::string>> rows;
    std::string line;
    while (std::getline(in, line))
    {
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        // Fields are cut at every comma and quotes have no meaning, so a record must not hold a
        // comma inside a field. An empty field at the very end of a line is not produced at all.
        while (std::getline(split, field, ','))
            fields.push_back(field);
        // The first line that yields fields becomes the header. Blank lines before it are skipped,
        // because they leave the header empty.
        if (header.empty())
        {
            header = fields;
            continue;
        }
        std::map<std::string, std::string> row;
        // The shorter of the two lengths ends the loop. A row with too few fields lacks its last
        // columns, and a later at() on one of them throws instead of giving an empty value.
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i)
            row[header[i]] = fields[i];
        // A blank line after the header still adds a row, an empty one, which would upset the
        // record counts that the tests assert.
        rows.push_back(row);
    }
    return rows;
}

// The manufacturer that the manufacturers file gives a record of a kind.
std::string manufacturerOf(const std::string& kind, const std::string& source)
{
    // The kind is part of the key, so the same source name can map differently for modules and
    // inverters. The first matching row wins. Without a match the text returned below makes the
    // caller's comparison fail and show that the name is unmapped.
    for (const auto& row : readRecords("manufacturers.csv"))
        if (row.at("kind") == kind && row.at("source_manufacturer") == source)
            return row.at("manufacturer");
    return "(none)";
}

// Throws when the column is absent or its text does not start with a number, which ends the test
// as failed. A missing figure thus never passes as 0.
double num(const std::map<std::string, std::string>& row, const std::string& column)
{
    return std::stod(row.at(column));
}

// The allocator has to be named in the parameter, since the bundles' vectors use it and the
// template would not match them otherwise. The pointer returned points into the vector: the bundle
// owns the object and must outlive the pointer.
template <class T>
T* findByName(std::vector<T, C_LargePageAllocator<T>>& objects, const std::string& name)
{
    for (T& object : objects)
        if (object.getName() == name)
            return &object;
    return nullptr;
}

// The samples built once for the whole suite, in a folder of their own.
class SampleCatalogueBuilt : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, as the build is shared by all of them. The
    // language is set first because the tests compare English names such as "Grid inverter" and
    // "Tropical".
    static void SetUpTestSuite()
    {
        I_StringsLocalizer::setLanguage("English");
        // The directory must exist before the next statement asks it for the work and output
        // paths.
        ms_Folder.reset(new TestSupport::TemporaryDirectory());
        ms_Bundles = SampleCatalogue::buildSamples(ORVENTA_SAMPLE_SOURCES, ms_Folder->file("work"),
                                                   ms_Folder->file("Samples"), "OrventaSamples");
    }
    // Releases the directory when the suite ends. As a static member it would otherwise live until
    // the program exits.
    static void TearDownTestSuite() { ms_Folder.reset(); }

    template <class T>
    static void readBundle(const std::string& path, C_CommercialDatabaseBundle<T>& bundle)
    {
        bundle.loadFromFile(path);
    }

    // Static because the framework makes a new fixture object for each test. Tests must treat the
    // built files as read-only, since the others read the same ones.
    static std::unique_ptr<TestSupport::TemporaryDirectory> ms_Folder;
    // Paths in the order stations, modules, inverters. The tests index it with 0, 1 and 2.
    static std::vector<std::string> ms_Bundles;
};
std::unique_ptr<TestSupport::TemporaryDirectory> SampleCatalogueBuilt::ms_Folder;
std::vector<std::string> SampleCatalogueBuilt::ms_Bundles;

TEST_F(SampleCatalogueBuilt, OneBundlePerKindInTheKindsFolder)
{
    const std::string samples = ms_Folder->file("Samples");
    // Asserted rather than expected, so that a shorter list stops the test before the indexing
    // below.
    ASSERT_EQ(ms_Bundles.size(), 3u);
    EXPECT_EQ(ms_Bundles[0], samples + "/MeteoStations/OrventaSamples.meteostations.bundle");
    EXPECT_EQ(ms_Bundles[1], samples + "/Modules/OrventaSamples.modules.bundle");
    EXPECT_EQ(ms_Bundles[2], samples + "/Inverters/OrventaSamples.inverters.bundle");
}

TEST_F(SampleCatalogueBuilt, StationsCarryTheMonthlyRecords)
{
    const auto records = readRecords("meteo-stations-monthly.csv");
    ASSERT_EQ(records.size(), 5u);
    C_CommercialDatabaseBundle<C_MeteoStation> bundle;
    readBundle(ms_Bundles[0], bundle);
    EXPECT_EQ(bundle.m_Identifier, "OrventaSamples");
    // Equal counts, together with finding each record's name below, also rule out extra objects in
    // the bundle as long as the record names are distinct.
    ASSERT_EQ(bundle.m_Objects.size(), records.size());

    const char* const months[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};
    // The records hold daily means and the station holds monthly sums, so each value is multiplied
    // by the days of a common year. A January mean of 5.0 kWh/m2 becomes 155.
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Only the stations listed here have their climate checked, near the end of the loop. The
    // others pass through without that check.
    const std::map<std::string, std::string> climates = {{"Miami (FL)", "Tropical"},
                                                         {"Moffat County (CO)", "Mountain"},
                                                         {"Sand Point (AK)", "Oceanic"}};
    for (const auto& record : records)
    {
        C_MeteoStation* station = findByName(bundle.m_Objects, record.at("station_name"));
        ASSERT_NE(station, nullptr) << record.at("station_name");
        const std::string& name = record.at("station_name");
        EXPECT_EQ(station->getCountry().getName(), record.at("country")) << name;
        EXPECT_EQ(station->getTypeName(), "SGDI");
        EXPECT_NEAR(station->getGeoPoint().get_Lat(), num(record, "latitude_deg") * DEG, 1e-12) << name;
        EXPECT_NEAR(station->getGeoPoint().get_Lon(), num(record, "longitude_deg") * DEG, 1e-12) << name;
        EXPECT_DOUBLE_EQ(station->getGeoPoint().get_Alt(), num(record, "altitude_m")) << name;
        EXPECT_DOUBLE_EQ(station->getGMT_Offset(), num(record, "utc_offset_h")) << name;
        double yearGlobal = 0.0, yearDiffuse = 0.0;
        for (int m = 0; m < 12; ++m)
        {
            const std::string month = months[m];
            const double ghi = num(record, "ghi_kwh_m2_day_" + month) * days[m];
            const double dhi = num(record, "dhi_kwh_m2_day_" + month) * days[m];
            EXPECT_NEAR(station->getGlobalInsolationData()[m], ghi, 1e-9) << name << " " << month;
            EXPECT_NEAR(station->getDiffuseRadiationData()[m], dhi, 1e-9) << name << " " << month;
            // The expected direct part is the difference of the two sums: 155 global and 62
            // diffuse leave 93.
            EXPECT_NEAR(station->getDirectRadiationData()[m], ghi - dhi, 1e-9) << name << " " << month;
            EXPECT_DOUBLE_EQ(station->getAirTemperatureData()[m], num(record, "temp_air_degC_" + month));
            EXPECT_DOUBLE_EQ(station->getWindSpeedData()[m], num(record, "wind_speed_m_s_" + month));
            // No column of the record is compared with this fraction, so only its range is
            // checked.
            EXPECT_GE(station->getSolarFractionData()[m], 0.0);
            EXPECT_LE(station->getSolarFractionData()[m], 1.0);
            yearGlobal += station->getGlobalInsolationData()[m];
            yearDiffuse += station->getDiffuseRadiationData()[m];
        }
        // The published yearly sums, given to 0.1 kWh/m2.
        EXPECT_NEAR(yearGlobal, num(record, "ghi_annual_kwh_m2"), 0.1) << name;
        EXPECT_NEAR(yearDiffuse, num(record, "dhi_annual_kwh_m2"), 0.1) << name;

        // No measured month is above the cloudless sky of the station's place:
        // a site standing there receives the published daily global. No
        // month's beam is above its cloudless beam either: the bound of the
        // beam ratio at 1 leaves the samples' figures as they were.
        C_PVSite site;
        site.setGMT_Offset(station->getGMT_Offset());
        site.setGeoPoint(station->getGeoPoint());
        site.setMeteoStation(station);
        for (int m = 0; m < 12; ++m)
        {
            EXPECT_FALSE(station->isMonthAboveClearSky(m)) << name << " " << months[m];
            EXPECT_LT(site.getBeamRatio(m), 1.0) << name << " " << months[m];
            double received = 0.0;
            for (int h = 0; h < 24; ++h)
                received += site.getGlobalHorizontal(m, h);
            // The site gives hourly values in Wh and the record a daily sum in kWh, hence the
            // 1000: a mean of 5.0 must come back as 5000 over the 24 hours. The tolerance is
            // relative, one part in a thousand million.
            const double published = num(record, "ghi_kwh_m2_day_" + std::string(months[m])) * 1000.0;
            EXPECT_NEAR(received, published, 1e-9 * published) << name << " " << months[m];
        }

        const auto climate = climates.find(name);
        if (climate != climates.end())
        {
            EXPECT_EQ(station->getClimate().getName(), climate->second);
            C_Climate defaults;
            // A fresh climate given the same code supplies the expected link trouble data, so the
            // test holds no copy of that table.
            defaults.setCode(C_Climate::getCodeFromName(climate->second));
            EXPECT_EQ(station->getLinkTroubleData(), defaults.getLinkTroubleData()) << name;
        }
    }
}

TEST_F(SampleCatalogueBuilt, ModulesCarryTheirRecords)
{
    const auto records = readRecords("pv-modules.csv");
    ASSERT_EQ(records.size(), 40u);
    C_CommercialDatabaseBundle<C_PVModule> bundle;
    readBundle(ms_Bundles[1], bundle);
    ASSERT_EQ(bundle.m_Objects.size(), records.size());
    // Seven technologies fold into five type names: HIT-Si counts as monocrystalline and CIGS as
    // CIS. A technology missing from this map makes at() throw, so a new one in the records has to
    // be added here.
    const std::map<std::string, std::string> types = {
        {"Mono-c-Si", "Monocrystalline silicon"}, {"Multi-c-Si", "Polycrystalline silicon"},
        {"HIT-Si", "Monocrystalline silicon"},    {"CdTe", "CdTe"},
        {"CIS", "CIS"},                           {"CIGS", "CIS"},
        {"a-Si/nc", "Amorphous silicon"}};
    for (const auto& record : records)
    {
        const std::string& name = record.at("Name");
        const C_PVModule* module = findByName(bundle.m_Objects, name);
        ASSERT_NE(module, nullptr) << name;
        EXPECT_EQ(module->getTypeName(), types.at(record.at("Technology"))) << name;
        EXPECT_EQ(module->getManufacturerName(), manufacturerOf("module", record.at("Manufacturer"))) << name;
        EXPECT_DOUBLE_EQ(module->getP_STC(), num(record, "STC")) << name;
        EXPECT_DOUBLE_EQ(module->getV_oc(), num(record, "V_oc_ref")) << name;
        EXPECT_DOUBLE_EQ(module->getI_sc(), num(record, "I_sc_ref")) << name;
        EXPECT_DOUBLE_EQ(module->getV_pmax(), num(record, "V_mp_ref")) << name;
        EXPECT_DOUBLE_EQ(module->getI_pmax(), num(record, "I_mp_ref")) << name;
        EXPECT_DOUBLE_EQ(module->getT_uc(), num(record, "T_NOCT")) << name;
        EXPECT_EQ(module->getCellsCount(), static_cast<int>(num(record, "N_s"))) << name;
        EXPECT_DOUBLE_EQ(module->getTemperatureCoefficient(), num(record, "gamma_r")) << name;
        EXPECT_DOUBLE_EQ(module->getCurrentCoefficient(), num(record, "alpha_sc_pct")) << name;
        EXPECT_NEAR(module->getSurface(), num(record, "A_c"), 1e-9) << name;
        // Power at NOCT: 800 W/m2 and the power's temperature coefficient.
        const double pnoct = num(record, "STC") * 0.8 * (1.0 + num(record, "gamma_r") / 100.0 * (num(record, "T_NOCT") - 25.0));
        EXPECT_NEAR(module->getP_noct(), pnoct, 1e-9) << name;
        // Strict, so a lost or reversed temperature term is caught. With 250 W, -0.4 % per degree
        // and a NOCT of 45, the power is 250 x 0.8 x 0.92 = 184 W, below the 200 W that irradiance
        // alone would give.
        EXPECT_LT(module->getP_noct(), 0.8 * module->getP_STC()) << name;
        // The public records give no price, no mass, no thickness and no
        // area of the cells: not given, never 0; nor is the volume the
        // thickness would make.
        EXPECT_EQ(module->getUnitCost(), -1.0) << name;
        EXPECT_EQ(module->getInstallationCost(), -1.0) << name;
        EXPECT_EQ(module->getMass(), -1.0) << name;
        EXPECT_EQ(module->getThickness(), -1.0) << name;
        EXPECT_EQ(module->getVolume(), -1.0) << name;
        EXPECT_EQ(module->getCellSurface(), -1.0) << name;
    }
    // One module is also checked against literal texts, which depend neither on the record reader
    // nor on the manufacturers file. The reference is the name without its manufacturer.
    const C_PVModule* sharp = findByName(bundle.m_Objects, std::string("Sharp ND-123UJF"));
    ASSERT_NE(sharp, nullptr);
    EXPECT_EQ(sharp->getReference(), "ND-123UJF");
    EXPECT_EQ(sharp->getManufacturerName(), "Sharp");
}

// The shipped modules bundle with one module's current coefficient not a
// number, written again by the bundle writer: the selectors' reader lists
// the other 39 modules and names that one with its value; the other 39 are
// not lost with it.
TEST_F(SampleCatalogueBuilt, AModuleNotANumberInTheShippedBundleCostsOnlyThatModule)
{
    C_CommercialDatabaseBundle<C_PVModule> bundle;
    readBundle(ms_Bundles[1], bundle);
    ASSERT_EQ(bundle.m_Objects.size(), 40u);
    C_PVModule* sharp = findByName(bundle.m_Objects, std::string("Sharp ND-123UJF"));
    ASSERT_NE(sharp, nullptr);
    sharp->setCurrentCoefficient(std::numeric_limits<double>::quiet_NaN());
    // The changed bundle goes to a folder of its own, so the one shared by the suite stays as
    // built and the reader finds a single bundle here.
    const std::string folder = ms_Folder->file("altered/Modules");
    boost::filesystem::create_directories(folder);
    const std::string path = folder + "/OrventaSamples.modules.bundle";
    bundle.saveToFile(path);
    // Takes and drops the notes gathered so far, so that the text taken after the read comes from
    // that read alone.
    LoadNotes::take();

    std::vector<C_PVModule*> objects;
    std::vector<std::string> failures;
    C_CatalogueFolderReader<C_PVModule>::read(folder, true, objects, failures);
    // The file itself counts as read. A dropped object is told in the load notes, not among the
    // failures.
    EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures.front());
    EXPECT_EQ(objects.size(), 39u);
    for (const C_PVModule* module : objects)
        EXPECT_NE(module->getName(), "Sharp ND-123UJF");
    // The reader hands over plain pointers that the caller must delete. The checks above are
    // expectations, not assertions, so a failed one still reaches this loop.
    for (C_PVModule* module : objects)
        delete module;
    const std::string note = LoadNotes::take();
    EXPECT_NE(note.find(path), std::string::npos) << note;
    EXPECT_NE(note.find("Sharp ND-123UJF, Current coefficient: not a number"), std::string::npos) << note;
}

TEST_F(SampleCatalogueBuilt, InvertersCarryTheirRecords)
{
    const auto records = readRecords("inverters.csv");
    ASSERT_EQ(records.size(), 30u);
    C_CommercialDatabaseBundle<C_Inverter> bundle;
    readBundle(ms_Bundles[2], bundle);
    ASSERT_EQ(bundle.m_Objects.size(), records.size());
    for (const auto& record : records)
    {
        const std::string& name = record.at("Name");
        const C_Inverter* inverter = findByName(bundle.m_Objects, name);
        ASSERT_NE(inverter, nullptr) << name;
        EXPECT_EQ(inverter->getTypeName(), "Grid inverter");
        EXPECT_EQ(inverter->getManufacturerName(), manufacturerOf("inverter", record.at("Manufacturer"))) << name;
        EXPECT_DOUBLE_EQ(inverter->getNominalPower(), num(record, "Paco")) << name;
        // The records' Mppt_low and Mppt_high are the bounds expected for the input voltage, while
        // Vdco below is the nominal voltage.
        EXPECT_DOUBLE_EQ(inverter->getMinimumInputVoltage(), num(record, "Mppt_low")) << name;
        EXPECT_DOUBLE_EQ(inverter->getMaximumInputVoltage(), num(record, "Mppt_high")) << name;
        EXPECT_DOUBLE_EQ(inverter->getMaximumInputCurrent(), num(record, "Idcmax")) << name;
        EXPECT_DOUBLE_EQ(inverter->getNominalInputVoltage(), num(record, "Vdco")) << name;
        // Both efficiencies are compared in percent as the records give them, with no scaling to a
        // fraction.
        EXPECT_DOUBLE_EQ(inverter->getMaximumEfficiency(), num(record, "Eff_max_pct")) << name;
        EXPECT_DOUBLE_EQ(inverter->getEuropeanEfficiency(), num(record, "Eff_Euro_pct")) << name;
        // No price and no mass in the public records: not given, never 0.
        EXPECT_EQ(inverter->getUnitCost(), -1.0) << name;
        EXPECT_EQ(inverter->getMass(), -1.0) << name;
    }
}

TEST_F(SampleCatalogueBuilt, TheCatalogueReadsTheBundlesFromTheKindFolders)
{
    const std::string samples = ms_Folder->file("Samples");
    const struct
    {
        // The reader is a template on the object type, so each row wraps its own call behind this
        // common signature. The lambdas must stay without captures, or they would not convert to a
        // plain function pointer.
        std::size_t (*count)(const std::string&, std::vector<std::string>&);
        const char* folder;
        std::size_t expected;
    } cases[] = {
        {[](const std::string& f, std::vector<std::string>& e) {
             std::vector<C_MeteoStation*> objects;
             C_CatalogueFolderReader<C_MeteoStation>::read(f, true, objects, e);
             for (auto* o : objects)
                 delete o;
             // Deleting the objects leaves the pointers in the vector, so its size is still the
             // number read.
             return objects.size();
         },
         "MeteoStations", 5},
        {[](const std::string& f, std::vector<std::string>& e) {
             std::vector<C_PVModule*> objects;
             C_CatalogueFolderReader<C_PVModule>::read(f, true, objects, e);
             for (auto* o : objects)
                 delete o;
             return objects.size();
         },
         "Modules", 40},
        {[](const std::string& f, std::vector<std::string>& e) {
             std::vector<C_Inverter*> objects;
             C_CatalogueFolderReader<C_Inverter>::read(f, true, objects, e);
             for (auto* o : objects)
                 delete o;
             return objects.size();
         },
         "Inverters", 30},
    };
    // Every value read passes its range, those not given (-1) as not given:
    // nothing is told.
    LoadNotes::take();
    for (const auto& c : cases)
    {
        std::vector<std::string> failures;
        // The count has to run first: it fills the failures and the notes that the next two checks
        // look at. Taking the notes there also empties them for the read that follows.
        EXPECT_EQ(c.count(samples + "/" + c.folder, failures), c.expected) << c.folder;
        EXPECT_TRUE(failures.empty()) << c.folder;
        EXPECT_EQ(LoadNotes::take(), "") << c.folder;
        // The samples the build ships hold the same objects.
        failures.clear();
        // This path is relative to the working directory, so the test has to run from a folder
        // that stands beside Data.
        EXPECT_EQ(c.count(std::string("../Data/Samples/") + c.folder, failures), c.expected) << c.folder;
        EXPECT_TRUE(failures.empty()) << c.folder;
        EXPECT_EQ(LoadNotes::take(), "") << c.folder;
    }
}
} // namespace
