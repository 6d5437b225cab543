// The project document: settings and their defaults, the links among its
// members, copies, and the project file (portable binary archive).

#include "catalogue/ValueFields.h"
#include "model/pv/C_PVProject.h"

#include "foundation/Units.h"
#include "geodesy/GeoStandards.h"

#include "PvSamples.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include "foundation/C_ZarkelException.h"

#include <functional>
#include <map>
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

// A std::vector<double>: no class information, the count, the item version 0,
// then the values as one block of 8 raw bytes each.
PortableBytes& doubles(PortableBytes& bytes, const std::vector<double>& values)
{
    bytes.integer(static_cast<long long>(values.size())).integer(0);
    for (double v : values)
        bytes.real(v);
    return bytes;
}

// The site as written first of its classes in an archive: the preambles of
// C_PVSite (version 1) and of its catalogue base (version 0), the base's name
// and ids, comment, zone, latitude, longitude, altitude, GMT offset, the
// albedos, then the mask: the preamble of the map, its count, item version 0,
// the preamble of its pairs before the first one, each key and value.
PortableBytes& siteBytes(PortableBytes& bytes, const C_PVSite& site)
{
    const Geo::C_GeoPoint& where = site.getGeoPoint();
    bytes.preamble(1).preamble(0).string(site.getName()).integer(site.getTypeId()).integer(site.getManufacturerId());
    bytes.string(site.getComment()).string(site.getZone());
    bytes.real(where.get_Lat()).real(where.get_Lon()).real(where.get_Alt()).real(site.getGMT_Offset());
    doubles(bytes, site.getAlbedoValues());
    const std::map<double, double>& mask = site.getMaskData();
    bytes.preamble(0).integer(static_cast<long long>(mask.size())).integer(0);
    if (!mask.empty())
        bytes.preamble(0);
    for (const auto& entry : mask)
        bytes.real(entry.first).real(entry.second);
    return bytes;
}

// The station as written first of its classes in an archive: the preambles of
// C_MeteoStation (version 1) and of its catalogue base (version 0), the base's
// name and ids, comment, zone, latitude, longitude, altitude, the country and
// the climate (each its preamble, version 1, then its code and name), the GMT
// offset and the 13 monthly series in their stored order.
PortableBytes& stationBytes(PortableBytes& bytes, const C_MeteoStation& station)
{
    const Geo::C_GeoPoint& where = station.getGeoPoint();
    bytes.preamble(1).preamble(0).string(station.getName()).integer(station.getTypeId()).integer(
        station.getManufacturerId());
    bytes.string(station.getComment()).string(station.getZone());
    bytes.real(where.get_Lat()).real(where.get_Lon()).real(where.get_Alt());
    C_MeteoStation& readable = const_cast<C_MeteoStation&>(station);
    bytes.preamble(1).integer(readable.getCountry().getCode()).string(readable.getCountry().getName());
    bytes.preamble(1).integer(readable.getClimate().getCode()).string(readable.getClimate().getName());
    bytes.real(station.getGMT_Offset());
    for (const std::vector<double>* series :
         {&station.getAirTemperatureData(), &station.getWaterTemperatureData(), &station.getWindSpeedData(),
          &station.getMonthInsolationData(), &station.getGlobalInsolationData(), &station.getDirectRadiationData(),
          &station.getDiffuseRadiationData(), &station.getSolarFractionData(), &station.getLinkTroubleData(),
          &station.getParameter_cData(), &station.getParameter_aData(), &station.getParameter_D10Data(),
          &station.getRainData()})
        doubles(bytes, *series);
    return bytes;
}

// A group without fields as written first of its classes in an archive: the
// preambles of C_PVFieldsGroup (version 1) and of its catalogue base, the
// base's name and ids, the comment, then the field list: the preamble of the
// vector, count 0 and the item version, C_PVField's class version 5.
PortableBytes& emptyGroupBytes(PortableBytes& bytes, const C_PVFieldsGroup& group)
{
    bytes.preamble(1).preamble(0).string(group.getName()).integer(group.getTypeId()).integer(group.getManufacturerId());
    return bytes.string(group.getComment()).preamble(0).integer(0).integer(5);
}

// A site and a station with a value of their own in every persisted item.
void fillSiteAndStation(C_PVProject& project)
{
    C_PVSite& site = project.getPVSite();
    site.setName("Toit de la grange");
    site.setTypeId(1);
    site.setManufacturerId(2);
    site.setComment("Pente 30\xB0");
    site.setZone("Sud-Ouest");
    site.setGMT_Offset(1.0);
    site.setGeoPoint(Geo::C_GeoPoint(44.5 * Units::DEG_TO_RAD, -0.25 * Units::DEG_TO_RAD, 85.0, 0,
                                     Geo::WGS84_System, Geo::C_GeoPoint::m_pDefaultEarth));
    std::vector<double> albedo;
    for (int m = 0; m < 12; ++m)
        albedo.push_back(0.15 + 0.01 * m);
    site.setAlbedoValues(albedo);
    site.setMaskData({{-180.0, 4.0}, {-45.5, 12.25}, {90.0, 7.0}, {179.0, 4.0}});

    C_MeteoStation& station = project.getMeteoStation();
    station.setName("Bordeaux-M\xE9rignac");
    station.setTypeId(1);
    station.setManufacturerId(3);
    station.setComment("relev\xE9s 1991-2020");
    station.setZone("Gironde");
    station.setGMT_Offset(1.0);
    station.setCountry(2);
    station.setClimate(5);
    station.setGeoPoint(Geo::C_GeoPoint(44.83 * Units::DEG_TO_RAD, -0.69 * Units::DEG_TO_RAD, 47.0, 0,
                                        Geo::WGS84_System, Geo::C_GeoPoint::m_pDefaultEarth));
    std::vector<double> series;
    for (int m = 0; m < 12; ++m)
        series.push_back(0.25 + m);
    station.setRainData(series, false);
    series[0] = 0.5;
    station.setParameter_aData(series, false);
    series[1] = -1.5;
    station.setAirTemperatureData(series, false);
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

// The input voltage follows the output voltage for a DC output with the
// automatic flag set, and only then: output x 31 / 24 (24 V gives 31 V);
// otherwise it is the voltage set.
TEST(C_PVProject, OnlyAnAutomaticDCOutputDerivesTheInputVoltage)
{
    struct Case
    {
        unsigned int currentType;
        bool automatic;
        bool follows;
        double inputVoltage;
    };
    const Case cases[] = {
        {C_PVProject::AC_OUTPUT, false, false, 500.0},
        {C_PVProject::AC_OUTPUT, true, false, 500.0},
        {C_PVProject::DC_OUTPUT, false, false, 500.0},
        {C_PVProject::DC_OUTPUT, true, true, 31.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "current type " << c.currentType << ", automatic " << c.automatic);
        C_PVProject project;
        project.setOutputVoltage(24.0);
        project.setInputVoltage(500.0);
        project.setOutputCurrentType(c.currentType);
        project.setInputVoltageAuto(c.automatic);
        EXPECT_EQ(project.inputVoltageFollowsOutput(), c.follows);
        EXPECT_EQ(project.getInputVoltage(), c.inputVoltage);
    }
}

// The input voltage that the project derives from any output voltage it
// takes (DC output, Auto) is one that a load of the project keeps: the
// ranges of the table hold it (1,500 V x 31 / 24 = 1,937.5 V at the most).
TEST(C_PVProject, TheInputVoltageDerivedFromAnyOutputVoltageLoadsBack)
{
    C_PVProject project;
    project.setOutputCurrentType(C_PVProject::DC_OUTPUT);
    project.setInputVoltageAuto(true);
    for (const double output : {ValueFields::PROJECT_OUTPUT_VOLTAGE.m_Range.m_High, 0.001})
    {
        SCOPED_TRACE(output);
        ASSERT_TRUE(ValueFields::PROJECT_OUTPUT_VOLTAGE.m_Range.contains(output));
        project.setOutputVoltage(output);
        EXPECT_TRUE(ValueFields::PROJECT_INPUT_VOLTAGE.m_Range.contains(project.getInputVoltage()))
            << project.getInputVoltage();
    }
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
    const PvSamples::SampleIdsListed sampleIds;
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
    fillSiteAndStation(project);
    project.saveToBinaryFile(path);
    const std::vector<std::uint8_t> actual = PvSamples::readBytes(path);

    // Project version 2, then the base part, the six objects in the file's
    // order (each as its class writes itself), the numbers, the client and the flag.
    PortableBytes head;
    head.header().preamble(2).preamble(0).string("Maison Dupont").integer(3).integer(1);
    siteBytes(head, project.getPVSite());
    stationBytes(head, project.getMeteoStation());
    emptyGroupBytes(head, project.getPVFields());
    std::vector<std::uint8_t> expected = head.data();
    // The needs, the converter and the economics as their classes write
    // themselves (their bytes are pinned by their own tests): none of their
    // classes occurs earlier in the file.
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
    const PvSamples::SampleIdsListed sampleIds;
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

// The kinds with batteries hold one PV field only: a file holding one of them
// with more fields is refused with the reason and the file's name, and the
// project it was read into stays as it was; the other combinations load.
TEST(C_PVProject, AFileOfAKindWithMoreFieldsThanItHoldsIsRefused)
{
    TestSupport::TemporaryDirectory folder;
    const struct
    {
        unsigned int typeId;
        unsigned int fields;
        bool loads;
    } cases[] = {
        {0, 0, true}, {0, 3, true},  {1, 2, true},  {2, 0, true}, {2, 1, true},
        {3, 1, true}, {2, 2, false}, {3, 2, false}, {3, 5, false},
    };
    for (const auto& c : cases)
    {
        const std::string name = "type" + std::to_string(c.typeId) + "-" + std::to_string(c.fields);
        SCOPED_TRACE(name);
        C_PVProject saved;
        saved.setName("Maison Dupont");
        saved.setTypeId(c.typeId);
        for (unsigned int i = 0; i < c.fields; ++i)
            saved.getPVFields().addField();
        const std::string path = folder.file(name + ".orventa");
        saved.saveToBinaryFile(path);

        C_PVProject current;
        current.setName("Current");
        current.getPVFields().addField();
        if (c.loads)
        {
            current.loadFromBinaryFile(path);
            EXPECT_EQ(current.getTypeId(), c.typeId);
            EXPECT_EQ(current.getPVFields().getFieldsCount(), c.fields);
            continue;
        }
        try
        {
            current.loadFromBinaryFile(path);
            ADD_FAILURE() << "was read";
        }
        catch (const C_ZarkelException& e)
        {
            // Told as the value of the project's type, not as damage.
            const std::string told = std::string(e.what());
            EXPECT_EQ(told.find("The file " + path + " could not be read: Project type: a project of the type "),
                      0u)
                << told;
            EXPECT_NE(told.find(" holds one PV field only, and the file holds " + std::to_string(c.fields) + "."),
                      std::string::npos)
                << told;
        }
        EXPECT_EQ(current.getName(), "Current");
        EXPECT_EQ(current.getTypeId(), 0u);
        EXPECT_EQ(current.getPVFields().getFieldsCount(), 1u);
        expectLinked(current);
    }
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
    const PvSamples::SampleIdsListed sampleIds;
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

TEST(C_PVProject, StationAndSiteFilesFollowTheirLayouts)
{
    const PvSamples::SampleIdsListed sampleIds;
    TestSupport::TemporaryDirectory folder;
    C_PVProject project;
    fillSiteAndStation(project);

    // A station file: the station alone in a portable binary archive.
    const std::string stationPath = folder.file("bordeaux.meteostation");
    project.getMeteoStation().saveToBinaryFile(stationPath);
    PortableBytes station;
    stationBytes(station.header(), project.getMeteoStation());
    EXPECT_EQ(PvSamples::readBytes(stationPath), station.data());

    // A site in the binary form (the form it takes inside a project).
    const std::string sitePath = folder.file("grange.site.bin");
    project.getPVSite().saveToBinaryFile(sitePath);
    PortableBytes site;
    siteBytes(site.header(), project.getPVSite());
    EXPECT_EQ(PvSamples::readBytes(sitePath), site.data());

    // Both read back from bytes composed by hand, member by member.
    C_MeteoStation readStation;
    readStation.loadFromBinaryFile(stationPath);
    EXPECT_TRUE(readStation == project.getMeteoStation());
    EXPECT_EQ(readStation.getComment(), project.getMeteoStation().getComment());
    C_PVSite readSite;
    readSite.loadFromBinaryFile(sitePath);
    EXPECT_TRUE(readSite == project.getPVSite());
    EXPECT_EQ(readSite.getMaskData(), project.getPVSite().getMaskData());
    EXPECT_EQ(readSite.getAlbedoValues(), project.getPVSite().getAlbedoValues());
}

namespace
{
// The edits of a designer, each undone by the next call with the old value.
struct Edit
{
    const char* name;
    std::function<void(C_PVProject&)> change;
    std::function<void(C_PVProject&)> undo;
};
} // namespace

TEST(C_PVProject, UnsavedChangesAreEveryEditSinceTheLastMarkAndNothingElse)
{
    C_PVProject project;
    fillSettings(project);
    fillSiteAndStation(project);
    project.getPVFields().addField();
    EXPECT_TRUE(project.hasChanged()) << "no file state recorded yet";
    project.markUnchanged();
    EXPECT_FALSE(project.hasChanged());

    const double tilt = project.getPVFields().getField(0).getInclinaison();
    const Edit edits[] = {
        {"client name", [](C_PVProject& p) { p.setClientName("Jeanne Dupont"); },
         [](C_PVProject& p) { p.setClientName("Jean Dupont"); }},
        {"project name", [](C_PVProject& p) { p.setName("Maison Durand"); },
         [](C_PVProject& p) { p.setName("Maison Dupont"); }},
        {"autonomy", [](C_PVProject& p) { p.setNoSunAutonomy(5.0); }, [](C_PVProject& p) { p.setNoSunAutonomy(4.0); }},
        {"site comment", [](C_PVProject& p) { p.getPVSite().setComment("ouest"); },
         [](C_PVProject& p) { p.getPVSite().setComment("Pente 30\xB0"); }},
        {"station series",
         [](C_PVProject& p) {
             std::vector<double> series = p.getMeteoStation().getGlobalInsolationData();
             series[6] += 1.0;
             p.getMeteoStation().setGlobalInsolationData(series, false);
         },
         [](C_PVProject& p) {
             std::vector<double> series = p.getMeteoStation().getGlobalInsolationData();
             series[6] -= 1.0;
             p.getMeteoStation().setGlobalInsolationData(series, false);
         }},
        {"needs count", [](C_PVProject& p) { p.getPowerNeedsScenario().getDevice(0).second += 1; },
         [](C_PVProject& p) { p.getPowerNeedsScenario().getDevice(0).second -= 1; }},
        {"field tilt", [tilt](C_PVProject& p) { p.getPVFields().getField(0).setInclinaison(tilt + 0.5); },
         [tilt](C_PVProject& p) { p.getPVFields().getField(0).setInclinaison(tilt); }},
        {"economics", [](C_PVProject& p) { p.getEconomicParameters().setName("Autre tarif"); },
         [](C_PVProject& p) { p.getEconomicParameters().setName(PvSamples::economics().getName()); }},
    };
    for (const Edit& edit : edits)
    {
        edit.change(project);
        EXPECT_TRUE(project.hasChanged()) << edit.name;
        edit.undo(project);
        EXPECT_FALSE(project.hasChanged()) << edit.name << ": undone, the project is its file again";
    }

    // What is computed from the inputs is no change.
    project.getPVSite().computeSunTransits();
    EXPECT_FALSE(project.hasChanged());

    // A copy starts without a file state; an assignment keeps the target's.
    const C_PVProject copy(project);
    EXPECT_TRUE(copy.hasChanged());
    C_PVProject other;
    other.markUnchanged();
    other = project;
    EXPECT_TRUE(other.hasChanged());
    other = C_PVProject();
    EXPECT_FALSE(other.hasChanged());
}

TEST(C_PVProject, AFileThatIsNoProjectIsToldWithItsNameAndWhy)
{
    TestSupport::TemporaryDirectory folder;
    const std::string picture = folder.file("toiture.png.orventa");
    // The start of a PNG picture renamed as a project.
    static const char PNG_START[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\x08\x06\0\0\0";
    TestSupport::writeFile(picture, std::string(PNG_START, sizeof(PNG_START) - 1));
    const std::string empty = folder.file("vide.orventa");
    TestSupport::writeFile(empty, "");
    struct Case
    {
        std::string path;
        std::string cause;
    };
    std::vector<Case> cases = {
        {picture, "not an Orventa project file, or damaged"},
        {empty, "the file is empty"},
        {folder.file("absent.orventa"), "the file or its folder does not exist"},
    };
    // Whole pictures renamed as projects: the shipped images.
    for (const boost::filesystem::directory_entry& image : boost::filesystem::directory_iterator("../Data/Images"))
    {
        if (image.path().extension() != ".png")
            continue;
        const std::string renamed = folder.file(image.path().stem().string() + ".orventa");
        boost::filesystem::copy_file(image.path(), renamed);
        cases.push_back({renamed, "not an Orventa project file, or damaged"});
    }
    ASSERT_GT(cases.size(), 10u) << "the shipped images are missing";
    for (const auto& c : cases)
    {
        C_PVProject project;
        project.setName("Current");
        try
        {
            project.loadFromBinaryFile(c.path);
            ADD_FAILURE() << c.path << " was read";
        }
        catch (const C_ZarkelException& e)
        {
            EXPECT_EQ(std::string(e.what()), "The file " + c.path + " could not be read: " + c.cause + ".");
        }
        EXPECT_EQ(project.getName(), "Current");
    }
}
