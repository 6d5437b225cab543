// The About page: its two pages, the links that open through the platform's
// opener, and "Ok", the only way the page asks to be closed.

#include "DialogsTestSupport.h"

#include "app/dialogs/C_OrventaAboutScreen.h"
#include "foundation/widgets/C_URLOutputWidget.h"
#include "support/Screenshot.h"
#include "support/ShownTexts.h"

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_PNG_Image.H>

#include <memory>

namespace
{
// Builds the About page inside a bare window and checks its layout, its links, its relabelling on
// a language change and what each tab shows. The derived class republishes inherited members
// through using-declarations, so the tests can read the page's widgets directly. The fixture makes
// a fresh window and page for each test and counts the page's callbacks. Layout and link checks
// run without showing the window, while checks of drawn content show it first and hide it at the
// end.
class TestableAboutScreen : public C_OrventaAboutScreen
{
public:
    using C_OrventaAboutScreen::m_AboutPage;
    using C_OrventaAboutScreen::m_CreditsBox;
    using C_OrventaAboutScreen::m_CreditsPage;
    using C_OrventaAboutScreen::m_DescriptionBox;
    using C_OrventaAboutScreen::m_Links;
    using C_OrventaAboutScreen::m_NameAndVersionBox;
    using C_OrventaAboutScreen::m_OkButton;
    using C_OrventaAboutScreen::m_ProductLogo;
    using C_OrventaAboutScreen::m_ProductLogoBox;
    using C_OrventaAboutScreen::m_RegisteredBox;
    using C_OrventaAboutScreen::m_Tabs;
};

// Keeps the window, a pointer to the page inside it and the callback counter together, on top of
// the base fixture that supplies m_Opened.
class AboutScreen : public DialogsTest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // A new FLTK window becomes the current group, so the page built next is added to it as a
        // child; end() then stops later widgets from landing there too.
        m_Window = std::make_unique<Fl_Double_Window>(1000, 710);
        m_Screen = new TestableAboutScreen();
        m_Window->end();
        m_Closed.attach(m_Screen);
    }
    void TearDown() override
    {
        // Deleting the window deletes the page with it, while the counter attached to the page
        // still exists and before the base fixture is torn down.
        m_Window.reset();
        Fixture::TearDown();
    }

    // A click on a widget: press and release inside it.
    static void click(Fl_Widget* widget)
    {
        // The event position is set by hand, two pixels in from the corner, and the events go
        // straight to the widget. This works even when the window is not shown or the widget's tab
        // is not selected.
        Fl::e_x = widget->x() + 2;
        Fl::e_y = widget->y() + 2;
        widget->handle(FL_PUSH);
        widget->handle(FL_RELEASE);
    }

    std::unique_ptr<Fl_Double_Window> m_Window;
    // Not owned: the window deletes it, so it must not be used after TearDown resets m_Window.
    TestableAboutScreen* m_Screen = nullptr;
    FltkTest::CallbackCounter m_Closed;
};

TEST_F(AboutScreen, ThePresentationPageShowsLogoMarkNameAndVersionAndDescription)
{
    EXPECT_EQ(m_Screen->w(), 1000);
    EXPECT_EQ(m_Screen->h(), 710);
    EXPECT_EQ(m_Screen->m_Tabs->x(), 10);
    EXPECT_EQ(m_Screen->m_Tabs->w(), 980);
    EXPECT_EQ(m_Screen->m_Tabs->h(), 630);
    EXPECT_EQ(m_Screen->m_Tabs->value(), m_Screen->m_AboutPage);
    EXPECT_EQ(m_Screen->m_AboutPage->getLabel(), "About Orventa");
    EXPECT_EQ(m_Screen->m_CreditsPage->getLabel(), "Credits");
    EXPECT_EQ(m_Screen->m_AboutPage->labeltype(), IMAGE_AND_TEXT_LABEL);
    EXPECT_EQ(m_Screen->m_CreditsPage->labeltype(), IMAGE_AND_TEXT_LABEL);

    // The logo at its own size; the mark 10 pixels right of it.
    const int logoWidth = m_Screen->m_ProductLogo->w();
    // Fatal, because the positions below derive from this width: a logo 200 pixels wide would put
    // the mark at 330 + 200 + 10 = 540.
    ASSERT_GT(logoWidth, 0) << "logo loaded";
    EXPECT_EQ(m_Screen->m_ProductLogoBox->x(), 330);
    EXPECT_EQ(m_Screen->m_ProductLogoBox->w(), logoWidth);
    EXPECT_EQ(m_Screen->m_RegisteredBox->x(), 330 + logoWidth + 10);
    EXPECT_EQ(m_Screen->m_RegisteredBox->y(), 70);
    // label() is compared as UTF-8 bytes here, whereas getLabel() yields Latin-1 in the French
    // checks.
    EXPECT_STREQ(m_Screen->m_RegisteredBox->label(), "\xC2\xAE");
    EXPECT_EQ(m_Screen->m_NameAndVersionBox->getLabel(), "Orventa v9.4");
    EXPECT_EQ(m_Screen->m_NameAndVersionBox->labelfont(), 3);
    EXPECT_EQ(m_Screen->m_NameAndVersionBox->labelsize(), 20);
    EXPECT_NE(m_Screen->m_DescriptionBox->getLabel().find("photovoltaic"), std::string::npos);
    EXPECT_NE(m_Screen->m_CreditsBox->getLabel().find("Tavrell"), std::string::npos);
    EXPECT_EQ(m_Screen->m_OkButton->getLabel(), "Ok");
}

TEST_F(AboutScreen, EachLinkOpensItsAddressThroughTheOpenerAndDoesNotCloseThePage)
{
    const std::vector<std::string>& sites = C_OrventaAboutScreen::webSites();
    // Both sizes must be five before the loop, which indexes the links and the five places by the
    // site's index.
    ASSERT_EQ(m_Screen->m_Links.size(), 5u);
    ASSERT_EQ(sites.size(), 5u);
    // Listed in the order of webSites() and m_Links; a new link needs its entry at the same index.
    const struct
    {
        int x, y;
    } places[] = {{147, 250}, {90, 500}, {740, 500}, {360, 500}, {90, 590}};
    for (size_t i = 0; i < sites.size(); ++i)
    {
        EXPECT_EQ(m_Screen->m_Links[i]->x(), places[i].x) << i;
        EXPECT_EQ(m_Screen->m_Links[i]->y(), places[i].y) << i;
        EXPECT_EQ(m_Screen->m_Links[i]->parent(), m_Screen->m_CreditsPage) << i;
        // Emptied before each click, so the comparison proves that this click opened exactly one
        // address, the one at the same index.
        m_Opened.clear();
        click(m_Screen->m_Links[i]);
        EXPECT_EQ(m_Opened, std::vector<std::string>{sites[i]}) << i;
    }
    EXPECT_EQ(m_Closed.calls, 0);
    // Going from 0 to 1 also proves the counter was connected while the link clicks left it at
    // zero.
    m_Screen->m_OkButton->do_callback();
    EXPECT_EQ(m_Closed.calls, 1);
}

TEST_F(AboutScreen, ALanguageChangeRelabelsTheTabsAndTexts)
{
    // The page already exists, so its widgets must take the new texts without being rebuilt.
    I_StringsLocalizer::setLanguage("Francais");
    EXPECT_EQ(m_Screen->m_AboutPage->getLabel(), "\xC0 propos d'Orventa");
    // The literal is split because "d" is a hexadecimal digit and would otherwise be read as part
    // of the \xE9 escape.
    EXPECT_EQ(m_Screen->m_CreditsPage->getLabel(), "Cr\xE9" "dits");
    EXPECT_NE(m_Screen->m_DescriptionBox->getLabel().find("photovolta\xEFques"), std::string::npos);
    EXPECT_EQ(m_Screen->m_OkButton->getLabel(), "Ok") << "fixed text";
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "about-francais");
    m_Window->hide();
}

TEST_F(AboutScreen, EachPageShowsItsOwnTextsAndPicturesAndNothingOfTheOther)
{
    FltkTest::showAndWait(*m_Window);
    Fl_Double_Window& window = *m_Window;
    // The presentation page: logo, mark, name and version, description.
    EXPECT_TRUE(TestSupport::shows(window, {{"Orventa v9.4", ""}, {"Ok", ""}}));
    EXPECT_EQ(TestSupport::shownWidgetLabelled(window, m_Screen->m_DescriptionBox->label()), m_Screen->m_DescriptionBox);
    EXPECT_EQ(TestSupport::shownWidgetLabelled(window, m_Screen->m_CreditsBox->label()), nullptr);
    EXPECT_GT(TestSupport::coloursDrawnIn(window, *m_Screen->m_ProductLogoBox), 8) << "the logo is drawn";
    // visible_r() also takes the parents into account, so a link counts as hidden when its page
    // is, whatever its own flag says.
    for (const C_URLOutputWidget* link : m_Screen->m_Links)
        EXPECT_FALSE(link->visible_r());
    TestSupport::writeScreenshot(window, "about-presentation");

    // The credits page: the credits and the five links, no description.
    m_Screen->m_Tabs->value(m_Screen->m_CreditsPage);
    // Lets the tab change take effect on screen before the shown widgets are looked up and the
    // picture is taken.
    FltkTest::settle();
    EXPECT_TRUE(TestSupport::shows(window, {{"Ok", ""}}));
    EXPECT_EQ(TestSupport::shownWidgetLabelled(window, m_Screen->m_CreditsBox->label()), m_Screen->m_CreditsBox);
    EXPECT_EQ(TestSupport::shownWidgetLabelled(window, m_Screen->m_DescriptionBox->label()), nullptr);
    for (const C_URLOutputWidget* link : m_Screen->m_Links)
        EXPECT_TRUE(link->visible_r());
    TestSupport::writeScreenshot(window, "about-credits");
    m_Window->hide();
}
} // namespace
