// The meteo station page: layout, the country filter combined with the type
// filter, the reset of the filters after an edit, and the sample stations the
// program ships.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/editors/C_MeteoStationSelectorIhm.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/Units.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "model/solar/C_Country.h"
#include "screens/results/widgets/C_CoordinatesInputWidget.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/SolarSamples.h"
#include "support/TestSupport.h"

#include <FL/Fl_Double_Window.H>

#include <boost/filesystem.hpp>

#include <iterator>
#include <set>
#include <valarray>

namespace
{
// Fixture that gives every test a private user database. The constructor redirects the user data
// root to a temporary directory and writes three stations there, so a selector has to be built
// after it to find them. Two share a country and two share a type, with only Annecy in both pairs,
// which lets a test tell one filter from the other and from their combination.
class MeteoStationSelector : public ::testing::Test
{
protected:
    // The old root is read in the initializer list, before the body redirects it; read any later,
    // it would be the temporary path that got restored.
    MeteoStationSelector() : m_PreviousRoot(C_OrventaPreferences::getUserDataBasePath())
    {
        init_custom_labels(); // as start-up does: the tab titles' label type
        C_OrventaPreferences::setUserDataBasePath(m_Database.path());
        boost::filesystem::create_directories(m_Database.path() + "/MeteoStations");
        // The types list has to be loaded before the first write(), which picks a station's type
        // out of it by position.
        C_GenericDatabaseObject<C_MeteoStation>::loadTypesList();
        const std::vector<std::string>& countries = C_Country::getCountryNamesList();
        // The number serves both as an index into the country names and as a row of the page's
        // country choice, so the tests rely on both having the same order.
        m_CountryA = 24; // France
        m_CountryB = 65; // Switzerland
        // Three stations of the northern Alps, each at its own place (latitude
        // and longitude in degrees, altitude in metres), on central European time.
        write("Annecy - Meythet", countries[m_CountryA], 0, 45.93, 6.10, 458.0, OCEANIC);
        write("Bourg-Saint-Maurice", countries[m_CountryA], 1, 45.62, 6.77, 865.0, MOUNTAIN);
        // The name holds the single byte E8 for the accented letter, and the expected sets must
        // spell it the same way. The escape ends at the v, which is not a hexadecimal digit.
        write("Gen\xE8ve - Cointrin", countries[m_CountryB], 0, 46.25, 6.13, 411.0, OCEANIC);
    }
    // The body runs before the members are destroyed, so the root already points back to its old
    // place when m_Database goes.
    ~MeteoStationSelector() override { C_OrventaPreferences::setUserDataBasePath(m_PreviousRoot); }

    static constexpr unsigned int MOUNTAIN = 4;
    static constexpr unsigned int OCEANIC = 5;

    // Saves one station under the current m_Database folder, with the name doubling as the file
    // name. Latitude and longitude come in degrees and are stored in radians: 45.93 becomes about
    // 0.8016. typeIndex is a position in the types list, not a type id.
    void write(const std::string& name, const std::string& country, unsigned int typeIndex, double lat, double lon,
               double alt, unsigned int climate)
    {
        C_MeteoStation station;
        station.setName(name);
        station.setCountry(C_Country::getCodeFromName(country));
        TestSupport::fillStationFromClimate(station, climate, false);
        // This is a local copy, so the new coordinates reach the station only through
        // setGeoPoint().
        Geo::C_GeoPoint point = station.getGeoPoint();
        point = std::valarray<double>{lat * Units::DEG_TO_RAD, lon * Units::DEG_TO_RAD, alt};
        station.setGeoPoint(point);
        station.setGMT_Offset(1.0);
        // The position is turned into the id held in the entry's second member. typeIndex must be
        // below the list's size, as std::next does not check the end.
        station.setTypeId(std::next(C_GenericDatabaseObject<C_MeteoStation>::ms_TypesList.begin(), typeIndex)->second);
        C_GenericDatabaseObject<C_MeteoStation>::saveObjectFile(
            station, m_Database.path() + "/MeteoStations/" + name + ".meteostation");
    }

    // Collects the names as a set, so comparisons do not depend on the order of the lines; a name
    // appearing twice counts once.
    static std::set<std::string> listed(const C_MeteoStationSelectorIhm& selector)
    {
        std::set<std::string> names;
        // Browser lines are numbered from 1, so the last one equals size().
        for (int line = 1; line <= selector.m_ObjectsBrowser->size(); ++line)
            names.insert(selector.m_ObjectsBrowser->getItemText(line));
        return names;
    }

    TestSupport::TemporaryDirectory m_Database;
    std::string m_PreviousRoot;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    int m_CountryA;
    int m_CountryB;
};

TEST_F(MeteoStationSelector, ThePageHoldsTheListTheButtonsTheFiltersAndTheEditor)
{
    Fl_Double_Window window(0, 0, 1000, 650, "Meteo stations");
    // The window is FLTK's current group until end(), so the page becomes its child and is deleted
    // with it; hence no delete here.
    auto* selector = new C_MeteoStationSelectorIhm();
    window.end();
    EXPECT_EQ(selector->w(), 1000);
    EXPECT_EQ(selector->h(), 650);
    EXPECT_EQ(selector->m_ObjectsBrowser->y(), 20);
    EXPECT_EQ(selector->m_ObjectsBrowser->h(), 100);
    EXPECT_EQ(selector->newObjectButton()->x(), 375);
    EXPECT_EQ(selector->lockButton()->y(), 75);
    EXPECT_EQ(selector->m_ObjectIhm->y(), 125);
    EXPECT_TRUE(selector->filtersGroup()->visible());
    EXPECT_TRUE(selector->typeFilterButton()->visible());
    // The page opens on row 66, the one after Switzerland, and the choice stays inactive while its
    // filter is off.
    EXPECT_EQ(selector->m_CountryChoice->value(), 66);
    EXPECT_FALSE(selector->m_CountryChoice->active());
    EXPECT_EQ(selector->m_CountryFilterButton->value(), 0);
    EXPECT_EQ(selector->m_CountryFilterButton->getLabel(), selector->getString("LABEL_USE_COUNTRY_FILTER"));
    EXPECT_EQ(listed(*selector), (std::set<std::string>{"Annecy - Meythet", "Bourg-Saint-Maurice", "Gen\xE8ve - Cointrin"}));

    // Selecting from code does not run the callback in FLTK, so the next line runs it as a click
    // would.
    selector->m_ObjectsBrowser->select(1);
    selector->m_ObjectsBrowser->do_callback();
    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "MeteoStationSelectorIhm");
    window.hide();
}

TEST_F(MeteoStationSelector, TheShippedSampleStationsAreListedAndShown)
{
    TestSupport::TemporaryDirectory database;
    // Replaces the fixture's root so that its three stations stay out of the list. The fixture's
    // destructor still restores the original root.
    C_OrventaPreferences::setUserDataBasePath(database.path());
    const boost::filesystem::path folder = boost::filesystem::path(database.path()) / "MeteoStations";
    boost::filesystem::create_directories(folder);
    // The path is relative, so the test has to run from a directory beside Data; a missing folder
    // makes the iterator throw and the test fail.
    for (const auto& entry : boost::filesystem::directory_iterator("../Data/Samples/MeteoStations"))
        boost::filesystem::copy_file(entry.path(), folder / entry.path().filename());

    Fl_Double_Window window(0, 0, 1000, 650, "Meteo stations");
    auto* selector = new C_MeteoStationSelectorIhm();
    window.end();
    // The comparison is exact: adding, removing or renaming a shipped sample means changing this
    // set.
    EXPECT_EQ(listed(*selector), (std::set<std::string>{"Greensboro Piedmont Triad Int (NC)", "Miami (FL)",
                                                        "Moffat County (CO)", "Piedmont 45N 8E (PVGIS grid point)",
                                                        "Sand Point (AK)"}));
    int miami = 0;
    for (int line = 1; line <= selector->m_ObjectsBrowser->size(); ++line)
        if (selector->m_ObjectsBrowser->getItemText(line) == "Miami (FL)")
            miami = line;
    // Zero means not found, since lines start at 1; the assertion stops the test before it selects
    // a line that does not exist.
    ASSERT_GT(miami, 0);
    selector->m_ObjectsBrowser->select(miami);
    selector->m_ObjectsBrowser->do_callback();
    // Miami, TMY2: 25.8 N, 80.27 W, 2 m; 1792.6 kWh/m2 a year, 809.5 of them diffuse.
    const Geo::C_GeoPoint& shown = selector->m_ObjectIhm->m_CoordinatesInput->getGeoPoint();
    EXPECT_NEAR(shown.get_Lat() * 180.0 / M_PI, 25.8, 1e-9);
    EXPECT_NEAR(shown.get_Lon() * 180.0 / M_PI, -80.2667, 1e-9);
    EXPECT_NEAR(selector->m_ObjectIhm->m_GlobalTotal->getValue(), 1792.6, 0.1);
    EXPECT_NEAR(selector->m_ObjectIhm->m_DiffuseTotal->getValue(), 809.5, 0.1);
    // Direct is global less diffuse, 983.1 here; the tolerance is doubled because the errors of
    // both totals can add up.
    EXPECT_NEAR(selector->m_ObjectIhm->m_DirectTotal->getValue(), 1792.6 - 809.5, 0.2);
    // Rows count up from UTC -12, so UTC -5 is row 7.
    EXPECT_EQ(selector->m_ObjectIhm->m_TimeOffsetChoice->value(), 12 - 5); // UTC -5

    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "MeteoStationSelectorIhm_samples");
    window.hide();
}

// A station file whose type the station type list lacks is not taken into the
// catalogue: the user is told the file and the value, the other stations list.
TEST_F(MeteoStationSelector, AStationOfAnUnknownTypeIsNamedAndNotListed)
{
    C_MeteoStation station;
    station.setName("Chamonix");
    TestSupport::fillStationFromClimate(station, 4, false);
    station.setTypeId(174);
    const std::string path = m_Database.path() + "/MeteoStations/Chamonix.meteostation";
    // Saved before the page is built, because the alert is expected from the page's construction
    // alone.
    C_GenericDatabaseObject<C_MeteoStation>::saveObjectFile(station, path);

    Fl_Double_Window window(0, 0, 1000, 650, "Meteo stations");
    auto* selector = new C_MeteoStationSelectorIhm();
    window.end();
    EXPECT_EQ(listed(*selector), (std::set<std::string>{"Annecy - Meythet", "Bourg-Saint-Maurice", "Gen\xE8ve - Cointrin"}));
    // An assertion rather than an expectation, since the next line reads the first alert.
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    const std::string& message = m_Dialogs.m_Alerts[0];
    EXPECT_NE(message.find("The file " + path + " could not be read"), std::string::npos) << message;
    // Named once, and its value told in the editor's words.
    EXPECT_EQ(message.find(path), message.rfind(path)) << message;
    // The text is matched only up to the opening bracket, so the test does not depend on which
    // types are listed after it.
    EXPECT_NE(message.find("Chamonix, Type: 174 is not one of its choices ("), std::string::npos) << message;
    EXPECT_EQ(message.find("damaged"), std::string::npos) << message;
}

TEST_F(MeteoStationSelector, TheCountryAndTypeFiltersCombine)
{
    C_MeteoStationSelectorIhm selector;
    // The country is set before the filter is switched on, so the callback already filters on
    // France.
    selector.m_CountryChoice->value(m_CountryA);
    selector.m_CountryFilterButton->value(1);
    selector.m_CountryFilterButton->do_callback();
    EXPECT_TRUE(selector.m_CountryChoice->active());
    EXPECT_EQ(listed(selector), (std::set<std::string>{"Annecy - Meythet", "Bourg-Saint-Maurice"}));

    // Row 0 is the type of Annecy and Genève. With France still selected, Bourg-Saint-Maurice
    // drops out and Annecy alone remains.
    selector.typeChoice()->value(0);
    selector.typeFilterButton()->value(1);
    selector.typeFilterButton()->do_callback();
    EXPECT_EQ(listed(selector), (std::set<std::string>{"Annecy - Meythet"}));

    // Both filters are still on, so changing the country through its own callback swaps Annecy for
    // the Swiss station of the same type.
    selector.m_CountryChoice->value(m_CountryB);
    selector.m_CountryChoice->do_callback();
    EXPECT_EQ(listed(selector), (std::set<std::string>{"Gen\xE8ve - Cointrin"}));

    // Only the type filter remains, so both stations of type 0 return whatever their country, and
    // Bourg-Saint-Maurice stays out.
    selector.m_CountryFilterButton->value(0);
    selector.m_CountryFilterButton->do_callback();
    EXPECT_FALSE(selector.m_CountryChoice->active());
    EXPECT_EQ(selector.m_CountryChoice->value(), m_CountryB); // kept for the next time
    EXPECT_EQ(listed(selector), (std::set<std::string>{"Annecy - Meythet", "Gen\xE8ve - Cointrin"}));
}

TEST_F(MeteoStationSelector, ACountryWithoutStationsEmptiesTheListAndHidesTheEditor)
{
    C_MeteoStationSelectorIhm selector;
    // Row 66, the country after Switzerland, has none of the fixture's stations.
    selector.m_CountryChoice->value(m_CountryB + 1);
    selector.m_CountryFilterButton->value(1);
    selector.m_CountryFilterButton->do_callback();
    EXPECT_EQ(selector.m_ObjectsBrowser->size(), 0);
    EXPECT_FALSE(selector.m_ObjectIhm->visible());
}

TEST_F(MeteoStationSelector, AnEditResetsEveryFilter)
{
    C_MeteoStationSelectorIhm selector;
    selector.m_ObjectsBrowser->select(1);
    selector.m_ObjectsBrowser->do_callback();
    // The filter is set to Switzerland while the French station chosen above is in the editor, so
    // the edit below concerns a station that the filter leaves out of the list.
    selector.m_CountryChoice->value(m_CountryB);
    selector.m_CountryFilterButton->value(1);
    selector.m_CountryFilterButton->do_callback();
    selector.typeFilterButton()->value(1);
    selector.typeFilterButton()->do_callback();

    selector.m_ObjectIhm->m_NameInput->setValue("Annecy - Meythet bis");
    // setValue() is followed by the callback by hand, which is what hands the new name to the
    // page.
    selector.m_ObjectIhm->m_NameInput->do_callback();
    EXPECT_EQ(selector.m_CountryFilterButton->value(), 0);
    EXPECT_EQ(selector.typeFilterButton()->value(), 0);
    EXPECT_FALSE(selector.m_CountryChoice->active());
    EXPECT_FALSE(selector.typeChoice()->active());
    // All three stations are back, so the list was really refilled and not just the buttons reset.
    // The old name is gone: the edit renames the station and does not add a second one.
    EXPECT_EQ(listed(selector), (std::set<std::string>{"Annecy - Meythet bis", "Bourg-Saint-Maurice", "Gen\xE8ve - Cointrin"}));
}
} // namespace
