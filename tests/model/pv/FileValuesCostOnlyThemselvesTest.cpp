// A value read from a file costs only that value: a value below a limit that
// its range excludes is taken as a value its editor takes and shows as
// itself; a value that is not a number (NaN, an infinity) is taken as "not
// given" or as the value of its range nearest to 0, and told as not a number;
// a value told once is told as the file holds it. The files are written by
// the program's own saves and bundle writer, then altered to hold the value.

#include "catalogue/C_CatalogueFolderReader.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/LoadNotes.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/ToleratedValues.h"
#include "foundation/portable_binary_iarchive.h"
#include "foundation/portable_binary_oarchive.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "PvSamples.h"
#include "SampleProjectLoads.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using FileValuesCostOnlyThemselves = SampleProjectLoads;

const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const double INFINITE = std::numeric_limits<double>::infinity();

// Runs check(index, told) for each case of a table and each language that
// the case gives a text for (its english or french member, nullptr: none),
// with that language set and the case traced.
template <class Case, std::size_t N, class Check> void inEachLanguage(const Case (&cases)[N], Check check)
{
    for (std::size_t i = 0; i < N; ++i)
        for (const char* language : {"English", "Francais"})
        {
            const char* told = std::string(language) == "English" ? cases[i].english : cases[i].french;
            if (told == nullptr)
                continue;
            SCOPED_TRACE(std::string(language) + ": " + told);
            const InLanguage inLanguage(language);
            check(i, std::string(told));
        }
}

// A lower limit that the range excludes (a voltage, a capacity above 0): the
// value taken is one unit of the editor above it, which the editor takes and
// shows as itself at its decimals (3 for the battery's capacity, 1 for the
// inverter's voltages), and which the message names as shown: never the
// smallest double above 0 (4.940656458e-324), which an editor shows as 0.0
// and refuses when it is typed.
TEST_F(FileValuesCostOnlyThemselves, AValueBelowAnExcludedLimitIsTakenAsOneUnitAboveIt)
{
    const PvSamples::SampleIdsListed sampleIds;
    const auto shownAsItself = [](double value, int decimals) {
        const double scaled = value * std::pow(10.0, decimals);
        return scaled == std::round(scaled);
    };
    {
        const std::string path = xmlWith(PvSamples::battery(), "m_CapacityPerElement", "0");
        C_Battery read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        EXPECT_EQ(read.getCapacityPerElement(), 1.0);
        EXPECT_TRUE(ValueRanges::CAPACITY_AH.contains(read.getCapacityPerElement()));
        EXPECT_TRUE(shownAsItself(read.getCapacityPerElement(), 3));
        expectTold(path, {PvSamples::battery().getName() +
                          ", Element capacity (Ah): 0 lies outside the range above 0 up to 100,000; 1 is taken."});
    }
    {
        const std::string path = xmlWith(PvSamples::inverter(), "m_MaximumInputVoltage", "-5");
        C_Inverter read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        EXPECT_EQ(read.getMaximumInputVoltage(), 1.0);
        EXPECT_TRUE(ValueRanges::VOLTAGE.contains(read.getMaximumInputVoltage()));
        EXPECT_TRUE(shownAsItself(read.getMaximumInputVoltage(), 1));
        expectTold(path, {PvSamples::inverter().getName() +
                          ", Maximum input voltage (V): -5 lies outside the range above 0 up to 10,000; 1 is taken."});
    }
    {
        const InLanguage french("Francais");
        const std::string path = xmlWith(PvSamples::battery(), "m_CapacityPerElement", "-2");
        C_Battery read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        EXPECT_EQ(read.getCapacityPerElement(), 1.0);
        expectTold(path, {PvSamples::battery().getName() +
                          ", Capacit\xE9 par \xE9l\xE9ment (Ah)\xA0: -2 est hors de la plage au-dessus de 0 jusqu'\xE0 "
                          "100\xA0" "000\xA0; 1 est retenu."});
    }
}

// A number that is not a number in a project's binary file (a soiling, a loan
// interest, a module's STC power) costs only that value: the project opens
// with every other value it holds, and each is told in its editor's words;
// the project is not refused whole as "damaged (a number read is not
// finite)".
TEST_F(FileValuesCostOnlyThemselves, NotANumberInAProjectCostsOnlyThatValue)
{
    C_PVProject marked = *m_Project;
    const double soiling = 3.0517578125;
    const double loanRate = 4.0517578125;
    const double power = 251.0517578125;
    marked.setModulesDirt(soiling);
    marked.getEconomicParameters().setTauxInterets(loanRate);
    marked.getPVFields().getField(1).getPVModule().setP_STC(power);
    const std::string path = m_Folder.file("project.orventa");
    marked.saveToBinaryFile(path);
    ASSERT_EQ(replaceNumber(path, soiling, NOT_A_NUMBER), 1u);
    ASSERT_EQ(replaceNumber(path, loanRate, INFINITE), 1u);
    ASSERT_EQ(replaceNumber(path, power, -NOT_A_NUMBER), 1u);

    C_PVProject read = *m_Project;
    ASSERT_NO_THROW(read.loadFromBinaryFile(path));
    EXPECT_EQ(read.getModulesDirt(), 0.0);
    EXPECT_EQ(read.getEconomicParameters().getTauxInterets(), 0.0);
    EXPECT_EQ(read.getPVFields().getField(1).getPVModule().getP_STC(), -1.0);
    // Everything else as saved.
    EXPECT_EQ(read.getPVFields().getFieldsCount(), marked.getPVFields().getFieldsCount());
    EXPECT_EQ(read.getPVFields().getField(0).getPVModule().getP_STC(),
              marked.getPVFields().getField(0).getPVModule().getP_STC());
    EXPECT_TRUE(read.getMeteoStation() == marked.getMeteoStation());
    // Each named with the object that holds it (the field's module, the
    // project's economics), the project's own values last.
    const std::string module =
        marked.getPVFields().getField(1).getName() + ", " + marked.getPVFields().getField(1).getPVModule().getName();
    expectTold(path, {module + ", Pmax STC (W): not a number; it is taken as not given.",
                      "Economics, Loan interest rate (%): not a number; 0 is taken.",
                      "Module soiling (%): not a number; 0 is taken."});

    const InLanguage french("Francais");
    C_PVProject readInFrench = *m_Project;
    ASSERT_NO_THROW(readInFrench.loadFromBinaryFile(path));
    expectTold(path, {module + ", Pmax STC (W)\xA0: n'est pas un nombre\xA0; la valeur est prise comme non "
                               "renseign\xE9" "e.",
                      "\xC9" "conomie, Taux d'int\xE9r\xEAt de l'emprunt (%)\xA0: n'est pas un nombre\xA0; 0 est retenu.",
                      "Salissure des modules (%)\xA0: n'est pas un nombre\xA0; 0 est retenu."});
}

// The same in a station's binary file, a module's XML file (where the
// library writes "nan" and "inf" but could not read them back) and a bundle:
// the bundle sets aside that module alone, and its check (the data-server
// installer's) takes the bundle.
TEST_F(FileValuesCostOnlyThemselves, NotANumberInAStationAModuleFileOrABundleCostsOnlyThatValue)
{
    {
        C_MeteoStation station = m_Project->getMeteoStation();
        std::vector<double> air = station.getAirTemperatureData();
        const double marker = 13.0517578125;
        air[0] = marker;
        station.setAirTemperatureData(air, false);
        const std::string path = m_Folder.file("station.bin");
        const C_MeteoStation read = readWithNumberReplaced(station, C_MeteoStation(), path, marker, NOT_A_NUMBER);
        EXPECT_EQ(read.getAirTemperatureData()[0], 0.0);
        EXPECT_EQ(read.getAirTemperatureData()[1], air[1]);
        expectTold(path, {station.getName() + ", January, Air temperature (\xB0" "C): not a number; 0 is taken."});
    }
    const PvSamples::SampleIdsListed sampleIds;
    for (const char* text : {"nan", "-nan", "inf", "-inf"})
    {
        SCOPED_TRACE(text);
        const std::string path = xmlWith(PvSamples::module(), "m_P_STC", text);
        C_PVModule read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        EXPECT_EQ(read.getP_STC(), -1.0);
        EXPECT_EQ(read.getV_oc(), PvSamples::module().getV_oc());
        expectTold(path, {PvSamples::module().getName() + ", Pmax STC (W): not a number; it is taken as not given."});
    }

    C_CommercialDatabaseBundle<C_PVModule> bundle;
    bundle.m_Identifier = "Modules";
    bundle.m_Objects.push_back(PvSamples::module());
    C_PVModule broken = PvSamples::module();
    broken.setName("Broken module");
    broken.setP_STC(NOT_A_NUMBER);
    bundle.m_Objects.push_back(broken);
    C_PVModule other = PvSamples::module();
    other.setName("Other module");
    bundle.m_Objects.push_back(other);
    const std::string path = m_Folder.file("modules" + C_PVModule::ms_BundleFileExtension);
    bundle.saveToFile(path);
    ASSERT_NO_THROW(C_CommercialDatabaseBundle<C_PVModule>::checkFile(path));
    LoadNotes::take();
    C_CommercialDatabaseBundle<C_PVModule> read;
    ASSERT_NO_THROW(read.loadFromFile(path));
    ASSERT_EQ(read.m_Objects.size(), 2u);
    EXPECT_EQ(read.m_Objects[0].getName(), PvSamples::module().getName());
    EXPECT_EQ(read.m_Objects[1].getName(), "Other module");
    expectTold(path, {"Broken module, Pmax STC (W): not a number"});
}

// A number that is not a number where no check takes it in hand is still
// refused with its file, in the user's language: no unchecked value reaches
// the model. A check is matched to the very number it took, not merely
// counted, so that one that takes the same number twice lets no other one
// through. The French message is French to its end, never ending in English
// ("endommag\xE9 (a number read is not finite)").
TEST_F(FileValuesCostOnlyThemselves, NotANumberThatNoCheckTakesStillRefusesTheFile)
{
    const std::string path = m_Folder.file("numbers.orventa");
    {
        std::ofstream out(path, std::ios::binary);
        boost::archive::portable_binary_oarchive ar(out);
        const double first = NOT_A_NUMBER;
        const double second = INFINITE;
        ar << first << second;
    }
    const auto readBoth = [](std::istream& in) {
        boost::archive::portable_binary_iarchive ar(in);
        double first = 0.0;
        double second = 0.0;
        ar >> first >> second;
        // The first one taken in hand, twice; the second one by no check.
        ToleratedValues::claim(first);
        ToleratedValues::claim(first);
    };
    struct Case
    {
        const char* language;
        std::string cause;
        const char* notToldIn;
    };
    const Case cases[] = {
        {"English", "not an Orventa project file, or damaged (a number read is not finite)", "endommag"},
        {"Francais", "ce n'est pas un fichier de projet d'Orventa, ou il est endommag\xE9 (un nombre lu n'est pas fini)",
         "a number"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        const InLanguage language(c.language);
        try
        {
            CatalogueFiles::readFile(path, true, readBoth, "Projects");
            ADD_FAILURE() << "read";
        }
        catch (const C_ZarkelException& refused)
        {
            const std::string message = refused.what();
            EXPECT_NE(message.find(c.cause), std::string::npos) << message;
            EXPECT_EQ(message.find(c.notToldIn), std::string::npos) << message;
        }
        EXPECT_EQ(LoadNotes::take(), "");
    }
}

// A value held first to its field's range and then to a limit the object's
// other values set (a module's STC power, to 5000 W and then to what its area
// gives) is told once, as the file holds it, with the range it is held to:
// never a second time with 5000, which the file does not hold.
TEST_F(FileValuesCostOnlyThemselves, AValueHeldTwiceIsToldOnceAsTheFileHoldsIt)
{
    const PvSamples::SampleIdsListed sampleIds;
    C_PVModule module = PvSamples::module();
    module.setSurface(1.621);
    // At most 50 % of 1000 W/m2 on 1.621 m2.
    const std::string path = xmlWith(module, "m_P_STC", "9000");
    C_PVModule read;
    ASSERT_NO_THROW(read.loadFromFile(path));
    EXPECT_DOUBLE_EQ(read.getP_STC(), 810.5);
    const std::string note = LoadNotes::take();
    EXPECT_EQ(occurrences(note, "Pmax STC (W)"), 1u) << note;
    EXPECT_NE(note.find("Pmax STC (W): 9,000 lies outside 0 to 810.5; 810.5 is taken."), std::string::npos) << note;
    EXPECT_EQ(note.find("5000"), std::string::npos) << note;
}

// A folder's files that could not be read are each named once: the reader's
// message names the file, and nothing names it again before it ("<path> :
// The file <path> ...").
TEST_F(FileValuesCostOnlyThemselves, AnUnreadableFileOfAFolderIsNamedOnce)
{
    const PvSamples::SampleIdsListed sampleIds;
    const std::string folder = m_Folder.file("modules");
    boost::filesystem::create_directories(folder);
    PvSamples::module().saveToFile(folder + "/sound" + C_PVModule::ms_FileExtension);
    const std::string damaged = folder + "/damaged" + C_PVModule::ms_FileExtension;
    TestSupport::writeFile(damaged, "<?xml version=\"1.0\"?>\nnot a module");
    std::vector<C_PVModule*> objects;
    std::vector<std::string> failures;
    C_CatalogueFolderReader<C_PVModule>::read(folder, false, objects, failures);
    EXPECT_EQ(objects.size(), 1u);
    for (C_PVModule* object : objects)
        delete object;
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(occurrences(failures[0], damaged), 1u) << failures[0];
    EXPECT_EQ(failures[0].find("The file " + damaged + " could not be read"), 0u) << failures[0];
}
} // namespace

namespace
{
// The note of the one file a load read, without its heading line.
std::vector<std::string> toldLines()
{
    std::vector<std::string> lines;
    std::istringstream in(LoadNotes::take());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (!lines.empty())
        lines.erase(lines.begin());
    return lines;
}
} // namespace

// An object file (XML) whose number element holds a text that is no number
// (a hand edit: "abc", a decimal comma, nothing at all) costs only that value,
// as a number that is not one costs it in a project or a bundle: the object
// opens with every other value, and the value is told in its editor's words
// with the text as the file writes it, in either language, rather than the
// whole file refused as "not an Orventa PV module file, or damaged", naming
// nothing.
TEST_F(FileValuesCostOnlyThemselves, ATextThatIsNoNumberInAnObjectFileCostsOnlyThatValueToldAsWritten)
{
    const PvSamples::SampleIdsListed sampleIds;
    const std::string module = PvSamples::module().getName();
    const std::string inverter = PvSamples::inverter().getName();
    const std::string battery = PvSamples::battery().getName();
    const std::string site = m_Project->getPVSite().getName();
    struct Case
    {
        std::function<std::string()> file;
        std::function<void(const std::string&)> load;
        const char* english;
        const char* french;
    };
    const auto moduleWith = [this](const char* element, const char* text) {
        return [=] { return xmlWith(PvSamples::module(), element, text); };
    };
    const auto loadModule = [](const std::string& path) {
        C_PVModule read;
        read.loadFromFile(path);
        EXPECT_EQ(read.getV_oc(), PvSamples::module().getV_oc());
    };
    const auto loadInverter = [](const std::string& path) {
        C_Inverter read;
        read.loadFromFile(path);
        EXPECT_EQ(read.getNominalPower(), PvSamples::inverter().getNominalPower());
    };
    const auto loadBattery = [](const std::string& path) {
        C_Battery read;
        read.loadFromFile(path);
        EXPECT_EQ(read.getTensionPerElement(), PvSamples::battery().getTensionPerElement());
    };
    const C_PVSite& sampleSite = m_Project->getPVSite();
    const auto loadSite = [&sampleSite](const std::string& path) {
        C_PVSite read;
        read.loadFromFile(path);
        EXPECT_EQ(read.getGMT_Offset(), sampleSite.getGMT_Offset());
    };
    const Case cases[] = {
        {moduleWith("m_P_STC", "abc"), loadModule,
         "Pmax STC (W): \"abc\" is not a number; it is taken as not given.",
         "Pmax STC (W)\xA0: \xAB\xA0" "abc\xA0\xBB n'est pas un nombre\xA0; la valeur est prise comme non renseign\xE9" "e."},
        {moduleWith("m_P_STC", "344,95"), loadModule,
         "Pmax STC (W): \"344,95\" is not a number; it is taken as not given.",
         "Pmax STC (W)\xA0: \xAB\xA0" "344,95\xA0\xBB n'est pas un nombre\xA0; la valeur est prise comme non renseign\xE9"
         "e."},
        {moduleWith("m_P_STC", ""), loadModule, "Pmax STC (W): the file gives no number; it is taken as not given.",
         "Pmax STC (W)\xA0: le fichier ne donne pas de nombre\xA0; la valeur est prise comme non renseign\xE9" "e."},
        {[this] { return xmlWith(PvSamples::inverter(), "m_MaximumInputVoltage", "12 V"); }, loadInverter,
         "Maximum input voltage (V): \"12 V\" is not a number; it is taken as not given.", nullptr},
        {[this] { return xmlWith(PvSamples::battery(), "m_CapacityPerElement", "abc"); }, loadBattery,
         "Element capacity (Ah): \"abc\" is not a number; it is taken as not given.", nullptr},
        {[this, &sampleSite] { return xmlWith(sampleSite, "m_Alt", "12,5"); }, loadSite,
         "Altitude (m): \"12,5\" is not a number; 0 is taken.",
         "Altitude (m)\xA0: \xAB\xA0" "12,5\xA0\xBB n'est pas un nombre\xA0; 0 est retenu."},
        {[this, &sampleSite] { return xmlWith(sampleSite, "m_Lat", "nan"); }, loadSite,
         "Latitude (\xB0): not a number; 0 is taken.", nullptr},
    };
    const std::string owners[] = {module, module, module, inverter, battery, site, site};
    inEachLanguage(cases, [&](std::size_t i, const std::string& told) {
        const std::string path = cases[i].file();
        LoadNotes::take();
        ASSERT_NO_THROW(cases[i].load(path));
        EXPECT_EQ(toldLines(), std::vector<std::string>{owners[i] + ", " + told});
    });
}

namespace
{
// The object file of object as the program saves it, with the text of the
// first match of pattern's group 2 replaced by text.
template <class T>
std::string xmlWithText(const TestSupport::TemporaryDirectory& folder, const T& object, const std::string& pattern,
                        const std::string& text)
{
    const std::string path = folder.file("object.xml");
    object.saveToFile(path);
    const std::string saved = TestSupport::readFile(path);
    std::smatch found;
    EXPECT_TRUE(std::regex_search(saved, found, std::regex(pattern))) << pattern;
    if (!found.empty())
        TestSupport::writeFile(path, saved.substr(0, found.position(2)) + text +
                                         saved.substr(found.position(2) + found.length(2)));
    return path;
}

// The element name's own text, as the pattern of xmlWithText.
std::string elementText(const std::string& name) { return "(<" + name + ">)([^<]*)(</" + name + ">)"; }
} // namespace

// A whole-number element of an object file (a count, a code) holding a text
// that is no whole number ("abc", a decimal comma or point, nothing, "nan")
// is read from its text: a count whose field has a range costs only that
// value, told with the text as the file writes it; a code, whose choice
// cannot be guessed, refuses the object, naming the field in its editor's
// words and the text as written, and leaves the target as it was. Neither is
// the bare "not an Orventa ... file, or damaged" that names nothing.
TEST_F(FileValuesCostOnlyThemselves, ATextThatIsNoWholeNumberInAnObjectFileIsToldAsWrittenWithItsField)
{
    const PvSamples::SampleIdsListed sampleIds;
    const std::string module = PvSamples::module().getName();
    // Counts: the object opens, the value told and taken.
    struct Counted
    {
        const char* text;
        const char* english;
        const char* french;
    };
    const Counted cells[] = {
        {"abc", "Number of cells: \"abc\" is not a whole number; it is taken as not given.",
         "Nombre de cellules\xA0: \xAB\xA0" "abc\xA0\xBB n'est pas un nombre entier\xA0; la valeur est prise comme non "
         "renseign\xE9" "e."},
        {"60,5", "Number of cells: \"60,5\" is not a whole number; it is taken as not given.",
         "Nombre de cellules\xA0: \xAB\xA0" "60,5\xA0\xBB n'est pas un nombre entier\xA0; la valeur est prise comme non "
         "renseign\xE9" "e."},
        {"60.5", "Number of cells: \"60.5\" is not a whole number; it is taken as not given.", nullptr},
        {"nan", "Number of cells: \"nan\" is not a whole number; it is taken as not given.", nullptr},
        {"", "Number of cells: the file gives no number; it is taken as not given.",
         "Nombre de cellules\xA0: le fichier ne donne pas de nombre\xA0; la valeur est prise comme non "
         "renseign\xE9" "e."},
    };
    inEachLanguage(cells, [&](std::size_t i, const std::string& told) {
        const std::string path = xmlWith(PvSamples::module(), "m_CellsCount", cells[i].text);
        LoadNotes::take();
        C_PVModule read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        EXPECT_EQ(read.getCellsCount(), -1);
        EXPECT_EQ(read.getV_oc(), PvSamples::module().getV_oc());
        EXPECT_EQ(toldLines(), std::vector<std::string>{module + ", " + told});
    });
    {
        // A device count of a needs scenario: no "not given", the range's
        // value nearest to 0 (one device) is taken.
        const C_PowerNeedsScenario scenario = PvSamples::scenario();
        const std::string path =
            xmlWithText(m_Folder, scenario, "(<second>)(3)(</second>)", "three");
        LoadNotes::take();
        C_PowerNeedsScenario read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        ASSERT_EQ(read.getDevicesCount(), 2u);
        EXPECT_EQ(read.getDevice(0).second, 1u);
        EXPECT_EQ(read.getDevice(1).second, scenario.getDevice(1).second);
        EXPECT_EQ(toldLines(), std::vector<std::string>{scenario.getDevice(0).first.getName() +
                                                        ", Number of such devices: \"three\" is not a whole number; "
                                                        "1 is taken."});
    }

    // Codes: the object is refused, told in the editor's words.
    struct Refused
    {
        std::function<std::string()> file;
        std::function<void(const std::string&)> load;
        const char* english;
        const char* french;
    };
    const auto refusedLoad = [](auto target) {
        return [target](const std::string& path) mutable {
            const auto before = target;
            try
            {
                target.loadFromFile(path);
            }
            catch (...)
            {
                EXPECT_TRUE(target == before) << "the target changed";
                throw;
            }
        };
    };
    const C_PVSite& site = m_Project->getPVSite();
    const std::string inverter = PvSamples::inverter().getName();
    const std::string battery = PvSamples::battery().getName();
    const std::string regulator = PvSamples::regulator().getName();
    const std::string converter = PvSamples::hvConverter().getName();
    const Refused refused[] = {
        {[this] { return xmlWithText(m_Folder, PvSamples::inverter(), elementText("m_TypeId"), "abc"); },
         refusedLoad(PvSamples::inverter()), "Type: \"abc\" is not one of its choices (",
         "Type\xA0: \xAB\xA0" "abc\xA0\xBB n'est pas l'un de ses choix ("},
        {[this] { return xmlWithText(m_Folder, PvSamples::battery(), elementText("m_ManufacturerId"), "12,5"); },
         refusedLoad(PvSamples::battery()), "Manufacturer: \"12,5\" is not one of",
         "Fabricant\xA0: \xAB\xA0" "12,5\xA0\xBB n'est pas l'un de"},
        {[this] { return xmlWithText(m_Folder, PvSamples::regulator(), elementText("m_TypeId"), "nan"); },
         refusedLoad(PvSamples::regulator()), "Type: \"nan\" is not one of", nullptr},
        {[this] { return xmlWithText(m_Folder, PvSamples::hvConverter(), elementText("m_ManufacturerId"), "1.5"); },
         refusedLoad(PvSamples::hvConverter()), "Manufacturer: \"1.5\" is not one of", nullptr},
        {[this, &site] { return xmlWithText(m_Folder, site, elementText("m_TypeId"), ""); }, refusedLoad(site),
         "Type: the file gives no number", "Type\xA0: le fichier ne donne pas de nombre"},
        {[this] {
             return xmlWithText(m_Folder, PvSamples::pump(),
                                "(<m_WeekProfile[^>]*>\\s*<count>12</count>\\s*<item_version>0</item_version>\\s*"
                                "<item>)([^<]*)(</item>)",
                                "week-end");
         },
         refusedLoad(PvSamples::pump()),
         "January, Days of use: \"week-end\" is not one of its choices (Every day, Weekend only, Business days "
         "only).",
         "Janvier, Jours d'utilisation\xA0: \xAB\xA0week-end\xA0\xBB n'est pas l'un de ses choix ("},
        {[this] {
             return xmlWithText(m_Folder, PvSamples::economics(),
                                "(<m_HourACPriceRate[^>]*>\\s*<count>24</count>\\s*<item_version>0</item_version>\\s*"
                                "<item>)([^<]*)(</item>)",
                                "HC");
         },
         refusedLoad(PvSamples::economics()), "Hour 0, Tariff: \"HC\" is not one of its choices (", nullptr},
    };
    const std::string owners[] = {inverter + ", ", battery + ", ", regulator + ", ", converter + ", ",
                                  site.getName() + ", ", PvSamples::pump().getName() + ", ", ""};
    inEachLanguage(refused, [&](std::size_t i, const std::string& told) {
        const std::string path = refused[i].file();
        try
        {
            refused[i].load(path);
            ADD_FAILURE() << "read";
        }
        catch (const C_ZarkelException& e)
        {
            const std::string message = e.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find(owners[i] + told), std::string::npos) << message;
            EXPECT_EQ(message.find("damaged"), std::string::npos) << message;
            EXPECT_EQ(message.find("endommag"), std::string::npos) << message;
            EXPECT_EQ(message.find("m_"), std::string::npos) << message;
        }
        EXPECT_EQ(LoadNotes::take(), "");
    });
}

// A count that the files hold as a number with decimals (an inverter's
// inputs, a battery's cycles) holding a fraction is told as the editor tells
// a fraction typed for it, in either language, and taken as not given, as a
// count written as no whole number is: never kept as 2.5 inputs, which the
// editor would show and no designer could type. In an object file (XML) and
// in a project (binary).
TEST_F(FileValuesCostOnlyThemselves, AFractionReadIntoACountIsToldAndTakenAsNotGiven)
{
    const PvSamples::SampleIdsListed sampleIds;
    struct Case
    {
        std::function<double(const std::string&)> load; // the count read from a file holding the fraction
        const char* english;
        const char* french;
    };
    const auto loadInverter = [](const std::string& path) {
        C_Inverter read;
        read.loadFromFile(path);
        return read.getNumberOfEntryConnectors();
    };
    const auto loadBattery = [](const std::string& path) {
        C_Battery read;
        read.loadFromFile(path);
        return read.getNumberOfCycles();
    };
    const std::string inverter = PvSamples::inverter().getName();
    const std::string battery = PvSamples::battery().getName();
    const Case cases[] = {
        {[&](const std::string&) { return loadInverter(xmlWith(PvSamples::inverter(), "m_NumberOfEntryConnectors", "2.5")); },
         "Number of inputs: 2.5 is not a whole number; it is taken as not given.",
         "Nombre d'entr\xE9" "es\xA0: 2,5 n'est pas un nombre entier\xA0; la valeur est prise comme non renseign\xE9" "e."},
        {[&](const std::string&) { return loadBattery(xmlWith(PvSamples::battery(), "m_NumberOfCycles", "1200.5")); },
         "Number of cycles: 1,200.5 is not a whole number; it is taken as not given.",
         "Nombre de cycles\xA0: 1200,5 n'est pas un nombre entier\xA0; la valeur est prise comme non renseign\xE9"
         "e."},
    };
    const std::string owners[] = {inverter, battery};
    inEachLanguage(cases, [&](std::size_t i, const std::string& told) {
        LoadNotes::take();
        double count = 0.0;
        ASSERT_NO_THROW(count = cases[i].load(""));
        EXPECT_EQ(count, -1.0);
        EXPECT_EQ(toldLines(), std::vector<std::string>{owners[i] + ", " + told});
    });

    // A project's field's inverter, in the binary file.
    C_PVProject marked = *m_Project;
    C_PVField& field = marked.getPVFields().getField(0);
    field.getInverter().setNumberOfEntryConnectors(2.5);
    const std::string path = m_Folder.file("project.orventa");
    marked.saveToBinaryFile(path);
    const std::string owner = field.getName() + ", " + field.getInverter().getName();
    {
        C_PVProject read = *m_Project;
        ASSERT_NO_THROW(read.loadFromBinaryFile(path));
        EXPECT_EQ(read.getPVFields().getField(0).getInverter().getNumberOfEntryConnectors(), -1.0);
        expectTold(path, {owner + ", Number of inputs: 2.5 is not a whole number; it is taken as not given."});
    }
    {
        const InLanguage french("Francais");
        C_PVProject read = *m_Project;
        ASSERT_NO_THROW(read.loadFromBinaryFile(path));
        expectTold(path, {owner + ", Nombre d'entr\xE9" "es\xA0: 2,5 n'est pas un nombre entier\xA0; la valeur est "
                                  "prise comme non renseign\xE9" "e."});
    }
    // Whole counts, and not given, load untold.
    for (double whole : {-1.0, 0.0, 3.0})
    {
        C_Inverter inverter = PvSamples::inverter();
        inverter.setNumberOfEntryConnectors(whole);
        const std::string file = m_Folder.file("whole.inverter.xml");
        inverter.saveToFile(file);
        C_Inverter read;
        ASSERT_NO_THROW(read.loadFromFile(file));
        EXPECT_EQ(read.getNumberOfEntryConnectors(), whole);
        EXPECT_EQ(LoadNotes::take(), "");
    }
}
