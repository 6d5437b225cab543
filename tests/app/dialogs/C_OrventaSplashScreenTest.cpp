// The splash page: its pictures, and the one callback its timeout fires. The
// timeout is fired by hand: no test waits five seconds.

#include "DialogsTestSupport.h"

#include "app/dialogs/C_OrventaSplashScreen.h"
#include "support/Screenshot.h"
#include "support/ShownTexts.h"

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Image.H>

#include <memory>

namespace
{
// Checks the splash page's layout and the life of its timeout. Building the page loads the
// pictures and registers onTimeout() with FLTK, with the page as its argument. When it fires, the
// page only runs its own callback and leaves hiding to the owner. Destroying the page earlier must
// withdraw the timeout, or FLTK would call into a deleted object.
class TestableSplashScreen : public C_OrventaSplashScreen
{
public:
    using C_OrventaSplashScreen::m_NameAndVersionBox;
    using C_OrventaSplashScreen::m_Photographs;
    using C_OrventaSplashScreen::m_ProductLogo;
    using C_OrventaSplashScreen::m_ProductLogoBox;
    using C_OrventaSplashScreen::m_RegisteredBox;
};

using SplashScreen = DialogsTest::Fixture;

TEST_F(SplashScreen, ThePageShowsThreePhotographsTheLogoTheMarkAndTheNameAndVersion)
{
    TestableSplashScreen page;
    EXPECT_EQ(page.w(), 1000);
    EXPECT_EQ(page.h(), 680);
    ASSERT_EQ(page.m_Photographs.size(), 3u);
    const int lefts[] = {47, 347, 680};
    for (size_t i = 0; i < 3; ++i)
    {
        // Relies on the photographs being the first three children of the page, in the order of
        // m_Photographs. A widget added before them would shift the indexes.
        Fl_Widget* picture = page.child(static_cast<int>(i));
        EXPECT_EQ(picture->x(), lefts[i]);
        EXPECT_EQ(picture->y(), 440);
        EXPECT_EQ(picture->image(), page.m_Photographs[i]);
        EXPECT_GT(page.m_Photographs[i]->w(), 0) << "photograph " << i << " loaded";
        EXPECT_EQ(picture->w(), page.m_Photographs[i]->w());
        EXPECT_LE(picture->x() + picture->w(), 1000);
        EXPECT_LE(picture->y() + picture->h(), 680);
    }
    const int logoWidth = page.m_ProductLogo->w();
    ASSERT_GT(logoWidth, 0);
    EXPECT_EQ(page.m_ProductLogoBox->x(), 330);
    EXPECT_EQ(page.m_ProductLogoBox->y(), 100);
    // The mark stands 10 pixels right of the logo, whatever the logo's width: 300 pixels would put
    // it at 330 + 300 + 10 = 640.
    EXPECT_EQ(page.m_RegisteredBox->x(), 330 + logoWidth + 10);
    EXPECT_EQ(page.m_RegisteredBox->y(), 100);
    EXPECT_EQ(page.m_NameAndVersionBox->getLabel(), "Orventa v9.4");
    EXPECT_EQ(page.m_NameAndVersionBox->labelfont(), FL_HELVETICA_BOLD_ITALIC);
    EXPECT_EQ(page.m_NameAndVersionBox->labelsize(), 20);
}

TEST_F(SplashScreen, TheTimeoutFiresThePagesCallbackOnceAndThePageStaysWhereItIs)
{
    Fl_Double_Window window(1000, 710);
    TestableSplashScreen* page = new TestableSplashScreen();
    window.end();
    FltkTest::CallbackCounter owner;
    owner.attach(page);
    EXPECT_TRUE(Fl::has_timeout(C_OrventaSplashScreen::onTimeout, page));
    EXPECT_EQ(owner.calls, 0);

    // What FLTK does when the five seconds have passed: remove the timeout, call it.
    Fl::remove_timeout(C_OrventaSplashScreen::onTimeout, page);
    // With the timeout already removed, this direct call is the only one, so the count of 1 is
    // exact and the real timer cannot add to it.
    C_OrventaSplashScreen::onTimeout(page);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_TRUE(page->visible()) << "the owner hides the page, not the page itself";
    EXPECT_EQ(page->parent(), &window);
}

TEST_F(SplashScreen, AnEarlyDestroyedPageIsNeverCalledBack)
{
    TestableSplashScreen* page = new TestableSplashScreen();
    // Kept as a plain key for the search after the delete. has_timeout() compares the function and
    // the address and does not read the object.
    void* address = page;
    ASSERT_TRUE(Fl::has_timeout(C_OrventaSplashScreen::onTimeout, address));
    delete page;
    EXPECT_FALSE(Fl::has_timeout(C_OrventaSplashScreen::onTimeout, address));
}

TEST_F(SplashScreen, TheTimeoutIsFiveSeconds)
{
    EXPECT_EQ(C_OrventaSplashScreen::DISPLAY_SECONDS, 5.0);
}

TEST_F(SplashScreen, TheWindowShowsThePhotographsTheLogoAndTheNameAndVersion)
{
    Fl_Double_Window window(1000, 710);
    TestableSplashScreen* page = new TestableSplashScreen();
    window.end();
    FltkTest::showAndWait(window);
    EXPECT_TRUE(TestSupport::shows(window, {{"Orventa v9.4", ""}}));
    // Every picture is drawn where it stands: many colours, not a blank box.
    for (size_t i = 0; i < page->m_Photographs.size(); ++i)
        EXPECT_GT(TestSupport::coloursDrawnIn(window, *page->child(static_cast<int>(i))), 64) << "photograph " << i;
    // The limit is lower than the 64 used for the photographs, since a logo may be drawn in far
    // fewer colours.
    EXPECT_GT(TestSupport::coloursDrawnIn(window, *page->m_ProductLogoBox), 8) << "logo";
    TestSupport::writeScreenshot(window, "splash");
    window.hide();
}
} // namespace
