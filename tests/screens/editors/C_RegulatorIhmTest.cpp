// The regulator editor: its rows, the fields it leaves untouched, its lock,
// and the regulator selector, where an edit reaches the listed regulator at
// once and survives the choice of another line.
#include "EditorTestSupport.h"

#include "screens/editors/C_RegulatorIhm.h"
#include "screens/editors/C_RegulatorSelectorIhm.h"

namespace
{
using EditorTest::widgetOf;

// The empty subclass gives the suite its name; the shared fixture already supplies an unlocked
// editor showing m_Object and a counter on its callbacks.
class RegulatorEditorTest : public EditorTest::EditorFixture<C_RegulatorIhm, C_Regulator>
{
};

TEST_F(RegulatorEditorTest, EveryValueIsShownWrittenAndReported)
{
    struct Row
    {
        const char* m_Key;
        // A lambda without captures converts to this plain function pointer, so each row can name
        // the getter that its field must write to.
        double (*m_Get)(const C_Regulator&);
        // What the field holds for a regulator just created, before anything is typed; -1 stands
        // for a value not given.
        double m_New;
        double m_Typed;
    };
    const Row rows[] = {
        {"LABEL_NOMINALVOLTAGEINPUT", [](const C_Regulator& r) { return r.getNominalVoltage(); }, -1.0, 24.0},
        {"LABEL_NOMINALCURRENTINPUT", [](const C_Regulator& r) { return r.getNominalCurrent(); }, -1.0, 30.0},
        {"LABEL_UNITCOST", [](const C_Regulator& r) { return r.getUnitCost(); }, 0.0, 180.0},
        {"LABEL_LIFETIME", [](const C_Regulator& r) { return r.getLifeTime(); }, 0.0, 10.0},
        {"LABEL_INSTALLATIONCOST", [](const C_Regulator& r) { return r.getInstallationCost(); }, 0.0, 45.0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_Key);
        EXPECT_DOUBLE_EQ(input(row.m_Key)->value(), row.m_New);
        const int before = m_Owner.calls;
        EditorTest::enter(input(row.m_Key), row.m_Typed);
        EXPECT_DOUBLE_EQ(row.m_Get(m_Object), row.m_Typed);
        // One entry means one report, not one per key: typing 24 and Return presses three keys but
        // must raise the count by exactly 1.
        EXPECT_EQ(m_Owner.calls, before + 1);
    }
}

// The editor offers no visible field for these three values, so writing the name and the cost must
// not blank them in the object.
TEST_F(RegulatorEditorTest, ManufacturerReferenceAndWebSiteAreKept)
{
    m_Object.setManufacturerId(4242);
    m_Object.setReference("R\xE9" "f-12");
    m_Object.setWebSite("https://example.org");
    // The widget holds UTF-8 while the object stores one byte per accented letter: C3 A9 typed
    // here must come back as E9 from getName().
    m_Editor->m_NameInput->value("Regul \xC3\xA9t\xC3\xA9");
    m_Editor->m_NameInput->do_callback();
    EditorTest::enter(input("LABEL_UNITCOST"), 99.0);
    EXPECT_EQ(m_Object.getManufacturerId(), 4242u);
    EXPECT_EQ(m_Object.getReference(), "R\xE9" "f-12");
    EXPECT_EQ(m_Object.getWebSite(), "https://example.org");
    EXPECT_EQ(m_Object.getName(), "Regul \xE9t\xE9");
    EXPECT_FALSE(m_Editor->manufacturerChoice()->visible());
    EXPECT_EQ(m_Editor->m_ReferenceInput, nullptr);
    EXPECT_EQ(m_Editor->m_WebSiteInput, nullptr);
}

TEST_F(RegulatorEditorTest, LockDimsTheEightInputsAndHidesTheFileButtons)
{
    m_Editor->lockEdition();
    const std::vector<Fl_Widget*> widgets = {
        m_Editor->m_NameInput, m_Editor->m_CommentsInput, m_Editor->typeChoice(),
        input("LABEL_NOMINALVOLTAGEINPUT"), input("LABEL_NOMINALCURRENTINPUT"), input("LABEL_UNITCOST"),
        input("LABEL_LIFETIME"), input("LABEL_INSTALLATIONCOST")};
    // Passing true asks that every widget be locked. Passing false, after the unlock, asks that
    // none be, which is stricter than "not all locked".
    EXPECT_TRUE(EditorTest::allLocked(widgets, true));
    EXPECT_FALSE(m_Editor->m_SaveButton->visible());
    m_Editor->unlockEdition();
    EXPECT_TRUE(EditorTest::allLocked(widgets, false));
    EXPECT_TRUE(m_Editor->m_SaveButton->visible());
}

TEST_F(RegulatorEditorTest, Screenshots)
{
    m_Object.setName("MPPT 30 A");
    m_Object.setNominalVoltage(24.0);
    m_Object.setNominalCurrent(30.0);
    // The setters above change only the object; the widgets show the new values after this call.
    m_Editor->updateWidgetsFromObject();
    // Only the first page lists an expected value; any further page is checked for showing and for
    // texts that fit, then pictured.
    EditorTest::expectEveryPage(*m_Window, *m_Editor, "regulator-editor",
                                {{{m_Editor->m_NameInput, "MPPT 30 A"}}});
}

TEST(RegulatorSelectorTest, AnEditSurvivesTheChoiceOfAnotherLine)
{
    // Declared first so that the language and the user database are in place before the selector
    // is built, and are put back only after the window has deleted it.
    EditorTest::Environment environment;
    TestSupport::ScriptedUserDialogs dialogs;
    auto window = EditorTest::openWindow(775, 445, "Regulators");
    auto* selector = new C_RegulatorSelectorIhm();
    window->end();
    EXPECT_EQ(selector->h(), 445);
    EXPECT_EQ(selector->m_ObjectsBrowser->y(), 195);
    EXPECT_FALSE(selector->m_ObjectIhm->m_SaveButton->visible());

    C_Regulator first;
    first.setName("A regulator");
    C_Regulator second;
    second.setName("B regulator");
    selector->selectOrAddObject(first);
    selector->selectOrAddObject(second);
    ASSERT_EQ(selector->m_ObjectsBrowser->size(), 2);
    // Done before any typing, since a locked editor would not take the edits below.
    selector->toggleEditionLock();

    selector->m_ObjectsBrowser->select(1);
    selector->m_ObjectsBrowser->do_callback();
    // The cast is unchecked: it relies on the model page's first child being a value input, so a
    // widget placed ahead of it would break this test.
    EditorTest::enter(static_cast<Fl_Value_Input*>(selector->m_ObjectIhm->m_ModelPage->child(0)), 48.0);
    selector->m_ObjectIhm->m_NameInput->value("A regulator 48 V");
    selector->m_ObjectIhm->m_NameInput->do_callback();
    EXPECT_EQ(selector->m_ObjectsBrowser->getItemText(1), "A regulator 48 V");

    selector->m_ObjectsBrowser->select(2);
    selector->m_ObjectsBrowser->do_callback();
    selector->m_ObjectsBrowser->select(1);
    selector->m_ObjectsBrowser->do_callback();
    EXPECT_EQ(selector->m_ObjectIhm->m_NameInput->getValue(), "A regulator 48 V");
    EXPECT_DOUBLE_EQ(static_cast<Fl_Value_Input*>(selector->m_ObjectIhm->m_ModelPage->child(0))->value(), 48.0);
    FltkTest::showAndWait(*window);
    TestSupport::writeScreenshot(*window, "regulator-selector");
}
} // namespace
