// The HV converter editor on the shared frame: the computed cost per watt,
// the values written as typed, its edit lock and the HV converter selector.
#include "EditorTestSupport.h"

#include "screens/editors/C_HVConverterIhm.h"
#include "screens/editors/C_HVConverterSelectorIhm.h"
#include "support/EnglishAfterwards.h"

namespace
{
// Checks the HV converter editor through the shared editor fixture, which supplies the window, the
// editor, the converter it edits and a counter of notifications to the owner. Most tests find an
// input by its label key, type into it, then read the converter or the computed output; others go
// through the lock, the text encoding and the rendered pages. Tests that write to the converter
// directly must refresh the editor before looking at it. The last test stands apart from the
// fixture and goes through the selector, where a new converter has to be created before the
// embedded editor unlocks.
class HVConverterEditorTest : public EditorTest::EditorFixture<C_HVConverterIhm, C_HVConverter>
{
};

TEST_F(HVConverterEditorTest, CostPerWattFollowsUnitCostAndNominalPowerWithThreeDecimals)
{
    struct Case
    {
        double m_UnitCost;
        double m_NominalPower;
        const char* m_Shown;
    };
    // A transformer costs a few hundredths of a unit per watt: 14000 / 250000 =
    // 0.056 (the shipped 250 kVA sample), 12000 / 250000 = 0.048,
    // 12000 / 630000 = 0.019047... cut to 0.019; 12000 / 4000 = 3; a power
    // of 0 gives no cost per watt.
    const Case cases[] = {{14000.0, 250000.0, " 0.056"},
                          {12000.0, 250000.0, " 0.048"},
                          {12000.0, 630000.0, " 0.019"},
                          {12000.0, 4000.0, " 3.000"},
                          {12000.0, 0.0, ""}};
    auto* output = EditorTest::widgetOf<C_ValueOutputWidget>(*m_Editor, "LABEL_COSTPERWATT");
    // Fatal on failure, because the loop dereferences the output.
    ASSERT_NE(output, nullptr);
    for (const Case& c : cases)
    {
        EditorTest::enter(EditorTest::widgetOf<Fl_Value_Input>(*m_Editor, "LABEL_UNITCOST"), c.m_UnitCost);
        // The output is read after both entries, since between them it mixes the new cost with the
        // previous case's power. The last case follows " 3.000", so its empty text also shows that
        // an old result is cleared.
        EditorTest::enter(EditorTest::widgetOf<Fl_Value_Input>(*m_Editor, "LABEL_NOMINALPOWER"), c.m_NominalPower);
        EXPECT_EQ(output->getText(), c.m_Shown) << c.m_NominalPower;
    }
}

TEST_F(HVConverterEditorTest, EveryValueIsShownAndWrittenAsStored)
{
    struct Row
    {
        const char* m_Key;
        // The two cost getters belong to the base class C_PhysicalElement; a pointer to a base
        // member converts implicitly to this type, so one table serves both.
        double (C_HVConverter::*m_Get)() const;
        // As the values differ from one another and from the defaults of -1 and 0, an input wired
        // to the wrong field would fail the comparison.
        double m_Value; // each its own, within the range of its quantity
    };
    const Row rows[] = {
        {"LABEL_NOMINALPOWER", &C_HVConverter::getNominalPower, 250000.0},
        {"LABEL_PRIMARYVOLTAGE", &C_HVConverter::getPrimaryVoltage, 400.0},
        {"LABEL_SECONDARYVOLTAGE", &C_HVConverter::getSecondaryVoltage, 20000.0},
        {"LABEL_MAXPRIMARYVOLTAGEVARIATION", &C_HVConverter::getMaxPrimaryVoltageVariation, 10.0},
        {"LABEL_EFFICIENCY", &C_HVConverter::getEfficiency, 98.5},
        {"LABEL_OPENLOOPLOSSES", &C_HVConverter::getOpenLoopLosses, 650.0},
        {"LABEL_CLOSELOOPLOSSES", &C_HVConverter::getCloseLoopLosses, 3250.0},
        {"LABEL_IMPEDANCE", &C_HVConverter::getImpedance, 4.0},
        {"LABEL_UNITCOST", &C_PhysicalElement::getUnitCost, 14000.0},
        {"LABEL_INSTALLATIONCOST", &C_PhysicalElement::getInstallationCost, 2000.0},
    };
    // A new converter: its values at -1, not given, shown empty; its costs at 0.
    for (const Row& row : rows)
        EXPECT_EQ(EditorTest::shownText(EditorTest::widgetOf<Fl_Value_Input>(*m_Editor, row.m_Key)),
                  (m_Object.*row.m_Get)() == -1.0 ? "" : "0")
            << row.m_Key;
    for (const Row& row : rows)
    {
        // Taken afresh for each row, so that one entry must notify the owner exactly once, neither
        // missed nor doubled.
        const int before = m_Owner.calls;
        EditorTest::enter(EditorTest::widgetOf<Fl_Value_Input>(*m_Editor, row.m_Key), row.m_Value);
        EXPECT_DOUBLE_EQ((m_Object.*row.m_Get)(), row.m_Value) << row.m_Key;
        EXPECT_EQ(m_Owner.calls, before + 1);
    }
}

TEST_F(HVConverterEditorTest, NotGivenValuesStayNotGivenAndTypedValuesSave)
{
    const C_HVConverter& converter = m_Object;
    // The getter is passed as a lambda holding a reference to the converter, so each call reads
    // the efficiency as it is at that moment.
    EditorTest::expectNotGivenRoundTrip(EditorTest::widgetOf<Fl_Value_Input>(*m_Editor, "LABEL_EFFICIENCY"),
                                        EditorTest::widgetOf<Fl_Value_Input>(*m_Editor, "LABEL_UNITCOST"),
                                        [&converter] { return converter.getEfficiency(); }, "98.5", 98.5);
}

TEST_F(HVConverterEditorTest, LockDimsEveryInputAndOutputAndHidesTheFileButtons)
{
    std::vector<Fl_Widget*> widgets = {m_Editor->m_NameInput, m_Editor->manufacturerChoice(),
                                       m_Editor->m_CommentsInput, m_Editor->typeChoice(), m_Editor->m_WebSiteInput};
    // The casts give both pages the same type, which a braced list in a range-for needs.
    for (Fl_Group* page : {static_cast<Fl_Group*>(m_Editor->m_ModelPage),
                           static_cast<Fl_Group*>(m_Editor->m_EconomicPage)})
        for (int i = 0; i < page->children(); ++i)
            widgets.push_back(page->child(i));
    // Five widgets listed by hand plus eleven page children: the ten inputs of the value table and
    // the cost per watt output. Adding a field to either page changes this total.
    EXPECT_EQ(widgets.size(), 16u);
    // This editor has no reference input and no physical page. The shared frame leaves those
    // pointers null, so code common to the editors must test them before use.
    EXPECT_EQ(m_Editor->m_ReferenceInput, nullptr);
    EXPECT_EQ(m_Editor->m_PhysicalPage, nullptr);
    m_Editor->lockEdition();
    EXPECT_TRUE(EditorTest::allLocked(widgets, true));
    EXPECT_FALSE(m_Editor->m_SaveButton->visible());
    EXPECT_FALSE(m_Editor->m_LoadButton->visible());
    m_Editor->unlockEdition();
    // The same list is checked in both states, so a widget that was inactive from the start cannot
    // pass as locked.
    EXPECT_TRUE(EditorTest::allLocked(widgets, false));
    EXPECT_TRUE(m_Editor->m_SaveButton->visible());
    EXPECT_TRUE(m_Editor->m_LoadButton->visible());
}

TEST_F(HVConverterEditorTest, TypedTextsAreStoredInWindows1252)
{
    // FLTK holds UTF-8, where é is C3 A9; the converter stores the single byte E9. The letter t is
    // no hex digit, so it ends the escape and the literal needs no split.
    m_Editor->m_WebSiteInput->value("https://exemple.fr/transfo-\xC3\xA9t\xC3\xA9");
    m_Editor->m_WebSiteInput->do_callback();
    EXPECT_EQ(m_Object.getWebSite(), "https://exemple.fr/transfo-\xE9t\xE9");
    m_Editor->m_NameInput->value("Transfo \xC3\xA0 huile");
    m_Editor->m_NameInput->do_callback();
    EXPECT_EQ(m_Object.getName(), "Transfo \xE0 huile");
}

TEST_F(HVConverterEditorTest, Screenshots)
{
    m_Object.setName("Oil transformer 250 kVA");
    m_Object.setNominalPower(250000.0);
    m_Object.setPrimaryVoltage(400.0);
    m_Object.setSecondaryVoltage(20000.0);
    m_Object.setUnitCost(12000.0);
    // The setters above bypass the editor, so its widgets show the old values until this call.
    m_Editor->updateWidgetsFromObject();
    EditorTest::expectEveryPage(*m_Window, *m_Editor, "hvconverter-editor",
                                {{{m_Editor->m_NameInput, "Oil transformer 250 kVA"}}});
    // In French, where the texts are longer.
    const TestSupport::EnglishAfterwards back;
    // The language is set through a static function and is not tied to this editor, so back is
    // created before the switch and lives to the end of the test.
    I_StringsLocalizer::setLanguage("Francais");
    EditorTest::expectEveryPage(*m_Window, *m_Editor, "hvconverter-editor-fr",
                                {{{m_Editor->m_NameInput, "Oil transformer 250 kVA"}}});
}

TEST(HVConverterSelectorTest, StartsLockedAndEditsANewConverter)
{
    // Declared before the window, so destroyed after it, as are the scripted dialogs.
    EditorTest::Environment environment;
    TestSupport::ScriptedUserDialogs dialogs;
    auto window = EditorTest::openWindow(775, 585, "HV converters");
    // Created while the window is the current group, so the window owns it and no delete is
    // needed.
    auto* selector = new C_HVConverterSelectorIhm();
    window->end();
    EXPECT_FALSE(selector->m_ObjectIhm->m_SaveButton->visible());
    EXPECT_FALSE(selector->m_ObjectIhm->m_NameInput->active());
    selector->onNewObject();
    // Fatal on failure, because the line read further down must exist.
    ASSERT_EQ(selector->m_ObjectsBrowser->size(), 1);
    EXPECT_TRUE(selector->m_ObjectIhm->m_NameInput->active());
    // The cast is unchecked: it relies on the first child of the model page being a value input.
    EditorTest::enter(static_cast<Fl_Value_Input*>(selector->m_ObjectIhm->m_ModelPage->child(0)), 4000.0);
    selector->m_ObjectIhm->m_NameInput->value("HV 4 kVA");
    selector->m_ObjectIhm->m_NameInput->do_callback();
    // Browser lines count from 1. The list takes the new name from the input's callback, with no
    // explicit refresh here.
    EXPECT_EQ(selector->m_ObjectsBrowser->getItemText(1), "HV 4 kVA");
    EditorTest::expectEveryPage(*window, *selector->m_ObjectIhm, "hvconverter-selector",
                                {{{selector->m_ObjectIhm->m_NameInput, "HV 4 kVA"}}});
}
} // namespace
