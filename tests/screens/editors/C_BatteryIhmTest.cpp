// The battery editor on the shared frame: its unit conversions, texts stored
// in Windows-1252, the choices writing ids, the caret kept while typing, its
// lock over the registered inputs, and the battery selector.
#include "EditorTestSupport.h"

#include "screens/editors/C_BatteryIhm.h"
#include "screens/editors/C_BatterySelectorIhm.h"

#include <cmath>
#include <cstdint>

namespace
{
// Drives the battery editor in both directions. Tests that change m_Object directly call
// updateWidgetsFromObject() before they read a widget, while edits go through a widget and its
// callback and are checked with the battery's getters. Along the way, m_Owner counts the editor's
// notifications and m_Dialogs collects the alerts raised for refused values. The last test does
// without the fixture: it builds its own environment, dialogs and window, and reaches the editor
// through the selector that holds it.
class BatteryEditorTest : public EditorTest::EditorFixture<C_BatteryIhm, C_Battery>
{
};

// One field checked both ways: m_Stored is put in the battery and must appear as m_Shown, then
// m_Typed is entered and must reach the battery as m_Written. The two pairs differ, so a write
// that never happened cannot pass on the value stored first.
struct ScaledCase
{
    const char* m_Key;
    double m_Stored;
    double m_Shown;
    double m_Typed;
    double m_Written;
};

TEST_F(BatteryEditorTest, VolumeAndInstallationCostPerVolumeAreShownPerLitre)
{
    // The two scales run in opposite directions: 0.0125 cubic metre is 12.5 litres (times 1000),
    // but 2500 per cubic metre is 2.5 per litre (divided by 1000). Back again, 30 litres give 0.03
    // and a cost of 4 gives 4000.
    const ScaledCase cases[] = {
        {"LABEL_VOLUME", 0.0125, 12.5, 30.0, 0.03},
        {"LABEL_VOLUMICINSTALLATIONCOST", 2500.0, 2.5, 4.0, 4000.0},
    };
    for (const ScaledCase& c : cases)
    {
        SCOPED_TRACE(c.m_Key);
        // Any key other than LABEL_VOLUME is taken as the cost, here and in the read below, so a
        // third row needs its own branch in both places.
        if (std::string(c.m_Key) == "LABEL_VOLUME")
            m_Object.setVolume(c.m_Stored);
        else
            m_Object.setVolumicInstallationCost(c.m_Stored);
        m_Editor->updateWidgetsFromObject();
        Fl_Value_Input* field = input(c.m_Key);
        ASSERT_NE(field, nullptr);
        EXPECT_NEAR(field->value(), c.m_Shown, 1e-12);
        EditorTest::enter(field, c.m_Typed);
        const double written = std::string(c.m_Key) == "LABEL_VOLUME" ? m_Object.getVolume()
                                                                      : m_Object.getVolumicInstallationCost();
        // A tolerance, because the conversion by 1000 need not give exactly the double nearest to
        // 0.03.
        EXPECT_NEAR(written, c.m_Written, 1e-12);
    }
}

TEST_F(BatteryEditorTest, NewBatteryShowsNotGivenValuesEmptyAndTheOthersWithThreeDecimals)
{
    // Stored as -1, "not given": empty, whatever the shown scale.
    for (const char* key : {"LABEL_TENSIONPERELEMENT", "LABEL_CAPACITYPERELEMENT", "LABEL_FARADICEFFICIENCY",
                            "LABEL_UNLOADDEEPNESS", "LABEL_MONTHLYSELFLOSSES", "LABEL_NUMBEROFCYCLES",
                            "LABEL_VOLUMICINSTALLATIONCOST"})
    {
        ASSERT_NE(input(key), nullptr) << key;
        // The text is compared rather than the number: -1 put through the per-litre scale would
        // show as -0.001, and a 0 would read as a given value.
        EXPECT_EQ(EditorTest::shownText(input(key)), "") << key;
    }
    // These four start at 0, a real value and not "not given", so they must show a figure.
    for (const char* key : {"LABEL_VOLUME", "LABEL_MASS", "LABEL_BATTERYUNITCOST", "LABEL_LIFETIME"})
    {
        Fl_Value_Input* field = input(key);
        ASSERT_NE(field, nullptr) << key;
        EXPECT_EQ(field->value(), 0.0) << key;
        char text[128];
        // FLTK's format() writes into the caller's buffer and by default takes the number of
        // decimals from the field's step, so this checks the step as well as the value.
        field->format(text);
        EXPECT_STREQ(text, "0.000") << key;
    }
}

TEST_F(BatteryEditorTest, NotGivenValuesStayNotGivenAndTypedValuesSave)
{
    const C_Battery& battery = m_Object;
    // Capacity has no scale, so "420" is stored as 420; the second call covers a scaled field,
    // where "2.5" becomes 2500.
    EditorTest::expectNotGivenRoundTrip(input("LABEL_CAPACITYPERELEMENT"), input("LABEL_MASS"),
                                        [&battery] { return battery.getCapacityPerElement(); }, "420", 420.0);
    // Shown per litre, stored per cubic metre.
    EditorTest::expectNotGivenRoundTrip(input("LABEL_VOLUMICINSTALLATIONCOST"), input("LABEL_LIFETIME"),
                                        [&battery] { return battery.getVolumicInstallationCost(); }, "2.5", 2500.0);
}

TEST_F(BatteryEditorTest, EveryValueFieldWritesItsOwnValue)
{
    // The getters are lambdas without captures, which convert to plain function pointers. One
    // m_Value serves as both typed and expected value, so the two fields shown per litre cannot be
    // rows here.
    struct Row
    {
        const char* m_Key;
        double (*m_Read)(const C_Battery&);
        double m_Value; // each its own, the fractions between 0 and 1
    };
    // No two rows share a value: if the mass field wrote the life time instead, getMass() would
    // not return 11.
    const Row rows[] = {
        {"LABEL_TENSIONPERELEMENT", [](const C_Battery& b) { return b.getTensionPerElement(); }, 2.0},
        {"LABEL_CAPACITYPERELEMENT", [](const C_Battery& b) { return b.getCapacityPerElement(); }, 3.5},
        {"LABEL_FARADICEFFICIENCY", [](const C_Battery& b) { return b.getFaradicEfficiency(); }, 0.85},
        {"LABEL_UNLOADDEEPNESS", [](const C_Battery& b) { return b.getUnloadDeepness(); }, 0.7},
        {"LABEL_MONTHLYSELFLOSSES", [](const C_Battery& b) { return b.getMonthlySelfLosses(); }, 0.03},
        {"LABEL_NUMBEROFCYCLES", [](const C_Battery& b) { return b.getNumberOfCycles(); }, 9.0},
        {"LABEL_MASS", [](const C_Battery& b) { return b.getMass(); }, 11.0},
        {"LABEL_BATTERYUNITCOST", [](const C_Battery& b) { return b.getUnitCost(); }, 12.5},
        {"LABEL_LIFETIME", [](const C_Battery& b) { return b.getLifeTime(); }, 14.0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_Key);
        const int before = m_Owner.calls;
        EditorTest::enter(input(row.m_Key), row.m_Value);
        EXPECT_DOUBLE_EQ(row.m_Read(m_Object), row.m_Value);
        // Exactly one notification per edit: a missing call and a doubled one both fail.
        EXPECT_EQ(m_Owner.calls, before + 1);
    }
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

// Charge efficiency, depth of discharge and monthly self-discharge are
// fractions: their labels show the range, and a value outside it (a percentage
// typed as 85) is named to the user while the battery keeps the one it had.
TEST_F(BatteryEditorTest, FractionsOutsideZeroToOneAreRefusedAndTheirRangeIsShown)
{
    struct Fraction
    {
        const char* m_Key;
        const char* m_Name;
        double (C_Battery::*m_Get)() const;
    };
    // The member pointers let one loop read each fraction; m_Name serves only the failure message.
    const Fraction fractions[] = {
        {"LABEL_FARADICEFFICIENCY", "faradic efficiency", &C_Battery::getFaradicEfficiency},
        {"LABEL_UNLOADDEEPNESS", "depth of discharge", &C_Battery::getUnloadDeepness},
        {"LABEL_MONTHLYSELFLOSSES", "monthly self-discharge", &C_Battery::getMonthlySelfLosses},
    };
    for (const Fraction& f : fractions)
    {
        SCOPED_TRACE(f.m_Key);
        Fl_Value_Input* field = input(f.m_Key);
        ASSERT_NE(field, nullptr);
        EXPECT_NE(m_Editor->getString(f.m_Key).find("(0 to 1)"), std::string::npos) << m_Editor->getString(f.m_Key);
        // An accepted value first, so that each refusal below has a known figure to fall back to.
        EditorTest::enter(field, 0.25);
        // A second known value, to show that a refusal leaves the other properties alone. The
        // refresh brings the mass field in line with the object before the next edit.
        m_Object.setMass(30.0);
        m_Editor->updateWidgetsFromObject();
        for (double refused : {85.0, 1.5})
        {
            // Cleared on each pass, so the count of one belongs to this refusal alone.
            m_Dialogs.m_Alerts.clear();
            EditorTest::enter(field, refused);
            ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << refused;
            // rfind() with position 0 can match only at the start, so this asks that the alert
            // begin with the field's label.
            EXPECT_EQ(m_Dialogs.m_Alerts[0].rfind(m_Editor->getString(f.m_Key), 0), 0u)
                << "names the " << f.m_Name << ": " << m_Dialogs.m_Alerts[0];
            EXPECT_NE(m_Dialogs.m_Alerts[0].find("between 0 and 1"), std::string::npos) << m_Dialogs.m_Alerts[0];
            EXPECT_EQ((m_Object.*f.m_Get)(), 0.25) << refused;
            EXPECT_EQ(EditorTest::shownText(field), "0.250") << refused;
            EXPECT_EQ(m_Object.getMass(), 30.0) << "nothing else of the battery changes";
        }
        m_Dialogs.m_Alerts.clear();
        // The upper bound is included: 1.0 is accepted.
        EditorTest::enter(field, 1.0);
        EXPECT_EQ((m_Object.*f.m_Get)(), 1.0);
        // "-0.2" is refused with the fraction's range, never taken as 0.2.
        EditorTest::retype(field, "-0.2");
        EXPECT_EQ((m_Object.*f.m_Get)(), 1.0);
        // The alerts were last cleared before 1.0 was entered, so a single one here also proves
        // that 1.0 raised none.
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_NE(m_Dialogs.m_Alerts[0].find("between 0 and 1"), std::string::npos) << m_Dialogs.m_Alerts[0];
    }
}

TEST_F(BatteryEditorTest, TypedTextsAreStoredInWindows1252)
{
    // "Élément ü" typed (UTF-8 on the screen), stored as Windows-1252 bytes.
    m_Editor->m_NameInput->value("\xC3\x89l\xC3\xA9ment \xC3\xBC");
    m_Editor->m_NameInput->do_callback();
    EXPECT_EQ(m_Object.getName(), "\xC9l\xE9ment \xFC");
    m_Editor->m_CommentsInput->value("Co\xC3\xBBt 5 \xE2\x82\xAC");
    m_Editor->m_CommentsInput->do_callback();
    // The euro sign shrinks from three UTF-8 bytes to the single byte 0x80, a place where
    // Windows-1252 differs from Latin-1.
    EXPECT_EQ(m_Object.getComment(), "Co\xFBt 5 \x80");
    // The literal is split because "f" is a hexadecimal digit and would otherwise be read as part
    // of the escape before it.
    m_Editor->m_ReferenceInput->value("R\xC3\xA9" "f");
    m_Editor->m_ReferenceInput->do_callback();
    EXPECT_EQ(m_Object.getReference(), "R\xE9" "f");
    // Shown again in the screen's character set, unchanged.
    m_Editor->updateWidgetsFromObject();
    EXPECT_STREQ(m_Editor->m_NameInput->value(), "\xC3\x89l\xC3\xA9ment \xC3\xBC");
}

TEST_F(BatteryEditorTest, TypingTheNameKeepsTheCaretAndWritesEachKeystroke)
{
    m_Editor->m_NameInput->value("");
    FltkTest::type(m_Editor->m_NameInput, "Ab");
    EXPECT_EQ(m_Object.getName(), "Ab");
    EXPECT_EQ(m_Editor->m_NameInput->position(), 2);
    // Caret and mark together between "A" and "b": nothing is selected, so "x" is inserted and the
    // caret moves from 1 to 2.
    m_Editor->m_NameInput->position(1, 1);
    FltkTest::type(m_Editor->m_NameInput, "x");
    EXPECT_EQ(m_Object.getName(), "Axb");
    EXPECT_EQ(m_Editor->m_NameInput->position(), 2);
    // A mark away from the caret would be a selection, which the next key typed would replace.
    EXPECT_EQ(m_Editor->m_NameInput->mark(), 2);
}

TEST_F(BatteryEditorTest, ChoicesWriteTheIdOfTheItemAndShowTheObjectsIndex)
{
    Fl_Choice* types = m_Editor->typeChoice();
    Fl_Choice* manufacturers = m_Editor->manufacturerChoice();
    ASSERT_GT(types->size(), 2);
    for (Fl_Choice* choice : {types, manufacturers})
    {
        ASSERT_GE(choice->size(), 2);
        // With a size of 3 the items are 0 and 1 and the closing one is 2, so the last real item
        // is 3 - 2 = 1.
        const int last = choice->size() - 2; // the menu's closing item is counted
        EditorTest::pick(choice, last);
        // The menu item carries its id in the user data pointer; it goes through uintptr_t because
        // a pointer cannot be cast directly to a narrower integer.
        const unsigned int id =
            static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(choice->menu()[last].user_data()));
        if (choice == types)
            EXPECT_EQ(m_Object.getTypeId(), id);
        else
            EXPECT_EQ(m_Object.getManufacturerId(), id);
    }
    C_Battery other;
    other.setTypeId(C_Battery::ms_TypesList.begin()->second);
    // Changing the object must refresh the choice without a separate call to
    // updateWidgetsFromObject().
    m_Editor->setObject(&other);
    EXPECT_EQ(types->value(), other.getTypeIndex());
}

TEST_F(BatteryEditorTest, LockHoldsTheSixteenInputsAndKeepsTheFileButtons)
{
    m_Editor->lockEdition();
    std::vector<Fl_Widget*> inputs = {m_Editor->m_NameInput, m_Editor->manufacturerChoice(),
                                      m_Editor->m_ReferenceInput, m_Editor->m_CommentsInput, m_Editor->typeChoice()};
    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it.
    for (Fl_Group* page : {static_cast<Fl_Group*>(m_Editor->m_ModelPage),
                           static_cast<Fl_Group*>(m_Editor->m_PhysicalPage),
                           static_cast<Fl_Group*>(m_Editor->m_EconomicPage)})
        for (int i = 0; i < page->children(); ++i)
            inputs.push_back(page->child(i));
    // Five inputs named above and eleven on the three pages. A field added to a page changes the
    // count, so this number must follow.
    EXPECT_EQ(inputs.size(), 16u);
    EXPECT_TRUE(EditorTest::allLocked(inputs, true));
    EXPECT_TRUE(m_Editor->m_SaveButton->visible() && m_Editor->m_SaveButton->active());
    EXPECT_TRUE(m_Editor->m_LoadButton->visible() && m_Editor->m_LoadButton->active());
    // This editor has no web site input: the pointer stays null and must be tested before use.
    EXPECT_EQ(m_Editor->m_WebSiteInput, nullptr);
    m_Editor->unlockEdition();
    EXPECT_TRUE(EditorTest::allLocked(inputs, false));
}

TEST_F(BatteryEditorTest, Screenshots)
{
    m_Object.setName("Solar 12V 100Ah");
    m_Object.setTensionPerElement(2.0);
    m_Object.setCapacityPerElement(100.0);
    m_Object.setVolume(0.0125);
    m_Object.setMass(30.0);
    // The setters above bypass the widgets, so the fields are refreshed before the pages are
    // checked.
    m_Editor->updateWidgetsFromObject();
    EditorTest::expectEveryPage(*m_Window, *m_Editor, "battery-editor",
                                {{{m_Editor->m_NameInput, "Solar 12V 100Ah"}}});
}

TEST(BatterySelectorTest, ListsTheFoldersBatteriesAndEditsTheChosenOne)
{
    EditorTest::Environment environment;
    TestSupport::ScriptedUserDialogs dialogs;
    auto window = EditorTest::openWindow(775, 585, "Batteries");
    // Created while the window is FLTK's current group, the selector becomes its child and is
    // deleted with it, so the test does not delete it.
    auto* selector = new C_BatterySelectorIhm();
    window->end();
    selector->onNewObject();
    ASSERT_EQ(selector->m_ObjectsBrowser->size(), 1);
    EXPECT_TRUE(selector->m_ObjectIhm->visible());
    // The new object unlocked the editor: an edit reaches the listed line.
    selector->m_ObjectIhm->m_NameInput->value("Gel 200");
    // value() does not run the callback in FLTK, so the edit is announced by hand.
    selector->m_ObjectIhm->m_NameInput->do_callback();
    // Browser lines count from 1.
    EXPECT_EQ(selector->m_ObjectsBrowser->getItemText(1), "Gel 200");
    EditorTest::expectEveryPage(*window, *selector->m_ObjectIhm, "battery-selector",
                                {{{selector->m_ObjectIhm->m_NameInput, "Gel 200"}}});
}
} // namespace
