// The project document: settings and their defaults, the links among its
// members, copies, and the project file (portable binary archive).

#include "model/pv/C_PVProject.h"

#include "PvSamples.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using PvSamples::PortableBytes;

namespace
{
// Bytes of an object written alone in a portable binary archive, without the
// archive header.
template <class T>
std::vector<std::uint8_t> bodyOf(const T& object)
{
    std::ostringstream stream;
    {
        boost::archive::portable_binary_oarchive archive(stream);
        archive << object;
    }
    const std::string text = stream.str();
    const std::size_t headerSize = PortableBytes().header().data().size();
    return std::vector<std::uint8_t>(text.begin() + headerSize, text.end());
}

void fillSettings(C_PVProject& project)
{
    project.setName("Maison Dupont");
    project.setTypeId(3);
    project.setManufacturerId(1);
    project.setClientName("Jean Dupont");
    project.setClientAdress("12 rue des \xC9" "coles\r\n75005 Paris");
    project.setClientPhoneNumber("+33 1 23 45 67 89");
    project.setClientEmail("jean.dupont@example.org");
    project.setOutputCurrentType(1);
    project.setOutputVoltage(48.0);
    project.setInputVoltage(150.0);
    project.setInputVoltageAuto(false);
    project.setNoSunAutonomy(4.0);
    project.setMeteoUncertainty(6.0);
    project.setModulesDirt(2.5);
    project.setModulesOlding(1.5);
    project.setCaracteristicsSpreading(3.0);
    project.setHVConverter(PvSamples::hvConverter());
    project.setPowerNeedsScenario(PvSamples::scenario());
    project.setEconomicParameters(PvSamples::economics());
    project.getEconomicParameters().setFieldsGroup(&project.getPVFields());
    project.getPowerNeedsScenario().setFieldsGroup(&project.getPVFields());
    project.getPVFields().setName("Toiture");
    project.getPVFields().setComment("Deux pans");
}

// Every persisted member compares equal.
void expectSameProject(const C_PVProject& expected, const C_PVProject& actual)
{
    EXPECT_TRUE(expected == actual);
    EXPECT_EQ(actual.getClientName(), expected.getClientName());
    EXPECT_EQ(actual.getClientAdress(), expected.getClientAdress());
    EXPECT_EQ(actual.getClientPhoneNumber(), expected.getClientPhoneNumber());
    EXPECT_EQ(actual.getClientEmail(), expected.getClientEmail());
    EXPECT_EQ(actual.getOutputCurrentType(), expected.getOutputCurrentType());
    EXPECT_EQ(actual.getOutputVoltage(), expected.getOutputVoltage());
    EXPECT_EQ(const_cast<C_PVProject&>(actual).getInputVoltage(),
              const_cast<C_PVProject&>(expected).getInputVoltage());
    EXPECT_EQ(actual.getInputVoltageAuto(), expected.getInputVoltageAuto());
    EXPECT_EQ(actual.getNoSunAutonomy(), expected.getNoSunAutonomy());
    EXPECT_EQ(actual.getMeteoUncertainty(), expected.getMeteoUncertainty());
    EXPECT_EQ(actual.getModulesDirt(), expected.getModulesDirt());
    EXPECT_EQ(actual.getModulesOlding(), expected.getModulesOlding());
    EXPECT_EQ(actual.getCaracteristicsSpreading(), expected.getCaracteristicsSpreading());
    EXPECT_TRUE(actual.getPVSite() == expected.getPVSite());
    EXPECT_TRUE(actual.getMeteoStation() == expected.getMeteoStation());
    EXPECT_TRUE(actual.getEconomicParameters() == expected.getEconomicParameters());
    EXPECT_TRUE(actual.getHVConverter() == expected.getHVConverter());
    EXPECT_TRUE(actual.getPowerNeedsScenario() == expected.getPowerNeedsScenario());
    EXPECT_TRUE(actual.getPVFields() == expected.getPVFields());
    EXPECT_EQ(actual.getPVFields().getComment(), expected.getPVFields().getComment());
    EXPECT_EQ(actual.getPVFields().getFieldsCount(), expected.getPVFields().getFieldsCount());
}

// The links a project keeps among its own members.
void expectLinked(C_PVProject& project)
{
    C_PVFieldsGroup& group = project.getPVFields();
    EXPECT_EQ(group.getPVProject(), &project);
    EXPECT_EQ(group.getPVSite(), &project.getPVSite());
    for (unsigned int i = 0; i < group.getFieldsCount(); ++i)
    {
        EXPECT_EQ(group.getField(i).getPVProject(), &project);
        EXPECT_EQ(group.getField(i).getPVSite(), &project.getPVSite());
    }
    EXPECT_EQ(project.getPVSite().getMeteoStation(), &project.getMeteoStation());
    EXPECT_EQ(project.getMeteoStation().getPVSite(), &project.getPVSite());
    // The economics reach the group: an automatic item follows its peak power.
    C_EconomicParameters economics = project.getEconomicParameters();
    group.addField();
    C_PVModule module;
    module.setP_STC(200.0);
    C_PVField& field = group.getField(static_cast<int>(group.getFieldsCount()) - 1);
    field.setPVModule(module);
    field.setSerialModulesCount(2);
    field.setParallelModulesCount(1);
    economics.setCablesCostIsAuto(true);
    EXPECT_DOUBLE_EQ(economics.getCablesCost(), 0.15 * group.getPeakPower());
    EXPECT_GT(economics.getCablesCost(), 0.0);
    group.removeField(static_cast<int>(group.getFieldsCount()) - 1);
    // The needs reach the project's output voltage.
    EXPECT_NO_THROW(project.getPowerNeedsScenario().getDayMeanNeedsAh());
}

// The 19 items that follow the six objects, then the flag (version 2).
PortableBytes& tailBytes(PortableBytes& bytes, const C_PVProject& project, double inputVoltage)
{
    return bytes.integer(project.getOutputCurrentType())
        .real(project.getOutputVoltage())
        .real(inputVoltage)
        .real(project.getNoSunAutonomy())
        .real(project.getMeteoUncertainty())
        .real(project.getModulesDirt())
        .real(project.getModulesOlding())
        .real(project.getCaracteristicsSpreading())
        .string(project.getClientName())
        .string(project.getClientAdress())
        .string(project.getClientPhoneNumber())
        .string(project.getClientEmail());
}

void append(std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}
} // namespace

TEST(C_PVProject, NewProjectHasTheDefaultSettingsAndLinkedMembers)
{
    C_PVProject project;
    EXPECT_EQ(project.getName(), "");
    EXPECT_EQ(project.getTypeId(), 0u);
    EXPECT_EQ(project.getManufacturerId(), 0u);
    EXPECT_EQ(project.getClientName(), "");
    EXPECT_EQ(project.getClientAdress(), "");
    EXPECT_EQ(project.getClientPhoneNumber(), "");
    EXPECT_EQ(project.getClientEmail(), "");
    EXPECT_EQ(project.getOutputCurrentType(), 0u);
    EXPECT_EQ(project.getOutputVoltage(), 220.0);
    EXPECT_EQ(project.getInputVoltage(), 600.0);
    EXPECT_TRUE(project.getInputVoltageAuto());
    EXPECT_EQ(project.getNoSunAutonomy(), 2.0);
    EXPECT_EQ(project.getMeteoUncertainty(), 5.0);
    EXPECT_EQ(project.getModulesDirt(), 3.0);
    EXPECT_EQ(project.getModulesOlding(), 2.0);
    EXPECT_EQ(project.getCaracteristicsSpreading(), 2.0);
    EXPECT_EQ(project.getPVFields().getFieldsCount(), 0u);
    EXPECT_EQ(project.getPowerNeedsScenario().getDevicesCount(), 0u);
    EXPECT_TRUE(project.getEconomicParameters() == C_EconomicParameters());
    EXPECT_TRUE(project.getHVConverter() == C_HVConverter());
    expectLinked(project);

    EXPECT_EQ(C_PVProject::ms_CollectionName, "Projects");
    EXPECT_EQ(C_PVProject::ms_FileExtension, ".orventa");
    EXPECT_EQ(C_PVProject::ms_BundleFileExtension, ".orventa.bundle");
    EXPECT_EQ(C_PVProject::ms_UseBinaryFormat, 1);
}

TEST(C_PVProject, InputVoltageFollowsTheOutputVoltageOnlyForAutomaticDCOutput)
{
    C_PVProject project;
    project.setOutputCurrentType(1);
    EXPECT_EQ(project.getInputVoltage(), 284.1666666666667);
    // The derived value is stored: it stays once the flag is cleared.
    project.setInputVoltageAuto(false);
    project.setOutputVoltage(24.0);
    EXPECT_EQ(project.getInputVoltage(), 284.1666666666667);
    project.setInputVoltage(500.0);
    EXPECT_EQ(project.getInputVoltage(), 500.0);
    // AC output: the stored value whatever the flag.
    project.setOutputCurrentType(0);
    project.setInputVoltageAuto(true);
    EXPECT_EQ(project.getInputVoltage(), 500.0);
}

TEST(C_PVProject, EqualityComparesNameTypeAndManufacturerOnly)
{
    C_PVProject a;
    C_PVProject b;
    a.setName("P");
    b.setName("P");
    b.setClientName("Other client");
    b.setOutputVoltage(48.0);
    EXPECT_TRUE(a == b);
    b.setTypeId(2);
    EXPECT_FALSE(a == b);
}

TEST(C_PVProject, CopiesTakeEveryMemberAndLinkTheirOwn)
{
    C_PVProject source;
    fillSettings(source);
    source.getPVFields().addField();
    source.getPVFields().addField();

    C_PVProject copy(source);
    expectSameProject(source, copy);
    expectLinked(copy);
    expectLinked(source);

    C_PVProject assigned;
    assigned = source;
    expectSameProject(source, assigned);
    expectLinked(assigned);

    assigned = assigned;
    expectSameProject(source, assigned);
    expectLinked(assigned);
}

TEST(C_PVProject, SetPVFieldsBindsTheGroupToTheProject)
{
    C_PVProject project;
    C_PVFieldsGroup group;
    group.setName("G");
    group.addField();
    project.setPVFields(group);
    EXPECT_EQ(project.getPVFields().getName(), "G");
    EXPECT_EQ(project.getPVFields().getPVProject(), &project);
    EXPECT_EQ(project.getPVFields().getField(0).getPVProject(), &project);
    // The group's own: nothing changes but the binding.
    project.getPVFields().setPVProject(nullptr);
    project.setPVFields(project.getPVFields());
    EXPECT_EQ(project.getPVFields().getName(), "G");
    EXPECT_EQ(project.getPVFields().getFieldsCount(), 1u);
    EXPECT_EQ(project.getPVFields().getField(0).getPVProject(), &project);
}

TEST(C_PVProject, ProjectFileReadsBackEqualAndLinked)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("maison.orventa");
    C_PVProject saved;
    fillSettings(saved);
    saved.getPVFields().addField();
    saved.saveToBinaryFile(path);

    C_PVProject loaded;
    loaded.setClientName("Someone else");
    loaded.loadFromBinaryFile(path);
    expectSameProject(saved, loaded);
    expectLinked(loaded);
    // Saving changed nothing in the saved project.
    EXPECT_FALSE(saved.getInputVoltageAuto());
    EXPECT_EQ(saved.getInputVoltage(), 150.0);
}

TEST(C_PVProject, ProjectFileBytesFollowTheProjectLayout)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("layout.orventa");
    C_PVProject project;
    fillSettings(project);
    project.saveToBinaryFile(path);
    const std::vector<std::uint8_t> actual = PvSamples::readBytes(path);

    // Project version 2, then the base part, the six objects in the file's
    // order (each as its class writes itself), the numbers, the client and the flag.
    PortableBytes head;
    head.header().preamble(2).preamble(0).string("Maison Dupont").integer(3).integer(1);
    std::vector<std::uint8_t> expected = head.data();
    append(expected, bodyOf(project.getPVSite()));
    append(expected, bodyOf(project.getMeteoStation()));
    append(expected, bodyOf(project.getPVFields()));
    append(expected, bodyOf(project.getPowerNeedsScenario()));
    append(expected, bodyOf(project.getHVConverter()));
    append(expected, bodyOf(project.getEconomicParameters()));
    PortableBytes tail;
    tailBytes(tail, project, 150.0).integer(0);
    append(expected, tail.data());
    EXPECT_EQ(actual, expected);
}

TEST(C_PVProject, OlderProjectFileStartsFromTheDefaultFlag)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("v2.orventa");
    C_PVProject project;
    fillSettings(project);
    project.saveToBinaryFile(path);
    std::vector<std::uint8_t> bytes = PvSamples::readBytes(path);

    // The same project as version 1 wrote it: class version 1, no flag at the end.
    const std::size_t headerSize = PortableBytes().header().data().size();
    PortableBytes versionTwo;
    versionTwo.preamble(2);
    PortableBytes versionOne;
    versionOne.preamble(1);
    ASSERT_TRUE(std::equal(versionTwo.data().begin(), versionTwo.data().end(), bytes.begin() + headerSize));
    std::copy(versionOne.data().begin(), versionOne.data().end(), bytes.begin() + headerSize);
    ASSERT_EQ(bytes.back(), 0); // the flag, false
    bytes.pop_back();
    const std::string oldPath = folder.file("v1.orventa");
    PvSamples::writeBytes(oldPath, bytes);

    C_PVProject loaded;
    loaded.setInputVoltageAuto(false);
    loaded.loadFromBinaryFile(oldPath);
    EXPECT_TRUE(loaded.getInputVoltageAuto());
    EXPECT_EQ(loaded.getClientEmail(), "jean.dupont@example.org");
    EXPECT_EQ(loaded.getOutputVoltage(), 48.0);
}

TEST(C_PVProject, FailedLoadLeavesTheProjectAsItWas)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("cut.orventa");
    C_PVProject saved;
    fillSettings(saved);
    saved.saveToBinaryFile(path);
    std::vector<std::uint8_t> bytes = PvSamples::readBytes(path);
    bytes.resize(bytes.size() - 20); // cut inside the client's texts
    PvSamples::writeBytes(path, bytes);

    C_PVProject current;
    current.setName("Current");
    current.setClientName("Client");
    current.getPVFields().addField();
    EXPECT_ANY_THROW(current.loadFromBinaryFile(path));
    EXPECT_EQ(current.getName(), "Current");
    EXPECT_EQ(current.getClientName(), "Client");
    EXPECT_EQ(current.getOutputVoltage(), 220.0);
    EXPECT_EQ(current.getPVFields().getFieldsCount(), 1u);
    expectLinked(current);
}

TEST(C_PVProject, ChargeOperationsNeedAProject)
{
    // A scenario or a group that no project links cannot turn energy into charge.
    C_PowerNeedsScenario alone;
    EXPECT_THROW(alone.getDayMeanNeedsAh(), C_ZarkelException);
    C_PVFieldsGroup group;
    EXPECT_THROW(group.getRequiredBatteryCapacity(), C_ZarkelException);
    C_PVProject project;
    EXPECT_EQ(project.getPowerNeedsScenario().getDayMeanNeedsAh(), 0.0);
    EXPECT_EQ(project.getPVFields().getRequiredBatteryCapacity(), 0.0);
}

TEST(C_PVProject, XmlArchiveHoldsTheSameItems)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("maison.orventa.xml");
    C_PVProject saved;
    fillSettings(saved);
    saved.getPVFields().addField();
    saved.saveToFile(path);
    const std::string text = TestSupport::readFile(path);
    // The six objects first, then the numbers, the client and the flag.
    const char* order[] = {"<C_GenericDatabaseObjectC_PVProject", "<m_PVSite", "<m_MeteoStation", "<m_PVFields",
                           "<m_PowerNeedsScenario", "<m_HVConverter", "<m_EconomicParameters",
                           "<m_OutputCurrentType", "<m_OutputVoltage", "<m_InputVoltage>", "<m_NoSunAutonomy",
                           "<m_MeteoUncertainty", "<m_ModulesDirt", "<m_ModulesOlding", "<m_CaracteristicsSpreading",
                           "<m_ClientName", "<m_ClientAdress", "<m_ClientPhoneNumber", "<m_ClientEmail",
                           "<m_InputVoltageAuto"};
    std::string::size_type at = 0;
    for (const char* element : order)
    {
        const std::string::size_type found = text.find(element, at);
        ASSERT_NE(found, std::string::npos) << element;
        at = found;
    }
    C_PVProject loaded;
    loaded.loadFromFile(path);
    expectSameProject(saved, loaded);
    expectLinked(loaded);
}
