/*
 * Builds sample equipment, power needs and economic objects, compares saved XML with golden files,
 * and composes binary archives byte by byte. The sample functions share two fill helpers and
 * return a new object by value, so a test can alter its own copy. The XML comparison splits both
 * files into lines and passes each pair through one tolerant line test. The byte composer appends
 * to a single vector and returns itself, so the order of chained calls is the order of the bytes.
 * The id lists are static and shared by the whole process: the guard object that extends them must
 * be alive while a file carrying those ids is loaded.
 */
#include "PvSamples.h"

#include "support/TestSupport.h"

#include "model/pv/C_PVProject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <locale>
#include <regex>
#include <sstream>

namespace PvSamples
{
namespace
{
// These values are the same for every kind that has physical data, so changing one here alters the
// expected content of several golden files at once.
void fillPhysical(C_PhysicalElement& element)
{
    // The angle brackets and the ampersand, like the ampersand in the web site, have to be escaped
    // in XML, so the samples exercise that too.
    element.setReference("REF-250 <A&B>");
    element.setComment("Sample comment");
    element.setWebSite("http://example.org/p?a=1&b=2");
    element.setWidth(1.559);
    element.setHeight(1.046);
    element.setThickness(0.046);
    element.setSurface(1.63);
    element.setVolume(0.075);
    element.setLifeTime(25.0);
    element.setMass(18.6);
    element.setUnitCost(180.5);
    element.setInstallationCost(30.0);
}

// Adds name -> id to list unless the name is listed; undo takes it out again.
void listId(C_GenericDatabaseObject<C_PVProject>::NameIdList& list, const std::string& name, unsigned int id,
            std::vector<std::function<void()>>& undo)
{
    // An undo is recorded only when emplace really inserted the name; a name that was already
    // listed is left alone and stays after the undo. The list is captured by reference, the name
    // by copy.
    if (list.emplace(name, id).second)
        undo.push_back([&list, name] { list.erase(name); });
}

// The kind's lists as shipped, before entries are added to them.
template <class T> void loadLists()
{
    C_GenericDatabaseObject<T>::loadTypesList();
    C_GenericDatabaseObject<T>::loadManufacturersList();
}

// A template, because it needs nothing of the object but the three setters; it also fills a usage
// profile. The ids are set as given, whether or not the lists hold them.
template <class T>
void fillIdentity(T& object, const std::string& name, unsigned int typeId, unsigned int manufacturerId)
{
    object.setName(name);
    object.setTypeId(typeId);
    object.setManufacturerId(manufacturerId);
}

std::vector<std::string> lines(const std::string& text)
{
    // getline drops the line ends, so a final newline adds no empty line: "a\nb\n" and "a\nb" both
    // give two lines.
    std::vector<std::string> result;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
        result.push_back(line);
    return result;
}

// True only when the number takes up the text to its end: "12.5" passes, "12.5 V" and an empty
// text do not. The classic locale keeps the point as decimal separator whatever the global locale
// is.
bool readWholeNumber(const std::string& text, double& value)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    stream >> value;
    // fail() has to be asked before peek(): reading a number up to the end sets the eof flag, and
    // a peek on such a stream sets the fail flag as well.
    return !stream.fail() && stream.peek() == std::char_traits<char>::eof();
}

bool sameLine(const std::string& expected, const std::string& actual)
{
    // Only the id's digits are masked: class_id="7" and class_id="12" both become class_id="#",
    // while the rest of the line must still agree.
    static const std::regex classId("class_id=\"[0-9]+\"");
    const std::string e = std::regex_replace(expected, classId, "class_id=\"#\"");
    const std::string a = std::regex_replace(actual, classId, "class_id=\"#\"");
    if (e == a)
        return true;
    // Matches a line holding one whole element without attributes; the back reference requires the
    // closing tag to carry the opening tag's name.
    static const std::regex element("^(\\s*<([A-Za-z_0-9]+)>)(.*)(</\\2>)$");
    std::smatch me;
    std::smatch ma;
    if (!std::regex_match(e, me, element) || !std::regex_match(a, ma, element))
        return false;
    // The first group includes the indentation, so an element at another depth differs even when
    // its name and value agree.
    if (me[1] != ma[1] || me[4] != ma[4])
        return false;
    double ve = 0.0;
    double va = 0.0;
    // The values must be exactly equal, without tolerance: 25 and 2.5e+01 are the same, 25 and
    // 25.0001 are not. Text that is not a number has already failed the comparison above.
    return readWholeNumber(me[3], ve) && readWholeNumber(ma[3], va) && ve == va;
}
} // namespace

C_PVModule module()
{
    C_PVModule m;
    fillPhysical(m);
    fillIdentity(m, "Module 250", 1, 2);
    m.setP_STC(250.0);
    m.setV_oc(37.6);
    m.setI_sc(8.81);
    m.setV_pmax(30.1);
    m.setI_pmax(8.31);
    m.setT_uc(45.0);
    m.setP_noct(182.0);
    m.setI_P_noct(6.72);
    m.setCurrentCoefficient(0.05);
    m.setCellsCount(60);
    m.setCellSurface(0.0243);
    m.setTemperatureCoefficient(-0.45);
    m.setConstructorPerformanceGuarantee(0.8);
    m.setConstructorPerformanceGuaranteeTime(25.0);
    m.setSurfacicInstallationCost(20.0);
    return m;
}

C_Inverter inverter()
{
    C_Inverter i;
    fillPhysical(i);
    // The shipped lists lack type 3, so reading this inverter back needs a SampleIdsListed alive.
    fillIdentity(i, "Inverter 3000", 3, 1);
    i.setNominalPower(3000.0);
    i.setMaximalPower(3300.0);
    i.setMinimumInputVoltage(150.0);
    i.setMaximumInputVoltage(450.0);
    i.setNominalInputVoltage(300.0);
    i.setMaximumInputCurrent(12.0);
    i.setNumberOfEntryConnectors(2.0);
    i.setMaximumEfficiency(95.5);
    i.setEuropeanEfficiency(94.6);
    i.setHaveTensionConverter("oui");
    i.setProtectionType("IP65");
    return i;
}

C_Regulator regulator()
{
    C_Regulator r;
    fillPhysical(r);
    fillIdentity(r, "Regulator 30A", 0, 4);
    r.setNominalCurrent(30.0);
    r.setNominalVoltage(24.0);
    return r;
}

C_Battery battery()
{
    C_Battery b;
    fillPhysical(b);
    fillIdentity(b, "Battery 2V", 2, 0);
    b.setTensionPerElement(2.0);
    b.setCapacityPerElement(250.0);
    b.setFaradicEfficiency(0.8);
    b.setUnloadDeepness(0.7);
    b.setVolumicInstallationCost(15000.0);
    b.setNumberOfCycles(1200.0);
    b.setMonthlySelfLosses(0.03);
    return b;
}

C_HVConverter hvConverter()
{
    C_HVConverter c;
    fillPhysical(c);
    fillIdentity(c, "Transformer 100 kVA", 1, 1);
    c.setNominalPower(100000.0);
    c.setPrimaryVoltage(400.0);
    c.setSecondaryVoltage(20000.0);
    c.setMaxPrimaryVoltageVariation(0.05);
    c.setEfficiency(98.5);
    c.setOpenLoopLosses(250.0);
    c.setCloseLoopLosses(1500.0);
    c.setImpedance(0.06);
    return c;
}

C_ElectricalDevice pump()
{
    C_ElectricalDevice d;
    fillIdentity(d, "Pump", 2, 0);
    d.setMaxPower(100.0);
    // Held by reference, so the settings below go into the device's own profile and not into a
    // copy.
    C_ElectricalDeviceUsageProfile& profile = d.getUsageProfile();
    fillIdentity(profile, "Day", 1, 0);
    profile.setWeekProfile(0, 1);
    profile.setWeekProfile(1, 1);
    profile.setWeekProfile(10, 2);
    profile.setWeekProfile(11, 2);
    profile.setHourlyMaxPowerUsage(0, 6, 50.0);
    profile.setHourlyMaxPowerUsage(0, 7, 100.0);
    profile.setHourlyMaxPowerUsage(11, 23, 12.5);
    return d;
}

C_PowerNeedsScenario scenario()
{
    C_PowerNeedsScenario s;
    fillIdentity(s, "House", 0, 0);
    // A device has to be added before its index can be used. Each entry pairs a device with a
    // number: the first becomes a whole pump with 3, the second is filled in place and keeps the
    // number that addDevice gave it.
    s.addDevice();
    s.getDevice(0).first = pump();
    s.getDevice(0).second = 3;
    s.addDevice();
    s.getDevice(1).first.setComment("lamp");
    s.getDevice(1).first.setMaxPower(60.0);
    s.getDevice(1).first.getUsageProfile().fillMonthHourlyMaxPowerUsage(5, 25.0);
    // The comment has no accessor: it is set through the archive in the tests
    // that need it; the golden file holds "two devices".
    return s;
}

C_EconomicParameters economics()
{
    C_EconomicParameters e;
    fillIdentity(e, "Eco", 0, 1);
    e.setComment("Tarif bleu");
    e.setTauxInflation(0.02);
    e.setTauxActualisation(0.06);
    e.setDureeAmortissment(25.0);
    e.setCoefficientMCO(1.5);
    e.setTauxInterets(4.5);
    e.setDureeRemoursement(12.0);
    e.setAideRegion(200.0);
    e.setAideDepartement(300.0);
    e.setAideADEME(1000.0);
    e.setAideUE(500.0);
    e.setTauxTVA(19.6);
    e.setPrixVenteAC(0.55);
    e.setPrixAchatAC(0.12);
    e.setPrixVenteDC(0.3);
    e.setPrixAchatDC(0.2);
    e.setCablesCost(450.0);
    e.setElectricBoxCost(150.0);
    e.setElectricProtectionsCost(750.0);
    e.setStructureCost(600.0);
    e.setInstallationCost(2250.0);
    e.setOtherCosts(99.0);
    e.setMontantEmprunt(5000.0);
    e.setOverProductionSelling(true);
    // Eight hours running over midnight, from 22 to 5; the other sixteen are left at the rate a
    // new object has.
    for (int hour : {22, 23, 0, 1, 2, 3, 4, 5})
        e.setHourPriceRate(hour, C_EconomicParameters::OFF_PEAK_RATE);
    e.setPrixAchatACHC(0.08);
    return e;
}

void expectSameXml(const std::string& golden, const std::string& actualPath)
{
    const std::vector<std::string> expected = lines(TestSupport::readFile(TestSupport::referencePath("pv/" + golden)));
    const std::vector<std::string> actual = lines(TestSupport::readFile(actualPath));
    const std::size_t common = std::min(expected.size(), actual.size());
    int reported = 0;
    // One inserted line shifts all those after it, so the report stops at ten differences. Only
    // the lines both files have are compared here; the size check below catches a file that is
    // longer or shorter.
    for (std::size_t i = 0; i < common && reported < 10; ++i)
        if (!sameLine(expected[i], actual[i]))
        {
            ADD_FAILURE() << golden << " line " << i + 1 << "\n  expected: " << expected[i]
                          << "\n  actual:   " << actual[i];
            ++reported;
        }
    EXPECT_EQ(expected.size(), actual.size()) << golden;
}

PortableBytes& PortableBytes::header()
{
    // The signature as a string item, the archive library's version (18 in
    // Boost 1.74) as a portable integer, then the flags byte 0 (little-endian).
    return string("serialization::archive").integer(18).bytes({0});
}

PortableBytes& PortableBytes::bytes(std::initializer_list<int> values)
{
    for (int value : values)
        m_Data.push_back(static_cast<std::uint8_t>(value));
    return *this;
}

// 300 is 0x012C and gives 02 2C 01; -300 gives FE 2C 01, with the same magnitude after a length of
// -2.
PortableBytes& PortableBytes::integer(long long value)
{
    if (value == 0)
        return bytes({0});
    // The negation is done on the unsigned value, because negating the smallest long long as a
    // signed number would overflow.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    std::vector<std::uint8_t> digits;
    while (magnitude != 0)
    {
        digits.push_back(static_cast<std::uint8_t>(magnitude & 0xFF));
        magnitude >>= 8;
    }
    const int length = static_cast<int>(digits.size());
    m_Data.push_back(static_cast<std::uint8_t>(value < 0 ? -length : length));
    m_Data.insert(m_Data.end(), digits.begin(), digits.end());
    return *this;
}

// The length counts bytes and no terminator follows: "abc" gives 01 03 61 62 63, and an empty text
// the single byte 00.
PortableBytes& PortableBytes::string(const std::string& text)
{
    integer(static_cast<long long>(text.size()));
    m_Data.insert(m_Data.end(), text.begin(), text.end());
    return *this;
}

// Always eight bytes with no length before them. The shifts put the least significant byte first
// whatever the machine's own order: 1.0 ends in F0 3F.
PortableBytes& PortableBytes::real(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        m_Data.push_back(static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF));
    return *this;
}

PortableBytes& PortableBytes::preamble(int version) { return bytes({0}).integer(version); }

SampleIdsListed::SampleIdsListed()
{
    // The lists are loaded before any sample id is added, so that listId sees the shipped names
    // and never registers one of them for removal.
    loadLists<C_Inverter>();
    loadLists<C_Regulator>();
    loadLists<C_HVConverter>();
    loadLists<C_EconomicParameters>();
    loadLists<C_PVProject>();
    loadLists<C_PVSite>();
    loadLists<C_MeteoStation>();
    listId(C_GenericDatabaseObject<C_Inverter>::ms_TypesList, "Sample type 3", 3, m_Undo);
    listId(C_GenericDatabaseObject<C_Regulator>::ms_ManufacturersList, "Sample maker 4", 4, m_Undo);
    listId(C_GenericDatabaseObject<C_HVConverter>::ms_ManufacturersList, "Sample maker 1", 1, m_Undo);
    listId(C_GenericDatabaseObject<C_EconomicParameters>::ms_ManufacturersList, "Sample maker 1", 1, m_Undo);
    listId(C_GenericDatabaseObject<C_PVProject>::ms_ManufacturersList, "Sample maker 1", 1, m_Undo);
    listId(C_GenericDatabaseObject<C_PVSite>::ms_ManufacturersList, "Sample maker 2", 2, m_Undo);
    listId(C_GenericDatabaseObject<C_MeteoStation>::ms_ManufacturersList, "Sample maker 3", 3, m_Undo);
}

SampleIdsListed::~SampleIdsListed()
{
    // Each undo erases one name of its own, so their order does not matter. The loaded lists
    // themselves stay in place.
    for (const std::function<void()>& undo : m_Undo)
        undo();
}

std::vector<std::uint8_t> readBytes(const std::string& path)
{
    const std::string text = TestSupport::readFile(path);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    TestSupport::writeFile(path, std::string(bytes.begin(), bytes.end()));
}
} // namespace PvSamples
