// The counts of a field's equipment and their products, for every count the
// field editor and a load accept (up to 100,000 modules in series and 100,000
// strings): the module count, the peak power, the module area and the group's
// totals are formed without wrapping, the figures drawn from them (specific
// production, system K coefficient) do not depend on how many modules share
// the same sun, and an inverter count beyond its range is taken at its limit
// and told when a project is opened.

#include "catalogue/LoadNotes.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"

#include "support/ProjectSamples.h"
#include "support/TestSupport.h"
#include "support/ProgramEarth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
C_PVField fieldOf(int serial, int parallel)
{
    C_PVField field;
    field.setPVModule(TestSupport::jinkoJKM335M72());
    field.setSerialModulesCount(serial);
    field.setParallelModulesCount(parallel);
    return field;
}

class FieldCounts : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
    }
};
} // namespace

TEST_F(FieldCounts, ModuleCountPeakPowerAndAreaAreTheProductsOfTheCounts)
{
    struct Case
    {
        int serial;
        int parallel;
        // The products worked out by hand.
        long long modules;
        double peakPower; // W: 334.85 x modules
        double surface;   // m2: 1.835 x modules
    };
    const Case cases[] = {
        {18, 2, 36LL, 12054.6, 66.06},
        // The largest square below 2^31 (46,340^2 = 2,147,395,600).
        {46340, 46340, 2147395600LL, 719055416660.0, 3940470926.0},
        // The first one above: an int product would wrap to -2,147,479,015.
        {46341, 46341, 2147488281LL, 719086450892.85, 3940640995.635},
        // The largest field the editor accepts.
        {100000, 100000, 10000000000LL, 3348500000000.0, 18350000000.0},
        {100000, 1, 100000LL, 33485000.0, 183500.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.serial) + " x " + std::to_string(c.parallel));
        const C_PVField field = fieldOf(c.serial, c.parallel);
        EXPECT_EQ(field.getModulesCount(), c.modules);
        EXPECT_DOUBLE_EQ(field.getPeakPower(), c.peakPower);
        EXPECT_DOUBLE_EQ(field.getModulesSurface(), c.surface);
    }

    // The group adds the fields' counts: 10,000,000,000 + 2,147,488,281.
    C_PVFieldsGroup group;
    group.addField();
    group.addField();
    group.getField(0) = fieldOf(100000, 100000);
    group.getField(1) = fieldOf(46341, 46341);
    EXPECT_EQ(group.getModulesCount(), 12147488281LL);
    EXPECT_DOUBLE_EQ(group.getPeakPower(), 3348500000000.0 + 719086450892.85);
}

// The same module under the same sun produces the same energy per kWp and the
// same share of the sun's energy, one module or ten thousand million: a DC
// output, where no inverter count enters, compares them directly.
TEST_F(FieldCounts, SpecificProductionAndKCoefficientDoNotDependOnTheCounts)
{
    auto project = TestSupport::makeSampleProject(1);
    project->setOutputCurrentType(1);
    C_PVField& field = project->getPVFields().getField(0);

    auto figuresOf = [&](int serial, int parallel) {
        field.setSerialModulesCount(serial);
        field.setParallelModulesCount(parallel);
        TestSupport::recomputeProject(*project);
        const C_PVFieldsGroup& group = project->getPVFields();
        return std::make_pair(group.getYearDCProduction() * 1000.0 / group.getPeakPower(),
                              group.getSystemKCoefficient());
    };
    const auto one = figuresOf(1, 1);
    ASSERT_GT(one.first, 500.0);
    ASSERT_LT(one.first, 2500.0);
    ASSERT_GT(one.second, 0.5);
    ASSERT_LT(one.second, 1.0);
    for (const auto& counts : {std::make_pair(46341, 46341), std::make_pair(100000, 100000)})
    {
        SCOPED_TRACE(std::to_string(counts.first) + " x " + std::to_string(counts.second));
        const auto many = figuresOf(counts.first, counts.second);
        EXPECT_NEAR(many.first, one.first, one.first * 1e-9);
        EXPECT_NEAR(many.second, one.second, one.second * 1e-9);
    }
}

TEST_F(FieldCounts, ARegulatorOfNextToNoCurrentGivesTheLargestCountAnIntHolds)
{
    auto project = TestSupport::makeSampleProject(1);
    project->setTypeId(2);
    C_PVField& field = project->getPVFields().getField(0);
    field.setParallelModulesCount(100000);
    field.getRegulator().setNominalCurrent(1e-9);
    // ceil(I_mp / 1e-9 A x 100,000 strings) is about 8e14 regulators.
    EXPECT_EQ(field.computeRegulatorsCount(), std::numeric_limits<int>::max());
}

// The counts of a field as a project file gives them: the largest count the
// field editor takes (100,000 modules in series, strings, inverters) opens
// as saved, without a word; one more, or two thousand million inverters (the
// count an earlier version accepted), opens at that largest count, told as
// any value out of its range. The figures are then computed from the count
// taken.
TEST_F(FieldCounts, ACountAtItsLimitOpensAsSavedOneBeyondIsTakenAtTheLimitAndTold)
{
    const struct
    {
        const char* name;
        void (C_PVField::*set)(int);
        int (C_PVField::*get)() const;
        int saved;
        int opened;
        const char* told; // the count read, as the note names it
    } cases[] = {
        {"inverters at the limit", &C_PVField::setInvertersCount, &C_PVField::getInvertersCount, 100000, 100000, ""},
        {"inverters one beyond", &C_PVField::setInvertersCount, &C_PVField::getInvertersCount, 100001, 100000,
         "100,001"},
        {"two thousand million inverters", &C_PVField::setInvertersCount, &C_PVField::getInvertersCount,
         2000000000, 100000, "2,000,000,000"},
        {"modules in series at the limit", &C_PVField::setSerialModulesCount, &C_PVField::getSerialModulesCount,
         100000, 100000, ""},
        {"modules in series one beyond", &C_PVField::setSerialModulesCount, &C_PVField::getSerialModulesCount,
         100001, 100000, "100,001"},
        {"strings at the limit", &C_PVField::setParallelModulesCount, &C_PVField::getParallelModulesCount, 100000,
         100000, ""},
        {"strings one beyond", &C_PVField::setParallelModulesCount, &C_PVField::getParallelModulesCount, 100001,
         100000, "100,001"},
    };
    TestSupport::TemporaryDirectory folder;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto project = TestSupport::makeSampleProject(1);
        (project->getPVFields().getField(0).*c.set)(c.saved);
        const std::string path = folder.file(std::string(c.name) + ".orventa");
        project->saveToBinaryFile(path);
        LoadNotes::take();

        C_PVProject read;
        ASSERT_NO_THROW(read.loadFromBinaryFile(path));
        const C_PVField& field = read.getPVFields().getField(0);
        EXPECT_EQ((field.*c.get)(), c.opened);
        const std::string note = LoadNotes::take();
        if (c.saved == c.opened)
        {
            EXPECT_EQ(note, "");
        }
        else
        {
            EXPECT_NE(note.find(std::string(": ") + c.told + " lies outside 0 to 100,000; 100,000 is taken."),
                      std::string::npos)
                << note;
        }

        TestSupport::recomputeProject(read);
        C_EconomicParameters& economics = read.getEconomicParameters();
        // 100,000 inverters at the sample's unit cost stay within what a figure shows.
        EXPECT_LT(economics.getInvertersCost(), 1e9);
        EXPECT_TRUE(std::isfinite(economics.getTotalInvestment()));
        EXPECT_TRUE(std::isfinite(economics.getVAN()));
    }
}
