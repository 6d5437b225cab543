// The economic parameters selector: its area, its two buttons below the
// object list, and the embedded editor locked until the toggle is pressed.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/editors/C_EconomicParametersSelectorIhm.h"

#include "catalogue/C_OrventaPreferences.h"

#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestSupport.h"

#include <FL/Fl_Double_Window.H>

#include <memory>
#include <string>

namespace
{
class EconomicParametersSelectorIhm : public ::testing::Test
{
protected:
    EconomicParametersSelectorIhm() : m_PreviousRoot(C_OrventaPreferences::getUserDataBasePath())
    {
        C_OrventaPreferences::setUserDataBasePath(m_Database.path());
        m_Window.reset(new Fl_Double_Window(0, 0, 1000, 650, "Economics"));
        m_Selector = new C_EconomicParametersSelectorIhm();
        m_Window->end();
    }
    ~EconomicParametersSelectorIhm() override
    {
        m_Window.reset();
        C_OrventaPreferences::setUserDataBasePath(m_PreviousRoot);
    }

    TestSupport::ScriptedUserDialogs m_Dialogs;
    TestSupport::TemporaryDirectory m_Database;
    std::string m_PreviousRoot;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_EconomicParametersSelectorIhm* m_Selector;
};

TEST_F(EconomicParametersSelectorIhm, LargerAreaButtonsBelowTheList)
{
    C_EconomicParametersSelectorIhm& s = *m_Selector;
    EXPECT_EQ(0, s.x());
    EXPECT_EQ(0, s.y());
    EXPECT_EQ(1000, s.w());
    EXPECT_EQ(650, s.h());
    struct Case
    {
        Fl_Widget* widget;
        int x, y, w, h;
    };
    // The list narrower than other selectors' and the editor nearer to it:
    // the editor's two columns of costs end within the selector.
    for (const Case& c : {Case{s.m_ObjectsBrowser, 10, 25, 315, 190}, Case{s.m_ObjectIhm, 335, 10, 650, 600}})
    {
        EXPECT_LE(c.widget->x() + c.widget->w(), s.w());
        EXPECT_EQ(c.x, c.widget->x());
        EXPECT_EQ(c.y, c.widget->y());
        EXPECT_EQ(c.w, c.widget->w());
        EXPECT_EQ(c.h, c.widget->h());
    }
    // The buttons, found by position among the children.
    int found = 0;
    for (int i = 0; i < s.children(); ++i)
    {
        Fl_Widget* child = s.child(i);
        if (child->x() == 30 && (child->y() == 355 || child->y() == 395) && child->w() == 150 && child->h() == 35)
            ++found;
    }
    EXPECT_EQ(2, found);
}

TEST_F(EconomicParametersSelectorIhm, EditorLockedUntilTheToggle)
{
    C_EconomicParametersIhm& editor = *m_Selector->m_ObjectIhm;
    EXPECT_FALSE(editor.visible());
    EXPECT_FALSE(editor.m_SaveButton->visible());
    EXPECT_FALSE(editor.m_TauxTVAInput->active());
    EXPECT_EQ(20.0, editor.m_DureeAmortissmentInput->value());

    m_Selector->toggleEditionLock();
    EXPECT_TRUE(editor.m_SaveButton->visible());
    EXPECT_TRUE(editor.m_LoadButton->visible());
    EXPECT_TRUE(editor.m_TauxTVAInput->active());
    editor.show();
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "EconomicParametersSelectorIhm");

    m_Selector->toggleEditionLock();
    EXPECT_FALSE(editor.m_SaveButton->visible());
    EXPECT_FALSE(editor.m_TauxTVAInput->active());
}
} // namespace
