// Object files of the five equipment kinds: the XML form pinned by golden
// files, the portable binary form pinned by bytes composed item by item, and
// both forms read back into equal objects.

#include "PvSamples.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/archive/archive_exception.hpp>

using namespace PvSamples;

namespace
{
// Ties one equipment class to its sample maker and a file name, so that the same two templates
// check all five kinds. Callers spell out the class, as in EquipmentCase<C_Battery>, because a
// braced list alone would not let T be deduced.
template <class T>
struct EquipmentCase
{
    T (*sample)();
    // The XML check opens this name under the reference folder pv/, so it must be a real file
    // there. The binary check only shows it in failure traces, hence plain labels such as
    // "module".
    const char* golden;
};

// Saving and loading are tested apart: the saved file is compared with the golden one, then the
// golden file, not the one just saved, is loaded. An error made alike in both directions therefore
// cannot cancel out.
template <class T>
void checkXmlForm(const EquipmentCase<T>& kind)
{
    SCOPED_TRACE(kind.golden);
    TestSupport::TemporaryDirectory folder;
    const T sample = kind.sample();
    const std::string saved = folder.file("saved.xml");
    sample.saveToFile(saved);
    expectSameXml(kind.golden, saved);

    T loaded;
    loaded.loadFromFile(TestSupport::referencePath(std::string("pv/") + kind.golden));
    EXPECT_TRUE(loaded == sample);
}

// Here the object reads its own output, so a layout change made in both saving and loading would
// pass. The byte-by-byte tests below catch that for the regulator, the HV converter and the
// module.
template <class T>
void checkBinaryRoundTrip(const EquipmentCase<T>& kind)
{
    SCOPED_TRACE(kind.golden);
    TestSupport::TemporaryDirectory folder;
    const T sample = kind.sample();
    sample.saveToBinaryFile(folder.file("saved.bin"));
    T loaded;
    loaded.loadFromBinaryFile(folder.file("saved.bin"));
    EXPECT_TRUE(loaded == sample);
}

// The physical-element part of the samples, as the binary archive holds it.
void physicalBytes(PortableBytes& bytes)
{
    // Items are appended in archive order, so reordering these calls changes the expected bytes.
    // The closing 25.0 is the second lifetime item, the one a load keeps.
    bytes.preamble(1)
        .string("REF-250 <A&B>")
        .string("Sample comment")
        .string("http://example.org/p?a=1&b=2")
        .real(1.559)
        .real(1.046)
        .real(0.046)
        .real(1.63)
        .real(0.075)
        .real(25.0)
        .real(18.6)
        .real(180.5)
        .real(30.0)
        .real(25.0);
}
} // namespace

TEST(EquipmentPersistence, XmlFormsMatchTheGoldenFiles)
{
    // The object is named so that it lives until the test ends; an unnamed temporary would be gone
    // before the first check.
    const PvSamples::SampleIdsListed sampleIds;
    checkXmlForm(EquipmentCase<C_PVModule>{&module, "module.golden.xml"});
    checkXmlForm(EquipmentCase<C_Inverter>{&inverter, "inverter.golden.xml"});
    checkXmlForm(EquipmentCase<C_Regulator>{&regulator, "regulator.golden.xml"});
    checkXmlForm(EquipmentCase<C_Battery>{&battery, "battery.golden.xml"});
    checkXmlForm(EquipmentCase<C_HVConverter>{&hvConverter, "hvconverter.golden.xml"});
}

TEST(EquipmentPersistence, BinaryFormsReadBackEqual)
{
    const PvSamples::SampleIdsListed sampleIds;
    checkBinaryRoundTrip(EquipmentCase<C_PVModule>{&module, "module"});
    checkBinaryRoundTrip(EquipmentCase<C_Inverter>{&inverter, "inverter"});
    checkBinaryRoundTrip(EquipmentCase<C_Regulator>{&regulator, "regulator"});
    checkBinaryRoundTrip(EquipmentCase<C_Battery>{&battery, "battery"});
    checkBinaryRoundTrip(EquipmentCase<C_HVConverter>{&hvConverter, "hvconverter"});
}

TEST(EquipmentPersistence, RegulatorBinaryBytes)
{
    PortableBytes expected;
    // The physical part goes into the same buffer, so it has to be added after this opening and
    // before the regulator's own items.
    expected.header().preamble(1);
    physicalBytes(expected);
    expected.preamble(0).string("Regulator 30A").integer(0).integer(4).real(30.0).real(24.0);

    TestSupport::TemporaryDirectory folder;
    regulator().saveToBinaryFile(folder.file("regulator.bin"));
    EXPECT_EQ(expected.data(), readBytes(folder.file("regulator.bin")));
}

TEST(EquipmentPersistence, HVConverterCarriesClassVersionZero)
{
    PortableBytes expected;
    // The regulator and the module open with preamble(1) at this place; the HV converter must keep
    // 0 for its bytes to match.
    expected.header().preamble(0);
    physicalBytes(expected);
    expected.preamble(0).string("Transformer 100 kVA").integer(1).integer(1);
    for (double value : {100000.0, 400.0, 20000.0, 0.05, 98.5, 250.0, 1500.0, 0.06})
        expected.real(value);

    TestSupport::TemporaryDirectory folder;
    hvConverter().saveToBinaryFile(folder.file("converter.bin"));
    EXPECT_EQ(expected.data(), readBytes(folder.file("converter.bin")));
}

TEST(EquipmentPersistence, ModuleBinaryBytesHoldTheCellsCountAsAnInteger)
{
    PortableBytes expected;
    expected.header().preamble(1);
    physicalBytes(expected);
    expected.preamble(0).string("Module 250").integer(1).integer(2);
    for (double value : {250.0, 37.6, 8.81, 30.1, 8.31, 45.0, 182.0, 6.72, 0.05})
        expected.real(value);
    // The count sits between two runs of reals, which is why the values are split into two loops.
    // Adding 60.0 to either loop would give different bytes.
    expected.integer(60);
    for (double value : {0.0243, -0.45, 0.8, 25.0, 20.0})
        expected.real(value);

    TestSupport::TemporaryDirectory folder;
    module().saveToBinaryFile(folder.file("module.bin"));
    EXPECT_EQ(expected.data(), readBytes(folder.file("module.bin")));
}

TEST(EquipmentPersistence, LastLifeTimeItemIsTheOneKept)
{
    const PvSamples::SampleIdsListed sampleIds;
    TestSupport::TemporaryDirectory folder;
    std::string text = TestSupport::readFile(TestSupport::referencePath("pv/regulator.golden.xml"));
    // The closing tag anchors the match to the second lifetime item. After the replacement the
    // file holds 25 first and 12 second, so reading 12 proves that the later one wins. The line
    // break and tab must match the golden file exactly.
    const std::string last = "<m_LifeTime>25</m_LifeTime>\n\t</C_PhysicalElement>";
    const std::size_t at = text.find(last);
    ASSERT_NE(std::string::npos, at);
    text.replace(at, last.size(), "<m_LifeTime>12</m_LifeTime>\n\t</C_PhysicalElement>");
    TestSupport::writeFile(folder.file("lifetimes.xml"), text);

    C_Regulator loaded;
    loaded.loadFromFile(folder.file("lifetimes.xml"));
    EXPECT_EQ(12.0, loaded.getLifeTime());

    loaded.saveToFile(folder.file("again.xml"));
    const std::string again = TestSupport::readFile(folder.file("again.xml"));
    const std::size_t first = again.find("<m_LifeTime>");
    // Starting one character further on skips the first match, which would otherwise be found
    // again.
    const std::size_t second = again.find("<m_LifeTime>", first + 1);
    ASSERT_NE(std::string::npos, second);
    EXPECT_EQ(again.substr(first, 40), again.substr(second, 40));
    // A save writes 12 in exponent form, so its digits begin with 1.2.
    EXPECT_NE(std::string::npos, again.find("1.2", first));
}

TEST(EquipmentPersistence, UnknownCellTemperatureComesBackAfterLoading)
{
    TestSupport::TemporaryDirectory folder;
    C_PVModule unknown = module();
    // A temperature of -1.0 marks it as unknown: the flag is then set and getT_uc answers 50.0
    // instead of the stored mark.
    unknown.setT_uc(-1.0);
    for (bool binary : {false, true})
    {
        const std::string path = folder.file(binary ? "m.bin" : "m.xml");
        binary ? unknown.saveToBinaryFile(path) : unknown.saveToFile(path);
        C_PVModule known = module(); // flag clear before the load
        binary ? known.loadFromBinaryFile(path) : known.loadFromFile(path);
        EXPECT_TRUE(known.isT_ucUnknown());
        EXPECT_EQ(50.0, known.getT_uc());
        EXPECT_TRUE(known == unknown);
    }
}

TEST(EquipmentPersistence, LoadedInverterHoldsTheCoefficientsOfItsEfficiency)
{
    const PvSamples::SampleIdsListed sampleIds;
    TestSupport::TemporaryDirectory folder;
    const C_Inverter sample = inverter();
    sample.saveToFile(folder.file("inverter.xml"));
    C_Inverter loaded;
    // A new inverter must give another efficiency first; otherwise the equalities below could hold
    // without the load having restored anything.
    EXPECT_NE(sample.getConversionEfficiency(1.5), loaded.getConversionEfficiency(1.5));
    loaded.loadFromFile(folder.file("inverter.xml"));
    EXPECT_EQ(sample.getConversionEfficiency(1.5), loaded.getConversionEfficiency(1.5));
    EXPECT_EQ(sample.getConversionEfficiency(0.3), loaded.getConversionEfficiency(0.3));
}

TEST(EquipmentPersistence, DamagedFileIsRefusedAndTheObjectKept)
{
    TestSupport::TemporaryDirectory folder;
    std::string text = TestSupport::readFile(TestSupport::referencePath("pv/battery.golden.xml"));
    // With only a position given, erase drops everything from there to the end, closing tags
    // included, so the XML is cut short.
    text.erase(text.find("\t<m_NumberOfCycles>"));
    TestSupport::writeFile(folder.file("cut.xml"), text);
    C_Battery target = battery();
    // The sample equals the golden file, so without a name of its own a half-finished load would
    // leave no trace in the target.
    target.setName("kept");
    EXPECT_ANY_THROW(target.loadFromFile(folder.file("cut.xml")));
    EXPECT_EQ("kept", target.getName());
    EXPECT_EQ(1200.0, target.getNumberOfCycles());
}
