// The database converter window: its categories, the file request, and a
// meteo station database converted into object files (by lines from the
// fourth line on), with the outcome shown to the user.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/editors/utilities/C_DataBaseConverterUtilityIhm.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "model/solar/C_Climate.h"
#include "model/solar/C_Country.h"
#include "model/solar/C_MeteoStation.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <sstream>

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
    window.m_CategoryChoice->value(1);
    m_Dialogs.answerFile(csv);
    window.onChooseCsvFile();

    ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Filter, window.getString("LABEL_CSV_FILE_NAME") + "\t*.csv");
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Directory, m_Database.path());
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_NE(m_Dialogs.m_Alerts[0].find(window.getString("LABEL_CONVERSION_DONE")), std::string::npos);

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

TEST_F(DataBaseConverter, AFailingRecordIsReportedAndKeepsTheEarlierObjects)
{
    const std::string country = asciiName(C_Country::getCountryNamesList());
    const std::string csv = path("stations.csv");
    TestSupport::writeFile(csv, "1\n2\n3\n" + stationLine(country, "Paris", 1) +
                                    stationLine("No such country", "Nowhere", 0));
    C_DataBaseConverterUtilityIhm window;
    window.m_CategoryChoice->value(1);
    m_Dialogs.answerFile(csv);
    window.onChooseCsvFile();
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Alerts[0].find(window.getString("LABEL_CONVERSION_DONE")), std::string::npos);
    EXPECT_TRUE(fs::exists(path("MeteoStations/Paris.meteostation")));
    EXPECT_FALSE(fs::exists(path("MeteoStations/Nowhere.meteostation")));
}

TEST_F(DataBaseConverter, CancellingTheChooserChangesNothing)
{
    C_DataBaseConverterUtilityIhm window;
    m_Dialogs.cancelNextFileRequest();
    window.onChooseCsvFile();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_TRUE(fs::is_empty(m_Database.path()));
}
} // namespace
