// The language panel: switches the interface language at once, stores nothing.

#include "DialogsTestSupport.h"

#include "app/dialogs/C_OrventaSettingsIhm.h"
#include "support/Screenshot.h"
#include "support/ShownTexts.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>

namespace
{
// Checks a panel that applies a language as soon as it is chosen, unlike the preferences dialog,
// which waits for OK. The choice's callback switches the language for every living screen, while
// the panel's own callback runs only on OK, so the owner learns of OK and not of a choice. The
// tests set a value, fire the callback by hand, then look at the labels, the running language and
// the untouched preferences file.
class TestableSettingsIhm : public C_OrventaSettingsIhm
{
public:
    using C_OrventaSettingsIhm::m_LanguageChoice;
    using C_OrventaSettingsIhm::m_OkButton;
};

using SettingsIhm = DialogsTest::Fixture;

TEST_F(SettingsIhm, ThePanelListsTheLanguagesWithTheCurrentOneSelected)
{
    for (const char* current : {"English", "Francais"})
    {
        // The language is set before the panel is built, because the panel takes its label and its
        // selection from it on construction.
        I_StringsLocalizer::setLanguage(current);
        TestableSettingsIhm panel;
        EXPECT_EQ(panel.x(), 0);
        EXPECT_EQ(panel.w(), 1000);
        EXPECT_EQ(panel.h(), 710);
        // FLTK's size() also counts the entry that ends the menu, so two languages give 3.
        ASSERT_EQ(panel.m_LanguageChoice->size() - 1, 2);
        EXPECT_STREQ(panel.m_LanguageChoice->text(0), "English");
        EXPECT_STREQ(panel.m_LanguageChoice->text(1), "Francais");
        EXPECT_STREQ(panel.m_LanguageChoice->text(), current);
        EXPECT_STREQ(panel.m_LanguageChoice->label(), std::string(current) == "English" ? "Language" : "Langue");
        EXPECT_STREQ(panel.m_OkButton->label(), "Ok");
        EXPECT_EQ(panel.m_OkButton->x(), 805);
        EXPECT_EQ(panel.m_OkButton->y(), 653);
    }
}

TEST_F(SettingsIhm, ChoosingALanguageRelabelsEveryScreenAndStoresNothing)
{
    C_OrventaPreferences::setLanguage("English");
    C_OrventaPreferences::savePreferences();
    const std::string fileBefore = TestSupport::readFile(DialogsTest::preferencesFile());
    TestableSettingsIhm panel;
    DialogsTest::ProbeScreen otherScreen;
    FltkTest::CallbackCounter closed;
    closed.attach(&panel);

    // Setting the value runs no callback. The switch happens in the do_callback() that follows, as
    // it would after a click.
    panel.m_LanguageChoice->value(1);
    panel.m_LanguageChoice->do_callback();

    EXPECT_EQ(I_StringsLocalizer::getCurrentLanguage(), "Francais");
    EXPECT_STREQ(panel.m_LanguageChoice->label(), "Langue");
    EXPECT_EQ(otherScreen.m_Texts, std::vector<std::string>{"Oui"});
    EXPECT_EQ(closed.calls, 0);
    EXPECT_EQ(C_OrventaPreferences::getLanguage(), "English");
    EXPECT_EQ(TestSupport::readFile(DialogsTest::preferencesFile()), fileBefore);

    // No selection: nothing happens.
    panel.m_LanguageChoice->value(-1);
    // The callback must cope with -1, as there is no entry whose text could name a language.
    panel.m_LanguageChoice->do_callback();
    EXPECT_EQ(I_StringsLocalizer::getCurrentLanguage(), "Francais");
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());

    panel.m_OkButton->do_callback();
    EXPECT_EQ(closed.calls, 1);
}

TEST_F(SettingsIhm, ThePanelShowsTheLanguageChoiceAndOkInBothLanguages)
{
    for (const char* current : {"English", "Francais"})
    {
        SCOPED_TRACE(current);
        I_StringsLocalizer::setLanguage(current);
        Fl_Double_Window window(1000, 710);
        // Created between the window's constructor and end(), the panel becomes a child of the
        // window, which deletes it. Deleting it here as well would free it twice.
        TestableSettingsIhm* panel = new TestableSettingsIhm();
        window.end();
        FltkTest::showAndWait(window);
        const std::string label = std::string(current) == "English" ? "Language" : "Langue";
        EXPECT_TRUE(TestSupport::shows(window, {{label, current}, {"Ok", ""}}));
        EXPECT_EQ(TestSupport::shownWidgetLabelled(window, label), panel->m_LanguageChoice);
        // The choice stands in the window, its label left of it inside the window too.
        EXPECT_GE(panel->m_LanguageChoice->x(), 0);
        EXPECT_LE(panel->m_LanguageChoice->x() + panel->m_LanguageChoice->w(), window.w());
        if (std::string(current) == "English")
            TestSupport::writeScreenshot(window, "language-settings");
        window.hide();
    }
}
} // namespace
