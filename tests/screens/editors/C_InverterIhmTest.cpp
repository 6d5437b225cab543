// The inverter editor: values written and shown through the inverter, the
// computed cost per watt and mass-based installation cost, texts stored in
// Windows-1252, the lock; and the inverter selector's nominal input voltage
// filter on a bundle of real inverters.
#include "EditorTestSupport.h"
#include "SampleCatalogue.h"

#include "screens/editors/C_InverterIhm.h"
#include "screens/editors/C_InverterSelectorIhm.h"
#include "support/ShippedSamples.h"

#include <algorithm>
#include <cmath>

namespace
{
using EditorTest::widgetOf;

// Tests change the inverter through m_Object and the widgets through m_Editor; input() and
// output() find a widget by its label key, so a renamed key breaks the lookups here.
class InverterEditorTest : public EditorTest::EditorFixture<C_InverterIhm, C_Inverter>
{
};

// A new inverter's mass is 0 and not -1, so it shows "0" where the other fields stay blank, and a
// mass of 0 still gives the flat 150 installation cost.
TEST_F(InverterEditorTest, NewInverterShowsItsValuesAndTheLightInstallationCost)
{
    for (const char* key : {"LABEL_NOMINALPOWERINPUT", "LABEL_MAXIMALPOWERINPUT", "LABEL_MINIMALVOLTAGEINPUT",
                            "LABEL_MAXIMALVOLTAGEINPUT", "LABEL_NOMINALVOLTAGEINPUT", "LABEL_MAXIMALINPUTCURRENT",
                            "LABEL_NUMBEROFENTRYCONNECTORS", "LABEL_MAXIMALEFFICIENCY", "LABEL_EUROPEANEFFICIENCY"})
        EXPECT_EQ(EditorTest::shownText(input(key)), "") << key; // -1: not given
    EXPECT_DOUBLE_EQ(input("LABEL_MASS")->value(), 0.0);
    EXPECT_EQ(EditorTest::shownText(input("LABEL_MASS")), "0");
    EXPECT_EQ(output("LABEL_INSTALLATIONCOST")->getText(), " 150");
}

TEST_F(InverterEditorTest, NotGivenValuesStayNotGivenAndTypedValuesSave)
{
    // The lambdas below hold a reference, so each call reads the inverter as it stands after the
    // latest edit.
    const C_Inverter& inverter = m_Object;
    EditorTest::expectNotGivenRoundTrip(input("LABEL_NOMINALPOWERINPUT"), input("LABEL_MASS"),
                                        [&inverter] { return inverter.getNominalPower(); }, "2500", 2500.0);
    EditorTest::expectNotGivenRoundTrip(input("LABEL_MAXIMALINPUTCURRENT"), input("LABEL_LIFETIME"),
                                        [&inverter] { return inverter.getMaximumInputCurrent(); }, "7.94", 7.94);
    // Fl_Tabs draws just its selected page, so the model page is selected before the window is
    // shown and captured.
    m_Editor->m_Tabs->value(m_Editor->m_ModelPage);
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "inverter-editor-not-given");
}

// A maximum input voltage below 0 in a file is taken as 1 V, a value the
// editor shows as itself ("1.0") and takes again when it is typed: never the
// smallest number above 0, which the editor would show as "0.0" beside a
// minimum of 100.0 and refuse when typed.
TEST_F(InverterEditorTest, AVoltageBelowItsExcludedLimitInAFileShowsAsAValueTheEditorTakes)
{
    // The file starts as a valid save with limits 100 and 500, and one value is then changed in
    // its text. The rest stays exactly what saveToFile writes.
    C_Inverter saved;
    saved.setName("Below zero");
    saved.setMinimumInputVoltage(100.0);
    saved.setMaximumInputVoltage(500.0);
    const TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("below.inverter.xml");
    saved.saveToFile(path);
    std::string text = TestSupport::readFile(path);
    const std::string element = "<m_MaximumInputVoltage>";
    // Index of the first character after the opening tag. The replacement runs from there to the
    // next '<', so it works however the 500 was written, as long as the tag appears in this exact
    // form.
    const std::size_t value = text.find(element) + element.size();
    text.replace(value, text.find('<', value) - value, "-5");
    TestSupport::writeFile(path, text);
    m_Object.loadFromFile(path);
    // Loading changes the object without going through the widgets, so the object is given to the
    // editor again before the fields are read.
    m_Editor->setObject(&m_Object);

    Fl_Value_Input* maximum = input("LABEL_MAXIMALVOLTAGEINPUT");
    EXPECT_EQ(EditorTest::shownText(maximum), "1.0");
    EXPECT_EQ(EditorTest::shownText(input("LABEL_MINIMALVOLTAGEINPUT")), "100.0");
    m_Editor->m_Tabs->value(m_Editor->m_ModelPage);
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "inverter-editor-loaded-below-excluded-limit");
    // Typing back the very text the field shows must be accepted without an alert and leave
    // exactly 1.0 in the inverter.
    EditorTest::retype(maximum, "1.0");
    // GoogleTest evaluates the streamed message just when the check fails, so front() is not
    // called on an empty list of alerts.
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    EXPECT_EQ(m_Object.getMaximumInputVoltage(), 1.0);
}

TEST_F(InverterEditorTest, CostPerWattHasTwoDecimals)
{
    struct Case
    {
        double m_Power;
        const char* m_Shown;
    };
    // Fronius Galvo 2.5-1: 2500 W; a unit cost of 1500 gives 0.60 per watt; a
    // power of 0 gives none.
    const Case cases[] = {{2500.0, " 0.60"}, {0.0, ""}, {4200.0, " 0.35"}};
    // The unit cost is entered once and stays; each case changes just the divisor. The power of 0
    // sits between two real ones, so the test also sees the empty result give way to a number
    // again.
    EditorTest::enter(input("LABEL_UPSUNITCOST"), 1500.0);
    for (const Case& c : cases)
    {
        EditorTest::enter(input("LABEL_NOMINALPOWERINPUT"), c.m_Power);
        EXPECT_EQ(output("LABEL_COSTPERWATT")->getText(), c.m_Shown) << c.m_Power;
    }
}

TEST_F(InverterEditorTest, InstallationCostFollowsTheMassAndTheStoredOneIsKept)
{
    // 999 differs from every cost computed below (150, about 253.97 and about 357.94), so a
    // computed cost written over the stored one would be noticed.
    m_Object.setInstallationCost(999.0);
    m_Editor->updateWidgetsFromObject();
    struct Case
    {
        double m_Mass;
        double m_Cost;
    };
    // 150 up to 30 kg, then 150 x (1 + ln(m / 30)) up to 210 kg.
    const Case cases[] = {{20.0, 150.0}, {60.0, 150.0 * (1.0 + std::log(2.0))}, {120.0, 150.0 * (1.0 + std::log(4.0))}};
    // 20 kg is under the 30 kg threshold and costs the flat 150; 60 kg gives a ratio of 2, so 150
    // x 1.693 = 253.97; 120 kg gives a ratio of 4, so 150 x 2.386 = 357.94.
    for (const Case& c : cases)
    {
        EditorTest::enter(input("LABEL_MASS"), c.m_Mass);
        EXPECT_NEAR(output("LABEL_INSTALLATIONCOST")->getValue(), c.m_Cost, 1e-9) << c.m_Mass;
    }
    // The qualified call bypasses any override in C_Inverter and reads the base class's cost,
    // which must survive the three mass edits.
    EXPECT_DOUBLE_EQ(m_Object.C_PhysicalElement::getInstallationCost(), 999.0);
}

// The public records of the shipped inverters give no mass: every shipped
// inverter shows its mass empty, never 0 kg, and no installation cost made
// from it (not the 150 of a light inverter).
TEST_F(InverterEditorTest, AShippedInverterShowsNoMassNorAnInstallationCostMadeFromIt)
{
    const std::vector<C_Inverter> inverters = TestSupport::shippedSamples<C_Inverter>("Inverters");
    // Stops the test here if the count is off, since the loop would pass without checking anything
    // on an empty list. Adding or removing a shipped inverter means changing this number.
    ASSERT_EQ(inverters.size(), 30u);
    for (const C_Inverter& inverter : inverters)
    {
        SCOPED_TRACE(inverter.getName());
        // Assigning into m_Object keeps the object the editor is already bound to, so refreshing
        // the widgets is enough.
        m_Object = inverter;
        m_Editor->updateWidgetsFromObject();
        EXPECT_EQ(EditorTest::shownText(input("LABEL_MASS")), "");
        EXPECT_EQ(output("LABEL_INSTALLATIONCOST")->getText(), "");
        // A power that does show proves the record reached the editor, so the blank mass is not
        // just a blank form.
        EXPECT_NE(EditorTest::shownText(input("LABEL_NOMINALPOWERINPUT")), "");
    }
    m_Editor->m_Tabs->value(m_Editor->m_PhysicalPage);
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "inverter-editor-shipped-physical");
}

TEST_F(InverterEditorTest, EveryModelValueReachesTheInverter)
{
    struct Row
    {
        const char* m_Key;
        // The getter to check, as a pointer to member. Getters of C_PhysicalElement fit too,
        // because a pointer to a base member converts to one of the derived class.
        double (C_Inverter::*m_Get)() const;
        double m_Typed;
    };
    // The voltages agree with one another: the nominal 330 lies between the minimum 100.5 and the
    // maximum 440.
    const Row rows[] = {
        {"LABEL_NOMINALPOWERINPUT", &C_Inverter::getNominalPower, 2500},
        {"LABEL_MAXIMALPOWERINPUT", &C_Inverter::getMaximalPower, 2619},
        {"LABEL_MINIMALVOLTAGEINPUT", &C_Inverter::getMinimumInputVoltage, 100.5},
        {"LABEL_MAXIMALVOLTAGEINPUT", &C_Inverter::getMaximumInputVoltage, 440.0},
        {"LABEL_NOMINALVOLTAGEINPUT", &C_Inverter::getNominalInputVoltage, 330.0},
        {"LABEL_MAXIMALINPUTCURRENT", &C_Inverter::getMaximumInputCurrent, 7.94},
        {"LABEL_NUMBEROFENTRYCONNECTORS", &C_Inverter::getNumberOfEntryConnectors, 2},
        {"LABEL_MAXIMALEFFICIENCY", &C_Inverter::getMaximumEfficiency, 95.67},
        {"LABEL_EUROPEANEFFICIENCY", &C_Inverter::getEuropeanEfficiency, 94.84},
        {"LABEL_UPSUNITCOST", &C_PhysicalElement::getUnitCost, 1500},
        {"LABEL_LIFETIME", &C_PhysicalElement::getLifeTime, 10},
    };
    for (const Row& row : rows)
    {
        // The count is taken afresh for each row, so every edit must notify the owner exactly
        // once: neither zero times nor twice.
        const int before = m_Owner.calls;
        EditorTest::enter(input(row.m_Key), row.m_Typed);
        EXPECT_DOUBLE_EQ((m_Object.*row.m_Get)(), row.m_Typed) << row.m_Key;
        EXPECT_EQ(m_Owner.calls, before + 1);
    }
}

TEST_F(InverterEditorTest, TextsAreStoredInWindows1252)
{
    struct Case
    {
        // Fl_Input_ is the common base of FLTK's text inputs, so the table can hold different
        // kinds of input.
        Fl_Input_* m_Input;
        const char* m_Typed;
        // A plain function pointer is enough because the lambdas capture nothing.
        std::string (*m_Stored)(const C_Inverter&);
        const char* m_Expected;
    };
    // Typed texts are UTF-8, expected ones single bytes: C3 A9 becomes E9. The euro sign (E2 82 AC
    // to 80) tells Windows-1252 from Latin-1, which has no euro. "f" stands in its own literal
    // because it is a hex digit and would otherwise be read as part of the \xA9 or \xE9 escape.
    const Case cases[] = {
        {m_Editor->m_NameInput, "Onduleur \xC3\xA9t\xC3\xA9", [](const C_Inverter& i) { return i.getName(); },
         "Onduleur \xE9t\xE9"},
        {m_Editor->m_CommentsInput, "Co\xC3\xBBt \xE2\x82\xAC", [](const C_Inverter& i) { return i.getComment(); },
         "Co\xFBt \x80"},
        {m_Editor->m_ReferenceInput, "R\xC3\xA9" "f", [](const C_Inverter& i) { return i.getReference(); },
         "R\xE9" "f"},
        {m_Editor->m_WebSiteInput, "https://ex.fr/\xC3\xA9", [](const C_Inverter& i) { return i.getWebSite(); },
         "https://ex.fr/\xE9"},
        {widgetOf<Fl_Input>(*m_Editor, "LABEL_PROTECTIONTYPE"), "Classe \xC3\xA9",
         [](const C_Inverter& i) { return i.getProtectionType(); }, "Classe \xE9"},
        {widgetOf<Fl_Input>(*m_Editor, "LABEL_HAVETENSIONCONVERTER"), "Non",
         [](const C_Inverter& i) { return i.getHaveTensionConverter(); }, "Non"},
    };
    for (const Case& c : cases)
    {
        c.m_Input->value(c.m_Typed);
        // Setting an FLTK input's value does not run its callback, so the callback is called to
        // stand for the user's edit.
        c.m_Input->do_callback();
        EXPECT_EQ(c.m_Stored(m_Object), c.m_Expected);
        // Refilling the widget from the stored bytes tests the conversion back to UTF-8; without
        // it the next check would compare the text with itself.
        m_Editor->updateWidgetsFromObject();
        EXPECT_STREQ(c.m_Input->value(), c.m_Typed);
    }
}

TEST_F(InverterEditorTest, LockDimsInputsAndOutputsAndHidesTheFileButtons)
{
    m_Editor->lockEdition();
    int widgets = 0;
    for (int p = 0; p < m_Editor->m_Tabs->children(); ++p)
    {
        auto* page = static_cast<Fl_Group*>(m_Editor->m_Tabs->child(p));
        for (int i = 0; i < page->children(); ++i, ++widgets)
            EXPECT_TRUE(EditorTest::locked(page->child(i)));
    }
    // The loops also pass on pages with no children, so the total of 22 is checked; it must follow
    // any widget added to or removed from the pages.
    EXPECT_EQ(widgets, 6 + 11 + 1 + 4);
    EXPECT_FALSE(m_Editor->m_SaveButton->visible());
    EXPECT_FALSE(m_Editor->m_LoadButton->visible());
    m_Editor->unlockEdition();
    EXPECT_TRUE(output("LABEL_COSTPERWATT")->active());
    EXPECT_TRUE(m_Editor->m_LoadButton->visible());
}

TEST_F(InverterEditorTest, Screenshots)
{
    m_Object = EditorTest::makeInverter(EditorTest::sampleInverters()[1]);
    m_Object.setUnitCost(1500.0);
    // 21.5 kg is under the 30 kg threshold, so this inverter falls under the flat 150 installation
    // cost.
    m_Object.setMass(21.5);
    m_Editor->updateWidgetsFromObject();
    EditorTest::expectEveryPage(*m_Window, *m_Editor, "inverter-editor",
                                {{{m_Editor->m_NameInput, C_CaracterSetConversions::Latin1ToLocal(m_Object.getName())}}});
}

class InverterSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<C_Inverter> inverters;
        for (const EditorTest::InverterRecord& record : EditorTest::sampleInverters())
            inverters.push_back(EditorTest::makeInverter(record));
        C_Inverter unknown; // a new inverter: nominal input voltage -1, not given
        unknown.setName("Unknown inverter");
        inverters.push_back(unknown);
        // The bundle is written before the selector is built; no later step of the fixture hands
        // it any inverters.
        EditorTest::writeBundle(m_Environment.folderOf("Inverters"), inverters);
        m_Window = EditorTest::openWindow(775, 445, "Inverters");
        // Built while the window is FLTK's current group, the selector becomes its child and is
        // deleted with it. The raw pointer must therefore not be deleted here.
        m_Selector = new C_InverterSelectorIhm();
        m_Window->end();
    }
    // Sets both bounds and both switches, applies them, and returns the first twelve characters of
    // each listed name, sorted. Sorting frees the expected lists from the browser's order, and
    // duplicates are kept.
    std::vector<std::string> filter(bool minimum, double minValue, bool maximum, double maxValue)
    {
        m_Selector->m_MinValueInput->value(minValue);
        m_Selector->m_MaxValueInput->value(maxValue);
        m_Selector->m_MinValueFilterButton->value(minimum ? 1 : 0);
        m_Selector->m_MaxValueFilterButton->value(maximum ? 1 : 0);
        // One callback applies both bounds: the case with just a maximum goes through this minimum
        // button too.
        m_Selector->m_MinValueFilterButton->do_callback();
        std::vector<std::string> texts;
        // Browser lines are numbered from 1, so size() itself is the last valid line.
        for (int i = 1; i <= m_Selector->m_ObjectsBrowser->size(); ++i)
            texts.push_back(m_Selector->m_ObjectsBrowser->getItemText(i).substr(0, 12));
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    // Members are destroyed in reverse order, so the window and its selector go before the dialogs
    // and the environment.
    EditorTest::Environment m_Environment;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_InverterSelectorIhm* m_Selector = nullptr;
};

TEST_F(InverterSelectorTest, NominalInputVoltageRangeKeepsTheInvertersBetweenItsBounds)
{
    // First twelve letters of each name, sorted.
    const std::string galvo = "Fronius USA:", abb = "ABB: PVI-4.2", sma = "SMA America:", solarEdge = "SolarEdge Te",
                      primo = "Fronius Inte", chint = "Chint Power ", unknown = "Unknown inve";
    struct Case
    {
        bool m_Minimum;
        double m_Min;
        bool m_Maximum;
        double m_Max;
        std::vector<std::string> m_Listed;
    };
    // Bounds are inclusive, since 365 to 365 still lists the SMA. With no filter the inverter at
    // -1 is listed; crossed bounds (400 to 300) list nothing. Each expected list must be in byte
    // order to match the sorted result, hence "Fronius Inte" before "Fronius USA:".
    const Case cases[] = {
        {false, 0, false, 0, {abb, chint, primo, galvo, galvo, sma, solarEdge, unknown}},
        {true, 330, true, 395, {abb, galvo, sma, solarEdge}},
        {false, 0, true, 340, {abb, galvo, galvo}}, // the inverter not given (-1) is hidden
        {true, 650, false, 0, {chint, primo}},
        {true, 365, true, 365, {sma}},
        {true, 400, true, 300, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filter(c.m_Minimum, c.m_Min, c.m_Maximum, c.m_Max), c.m_Listed) << c.m_Min << " " << c.m_Max;
}

TEST_F(InverterSelectorTest, LayoutAndLockedEditor)
{
    EXPECT_EQ(m_Selector->w(), 775);
    EXPECT_EQ(m_Selector->h(), 445);
    EXPECT_EQ(m_Selector->m_ObjectsBrowser->y(), 195);
    EXPECT_EQ(m_Selector->m_ObjectIhm->x(), 365);
    EXPECT_FALSE(m_Selector->m_ObjectIhm->m_SaveButton->visible());
    // A bound's input stays inactive while its filter is off, which is how the selector starts.
    EXPECT_FALSE(m_Selector->m_MinValueInput->active());
}

TEST_F(InverterSelectorTest, TheChosenInverterShowsInTheUnlockedEditorAndEveryTextFits)
{
    filter(true, 300, true, 700);
    m_Selector->m_ObjectsBrowser->select(1);
    // Selecting a line from code does not run the browser's callback, which is what brings the
    // inverter into the editor.
    m_Selector->m_ObjectsBrowser->do_callback();
    // The editor starts locked, so a single toggle unlocks it; a second would lock it again.
    m_Selector->toggleEditionLock();
    FltkTest::showAndWait(*m_Window);
    EXPECT_EQ(m_Selector->m_ObjectIhm->m_NameInput->getValue(), m_Selector->m_ObjectsBrowser->getItemText(1));
    EXPECT_TRUE(m_Selector->m_ObjectIhm->m_NameInput->active());
    // visible_r() also asks every parent, so it needs the window shown first, unlike visible().
    EXPECT_TRUE(m_Selector->m_ObjectIhm->m_SaveButton->visible_r());
    EXPECT_TRUE(TestSupport::shows(*m_Window, {}));
    TestSupport::writeScreenshot(*m_Window, "inverter-selector");
}
} // namespace
