// The application window on the screen base: its title follows the language,
// and closing it asks the user first.

#include "app/dialogs/DialogsTestSupport.h"

#include "app/project/C_MainOrventaIhm.h"
#include "support/Screenshot.h"

namespace
{
class MainOrventaIhm : public DialogsTest::Fixture
{
protected:
    // The GUI thread runs holding FLTK's lock, as the program does.
    void SetUp() override
    {
        Fl::lock();
        Fixture::SetUp();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        Fl::unlock();
    }
};

TEST_F(MainOrventaIhm, TheWindowIsBuiltTitledAndShown)
{
    C_MainOrventaIhm window;
    EXPECT_EQ(window.w(), 400);
    EXPECT_EQ(window.h(), 500);
    EXPECT_TRUE(window.shown());
    EXPECT_STREQ(window.label(), "Orventa - photovoltaic design");
    window.wait_for_expose();
    TestSupport::writeScreenshot(window, "main-orventa-window");
    window.hide();
}

TEST_F(MainOrventaIhm, ClosingAsksAndOnlyTheFirstButtonHidesTheWindow)
{
    const struct
    {
        int answer;
        bool staysShown;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases)
    {
        C_MainOrventaIhm window;
        m_Dialogs.m_Choices.clear();
        m_Dialogs.answerChoice(c.answer);
        window.do_callback(); // the close request from the window's frame
        ASSERT_EQ(m_Dialogs.m_Choices.size(), 1u);
        EXPECT_EQ(m_Dialogs.m_Choices[0], "Do you really want to quit Orventa?");
        EXPECT_EQ(window.shown() && window.visible(), c.staysShown) << c.answer;
        window.hide();
    }
}

TEST_F(MainOrventaIhm, TheQuestionAndTitleFollowTheLanguage)
{
    C_MainOrventaIhm window;
    I_StringsLocalizer::setLanguage("Francais");
    EXPECT_STREQ(window.label(), "Orventa - conception photovolta\xC3\xAFque"); // in FLTK's UTF-8
    m_Dialogs.answerChoice(1);
    window.do_callback();
    ASSERT_EQ(m_Dialogs.m_Choices.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Choices[0], "Voulez-vous vraiment quitter Orventa\xA0?");
    window.hide();
}
} // namespace
