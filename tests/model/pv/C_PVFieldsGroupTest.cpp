// The PV fields group: its list of fields, binding, copies, persistence and
// the installation's totals formed over the fields' last production runs.

#include "FieldPlaneTables.h"

#include "model/pv/C_PVFieldsGroup.h"
#include "model/pv/PVFieldProductionRun.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using FieldPlaneTables::PlaneTables;

namespace
{
// Makes a distinct non-null address that serves as a link. It is good for comparison only and must
// not be followed, since no site lives there; the caller's integer has to outlive its use.
C_PVSite* siteToken(int& token)
{
    return reinterpret_cast<C_PVSite*>(&token);
}

// The same device for the project link. Using a second integer keeps the two addresses different,
// so an exchange of site and project would show.
C_PVProject* projectToken(int& token)
{
    return reinterpret_cast<C_PVProject*>(&token);
}

// A field of serial x parallel modules of the given power, with a battery of
// the given depth of discharge.
void shapeField(C_PVField& field, const std::string& name, double power, int serial, int parallel)
{
    // The name tells the fields apart after a removal or a load, where their places in the list
    // change or are built anew.
    field.setName(name);
    C_PVModule module;
    module.setP_STC(power);
    module.setSurface(1.5);
    // Follows the STC power, 187.5 for a 250 W module, so fields of different powers keep the same
    // proportion between the two figures. A power of 0 or -1 carries over to this value as well.
    module.setP_noct(0.75 * power);
    module.setT_uc(45.0);
    module.setTemperatureCoefficient(-0.4);
    field.setPVModule(module);
    field.setSerialModulesCount(serial);
    field.setParallelModulesCount(parallel);
}

// Fixed inputs for a run. As they are the same at each call, two groups built alike can be
// expected to hold exactly equal results.
PVFieldProjectValues projectValues()
{
    PVFieldProjectValues p;
    p.windSpeeds.fill(3.0);
    p.dureeAmortissment = 20.0;
    return p;
}

// Two fields with results: 10 x 2 of 250 W and 6 x 1 of 300 W, on different
// planes of the reference site.
C_PVFieldsGroup groupWithResults()
{
    // Both fields are shaped, and the second given its tracking, before either is run: a run works
    // from what the field holds at that moment, and later changes do not reach its results. The
    // peak powers are 20 x 250 = 5000 W and 6 x 300 = 1800 W, unequal on purpose, so that a plain
    // mean and a weighted one differ.
    const PlaneTables site = FieldPlaneTables::referenceSite();
    C_PVFieldsGroup group;
    group.addField();
    group.addField();
    shapeField(group.getField(0), "F1", 250.0, 10, 2);
    shapeField(group.getField(1), "F2", 300.0, 6, 1);
    group.getField(1).setTrackingType(3);
    group.getField(0).runProduction(site, projectValues());
    group.getField(1).runProduction(site, projectValues());
    return group;
}
} // namespace

// With no field the sums are empty and the ratios would divide 0 by 0. Each figure must still be a
// plain 0, which also excludes NaN, since NaN equals nothing.
TEST(C_PVFieldsGroup, EmptyGroupGivesZeroEverywhere)
{
    const C_PVFieldsGroup group;
    EXPECT_EQ("", group.getName());
    EXPECT_EQ("", group.getComment());
    EXPECT_EQ(0u, group.getFieldsCount());
    EXPECT_EQ(nullptr, group.getPVSite());
    EXPECT_EQ(nullptr, group.getPVProject());
    EXPECT_EQ(0.0, group.getPeakPower());
    EXPECT_EQ(0u, group.getModulesCount());
    EXPECT_EQ(0.0, group.getModulesSurface());
    EXPECT_EQ(0u, group.getBatteriesCount());
    EXPECT_EQ(0.0, group.getYearACProduction());
    EXPECT_EQ(0.0, group.getYearDCProduction());
    // The monthly list keeps its twelve entries even when there is no field, so callers may index
    // it by month without asking for its size.
    EXPECT_EQ(std::vector<double>(12, 0.0), group.getMonthACProductions());
    EXPECT_EQ(0.0, group.getMonthPeakHourACPower(5));
    EXPECT_EQ(0.0, group.getPeakHourACPower());
    EXPECT_EQ(0.0, group.getSystemKCoefficient());
    EXPECT_EQ(0.0, group.getYearPlaneIrradiation());
    // Left open by the model; 0 here so that nothing undefined spreads.
    EXPECT_EQ(0.0, group.getYearDCSpecificProduction());
    EXPECT_EQ(0.0, group.getMonthDCSpecificProduction(3));
}

// A link given to the group is handed down in two ways: to the fields already in the list when it
// is set, and to each field added afterwards. Both ways are followed here, as the first field is
// added before the links and the other two after them.
TEST(C_PVFieldsGroup, FieldListAndBinding)
{
    int site = 0, project = 0;
    C_PVFieldsGroup group;
    group.addField();
    // While the group itself is unbound, a field it adds is unbound too.
    EXPECT_EQ(nullptr, group.getField(0).getPVSite());
    EXPECT_FALSE(group.getField(0).hasPVProject());

    group.setPVSite(siteToken(site));
    group.setPVProject(projectToken(project));
    EXPECT_EQ(siteToken(site), group.getField(0).getPVSite());
    group.addField();
    group.addField();
    EXPECT_EQ(3u, group.getFieldsCount());
    EXPECT_EQ(siteToken(site), group.getField(2).getPVSite());
    EXPECT_EQ(projectToken(project), group.getField(2).getPVProject());
    EXPECT_EQ("New Field", group.getField(2).getName());

    group.getField(0).setName("F1");
    group.getField(1).setName("F2");
    group.getField(2).setName("F3");
    // An index below zero answers with the first field here instead of failing, so a caller cannot
    // rely on an error to notice a wrong index.
    EXPECT_EQ("F1", group.getField(-3).getName());
    // Removal closes the gap: F2 moves from place 1 to 0 and F3 from 2 to 1. Indexes taken before
    // the call then name other fields.
    group.removeField(0);
    // Fatal on a mismatch, because the lines below read by index and would say nothing useful on a
    // list of another length.
    ASSERT_EQ(2u, group.getFieldsCount());
    EXPECT_EQ("F2", group.getField(0).getName());
    EXPECT_EQ("F3", group.getField(1).getName());
}

// The links must survive on two levels, in the group and in each of its fields, for the copy
// constructor as well as for the assignment.
TEST(C_PVFieldsGroup, CopiesKeepTheSourceLinks)
{
    int site = 0, project = 0;
    C_PVFieldsGroup group;
    group.setName("G");
    group.setComment("c");
    group.addField();
    group.setPVSite(siteToken(site));
    group.setPVProject(projectToken(project));

    const C_PVFieldsGroup copy(group);
    EXPECT_EQ(siteToken(site), copy.getPVSite());
    EXPECT_EQ(projectToken(project), copy.getPVProject());
    EXPECT_EQ(siteToken(site), copy.getField(0).getPVSite());
    EXPECT_EQ("c", copy.getComment());

    // Starts unbound and empty, so the links found after the assignment can only come from the
    // source.
    C_PVFieldsGroup assigned;
    assigned = group;
    EXPECT_EQ(siteToken(site), assigned.getPVSite());
    EXPECT_EQ(projectToken(project), assigned.getField(0).getPVProject());
    EXPECT_TRUE(assigned == group);
    // Emptying the own list before copying from the source would leave 0 fields here, as both are
    // the same object.
    assigned = assigned;
    EXPECT_EQ(1u, assigned.getFieldsCount());
}

// The group's figures are compared with sums made here from the two fields. Powers, areas,
// productions and irradiations simply add; the peak hour and the K coefficient do not and have
// their own rules below.
TEST(C_PVFieldsGroup, TotalsAddTheFields)
{
    const C_PVFieldsGroup group = groupWithResults();
    const C_PVField& f1 = group.getField(0);
    const C_PVField& f2 = group.getField(1);
    // 20 x 250 W and 6 x 300 W, 6800 W in all; this sum is the divisor of the ratios further down.
    EXPECT_DOUBLE_EQ(5000.0 + 1800.0, group.getPeakPower());
    EXPECT_EQ(26u, group.getModulesCount());
    EXPECT_DOUBLE_EQ(1.5 * 26, group.getModulesSurface());
    EXPECT_DOUBLE_EQ(f1.getYearACProduction() + f2.getYearACProduction(), group.getYearACProduction());
    EXPECT_DOUBLE_EQ(f1.getYearDCProduction() + f2.getYearDCProduction(), group.getYearDCProduction());
    const std::vector<double> months = group.getMonthACProductions();
    double maxHour = 0.0;
    for (int m = 0; m < 12; ++m)
    {
        EXPECT_DOUBLE_EQ(f1.getMonthACProduction(m) + f2.getMonthACProduction(m), months[m]);
        EXPECT_DOUBLE_EQ(f1.getMonthDCProduction(m) + f2.getMonthDCProduction(m), group.getMonthDCProduction(m));
        double monthMax = 0.0;
        for (int h = 0; h < 24; ++h)
        {
            // The fields are added hour by hour first and the maximum is taken of the sums. Adding
            // each field's own maximum would be too high whenever their best hours differ, as can
            // happen on different planes.
            const double ac = f1.getHourACPower(m, h) + f2.getHourACPower(m, h);
            EXPECT_DOUBLE_EQ(ac, group.getHourACPower(m, h));
            EXPECT_DOUBLE_EQ(f1.getHourDCPower(m, h) + f2.getHourDCPower(m, h), group.getHourDCPower(m, h));
            monthMax = std::max(monthMax, ac);
        }
        EXPECT_DOUBLE_EQ(monthMax, group.getMonthPeakHourACPower(m));
        // The year's peak is the greatest of the twelve monthly peaks, not their sum.
        maxHour = std::max(maxHour, monthMax);
    }
    EXPECT_DOUBLE_EQ(maxHour, group.getPeakHourACPower());
    // The factor 1000 turns the peak power from W into kW: a production of 6800 over 6800 W gives
    // 1000 for each kW of peak. The total is divided once; the fields' own specific values are not
    // averaged.
    EXPECT_DOUBLE_EQ(group.getYearDCProduction() * 1000.0 / 6800.0, group.getYearDCSpecificProduction());
    EXPECT_DOUBLE_EQ(group.getMonthDCProduction(4) * 1000.0 / 6800.0, group.getMonthDCSpecificProduction(4));
    // A plain sum of the two fields' values, not weighted by area or power.
    EXPECT_DOUBLE_EQ(f1.computeYearPlaneIrradiation() + f2.computeYearPlaneIrradiation(),
                     group.getYearPlaneIrradiation());
    // The mean is weighted by peak power, so F1 counts for 5000 / 6800, about 0.735, and F2 for
    // about 0.265. The small tolerance allows for a different order of the same operations.
    EXPECT_NEAR((f1.getSystemKCoefficient() * 5000.0 + f2.getSystemKCoefficient() * 1800.0) / 6800.0,
                group.getSystemKCoefficient(), 1e-15);
    // Makes sure that the comparison above was not met by 0 on both sides.
    EXPECT_GT(group.getSystemKCoefficient(), 0.0);
}

// A field whose module does not give its power counts for nothing in the
// installation's totals (counted, the module's -1 W of "not given" would take
// 0.01 kWp and 16 kWh a year off them).
TEST(C_PVFieldsGroup, AFieldWhoseModuleGivesNoPowerCountsForNothing)
{
    const PlaneTables site = FieldPlaneTables::referenceSite();
    C_PVFieldsGroup group = groupWithResults();
    // Taken by value, as the group is changed and gets another field below, while these figures
    // serve as the reference.
    const C_PVField f1 = group.getField(0);
    group.getField(1).getPVModule().setP_STC(-1.0);
    // The new module power reaches the results only through another run. Without it, F2 would
    // still add the production of its 300 W modules to the totals.
    group.getField(1).runProduction(site, projectValues());
    group.addField();
    // The second way of giving no power, 0 instead of -1, with modules in place so that the counts
    // are not what makes the field idle.
    shapeField(group.getField(2), "F3", 0.0, 4, 1);
    group.getField(2).runProduction(site, projectValues());

    // Only F1 is left. Counted as they stand, F2's six modules at -1 W would make this 4994.
    EXPECT_DOUBLE_EQ(5000.0, group.getPeakPower());
    EXPECT_DOUBLE_EQ(f1.getYearDCProduction(), group.getYearDCProduction());
    EXPECT_DOUBLE_EQ(f1.getYearACProduction(), group.getYearACProduction());
    // With a single weight above zero, the weighted mean comes down to F1's own coefficient.
    EXPECT_DOUBLE_EQ(f1.getSystemKCoefficient(), group.getSystemKCoefficient());
    // A yearly total could hide a negative month behind the others, so each month is looked at
    // alone.
    for (int m = 0; m < 12; ++m)
        EXPECT_GE(group.getMonthDCProduction(m), 0.0);
}

// Unlike the empty group, this one has fields, but new ones hold no modules. The divisor is
// therefore a sum that comes to 0, so a guard that only asked whether the list is empty would not
// be enough.
TEST(C_PVFieldsGroup, FieldsWithoutPeakPowerGiveZeroRatios)
{
    C_PVFieldsGroup group;
    group.addField();
    group.addField();
    EXPECT_EQ(0.0, group.getPeakPower());
    EXPECT_EQ(0.0, group.getSystemKCoefficient());
    EXPECT_EQ(0.0, group.getYearDCSpecificProduction());
    EXPECT_EQ(0.0, group.getMonthDCSpecificProduction(0));
}

// The hourly DC (kind 0) or AC (kind 1) powers of a field's last run.
C_PVField::MonthHourTable hourPowers(const C_PVField& field, int kind)
{
    // Filled cell by cell, month first and hour second, so two fields can be compared with a
    // single ==. A kind other than 0 reads the AC powers.
    C_PVField::MonthHourTable table{};
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
            table[m][h] = kind == 0 ? field.getHourDCPower(m, h) : field.getHourACPower(m, h);
    return table;
}

// Every result of a field's last run, table by table and sum by sum, the same in both.
void expectSameResults(const C_PVField& expected, const C_PVField& actual, const std::string& context)
{
    // Equality is exact because copied results are not computed again and must agree to the last
    // bit. The checks are not fatal, so one call reports each table or sum that was left behind,
    // and the context tells which copy it was.
    EXPECT_TRUE(expected.getPlaneIrradianceTable() == actual.getPlaneIrradianceTable()) << context;
    EXPECT_TRUE(expected.getCellTemperatureTable() == actual.getCellTemperatureTable()) << context;
    EXPECT_TRUE(expected.getModuleDCPowerTable() == actual.getModuleDCPowerTable()) << context;
    EXPECT_TRUE(expected.getHourStoragePowerTable() == actual.getHourStoragePowerTable()) << context;
    EXPECT_TRUE(hourPowers(expected, 0) == hourPowers(actual, 0)) << context << ": hourly DC powers";
    EXPECT_TRUE(hourPowers(expected, 1) == hourPowers(actual, 1)) << context << ": hourly AC powers";
    EXPECT_EQ(expected.getMonthDCProductions(), actual.getMonthDCProductions()) << context;
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(expected.getMonthACProduction(m), actual.getMonthACProduction(m)) << context << " month " << m;
    EXPECT_TRUE(expected.getMonthPlaneIrradiations() == actual.getMonthPlaneIrradiations()) << context;
    EXPECT_TRUE(expected.getMonthStorageProductions() == actual.getMonthStorageProductions()) << context;
    EXPECT_EQ(expected.getYearPlaneIrradiation(), actual.getYearPlaneIrradiation()) << context;
    EXPECT_EQ(expected.getYearDCProduction(), actual.getYearDCProduction()) << context;
    EXPECT_EQ(expected.getYearACProduction(), actual.getYearACProduction()) << context;
    EXPECT_EQ(expected.getWinterStorageProduction(), actual.getWinterStorageProduction()) << context;
    EXPECT_EQ(expected.getSystemKCoefficient(), actual.getSystemKCoefficient()) << context;
}

// A copy of a field, and a field assigned from another, hold the results of
// the source's last run: a group taken over from another of as many fields
// shows the other's figures, not those its own fields held before.
TEST(C_PVFieldsGroup, CopiedAndAssignedFieldsCarryTheResultsOfTheirLastRun)
{
    // The two checks below make the rest meaningful: the results are not all zero, and F1 and F2
    // differ, so a mix-up of the two would be seen.
    const C_PVFieldsGroup source = groupWithResults();
    ASSERT_GT(source.getField(0).getYearACProduction(), 0.0);
    ASSERT_NE(source.getField(0).getYearACProduction(), source.getField(1).getYearACProduction());

    const C_PVField copy(source.getField(1));
    expectSameResults(source.getField(1), copy, "copy");

    // A target with results of its own, of another plane and size.
    C_PVField assigned = source.getField(0);
    // The target held F1's results until here. An assignment that took the parameters but not the
    // results would leave F1's production under F2's name.
    assigned = source.getField(1);
    expectSameResults(source.getField(1), assigned, "assignment");

    // Two fields over two: the group's figures are the source's.
    C_PVFieldsGroup target;
    // As many fields as in the source, because lists of equal length can be assigned element by
    // element, through the field's own assignment and not its copy constructor. The modules and
    // counts differ, so the old figures cannot pass for the new ones.
    target.addField();
    target.addField();
    shapeField(target.getField(0), "G1", 200.0, 4, 1);
    shapeField(target.getField(1), "G2", 200.0, 3, 1);
    const PlaneTables site = FieldPlaneTables::referenceSite();
    target.getField(0).runProduction(site, projectValues());
    target.getField(1).runProduction(site, projectValues());
    // Before the assignment the totals must differ, or their equality afterwards would prove
    // nothing.
    ASSERT_NE(target.getYearACProduction(), source.getYearACProduction());
    target = source;
    for (int i = 0; i < 2; ++i)
        expectSameResults(source.getField(i), target.getField(i), "group field " + std::to_string(i));
    // The group's totals are formed over its fields, so they follow once the fields carry their
    // results.
    EXPECT_EQ(source.getYearACProduction(), target.getYearACProduction());
    EXPECT_EQ(source.getMonthACProductions(), target.getMonthACProductions());
    EXPECT_EQ(source.getSystemKCoefficient(), target.getSystemKCoefficient());
}

TEST(C_PVFieldsGroup, RemovedFieldsTakeTheirResultsAlong)
{
    // The fields that move down one place keep their own results.
    const C_PVFieldsGroup reference = groupWithResults();
    // Built a second time from the same fixed inputs, so its results equal the reference's exactly
    // and only the removal can make a difference.
    C_PVFieldsGroup group = groupWithResults();
    // F2 moves from place 1 to place 0. Its name and its results have to move together, otherwise
    // it would show the production of the removed F1.
    group.removeField(0);
    EXPECT_EQ("F2", group.getField(0).getName());
    expectSameResults(reference.getField(1), group.getField(0), "moved field");
}

// What is saved is the description: name, comment and fields with their modules and counts. Links
// and results stay out, so after a load the fields have to be bound and run again.
TEST(C_PVFieldsGroup, FileKeepsNameCommentAndFieldsAndBindsNothing)
{
    TestSupport::TemporaryDirectory folder;
    int site = 0, project = 0;
    C_PVFieldsGroup group = groupWithResults();
    group.setName("Installation");
    group.setComment("two roofs");
    group.getField(1).setBatteriesCount(3);
    group.getField(1).setSerialBatteriesCount(1);
    group.getField(1).setParallelBatteriesCount(3);
    // The links are set before saving, so that finding none after the load shows they were not
    // written.
    group.setPVSite(siteToken(site));
    group.setPVProject(projectToken(project));
    // Both formats go through the same checks and must restore the same group.
    for (const bool binary : {true, false})
    {
        const std::string path = folder.file(binary ? "g.fieldgroup.xml" : "g.xml");
        if (binary)
            group.saveToBinaryFile(path);
        else
            group.saveToFile(path);
        C_PVFieldsGroup loaded;
        // A field present before the load must be replaced, not joined: the count expected below
        // is 2, while appending would give 3.
        loaded.addField();
        if (binary)
            loaded.loadFromBinaryFile(path);
        else
            loaded.loadFromFile(path);
        EXPECT_EQ("Installation", loaded.getName());
        EXPECT_EQ("two roofs", loaded.getComment());
        ASSERT_EQ(2u, loaded.getFieldsCount());
        EXPECT_EQ("F1", loaded.getField(0).getName());
        EXPECT_EQ("F2", loaded.getField(1).getName());
        EXPECT_EQ(3u, loaded.getField(1).getTrackingType());
        EXPECT_EQ(3, loaded.getField(1).getBatteriesCount());
        EXPECT_EQ(1, loaded.getField(1).getSerialBatteriesCount());
        EXPECT_EQ(3, loaded.getField(1).getParallelBatteriesCount());
        // The group that was saved was bound, its loaded fields are not.
        EXPECT_EQ(nullptr, loaded.getField(0).getPVSite());
        EXPECT_FALSE(loaded.getField(1).hasPVProject());
        // The group keeps the links it had before the load.
        EXPECT_EQ(nullptr, loaded.getPVSite());
        // The opposite start, a group bound before it loads. Its own links stay, yet the fields
        // that come from the file are unbound, so setting the links on the group again after a
        // load is what hands them down.
        C_PVFieldsGroup bound;
        bound.setPVSite(siteToken(site));
        bound.setPVProject(projectToken(project));
        if (binary)
            bound.loadFromBinaryFile(path);
        else
            bound.loadFromFile(path);
        EXPECT_EQ(siteToken(site), bound.getPVSite());
        EXPECT_EQ(projectToken(project), bound.getPVProject());
        EXPECT_EQ(nullptr, bound.getField(0).getPVSite());
        // Results are not persisted.
        EXPECT_EQ(0.0, loaded.getYearACProduction());
        // The peak power needs no run: it comes from the saved counts and module powers, 6800 W,
        // and is right at once while the production still reads 0.
        EXPECT_DOUBLE_EQ(group.getPeakPower(), loaded.getPeakPower());
    }
    // The group file is written as the group's own portable binary archive.
    const std::string bytes = TestSupport::readFile(folder.file("g.fieldgroup.xml"));
    // The file name ends in .xml although the content is binary, so the name must not be used to
    // choose the way of reading.
    EXPECT_EQ(std::string::npos, bytes.find("<?xml"));
    const std::string xml = TestSupport::readFile(folder.file("g.xml"));
    // The order in the file is fixed: the part of the base object with the name, then the comment,
    // then the list of fields. Changing the order in which the group writes its members changes
    // the file format.
    EXPECT_LT(xml.find("<C_GenericDatabaseObjectC_PVFieldsGroup"), xml.find("<m_Comment>"));
    EXPECT_LT(xml.find("<m_Comment>"), xml.find("<m_FieldsList"));
    EXPECT_NE(std::string::npos, xml.find("<item_version>"));
}

// These texts and the binary flag belong to the storage of each kind. The group's extension ends
// in .xml while its flag selects the binary format, which agrees with the file examined in the
// test above.
TEST(C_PVFieldsGroup, KindNames)
{
    EXPECT_EQ("FieldGroups", C_GenericDatabaseObject<C_PVFieldsGroup>::ms_CollectionName);
    EXPECT_EQ(".fieldgroup.xml", C_GenericDatabaseObject<C_PVFieldsGroup>::ms_FileExtension);
    EXPECT_EQ(".fieldgroups.bundle", C_GenericDatabaseObject<C_PVFieldsGroup>::ms_BundleFileExtension);
    EXPECT_EQ(1, C_GenericDatabaseObject<C_PVFieldsGroup>::ms_UseBinaryFormat);
    EXPECT_EQ("Fields", C_GenericDatabaseObject<C_PVField>::ms_CollectionName);
    EXPECT_EQ(".field", C_GenericDatabaseObject<C_PVField>::ms_FileExtension);
    EXPECT_EQ(".fields.bundle", C_GenericDatabaseObject<C_PVField>::ms_BundleFileExtension);
}
