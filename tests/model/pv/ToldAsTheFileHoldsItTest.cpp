// A load tells every value it does not take as the file holds it, and tells
// it as the file holds it: a second point of the far horizon at one azimuth,
// a direction written beyond half a turn (the same direction, taken within
// the turn), a count beyond what its type holds, and a module's power beside
// another power of the module that the load told. The files are written by
// the program's own saves, then altered byte by byte.

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/LoadNotes.h"
#include "model/pv/C_PVProject.h"
#include "PvSamples.h"
#include "SampleProjectLoads.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace
{
class ToldAsTheFileHoldsIt : public SampleProjectLoads
{
protected:
    // The note of the project file at path's load tells told, and in French
    // toldInFrench.
    void expectToldInBothLanguages(const std::string& path, const std::string& told, const std::string& toldInFrench)
    {
        expectTold(path, {told});
        const InLanguage french("Francais");
        C_PVProject read = *m_Project;
        ASSERT_NO_THROW(read.loadFromBinaryFile(path));
        expectTold(path, {toldInFrench});
    }
};

const double DEGREE = 3.14159265358979323846 / 180.0;
// Beside an azimuth of the sample's horizon, a number the file holds once.
const double STEP = 1.0 / 65536.0;

C_PVField& field0(C_PVProject& project) { return project.getPVFields().getField(0); }

double yearlyAC(C_PVProject project)
{
    TestSupport::recomputeProject(project);
    return project.getPVFields().getYearACProduction();
}

// The binary file at path with the first integer item bytes (as the portable
// binary form writes an integer: its byte count, then its bytes from the
// lowest) replaced by those of bad. The count replaced.
std::size_t replaceInteger(const std::string& path, std::int64_t marker, std::uint64_t bad, bool badNegative = false)
{
    const auto integerBytes = [](std::uint64_t magnitude, bool negative) {
        std::vector<std::uint8_t> bytes{0};
        for (; magnitude != 0; magnitude >>= 8)
            bytes.push_back(static_cast<std::uint8_t>(magnitude & 0xFF));
        const int n = static_cast<int>(bytes.size()) - 1;
        bytes[0] = static_cast<std::uint8_t>(negative ? 0x100 - n : n);
        return bytes;
    };
    const std::vector<std::uint8_t> from = integerBytes(static_cast<std::uint64_t>(marker), false);
    const std::vector<std::uint8_t> to = integerBytes(bad, badNegative);
    std::vector<std::uint8_t> bytes = PvSamples::readBytes(path);
    std::size_t count = 0;
    auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    while (at != bytes.end())
    {
        at = bytes.insert(bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size())), to.begin(), to.end());
        ++count;
        at = std::search(at + static_cast<std::ptrdiff_t>(to.size()), bytes.end(), from.begin(), from.end());
    }
    PvSamples::writeBytes(path, bytes);
    return count;
}

// A far horizon that holds two points at one azimuth (the file's order
// giving one, then the other): the first is kept, as the horizon keeps the
// first point of an azimuth, and the second is told in the site editor's
// words, with its elevation; the project produces what the horizon kept
// gives.
TEST_F(ToldAsTheFileHoldsIt, ASecondFarHorizonPointAtAnAzimuthIsToldAndTheFirstKept)
{
    const std::map<double, double> horizon = m_Project->getPVSite().getMaskData();
    ASSERT_EQ(horizon.at(-90.0), 22.0);
    struct Case
    {
        const char* order;
        double marker;
        double kept;
        std::string told;
        std::string toldInFrench;
    };
    const std::string site = "Toiture sud, Grenoble, ";
    const Case cases[] = {
        {"the horizon's point first", -90.0 + STEP, 22.0,
         site + "Far horizon azimuth (\xB0): -90 holds a second point, of elevation 8, which is left out; the point "
                "of elevation 22 is kept.",
         site + "Azimut de l'horizon lointain (\xB0)\xA0: -90 porte un second point, de hauteur 8, qui est \xE9"
                "cart\xE9\xA0; le point de hauteur 22 est retenu."},
        {"the added point first", -90.0 - STEP, 8.0,
         site + "Far horizon azimuth (\xB0): -90 holds a second point, of elevation 22, which is left out; the point "
                "of elevation 8 is kept.",
         site + "Azimut de l'horizon lointain (\xB0)\xA0: -90 porte un second point, de hauteur 22, qui est \xE9"
                "cart\xE9\xA0; le point de hauteur 8 est retenu."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.order);
        C_PVProject marked = *m_Project;
        std::map<double, double> mask = horizon;
        mask[c.marker] = 8.0;
        marked.getPVSite().setMaskData(mask);
        const std::string path = m_Folder.file("project.orventa");
        const C_PVProject read = readWithNumberReplaced(marked, *m_Project, path, c.marker, -90.0);
        std::map<double, double> kept = horizon;
        kept[-90.0] = c.kept;
        EXPECT_EQ(read.getPVSite().getMaskData(), kept);
        expectToldInBothLanguages(path, c.told, c.toldInFrench);

        // The project read produces what the horizon it keeps gives.
        C_PVProject keeping = *m_Project;
        keeping.getPVSite().setMaskData(kept);
        EXPECT_DOUBLE_EQ(yearlyAC(read), yearlyAC(keeping));
    }
}

// A direction written beyond half a turn is the same direction as one
// within it: a field's orientation of 485 degrees faces 125, one of -190
// faces 170, and a far-horizon point at 230 degrees lies at -130. Each is
// taken within the turn and told so, and the field produces as the
// direction taken gives.
TEST_F(ToldAsTheFileHoldsIt, ADirectionBeyondHalfATurnIsTakenAsTheSameDirection)
{
    struct Case
    {
        double degrees;
        double taken;
        std::string told;
        std::string toldInFrench;
    };
    const Case cases[] = {
        {485.0, 125.0, "Pan sud, Orientation (\xB0): 485 lies outside -180 to 180 and is the same direction as 125; "
                       "125 is taken.",
         "Pan sud, Orientation (\xB0)\xA0: 485 est hors de la plage -180 \xE0 180 et donne la m\xEAme direction que "
         "125\xA0; 125 est retenu."},
        {-190.0, 170.0, "Pan sud, Orientation (\xB0): -190 lies outside -180 to 180 and is the same direction as 170; "
                        "170 is taken.",
         "Pan sud, Orientation (\xB0)\xA0: -190 est hors de la plage -180 \xE0 180 et donne la m\xEAme direction que "
         "170\xA0; 170 est retenu."},
    };
    const std::string path = m_Folder.file("project.orventa");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.degrees);
        C_PVProject marked = *m_Project;
        const double marker = 0.0517578125;
        field0(marked).setOrientation(marker);
        C_PVProject read = readWithNumberReplaced(marked, *m_Project, path, marker, c.degrees * DEGREE);
        EXPECT_NEAR(field0(read).getOrientation(), c.taken * DEGREE, 1e-12);
        expectToldInBothLanguages(path, c.told, c.toldInFrench);

        // The field produces as the direction taken gives.
        C_PVProject facing = *m_Project;
        field0(facing).setOrientation(c.taken * DEGREE);
        EXPECT_NEAR(yearlyAC(read), yearlyAC(facing), 1e-9 * yearlyAC(facing));
    }

    // A far-horizon point.
    const std::map<double, double> horizon = m_Project->getPVSite().getMaskData();
    ASSERT_EQ(horizon.count(-130.0), 0u);
    C_PVProject marked = *m_Project;
    std::map<double, double> mask = horizon;
    const double marker = 50.0517578125;
    mask[marker] = 9.0;
    marked.getPVSite().setMaskData(mask);
    const C_PVProject read = readWithNumberReplaced(marked, *m_Project, path, marker, 230.0);
    std::map<double, double> kept = horizon;
    kept[-130.0] = 9.0;
    EXPECT_EQ(read.getPVSite().getMaskData(), kept);
    expectTold(path, {"Toiture sud, Grenoble, Far horizon azimuth (\xB0): 230 lies outside -180 to 180 and is the "
                      "same direction as -130; -130 is taken."});
}

// A count the file holds beyond what its type holds (4294967295, the
// largest unsigned count of 32 bits, or -5 where the count has no sign) is
// told as the file holds it (not as what its type makes of it, -1 or
// 4294967291), in the binary form and in a file of text alike, and the
// project opens.
TEST_F(ToldAsTheFileHoldsIt, ACountIsToldAsTheFileHoldsIt)
{
    {
        SCOPED_TRACE("binary project");
        C_PVProject marked = *m_Project;
        const int marker = 77777;
        field0(marked).setSerialModulesCount(marker);
        const std::string path = m_Folder.file("project.orventa");
        marked.saveToBinaryFile(path);
        ASSERT_EQ(replaceInteger(path, marker, 4294967295u), 1u);
        C_PVProject read = *m_Project;
        ASSERT_NO_THROW(read.loadFromBinaryFile(path));
        EXPECT_EQ(field0(read).getSerialModulesCount(), 100000);
        expectTold(path, {"Pan sud, Modules in series: 4,294,967,295 lies outside 0 to 100,000; 100,000 is taken."});
    }
    struct Case
    {
        const char* element;
        const char* value;
        std::string told;
    };
    const C_PowerNeedsScenario& needs = m_Project->getPowerNeedsScenario();
    ASSERT_GT(needs.getDevicesCount(), 0u);
    const Case cases[] = {
        {"m_ParallelModulesCount", "4294967295",
         "Pan sud, Strings in parallel: 4,294,967,295 lies outside 0 to 100,000; 100,000 is taken."},
        {"m_CellsCount", "4294967295",
         "Pan sud, SunPeak 250 M60, Number of cells: 4,294,967,295 lies outside 0 to 10,000; 10,000 is taken."},
        {"second", "-5",
         needs.getDevice(0).first.getName() + ", Number of such devices: -5 lies outside 1 to 1,000,000; 1 is taken."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.element);
        // The scenario's first device count is the first "second" whose
        // element holds a whole number: the horizon's elevations come before.
        std::string path = m_Folder.file("project.xml");
        m_Project->saveToFile(path);
        std::string text = TestSupport::readFile(path);
        const std::string open = "<" + std::string(c.element) + ">";
        const std::size_t list = text.find("<m_DevicesList");
        std::size_t at = text.find(open, std::string(c.element) == "second" ? list : 0);
        ASSERT_NE(at, std::string::npos);
        at += open.size();
        text.replace(at, text.find('<', at) - at, c.value);
        TestSupport::writeFile(path, text);
        C_PVProject read = *m_Project;
        ASSERT_NO_THROW(read.loadFromFile(path));
        expectTold(path, {c.told});
    }
}

// A module's power told by the load costs only itself: an STC power of -5
// or not a number leaves the NOCT power beside it as the file holds it. And
// a power is told with one range, the range physics leaves it whatever it
// holds, in a module file, a bundle and a project alike: the STC power within
// what the module's area gives (50 % of 1000 W/m2 on 1.63 m2: 815 W; on
// 0.992 x 1.640 m: 813.44 W), the NOCT power within the STC power.
TEST_F(ToldAsTheFileHoldsIt, AModulesPowerToldCostsOnlyItselfAndIsToldWithItsPhysicalRange)
{
    const PvSamples::SampleIdsListed sampleIds;
    const C_PVModule sample = PvSamples::module();
    ASSERT_EQ(sample.getP_STC(), 250.0);
    ASSERT_EQ(sample.getP_noct(), 182.0);
    struct Case
    {
        const char* element;
        const char* value;
        double stc;
        double noct;
        std::string told;
    };
    const Case cases[] = {
        {"m_P_STC", "-5", 0.0, 182.0, "Module 250, Pmax STC (W): -5 lies outside 0 to 815; 0 is taken."},
        {"m_P_STC", "nan", -1.0, 182.0, "Module 250, Pmax STC (W): not a number; it is taken as not given."},
        {"m_P_STC", "1e300", 815.0, 182.0, "Module 250, Pmax STC (W): 1e300 lies outside 0 to 815; 815 is taken."},
        {"m_P_noct", "-5", 250.0, 0.0, "Module 250, Pmax NOCT (W): -5 lies outside 0 to 250; 0 is taken."},
        {"m_P_noct", "1e300", 250.0, 250.0, "Module 250, Pmax NOCT (W): 1e300 lies outside 0 to 250; 250 is taken."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.element) + " " + c.value);
        const std::string path = xmlWith(sample, c.element, c.value);
        C_PVModule read;
        ASSERT_NO_THROW(read.loadFromFile(path));
        EXPECT_DOUBLE_EQ(read.getP_STC(), c.stc);
        EXPECT_DOUBLE_EQ(read.getP_noct(), c.noct);
        const std::string note = LoadNotes::take();
        EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 1) << note;
        EXPECT_NE(note.find(c.told), std::string::npos) << note;
    }

    // In a bundle, the module set aside is told with the same range.
    C_CommercialDatabaseBundle<C_PVModule> bundle;
    bundle.m_Objects.push_back(sample);
    bundle.m_Objects[0].setP_STC(-5.0);
    const std::string path = m_Folder.file("three.modules.bundle");
    bundle.saveToFile(path);
    C_CommercialDatabaseBundle<C_PVModule> read;
    ASSERT_NO_THROW(read.loadFromFile(path));
    EXPECT_TRUE(read.m_Objects.empty());
    const std::string note = LoadNotes::take();
    EXPECT_NE(note.find("Module 250, Pmax STC (W): -5 lies outside 0 to 815"), std::string::npos) << note;
    EXPECT_EQ(note.find("Pmax NOCT"), std::string::npos) << note;

    // In a project, the module of a field is told with the same range.
    const std::string projectPath =
        xmlWith(*m_Project, "m_P_STC", "-5", std::regex_constants::format_first_only);
    C_PVProject project = *m_Project;
    ASSERT_NO_THROW(project.loadFromFile(projectPath));
    EXPECT_DOUBLE_EQ(field0(project).getPVModule().getP_STC(), 0.0);
    EXPECT_DOUBLE_EQ(field0(project).getPVModule().getP_noct(), 182.5);
    expectTold(projectPath, {"Pan sud, SunPeak 250 M60, Pmax STC (W): -5 lies outside 0 to 813.44; 0 is taken."});
}
// A number the file writes with an exponent is told as the file writes it,
// in both languages, so that the designer finds it there: never in another
// form of it ("1e+300" for "1e300"). A number written otherwise is told in
// the figures of the language, and a value that the editor shows in another
// unit (a width in millimetres, stored in metres) in the editor's figures.
TEST_F(ToldAsTheFileHoldsIt, ANumberWrittenWithAnExponentIsToldAsWritten)
{
    const PvSamples::SampleIdsListed sampleIds;
    const C_PVModule sample = PvSamples::module();
    const struct
    {
        const char* element;
        const char* value;
        const char* english;
        const char* french;
    } cases[] = {
        {"m_P_STC", "1e300", "Pmax STC (W): 1e300 lies outside 0 to 815;", "Pmax STC (W)\xA0: 1e300 "},
        {"m_P_STC", "1E+300", "Pmax STC (W): 1E+300 lies outside 0 to 815;", "Pmax STC (W)\xA0: 1E+300 "},
        {"m_P_STC", "-2.5e7", "Pmax STC (W): -2.5e7 lies outside 0 to 815;", "Pmax STC (W)\xA0: -2.5e7 "},
        {"m_P_STC", "25000", "Pmax STC (W): 25,000 lies outside 0 to 815;", "Pmax STC (W)\xA0: 25\xA0" "000 "},
        {"m_Width", "1e300", "Width (mm): 1e+303 lies outside ", "Largeur (mm)\xA0: 1e+303 "},
    };
    for (const auto& c : cases)
        for (const bool french : {false, true})
        {
            SCOPED_TRACE(std::string(c.element) + " " + c.value + (french ? " in French" : ""));
            const std::string path = xmlWith(sample, c.element, c.value);
            std::unique_ptr<InLanguage> language(french ? new InLanguage("Francais") : nullptr);
            C_PVModule read;
            ASSERT_NO_THROW(read.loadFromFile(path));
            const std::string note = LoadNotes::take();
            EXPECT_NE(note.find(french ? c.french : c.english), std::string::npos) << note;
        }
}
} // namespace
