// PV fields and groups bound to a project and its site: the checks against
// the project and the equipment, the regulator count, the production run on a
// site fed by a climate's default series (the field's plane put on the site
// and given back, the site's tables read as they are), the delivered charge,
// the validity counters and the mean depth of discharge.

#include "FieldPlaneTables.h"

#include "model/pv/C_PVProject.h"
#include "model/pv/PVFieldProductionRun.h"
#include "model/pv/SitePlaneTables.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/GeoStandards.h"

#include "support/ReferenceTable.h"
#include "support/TestSupport.h"

#include "FieldSamples.h"
#include "support/SolarSamples.h"
#include "support/ProgramEarth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace
{
// Gives a field what its electrical sums need. With moduleOf(250.0, 30.0, 8.0), 10 in series and 2
// strings, that is 10 x 30 = 300 V, 2 x 8 = 16 A and 20 x 250 = 5000 W, the figures several tests
// below start from.
void shape(C_PVField& field, int serial, int parallel, const C_PVModule& module)
{
    field.setPVModule(module);
    field.setSerialModulesCount(serial);
    field.setParallelModulesCount(parallel);
}

// A project whose station holds the default series of a temperate climate,
// at 45 N, and whose site stands beside it.
class BoundProject : public ::testing::Test
{
protected:
    // Runs once, before the first SetUp(), which dereferences the default Earth to build its
    // point.
    static void SetUpTestSuite()
    {
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
    }

    void SetUp() override
    {
        // A new project for each test, so nothing that one test sets reaches the next. The
        // station, the site and the group are reached through it, and references to them must not
        // outlive it.
        project.reset(new C_PVProject);
        const Geo::C_GeoPoint where(45.0 * Units::DEG_TO_RAD, 5.0 * Units::DEG_TO_RAD, 200.0, 0, Geo::WGS84_System,
                                    *Geo::C_GeoPoint::m_pDefaultEarth);
        C_MeteoStation& station = project->getMeteoStation();
        station.setTypeId(C_MeteoStation::getTypeIdFromName("SGDI"));
        TestSupport::fillStationFromClimate(station, 1, false);
        station.setGeoPoint(where);
        C_PVSite& site = project->getPVSite();
        site.setGeoPoint(where);
        // The site's own plane. Its inclination differs from those the production tests give their
        // fields, so a plane left behind after a run shows against these two values.
        site.setOrientation(0.1);
        site.setInclinaison(0.2);
        // The station and the site point at each other, and each direction is set by its own call.
        station.setPVSite(&site);
        site.setMeteoStation(&station);
        project->getEconomicParameters().setDureeAmortissment(20.0);
        // The group is bound while it is still empty. The tests then add fields and run them
        // without binding them one by one, so a field must get its project and site through the
        // group.
        group().setPVProject(project.get());
        group().setPVSite(&site);
    }

    C_PVFieldsGroup& group() { return project->getPVFields(); }

    std::unique_ptr<C_PVProject> project;
};
} // namespace

TEST_F(BoundProject, ProductionPutsTheFieldPlaneOnTheSiteAndGivesItBack)
{
    C_PVSite& site = project->getPVSite();
    // The run takes a wind speed for each of the 12 months, so there is no point in going on
    // without them.
    ASSERT_EQ(12u, project->getMeteoStation().getWindSpeedData().size());
    group().addField();
    group().addField();
    group().addField();
    // Field 0 has no tracker, field 1 follows the sun on two axes and field 2 turns in azimuth, so
    // one group run goes through three ways of getting the irradiance.
    const unsigned int tracking[3] = {0, 3, 1};
    for (int i = 0; i < 3; ++i)
    {
        C_PVField& field = group().getField(i);
        shape(field, 10, 2, moduleOf(250.0, 30.0, 8.0));
        field.setInverter(inverterOf(4000.0, 500.0, 20.0));
        field.setInvertersCount(1);
        // -0.3, -0.1 and 0.1: the planes differ from field to field, so the site has to be turned
        // anew for each one during the run.
        field.setOrientation(-0.3 + 0.2 * i);
        field.setInclinaison(0.6);
        field.setTrackingType(tracking[i]);
    }
    group().computeProduction();
    EXPECT_EQ(0.1, site.getOrientation());
    EXPECT_EQ(0.2, site.getInclinaison());

    // The run read the site's tables for the field's plane, as they are.
    const PVFieldProjectValues values = readPVFieldProjectValues(*project);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const C_PVField& field = group().getField(i);
        // The site must stand on the field's plane before its tables are read, which is what the
        // group run has to do for each field. The loop leaves the site on the last field's plane.
        site.setOrientation(field.getOrientation());
        site.setInclinaison(field.getInclinaison());
        // The second run goes to a copy, so that the group's results stay as they are for the
        // comparison.
        C_PVField expected = field;
        expected.runProduction(SitePlaneTables(site), values);
        for (int m = 0; m < 12; ++m)
            for (int h = 0; h < 24; ++h)
            {
                // Both runs do the same arithmetic on the same tables, so equality is exact.
                // ASSERT stops at the first wrong hour instead of reporting up to 288 of them.
                ASSERT_EQ(expected.getPlaneIrradianceTable()[m][h], field.getPlaneIrradianceTable()[m][h]);
                ASSERT_EQ(expected.getHourACPower(m, h), field.getHourACPower(m, h));
            }
        EXPECT_EQ(expected.getYearACProduction(), field.getYearACProduction());
        EXPECT_GT(field.getYearACProduction(), 0.0);
        EXPECT_GT(field.getSystemKCoefficient(), 0.5);
        EXPECT_LT(field.getSystemKCoefficient(), 1.0);
    }
    // Tracking planes read the masked Perez tables.
    const C_PVField& twoAxis = group().getField(1);
    // Months count from 0, so this is July at hour 12. The site now stands on field 2's plane
    // rather than field 1's, but a two-axis tracker sets its own plane, so its table is the same.
    EXPECT_EQ(site.getPerezSunPowerModel().m_MaskedTwoAxisTracking[6][12], twoAxis.getPlaneIrradianceTable()[6][12]);
    EXPECT_DOUBLE_EQ(group().getField(0).getYearACProduction() + group().getField(1).getYearACProduction() +
                         group().getField(2).getYearACProduction(),
                     group().getYearACProduction());
}

TEST_F(BoundProject, AFailedGroupRunStillGivesTheSiteItsPlane)
{
    group().addField();
    group().addField();
    // A plane unlike the site's, so that one left on the site would show as 0.5 and 0.7 below.
    group().getField(0).setOrientation(0.5);
    group().getField(0).setInclinaison(0.7);
    // Without a site this field makes the group run throw, while the field before it is properly
    // bound.
    group().getField(1).setPVSite(nullptr);
    EXPECT_THROW(group().computeProduction(), C_ZarkelException);
    EXPECT_EQ(0.1, project->getPVSite().getOrientation());
    EXPECT_EQ(0.2, project->getPVSite().getInclinaison());
}

TEST_F(BoundProject, ProjectValuesEnterTheRun)
{
    project->setMeteoUncertainty(5.0);
    project->setModulesDirt(3.0);
    project->setCaracteristicsSpreading(2.0);
    group().addField();
    C_PVField& field = group().getField(0);
    // The expected value is given to six decimals, and the tolerance is half a unit of the last
    // one.
    EXPECT_NEAR(0.665946, field.getPerformanceFactor(), 5e-7);
    const PVFieldProjectValues values = readPVFieldProjectValues(*project);
    EXPECT_EQ(20.0, values.dureeAmortissment);
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(project->getMeteoStation().getWindSpeedData()[m], values.windSpeeds[m]);

    // Charge delivered per month: AC energy x 1000 x faradic efficiency / output voltage.
    shape(field, 10, 2, moduleOf(250.0, 30.0, 8.0));
    C_Battery battery;
    battery.setFaradicEfficiency(0.8);
    field.setBattery(battery);
    project->setTypeId(3);
    project->setOutputVoltage(24.0);
    field.computeProduction();
    EXPECT_GT(field.getWinterStorageProduction(), 0.0);
    // For example, 120 kWh in a month give 120 x 1000 x 0.8 / 24 = 4000 Ah.
    for (int m = 0; m < 12; ++m)
        EXPECT_DOUBLE_EQ(field.getMonthACProduction(m) * 1000.0 * 0.8 / 24.0, field.getMonthProductionAh(m));
    // The group holds this one field, so its sum over the fields must be the same charge.
    EXPECT_DOUBLE_EQ(field.getMonthProductionAh(4), group().getMonthProductionAh(4));
    // No charge without a voltage: 0 V is refused and the charge stays as it was.
    const double charge = field.getMonthProductionAh(4);
    EXPECT_THROW(project->setOutputVoltage(0.0), C_ZarkelException);
    EXPECT_EQ(24.0, project->getOutputVoltage());
    EXPECT_EQ(charge, field.getMonthProductionAh(4));
}

// A tracker sets the plane's tilt itself: the stored tilt of the fixed plane
// changes neither the irradiance nor the cells' temperature of an elevation,
// two-axis or north-south-axis tracked field, and cells in the sun are never
// colder than the air. The azimuthal tracker keeps the stored tilt.
TEST_F(BoundProject, ATrackedFieldsCellsFollowThePlaneTheTrackerSets)
{
    group().addField();
    C_PVField& field = group().getField(0);
    shape(field, 10, 2, moduleOf(250.0, 30.0, 8.0));
    const C_PVSite& site = project->getPVSite();
    for (unsigned int tracking : {2u, 3u, 4u})
    {
        SCOPED_TRACE(tracking);
        field.setTrackingType(tracking);
        field.setInclinaison(0.0);
        field.computeProduction();
        const double flat = field.getYearDCProduction();
        // A copy and not a reference: the runs below overwrite the field's table, and a reference
        // would compare that table with itself.
        const C_PVField::MonthHourTable flatCells = field.getCellTemperatureTable();
        for (double tilt : {30.0, 60.0, 90.0})
        {
            field.setInclinaison(tilt * Units::DEG_TO_RAD);
            field.computeProduction();
            EXPECT_NEAR(flat, field.getYearDCProduction(), 1e-9 * flat) << tilt;
            for (int m = 0; m < 12; ++m)
                for (int h = 0; h < 24; ++h)
                {
                    EXPECT_NEAR(flatCells[m][h], field.getCellTemperatureTable()[m][h], 1e-9) << tilt;
                    // Hours without irradiance are left out, as nothing then heats the cells above
                    // the air.
                    if (field.getPlaneIrradianceTable()[m][h] > 0.0)
                    {
                        // The arguments go the other way round here: getAirTemperature takes the
                        // hour first, while the tables are indexed by month first. Swapping them
                        // would still compile.
                        EXPECT_GT(field.getCellTemperatureTable()[m][h], site.getAirTemperature(h, m));
                    }
                }
        }
    }
    // Azimuthal tracking turns a plane of the stored tilt: the tilt counts.
    field.setTrackingType(1);
    field.setInclinaison(0.0);
    field.computeProduction();
    const double flat = field.getYearDCProduction();
    field.setInclinaison(60.0 * Units::DEG_TO_RAD);
    field.computeProduction();
    // The two productions must lie more than 1 % apart. Without this check, a run that ignored the
    // tilt for every type of tracking would pass the loop above.
    EXPECT_GT(std::fabs(field.getYearDCProduction() - flat), 0.01 * flat);
}

TEST_F(BoundProject, ChecksAgainstTheProjectAndTheInverter)
{
    group().addField();
    C_PVField& field = group().getField(0);
    shape(field, 10, 2, moduleOf(250.0, 30.0, 8.0)); // 300 V, 16 A
    field.setInverter(inverterOf(4000.0, 300.0, 16.0));
    field.setInvertersCount(1);
    // The input voltage and the inverter's two limits equal the field's own figures, so the three
    // checks below also establish that a value at its limit passes.
    project->setInputVoltage(300.0);
    EXPECT_TRUE(field.checkInputVoltage());
    EXPECT_TRUE(field.checkInverterVoltage());
    EXPECT_TRUE(field.checkInverterCurrent());

    project->setInputVoltage(299.0);
    // getInverter() gives access to the field's own inverter, which is changed in place. 299 V
    // lies just under the field's 300 V, and 15.9 A just under its 16 A.
    field.getInverter().setMaximumInputVoltage(299.0);
    field.getInverter().setMaximumInputCurrent(15.9);
    EXPECT_FALSE(field.checkInputVoltage());
    EXPECT_FALSE(field.checkInverterVoltage());
    EXPECT_FALSE(field.checkInverterCurrent());

    // Two inverters share the current.
    field.setInvertersCount(2);
    // 16 A / 2 = 8 A for each inverter, well under 15.9 A.
    EXPECT_TRUE(field.checkInverterCurrent());
    // No inverter: an infinite share fails; so does a current of no string,
    // or one the module does not give: no inverter takes any current.
    field.setInvertersCount(0);
    EXPECT_FALSE(field.checkInverterCurrent());
    // Now 0 A over 0 inverters. As a division that is not a number, and it must not count as a
    // current within the limit.
    field.setParallelModulesCount(0);
    EXPECT_FALSE(field.checkInverterCurrent());
    field.setParallelModulesCount(2);
    // By plain division, -16 A over 0 inverters would be minus infinity, which lies below any
    // limit. Comparing the share with the limit is therefore not enough to refuse it.
    field.getPVModule().setI_pmax(-1.0);
    EXPECT_FALSE(field.checkInverterCurrent());
    field.getPVModule().setI_pmax(8.0);
    // An inverter limit not given as a number fails.
    field.setInvertersCount(1);
    // Comparisons with NaN are false, so the check has to ask whether the voltage lies within the
    // limit; asking whether it exceeds the limit would let this inverter through.
    field.getInverter().setMaximumInputVoltage(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(field.checkInverterVoltage());

    // DC output: the inverter checks pass whatever the inverter.
    project->setOutputCurrentType(1);
    // No inverter, and a voltage limit that is still NaN: both were refused above, and both must
    // pass now.
    field.setInvertersCount(0);
    EXPECT_TRUE(field.checkInverterVoltage());
    EXPECT_TRUE(field.checkInverterCurrent());
}

TEST_F(BoundProject, RegulatorsCount)
{
    group().addField();
    C_PVField& field = group().getField(0);
    shape(field, 10, 3, moduleOf(250.0, 30.0, 8.0));
    C_Regulator regulator;
    regulator.setNominalCurrent(10.0);
    field.setRegulator(regulator);
    struct Case
    {
        unsigned int typeId;
        double rating;
        int expected;
    };
    // Three strings of 8 A give 24 A. 24 / 10 = 2.4 is rounded up to 3, while 24 / 24 and 24 / 8
    // give exactly 1 and 3, with no spare regulator. Project types 0 and 1 take none, and a rating
    // of -1 or 0 gives 0 instead of a meaningless quotient.
    const Case cases[] = {{2, 10.0, 3}, {3, 10.0, 3}, {3, 24.0, 1}, {3, 8.0, 3}, {0, 10.0, 0},
                          {1, 10.0, 0}, {3, -1.0, 0}, {3, 0.0, 0}};
    for (const Case& c : cases)
    {
        project->setTypeId(c.typeId);
        field.getRegulator().setNominalCurrent(c.rating);
        EXPECT_EQ(c.expected, field.computeRegulatorsCount()) << "type " << c.typeId << ", " << c.rating << " A";
    }
    C_PVField unbound = field;
    unbound.setPVProject(nullptr);
    EXPECT_EQ(0, unbound.computeRegulatorsCount());
}

TEST_F(BoundProject, ValidityCounters)
{
    // Peak power 5000 W each; inverter powers giving ratios 0.7, 1.1, 0.69, 1.11.
    const double nominal[4] = {3500.0, 5500.0, 3450.0, 5550.0};
    for (int i = 0; i < 4; ++i)
    {
        group().addField();
        C_PVField& field = group().getField(i);
        shape(field, 10, 2, moduleOf(250.0, 30.0, 8.0));
        // Each field gives 300 V and 16 A. The voltage limit is 400 V for the first three and 200
        // V for the last, the current limit 20 A for the first two and 10 A for the others: 3
        // fields pass on voltage and 2 on current.
        field.setInverter(inverterOf(nominal[i], i < 3 ? 400.0 : 200.0, i < 2 ? 20.0 : 10.0));
        field.setInvertersCount(1);
    }
    project->setInputVoltage(600.0);
    // 3500 / 5000 = 0.7 and 5500 / 5000 = 1.1 count, so both ends belong to the valid range; 0.69
    // and 1.11 fall just outside.
    EXPECT_EQ(2u, group().getValidPowerRatioFieldsCount());
    EXPECT_EQ(4u, group().getInputVoltageValidFieldsCount());
    EXPECT_EQ(3u, group().getInverterVoltageValidFieldsCount());
    EXPECT_EQ(2u, group().getInverterCurrentValidFieldsCount());

    project->setOutputCurrentType(1);
    // With direct current output the inverter no longer matters, so the fields refused above count
    // as well.
    EXPECT_EQ(4u, group().getValidPowerRatioFieldsCount());
    EXPECT_EQ(4u, group().getInverterVoltageValidFieldsCount());
    EXPECT_EQ(4u, group().getInverterCurrentValidFieldsCount());
}

TEST_F(BoundProject, MeanDepthOfDischarge)
{
    group().addField();
    group().addField();
    shape(group().getField(0), 10, 2, moduleOf(250.0, 30.0, 8.0)); // 5000 W
    shape(group().getField(1), 5, 2, moduleOf(150.0, 30.0, 8.0));  // 1500 W
    group().getField(0).getBattery().setUnloadDeepness(0.6);
    group().getField(1).getBattery().setUnloadDeepness(0.8);
    project->setTypeId(3);
    // The depths are weighted by peak power: (3000 + 1200) / 6500 is about 0.646, where a plain
    // mean would give 0.7.
    EXPECT_DOUBLE_EQ((0.6 * 5000.0 + 0.8 * 1500.0) / 6500.0, group().getMeanUnloadDeepness());
    project->setTypeId(2);
    // For this project type the result is 0.9 whatever the batteries hold, here 0.6 and 0.8.
    EXPECT_EQ(0.9, group().getMeanUnloadDeepness());
    // No peak power: 0 rather than an undefined ratio.
    project->setTypeId(3);
    group().getField(0).setParallelModulesCount(0);
    group().getField(1).setParallelModulesCount(0);
    EXPECT_EQ(0.0, group().getMeanUnloadDeepness());
}

namespace
{
// The plane of the fields checked on the fixture site.
const double FIXTURE_ORIENTATION = -0.3;
// The reference tables were computed for this plane, so changing either angle calls for new
// reference files.
const double FIXTURE_INCLINAISON = 0.6;

// Fields of tests/reference/pv/field_production.py (FIXTURE_CASES) and the
// project values each one runs with.
struct FixtureCase
{
    // The rows of FIXTURE_CASES are filled by position, so the members must stay in the order of
    // the columns. A member added in the middle would shift the values after it, and numbers may
    // convert without an error.
    double power, area, noctPower, noct, k;
    int serial, parallel;
    double nominal, maxEfficiency, europeanEfficiency;
    int inverters;
    double ventilation;
    unsigned int tracking, typeId;
    double faradic, decrease, period, uncertainty, dirt, spreading;
};
// The order of the rows matters: the index is the case number in the hours file and the row in the
// years file. The first and the last case differ only in tracking type and project type.
const FixtureCase FIXTURE_CASES[] = {
    {250, 1.6, 182, 45, -0.45, 10, 2, 4000, 95, 94, 1, 0.3, 0, 0, 0.8, 0.03, 20, 5, 3, 2},
    {300, 1.7, 220, 47, -0.4, 8, 3, 3000, 96, 95, 2, 0.8, 3, 3, 0.8, 0.01, 25, 4, 2, 1},
    {250, 1.6, 182, 45, -0.45, 10, 2, 4000, 95, 94, 1, 0.3, 1, 3, 0.8, 0.03, 20, 5, 3, 2},
};
} // namespace

TEST_F(BoundProject, ProductionOnTheFixtureSiteMatchesTheIndependentComputation)
{
    C_PVSite& site = project->getPVSite();
    // The site's tables agree with the independent computation of the fixture
    // site (tests/reference/pv/fixture_site_tables.py) that the production
    // reference starts from.
    {
        const TestSupport::ReferenceTable exported("pv/fixture_site_tables.tsv");
        ASSERT_EQ(288u, exported.size());
        // The site has to stand on the fixture plane before its tables are read for the direct and
        // diffuse values.
        site.setOrientation(FIXTURE_ORIENTATION);
        site.setInclinaison(FIXTURE_INCLINAISON);
        const SitePlaneTables tables(site);
        for (std::size_t i = 0; i < exported.size(); ++i)
        {
            const int m = static_cast<int>(exported(i, "month"));
            const int h = static_cast<int>(exported(i, "hour"));
            // The relative part governs large values. The absolute part serves hours whose
            // expected value is 0, where a relative tolerance alone would allow no rounding at
            // all.
            const auto near = [](double expected, double actual) {
                return std::fabs(expected - actual) <= 1e-9 * std::fabs(expected) + 1e-9;
            };
            ASSERT_TRUE(near(exported(i, "direct"), tables.getPlaneDirectIrradiation(m, h))) << m << " " << h;
            ASSERT_TRUE(near(exported(i, "diffuse"), tables.getPlaneDiffuseIrradiation(m, h))) << m << " " << h;
            ASSERT_TRUE(near(exported(i, "track3"), tables.getTrackerPlaneIrradiation(3, m, h))) << m << " " << h;
            for (unsigned int kind = 1; kind <= 4; ++kind)
                ASSERT_TRUE(near(exported(i, "tilt" + std::to_string(kind)), tables.getTrackerCosTilt(kind, m, h)))
                    << kind << " " << m << " " << h;
        }
        // Back to the site's own plane, so that the runs below have to put the field's plane on
        // the site themselves and the last two checks can see it given back.
        site.setOrientation(0.1);
        site.setInclinaison(0.2);
    }
    const TestSupport::ReferenceTable hours("pv/fixture_production_hours.tsv");
    const TestSupport::ReferenceTable years("pv/fixture_production_years.tsv");
    // The loop below reads rows 0 to 2 of this table, so their number is settled first.
    ASSERT_EQ(3u, years.size());
    group().addField();
    // One field serves all three cases. Every member of FixtureCase is set again in each round, so
    // nothing of the case before enters the next run.
    C_PVField& field = group().getField(0);
    for (std::size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const FixtureCase& c = FIXTURE_CASES[i];
        C_PVModule module;
        module.setP_STC(c.power);
        module.setSurface(c.area);
        module.setP_noct(c.noctPower);
        module.setT_uc(c.noct);
        module.setTemperatureCoefficient(c.k);
        shape(field, c.serial, c.parallel, module);
        C_Inverter inverter;
        inverter.setNominalPower(c.nominal);
        inverter.setMaximumEfficiency(c.maxEfficiency);
        inverter.setEuropeanEfficiency(c.europeanEfficiency);
        field.setInverter(inverter);
        field.setInvertersCount(c.inverters);
        field.getBattery().setFaradicEfficiency(c.faradic);
        field.setModulesBackfaceVentilationCoefficient(c.ventilation);
        field.setTrackingType(c.tracking);
        field.setPerYearModulePerformanceDecreaseCoefficient(c.decrease);
        field.setOrientation(FIXTURE_ORIENTATION);
        field.setInclinaison(FIXTURE_INCLINAISON);
        // The run reads the project's values when it starts, so they have to be set before
        // computeProduction().
        project->setTypeId(c.typeId);
        project->setMeteoUncertainty(c.uncertainty);
        project->setModulesDirt(c.dirt);
        project->setCaracteristicsSpreading(c.spreading);
        project->getEconomicParameters().setDureeAmortissment(c.period);
        field.computeProduction();

        for (std::size_t r = 0; r < hours.size(); ++r)
        {
            // The hours file holds the rows of all the cases together; those of the others are
            // passed over.
            if (static_cast<std::size_t>(hours(r, "case")) != i)
                continue;
            const int m = static_cast<int>(hours(r, "month"));
            const int h = static_cast<int>(hours(r, "hour"));
            // Relative above 1 and a fixed 1e-9 below it, so hours with a value of 0 still leave
            // room for rounding.
            const auto tolerance = [](double v) { return 1e-9 * std::max(1.0, std::fabs(v)); };
            EXPECT_NEAR(hours(r, "G"), field.getPlaneIrradianceTable()[m][h], tolerance(hours(r, "G"))) << m << " " << h;
            EXPECT_NEAR(hours(r, "Tc"), field.getCellTemperatureTable()[m][h], tolerance(hours(r, "Tc")));
            EXPECT_NEAR(hours(r, "Pdc"), field.getHourDCPower(m, h), tolerance(hours(r, "Pdc")));
            EXPECT_NEAR(hours(r, "Pac"), field.getHourACPower(m, h), tolerance(hours(r, "Pac")));
            EXPECT_NEAR(hours(r, "Pst"), field.getHourStoragePowerTable()[m][h], tolerance(hours(r, "Pst")));
        }
        EXPECT_NEAR(years(i, "G"), field.getYearPlaneIrradiation(), 1e-9 * years(i, "G"));
        EXPECT_NEAR(years(i, "DC"), field.getYearDCProduction(), 1e-9 * years(i, "DC"));
        EXPECT_NEAR(years(i, "AC"), field.getYearACProduction(), 1e-9 * years(i, "AC"));
        // The floor of 1 keeps the tolerance above zero should the winter production of a case be
        // 0.
        EXPECT_NEAR(years(i, "winter"), field.getWinterStorageProduction(), 1e-9 * std::max(1.0, years(i, "winter")));
        EXPECT_NEAR(years(i, "K"), field.getSystemKCoefficient(), 1e-12);
    }
    EXPECT_EQ(0.1, site.getOrientation());
    EXPECT_EQ(0.2, site.getInclinaison());
}

TEST(C_PVFieldBinding, UnboundFieldsAndGroupsSayWhatIsMissing)
{
    C_PVField field;
    EXPECT_THROW(field.computeProduction(), C_ZarkelException);
    EXPECT_THROW(field.checkInputVoltage(), C_ZarkelException);
    EXPECT_THROW(field.getPerformanceFactor(), C_ZarkelException);
    // Unlike the calls above, this one answers 0 without a project instead of throwing.
    EXPECT_EQ(0, field.computeRegulatorsCount());
    C_PVFieldsGroup group;
    // An empty group has no field to check, so the missing project does not matter yet. Once a
    // field is added, the same call throws.
    EXPECT_EQ(0u, group.getValidPowerRatioFieldsCount());
    group.addField();
    EXPECT_THROW(group.computeProduction(), C_ZarkelException);
    EXPECT_THROW(group.getValidPowerRatioFieldsCount(), C_ZarkelException);
    EXPECT_THROW(group.getMeanUnloadDeepness(), C_ZarkelException);
}
