#include "model/pv/ProjectTypeRules.h"

#include "model/pv/C_PVProject.h"

#include <gtest/gtest.h>

namespace
{
// One row per project type id, as the project types list and the project
// screen's table of kinds describe them: 0 grid-connected, 1 through an HV
// converter, 2 battery backup, 3 stand-alone; a later id behaves as 3.
struct TypeRow
{
    unsigned int typeId;
    bool oneFieldOnly;
    bool storage;
    bool directCurrent;
    bool winterTilt;
    bool autonomyWithoutSun;
    bool tensionConverter;
    bool sells;
    bool backup;     // batteries that back the network up
    bool standAlone; // batteries that hold what the installation produces for its needs alone
};

const TypeRow TYPE_ROWS[] = {
    // id  one   stor   DC     winter nosun  conv   sells  backup stand-alone
    {0, false, false, false, false, false, false, true, false, false},
    {1, false, false, false, false, false, true, true, false, false},
    {2, true, true, false, false, false, false, true, true, false},
    {3, true, true, true, true, true, false, false, false, true},
    {4, true, true, true, true, true, false, false, false, true},
};

TEST(ProjectTypeRulesTest, RulesByTypeId)
{
    for (const TypeRow& row : TYPE_ROWS)
    {
        SCOPED_TRACE("type id " + std::to_string(row.typeId));
        EXPECT_EQ(ProjectTypeRules::allowsOneFieldOnly(row.typeId), row.oneFieldOnly);
        EXPECT_EQ(ProjectTypeRules::hasStorage(row.typeId), row.storage);
        EXPECT_EQ(ProjectTypeRules::allowsDirectCurrentOutput(row.typeId), row.directCurrent);
        EXPECT_EQ(ProjectTypeRules::offersWinterTiltAssistant(row.typeId), row.winterTilt);
        EXPECT_EQ(ProjectTypeRules::autonomyIsWithoutSun(row.typeId), row.autonomyWithoutSun);
        EXPECT_EQ(ProjectTypeRules::hasTensionConverterPage(row.typeId), row.tensionConverter);
        EXPECT_EQ(ProjectTypeRules::usesHVConverter(row.typeId), row.tensionConverter);
        EXPECT_EQ(ProjectTypeRules::sellsEnergy(row.typeId), row.sells);
        EXPECT_EQ(ProjectTypeRules::batteriesBackUpTheNetwork(row.typeId), row.backup);
        EXPECT_EQ(ProjectTypeRules::isStandAlone(row.typeId), row.standAlone);

        // The same answers read from a project of that kind.
        C_PVProject project;
        project.setTypeId(row.typeId);
        EXPECT_EQ(ProjectTypeRules::allowsOneFieldOnly(project), row.oneFieldOnly);
        EXPECT_EQ(ProjectTypeRules::hasStorage(project), row.storage);
        EXPECT_EQ(ProjectTypeRules::allowsDirectCurrentOutput(project), row.directCurrent);
        EXPECT_EQ(ProjectTypeRules::offersWinterTiltAssistant(project), row.winterTilt);
        EXPECT_EQ(ProjectTypeRules::autonomyIsWithoutSun(project), row.autonomyWithoutSun);
        EXPECT_EQ(ProjectTypeRules::hasTensionConverterPage(project), row.tensionConverter);
        EXPECT_EQ(ProjectTypeRules::usesHVConverter(project), row.tensionConverter);
        EXPECT_EQ(ProjectTypeRules::sellsEnergy(project), row.sells);
        EXPECT_EQ(ProjectTypeRules::batteriesBackUpTheNetwork(project), row.backup);
        EXPECT_EQ(ProjectTypeRules::isStandAlone(project), row.standAlone);
    }
}

// The equipment a project counts, by its kind and its output: inverters with
// AC output, batteries and regulators with storage, the HV converter for the
// installation through it; a group that no project holds counts inverters
// only, as a grid-connected installation with AC output.
TEST(ProjectTypeRulesTest, CountedEquipmentByTypeAndOutput)
{
    struct Row
    {
        unsigned int typeId;
        unsigned int output;
        bool inverters, storage, hvConverter;
    };
    const Row rows[] = {
        {0, 0, true, false, false}, {1, 0, true, false, true},  {2, 0, true, true, false},
        {3, 0, true, true, false},  {3, 1, false, true, false}, {4, 1, false, true, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE("type id " + std::to_string(row.typeId) + ", output " + std::to_string(row.output));
        C_PVProject project;
        project.setTypeId(row.typeId);
        project.setOutputCurrentType(row.output);
        const ProjectTypeRules::C_CountedEquipment counted = ProjectTypeRules::countedEquipment(&project);
        EXPECT_EQ(counted.m_Inverters, row.inverters);
        EXPECT_EQ(counted.m_Storage, row.storage);
        EXPECT_EQ(counted.m_HVConverter, row.hvConverter);
    }
    const ProjectTypeRules::C_CountedEquipment none = ProjectTypeRules::countedEquipment(nullptr);
    EXPECT_TRUE(none.m_Inverters);
    EXPECT_FALSE(none.m_Storage);
    EXPECT_FALSE(none.m_HVConverter);
}

TEST(ProjectTypeRulesTest, InvertersOnlyWithAlternatingCurrentOutput)
{
    struct Row { unsigned int outputCurrentType; bool inverters; };
    const Row rows[] = {{0, true}, {1, false}, {2, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE("output current type " + std::to_string(row.outputCurrentType));
        EXPECT_EQ(ProjectTypeRules::usesInverters(row.outputCurrentType), row.inverters);
        C_PVProject project;
        project.setOutputCurrentType(row.outputCurrentType);
        EXPECT_EQ(ProjectTypeRules::usesInverters(project), row.inverters);
    }
}

// A group of a kind that allows one field takes a field only while it is
// empty, whatever count a file brought; other kinds take any number.
TEST(ProjectTypeRulesTest, AnotherFieldByTypeAndCount)
{
    // held: whether a project of the kind may hold that many fields (a file
    // holding more is refused at load).
    struct Row { unsigned int typeId; unsigned int fields; bool allowed; bool held; };
    const Row rows[] = {
        {0, 0, true, true},   {0, 1, true, true},   {0, 7, true, true},   {1, 3, true, true},
        {2, 0, true, true},   {2, 1, false, true},  {2, 2, false, false}, {3, 0, true, true},
        {3, 1, false, true},  {3, 5, false, false}, {4, 2, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE("type id " + std::to_string(row.typeId) + ", " + std::to_string(row.fields) + " fields");
        EXPECT_EQ(ProjectTypeRules::allowsAnotherField(row.typeId, row.fields), row.allowed);
        EXPECT_EQ(ProjectTypeRules::allowsFieldsCount(row.typeId, row.fields), row.held);
        EXPECT_EQ(C_PVProject::allowsFieldsCount(row.typeId, row.fields), row.held);
        C_PVProject project;
        project.setTypeId(row.typeId);
        for (unsigned int i = 0; i < row.fields; ++i)
            project.getPVFields().addField();
        EXPECT_EQ(ProjectTypeRules::allowsAnotherField(project), row.allowed);
    }
}

// A whole group (one read from its file): a kind that allows one field takes
// an empty group or a group of one field; other kinds take any number.
TEST(ProjectTypeRulesTest, GroupByTypeAndFieldsCount)
{
    struct Row { unsigned int typeId; unsigned int fields; bool allowed; };
    const Row rows[] = {
        {0, 0, true}, {0, 2, true}, {1, 9, true}, {2, 0, true}, {2, 1, true},
        {2, 2, false}, {3, 1, true}, {3, 2, false}, {4, 1, true}, {4, 3, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE("type id " + std::to_string(row.typeId) + ", " + std::to_string(row.fields) + " fields");
        EXPECT_EQ(ProjectTypeRules::allowsFieldsCount(row.typeId, row.fields), row.allowed);
    }
}
} // namespace
