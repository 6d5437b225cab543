// A value outside its range costs the designer that value only. Project files
// are written by the program's own save with one value put out of its range
// in the file's bytes, as an earlier version wrote them: the project opens
// with everything it holds, the value taken at its nearest limit and told
// once in the editor's words (the field's label, the value and the range in
// the editor's unit), and the file stays as it was. A bundle sets aside only
// the object that holds such a value; a value no computation reads refuses
// nothing; "not given" loads as not given.

#include "catalogue/C_CatalogueFolderReader.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/LoadNotes.h"
#include "catalogue/ValueRanges.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/PVFieldProductionRun.h"
#include "PvSamples.h"
#include "SampleProjectLoads.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr double PI = 3.14159265358979323846;

// A load's note tells the value in the editor's words: what the editor shows,
// never a member name nor radians.
void expectToldInTheEditorsWords(const std::string& note, const std::string& told)
{
    EXPECT_NE(note.find(told), std::string::npos) << note;
    EXPECT_EQ(note.find("m_"), std::string::npos) << "no member name: " << note;
    EXPECT_EQ(note.find("radian"), std::string::npos) << note;
}

class OutOfRangeFileValues : public SampleProjectLoads
{
protected:
    OutOfRangeFileValues() : SampleProjectLoads(1) {}

    C_PVField& field(C_PVProject& project) { return project.getPVFields().getField(0); }

    // The project saved by the program with marker set, then the 8 bytes of
    // the marker (a double the file holds once) replaced by value.
    std::string savedWith(const std::function<void(C_PVProject&, double)>& set, double marker, double value)
    {
        C_PVProject project(*m_Project);
        set(project, marker);
        const std::string path = m_Folder.file("probe.orventa");
        project.saveToBinaryFile(path);
        EXPECT_TRUE(TestSupport::replaceDoubleInFile(path, marker, value)) << "the marker is held once";
        return path;
    }
};

TEST_F(OutOfRangeFileValues, AProjectOpensWithTheValueAtItsNearestLimitToldInTheEditorsWords)
{
    using Set = std::function<void(C_PVProject&, double)>;
    using Get = std::function<double(const C_PVProject&)>;
    const auto module = [](C_PVProject& p) -> C_PVModule& { return p.getPVFields().getField(0).getPVModule(); };
    const auto moduleOf = [](const C_PVProject& p) -> const C_PVModule& {
        return p.getPVFields().getField(0).getPVModule();
    };
    struct Case
    {
        const char* name;
        Set set;
        double marker; // a value within the range that the file holds once
        double read;   // the value put in the file, out of its range
        Get kept;
        double expected; // the nearest limit, in the model's units
        // The note's words: label, value and range in the editor's unit, then what is taken.
        const char* told;
    };
    const Case cases[] = {
        {"a field tilt of 95 degrees", [this](C_PVProject& p, double v) { field(p).setInclinaison(v); },
         0.4321987654, 95.0 * PI / 180.0,
         [](const C_PVProject& p) { return p.getPVFields().getField(0).getInclinaison(); }, PI / 2.0,
         "Tilt (\xB0): 95 lies outside 0 to 90; 90 is taken."},
        {"a soiling of 120 %", [](C_PVProject& p, double v) { p.setModulesDirt(v); }, 3.1234567, 120.0,
         [](const C_PVProject& p) { return p.getModulesDirt(); }, 100.0,
         "Module soiling (%): 120 lies outside 0 to 100; 100 is taken."},
        {"a loan of -1,000", [](C_PVProject& p, double v) { p.getEconomicParameters().setMontantEmprunt(v); },
         1234.56789, -1000.0, [](const C_PVProject& p) { return p.getEconomicParameters().getMontantEmprunt(); },
         0.0, "Loan amount (\x80): -1,000 lies outside 0 to 1,000,000,000; 0 is taken."},
        {"a power coefficient of -1.5", [module](C_PVProject& p, double v) { module(p).setTemperatureCoefficient(v); },
         -0.4321987, -1.5, [moduleOf](const C_PVProject& p) { return moduleOf(p).getTemperatureCoefficient(); },
         -1.0, "Coeff. T (%/\xB0""C): -1.5 lies outside -1 to 1; -1 is taken."},
        {"an inflation of 1e6 %", [](C_PVProject& p, double v) { p.getEconomicParameters().setTauxInflation(v); },
         0.0123456789, 1e4, [](const C_PVProject& p) { return p.getEconomicParameters().getTauxInflation(); }, 0.5,
         "Inflation rate (%): 1,000,000 lies outside -20 to 50; 50 is taken."},
        {"a discount rate of 1,500 %",
         [](C_PVProject& p, double v) { p.getEconomicParameters().setTauxActualisation(v); }, 0.0234567891, 15.0,
         [](const C_PVProject& p) { return p.getEconomicParameters().getTauxActualisation(); }, 0.5,
         "Discount rate (%): 1,500 lies outside -20 to 50; 50 is taken."},
        {"a loan interest of 1e308 %", [](C_PVProject& p, double v) { p.getEconomicParameters().setTauxInterets(v); },
         4.56789123, 1e308, [](const C_PVProject& p) { return p.getEconomicParameters().getTauxInterets(); }, 50.0,
         "Loan interest rate (%): 1e+308 lies outside 0 to 50; 50 is taken."},
        {"an NOCT of 20 degrees", [module](C_PVProject& p, double v) { module(p).setT_uc(v); }, 45.6789123, 20.0,
         [moduleOf](const C_PVProject& p) { return moduleOf(p).getT_uc(); }, 25.0,
         "NOCT (\xB0""C): 20 lies outside 25 to 80; 25 is taken."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = savedWith(c.set, c.marker, c.read);
        const std::string before = TestSupport::readFile(path);
        C_PVProject read;
        ASSERT_NO_THROW(read.loadFromBinaryFile(path));
        EXPECT_DOUBLE_EQ(c.kept(read), c.expected);
        // Everything else the file holds is there.
        EXPECT_TRUE(read.getPVSite() == m_Project->getPVSite());
        EXPECT_EQ(read.getPVFields().getFieldsCount(), m_Project->getPVFields().getFieldsCount());

        const std::string note = LoadNotes::take();
        EXPECT_NE(note.find(path), std::string::npos) << note;
        expectToldInTheEditorsWords(note, c.told);
        EXPECT_EQ(note.find("damaged"), std::string::npos) << note;
        EXPECT_EQ(TestSupport::readFile(path), before) << "the file stays as it was";

        // No figure is computed from the value as read.
        TestSupport::recomputeProject(read);
        EXPECT_TRUE(std::isfinite(read.getPVFields().getYearACProduction()));
        EXPECT_TRUE(std::isfinite(read.getEconomicParameters().getGlobalCost()));
        EXPECT_TRUE(std::isfinite(read.getEconomicParameters().getVAN()));
    }
}

// The site and the meteo station of a project are held to their ranges as the
// rest of it: the project opens, the value is told in degrees, metres or
// hours, and the station's months still reach the site.
TEST_F(OutOfRangeFileValues, ASiteOrStationOutOfRangeOpensWithItsProject)
{
    using Set = std::function<void(C_PVProject&, double)>;
    using Get = std::function<double(const C_PVProject&)>;
    const auto movedSite = [](C_PVProject& p, double lat, double lon, double alt) {
        Geo::C_GeoPoint point = p.getPVSite().getGeoPoint();
        point.set_LatLonAlt(lat, lon, alt);
        p.getPVSite().setGeoPoint(point);
    };
    const auto site = [](const C_PVProject& p) -> const Geo::C_GeoPoint& { return p.getPVSite().getGeoPoint(); };
    struct Case
    {
        const char* name;
        Set set;
        double marker;
        double read;
        Get kept;
        double expected;
        const char* told;
    };
    const Case cases[] = {
        {"a site latitude of 95 degrees",
         [movedSite, site](C_PVProject& p, double v) { movedSite(p, v, site(p).get_Lon(), site(p).get_Alt()); },
         0.7123456789, 95.0 * PI / 180.0, [site](const C_PVProject& p) { return site(p).get_Lat(); }, PI / 2.0,
         "Latitude (\xB0): 95 lies outside -90 to 90; 90 is taken."},
        {"a site longitude of -200 degrees",
         [movedSite, site](C_PVProject& p, double v) { movedSite(p, site(p).get_Lat(), v, site(p).get_Alt()); },
         0.1357924681, -200.0 * PI / 180.0, [site](const C_PVProject& p) { return site(p).get_Lon(); }, -PI,
         "Longitude (\xB0): -200 lies outside -180 to 180; -180 is taken."},
        {"a site altitude of 20,000 m",
         [movedSite, site](C_PVProject& p, double v) { movedSite(p, site(p).get_Lat(), site(p).get_Lon(), v); },
         123.456789, 20000.0, [site](const C_PVProject& p) { return site(p).get_Alt(); }, 10000.0,
         "Altitude (m): 20,000 lies outside -1,000 to 10,000; 10,000 is taken."},
        {"a site time offset of 20 h", [](C_PVProject& p, double v) { p.getPVSite().setGMT_Offset(v); }, 1.23456789,
         20.0, [](const C_PVProject& p) { return p.getPVSite().getGMT_Offset(); }, 14.0,
         "Time offset (h): 20 lies outside -12 to 14; 14 is taken."},
        {"an albedo of 1.5 in March",
         [](C_PVProject& p, double v) {
             std::vector<double> albedo = p.getPVSite().getAlbedoValues();
             albedo[2] = v;
             p.getPVSite().setAlbedoValues(albedo);
         },
         0.2345678912, 1.5, [](const C_PVProject& p) { return p.getPVSite().getAlbedoValues()[2]; }, 1.0,
         "March, Albedo: 1.5 lies outside 0 to 1; 1 is taken."},
        {"a far horizon of 120 degrees",
         [](C_PVProject& p, double v) { p.getPVSite().setMaskData({{-90.0, 5.0}, {0.0, v}, {90.0, 5.0}}); },
         12.3456789, 120.0, [](const C_PVProject& p) { return p.getPVSite().getMaskData().at(0.0); }, 90.0,
         "Far horizon elevation (\xB0): 120 lies outside -90 to 90; 90 is taken."},
        {"a station latitude of -95 degrees",
         [](C_PVProject& p, double v) {
             Geo::C_GeoPoint point = p.getMeteoStation().getGeoPoint();
             point.set_Lat(v);
             p.getMeteoStation().setGeoPoint(point);
         },
         0.7654321987, -95.0 * PI / 180.0,
         [](const C_PVProject& p) { return p.getMeteoStation().getGeoPoint().get_Lat(); }, -PI / 2.0,
         "Latitude (\xB0): -95 lies outside -90 to 90; -90 is taken."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = savedWith(c.set, c.marker, c.read);
        const std::string before = TestSupport::readFile(path);
        C_PVProject read;
        ASSERT_NO_THROW(read.loadFromBinaryFile(path));
        EXPECT_NEAR(c.kept(read), c.expected, 1e-12);
        EXPECT_EQ(read.getPVFields().getFieldsCount(), m_Project->getPVFields().getFieldsCount());
        EXPECT_TRUE(read.getEconomicParameters() == m_Project->getEconomicParameters());

        const std::string note = LoadNotes::take();
        expectToldInTheEditorsWords(note, c.told);
        EXPECT_EQ(TestSupport::readFile(path), before) << "the file stays as it was";

        TestSupport::recomputeProject(read);
        EXPECT_TRUE(std::isfinite(read.getPVFields().getYearACProduction()));
    }
}

// A position written a hair past the pole or the antimeridian by a degree to
// radian conversion is the pole or the antimeridian, and is not told.
TEST_F(OutOfRangeFileValues, APositionRoundedAHairPastItsLimitIsTakenUntold)
{
    const std::string path = savedWith(
        [](C_PVProject& p, double v) {
            Geo::C_GeoPoint point = p.getPVSite().getGeoPoint();
            point.set_Lat(v);
            p.getPVSite().setGeoPoint(point);
        },
        0.7123456789, PI / 2.0 + 1e-12);
    C_PVProject read;
    ASSERT_NO_THROW(read.loadFromBinaryFile(path));
    EXPECT_NEAR(read.getPVSite().getGeoPoint().get_Lat(), PI / 2.0, 1e-11);
    EXPECT_EQ(LoadNotes::take(), "");
}

// The module's current temperature coefficient is read by no computation and
// its editor cannot show it: a datasheet's 3.5 (mA/K) loads as it is, untold.
TEST_F(OutOfRangeFileValues, AValueNoComputationReadsIsKeptAsReadAndRefusesNothing)
{
    const std::string path = savedWith(
        [this](C_PVProject& p, double v) { field(p).getPVModule().setCurrentCoefficient(v); }, 0.0567891234, 3.5);
    C_PVProject read;
    ASSERT_NO_THROW(read.loadFromBinaryFile(path));
    EXPECT_EQ(read.getPVFields().getField(0).getPVModule().getCurrentCoefficient(), 3.5);
    EXPECT_EQ(LoadNotes::take(), "");
}

// A module whose STC power its area cannot give (5,000 W on 1.63 m2, 306 %),
// whose NOCT power its area cannot give at NOCT or whose NOCT power passes
// its STC power is held to what physics allows.
TEST_F(OutOfRangeFileValues, AModulesPowersAreHeldToWhatItsAreaAndItsSTCPowerGive)
{
    const PvSamples::SampleIdsListed sampleIds;
    C_PVModule module = PvSamples::module();
    module.setWidth(1.0);
    module.setHeight(1.63);
    const double area = module.getSurface();
    ASSERT_NEAR(area, 1.63, 1e-12);
    struct Case
    {
        const char* name;
        double stc;
        double noct;
        const C_ValueField* fault;
        double keptStc;
        double keptNoct;
    };
    // Limits: 50 % x 1000 W/m2 x 1.63 m2 = 815 W at STC; 50 % x 800 W/m2 x
    // 1.63 m2 = 652 W at NOCT, and the NOCT power at most the STC power.
    const Case cases[] = {
        {"5000 W at STC on 1.63 m2", 5000.0, 200.0, &ValueFields::MODULE_P_STC, 815.0, 200.0},
        {"an NOCT power of 5000 W beside 300 W", 300.0, 5000.0, &ValueFields::MODULE_P_NOCT, 300.0, 300.0},
        {"an NOCT power of 4000 W, the STC power not given", -1.0, 4000.0, &ValueFields::MODULE_P_NOCT, -1.0, 652.0},
        {"an NOCT power of 1e300 W, the STC power not given", -1.0, 1e300, &ValueFields::MODULE_P_NOCT, -1.0, 652.0},
        {"an NOCT power of 700 W beside 800 W", 800.0, 700.0, &ValueFields::MODULE_P_NOCT, 800.0, 652.0},
        {"a module of 22 %", 360.0, 270.0, nullptr, 360.0, 270.0},
        {"powers not given", -1.0, -1.0, nullptr, -1.0, -1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        module.setP_STC(c.stc);
        module.setP_noct(c.noct);
        EXPECT_EQ(module.physicalFault(), c.fault);

        const std::string path = m_Folder.file("module.xml");
        module.saveToFile(path);
        C_PVModule read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        EXPECT_DOUBLE_EQ(read.getP_STC(), c.keptStc);
        EXPECT_DOUBLE_EQ(read.getP_noct(), c.keptNoct);
        EXPECT_EQ(read.physicalFault(), nullptr);
        EXPECT_EQ(LoadNotes::take().empty(), c.fault == nullptr);
    }
}

// Each kind's "not given": a cell count of 0, as an empty CSV cell and
// thin-film datasheets leave it, and an inverter with 0 inputs.
TEST_F(OutOfRangeFileValues, NotGivenCountsLoadAsNotGiven)
{
    const PvSamples::SampleIdsListed sampleIds;
    C_PVModule module = PvSamples::module();
    module.setCellsCount(0);
    const std::string modulePath = m_Folder.file("thin-film.module.xml");
    module.saveToFile(modulePath);
    C_PVModule readModule;
    ASSERT_NO_THROW(readModule.loadFromFile(modulePath));
    EXPECT_EQ(readModule.getCellsCount(), 0);

    C_Inverter inverter = PvSamples::inverter();
    inverter.setNumberOfEntryConnectors(0.0);
    const std::string inverterPath = m_Folder.file("inputs.inverter.xml");
    inverter.saveToFile(inverterPath);
    C_Inverter readInverter;
    ASSERT_NO_THROW(readInverter.loadFromFile(inverterPath));
    EXPECT_EQ(readInverter.getNumberOfEntryConnectors(), 0.0);
    EXPECT_EQ(LoadNotes::take(), "");
}

// A bundle of 3 modules, one with a power coefficient of -1.5, one with a
// current coefficient of 3.5: the first is set aside and named with its value,
// the two others are listed, by the bundle and by the folder reader that the
// selectors list the catalogue with.
TEST_F(OutOfRangeFileValues, ABundleSetsAsideOnlyTheObjectOutOfRange)
{
    const PvSamples::SampleIdsListed sampleIds;
    C_CommercialDatabaseBundle<C_PVModule> bundle;
    bundle.m_Identifier = "Modules";
    const char* const names[] = {"Sound 300", "Hot coefficient 300", "Datasheet in mA 300"};
    for (const char* name : names)
    {
        C_PVModule module = PvSamples::module();
        module.setName(name);
        bundle.m_Objects.push_back(module);
    }
    bundle.m_Objects[1].setTemperatureCoefficient(-1.5);
    bundle.m_Objects[2].setCurrentCoefficient(3.5);
    const std::string folder = m_Folder.file("Modules");
    boost::filesystem::create_directories(folder);
    const std::string path = folder + "/three.modules.bundle";
    bundle.saveToFile(path);

    C_CommercialDatabaseBundle<C_PVModule> read;
    ASSERT_NO_THROW(read.loadFromFile(path));
    ASSERT_EQ(read.m_Objects.size(), 2u);
    EXPECT_EQ(read.m_Objects[0].getName(), "Sound 300");
    EXPECT_EQ(read.m_Objects[1].getName(), "Datasheet in mA 300");
    const std::string note = LoadNotes::take();
    EXPECT_NE(note.find(path), std::string::npos) << note;
    EXPECT_NE(note.find("Hot coefficient 300, Coeff. T (%/\xB0""C): -1.5 lies outside -1 to 1"), std::string::npos)
        << note;
    EXPECT_EQ(note.find("damaged"), std::string::npos) << note;

    std::vector<C_PVModule*> listed;
    std::vector<std::string> failures;
    C_CatalogueFolderReader<C_PVModule>::read(folder, true, listed, failures);
    EXPECT_EQ(listed.size(), 2u);
    EXPECT_TRUE(failures.empty()) << failures.front();
    for (C_PVModule* module : listed)
        delete module;
    EXPECT_NE(LoadNotes::take().find("Hot coefficient 300"), std::string::npos);

    // The check a data-server installation makes takes the bundle.
    EXPECT_NO_THROW(C_CommercialDatabaseBundle<C_PVModule>::checkFile(path));
    LoadNotes::take();
}
// The rates and the loan's period at every combination of the ends of their
// ranges, a loan taken: no economic figure becomes infinite or NaN (a
// discount rate of -100 % made the global cost infinite, a loan interest of
// 1e308 % the NPV NaN).
TEST_F(OutOfRangeFileValues, NoRateInsideItsRangeMakesAnEconomicFigureInfiniteOrNaN)
{
    const C_ValueRange inflation = ValueRanges::INFLATION_RATE;
    const C_ValueRange discount = ValueRanges::DISCOUNT_RATE;
    const C_ValueRange loanRate = ValueRanges::LOAN_RATE;
    const C_ValueRange repayment = ValueRanges::REPAYMENT_YEARS;
    for (double i : {inflation.m_Low, 0.0, inflation.m_High})
        for (double d : {discount.m_Low, 0.0, discount.m_High})
            for (double r : {loanRate.m_Low, loanRate.m_High})
                for (double n : {repayment.m_Low, repayment.m_High})
                {
                    SCOPED_TRACE("inflation " + std::to_string(i) + ", discount " + std::to_string(d) + ", loan " +
                                 std::to_string(r) + " % over " + std::to_string(n) + " years");
                    C_PVProject project(*m_Project);
                    C_EconomicParameters& economics = project.getEconomicParameters();
                    economics.setTauxInflation(i);
                    economics.setTauxActualisation(d);
                    economics.setTauxInterets(r);
                    economics.setDureeRemoursement(n);
                    economics.setMontantEmprunt(10000.0);
                    TestSupport::recomputeProject(project);
                    for (double figure : {economics.getGlobalCost(), economics.getVAN(),
                                          economics.getTauxActualisationComposite(),
                                          economics.getTauxActualisationReel()})
                        EXPECT_TRUE(std::isfinite(figure)) << figure;
                }
}

// The cell-temperature model calibrates its loss coefficient on the NOCT
// brought to the plane's tilt, U0 = 800 (1 - eta) / (Tn - 20) - 4 with
// Tn = 34 + (NOCT - 34) sqrt(2) cos(tilt) (Duffie and Beckman, 2013): at the
// ends of the NOCT range, for every efficiency the module range allows and
// every tilt, it is finite and above 0, so the cells are never colder than the
// air. An NOCT of 20 divided by 0 at a tilt of 45 degrees.
TEST_F(OutOfRangeFileValues, TheNOCTRangeKeepsTheCellTemperatureModelDefinedAtEveryTilt)
{
    EXPECT_FALSE(ValueRanges::NOCT_TEMPERATURE.contains(20.0));
    for (double noct : {ValueRanges::NOCT_TEMPERATURE.m_Low, 45.0, ValueRanges::NOCT_TEMPERATURE.m_High})
        for (double eta : {0.0, 0.2, ValueRanges::MODULE_EFFICIENCY_MAX})
            for (int degrees = 0; degrees <= 90; ++degrees)
            {
                const double cosTilt = std::cos(degrees * PI / 180.0);
                const double u0 = PVFieldProductionDetail::stillAirLossCoefficient(eta, noct, cosTilt);
                EXPECT_TRUE(std::isfinite(u0) && u0 > 0.0)
                    << "NOCT " << noct << ", efficiency " << eta << ", tilt " << degrees << ": " << u0;
            }
}

// A module at the efficiency limit on the sample project's field: a year's DC
// production stays below the light its modules receive on their plane.
TEST_F(OutOfRangeFileValues, AModuleAtItsLimitsProducesLessThanTheSunGives)
{
    C_PVProject project(*m_Project);
    C_PVField& sampleField = field(project);
    C_PVModule& module = sampleField.getPVModule();
    module.setP_STC(module.getMaximalP_STC());
    module.setP_noct(module.getMaximalP_noct());
    module.setT_uc(ValueRanges::NOCT_TEMPERATURE.m_Low);
    ASSERT_EQ(module.physicalFault(), nullptr);
    TestSupport::recomputeProject(project);
    const double modulesArea =
        module.getSurface() * sampleField.getSerialModulesCount() * sampleField.getParallelModulesCount();
    ASSERT_GT(modulesArea, 0.0);
    const double received = sampleField.getYearPlaneIrradiation() * modulesArea; // kWh
    EXPECT_GT(sampleField.getYearDCProduction(), 0.0);
    EXPECT_LT(sampleField.getYearDCProduction(), received);
}
// What the program sets itself loads back untold: the automatic cost items of
// a field of 100,000 strings of 100,000 modules of 5 kW (a peak power far
// beyond any plant), and of a module whose power is not given (-1 W).
TEST_F(OutOfRangeFileValues, AutomaticCostsLieWithinWhatTheLoadsAccept)
{
    for (double power : {ValueRanges::MODULE_POWER.m_High, -1.0})
    {
        SCOPED_TRACE(power);
        C_PVProject project(*m_Project);
        C_PVField& big = field(project);
        big.getPVModule().setWidth(4.0);
        big.getPVModule().setHeight(4.0);
        big.getPVModule().setP_STC(power);
        big.setSerialModulesCount(static_cast<int>(ValueRanges::MODULES_COUNT.m_High));
        big.setParallelModulesCount(static_cast<int>(ValueRanges::MODULES_COUNT.m_High));
        C_EconomicParameters& economics = project.getEconomicParameters();
        economics.setInstallationCostIsAuto(true);
        economics.setCablesCostIsAuto(true);
        TestSupport::recomputeProject(project);
        for (double cost : {economics.getInstallationCost(), economics.getCablesCost()})
            EXPECT_TRUE(ValueRanges::MONEY.contains(cost)) << cost;
        const std::string path = m_Folder.file("big.orventa");
        project.saveToBinaryFile(path);
        C_PVProject read;
        ASSERT_NO_THROW(read.loadFromBinaryFile(path));
        EXPECT_EQ(LoadNotes::take(), "");
    }
}
} // namespace
