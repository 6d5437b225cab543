// The database converter window: its categories, the file request, and a
// meteo station database converted into object files (by lines from the
// fourth line on), with the outcome shown to the user.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/editors/utilities/C_DataBaseConverterUtilityIhm.h"
#include "screens/generic/C_MessageWindow.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Scroll.H>
#include <FL/Fl_Window.H>

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "model/solar/C_Climate.h"
#include "model/solar/C_Country.h"
#include "model/solar/C_MeteoStation.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "catalogue/LoadNotes.h"
#include "support/EnglishAfterwards.h"
#include "support/IndependentXml.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = boost::filesystem;

class DataBaseConverter : public ::testing::Test
{
protected:
    DataBaseConverter() : m_PreviousRoot(C_OrventaPreferences::getUserDataBasePath())
    {
        C_OrventaPreferences::setUserDataBasePath(m_Database.path());
    }
    ~DataBaseConverter() override { C_OrventaPreferences::setUserDataBasePath(m_PreviousRoot); }

    std::string path(const std::string& name) const { return m_Database.path() + "/" + name; }

    // Converts csv as the window's kind number category, the file chooser
    // answering csv; answer: the one message the conversion showed.
    void convert(C_DataBaseConverterUtilityIhm& window, int category, const std::string& csv, std::string& answer)
    {
        window.m_CategoryChoice->value(category);
        m_Dialogs.m_Alerts.clear();
        m_Dialogs.answerFile(csv);
        window.onChooseCsvFile();
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        answer = m_Dialogs.m_Alerts[0];
    }

    // A database of its own for one language of a test: the program in that
    // language, the user database in a folder of its own while it lasts (the
    // fixture's again after), a csv file of the given content written there.
    class LanguageDatabase
    {
    public:
        LanguageDatabase(const char* language, const std::string& csvName, const std::string& content)
            : m_PreviousRoot(C_OrventaPreferences::getUserDataBasePath()), m_Csv(m_Folder.file(csvName))
        {
            I_StringsLocalizer::setLanguage(language);
            C_OrventaPreferences::setUserDataBasePath(m_Folder.path());
            TestSupport::writeFile(m_Csv, content);
        }
        ~LanguageDatabase() { C_OrventaPreferences::setUserDataBasePath(m_PreviousRoot); }
        LanguageDatabase(const LanguageDatabase&) = delete;
        LanguageDatabase& operator=(const LanguageDatabase&) = delete;

        const std::string& path() const { return m_Folder.path(); }
        std::string file(const std::string& name) const { return m_Folder.file(name); }
        const std::string& csv() const { return m_Csv; }

    private:
        TestSupport::TemporaryDirectory m_Folder;
        std::string m_PreviousRoot;
        std::string m_Csv;
    };

    // Each text the answer must tell.
    static void expectTells(const std::string& answer, const std::vector<std::string>& texts)
    {
        for (const std::string& told : texts)
            EXPECT_NE(answer.find(told), std::string::npos) << told << "\n" << answer;
    }

    // The answer as the program's message window shows it over the
    // converter's window, pictured under the given name; check: what is
    // looked at in the message window before it is shown.
    static void pictureAnswer(C_DataBaseConverterUtilityIhm& window, const std::string& answer,
                              const std::string& picture,
                              const std::function<void(C_MessageWindow&)>& check = nullptr)
    {
        FltkTest::showAndWait(window);
        C_MessageWindow shown(answer, window.getString("LABEL_OK"), std::string(), std::string());
        shown.placeOver(&window);
        if (check)
            check(shown);
        FltkTest::showAndWait(shown.window());
        TestSupport::writeScreenshot(shown.window(), picture);
        shown.window().hide();
        window.hide();
    }

    TestSupport::TemporaryDirectory m_Database;
    std::string m_PreviousRoot;
    TestSupport::ScriptedUserDialogs m_Dialogs;
};

std::string asciiName(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return name;
    return names.front();
}

// One station line: series s, month m holds (10 s + m + 0.5) / 100, a value
// every series takes (a sunshine fraction stays below 1); rain 200 + m.
std::string stationLine(const std::string& country, const std::string& name, double offset)
{
    std::ostringstream line;
    line << country << ";" << name << ";Relev\xE9s;2.35;48.85;35;Europe;" << offset << ";SG";
    for (int s = 0; s < 12; ++s)
        for (int m = 0; m < 12; ++m)
            line << ";" << (10 * s + m + 0.5) / 100.0;
    line << ";0";
    for (int m = 0; m < 12; ++m)
        line << ";" << 200 + m;
    line << ";" << asciiName(C_Climate::getClimateNamesList()) << "\n";
    return line.str();
}

TEST_F(DataBaseConverter, TheWindowOffersTheSevenKindsBatteriesFirst)
{
    C_DataBaseConverterUtilityIhm window;
    EXPECT_EQ(window.w(), 800);
    EXPECT_EQ(window.h(), 70);
    ASSERT_EQ(window.m_CategoryChoice->size() - 1, 7);
    EXPECT_EQ(window.m_CategoryChoice->value(), 0);
    EXPECT_EQ(window.m_CategoryChoice->getItemText(6), window.getString("LABEL_ECONOMIC_PARAMETERS"));
    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "DataBaseConverterUtilityIhm");
    window.hide();
}

TEST_F(DataBaseConverter, AMeteoStationDatabaseIsReadByLinesFromTheFourth)
{
    const std::string country = asciiName(C_Country::getCountryNamesList());
    const std::string csv = path("stations.csv");
    TestSupport::writeFile(csv, "header 1\nheader 2\nheader 3\n" + stationLine(country, "Paris", 1) +
                                    stationLine(country, "Bombay", 5.5));
    C_DataBaseConverterUtilityIhm window;
    std::string answer;
    ASSERT_NO_FATAL_FAILURE(convert(window, 1, csv, answer));

    ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Filter, window.getString("LABEL_CSV_FILE_NAME") + "\t*.csv");
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Directory, m_Database.path());
    EXPECT_NE(answer.find(window.getString("LABEL_CONVERSION_DONE")), std::string::npos) << answer;

    C_MeteoStation bombay;
    C_GenericDatabaseObject<C_MeteoStation>::loadObjectFile(bombay, path("MeteoStations/Bombay.meteostation"));
    EXPECT_EQ(bombay.getName(), "Bombay");
    EXPECT_DOUBLE_EQ(bombay.getGMT_Offset(), 5.5);
    ASSERT_EQ(bombay.getGlobalInsolationData().size(), 12u);
    for (int m = 0; m < 12; ++m)
        EXPECT_DOUBLE_EQ(bombay.getGlobalInsolationData()[m], (40 + m + 0.5) / 100.0); // fifth series
    EXPECT_TRUE(fs::exists(path("MeteoStations/Paris.meteostation")));
    EXPECT_FALSE(fs::exists(path("MeteoStations/header 3.meteostation")));
}

// A station of an unknown country is set aside alone: the stations before and
// after it are written, and the answer names it with its row.
TEST_F(DataBaseConverter, AStationOfAnUnknownCountryIsSetAsideAlone)
{
    const std::string country = asciiName(C_Country::getCountryNamesList());
    const std::string csv = path("stations.csv");
    TestSupport::writeFile(csv, "1\n2\n3\n" + stationLine(country, "Paris", 1) +
                                    stationLine("No such country", "Nowhere", 0) + stationLine(country, "Lyon", 1));
    C_DataBaseConverterUtilityIhm window;
    std::string answer;
    ASSERT_NO_FATAL_FAILURE(convert(window, 1, csv, answer));
    EXPECT_NE(answer.find(window.getString("LABEL_CONVERSION_DONE")), std::string::npos) << answer;
    EXPECT_NE(answer.find("Rows written: 4, 6"), std::string::npos) << answer;
    EXPECT_NE(answer.find("Row 5 - Nowhere, Country: \"No such country\" is not in the list"), std::string::npos)
        << answer;
    EXPECT_TRUE(fs::exists(path("MeteoStations/Paris.meteostation")));
    EXPECT_TRUE(fs::exists(path("MeteoStations/Lyon.meteostation")));
    EXPECT_FALSE(fs::exists(path("MeteoStations/Nowhere.meteostation")));
}

// Rows of the public sample of PV modules (pv-modules.csv: the CEC library as
// shipped with pvlib-python), by name: its columns by their heading.
std::map<std::string, std::map<std::string, std::string>> publicSampleModules()
{
    const auto split = [](const std::string& line) {
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream in(line);
        while (std::getline(in, cell, ','))
            cells.push_back(cell);
        return cells;
    };
    std::ifstream file(std::string(ORVENTA_SAMPLE_SOURCES) + "/pv-modules.csv");
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> headings = split(line);
    std::map<std::string, std::map<std::string, std::string>> modules;
    while (std::getline(file, line))
    {
        const std::vector<std::string> cells = split(line);
        std::map<std::string, std::string>& row = modules[cells.at(0)];
        for (std::size_t c = 0; c < headings.size() && c < cells.size(); ++c)
            row[headings[c]] = cells[c];
    }
    return modules;
}

// The name the module type list of the current language gives a technology
// of the sample.
std::string moduleTypeName(const std::string& technology)
{
    const std::map<std::string, unsigned int> ids = {{"Mono-c-Si", 0}, {"HIT-Si", 0}, {"Multi-c-Si", 1},
                                                     {"a-Si/nc", 2},   {"CdTe", 3},   {"CIS", 4},
                                                     {"CIGS", 4}};
    C_PVModule loadsTheLists;
    for (const auto& entry : C_PVModule::ms_TypesList)
        if (entry.second == ids.at(technology))
            return entry.first;
    return "";
}

// A sample module as a line of the older PV modules database (see
// moduleLine), the cells given in cells replacing the sample's.
std::string publicModuleLine(const std::map<std::string, std::string>& sample, const std::map<int, std::string>& cells)
{
    std::vector<std::string> line(28);
    line[0] = sample.at("Name");
    line[1] = moduleTypeName(sample.at("Technology"));
    line[3] = sample.at("STC");
    line[4] = sample.at("V_oc_ref");
    line[5] = sample.at("I_sc_ref");
    line[6] = sample.at("V_mp_ref");
    line[7] = sample.at("I_mp_ref");
    line[8] = sample.at("T_NOCT");
    line[12] = sample.at("N_s");
    line[14] = sample.at("gamma_r");
    line[23] = sample.at("Manufacturer");
    for (const auto& cell : cells)
        line[static_cast<std::size_t>(cell.first)] = cell.second;
    std::string text;
    for (std::size_t c = 0; c < line.size(); ++c)
        text += (c ? ";" : "") + line[c];
    return text + "\n";
}

// Public modules as a designer's older database holds them, with the faults
// such a database carries: each row is judged alone and told with its own
// row number (from 1, the two heading lines counted) and its own column, and
// the rows after a refused one are written. An empty NOCT is "not given".
// The answer names the rows written, in English and in French.
TEST_F(DataBaseConverter, EachRowOfAPublicModuleDatabaseIsJudgedAlone)
{
    const auto samples = publicSampleModules();
    ASSERT_EQ(samples.size(), 40u);
    struct Row
    {
        const char* sample;
        std::map<int, std::string> cells;
        // How the answer tells the row (nullptr: written).
        const char* english;
        const char* french;
    };
    const Row rows[] = {
        {"Sharp ND-123UJF", {{8, ""}}, nullptr, nullptr},
        {"Canadian Solar CS6K-280M", {{1, "Perovskite"}},
         "Row 4 - Canadian Solar CS6K-280M, Type: \"Perovskite\" is not in the list",
         "Ligne 4 - Canadian Solar CS6K-280M, Type\xA0: \xAB\xA0" "Perovskite\xA0\xBB ne figure pas dans la liste"},
        {"Jinko Solar JKM285M-60", {{3, "abc"}},
         "Row 5 - Jinko Solar JKM285M-60, Pmax STC (W): \"abc\" is not a number",
         "Ligne 5 - Jinko Solar JKM285M-60, Pmax STC (W)\xA0: \xAB\xA0" "abc\xA0\xBB n'est pas un nombre"},
        {"Trina Solar TSM-285DD05A(II)", {{3, "nan"}},
         "Row 6 - Trina Solar TSM-285DD05A(II), Pmax STC (W): \"nan\" is not a number",
         "Ligne 6 - Trina Solar TSM-285DD05A(II), Pmax STC (W)\xA0: \xAB\xA0" "nan\xA0\xBB n'est pas un nombre"},
        {"SolarWorld SW 300 Mono", {{3, "1e400"}},
         "Row 7 - SolarWorld SW 300 Mono, Pmax STC (W): 1e400 lies outside 0 to 5,000",
         "Ligne 7 - SolarWorld SW 300 Mono, Pmax STC (W)\xA0: 1e400 est hors de la plage 0 \xE0 5000"},
        {"Canadian Solar CS6P-260P", {{12, "1e9"}},
         "Row 8 - Canadian Solar CS6P-260P, Number of cells: 1e9 lies outside 0 to 10,000",
         "Ligne 8 - Canadian Solar CS6P-260P, Nombre de cellules\xA0: 1e9 est hors de la plage 0 \xE0 10\xA0" "000"},
        // The sample's own maker name, which the manufacturer list lacks.
        {"Kyocera Solar KD140GX-LFBS", {},
         "Row 9 - Kyocera Solar KD140GX-LFBS, Manufacturer: \"Kyocera Solar\" is not in the list",
         "Ligne 9 - Kyocera Solar KD140GX-LFBS, Fabricant\xA0: \xAB\xA0"
         "Kyocera Solar\xA0\xBB ne figure pas dans la liste"},
        {"LG Electronics LG300N1C-G4", {}, nullptr, nullptr},
    };
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        const bool english = std::string(language) == "English";
        std::string content = "Name;Type\nheading\n";
        for (const Row& row : rows)
            content += publicModuleLine(samples.at(row.sample), row.cells);
        const LanguageDatabase database(language, "modules.csv", content);

        C_DataBaseConverterUtilityIhm window;
        std::string answer;
        ASSERT_NO_FATAL_FAILURE(convert(window, 2, database.csv(), answer));
        EXPECT_NE(answer.find(window.getString("LABEL_CONVERSION_DONE")), std::string::npos) << answer;
        EXPECT_NE(answer.find(english ? "2 objects written in " + database.path() + "/Modules."
                                      : "2 objets \xE9""crits dans " + database.path() + "/Modules."),
                  std::string::npos)
            << answer;
        EXPECT_NE(answer.find(english ? "Rows written: 3, 10" : "Lignes \xE9""crites\xA0: 3, 10"), std::string::npos)
            << answer;
        for (const Row& row : rows)
        {
            if (row.english != nullptr)
            {
                EXPECT_NE(answer.find(english ? row.english : row.french), std::string::npos) << answer;
            }
        }
        // Each refusal names its own column, never one its value spilled into.
        EXPECT_EQ(answer.find("Pmax NOCT"), std::string::npos) << answer;
        EXPECT_EQ(answer.find("Record #"), std::string::npos) << answer;
        pictureAnswer(window, answer,
                      english ? "DataBaseConverterUtilityIhm-answer" : "DataBaseConverterUtilityIhm-answer-fr");

        // The files written load back as the sample gives them, untold.
        C_PVModule sharp;
        C_GenericDatabaseObject<C_PVModule>::loadObjectFile(sharp, database.file("Modules/Sharp ND-123UJF.module.xml"));
        EXPECT_TRUE(sharp.isT_ucUnknown()) << "an empty NOCT is not given";
        EXPECT_EQ(sharp.getP_STC(), 123.05);
        EXPECT_EQ(sharp.getCellsCount(), 36);
        C_PVModule lg;
        C_GenericDatabaseObject<C_PVModule>::loadObjectFile(
            lg, database.file("Modules/LG Electronics LG300N1C-G4.module.xml"));
        EXPECT_EQ(lg.getP_STC(), 300.75);
        EXPECT_EQ(lg.getT_uc(), 43.2);
        int files = 0;
        for (fs::directory_iterator entry(database.file("Modules")), end; entry != end; ++entry)
            ++files;
        EXPECT_EQ(files, 2);
        EXPECT_EQ(LoadNotes::take(), "");
    }
}

TEST_F(DataBaseConverter, CancellingTheChooserChangesNothing)
{
    C_DataBaseConverterUtilityIhm window;
    m_Dialogs.cancelNextFileRequest();
    window.onChooseCsvFile();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_TRUE(fs::is_empty(m_Database.path()));
}
// One module line of the database converter's PV modules file: name, type,
// comment, STC power, Voc, Isc, Vmp, Imp, NOCT, NOCT power and current, -,
// cells, cell area (cm2), power coefficient, costs, lifetime, dimensions (mm),
// mass, -, -, -, maker, reference, web site, -, current coefficient.
std::string moduleLine(const std::string& name, const std::string& cells, const std::string& powerCoefficient,
                       const std::string& currentCoefficient)
{
    return name + ";Polycrystalline silicon;;250;37.5;8.9;30.2;8.3;45;180;7.1;;" + cells + ";243;" +
           powerCoefficient + ";150;25;20;1640x992x40;18.5;;;;Canadian Solar;;;;" + currentCoefficient + "\n";
}

// One inverter line: name, type, comment, nominal and maximal power, input
// voltages, current, maximum efficiency, cost, lifetime, transformer, -,
// protection, European efficiency, -, mass, inputs, nominal voltage, web
// site, -, maker.
std::string inverterLine(const std::string& name, const std::string& efficiency, const std::string& inputs)
{
    return name + ";Grid inverter;;3000;3300;150;600;12;" + efficiency + ";900;15;no;;IP65;95.5;;21;" + inputs +
           ";360;;;ABB\n";
}

// A CSV of 6 modules, 3 of them as a designer meets them: a power
// coefficient of -1.5 (out of its range), an empty cell count (not given),
// a current coefficient of 4.5 in mA/K (read by no computation). Only the
// first is refused, named by its row, label, value and range; the other 5
// are written and load back whole; "converted" counts what was written.
TEST_F(DataBaseConverter, ACSVRecordIsCheckedAsTheLoadWillAndOnlyWhatLoadsBackIsWritten)
{
    struct Case
    {
        const char* kind;
        int category;
        std::string content;
        std::string folder;
        std::string extension;
        int written;
        std::vector<std::string> told; // each refused record, as the answer names it
    };
    const Case cases[] = {
        {"PV modules", 2,
         "header\nheader\n" + moduleLine("M1", "60", "-0.4", "0.05") + moduleLine("M2", "60", "-1.5", "0.05") +
             moduleLine("M3", "", "-0.4", "0.05") + moduleLine("M4", "60", "-0.4", "4.5") +
             moduleLine("M5", "72", "-0.38", "0.04") + moduleLine("M6", "60", "-0.41", "0.06"),
         "Modules", ".module.xml", 5, {"Row 4 - M2, Coeff. T (%/\xB0""C): -1.5 lies outside -1 to 1"}},
        {"inverters", 3,
         "header\n" + inverterLine("I1", "96.5", "2") + inverterLine("I2", "120", "2") + inverterLine("I3", "96", "") +
             inverterLine("I4", "abc", "2") + inverterLine("I5", "96", "2.5"),
         "Inverters", ".inverter.xml", 2,
         {"Row 3 - I2, Maximum efficiency (%): 120 lies outside 0 to 100",
          "Row 5 - I4, Maximum efficiency (%): \"abc\" is not a number",
          "Row 6 - I5, Number of inputs: 2.5 is not a whole number"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const std::string csv = path(std::string(c.kind) + ".csv");
        TestSupport::writeFile(csv, c.content);
        C_DataBaseConverterUtilityIhm window;
        std::string answer;
        ASSERT_NO_FATAL_FAILURE(convert(window, c.category, csv, answer));
        EXPECT_NE(answer.find(window.getString("LABEL_CONVERSION_DONE")), std::string::npos) << answer;
        EXPECT_NE(answer.find(std::to_string(c.written) + " objects written"), std::string::npos) << answer;
        for (const std::string& told : c.told)
            EXPECT_NE(answer.find(told), std::string::npos) << answer;
        EXPECT_EQ(answer.find("m_"), std::string::npos) << answer;

        // What was written loads back, untold.
        int files = 0;
        for (fs::directory_iterator entry(path(c.folder)), end; entry != end; ++entry)
        {
            ++files;
            if (c.category == 2)
            {
                C_PVModule module;
                EXPECT_NO_THROW(C_GenericDatabaseObject<C_PVModule>::loadObjectFile(module, entry->path().string()));
            }
            else
            {
                C_Inverter inverter;
                EXPECT_NO_THROW(
                    C_GenericDatabaseObject<C_Inverter>::loadObjectFile(inverter, entry->path().string()));
            }
        }
        EXPECT_EQ(files, c.written);
        EXPECT_EQ(LoadNotes::take(), "");
    }
    C_PVModule thinFilm;
    C_GenericDatabaseObject<C_PVModule>::loadObjectFile(thinFilm, path("Modules/M3.module.xml"));
    EXPECT_EQ(thinFilm.getCellsCount(), -1) << "not given";
    C_PVModule inMilliamperes;
    C_GenericDatabaseObject<C_PVModule>::loadObjectFile(inMilliamperes, path("Modules/M4.module.xml"));
    EXPECT_EQ(inMilliamperes.getCurrentCoefficient(), 4.5);
    EXPECT_FALSE(fs::exists(path("Modules/M2.module.xml")));
    EXPECT_FALSE(fs::exists(path("Inverters/I2.inverter.xml")));
}

// A module's NOCT power is held as its STC power is, by its area: at most
// 50 % of the 800 W/m2 that 1640 mm x 992 mm (1.62688 m2) receive at NOCT,
// 650.752 W, whether its STC power is given or not; and at most its STC power
// where that is given. A record beyond either is refused, named with the
// range its module leaves it; the others are written and load back untold.
TEST_F(DataBaseConverter, AModulesNOCTPowerIsHeldByItsAreaAndItsSTCPower)
{
    const auto line = [](const std::string& name, const std::string& stc, const std::string& noct) {
        return name + ";Polycrystalline silicon;;" + stc + ";37.5;8.9;30.2;8.3;45;" + noct +
               ";7.1;;60;243;-0.4;150;25;20;1640x992x40;18.5;;;;Canadian Solar;;;;0.05\n";
    };
    const std::string csv = path("modules.csv");
    TestSupport::writeFile(csv, "header\nheader\n" + line("N1", "", "4000") + line("N2", "", "1e300") +
                                    line("N3", "250", "300") + line("N4", "", "650") + line("N5", "250", "180"));
    C_DataBaseConverterUtilityIhm window;
    std::string answer;
    ASSERT_NO_FATAL_FAILURE(convert(window, 2, csv, answer));
    expectTells(answer, {"Row 3 - N1, Pmax NOCT (W): 4000 lies outside 0 to 650.752",
                         "Row 4 - N2, Pmax NOCT (W): 1e300 lies outside 0 to 650.752",
                         "Row 5 - N3, Pmax NOCT (W): 300 lies outside 0 to 250", "2 objects written"});
    for (const char* name : {"N1", "N2", "N3"})
        EXPECT_FALSE(fs::exists(path(std::string("Modules/") + name + ".module.xml"))) << name;
    C_PVModule module;
    ASSERT_NO_THROW(C_GenericDatabaseObject<C_PVModule>::loadObjectFile(module, path("Modules/N4.module.xml")));
    EXPECT_EQ(module.getP_noct(), 650.0);
    EXPECT_EQ(module.getP_STC(), -1.0);
    EXPECT_EQ(LoadNotes::take(), "");
}

// The same file of modules, its type and maker names written in English for
// some rows and in French for others, converts the same way whatever the
// language of the program: every row is written, with the same type (it once
// wrote nothing in French, each English name "not in the list").
TEST_F(DataBaseConverter, AFileConvertsTheSameWayInEitherLanguage)
{
    const std::string content = "header\nheader\n" + moduleLine("M1", "60", "-0.4", "0.05") +
                                moduleLine("M2", "72", "-0.38", "0.04");
    std::string french = moduleLine("M3", "60", "-0.41", "0.06");
    french.replace(french.find("Polycrystalline silicon"), std::string("Polycrystalline silicon").size(),
                   "Silicium polycristallin");
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        const LanguageDatabase database(language, "modules.csv", content + french);
        C_DataBaseConverterUtilityIhm window;
        std::string answer;
        ASSERT_NO_FATAL_FAILURE(convert(window, 2, database.csv(), answer));
        EXPECT_NE(answer.find(window.getString("LABEL_CONVERSION_DONE")), std::string::npos) << answer;
        EXPECT_NE(answer.find(std::string(language) == "English" ? "Rows written: 3-5"
                                                                 : "Lignes \xE9""crites\xA0: 3-5"),
                  std::string::npos)
            << answer;
        for (const char* name : {"M1", "M2", "M3"})
        {
            C_PVModule module;
            ASSERT_NO_THROW(C_GenericDatabaseObject<C_PVModule>::loadObjectFile(
                module, database.file(std::string("Modules/") + name + ".module.xml")))
                << name;
            EXPECT_EQ(module.getTypeId(), 1u) << name;
            EXPECT_EQ(module.getManufacturerId(), C_PVModule::getManufacturerIdFromName("Canadian Solar")) << name;
        }
        EXPECT_EQ(LoadNotes::take(), "");
    }
}

// A record without a name is told, not written; so is a record whose name is
// too long for a file name (300 characters, where an inverter's file name
// leaves 255 - 13 = 242): it costs its row alone, the rows after it are
// written, and the answer names it shortened, so that it wraps within the
// message window, in either language.
TEST_F(DataBaseConverter, ARecordWithoutNameOrWithANameTooLongCostsItsRowAlone)
{
    const std::string longName = std::string(150, 'L') + std::string(150, 'N');
    const std::string shortened = std::string(26, 'L') + "\x85" + std::string(13, 'N');
    const struct
    {
        const char* language;
        std::string written;
        std::string noName;
        std::string tooLong;
    } languages[] = {
        {"English", "Rows written: 2, 4, 6", "Row 3 - the record has no name",
         "Row 5 - " + shortened + ": the name is too long for a file name (300 characters, at most 242)"},
        {"Francais", "Lignes \xE9" "crites\xA0: 2, 4, 6", "Ligne 3 - l'enregistrement n'a pas de nom",
         "Ligne 5 - " + shortened +
             "\xA0: le nom est trop long pour un nom de fichier (300 caract\xE8res, 242 au plus)"},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        const LanguageDatabase database(l.language, "inverters.csv",
                                        "header\n" + inverterLine("I1", "96.5", "2") + inverterLine("", "96", "2") +
                                            inverterLine("I3", "96", "2") + inverterLine(longName, "96", "2") +
                                            inverterLine("I5", "96", "2"));
        C_DataBaseConverterUtilityIhm window;
        std::string answer;
        ASSERT_NO_FATAL_FAILURE(convert(window, 3, database.csv(), answer));
        EXPECT_EQ(answer.find(window.getString("LABEL_CONVERSION_DONE")), 0u) << answer;
        expectTells(answer, {l.written, l.noName, l.tooLong});
        EXPECT_EQ(answer.find(longName), std::string::npos) << answer;
        EXPECT_EQ(answer.find("boost"), std::string::npos) << answer;
        for (const char* name : {"I1", "I3", "I5"})
            EXPECT_TRUE(fs::exists(database.file(std::string("Inverters/") + name + ".inverter.xml"))) << name;

        // The answer's words wrap within the message, which keeps the width
        // of a message.
        pictureAnswer(window, answer, std::string("DataBaseConverterUtilityIhm-long-name-") + l.language,
                      [&answer](C_MessageWindow& shown) {
                          EXPECT_LE(shown.window().w(), 600) << answer;
                          EXPECT_LE(shown.message().w(), shown.messageArea().w()) << answer;
                      });
    }
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The answer is in the user's language, every word of it: a row with two
// faults names its object once (in French too, not before each fault), a save
// that fails is told in French (not ending in "Error saving object to
// file"), and a conversion ended by the memory running out or by a fault of
// the program says so in the user's words, not as a refused row.
TEST_F(DataBaseConverter, TheAnswerIsInTheUsersLanguage)
{
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* twoFaults;
        const char* notSaved;
        const char* outOfMemory;
        const char* fault;
    } languages[] = {
        {"English", "Row 3 - I2, Maximum efficiency (%): \"abc\" is not a number; Number of inputs: 2.5 is not a whole number",
         "Row 2 - The file " , "Row 7 - the memory of the computer ran out.",
         "Row 7 - a fault of the program stopped the conversion (vector::_M_range_check)."},
        {"Francais",
         "Ligne 3 - I2, Rendement maximal (%)\xA0: \xAB\xA0" "abc\xA0\xBB n'est pas un nombre\xA0; Nombre d'entr\xE9" "es\xA0: 2.5 n'est pas un nombre entier",
         "Ligne 2 - Le fichier ", "Ligne 7 - la m\xE9moire de l'ordinateur est \xE9puis\xE9" "e.",
         "Ligne 7 - un d\xE9" "faut du programme a arr\xEAt\xE9 la conversion (vector::_M_range_check)."},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        const LanguageDatabase database(l.language, "inverters.csv",
                                        "header\n" + inverterLine("I1", "96.5", "2") + inverterLine("I2", "abc", "2.5"));
        const std::string& csv = database.csv();
        C_DataBaseConverterUtilityIhm window;
        std::string answer;
        ASSERT_NO_FATAL_FAILURE(convert(window, 3, csv, answer));
        EXPECT_NE(answer.find(l.twoFaults), std::string::npos) << answer;
        EXPECT_EQ(occurrences(answer, "I2"), 1u) << answer;

        // A file where the kind's folder should be: the first save fails.
        fs::remove_all(database.file("Inverters"));
        TestSupport::writeFile(database.file("Inverters"), "a file where the folder should be");
        ASSERT_NO_FATAL_FAILURE(convert(window, 3, csv, answer));
        EXPECT_NE(answer.find(l.notSaved + database.file("Inverters/I1.inverter.xml")), std::string::npos) << answer;
        EXPECT_EQ(answer.find("Error saving"), std::string::npos) << answer;

        C_CSVConversion stopped;
        stopped.m_StopCause = C_CSVConversion::C_StopCause::OUT_OF_MEMORY;
        stopped.m_StopRecord = 7;
        EXPECT_NE(window.outcome(stopped, csv).find(l.outOfMemory), std::string::npos) << window.outcome(stopped, csv);
        stopped.m_StopCause = C_CSVConversion::C_StopCause::FAULT;
        stopped.m_Stop = "vector::_M_range_check";
        EXPECT_NE(window.outcome(stopped, csv).find(l.fault), std::string::npos) << window.outcome(stopped, csv);
        EXPECT_EQ(window.outcome(stopped, csv).find(window.getString("LABEL_RECORDS_REFUSED")), std::string::npos);
    }
}

// The line with the cell of column index (from 0) written text.
std::string withCell(const std::string& line, std::size_t index, const std::string& text)
{
    std::size_t begin = 0;
    for (std::size_t c = 0; c < index; ++c)
        begin = line.find(';', begin) + 1;
    const std::size_t end = line.find_first_of(";\n", begin);
    return line.substr(0, begin) + text + line.substr(end);
}

// Modules as a data provider writes them: a row is told with each cell as the
// provider wrote it ("1e9", not 1000000000), with the one range the load of a
// module file tells (the STC power within what the module's area gives, 50 %
// of 1000 W/m2 on 1.640 x 0.992 m), and with its module named once, the
// faults joined as each language joins them (French puts a space before
// the semicolon).
TEST_F(DataBaseConverter, ARowIsToldAsItsCellsWriteItWithItsModuleNamedOnce)
{
    const std::string sound = moduleLine("M1", "60", "-0.4", "0.05");
    const std::string big = withCell(moduleLine("H2 Big", "60", "-0.4", "0.05"), 3, "1e9");
    const std::string twoNotes = withCell(withCell(moduleLine("H2 Two notes", "60", "-0.4", "0.05"), 3, "1e9"), 4, "-3");
    const struct
    {
        const char* language;
        const char* big;
        const char* twoNotes;
    } languages[] = {
        {"English", "Row 4 - H2 Big, Pmax STC (W): 1e9 lies outside 0 to 813.44\n",
         "Row 5 - H2 Two notes, Pmax STC (W): 1e9 lies outside 0 to 813.44; Voc (V): -3 lies outside the range above "
         "0 up to 1,500"},
        {"Francais", "Ligne 4 - H2 Big, Pmax STC (W)\xA0: 1e9 est hors de la plage 0 \xE0 813,44\n",
         "Ligne 5 - H2 Two notes, Pmax STC (W)\xA0: 1e9 est hors de la plage 0 \xE0 813,44\xA0; Voc (V)\xA0: -3 est hors de la "
         "plage au-dessus de 0 jusqu'\xE0 1500"},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        const LanguageDatabase database(l.language, "modules.csv", "header\nheader\n" + sound + big + twoNotes);
        C_DataBaseConverterUtilityIhm window;
        std::string answer;
        ASSERT_NO_FATAL_FAILURE(convert(window, 2, database.csv(), answer));
        expectTells(answer, {l.big, l.twoNotes});
        EXPECT_EQ(occurrences(answer, "H2 Two notes"), 1u) << answer;
        EXPECT_EQ(answer.find("1000000000"), std::string::npos) << answer;
        pictureAnswer(window, answer, std::string("DataBaseConverterUtilityIhm-row-notes-") + l.language);
    }
}

// A conversion that stops before writing anything says so in a sentence that
// ends, with no colon before nothing.
TEST_F(DataBaseConverter, AConversionThatStopsBeforeWritingEndsItsSentence)
{
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* end;
    } languages[] = {
        {"English", "\nNo object of this database was written."},
        {"Francais", "\nAucun objet de cette base n'a \xE9t\xE9 \xE9" "crit."},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        C_DataBaseConverterUtilityIhm window;
        C_CSVConversion stopped;
        stopped.m_StopCause = C_CSVConversion::C_StopCause::OUT_OF_MEMORY;
        stopped.m_StopRecord = 2;
        const std::string answer = window.outcome(stopped, path("modules.csv"));
        const std::string end = l.end;
        ASSERT_GE(answer.size(), end.size()) << answer;
        EXPECT_EQ(answer.substr(answer.size() - end.size()), end) << answer;
        window.hide();
    }
}

// A database whose every record is refused is not said converted.
TEST_F(DataBaseConverter, ADatabaseOfRefusedRecordsIsNotSaidConverted)
{
    const std::string csv = path("refused.csv");
    TestSupport::writeFile(csv, "header\n" + inverterLine("I9", "150", "2"));
    C_DataBaseConverterUtilityIhm window;
    std::string answer;
    ASSERT_NO_FATAL_FAILURE(convert(window, 3, csv, answer));
    EXPECT_EQ(answer.find(window.getString("LABEL_CONVERSION_DONE")), std::string::npos) << answer;
    EXPECT_NE(answer.find("Row 2 - I9, Maximum efficiency (%): 150 lies outside 0 to 100"), std::string::npos)
        << answer;
}
} // namespace

namespace
{
// The converter's window and its answer to a file of category, in the
// language of the test: the answer, and whether the conversion ran.
std::string answerOf(TestSupport::ScriptedUserDialogs& dialogs, int category, const std::string& csv)
{
    C_DataBaseConverterUtilityIhm window;
    window.m_CategoryChoice->value(category);
    dialogs.m_Alerts.clear();
    dialogs.answerFile(csv);
    window.onChooseCsvFile();
    window.hide();
    return dialogs.m_Alerts.size() == 1 ? dialogs.m_Alerts[0] : std::string("no answer");
}
} // namespace

// A module database as a French spreadsheet writes it: ';' between cells, a
// comma between digits as the decimal mark. Each value is read whole, in
// either language of the program, so that one file gives the same modules in
// both. A cell whose text goes on after its number is read as its number and
// told as written; a dimensions cell that does not give three numbers is told
// and its row set aside, as a cell that is not a number is.
TEST_F(DataBaseConverter, DecimalCommasAreReadWholeAndTextAfterANumberIsTold)
{
    const std::string french = withCell(withCell(withCell(withCell(withCell(moduleLine("M1", "60", "-0,45", "0,05"), 3,
                                                                                 "305,5"),
                                                                        5, "9,75"),
                                                               6, "32,5"),
                                                      7, "9,4"),
                                             18, "1650x992,5x40");
    const std::string withUnits = withCell(withCell(moduleLine("M2", "60", "-0.4", "0.05"), 4, "40V"), 18,
                                           "1640 x 992 x 40 mm");
    const std::string notDimensions = withCell(moduleLine("M3", "60", "-0.4", "0.05"), 18, "abc");
    const std::string noThickness = withCell(moduleLine("M4", "60", "-0.4", "0.05"), 18, "1640x992");
    const struct
    {
        const char* language;
        std::vector<std::string> told;
    } languages[] = {
        {"English",
         {"Rows written: 3-4",
          "These records were written, each cell below read as told:\nRow 4 - M2, Voc (V): "
          "\"40V\" is read as 40; Thickness (mm): \"40 mm\" is read as 40",
          "Row 5 - M3, Dimensions (mm): \"abc\" does not give three numbers (width x height x thickness)",
          "Row 6 - M4, Dimensions (mm): \"1640x992\" does not give three numbers (width x height x thickness)"}},
        {"Francais",
         {"Lignes \xE9" "crites\xA0: 3-4",
          "Ces enregistrements ont \xE9t\xE9 \xE9" "crits, chaque cellule ci-dessous lue comme indiqu\xE9\xA0:\n"
          "Ligne 4 - M2, Voc (V)\xA0: \xAB\xA0" "40V\xA0\xBB est lu comme 40\xA0; \xC9paisseur (mm)\xA0: "
          "\xAB\xA0" "40 mm\xA0\xBB est lu comme 40",
          "Ligne 5 - M3, Dimensions (mm)\xA0: \xAB\xA0" "abc\xA0\xBB ne donne pas trois nombres (largeur x hauteur x "
          "\xE9paisseur)",
          "Ligne 6 - M4, Dimensions (mm)\xA0: \xAB\xA0" "1640x992\xA0\xBB ne donne pas trois nombres (largeur x hauteur x "
          "\xE9paisseur)"}},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        const LanguageDatabase database(l.language, "modules.csv",
                                        "header\nheader\n" + french + withUnits + notDimensions + noThickness);
        const std::string answer = answerOf(m_Dialogs, 2, database.csv());
        expectTells(answer, l.told);
        // The written module holds the figures of its cells, as a designer
        // reads them: 305.5 W, 9.75 A, 1650 x 992.5 x 40 mm.
        C_PVModule m1;
        ASSERT_NO_THROW(C_GenericDatabaseObject<C_PVModule>::loadObjectFile(m1, database.file("Modules/M1.module.xml")))
            << answer;
        EXPECT_EQ(m1.getP_STC(), 305.5);
        EXPECT_EQ(m1.getI_sc(), 9.75);
        EXPECT_EQ(m1.getV_pmax(), 32.5);
        EXPECT_EQ(m1.getI_pmax(), 9.4);
        EXPECT_DOUBLE_EQ(m1.getWidth(), 1.65);
        EXPECT_DOUBLE_EQ(m1.getHeight(), 0.9925);
        EXPECT_DOUBLE_EQ(m1.getThickness(), 0.04);
        EXPECT_DOUBLE_EQ(m1.getTemperatureCoefficient(), -0.45);
        C_PVModule m2;
        ASSERT_NO_THROW(C_GenericDatabaseObject<C_PVModule>::loadObjectFile(m2, database.file("Modules/M2.module.xml")));
        EXPECT_EQ(m2.getV_oc(), 40.0);
        EXPECT_DOUBLE_EQ(m2.getThickness(), 0.04);
        EXPECT_FALSE(fs::exists(database.file("Modules/M3.module.xml")));
        EXPECT_FALSE(fs::exists(database.file("Modules/M4.module.xml")));
        EXPECT_EQ(LoadNotes::take(), "");
    }
}

namespace
{
// One battery column of the older batteries database, by line: name, type,
// comment, voltage, capacity, faradic efficiency (%), depth of discharge
// (%), cost, lifetime, volume (l), installation cost per litre, cycles,
// monthly self-discharge (%), -, mass, maker.
std::vector<std::string> batteryColumn(const std::string& name, const std::string& efficiency,
                                       const std::string& selfDischarge)
{
    return {name, "Gel lead-acid", "", "2", "250", efficiency, "70", "150", "12", "2", "15", "1200", selfDischarge,
            "", "18.5", "Unknown"};
}

std::string columnsFile(const std::vector<std::vector<std::string>>& columns)
{
    std::string text;
    for (std::size_t line = 0; line < columns.front().size(); ++line)
    {
        text += "heading " + std::to_string(line);
        for (const std::vector<std::string>& column : columns)
            text += ";" + column[line];
        text += "\n";
    }
    return text;
}
} // namespace

namespace
{
// The cells of a module line (moduleLine), to be changed one by one.
std::vector<std::string> moduleCells(const std::string& name)
{
    std::string line = moduleLine(name, "60", "-0.4", "0.05");
    line.pop_back();
    std::vector<std::string> cells;
    std::size_t begin = 0;
    for (std::size_t end; (end = line.find(';', begin)) != std::string::npos; begin = end + 1)
        cells.push_back(line.substr(begin, end - begin));
    cells.push_back(line.substr(begin));
    return cells;
}

// cells as a spreadsheet writes a line of them: ';' between, "\r\n" after.
std::string spreadsheetLine(const std::vector<std::string>& cells)
{
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c)
        line += (c ? ";" : "") + cells[c];
    return line + "\r\n";
}

// Every object of kind T written in the folder, by name.
template <class T>
std::map<std::string, T> objectsIn(const std::string& folder)
{
    std::map<std::string, T> objects;
    if (!fs::exists(folder))
        return objects;
    for (fs::directory_iterator entry(folder), end; entry != end; ++entry)
    {
        T object;
        C_GenericDatabaseObject<T>::loadObjectFile(object, entry->path().string());
        objects[object.getName()] = object;
    }
    return objects;
}

const char* const UTF8_MARK = "\xEF\xBB\xBF";
} // namespace

// The batteries database writes its fractions in percent, where the editor
// shows a fraction from 0 to 1: a cell is told in the file's own unit with
// the value it gives, and the range in the unit of the label, so that the
// designer writes 95 for 95 % (not 0.95, which the file reads as 0.95 %). A
// quoted comment that holds the separator shifts nothing, and an empty
// column, which a spreadsheet writes after the last, is passed over.
TEST_F(DataBaseConverter, APercentCellIsToldInPercentWithTheRangeOfItsLabel)
{
    std::vector<std::string> b1 = batteryColumn("B1", "95,5", "3");
    b1[2] = "\"Gel; 12 V bloc\"";
    const std::string content = columnsFile({b1, batteryColumn("B2", "150", "3"), batteryColumn("B3", "95", "1e400"),
                                             batteryColumn("B4", "90", "2"), std::vector<std::string>(16)});
    const struct
    {
        const char* language;
        std::vector<std::string> told;
    } languages[] = {
        {"English",
         {"Columns written: 2, 5", "Column 3 - B2, Faradic efficiency (0 to 1): 150 % (1.5) lies outside 0 to 1",
          "Column 4 - B3, Monthly self-discharge (0 to 1): 1e400 % lies outside 0 to 1"}},
        {"Francais",
         {"Colonnes \xE9" "crites\xA0: 2, 5",
          "Colonne 3 - B2, Rendement faradique (0 \xE0 1)\xA0: 150\xA0% (1,5) est hors de la plage 0 \xE0 1",
          "Colonne 4 - B3, Autod\xE9" "charge mensuelle (0 \xE0 1)\xA0: 1e400\xA0% est hors de la plage 0 \xE0 1"}},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        const LanguageDatabase database(l.language, "batteries.csv", content);
        C_DataBaseConverterUtilityIhm window;
        std::string answer;
        ASSERT_NO_FATAL_FAILURE(convert(window, 0, database.csv(), answer));
        expectTells(answer, l.told);
        EXPECT_EQ(answer.find("100"), std::string::npos) << answer;
        EXPECT_EQ(answer.find("Column 6"), std::string::npos) << answer;
        EXPECT_EQ(answer.find("Colonne 6"), std::string::npos) << answer;
        const std::map<std::string, C_Battery> batteries = objectsIn<C_Battery>(database.file("Batteries"));
        ASSERT_EQ(batteries.size(), 2u) << answer;
        const C_Battery& first = batteries.at("B1");
        EXPECT_EQ(first.getComment(), "Gel; 12 V bloc");
        EXPECT_DOUBLE_EQ(first.getFaradicEfficiency(), 0.955);
        EXPECT_DOUBLE_EQ(first.getUnloadDeepness(), 0.7);
        EXPECT_DOUBLE_EQ(first.getMonthlySelfLosses(), 0.03);
        EXPECT_EQ(batteries.at("B4").getComment(), "");
        EXPECT_DOUBLE_EQ(batteries.at("B4").getFaradicEfficiency(), 0.9);
        pictureAnswer(window, answer, std::string("DataBaseConverterUtilityIhm-percent-") + l.language);
    }
}

// A database file that cannot be read (gone since it was chosen, a folder) is
// told with its path and the cause in the user's language, as every load
// tells it, not in the parser's English.
TEST_F(DataBaseConverter, AFileThatCannotBeReadIsToldInTheUsersWords)
{
    const TestSupport::EnglishAfterwards back;
    const std::string missing = path("gone.csv");
    const std::string folder = path("Modules.csv");
    fs::create_directories(folder);
    const struct
    {
        const char* language;
        std::string missing;
        std::string folder;
    } languages[] = {
        {"English", "The file " + missing + " could not be read: the file or its folder does not exist.",
         "The file " + folder + " could not be read: it is a folder."},
        {"Francais", "Le fichier " + missing + " n'a pas pu \xEAtre lu\xA0: le fichier ou son dossier n'existe pas.",
         "Le fichier " + folder + " n'a pas pu \xEAtre lu\xA0: c'est un dossier."},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        EXPECT_EQ(answerOf(m_Dialogs, 2, missing), l.missing);
        EXPECT_EQ(answerOf(m_Dialogs, 2, folder), l.folder);
    }
}


// A module file saved as "CSV UTF-8" by a spreadsheet: a byte-order mark,
// "\r\n", cells quoted where they hold the separator or a quote. Every letter
// is kept, the quoted cells are read whole without their enclosing quotes
// (nothing after them shifts), a number grouped with a UTF-8 no-break space
// reads whole, and empty cost cells are "not given". A letter that the
// program cannot write is told. In either language.
TEST_F(DataBaseConverter, AUtf8FileKeepsItsLettersAndItsQuotedCellsWhole)
{
    std::vector<std::string> elan = moduleCells("Module \xC3\x89lan 305");
    elan[15] = "1\xC2\xA0" "234,5";
    elan[24] = "\"ELAN;315\"";
    elan[25] = "\"315\"\"\"";
    elan[27] = "0,06";
    std::vector<std::string> pro = moduleCells("\"Module \"\"Pro\"\" 300\"");
    for (int column : {15, 16, 17, 19})
        pro[column] = "";
    std::vector<std::string> lodz = moduleCells("\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x8C\x9E");
    const std::string content = std::string(UTF8_MARK) + "Name;Type;Comment\r\nheading\r\n" +
                                spreadsheetLine(elan) + spreadsheetLine(pro) + spreadsheetLine(lodz);
    const struct
    {
        const char* language;
        std::vector<std::string> told;
    } languages[] = {
        {"English",
         {"3 objects written", "Rows written: 3-5",
          "Row 5 - \"?\xF3" "d? ?\" holds characters that the program cannot write, each kept as \"?\""}},
        {"Francais",
         {"3 objets \xE9" "crits", "Lignes \xE9" "crites\xA0: 3-5",
          "Ligne 5 - \xAB\xA0?\xF3" "d? ?\xA0\xBB contient des caract\xE8res que le programme ne peut pas \xE9" "crire, "
          "chacun gard\xE9 comme \xAB\xA0?\xA0\xBB"}},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        const LanguageDatabase database(l.language, "modules.csv", content);
        const std::string answer = answerOf(m_Dialogs, 2, database.csv());
        expectTells(answer, l.told);
        EXPECT_EQ(answer.find("\xC3"), std::string::npos) << answer;
        const std::map<std::string, C_PVModule> modules = objectsIn<C_PVModule>(database.file("Modules"));
        ASSERT_EQ(modules.count("Module \xC9lan 305"), 1u) << answer;
        const C_PVModule& written = modules.at("Module \xC9lan 305");
        EXPECT_EQ(written.getReference(), "ELAN;315");
        EXPECT_EQ(written.getWebSite(), "315\"");
        EXPECT_EQ(written.getCurrentCoefficient(), 0.06);
        EXPECT_EQ(written.getUnitCost(), 1234.5);
        EXPECT_EQ(written.getTypeId(), 1u);
        ASSERT_EQ(modules.count("Module \"Pro\" 300"), 1u) << answer;
        const C_PVModule& pro300 = modules.at("Module \"Pro\" 300");
        for (double notGiven : {pro300.getUnitCost(), pro300.getLifeTime(), pro300.getInstallationCost(),
                                pro300.getMass()})
            EXPECT_EQ(notGiven, -1.0);
        EXPECT_EQ(pro300.getP_STC(), 250.0);
        EXPECT_EQ(modules.count("?\xF3" "d? ?"), 1u) << answer;
        EXPECT_EQ(LoadNotes::take(), "");
    }
}

// A comment cell that holds a control character (U+0001, which no XML file
// can hold) is kept with "?" in its place and told, as a letter the program
// cannot write is, in a Windows-1252 file as in a UTF-8 one: the module file
// written is well-formed for an XML reader that is no part of the program.
TEST_F(DataBaseConverter, AControlCharacterOfACommentCellIsToldAndNeverWritten)
{
    const struct
    {
        const char* name;
        std::string content;
    } files[] = {
        {"Windows-1252", "header\nheader\n" + withCell(moduleLine("Module \xE9t\xE9", "60", "-0.4", "0.05"), 2,
                                                         "Toit\x01sud")},
        {"UTF-8", std::string(UTF8_MARK) + "header\nheader\n" +
                      withCell(moduleLine("Module \xC3\xA9t\xC3\xA9", "60", "-0.4", "0.05"), 2, "Toit\x01sud")},
    };
    for (const auto& f : files)
    {
        SCOPED_TRACE(f.name);
        const LanguageDatabase database("English", "modules.csv", f.content);
        const std::string answer = answerOf(m_Dialogs, 2, database.csv());
        expectTells(answer, {"1 object written",
                             "Row 3 - Module \xE9t\xE9, \"Toit?sud\" holds characters that the program cannot write, "
                             "each kept as \"?\""});
        const std::string file = database.file("Modules/Module \xC3\xA9t\xC3\xA9.module.xml");
        const IndependentXml::C_Read written = IndependentXml::readFile(file);
        EXPECT_EQ(written.m_Error, "");
        EXPECT_TRUE(written.holds("Toit?sud"));
        C_PVModule module;
        ASSERT_NO_THROW(C_GenericDatabaseObject<C_PVModule>::loadObjectFile(module, file)) << answer;
        EXPECT_EQ(module.getComment(), "Toit?sud");
        EXPECT_EQ(LoadNotes::take(), "");
    }
}

// An inverter file in UTF-8 without a byte-order mark, its type named in
// French: the type is found, in either language, and one object written is
// told in the singular.
TEST_F(DataBaseConverter, AUtf8FileWithoutMarkIsReadAsUtf8AndOneObjectIsToldInTheSingular)
{
    std::string line = inverterLine("Onduleur \xC3\xA9t\xC3\xA9", "96.5", "2");
    line.replace(line.find("Grid inverter"), std::string("Grid inverter").size(), "Onduleur r\xC3\xA9seau");
    const struct
    {
        const char* language;
        std::vector<std::string> told;
    } languages[] = {
        {"English", {"1 object written in ", "\nRow written: 2"}},
        {"Francais", {"1 objet \xE9" "crit dans ", "\nLigne \xE9" "crite\xA0: 2"}},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        const LanguageDatabase database(l.language, "inverters.csv", "Nom;Type\n" + line);
        C_DataBaseConverterUtilityIhm window;
        std::string answer;
        ASSERT_NO_FATAL_FAILURE(convert(window, 3, database.csv(), answer));
        expectTells(answer, l.told);
        const std::map<std::string, C_Inverter> inverters = objectsIn<C_Inverter>(database.file("Inverters"));
        ASSERT_EQ(inverters.count("Onduleur \xE9t\xE9"), 1u) << answer;
        EXPECT_EQ(inverters.at("Onduleur \xE9t\xE9").getTypeId(), 0u);
        pictureAnswer(window, answer, std::string("DataBaseConverterUtilityIhm-one-object-") + l.language);
    }
}

// Numbers written with both marks: the last is the decimal mark, the other
// groups thousands in threes ("1.234,5" and "1,234.5" are 1234.5); a grouping
// not in threes is not a number, and "12,345" is read as 12.345 and told
// with the value read.
TEST_F(DataBaseConverter, NumbersWithBothMarksAreReadWholeAndAGroupingCommaIsTold)
{
    const auto withCost = [](const std::string& name, const std::string& cost) {
        std::vector<std::string> cells = moduleCells(name);
        cells[15] = cost;
        return spreadsheetLine(cells);
    };
    const std::string content = "header\r\nheader\r\n" + withCost("M1", "1.234,5") + withCost("M2", "1,234.5") +
                                withCost("M3", "12,345") + withCost("M4", "1.23,5");
    const struct
    {
        const char* language;
        std::vector<std::string> told;
    } languages[] = {
        {"English",
         {"Rows written: 3-5",
          "Row 5 - M3, Unit cost (\x80): \"12,345\" is read as 12.345, its comma as the decimal mark, not a thousands "
          "separator",
          "Row 6 - M4, Unit cost (\x80): \"1.23,5\" is not a number"}},
        {"Francais",
         {"Lignes \xE9" "crites\xA0: 3-5",
          "Ligne 5 - M3, Co\xFBt unitaire (\x80)\xA0: \xAB\xA0" "12,345\xA0\xBB est lu comme 12,345, sa virgule comme "
          "s\xE9parateur d\xE9" "cimal et non des milliers",
          "Ligne 6 - M4, Co\xFBt unitaire (\x80)\xA0: \xAB\xA0" "1.23,5\xA0\xBB n'est pas un nombre"}},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        const LanguageDatabase database(l.language, "modules.csv", content);
        C_DataBaseConverterUtilityIhm window;
        std::string answer;
        ASSERT_NO_FATAL_FAILURE(convert(window, 2, database.csv(), answer));
        expectTells(answer, l.told);
        const std::map<std::string, C_PVModule> modules = objectsIn<C_PVModule>(database.file("Modules"));
        ASSERT_EQ(modules.size(), 3u) << answer;
        EXPECT_EQ(modules.at("M1").getUnitCost(), 1234.5);
        EXPECT_EQ(modules.at("M2").getUnitCost(), 1234.5);
        EXPECT_EQ(modules.at("M3").getUnitCost(), 12.345);
        pictureAnswer(window, answer, std::string("DataBaseConverterUtilityIhm-marks-") + l.language);
    }
}

// A file whose cells are separated by ',' is told once, naming the separator
// that the converter reads, not refused row after row; nothing is written.
TEST_F(DataBaseConverter, AFileSeparatedByCommasIsToldOnce)
{
    std::string rows = "Name,Type,Comment,P STC\r\nheading\r\n";
    for (int r = 0; r < 80; ++r)
        rows += "M" + std::to_string(r) + ",Polycrystalline silicon,,250\r\n";
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        const LanguageDatabase database(language, "modules.csv", rows);
        const std::string expected =
            std::string(language) == "English"
                ? "The file " + database.csv() +
                      " could not be read: its cells are separated by \",\", where the converter reads cells separated "
                      "by \";\"."
                : "Le fichier " + database.csv() +
                      " n'a pas pu \xEAtre lu\xA0: ses cellules sont s\xE9par\xE9" "es par \xAB\xA0,\xA0\xBB, alors que le "
                      "convertisseur lit des cellules s\xE9par\xE9" "es par \xAB\xA0;\xA0\xBB.";
        C_DataBaseConverterUtilityIhm window;
        std::string answer;
        ASSERT_NO_FATAL_FAILURE(convert(window, 2, database.csv(), answer));
        EXPECT_EQ(answer, expected);
        EXPECT_TRUE(objectsIn<C_PVModule>(database.file("Modules")).empty());
        pictureAnswer(window, answer, std::string("DataBaseConverterUtilityIhm-commas-") + language);
    }
}

// Empty lines and lines of separators alone are passed over, not refused;
// a module file with one heading row where the kind has two loses no module
// without a word: the row read as a heading is told, with its module.
TEST_F(DataBaseConverter, EmptyLinesArePassedOverAndAHeadingThatHoldsAModuleIsTold)
{
    const std::string content = "Name;Type;Comment;P STC\r\n" + spreadsheetLine(moduleCells("M1")) + "\r\n" +
                                ";;;;;;;;;;;;;;;;;;;;;;;;;;;\r\n" + spreadsheetLine(moduleCells("M2")) + "\r\n";
    const struct
    {
        const char* language;
        std::vector<std::string> told;
    } languages[] = {
        {"English",
         {"1 object written in ", "\nRow written: 5",
          "These records were not written:\nRow 2 - M1, read as a heading: a file of this kind begins with 2 heading "
          "rows"}},
        {"Francais",
         {"1 objet \xE9" "crit dans ", "\nLigne \xE9" "crite\xA0: 5",
          "Ligne 2 - M1, lu comme un en-t\xEAte\xA0: un fichier de ce type commence par 2 lignes d'en-t\xEAte"}},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        const LanguageDatabase database(l.language, "modules.csv", content);
        C_DataBaseConverterUtilityIhm window;
        std::string answer;
        ASSERT_NO_FATAL_FAILURE(convert(window, 2, database.csv(), answer));
        expectTells(answer, l.told);
        for (const char* row : {"Row 3", "Row 4", "Row 6", "Ligne 3", "Ligne 4", "Ligne 6"})
            EXPECT_EQ(answer.find(row), std::string::npos) << row << "\n" << answer;
        const std::map<std::string, C_PVModule> modules = objectsIn<C_PVModule>(database.file("Modules"));
        EXPECT_EQ(modules.size(), 1u);
        EXPECT_EQ(modules.count("M2"), 1u);
        pictureAnswer(window, answer, std::string("DataBaseConverterUtilityIhm-heading-") + l.language);

        // A heading row that holds a module's numbers is told even where a
        // cell of it would refuse the module (a type not in the list), and a
        // heading row of texts is not.
        std::vector<std::string> unknownType = moduleCells("M1");
        unknownType[1] = "Perovskite";
        TestSupport::writeFile(database.csv(), "Name;Type;Comment;P STC\r\n" + spreadsheetLine(unknownType) +
                                                   spreadsheetLine(moduleCells("M3")));
        ASSERT_NO_FATAL_FAILURE(convert(window, 2, database.csv(), answer));
        expectTells(answer, {l.told[2]});
        EXPECT_EQ(answer.find("Row 1"), std::string::npos) << answer;
        EXPECT_EQ(answer.find("Ligne 1"), std::string::npos) << answer;
    }
}
