// The PV field's persisted form: its items in the order and with the versions
// of the field's file layout (read back through an independent description of
// that layout), older versions, and saves that leave the field as it was.

#include "PvSamples.h"

#include "model/pv/C_PVField.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include "foundation/C_ZarkelException.h"
#include "foundation/Units.h"

#include <boost/archive/archive_exception.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace
{
// The catalogue part of a stored field: name, type id, manufacturer id.
struct StoredBase
{
    std::string name;
    unsigned int typeId = 0;
    unsigned int manufacturerId = 0;

    // One function serves both directions: Boost's & writes with an output archive and reads with
    // an input one, so the order of these lines is the layout itself. In the binary form only the
    // order and the types count; in XML the names must match the elements as well, or the read
    // throws.
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("m_Name", name);
        ar& boost::serialization::make_nvp("m_TypeId", typeId);
        ar& boost::serialization::make_nvp("m_ManufacturerId", manufacturerId);
    }
};

// A field file as its layout describes it, item by item, for version V:
// items 1 to 23 always, the tracking type from 2, the battery strings from 3,
// the two Auto flags from 4, the regulator count from 5.
template <int V>
struct StoredField
{
    StoredBase base;
    std::string comment;
    double orientation = 0.0, inclinaison = 0.0;
    int serialModules = 0, parallelModules = 0, inverters = 0, batteries = 0;
    // These four are the program's own equipment classes, so their bytes come from their own
    // serialization. The description is independent for the field's own items only: a change in an
    // equipment's layout moves both sides together and does not show here.
    C_PVModule module;
    C_Battery battery;
    C_Regulator regulator;
    C_Inverter inverter;
    bool landscape = false, towardWidth = true;
    double width = 0.0, length = 0.0, hSpacing = 0.0, vSpacing = 0.0, hMargin = 0.0, vMargin = 0.0;
    double cable = 0.0, decrease = 0.0, ventilation = 0.0;
    unsigned int tracking = 0;
    int serialBatteries = 0, parallelBatteries = 0;
    // A field read from a version below 4 is expected to hold true for both flags, while the
    // samples set both to false, so a flag lost on the way shows.
    bool serialBatteriesAuto = true, serialModulesAuto = true;
    int regulators = 0;

    // The version argument is ignored: V alone decides which items are handled, in writing and in
    // reading. A reader must therefore be instantiated with the version of its file; the files
    // saved by the field itself are all read as StoredField<5>.
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        using boost::serialization::make_nvp;
        ar& make_nvp("C_GenericDatabaseObjectC_PVField", base);
        ar& make_nvp("m_Comment", comment);
        ar& make_nvp("m_Orientation", orientation);
        ar& make_nvp("m_Inclinaison", inclinaison);
        ar& make_nvp("m_SerialModulesCount", serialModules);
        ar& make_nvp("m_ParallelModulesCount", parallelModules);
        ar& make_nvp("m_InvertersCount", inverters);
        // The total is an item of its own and may disagree with the strings that follow from
        // version 3. The tests expect the stored total to win.
        ar& make_nvp("m_BatteriesCount", batteries);
        ar& make_nvp("m_PVModule", module);
        ar& make_nvp("m_Battery", battery);
        ar& make_nvp("m_Regulator", regulator);
        ar& make_nvp("m_Inverter", inverter);
        ar& make_nvp("m_isLandscapeOriented", landscape);
        ar& make_nvp("m_SerialWiringIsTowardWidth", towardWidth);
        ar& make_nvp("m_FieldWidth", width);
        ar& make_nvp("m_FieldLength", length);
        ar& make_nvp("m_HorizontalModulesSpacing", hSpacing);
        ar& make_nvp("m_VerticalModulesSpacing", vSpacing);
        ar& make_nvp("m_HorizontalHalfMargin", hMargin);
        ar& make_nvp("m_VerticalHalfMargin", vMargin);
        ar& make_nvp("m_FieldToInverterCableLength", cable);
        ar& make_nvp("m_PerYearModulePerformanceDecreaseCoefficient", decrease);
        ar& make_nvp("m_ModulesBackfaceVentilationCoefficient", ventilation);
        // The conditions add up: a version holds all that the ones below it hold, with its own
        // items appended. V = 3 writes the tracking type and both string counts, but no flags and
        // no regulator count; V = 0 and V = 1 give the same 23 items and differ in the version
        // number alone.
        if (V >= 2)
            ar& make_nvp("m_TrackingType", tracking);
        if (V >= 3)
        {
            ar& make_nvp("m_SerialBatteriesCount", serialBatteries);
            ar& make_nvp("m_ParallelBatteriesCount", parallelBatteries);
        }
        if (V >= 4)
        {
            ar& make_nvp("m_SerialBatteriesCountAuto", serialBatteriesAuto);
            ar& make_nvp("m_SerialModulesCountAuto", serialModulesAuto);
        }
        if (V >= 5)
            ar& make_nvp("m_RegulatorsCount", regulators);
    }
};

// Distinct values for every item, so that an item out of place shows.
template <int V>
StoredField<V> sampleStored()
{
    // Every member gets its value whatever V is, and serialize() then leaves out what V does not
    // carry. sampleStored<1>() sets tracking to 3, yet its file holds no tracking type and the
    // field read from it must show 0.
    StoredField<V> s;
    s.base.name = "Stored field";
    s.base.typeId = 0;
    s.base.manufacturerId = 0;
    s.comment = "old comment";
    s.orientation = 0.25;
    s.inclinaison = 0.5;
    // 12 x 3 = 36 modules, which with the 1.5 m2 set below make the 54 m2 that checkVersion
    // expects.
    s.serialModules = 12;
    s.parallelModules = 3;
    s.inverters = 2;
    // 7 differs from the 2 x 3 = 6 batteries of the strings below, so a load that worked the total
    // out again would give 6 and fail.
    s.batteries = 7;
    s.module.setP_STC(250.0);
    s.module.setSurface(1.5);
    s.battery.setFaradicEfficiency(0.85);
    s.regulator.setNominalCurrent(30.0);
    s.inverter.setNominalPower(3300.0);
    s.landscape = true;
    s.towardWidth = false;
    s.width = 11.0;
    s.length = 21.0;
    s.hSpacing = 0.02;
    s.vSpacing = 0.03;
    s.hMargin = 0.4;
    s.vMargin = 0.6;
    s.cable = 25.0;
    s.decrease = 0.01;
    s.ventilation = 0.7;
    s.tracking = 3;
    s.serialBatteries = 2;
    s.parallelBatteries = 3;
    s.serialBatteriesAuto = false;
    s.serialModulesAuto = false;
    s.regulators = 4;
    return s;
}

template <class T>
void writeBinary(const std::string& path, const T& object)
{
    // Binary mode keeps the platform from translating bytes that look like line ends. The archive
    // is declared after the stream and so is destroyed before it; the file is complete when the
    // function returns, and a caller may open it at once.
    std::ofstream out(path, std::ios::binary);
    boost::archive::portable_binary_oarchive ar(out);
    ar << object;
}

template <class T>
void readBinary(const std::string& path, T& object)
{
    std::ifstream in(path, std::ios::binary);
    boost::archive::portable_binary_iarchive ar(in);
    // The type must match the file item by item. The binary form carries no names, so with a wrong
    // V the values would simply be taken from the wrong bytes until something no longer fits.
    ar >> object;
}

template <class T>
void writeXml(const std::string& path, const T& object)
{
    std::ofstream out(path);
    // An XML archive writes its closing root tag in its destructor, so it has to go before the
    // stream does. Declaring it second sees to that.
    boost::archive::xml_oarchive ar(out);
    // XML archives accept name-value pairs only, hence the wrapper. The name has to suit the
    // field's own saveToFile and loadFromFile too, because these helpers read its files and write
    // files for it, and Boost compares names on reading.
    ar << boost::serialization::make_nvp("object", object);
}

template <class T>
void readXml(const std::string& path, T& object)
{
    std::ifstream in(path);
    boost::archive::xml_iarchive ar(in);
    ar >> boost::serialization::make_nvp("object", object);
}

// The name, the tracking type and the two module counts differ from those of sampleStored, so a
// test that loads over this field can tell a value read from one left behind. Angles are in
// radians: -0.2 is about -11.5 degrees.
C_PVField sampleField()
{
    C_PVField field;
    field.setName("Roof A");
    field.setComment("two strings");
    field.setOrientation(-0.2);
    field.setInclinaison(0.6);
    field.setTrackingType(4);
    field.setIsLandscapeOriented(true);
    field.setSerialWiringIsTowardWidth(false);
    field.setFieldWidth(8.5);
    field.setFieldLength(16.5);
    field.setHorizontalModulesSpacing(0.01);
    field.setVerticalModulesSpacing(0.02);
    field.setHorizontalHalfMargin(0.3);
    field.setVerticalHalfMargin(0.35);
    field.setModulesBackfaceVentilationCoefficient(0.5);
    field.setFieldToInverterCableLength(18.0);
    field.setPerYearModulePerformanceDecreaseCoefficient(0.005);
    C_PVModule module;
    module.setP_STC(300.0);
    module.setSurface(1.7);
    field.setPVModule(module);
    // 9 x 4 = 36 modules of 1.7 m2, so 61.2 m2 in all. The product equals the 12 x 3 of
    // sampleStored, which is why the tests that load one over the other compare the two counts
    // separately.
    field.setSerialModulesCount(9);
    field.setParallelModulesCount(4);
    field.setSerialModulesCountAuto(false);
    field.setInvertersCount(3);
    field.setBatteriesCount(5); // not the product of the string counts
    // The strings are set after the total and make 2 x 4 = 8, yet the tests still expect 5: these
    // two setters must leave the total alone.
    field.setSerialBatteriesCount(2);
    field.setParallelBatteriesCount(4);
    field.setSerialBatteriesCountAuto(false);
    return field;
}
} // namespace

namespace boost
{
namespace serialization
{
// Boost's version macro names one concrete class, so a whole family of versions needs the trait
// written out. It must be visible before the first archive call that uses StoredField<V>; standing
// above the tests, it is. The value is what the archive records as the version of the object.
template <int V>
struct version<StoredField<V>>
{
    typedef mpl::int_<V> type;
    typedef mpl::integral_c_tag tag;
    BOOST_STATIC_CONSTANT(int, value = V);
};
// Without tracking, no object ids enter the stream: each object is written in full where it
// stands, as the layout describes it.
template <int V>
struct tracking_level<StoredField<V>>
{
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<track_never> type;
    BOOST_STATIC_CONSTANT(int, value = type::value);
};
// StoredBase has no version trait, so it keeps Boost's default version 0. The byte test below
// accordingly puts a preamble of 0 after the field's preamble of 5.
template <>
struct tracking_level<StoredBase>
{
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<track_never> type;
    BOOST_STATIC_CONSTANT(int, value = type::value);
};
} // namespace serialization
} // namespace boost

TEST(C_PVFieldPersistence, WrittenItemsFollowTheLayoutInBothForms)
{
    TestSupport::TemporaryDirectory folder;
    const C_PVField field = sampleField();
    // Both forms must meet the same expectations. The files stay in the folder until the test
    // ends, and the XML one is read again as plain text after the loop.
    for (const bool binary : {true, false})
    {
        SCOPED_TRACE(binary ? "binary" : "xml");
        const std::string path = folder.file(binary ? "f.field" : "f.xml");
        if (binary)
            field.saveToBinaryFile(path);
        else
            field.saveToFile(path);
        StoredField<5> s;
        if (binary)
            readBinary(path, s);
        else
            readXml(path, s);
        EXPECT_EQ("Roof A", s.base.name);
        EXPECT_EQ("two strings", s.comment);
        // Exact equality holds for the XML form too, since Boost writes a double with enough
        // digits to give the same value back.
        EXPECT_EQ(-0.2, s.orientation);
        EXPECT_EQ(0.6, s.inclinaison);
        EXPECT_EQ(9, s.serialModules);
        EXPECT_EQ(4, s.parallelModules);
        EXPECT_EQ(3, s.inverters);
        EXPECT_EQ(5, s.batteries);
        EXPECT_EQ(300.0, s.module.getP_STC());
        EXPECT_TRUE(s.inverter == field.getInverter());
        EXPECT_TRUE(s.landscape);
        EXPECT_FALSE(s.towardWidth);
        EXPECT_EQ(8.5, s.width);
        EXPECT_EQ(16.5, s.length);
        EXPECT_EQ(0.01, s.hSpacing);
        EXPECT_EQ(0.02, s.vSpacing);
        EXPECT_EQ(0.3, s.hMargin);
        EXPECT_EQ(0.35, s.vMargin);
        EXPECT_EQ(18.0, s.cable);
        EXPECT_EQ(0.005, s.decrease);
        EXPECT_EQ(0.5, s.ventilation);
        EXPECT_EQ(4u, s.tracking);
        EXPECT_EQ(2, s.serialBatteries);
        EXPECT_EQ(4, s.parallelBatteries);
        EXPECT_FALSE(s.serialBatteriesAuto);
        EXPECT_FALSE(s.serialModulesAuto);
        // sampleField() sets no regulator count, so the file holds the 0 of a new field.
        EXPECT_EQ(0, s.regulators);
    }
    // The element names appear in the layout's order in the XML form.
    const std::string xml = TestSupport::readFile(folder.file("f.xml"));
    // Names with their closing bracket are plain values; those left open are objects, whose tags
    // may carry attributes. "<m_Inverter" would match "<m_InvertersCount>" as well, but by its
    // turn the search has already passed that element.
    const char* names[] = {"<C_GenericDatabaseObjectC_PVField", "<m_Comment>", "<m_Orientation>",
                           "<m_Inclinaison>", "<m_SerialModulesCount>", "<m_ParallelModulesCount>",
                           "<m_InvertersCount>", "<m_BatteriesCount>", "<m_PVModule", "<m_Battery ",
                           "<m_Regulator", "<m_Inverter", "<m_isLandscapeOriented>",
                           "<m_SerialWiringIsTowardWidth>", "<m_FieldWidth>", "<m_FieldLength>",
                           "<m_HorizontalModulesSpacing>", "<m_VerticalModulesSpacing>", "<m_HorizontalHalfMargin>",
                           "<m_VerticalHalfMargin>", "<m_FieldToInverterCableLength>",
                           "<m_PerYearModulePerformanceDecreaseCoefficient>",
                           "<m_ModulesBackfaceVentilationCoefficient>", "<m_TrackingType>",
                           "<m_SerialBatteriesCount>", "<m_ParallelBatteriesCount>", "<m_SerialBatteriesCountAuto>",
                           "<m_SerialModulesCountAuto>", "<m_RegulatorsCount>"};
    std::string::size_type at = 0;
    for (const char* name : names)
    {
        // Each search starts where the previous name was found, so a name that stands too early is
        // not found and the test stops there, naming it. Searching from the start each time would
        // accept any order.
        const std::string::size_type found = xml.find(name, at);
        ASSERT_NE(std::string::npos, found) << name;
        at = found;
    }
    EXPECT_NE(std::string::npos, xml.find("version=\"5\""));
}

TEST(C_PVFieldPersistence, SavingLeavesTheFieldAsItWas)
{
    TestSupport::TemporaryDirectory folder;
    const C_PVField field = sampleField();
    C_PVField saved = field;
    saved.saveToBinaryFile(folder.file("a.field"));
    saved.saveToFile(folder.file("a.xml"));
    // 8 here would mean that the save had put the product of the strings, 2 x 4, in place of the
    // total.
    EXPECT_EQ(5, saved.getBatteriesCount());
    EXPECT_EQ(2, saved.getSerialBatteriesCount());
    EXPECT_EQ(4, saved.getParallelBatteriesCount());
}

// An orientation is a direction, held within one turn from -180 (included)
// up to 180 (excluded) as a load holds it: 180 written is -180, and a field
// saved and reopened gives back the orientation it held, whatever turn it was
// written in.
TEST(C_PVFieldPersistence, AnOrientationIsHeldWithinOneTurnAndReopensAsHeld)
{
    TestSupport::TemporaryDirectory folder;
    struct Case { double written, held; }; // degrees
    // Whole turns are added or taken off: 540 - 360 = 180 is the excluded end and becomes -180,
    // 190 - 360 = -170, -200 + 360 = 160. 179.5 lies just inside and stays.
    const Case cases[] = {{180.0, -180.0}, {-180.0, -180.0}, {540.0, -180.0}, {190.0, -170.0},
                          {-200.0, 160.0}, {20.0, 20.0},      {179.5, 179.5},    {-0.0, 0.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.written);
        C_PVField field = sampleField();
        field.setOrientation(c.written * Units::DEG_TO_RAD);
        // Going from degrees to radians and back rounds a little, hence the tolerance. The
        // comparison with the reopened value needs none.
        EXPECT_NEAR(field.getOrientation() * Units::RAD_TO_DEG, c.held, 1e-9);
        const double held = field.getOrientation();
        // -0.0 equals 0.0 in a comparison, so the check above cannot see the sign; signbit can.
        EXPECT_FALSE(std::signbit(held) && held == 0.0) << "0 without a sign";
        field.saveToBinaryFile(folder.file("a.field"));
        C_PVField reopened;
        reopened.loadFromBinaryFile(folder.file("a.field"));
        // The held value already lies within the turn, so the load must not alter even its last
        // digit.
        EXPECT_EQ(reopened.getOrientation(), held);
    }
}

TEST(C_PVFieldPersistence, ReadBackGivesTheFieldUnbound)
{
    TestSupport::TemporaryDirectory folder;
    C_PVField field = sampleField();
    int token = 0;
    // Only the address counts: not being null, it says that the field is bound. There is no site
    // behind it, so nothing in this test may read through it, the save included.
    field.setPVSite(reinterpret_cast<C_PVSite*>(&token));
    field.setPVProject(reinterpret_cast<C_PVProject*>(&token));
    field.saveToBinaryFile(folder.file("a.field"));

    C_PVField loaded;
    // Bound before the load, so the null pointer expected below shows that loading cuts the tie.
    // The project was bound in the saved field only; finding none here shows that the file does
    // not bring one.
    loaded.setPVSite(reinterpret_cast<C_PVSite*>(&token));
    loaded.loadFromBinaryFile(folder.file("a.field"));
    EXPECT_EQ(nullptr, loaded.getPVSite());
    EXPECT_FALSE(loaded.hasPVProject());
    EXPECT_EQ("Roof A", loaded.getName());
    EXPECT_EQ(4u, loaded.getTrackingType());
    EXPECT_EQ(36, loaded.getModulesCount());
    EXPECT_DOUBLE_EQ(1.7 * 36, loaded.getModulesSurface());
    // The count as written, not the product of the strings (2 x 4).
    EXPECT_EQ(5, loaded.getBatteriesCount());
    EXPECT_EQ(2, loaded.getSerialBatteriesCount());
    EXPECT_EQ(4, loaded.getParallelBatteriesCount());
    EXPECT_FALSE(loaded.getSerialModulesCountAuto());
    EXPECT_FALSE(loaded.getSerialBatteriesCountAuto());
    EXPECT_EQ(0.005, loaded.getPerYearModulePerformanceDecreaseCoefficient());
}

namespace
{
// Writes a stored field of version V, reads it into a field that held other
// values, and checks what the version carries and what keeps the defaults.
template <int V>
void checkVersion(const TestSupport::TemporaryDirectory& folder)
{
    // The same lines run for six versions, so the trace has to say which one failed.
    SCOPED_TRACE("version " + std::to_string(V));
    const std::string path = folder.file("v" + std::to_string(V) + ".field");
    writeBinary(path, sampleStored<V>());

    // This field starts with tracking type 4 and both flags false. The 0 and the true expected of
    // older versions can therefore come only from a reset during the load, not from what was there
    // before.
    C_PVField field = sampleField();
    field.loadFromBinaryFile(path);
    EXPECT_EQ("Stored field", field.getName());
    EXPECT_EQ("old comment", field.getComment());
    EXPECT_EQ(12, field.getSerialModulesCount());
    EXPECT_EQ(3, field.getParallelModulesCount());
    // 54 m2 from the module and the counts just read; 61.2 m2 would mean that a surface of the
    // former values was kept.
    EXPECT_DOUBLE_EQ(1.5 * 36, field.getModulesSurface());
    EXPECT_EQ(3300.0, field.getInverter().getNominalPower());
    EXPECT_EQ(0.7, field.getModulesBackfaceVentilationCoefficient());
    EXPECT_EQ(V >= 2 ? 3u : 0u, field.getTrackingType());
    if (V >= 3)
    {
        // The stored count 7, not the product of the strings.
        EXPECT_EQ(7, field.getBatteriesCount());
        EXPECT_EQ(2, field.getSerialBatteriesCount());
        EXPECT_EQ(3, field.getParallelBatteriesCount());
    }
    else
    {
        // The stored count is kept, as that many strings of one battery.
        EXPECT_EQ(7, field.getBatteriesCount());
        EXPECT_EQ(1, field.getSerialBatteriesCount());
        EXPECT_EQ(7, field.getParallelBatteriesCount());
    }
    EXPECT_EQ(V < 4, field.getSerialBatteriesCountAuto());
    EXPECT_EQ(V < 4, field.getSerialModulesCountAuto());

    // Written again and read back, the field keeps its battery count, and the
    // regulator count is the stored one from version 5, else 0.
    const int batteries = field.getBatteriesCount();
    const std::string again = folder.file("again.field");
    field.saveToBinaryFile(again);
    EXPECT_EQ(batteries, field.getBatteriesCount());
    C_PVField reread;
    reread.loadFromBinaryFile(again);
    EXPECT_EQ(batteries, reread.getBatteriesCount());
    StoredField<5> stored;
    // A field is saved in the version 5 layout whatever version it was read from, so the reader
    // here is StoredField<5> and not StoredField<V>.
    readBinary(again, stored);
    EXPECT_EQ(V >= 5 ? 4 : 0, stored.regulators);
    EXPECT_EQ(batteries, stored.batteries);
}
} // namespace

TEST(C_PVFieldPersistence, OlderVersionsStartFromTheDefaults)
{
    TestSupport::TemporaryDirectory folder;
    // The version is a template argument, so the calls cannot be a loop. One folder is enough: the
    // file names contain the version, and again.field is written anew by each call before it is
    // read.
    checkVersion<0>(folder);
    checkVersion<1>(folder);
    checkVersion<2>(folder);
    checkVersion<3>(folder);
    checkVersion<4>(folder);
    checkVersion<5>(folder);
}

TEST(C_PVFieldPersistence, XmlOfAnOlderVersionReads)
{
    TestSupport::TemporaryDirectory folder;
    writeXml(folder.file("v3.xml"), sampleStored<3>());
    C_PVField field;
    field.loadFromFile(folder.file("v3.xml"));
    EXPECT_EQ(7, field.getBatteriesCount());
    EXPECT_EQ(2, field.getSerialBatteriesCount());
    EXPECT_EQ(3, field.getParallelBatteriesCount());
    EXPECT_EQ(3u, field.getTrackingType());
    // Version 3 carries no flags. The true is the default, although sampleStored<3>() holds false
    // in memory.
    EXPECT_TRUE(field.getSerialModulesCountAuto());
}

TEST(C_PVFieldPersistence, ANewerOrBrokenFileLeavesTheFieldUnchanged)
{
    TestSupport::TemporaryDirectory folder;
    // StoredField<6> has the same items as version 5, so the number recorded in the file is the
    // only difference. The refusal must rest on that number, not on data that fails to parse.
    writeBinary(folder.file("v6.field"), sampleStored<6>());
    C_PVField field = sampleField();
    try
    {
        field.loadFromBinaryFile(folder.file("v6.field"));
        ADD_FAILURE() << "a newer file was read";
    }
    catch (const C_ZarkelException& e)
    {
        // The message is compared whole, path included, so any change of its wording has to be
        // made here too. Only the program's own exception type is caught: a bare Boost exception
        // would fail the test.
        EXPECT_EQ(std::string(e.what()), "The file " + folder.file("v6.field") +
                                             " could not be read: it was written by a newer version of Orventa.");
    }
    EXPECT_EQ("Roof A", field.getName());

    // A file cut short.
    field.saveToBinaryFile(folder.file("whole.field"));
    const std::string bytes = TestSupport::readFile(folder.file("whole.field"));
    // The first half still begins with the header and the field's name, so the read is under way
    // before the bytes run out. A load that filled the field as it went would leave "Roof A" in
    // it; the field must be touched only once the whole file has been read.
    TestSupport::writeFile(folder.file("cut.field"), bytes.substr(0, bytes.size() / 2));
    C_PVField other;
    EXPECT_ANY_THROW(other.loadFromBinaryFile(folder.file("cut.field")));
    EXPECT_EQ("New Field", other.getName());
    EXPECT_EQ(0, other.getSerialModulesCount());
}

TEST(C_PVFieldPersistence, BinaryBytesAroundTheEquipment)
{
    // The field's own items in the portable binary form, composed from the
    // layout: what precedes the module, and what follows the inverter (the
    // equipment's own bytes are pinned by the equipment's tests).
    TestSupport::TemporaryDirectory folder;
    const C_PVField field = sampleField();
    field.saveToBinaryFile(folder.file("f.field"));
    const std::vector<std::uint8_t> bytes = PvSamples::readBytes(folder.file("f.field"));

    PvSamples::PortableBytes head;
    // After the preambles come the name, the two ids at 0, the comment and the two angles, then
    // the counts: 9 and 4 modules, 3 inverters, 5 batteries.
    head.header().preamble(5).preamble(0).string("Roof A").integer(0).integer(0);
    head.string("two strings").real(-0.2).real(0.6).integer(9).integer(4).integer(3).integer(5);
    // This form of std::equal takes as many bytes from the file as the expected part has, without
    // knowing where the file ends. The size check keeps it from running past the end.
    ASSERT_GT(bytes.size(), head.data().size());
    EXPECT_TRUE(std::equal(head.data().begin(), head.data().end(), bytes.begin()));

    PvSamples::PortableBytes tail;
    tail.integer(1).integer(0); // landscape, serial wiring along the length
    // The order is that of the layout, not of the setters in sampleField(): width, length, the two
    // spacings, the two half margins, cable length, yearly decrease, ventilation.
    for (double value : {8.5, 16.5, 0.01, 0.02, 0.3, 0.35, 18.0, 0.005, 0.5})
        tail.real(value);
    // Tracking type 4, strings of 2 and 4, both flags false and a regulator count of 0. The
    // comparison counts back from the end of the file, so the length of the equipment's bytes does
    // not matter.
    tail.integer(4).integer(2).integer(4).integer(0).integer(0).integer(0);
    ASSERT_GT(bytes.size(), tail.data().size());
    EXPECT_TRUE(std::equal(tail.data().begin(), tail.data().end(), bytes.end() - tail.data().size()));
}

TEST(C_PVFieldPersistence, EveryItemOfAFileReadsBackAsWritten)
{
    TestSupport::TemporaryDirectory folder;
    const StoredField<5> s = sampleStored<5>();
    for (const bool binary : {true, false})
    {
        SCOPED_TRACE(binary ? "binary" : "xml");
        const std::string path = folder.file(binary ? "s.field" : "s.xml");
        // A new field for each form, so the XML pass cannot succeed on values left by the binary
        // one.
        C_PVField field;
        if (binary)
        {
            writeBinary(path, s);
            field.loadFromBinaryFile(path);
        }
        else
        {
            writeXml(path, s);
            field.loadFromFile(path);
        }
        EXPECT_EQ(s.base.name, field.getName());
        EXPECT_EQ(s.comment, field.getComment());
        EXPECT_EQ(s.orientation, field.getOrientation());
        EXPECT_EQ(s.inclinaison, field.getInclinaison());
        EXPECT_EQ(s.serialModules, field.getSerialModulesCount());
        EXPECT_EQ(s.parallelModules, field.getParallelModulesCount());
        EXPECT_EQ(s.inverters, field.getInvertersCount());
        // 7 batteries on 2 x 3 strings stay 7.
        EXPECT_EQ(s.batteries, field.getBatteriesCount());
        EXPECT_TRUE(s.module == field.getPVModule());
        EXPECT_TRUE(s.battery == field.getBattery());
        EXPECT_TRUE(s.regulator == field.getRegulator());
        EXPECT_TRUE(s.inverter == field.getInverter());
        EXPECT_EQ(s.landscape, field.getIsLandscapeOriented());
        EXPECT_EQ(s.towardWidth, field.getSerialWiringIsTowardWidth());
        // This module is given no width or height, and the sizes must come back as written. The
        // next test gives both and sees the same 11 m and 21 m change.
        EXPECT_EQ(s.width, field.getFieldWidth());
        EXPECT_EQ(s.length, field.getFieldLength());
        EXPECT_EQ(s.hSpacing, field.getHorizontalModulesSpacing());
        EXPECT_EQ(s.vSpacing, field.getVerticalModulesSpacing());
        EXPECT_EQ(s.hMargin, field.getHorizontalHalfMargin());
        EXPECT_EQ(s.vMargin, field.getVerticalHalfMargin());
        EXPECT_EQ(s.cable, field.getFieldToInverterCableLength());
        EXPECT_EQ(s.decrease, field.getPerYearModulePerformanceDecreaseCoefficient());
        EXPECT_EQ(s.ventilation, field.getModulesBackfaceVentilationCoefficient());
        EXPECT_EQ(s.tracking, field.getTrackingType());
        EXPECT_EQ(s.serialBatteries, field.getSerialBatteriesCount());
        EXPECT_EQ(s.parallelBatteries, field.getParallelBatteriesCount());
        EXPECT_EQ(s.serialBatteriesAuto, field.getSerialBatteriesCountAuto());
        EXPECT_EQ(s.serialModulesAuto, field.getSerialModulesCountAuto());
        // The regulator count has no getter: written again, the file holds it.
        StoredField<5> again;
        field.saveToBinaryFile(folder.file("again.field"));
        readBinary(folder.file("again.field"), again);
        EXPECT_EQ(s.regulators, again.regulators);
        EXPECT_EQ(s.batteries, again.batteries);
    }
}

TEST(C_PVFieldPersistence, AFieldReadWithALayoutThatDoesNotHoldItsCountsIsSizedFromThem)
{
    // 12 modules in series, 3 strings across the width, landscape modules of
    // 1 x 1.6 m: 3 columns of 1.02 m pitch and 12 rows of 1.63 m.
    TestSupport::TemporaryDirectory folder;
    StoredField<5> s = sampleStored<5>();
    s.module.setWidth(1.0);
    s.module.setHeight(1.6);
    s.hMargin = 0.2;
    s.vMargin = 0.25;
    // 21 m x 11 m (as older versions left a field whose counts were typed)
    // hold 20 x 6 modules: the field read holds its 36.
    writeBinary(folder.file("older.field"), s);
    C_PVField field;
    field.loadFromBinaryFile(folder.file("older.field"));
    // Spacing lies between modules, so 3 columns have 2 gaps: 0.4 + 3.06 - 0.02 = 3.44 m. The 12
    // rows give 0.5 + 19.56 - 0.03 = 20.03 m in the same way. The counts are kept and the size
    // gives way.
    EXPECT_NEAR(2 * 0.2 + 3 * 1.02 - 0.02, field.getFieldLength(), 1e-12);
    EXPECT_NEAR(2 * 0.25 + 12 * 1.63 - 0.03, field.getFieldWidth(), 1e-12);
    EXPECT_EQ(12, field.getSerialModulesCount());
    EXPECT_EQ(3, field.getParallelModulesCount());
    EXPECT_TRUE(FieldLayout::countsAgree(field));

    // A layout that holds its counts is read as written.
    s.length = 3.9;
    s.width = 20.0;
    writeBinary(folder.file("agreeing.field"), s);
    field.loadFromBinaryFile(folder.file("agreeing.field"));
    // Compared exactly, unlike the sizes worked out above. The field still held 3.44 m from the
    // first read, so 3.9 can come only from this file.
    EXPECT_EQ(3.9, field.getFieldLength());
    EXPECT_EQ(20.0, field.getFieldWidth());
    EXPECT_EQ(0.2, field.getHorizontalHalfMargin());
}
