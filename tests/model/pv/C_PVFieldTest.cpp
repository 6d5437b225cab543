// The PV field's data model: defaults, module area, copies, assignment,
// equality and the sizing values.

#include "model/pv/C_PVField.h"

#include "foundation/C_ZarkelException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
// Sets only the four figures the tests work with. The defaults of 30 V and 8 A per module let a
// caller interested in power and area alone leave them out.
C_PVModule moduleOf(double power, double surface, double vmax = 30.0, double imax = 8.0)
{
    C_PVModule module;
    module.setP_STC(power);
    module.setSurface(surface);
    module.setV_pmax(vmax);
    module.setI_pmax(imax);
    return module;
}

// The module goes in first and the counts after it, so the last setter refreshes the field's
// stored area with all three inputs known: 10 x 2 modules of 1.6 m² end at 32 m².
C_PVField fieldOf(int serial, int parallel, const C_PVModule& module)
{
    C_PVField field;
    field.setPVModule(module);
    field.setSerialModulesCount(serial);
    field.setParallelModulesCount(parallel);
    return field;
}

// Gives the power of one inverter. How many of them the field has is a value of the field itself,
// set apart with setInvertersCount.
C_Inverter inverterOf(double nominal)
{
    C_Inverter inverter;
    inverter.setNominalPower(nominal);
    return inverter;
}
} // namespace

// A field can be read right after construction: counts and angles are zero and the serial counts
// are left on automatic. Exact comparison is right here, as the defaults are stored constants and
// not computed values.
TEST(C_PVField, NewFieldHoldsTheDefaults)
{
    const C_PVField field;
    EXPECT_EQ("New Field", field.getName());
    EXPECT_EQ(0u, field.getTypeId());
    EXPECT_EQ(0u, field.getManufacturerId());
    EXPECT_EQ("", field.getComment());
    EXPECT_EQ(10.0, field.getFieldWidth());
    EXPECT_EQ(20.0, field.getFieldLength());
    EXPECT_EQ(0.03, field.getPerYearModulePerformanceDecreaseCoefficient());
    EXPECT_TRUE(field.getSerialWiringIsTowardWidth());
    EXPECT_TRUE(field.getSerialModulesCountAuto());
    EXPECT_TRUE(field.getSerialBatteriesCountAuto());
    EXPECT_FALSE(field.getIsLandscapeOriented());
    EXPECT_EQ(0u, field.getTrackingType());
    EXPECT_EQ(0, field.getSerialModulesCount());
    EXPECT_EQ(0, field.getParallelModulesCount());
    EXPECT_EQ(0, field.getInvertersCount());
    EXPECT_EQ(0, field.getBatteriesCount());
    EXPECT_EQ(0, field.getSerialBatteriesCount());
    EXPECT_EQ(0, field.getParallelBatteriesCount());
    EXPECT_EQ(0.0, field.getModulesSurface());
    EXPECT_EQ(0.0, field.getOrientation());
    EXPECT_EQ(0.0, field.getInclinaison());
    // A new field is bound to no site and no project. Both links are given from outside, by the
    // setters or by an assignment.
    EXPECT_EQ(nullptr, field.getPVSite());
    EXPECT_FALSE(field.hasPVProject());
    EXPECT_TRUE(field.getPVModule() == C_PVModule());
    EXPECT_TRUE(field.getInverter() == C_Inverter());
    // The production tables read 0 in all 12 x 24 cells before a run, so a total formed over a
    // field that has not been run adds nothing instead of an undefined value.
    for (int m = 0; m < 12; ++m)
    {
        EXPECT_EQ(0.0, field.getMonthACProduction(m));
        for (int h = 0; h < 24; ++h)
            EXPECT_EQ(0.0, field.getHourDCPower(m, h));
    }
    EXPECT_EQ(0.0, field.getYearACProduction());
    EXPECT_EQ(0.0, field.getSystemKCoefficient());
}

// The stored tilt is the fixed plane's (a tracker sets its own): 0 to 90
// degrees. A value outside is refused, the field keeps the tilt it had.
TEST(C_PVField, TheTiltLiesBetweenZeroAndNinetyDegrees)
{
    // The field keeps its angles in radians, so the degrees of the cases are converted before each
    // call.
    const double degree = M_PI / 180.0;
    C_PVField field;
    field.setInclinaison(30.0 * degree);
    // The first two values lie half a degree beyond each end. NaN needs its own case because it
    // fails both "below 0" and "above 90": a check made of those two comparisons alone would let
    // it through.
    for (double tilt : {-0.5 * degree, 90.5 * degree, 120.0 * degree, M_PI, std::nan(""),
                        std::numeric_limits<double>::infinity()})
    {
        try
        {
            field.setInclinaison(tilt);
            // Reached only if the setter returned without throwing. The failure is not fatal, so
            // the remaining tilts are still tried.
            ADD_FAILURE() << tilt << " taken";
        }
        catch (const C_ZarkelException& e)
        {
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means that the message begins with this text. What follows the colon is left open.
            EXPECT_EQ(0u, std::string(e.what()).rfind("The tilt of a field must lie between 0 and 90 degrees : ", 0))
                << e.what();
        }
        // The refusal must come before the tilt is stored. Otherwise the 30 degrees set before the
        // loop would be lost although the caller got an exception.
        EXPECT_EQ(30.0 * degree, field.getInclinaison());
    }
    // The ends, as a slider in degrees gives them.
    for (double degrees : {0.0, 90.0})
    {
        field.setInclinaison(degrees * degree);
        EXPECT_EQ(degrees * degree, field.getInclinaison());
    }
    // The right angle computed a second way, without the conversion factor. The upper bound
    // belongs to the range and must take this value too.
    field.setInclinaison(M_PI / 2.0);
    EXPECT_EQ(M_PI / 2.0, field.getInclinaison());
}

TEST(C_PVField, ModuleAreaFollowsTheCountsAndTheModule)
{
    C_PVField field;
    field.setPVModule(moduleOf(250.0, 1.6));
    field.setSerialModulesCount(10);
    field.setParallelModulesCount(2);
    EXPECT_DOUBLE_EQ(32.0, field.getModulesSurface());
    EXPECT_EQ(20, field.getModulesCount());

    // Replacing the module renews the area with the counts already there: 20 x 2.0 = 40 m².
    field.setPVModule(moduleOf(250.0, 2.0));
    EXPECT_DOUBLE_EQ(40.0, field.getModulesSurface());

    // A change made through the getter leaves the area until the next update.
    field.getPVModule().setSurface(3.0);
    EXPECT_DOUBLE_EQ(40.0, field.getModulesSurface());
    // The count is 2 already, yet the call must still recompute: 20 x 3.0 = 60 m². A setter that
    // returned early on an unchanged value would leave the area at 40.
    field.setParallelModulesCount(2);
    EXPECT_DOUBLE_EQ(60.0, field.getModulesSurface());
}

// The fields differ in both counts and in their module and are still equal once they share a name;
// a different type id is enough to part them. Equality therefore does not tell whether two fields
// would produce the same.
TEST(C_PVField, EqualityComparesTheCatalogueIdentityOnly)
{
    C_PVField a = fieldOf(10, 2, moduleOf(250.0, 1.6));
    C_PVField b = fieldOf(3, 1, moduleOf(100.0, 1.0));
    a.setName("Roof");
    b.setName("Roof");
    EXPECT_TRUE(a == b);
    b.setTypeId(1);
    EXPECT_FALSE(a == b);
}

TEST(C_PVField, AssignmentCarriesParametersAndLinks)
{
    // The values set here differ from a new field's, so a member left out of the assignment would
    // show its default in the target.
    C_PVField source = fieldOf(10, 2, moduleOf(250.0, 1.6));
    source.setName("South roof");
    source.setComment("comment");
    source.setOrientation(0.3);
    source.setInclinaison(0.5);
    source.setTrackingType(3);
    source.setInvertersCount(2);
    source.setBatteriesCount(4);
    source.setSerialBatteriesCount(2);
    source.setParallelBatteriesCount(2);
    source.setFieldWidth(7.0);
    source.setModulesBackfaceVentilationCoefficient(0.4);
    source.setSerialModulesCountAuto(false);
    // The addresses of two local integers stand in for a site and a project. They are compared but
    // not followed, which holds only as long as the field's setters, copies and destructor treat
    // the links as plain pointers it does not own.
    int siteToken = 0, projectToken = 0;
    source.setPVSite(reinterpret_cast<C_PVSite*>(&siteToken));
    source.setPVProject(reinterpret_cast<C_PVProject*>(&projectToken));

    C_PVField target;
    target = source;
    EXPECT_TRUE(target == source);
    EXPECT_EQ("comment", target.getComment());
    EXPECT_EQ(0.3, target.getOrientation());
    EXPECT_EQ(0.5, target.getInclinaison());
    EXPECT_EQ(3u, target.getTrackingType());
    EXPECT_EQ(2, target.getInvertersCount());
    EXPECT_EQ(4, target.getBatteriesCount());
    EXPECT_EQ(7.0, target.getFieldWidth());
    EXPECT_EQ(0.4, target.getModulesBackfaceVentilationCoefficient());
    EXPECT_FALSE(target.getSerialModulesCountAuto());
    // 10 x 2 x 1.6: the stored area comes along with the counts and the module, without a setter
    // being called on the target.
    EXPECT_DOUBLE_EQ(32.0, target.getModulesSurface());
    EXPECT_EQ(source.getPVSite(), target.getPVSite());
    EXPECT_EQ(source.getPVProject(), target.getPVProject());

    // Self-assignment must leave the object whole. An operator that cleared the target before
    // reading the source would lose the comment and the links here.
    C_PVField self = source;
    self = self;
    EXPECT_EQ("comment", self.getComment());
    EXPECT_EQ(source.getPVSite(), self.getPVSite());
}

// Modules in series add their voltage and strings in parallel add their current: 10 x 30 V = 300
// V, 2 x 8 A = 16 A, and 20 x 250 W = 5000 W.
TEST(C_PVField, SizingValues)
{
    C_PVField field = fieldOf(10, 2, moduleOf(250.0, 1.6, 30.0, 8.0));
    EXPECT_DOUBLE_EQ(5000.0, field.getPeakPower());
    EXPECT_DOUBLE_EQ(300.0, field.getMaxPowerVoltage());
    EXPECT_DOUBLE_EQ(16.0, field.getMaxPowerCurrent());

    field.setFieldToInverterCableLength(20.0);
    EXPECT_NEAR(4.5056, field.getCableLosses(), 1e-12);

    field.setInverter(inverterOf(4000.0));
    field.setInvertersCount(1);
    // The ratio is inverter power over peak power, 1 x 4000 / 5000, so a value under 1 means that
    // the inverters are smaller than the modules' peak.
    EXPECT_DOUBLE_EQ(0.8, field.getPowerRatio());
}

// The current of a field comes from the modules it has: two strings of 8 A
// modules carry 16 A whatever their length, strings of no module carry none.
// Its voltages are the modules in series' (none: 0 V).
TEST(C_PVField, StringsOfNoModuleCarryNoCurrent)
{
    // The two zero cases are not alike. With 0 in series, 2 x 8 A would wrongly give 16 A, so the
    // current has to look at the serial count too. With 0 in parallel, the voltage stays at 10 x
    // 30 V, as it depends on the string length alone.
    const struct
    {
        int serial;
        int parallel;
        double current; // A
        double voltage; // V
    } cases[] = {{10, 2, 16.0, 300.0}, {1, 2, 16.0, 30.0}, {1, 1, 8.0, 30.0}, {0, 2, 0.0, 0.0}, {10, 0, 0.0, 300.0},
                 {0, 0, 0.0, 0.0}};
    for (const auto& c : cases)
    {
        const C_PVField field = fieldOf(c.serial, c.parallel, moduleOf(250.0, 1.6, 30.0, 8.0));
        EXPECT_DOUBLE_EQ(field.getMaxPowerCurrent(), c.current) << c.serial << " x " << c.parallel;
        EXPECT_DOUBLE_EQ(field.getMaxPowerVoltage(), c.voltage) << c.serial << " x " << c.parallel;
        // Production needs both counts above zero, which is the same condition as for a current
        // above zero in these cases.
        EXPECT_EQ(field.producesSomething(), c.serial > 0 && c.parallel > 0) << c.serial << " x " << c.parallel;
    }
}

// In the cases below, x is the count that would give a ratio of exactly 0.9, that is 0.9 x peak
// power / nominal power. The whole numbers on both sides of x are the candidates, and the one
// whose ratio lies nearer to 0.9 wins.
TEST(C_PVField, OptimalInvertersCountIsTheOneNearestNinetyPercent)
{
    struct Case
    {
        double modulePower;
        int serial, parallel;
        double nominal;
        unsigned int expected;
    };
    // First case: 0.9 x 5000 / 4000 = 1.125, so 1 or 2 inverters; 0.8 is 0.1 away and 1.6 is 0.7
    // away, which gives 1. Usable powers give at least 1, unusable ones give 0. In the last case x
    // is about 4.5e303: it must be limited before the conversion, as turning a double beyond the
    // range of unsigned int into one is undefined.
    const Case cases[] = {
        {250.0, 10, 2, 4000.0, 1}, // x = 1.125: ratios 0.8 and 1.6
        {250.0, 10, 2, 2000.0, 2}, // x = 2.25: ratios 0.8 and 1.2
        {250.0, 10, 2, 5000.0, 1}, // x = 0.9: the lower count is 0
        {100.0, 10, 1, 500.0, 2},  // x = 1.8: ratios 0.5 and 1.0, the upper is strictly nearer
        {250.0, 10, 2, 1.0e9, 1},  // x tiny: one inverter
        {250.0, 0, 2, 4000.0, 0},  // no peak power
        {250.0, 10, 2, 0.0, 0},    // no inverter power
        {250.0, 10, 2, -1.0, 0},   // inverter power not given
        {-1.0, 10, 2, 4000.0, 0},  // module power not given
        {250.0, 10, 2, std::numeric_limits<double>::quiet_NaN(), 0},
        {250.0, 10, 2, 1.0e-300, std::numeric_limits<unsigned int>::max()},
    };
    for (const Case& c : cases)
    {
        C_PVField field = fieldOf(c.serial, c.parallel, moduleOf(c.modulePower, 1.6));
        field.setInverter(inverterOf(c.nominal));
        EXPECT_EQ(c.expected, field.computeOptimalInvertersCount())
            << c.modulePower << " W x " << c.serial << " x " << c.parallel << ", inverter " << c.nominal;
    }
}

// With no module in series the peak power is 0 and becomes a divisor: 4000 / 0 would be infinite
// and a production of 0 over it NaN. Both would fail the comparisons with 0.0, so the zero has to
// be caught before dividing.
TEST(C_PVField, ZeroPeakPowerGivesZeroRatioAndLosses)
{
    C_PVField field = fieldOf(0, 2, moduleOf(250.0, 1.6));
    field.setInverter(inverterOf(4000.0));
    field.setInvertersCount(1);
    field.setFieldToInverterCableLength(20.0);
    EXPECT_EQ(0.0, field.getPeakPower());
    EXPECT_EQ(0.0, field.getPowerRatio());
    EXPECT_EQ(0.0, field.getCableLosses());
    EXPECT_EQ(0.0, field.getMonthDCSpecificProduction(0));
    EXPECT_EQ(0.0, field.getMonthACSpecificProduction(0));
}

// A module that does not give its STC power (not given, -1; 0; not a number)
// gives the field no power: no peak power, and so no ratio, no cable losses
// and no inverter count, rather than the negative figures its -1 would make.
TEST(C_PVField, AModuleThatGivesNoPowerGivesTheFieldNone)
{
    // Unguarded, -250 W would give a peak of -5000 W and a ratio of -0.8. NaN is not caught by a
    // test for "zero or less", so the power has to be accepted as above zero, not refused as below
    // it.
    for (double power : {-1.0, 0.0, std::numeric_limits<double>::quiet_NaN(), -250.0})
    {
        C_PVField field = fieldOf(10, 2, moduleOf(power, 1.6));
        field.setInverter(inverterOf(4000.0));
        field.setInvertersCount(1);
        field.setFieldToInverterCableLength(20.0);
        EXPECT_FALSE(field.hasModulePower()) << power;
        EXPECT_EQ(0.0, field.getPeakPower()) << power;
        EXPECT_EQ(0.0, field.getPowerRatio()) << power;
        EXPECT_EQ(0.0, field.getCableLosses()) << power;
        EXPECT_EQ(0u, field.computeOptimalInvertersCount()) << power;
    }
    // The limit is zero itself and not some plausible smallest module: half a watt is a given
    // power.
    EXPECT_TRUE(fieldOf(10, 2, moduleOf(0.5, 1.6)).hasModulePower());
}
