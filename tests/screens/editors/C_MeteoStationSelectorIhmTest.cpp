// The meteo station page: layout, the country filter combined with the type
// filter, and the reset of the filters after an edit.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/editors/C_MeteoStationSelectorIhm.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "model/solar/C_Country.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestSupport.h"

#include <FL/Fl_Double_Window.H>

#include <boost/filesystem.hpp>

#include <iterator>
#include <set>

namespace
{
class MeteoStationSelector : public ::testing::Test
{
protected:
    MeteoStationSelector() : m_PreviousRoot(C_OrventaPreferences::getUserDataBasePath())
    {
        C_OrventaPreferences::setUserDataBasePath(m_Database.path());
        boost::filesystem::create_directories(m_Database.path() + "/MeteoStations");
        C_GenericDatabaseObject<C_MeteoStation>::loadTypesList();
        const std::vector<std::string>& countries = C_Country::getCountryNamesList();
        m_CountryA = 3;
        m_CountryB = 7;
        write("Alpha", countries[m_CountryA], 0);
        write("Bravo", countries[m_CountryA], 1);
        write("Charlie", countries[m_CountryB], 0);
    }
    ~MeteoStationSelector() override { C_OrventaPreferences::setUserDataBasePath(m_PreviousRoot); }

    void write(const std::string& name, const std::string& country, unsigned int typeIndex)
    {
        C_MeteoStation station;
        station.setName(name);
        station.setCountry(C_Country::getCodeFromName(country));
        station.setTypeId(std::next(C_GenericDatabaseObject<C_MeteoStation>::ms_TypesList.begin(), typeIndex)->second);
        C_GenericDatabaseObject<C_MeteoStation>::saveObjectFile(
            station, m_Database.path() + "/MeteoStations/" + name + ".meteostation");
    }

    static std::set<std::string> listed(const C_MeteoStationSelectorIhm& selector)
    {
        std::set<std::string> names;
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
    EXPECT_EQ(selector->m_CountryChoice->value(), 66);
    EXPECT_FALSE(selector->m_CountryChoice->active());
    EXPECT_EQ(selector->m_CountryFilterButton->value(), 0);
    EXPECT_EQ(selector->m_CountryFilterButton->getLabel(), selector->getString("LABEL_USE_COUNTRY_FILTER"));
    EXPECT_EQ(listed(*selector), (std::set<std::string>{"Alpha", "Bravo", "Charlie"}));

    selector->m_ObjectsBrowser->select(1);
    selector->m_ObjectsBrowser->do_callback();
    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "MeteoStationSelectorIhm");
    window.hide();
}

TEST_F(MeteoStationSelector, TheCountryAndTypeFiltersCombine)
{
    C_MeteoStationSelectorIhm selector;
    selector.m_CountryChoice->value(m_CountryA);
    selector.m_CountryFilterButton->value(1);
    selector.m_CountryFilterButton->do_callback();
    EXPECT_TRUE(selector.m_CountryChoice->active());
    EXPECT_EQ(listed(selector), (std::set<std::string>{"Alpha", "Bravo"}));

    selector.typeChoice()->value(0);
    selector.typeFilterButton()->value(1);
    selector.typeFilterButton()->do_callback();
    EXPECT_EQ(listed(selector), (std::set<std::string>{"Alpha"}));

    selector.m_CountryChoice->value(m_CountryB);
    selector.m_CountryChoice->do_callback();
    EXPECT_EQ(listed(selector), (std::set<std::string>{"Charlie"}));

    selector.m_CountryFilterButton->value(0);
    selector.m_CountryFilterButton->do_callback();
    EXPECT_FALSE(selector.m_CountryChoice->active());
    EXPECT_EQ(selector.m_CountryChoice->value(), m_CountryB); // kept for the next time
    EXPECT_EQ(listed(selector), (std::set<std::string>{"Alpha", "Charlie"}));
}

TEST_F(MeteoStationSelector, ACountryWithoutStationsEmptiesTheListAndHidesTheEditor)
{
    C_MeteoStationSelectorIhm selector;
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
    selector.m_CountryChoice->value(m_CountryB);
    selector.m_CountryFilterButton->value(1);
    selector.m_CountryFilterButton->do_callback();
    selector.typeFilterButton()->value(1);
    selector.typeFilterButton()->do_callback();

    selector.m_ObjectIhm->m_NameInput->setValue("Alpha bis");
    selector.m_ObjectIhm->m_NameInput->do_callback();
    EXPECT_EQ(selector.m_CountryFilterButton->value(), 0);
    EXPECT_EQ(selector.typeFilterButton()->value(), 0);
    EXPECT_FALSE(selector.m_CountryChoice->active());
    EXPECT_FALSE(selector.typeChoice()->active());
    EXPECT_EQ(listed(selector), (std::set<std::string>{"Alpha bis", "Bravo", "Charlie"}));
}
} // namespace
