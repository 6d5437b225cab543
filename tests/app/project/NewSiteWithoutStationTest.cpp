// A new project as the designer meets it: the program opens it without a
// site or a station, and the designer chooses the shipped sample site first.
// Its solar resource page shows no figure, not 0, and the line that says the
// figures wait for a meteo station, naming the project's page where it is
// chosen by that page's tab title. The sample station chosen on that page
// brings the site's figures to the site's page, and the line goes. In English
// and in French.

#include "ProjectScreenTestSupport.h"

#include "app/site/C_PVSiteIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "screens/generic/C_NoticeBox.h"
#include "support/EnglishAfterwards.h"

#include <FL/Fl_Hold_Browser.H>

#include <string>

namespace
{
class NewSiteWithoutStation : public ProjectScreenTest::SeededFixture
{
protected:
    // The first line of a list, chosen as the user does, on its page.
    void chooseFirst(Widget<Fl_Group>* page, Fl_Hold_Browser& list)
    {
        m_Screen->m_Tabs->value(page);
        m_Screen->m_Tabs->do_callback();
        ASSERT_GT(list.size(), 0);
        list.value(1);
        FltkTest::userEdit(list);
    }

    // The site page, its editor showing its solar resource.
    C_PVSiteIhm& siteSolarPage()
    {
        m_Screen->m_Tabs->value(m_Screen->m_SitePage);
        m_Screen->m_Tabs->do_callback();
        C_PVSiteIhm& editor = *m_Screen->m_SiteSelector->m_ObjectIhm;
        editor.m_Tabs->value(editor.m_SolarPage);
        editor.m_Tabs->do_callback();
        showWindow();
        return editor;
    }
};

TEST_F(NewSiteWithoutStation, ItsFiguresWaitForTheStationChosenOnTheMeteoPage)
{
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(std::string(language));
        C_PVProjectIhm& screen = makeScreen();
        showWindow();
        ASSERT_EQ(screen.m_MeteoSelector->m_ObjectsBrowser->value(), 0);

        chooseFirst(screen.m_SitePage, *screen.m_SiteSelector->m_ObjectsBrowser);
        ASSERT_EQ(screen.project().getPVSite().getName(), "Exemple - Toiture sud, Asti");
        C_PVSiteIhm& editor = siteSolarPage();
        for (int k = 0; k < C_PVSiteIhm::OUTPUT_COUNT; ++k)
            EXPECT_EQ(editor.m_Outputs[k]->getText(), "") << k;
        for (int i = 0; i < C_PVSiteIhm::TRACKING_COUNT; ++i)
            EXPECT_EQ(editor.m_Percents[i]->getText(), "") << i;
        const C_NoticeBox& notice = *editor.m_StationAwaitedNotice;
        EXPECT_TRUE(notice.visible_r());
        EXPECT_FALSE(notice.scrolls());
        const std::string meteoTab = screen.m_MeteoPage->getLabel();
        EXPECT_TRUE(notice.getLabel().find("\"" + meteoTab + "\"") != std::string::npos ||
                    notice.getLabel().find("\xAB\xA0" + meteoTab + "\xA0\xBB") != std::string::npos)
            << notice.getLabel() << " names no page " << meteoTab;
        screenshot(std::string("new-project-site-awaits-station-") + language);

        chooseFirst(screen.m_MeteoPage, *screen.m_MeteoSelector->m_ObjectsBrowser);
        ASSERT_NE(screen.m_MeteoSelector->m_ObjectsBrowser->value(), 0);
        siteSolarPage();
        EXPECT_FALSE(notice.visible());
        // The figures of the site the editor shows, linked to the project's station.
        ASSERT_EQ(editor.getObject()->getMeteoStation(), &screen.project().getMeteoStation());
        const C_SunPowerModel& table = editor.getObject()->getPerezSunPowerModel();
        double global = 0.0;
        for (double month : table.monthData(5))
            global += month;
        ASSERT_GT(global, 0.0);
        EXPECT_NE(editor.m_Outputs[C_PVSiteIhm::GLOBAL_MASKED]->getText(), "");
        EXPECT_NEAR(editor.m_Outputs[C_PVSiteIhm::GLOBAL_MASKED]->getValue(), global, 1e-6);
        screenshot(std::string("new-project-site-with-station-") + language);
    }
}
} // namespace
