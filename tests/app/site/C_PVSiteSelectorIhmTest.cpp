// The site page: layout, the list of the user's sites without any filter,
// selection into the editor, creation, the edit lock and the edits written
// back into the listed site.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "app/site/C_PVSiteSelectorIhm.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "foundation/Units.h"
#include "geodesy/C_Earth.h"
#include "geodesy/GeoStandards.h"
#include "screens/editors/EditorTestSupport.h"
#include "screens/editors/UnreadableCatalogueFiles.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"

#include <FL/Fl_Double_Window.H>

#include <boost/filesystem.hpp>

#include <iterator>
#include <vector>

namespace
{
// The places of the sites listed: latitude and longitude in degrees, altitude
// in metres, and the time offset of their clocks in hours.
struct Place
{
    double m_Lat, m_Lon, m_Alt, m_Offset;
};
const Place TOULOUSE{43.60, 1.44, 150.0, 1.0};
const Place BOMBAY{19.09, 72.85, 14.0, 5.5}; // Santacruz
const Place ADELAIDE{-34.93, 138.60, 50.0, 9.5};

// A site at its place, with the given type (position in the kind's list).
C_PVSite siteAt(const std::string& name, const Place& place, unsigned int typeIndex = 0)
{
    C_GenericDatabaseObject<C_PVSite>::loadTypesList();
    C_PVSite site;
    site.setName(name);
    site.setGeoPoint(Geo::C_GeoPoint(place.m_Lat * Units::DEG_TO_RAD, place.m_Lon * Units::DEG_TO_RAD, place.m_Alt, 0,
                                     Geo::WGS84_System, *Geo::C_GeoPoint::m_pDefaultEarth));
    site.setGMT_Offset(place.m_Offset);
    const auto& types = C_GenericDatabaseObject<C_PVSite>::ms_TypesList;
    if (typeIndex < types.size())
        site.setTypeId(std::next(types.begin(), typeIndex)->second);
    return site;
}

class SiteSelector : public ::testing::Test
{
protected:
    SiteSelector() { init_custom_labels(); }

    // A site file in the user database, at its place, with the given type
    // (position in the kind's list).
    void write(const std::string& name, const Place& place, unsigned int typeIndex = 0)
    {
        boost::filesystem::create_directories(m_Environment.folderOf("Sites"));
        const C_PVSite site = siteAt(name, place, typeIndex);
        C_GenericDatabaseObject<C_PVSite>::saveObjectFile(
            site, m_Environment.folderOf("Sites") + "/" + name + C_GenericDatabaseObject<C_PVSite>::ms_FileExtension);
    }

    void open()
    {
        m_Window.reset(new Fl_Double_Window(0, 0, 1000, 650, "Sites"));
        m_Selector = new C_PVSiteSelectorIhm();
        m_Window->end();
        m_Selector->callback(&FltkTest::CallbackCounter::count, &m_Owner);
    }

    std::vector<std::string> listed() const
    {
        std::vector<std::string> names;
        for (int line = 1; line <= m_Selector->m_ObjectsBrowser->size(); ++line)
            names.push_back(m_Selector->m_ObjectsBrowser->getItemText(line));
        return names;
    }

    void chooseLine(int line)
    {
        m_Selector->m_ObjectsBrowser->select(line);
        m_Selector->m_ObjectsBrowser->value(line);
        m_Selector->m_ObjectsBrowser->do_callback();
    }

    bool filterWidgetsHidden() const
    {
        return !m_Selector->filtersGroup()->visible() && !m_Selector->typeFilterButton()->visible() &&
               !m_Selector->typeChoice()->visible() && !m_Selector->manufacturerFilterButton()->visible() &&
               !m_Selector->manufacturerChoice()->visible();
    }

    Geo::C_Earth m_Earth; // the default Earth model, made first as start-up makes it
    EditorTest::Environment m_Environment;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_PVSiteSelectorIhm* m_Selector = nullptr;
    FltkTest::CallbackCounter m_Owner;
};

TEST_F(SiteSelector, AnEmptyDatabaseGivesAnEmptyListAndAHiddenLockedEditor)
{
    open();
    EXPECT_EQ(m_Selector->w(), 1000);
    EXPECT_EQ(m_Selector->h(), 650);
    EXPECT_EQ(m_Selector->m_ObjectsBrowser->x(), 10);
    EXPECT_EQ(m_Selector->m_ObjectsBrowser->y(), 20);
    EXPECT_EQ(m_Selector->m_ObjectsBrowser->w(), 340);
    EXPECT_EQ(m_Selector->m_ObjectsBrowser->h(), 100);
    EXPECT_EQ(m_Selector->newObjectButton()->x(), 375);
    EXPECT_EQ(m_Selector->newObjectButton()->y(), 35);
    EXPECT_EQ(m_Selector->lockButton()->y(), 75);
    EXPECT_EQ(m_Selector->m_ObjectIhm->x(), 0);
    EXPECT_EQ(m_Selector->m_ObjectIhm->y(), 125);
    EXPECT_EQ(m_Selector->m_ObjectIhm->w(), 990);
    EXPECT_EQ(m_Selector->m_ObjectIhm->h(), 550);
    EXPECT_EQ(m_Selector->m_ObjectsBrowser->size(), 0);
    EXPECT_FALSE(m_Selector->m_ObjectIhm->visible());
    EXPECT_FALSE(m_Selector->m_ObjectIhm->m_NameInput->active());
    EXPECT_TRUE(filterWidgetsHidden());
    EXPECT_EQ(m_Selector->lockButton()->getLabel(), m_Selector->getString("LABEL_UNLOCKEDITION"));
    EXPECT_TRUE(boost::filesystem::is_directory(m_Environment.folderOf("Sites")));
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "site-selector-empty");
}

// A damaged and an empty site file among good ones, the message shown in its
// real window: the page lists the good sites and its editor opens.
TEST(SiteSelectorWithUnreadableFiles, ListsTheGoodSitesAndOpensTheEditor)
{
    const Geo::C_Earth earth; // the default Earth model, as start-up makes it
    init_custom_labels();
    EditorTest::expectUnreadableFilesHideNoObject<C_PVSiteSelectorIhm>(siteAt("Toulouse", TOULOUSE),
                                                                       siteAt("Bombay", BOMBAY), 1000, 650,
                                                                       "selector-unreadable-files-Sites");
}

TEST_F(SiteSelector, EverySiteIsListedAndNoFilterEverAppears)
{
    write("Toulouse", TOULOUSE, 0);
    write("Bombay", BOMBAY, 1);
    write("Adelaide", ADELAIDE, 2);
    open();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Adelaide", "Bombay", "Toulouse"}));
    EXPECT_TRUE(filterWidgetsHidden());
    m_Selector->selectObject(*m_Selector->sites()[1]);
    m_Selector->onNewObject();
    EXPECT_TRUE(filterWidgetsHidden());
    EXPECT_EQ(m_Selector->m_ObjectsBrowser->size(), 4);
}

TEST_F(SiteSelector, ChoosingASiteShowsItAndItsHalfHourOffsetSurvivesAnEdit)
{
    write("Bombay", BOMBAY);
    write("Toulouse", TOULOUSE);
    open();
    chooseLine(1);
    EXPECT_EQ(m_Owner.calls, 1);
    EXPECT_TRUE(m_Selector->m_ObjectIhm->visible());
    EXPECT_EQ(m_Selector->m_ObjectIhm->m_NameInput->getValue(), "Bombay");
    EXPECT_EQ(m_Selector->m_ObjectIhm->m_TimeOffsetChoice->value(), 17);

    m_Selector->toggleEditionLock();
    EXPECT_TRUE(m_Selector->m_ObjectIhm->m_NameInput->active());
    EXPECT_TRUE(m_Selector->m_ObjectIhm->m_SaveButton->visible());
    m_Selector->m_ObjectIhm->m_NameInput->setValue("Mumbai");
    m_Selector->m_ObjectIhm->m_NameInput->do_callback();
    EXPECT_EQ(m_Selector->sites()[0]->getName(), "Mumbai");
    EXPECT_EQ(m_Selector->sites()[0]->getGMT_Offset(), 5.5);
    EXPECT_EQ(m_Selector->editedSite()->getGMT_Offset(), 5.5);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Mumbai", "Toulouse"}));

    m_Selector->toggleEditionLock();
    EXPECT_FALSE(m_Selector->m_ObjectIhm->m_NameInput->active());
    EXPECT_FALSE(m_Selector->m_ObjectIhm->m_SaveButton->visible());
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "site-selector");
}

// Each keystroke is applied and shown again through the list: the text being
// typed keeps its cursor.
TEST_F(SiteSelector, TypingInsideTheNameKeepsTheCursorThroughEveryApply)
{
    write("Tolouse", TOULOUSE);
    open();
    FltkTest::showAndWait(*m_Window);
    chooseLine(1);
    m_Selector->toggleEditionLock();
    Fl_Input* name = m_Selector->m_ObjectIhm->m_NameInput;
    name->take_focus();
    name->position(2);
    FltkTest::type(name, "u");
    FltkTest::type(name, "-");
    EXPECT_EQ(m_Selector->sites()[0]->getName(), "Tou-louse");
    EXPECT_EQ(name->position(), 4);
}

TEST_F(SiteSelector, ANewSiteIsListedShownAndUnlocked)
{
    open();
    m_Selector->onNewObject();
    EXPECT_EQ(m_Owner.calls, 1);
    EXPECT_EQ(m_Selector->m_ObjectsBrowser->size(), 1);
    EXPECT_TRUE(m_Selector->m_ObjectIhm->visible());
    EXPECT_TRUE(m_Selector->m_ObjectIhm->m_NameInput->active());
    EXPECT_EQ(m_Selector->m_ObjectIhm->m_NameInput->getValue(),
              m_Selector->getString("LABEL_NEW_OBJECT_DEFAULT_NAME"));
}
} // namespace
