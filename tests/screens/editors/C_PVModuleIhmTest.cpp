// The PV module editor: unit conversions, the NOCT temperature and its
// unknown state, the computed indicators against the published values of
// real modules, empty texts where the module divides by zero, the lock; and
// the module selector's peak power filter on a bundle of real modules.
#include "EditorTestSupport.h"
#include "SampleCatalogue.h"

#include "screens/editors/C_PVModuleIhm.h"
#include "screens/editors/C_PVModuleSelectorIhm.h"
#include "support/EnglishAfterwards.h"
#include "support/PointerActions.h"
#include "support/ShippedSamples.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <sstream>

namespace
{
using EditorTest::widgetOf;

class PVModuleEditorTest : public EditorTest::EditorFixture<C_PVModuleIhm, C_PVModule>
{
};

TEST_F(PVModuleEditorTest, NewModuleShowsTheModelsDefaults)
{
    const std::pair<const char*, double> shown[] = {
        {"LABEL_PSTC", -1.0}, {"LABEL_V0C", -1.0}, {"LABEL_ICC", -1.0}, {"LABEL_VPMAX", -1.0}, {"LABEL_IPMAX", -1.0},
        {"LABEL_TUCNOCT", 50.0}, {"LABEL_PERFORMANCEGUARANTEE", 80.0}, {"LABEL_PERFORMANCEGUARANTEETIME", 25.0},
        {"LABEL_INSTALLSURFACICCOST", 20.0}, {"LABEL_WIDTH", 0.0}, {"LABEL_HEIGHT", 0.0}, {"LABEL_THICKNESS", 0.0}};
    for (const auto& row : shown)
        EXPECT_DOUBLE_EQ(input(row.first)->value(), row.second) << row.first;
    EXPECT_EQ(m_Editor->m_NOCTTemperatureInput->color(), 88u);
}

// The catalogue's unknown temperature (-1) is typed as an empty field: a
// minus sign is no key of a temperature between 0 and 100.
TEST_F(PVModuleEditorTest, UnknownNOCTTemperatureIsTypedAsAnEmptyField)
{
    struct Case
    {
        const char* m_Keys;
        double m_Shown;
        Fl_Color m_Colour;
        bool m_Unknown;
    };
    const Case cases[] = {{"45", 45.0, 255, false}, {"\b", 50.0, 88, true}, {"47", 47.0, 255, false}};
    for (const Case& c : cases)
    {
        EditorTest::retype(m_Editor->m_NOCTTemperatureInput, c.m_Keys);
        EXPECT_EQ(m_Object.isT_ucUnknown(), c.m_Unknown) << c.m_Keys;
        EXPECT_DOUBLE_EQ(m_Editor->m_NOCTTemperatureInput->value(), c.m_Shown);
        EXPECT_EQ(m_Editor->m_NOCTTemperatureInput->color(), c.m_Colour);
    }
    // Other edits never write the temperature: an unknown one stays unknown.
    EditorTest::retype(m_Editor->m_NOCTTemperatureInput, "\b");
    EditorTest::enter(input("LABEL_PSTC"), 250.0);
    EXPECT_TRUE(m_Object.isT_ucUnknown());
}

TEST_F(PVModuleEditorTest, ShownUnitsAreConvertedBackWhenWritten)
{
    struct Case
    {
        const char* m_Key;
        double m_Typed;
        double (*m_Stored)(const C_PVModule&);
        double m_Expected;
    };
    const Case cases[] = {
        {"LABEL_WIDTH", 1000.0, [](const C_PVModule& m) { return m.getWidth(); }, 1.0},
        {"LABEL_HEIGHT", 2000.0, [](const C_PVModule& m) { return m.getHeight(); }, 2.0},
        {"LABEL_THICKNESS", 35.0, [](const C_PVModule& m) { return m.getThickness(); }, 0.035},
        {"LABEL_SURFCELL", 243.4, [](const C_PVModule& m) { return m.getCellSurface(); }, 0.02434},
        {"LABEL_NBCELLS", 72.0, [](const C_PVModule& m) { return static_cast<double>(m.getCellsCount()); }, 72.0},
        {"LABEL_PERFORMANCEGUARANTEE", 80.0,
         [](const C_PVModule& m) { return m.getConstructorPerformanceGuarantee(); }, 0.8},
    };
    for (const Case& c : cases)
    {
        EditorTest::enter(input(c.m_Key), c.m_Typed);
        EXPECT_NEAR(c.m_Stored(m_Object), c.m_Expected, 1e-12) << c.m_Key;
    }
    // 1000 mm x 2000 mm: a module of 2 m2.
    EXPECT_EQ(output("LABEL_SURFMODULE")->getText(), " 2.000");
}

TEST_F(PVModuleEditorTest, CellsCountNoIntegerHoldsLeavesTheCount)
{
    EditorTest::enter(input("LABEL_NBCELLS"), 60.0);
    EditorTest::enter(input("LABEL_NBCELLS"), 1e12);
    EXPECT_EQ(m_Object.getCellsCount(), 60);
}

// A module stays within physics whichever of its values is typed: an STC
// power of at most 50 % of the 1000 W/m2 its area receives, and an NOCT
// power at most 50 % of the 800 W/m2 it receives at NOCT and at most the STC
// power. A width, a height or a power that breaks
// either is refused, named with the reason in the designer's words and the
// range physics leaves it, its limits the values they are (three decimals
// beyond the field's at most, rounded inward so that each limit told is
// itself taken), the module's other values held, and the module keeps what
// it had. 992 mm x 1640 mm: 0.5 x 1000 x 1.62688 = 813.44 W at most; 813 W
// at STC need a width of at least 813 / (500 x 1.64) m = 991.4634 mm,
// 991.464, and a height of at least 813 / (500 x 0.992) m = 1639.1129 mm,
// 1639.113.
TEST_F(PVModuleEditorTest, AValueThatBreaksTheModulesPhysicsIsRefusedWithItsRange)
{
    EditorTest::enter(input("LABEL_WIDTH"), 992.0);
    EditorTest::enter(input("LABEL_HEIGHT"), 1640.0);
    EditorTest::enter(input("LABEL_PSTC"), 300.0);
    EditorTest::enter(input("LABEL_PNOCT"), 220.0);
    struct Case
    {
        const char* key;
        double typed;
        double stc;    // kept
        double noct;   // kept
        double width;  // kept, mm
        double height; // kept, mm
        const char* told; // empty: taken
    };
    const Case cases[] = {
        {"LABEL_PSTC", 5000.0, 300.0, 220.0, 992.0, 1640.0,
         "Pmax STC (W): 5000 is refused: the module would convert more than 50 % of the light it receives. "
         "The value must lie between 220 and 813.44."},
        {"LABEL_PSTC", 813.0, 813.0, 220.0, 992.0, 1640.0, ""},
        // 0.5 x 800 W/m2 x 1.62688 m2 = 650.752 W at NOCT at most, below the STC power.
        {"LABEL_PNOCT", 5000.0, 813.0, 220.0, 992.0, 1640.0,
         "Pmax NOCT (W): 5000 is refused: the module would convert more than 50 % of the light it receives. The "
         "value must lie between 0 and 650.752."},
        {"LABEL_PNOCT", 600.0, 813.0, 600.0, 992.0, 1640.0, ""},
        // An STC power lowered under the NOCT power.
        {"LABEL_PSTC", 500.0, 813.0, 600.0, 992.0, 1640.0,
         "Pmax STC (W): 500 is refused: the power at NOCT would exceed the power at STC. The value must lie "
         "between 600 and 813."},
        {"LABEL_PNOCT", 650.0, 813.0, 650.0, 992.0, 1640.0, ""},
        // A module narrowed or shortened past what its STC power needs.
        {"LABEL_WIDTH", 300.0, 813.0, 650.0, 992.0, 1640.0,
         "Width (mm): 300 is refused: the module would convert more than 50 % of the light it receives. The "
         "value must lie between 991.464 and 100,000."},
        {"LABEL_HEIGHT", 1000.0, 813.0, 650.0, 992.0, 1640.0,
         "Height (mm): 1000 is refused: the module would convert more than 50 % of the light it receives. The "
         "value must lie between 1,639.113 and 100,000."},
        // Lowered in their order, the NOCT power first, both are taken.
        {"LABEL_PNOCT", 200.0, 813.0, 200.0, 992.0, 1640.0, ""},
        {"LABEL_PSTC", 250.0, 250.0, 200.0, 992.0, 1640.0, ""},
        // 700 mm x 1640 mm: 574 W at most.
        {"LABEL_WIDTH", 700.0, 250.0, 200.0, 700.0, 1640.0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.typed));
        m_Dialogs.m_Alerts.clear();
        EditorTest::enter(input(c.key), c.typed);
        EXPECT_DOUBLE_EQ(m_Object.getP_STC(), c.stc);
        EXPECT_DOUBLE_EQ(m_Object.getP_noct(), c.noct);
        EXPECT_NEAR(m_Object.getWidth() * 1000.0, c.width, 1e-9);
        EXPECT_NEAR(m_Object.getHeight() * 1000.0, c.height, 1e-9);
        EXPECT_NEAR(input(c.key)->value(),
                    std::string(c.key) == "LABEL_WIDTH"    ? c.width
                    : std::string(c.key) == "LABEL_HEIGHT" ? c.height
                    : std::string(c.key) == "LABEL_PSTC"   ? c.stc
                                                           : c.noct,
                    1e-9)
            << "the field shows what the module holds";
        if (std::string(c.told).empty())
        {
            EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
            continue;
        }
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_NE(m_Dialogs.m_Alerts[0].find(c.told), std::string::npos) << m_Dialogs.m_Alerts[0];
        EXPECT_EQ(m_Object.physicalFault(), nullptr);
    }
}

// The cells' efficiencies, on the indicators tab, are named apart from the
// module's own, on the model tab, in both languages.
TEST_F(PVModuleEditorTest, TheCellsEfficienciesAreNamedApartFromTheModules)
{
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* cellsSTC;
        const char* cellsNOCT;
    } languages[] = {{"English", "Cell eff. STC (%)", "Cell eff. NOCT (%)"},
                     {"Francais", "Rdt cell. STC (%)", "Rdt cell. NOCT (%)"}};
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        m_Editor->setLabels();
        EXPECT_EQ(output("LABEL_CELLEFFICIENCYSTC")->getLabel(), l.cellsSTC);
        EXPECT_EQ(output("LABEL_CELLEFFICIENCYNOCT")->getLabel(), l.cellsNOCT);
        EXPECT_NE(output("LABEL_CELLEFFICIENCYSTC")->getLabel(), output("LABEL_STCEFFICIENCY")->getLabel());
        EXPECT_NE(output("LABEL_CELLEFFICIENCYNOCT")->getLabel(), output("LABEL_NOCTEFFICIENCY")->getLabel());
        m_Editor->m_Tabs->value(m_Editor->m_IndicatorsPage);
        FltkTest::showAndWait(*m_Window);
        TestSupport::writeScreenshot(*m_Window, std::string("module-editor-indicators-") + l.language);
    }
}

// An NOCT power is held by the module's area whether its STC power is given
// or not: on 1000 mm x 1950 mm (1.95 m2) at most 50 % x 800 W/m2 x 1.95 m2 =
// 780 W. 4000 W (305.32 % of the light) is refused in both languages, and no
// efficiency above 100 % is shown of a module that holds such a power.
TEST_F(PVModuleEditorTest, AnNOCTPowerBeyondWhatItsAreaGivesIsRefused)
{
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* told;
    } languages[] = {
        {"English", "Pmax NOCT (W): 4000 is refused: the module would convert more than 50 % of the light it "
                    "receives. The value must lie between 0 and 780. The previous value is kept."},
        {"Francais", "Pmax NOCT (W)\xA0: 4000 est refus\xE9\xA0: le module convertirait plus de 50 % de la lumi\xE8re "
                     "qu'il re\xE7oit. La valeur doit \xEAtre comprise entre 0 et 780. La valeur pr\xE9" "c\xE9" "dente "
                     "est conserv\xE9" "e."},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        m_Editor->setLabels();
        m_Object = C_PVModule();
        m_Object.setWidth(1.0);
        m_Object.setHeight(1.95);
        m_Editor->updateWidgetsFromObject();
        m_Dialogs.m_Alerts.clear();
        EditorTest::enter(input("LABEL_PNOCT"), 4000.0);
        EXPECT_EQ(m_Dialogs.m_Alerts, std::vector<std::string>{l.told});
        EXPECT_EQ(m_Object.getP_noct(), -1.0);
        EXPECT_EQ(output("LABEL_NOCTEFFICIENCY")->getText(), "");
        m_Dialogs.m_Alerts.clear();
        EditorTest::enter(input("LABEL_PNOCT"), 780.0);
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        EXPECT_EQ(output("LABEL_NOCTEFFICIENCY")->getText(), " 50.00");

        // Held otherwise (a module of an older file): no efficiency shown.
        m_Object.setP_noct(4000.0);
        m_Editor->updateWidgetsFromObject();
        EXPECT_EQ(output("LABEL_NOCTEFFICIENCY")->getText(), "");
    }
}

// The fields show the values the module holds, with the decimals they have
// whatever decimals the field shows (a width of 0.9921 m is 992.1 mm, never
// 992 nor 992.1000000000001); a power at NOCT typed above the power at STC
// held at 334.85 W is refused with the range the module holds, 0 to 334.85,
// which the STC field beside it shows. Typed as the designer types, in
// English and in French (its decimal comma).
TEST_F(PVModuleEditorTest, TheFieldsShowTheValuesHeldAndARefusalTellsTheLimitsHeld)
{
    const TestSupport::EnglishAfterwards back;
    // An STC power typed with decimals beyond what the module's area gives,
    // 0.9921 m x 1.6505 m x 1000 W/m2 x 50 % = 818.730525 W, is named as
    // typed and the limits, the NOCT power held and that power rounded down
    // at the thousandth, as the language writes numbers.
    const struct
    {
        const char* language;
        const char* refusal;
        const char* stcTyped;
        const char* stcTooHigh;
        const char* stcRefusal;
    } cases[] = {
        {"English",
         "Pmax NOCT (W): 335 is refused: the power at NOCT would exceed the power at STC. The value must lie between "
         "0 and 334.85.",
         "344.95", "3000.5",
         "Pmax STC (W): 3000.5 is refused: the module would convert more than 50 % of the light it receives. The "
         "value must lie between 250.25 and 818.73. The previous value is kept."},
        {"Francais",
         "Pmax NOCT (W)\xA0: 335 est refus\xE9\xA0: la puissance NOCT d\xE9passerait la puissance STC. La valeur doit "
         "\xEAtre comprise entre 0 et 334,85.",
         "344,95", "3000,5",
         "Pmax STC (W)\xA0: 3000,5 est refus\xE9\xA0: le module convertirait plus de 50 % de la lumi\xE8re qu'il "
         "re\xE7oit. La valeur doit \xEAtre comprise entre 250,25 et 818,73. La valeur pr\xE9" "c\xE9" "dente est "
         "conserv\xE9" "e."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        I_StringsLocalizer::setLanguage(c.language);
        m_Editor->setLabels();
        m_Object.setWidth(0.9921);
        m_Object.setHeight(1.6505);
        m_Object.setP_STC(334.85);
        m_Object.setP_noct(250.25);
        m_Object.setTemperatureCoefficient(-0.355);
        m_Object.setT_uc(46.4);
        m_Object.setMass(18.5);
        m_Object.setUnitCost(189.9);
        m_Editor->updateWidgetsFromObject();
        const struct
        {
            const char* key;
            const char* shown;
        } shown[] = {{"LABEL_WIDTH", "992.1"},      {"LABEL_HEIGHT", "1650.5"},     {"LABEL_PSTC", "334.85"},
                     {"LABEL_PNOCT", "250.25"},     {"LABEL_COEFFTEMP", "-0.355"}, {"LABEL_TUCNOCT", "46.4"},
                     {"LABEL_MASS", "18.5"},        {"LABEL_MODULEUNITCOST", "189.9"}};
        for (const auto& field : shown)
        {
            EXPECT_EQ(EditorTest::shownText(input(field.key)), field.shown) << field.key;
        }

        m_Dialogs.m_Alerts.clear();
        EditorTest::retype(input("LABEL_PNOCT"), "335");
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_NE(m_Dialogs.m_Alerts[0].find(c.refusal), std::string::npos) << m_Dialogs.m_Alerts[0];
        EXPECT_DOUBLE_EQ(m_Object.getP_noct(), 250.25);
        EXPECT_EQ(EditorTest::shownText(input("LABEL_PNOCT")), "250.25");
        EXPECT_EQ(EditorTest::shownText(input("LABEL_PSTC")), "334.85");
        m_Dialogs.m_Alerts.clear();
        EditorTest::retype(input("LABEL_PSTC"), c.stcTooHigh);
        EXPECT_EQ(m_Dialogs.m_Alerts, std::vector<std::string>{c.stcRefusal});
        EXPECT_DOUBLE_EQ(m_Object.getP_STC(), 334.85);
        m_Editor->m_Tabs->value(m_Editor->m_ModelPage);
        FltkTest::showAndWait(*m_Window);
        TestSupport::writeScreenshot(*m_Window, std::string("pvmodule-editor-values-held-") + c.language);

        m_Dialogs.m_Alerts.clear();
        EditorTest::retype(input("LABEL_PSTC"), c.stcTyped);
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        EXPECT_DOUBLE_EQ(m_Object.getP_STC(), 344.95);
        EXPECT_EQ(EditorTest::shownText(input("LABEL_PSTC")), "344.95");
    }
}

// A field's step gives its display decimals one way for its text and for the
// limits a refusal tells: a step of 0.25 has two decimals, as 0.01 has, and
// 0.5 one. The power at NOCT held at 257.6528136 W is the lower limit of the
// power at STC (992 mm x 1640 mm leave 813.44 W at most): told with the
// decimals it needs up to three beyond the display's, rounded up there,
// 257.65282 beside a field of two decimals, 257.6529 beside one.
TEST_F(PVModuleEditorTest, AStepGivesTheSameDecimalsToTheTextAndToTheLimitsTold)
{
    const struct
    {
        double step;
        const char* shown; // the STC power of 300 W
        const char* told;
    } cases[] = {
        {0.25, "300.00", "The value must lie between 257.65282 and 813.44."},
        {0.01, "300.00", "The value must lie between 257.65282 and 813.44."},
        {0.5, "300.0", "The value must lie between 257.6529 and 813.44."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("step " + std::to_string(c.step));
        m_Object.setWidth(0.992);
        m_Object.setHeight(1.64);
        m_Object.setP_STC(300.0);
        m_Object.setP_noct(257.6528136);
        Fl_Value_Input* stc = input("LABEL_PSTC");
        stc->step(c.step);
        stc->value(0.0); // shown anew with its step
        m_Editor->updateWidgetsFromObject();
        EXPECT_EQ(EditorTest::shownText(stc), c.shown);
        m_Dialogs.m_Alerts.clear();
        EditorTest::retype(stc, "200");
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_NE(m_Dialogs.m_Alerts[0].find(c.told), std::string::npos) << m_Dialogs.m_Alerts[0];
        EXPECT_DOUBLE_EQ(m_Object.getP_STC(), 300.0);
    }
}

// The three dimensions give the module's volume, which its load holds within
// 1000 m3: 100 m x 100 m leave a thickness of at most 1000 / (100 x 100) m =
// 100 mm, and a thicker module is refused as typed, never changed at its next
// load.
TEST_F(PVModuleEditorTest, AModuleKeepsTheVolumeItsLoadHolds)
{
    EditorTest::enter(input("LABEL_WIDTH"), 100000.0);
    EditorTest::enter(input("LABEL_HEIGHT"), 100000.0);
    m_Dialogs.m_Alerts.clear();
    EditorTest::enter(input("LABEL_THICKNESS"), 100000.0);
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_NE(m_Dialogs.m_Alerts[0].find("Thickness (mm): 100000 is refused: the module would take up more than "
                                         "1,000 m\xB3. The value must lie between 0 and 100."),
              std::string::npos)
        << m_Dialogs.m_Alerts[0];
    EXPECT_EQ(m_Object.getThickness(), 0.0);
    m_Dialogs.m_Alerts.clear();
    EditorTest::enter(input("LABEL_THICKNESS"), 100.0);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    EXPECT_NEAR(m_Object.getVolume(), 1000.0, 1e-9);
}

// The shipped SunPower SPR-X21-345 (344.95 W at STC on 1.631 m2, 21.15 % in
// the public module table), its width typed down to 300 mm and left with Tab
// in both languages: refused because it would convert more than half the
// light, with the width it needs at least, P / (0.5 x 1000 W/m2 x height),
// in whole millimetres as the field shows them; the Model tab still shows its
// efficiency, not 73.51 %.
TEST_F(PVModuleEditorTest, TheShippedSunPowerNarrowedTo300MillimetresIsRefused)
{
    const TestSupport::EnglishAfterwards back;
    const C_PVModule sunPower = TestSupport::shippedSample<C_PVModule>("Modules", "SPR-X21-345");
    ASSERT_FALSE(sunPower.getName().empty());
    ASSERT_NEAR(sunPower.getP_STC(), 344.95, 1e-9);
    ASSERT_NEAR(sunPower.getSurface(), 1.631, 0.001);
    const double leastWidth = sunPower.getP_STC() / (0.5 * 1000.0 * sunPower.getHeight()) * 1000.0;
    FltkTest::showAndWait(*m_Window);
    const struct
    {
        const char* language;
        const char* why;
        char decimal; // as the language writes numbers
    } languages[] = {{"English", ": the module would convert more than 50 % of the light it receives. ", '.'},
                     {"Francais", "\xA0: le module convertirait plus de 50 % de la lumi\xE8re qu'il re\xE7oit. ", ','}};
    for (const auto& l : languages)
    {
        const char* const language = l.language;
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(language);
        m_Editor->setLabels();
        m_Object = sunPower;
        m_Editor->updateWidgetsFromObject();
        const std::string efficiency = output("LABEL_STCEFFICIENCY")->getText();
        EXPECT_NEAR(output("LABEL_STCEFFICIENCY")->getValue(), 21.15, 0.02);
        m_Dialogs.m_Alerts.clear();
        Fl_Value_Input* width = input("LABEL_WIDTH");
        m_Editor->m_Tabs->value(m_Editor->m_PhysicalPage);
        Fl::focus(&width->input);
        width->input.position(0, width->input.size());
        FltkTest::pressKeysInWindow(*m_Window, "300\t");
        FltkTest::settle();
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        const std::string& told = m_Dialogs.m_Alerts[0];
        const std::string label = C_CaracterSetConversions::LocalToLatin1(width->label());
        EXPECT_EQ(told.rfind(label, 0), 0u) << told;
        EXPECT_NE(told.find("300"), std::string::npos) << told;
        EXPECT_NE(told.find(l.why), std::string::npos) << told;
        // The least width told to the thousandth of a millimetre, rounded up.
        char least[32];
        std::snprintf(least, sizeof(least), "%.3f", std::ceil(leastWidth * 1000.0) / 1000.0);
        *std::strchr(least, '.') = l.decimal;
        EXPECT_NE(told.find(std::string(least) + " "), std::string::npos) << least << ": " << told;
        EXPECT_TRUE(m_Object == sunPower);
        EXPECT_EQ(Fl::focus(), &width->input) << "the keyboard back in the width";
        m_Editor->m_Tabs->value(m_Editor->m_ModelPage);
        FltkTest::settle();
        EXPECT_EQ(output("LABEL_STCEFFICIENCY")->getText(), efficiency);
        TestSupport::writeScreenshot(*m_Window, std::string("module-editor-narrowed-sunpower-") + language);
    }
}

TEST_F(PVModuleEditorTest, IndicatorsOfRealModulesMatchTheirPublishedValues)
{
    for (const EditorTest::ModuleRecord& record : EditorTest::sampleModules())
    {
        SCOPED_TRACE(record.m_Name);
        m_Object = EditorTest::makeModule(record);
        m_Editor->updateWidgetsFromObject();
        // Efficiency of the file, given to two decimals.
        EXPECT_NEAR(output("LABEL_STCEFFICIENCY")->getValue(), record.m_EfficiencyPercent, 0.005);
        const double fillFactor = record.m_V_pmax * record.m_I_pmax / (record.m_V_oc * record.m_I_sc);
        EXPECT_NEAR(output("LABEL_FORMFACTOR")->getValue(), fillFactor, 1e-12);
        EXPECT_NEAR(output("LABEL_N")->getValue(), 0.84 / fillFactor, 1e-12);
    }
    // Sharp ND-123UJF: 12.404 % shown truncated, fill factor 0.7071.
    m_Object = EditorTest::makeModule(EditorTest::sampleModules().front());
    m_Editor->updateWidgetsFromObject();
    EXPECT_EQ(output("LABEL_STCEFFICIENCY")->getText(), " 12.40");
    EXPECT_EQ(output("LABEL_FORMFACTOR")->getText(), " 0.70");
}

// The cells are part of the module's area, so their efficiency is at least the
// module's, at STC (1000 W/m2) and at NOCT (800 W/m2) alike. Every module the
// program ships, its cells given 90 % of its area (its records carry no cell
// surface).
TEST_F(PVModuleEditorTest, CellsAreAtLeastAsEfficientAsTheModuleOnEveryShippedModule)
{
    const std::vector<C_PVModule> modules = TestSupport::shippedSamples<C_PVModule>("Modules");
    ASSERT_GT(modules.size(), 10u);
    for (const C_PVModule& module : modules)
    {
        SCOPED_TRACE(module.getName());
        ASSERT_GT(module.getSurface(), 0.0);
        ASSERT_GT(module.getCellsCount(), 0);
        ASSERT_GT(module.getP_noct(), 0.0);
        m_Object = module;
        m_Object.setCellSurface(0.9 * module.getSurface() / module.getCellsCount());
        m_Editor->updateWidgetsFromObject();
        const double moduleSTC = output("LABEL_STCEFFICIENCY")->getValue();
        const double moduleNOCT = output("LABEL_NOCTEFFICIENCY")->getValue();
        const double cellsSTC = output("LABEL_CELLEFFICIENCYSTC")->getValue();
        const double cellsNOCT = output("LABEL_CELLEFFICIENCYNOCT")->getValue();
        EXPECT_GT(moduleSTC, 0.0);
        EXPECT_GE(cellsSTC, moduleSTC);
        EXPECT_GE(cellsNOCT, moduleNOCT);
        // Cells of 90 % of the area: each efficiency of the cells is the
        // module's divided by 0.9.
        EXPECT_NEAR(cellsSTC, moduleSTC / 0.9, 1e-9 * cellsSTC);
        EXPECT_NEAR(cellsNOCT, moduleNOCT / 0.9, 1e-9 * cellsNOCT);
    }
    // By hand: 210 W at NOCT on 60 cells of 244 cm2 (1.464 m2) under 800 W/m2:
    // 210 / (800 x 1.464) = 17.930 %; at STC 284.8 W / (1000 x 1.464) = 19.454 %,
    // both shown cut to two decimals.
    m_Object = EditorTest::makeModule(EditorTest::sampleModules()[3]);
    m_Object.setCellsCount(60);
    m_Object.setCellSurface(0.0244);
    m_Object.setP_noct(210.0);
    m_Editor->updateWidgetsFromObject();
    EXPECT_EQ(output("LABEL_CELLEFFICIENCYNOCT")->getText(), " 17.93");
    EXPECT_EQ(output("LABEL_CELLEFFICIENCYSTC")->getText(), " 19.45");
    EXPECT_EQ(m_Object.getP_STC(), 284.8);
}

// A figure divided by 0 has no value: its text is empty, never the model's
// guard (0, or -1 for the packing ratio).
TEST_F(PVModuleEditorTest, DivisionsByZeroShowNothing)
{
    // Surface 0 (a new module, 0 mm x 0 mm) with every power and the cells given.
    EditorTest::enter(input("LABEL_PSTC"), 250.0);
    EditorTest::enter(input("LABEL_PNOCT"), 180.0);
    EditorTest::enter(input("LABEL_NBCELLS"), 60.0);
    EditorTest::enter(input("LABEL_SURFCELL"), 243.4);
    EXPECT_EQ(output("LABEL_SURFMODULE")->getText(), " 0.000");
    EXPECT_EQ(output("LABEL_STCEFFICIENCY")->getText(), "");
    EXPECT_EQ(output("LABEL_NOCTEFFICIENCY")->getText(), "");
    EXPECT_EQ(output("LABEL_COEFFFOISONEMENT")->getText(), "");
    // 250 W on 60 x 243.4 cm2 = 1.4604 m2: 250 / 1460.4 = 17.11 %.
    EXPECT_EQ(output("LABEL_CELLEFFICIENCYSTC")->getText(), " 17.11");
    // Peak power 0 (the NOCT power, which cannot exceed it, not given): no
    // cost per watt, installed or not.
    EditorTest::enter(input("LABEL_WIDTH"), 1000.0);
    EditorTest::enter(input("LABEL_HEIGHT"), 1600.0);
    EditorTest::enter(input("LABEL_MODULEUNITCOST"), 120.0);
    EditorTest::clear(input("LABEL_PNOCT"));
    EditorTest::enter(input("LABEL_PSTC"), 0.0);
    ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    EXPECT_EQ(output("LABEL_INSTALLEDUNITCOST")->getText(), "");
    EXPECT_EQ(output("LABEL_MODULECOSTEUROWC")->getText(), "");
    EXPECT_EQ(output("LABEL_STCEFFICIENCY")->getText(), " 0.00");
    // A NOCT current of 0: no voltage at NOCT.
    EditorTest::enter(input("LABEL_IPNOCT"), 0.0);
    EXPECT_EQ(output("LABEL_VPNOCT")->getText(), "");
}

TEST_F(PVModuleEditorTest, LockDimsEveryWidgetAndHidesTheFileButtons)
{
    m_Editor->lockEdition();
    int widgets = 0;
    for (int p = 0; p < m_Editor->m_Tabs->children(); ++p)
    {
        auto* page = static_cast<Fl_Group*>(m_Editor->m_Tabs->child(p));
        for (int i = 0; i < page->children(); ++i, ++widgets)
            EXPECT_TRUE(EditorTest::locked(page->child(i)));
    }
    EXPECT_EQ(widgets, 6 + 12 + 8 + 5 + 7);
    EXPECT_FALSE(m_Editor->m_SaveButton->visible());
    EXPECT_FALSE(m_Editor->m_LoadButton->visible());
    EXPECT_FALSE(m_Editor->m_CurrentCoefficientInput->visible());
    m_Editor->unlockEdition();
    EXPECT_TRUE(m_Editor->m_NameInput->active());
    EXPECT_TRUE(m_Editor->m_SaveButton->visible());
}

TEST_F(PVModuleEditorTest, NameKeepsItsCaretAndIsStoredInWindows1252)
{
    m_Editor->m_NameInput->value("");
    FltkTest::type(m_Editor->m_NameInput, "Mod");
    EXPECT_EQ(m_Object.getName(), "Mod");
    EXPECT_EQ(m_Editor->m_NameInput->position(), 3);
    m_Editor->m_NameInput->value("Module \xC3\xA9t\xC3\xA9");
    m_Editor->m_NameInput->do_callback();
    EXPECT_EQ(m_Object.getName(), "Module \xE9t\xE9");
    m_Editor->updateWidgetsFromObject();
    EXPECT_EQ(m_Editor->m_NameInput->position(), 1);
}

// A comment typed with characters the program's texts cannot hold
// (Windows-1252 lacks the sun and the emoji) is refused in the designer's
// language, naming them: the module keeps its comment, never one with "?".
// A name typed key by key loses only the key refused, its caret kept there.
TEST_F(PVModuleEditorTest, TextsWithCharactersTheProgramCannotKeepAreRefusedInBothLanguages)
{
    const struct
    {
        const char* language;
        std::string told;
    } languages[] = {
        {"English", "Comments: the text entered is refused, Orventa cannot keep its characters U+2600, U+1F31E: its texts "
                    "hold the letters of Western European languages only (Windows-1252) and no control characters. "
                    "The previous text is kept."},
        {"Francais", "Commentaires\xA0: le texte saisi est refus\xE9, Orventa ne peut pas garder ses caract\xE8res "
                     "U+2600, U+1F31E\xA0: ses textes ne contiennent que les lettres des langues d'Europe de l'Ouest "
                     "(Windows-1252) et aucun caract\xE8re de contr\xF4le. Le texte pr\xE9" "c\xE9" "dent est "
                     "conserv\xE9."},
    };
    FltkTest::showAndWait(*m_Window);
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(std::string(l.language));
        m_Object.setComment("Toit sud\r\n30\xB0");
        m_Object.setName("Soleira");
        m_Editor->updateWidgetsFromObject();
        m_Dialogs.m_Alerts.clear();

        m_Editor->m_CommentsInput->value("Toit sud \xE2\x98\x80\n30\xC2\xB0 \xF0\x9F\x8C\x9E");
        m_Editor->m_CommentsInput->do_callback();
        EXPECT_EQ(m_Object.getComment(), "Toit sud\r\n30\xB0");
        EXPECT_EQ(std::string(m_Editor->m_CommentsInput->value()), "Toit sud\n30\xC2\xB0");
        EXPECT_EQ(m_Dialogs.m_Alerts, std::vector<std::string>{l.told});

        // Letters and signs that Windows-1252 holds are kept, every one.
        m_Editor->m_CommentsInput->value("\xC5\x92uvre \xE2\x80\x94 5 \xE2\x82\xAC");
        m_Editor->m_CommentsInput->do_callback();
        EXPECT_EQ(m_Object.getComment(), "\x8Cuvre \x97 5 \x80");
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);

        // The name, typed key by key.
        Fl::focus(m_Editor->m_NameInput);
        m_Editor->m_NameInput->position(3);
        FltkTest::pressKeyInWindow(*m_Window, 0, "\xC5\x82"); // "l" with a stroke
        EXPECT_EQ(m_Object.getName(), "Soleira");
        EXPECT_EQ(m_Editor->m_NameInput->position(), 3);
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 2u);
        FltkTest::pressKeyInWindow(*m_Window, 'l', "l");
        EXPECT_EQ(m_Object.getName(), "Solleira");
    }
}

// A comment pasted with a control character (U+0001, copied from another
// program), which no XML file can hold, is refused as a letter Windows-1252
// lacks is, named in the designer's language: the module keeps its comment,
// and its file stays readable by any XML reader.
TEST_F(PVModuleEditorTest, ACommentPastedWithAControlCharacterIsRefusedAndNamed)
{
    const struct
    {
        const char* language;
        std::string told;
    } languages[] = {
        {"English", "Comments: the text entered is refused, Orventa cannot keep its character U+0001: its texts hold "
                    "the letters of Western European languages only (Windows-1252) and no control characters. The "
                    "previous text is kept."},
        {"Francais", "Commentaires\xA0: le texte saisi est refus\xE9, Orventa ne peut pas garder son caract\xE8re "
                     "U+0001\xA0: ses textes ne contiennent que les lettres des langues d'Europe de l'Ouest "
                     "(Windows-1252) et aucun caract\xE8re de contr\xF4le. Le texte pr\xE9" "c\xE9" "dent est "
                     "conserv\xE9."},
    };
    const TestSupport::EnglishAfterwards back;
    FltkTest::showAndWait(*m_Window);
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(std::string(l.language));
        m_Object.setComment("Toit sud");
        m_Editor->updateWidgetsFromObject();
        m_Dialogs.m_Alerts.clear();
        Fl::focus(m_Editor->m_CommentsInput);
        m_Editor->m_CommentsInput->position(m_Editor->m_CommentsInput->size());
        TestSupport::copyText(" \x01orient\xC3\xA9", false);
        FltkTest::pressKeysInWindow(*m_Window, "\x16\t");
        FltkTest::settle();
        EXPECT_EQ(std::string(m_Editor->m_CommentsInput->value()), "Toit sud");
        EXPECT_EQ(m_Object.getComment(), "Toit sud");
        EXPECT_EQ(m_Dialogs.m_Alerts, std::vector<std::string>{l.told});
    }
}

TEST_F(PVModuleEditorTest, Screenshots)
{
    m_Object = EditorTest::makeModule(EditorTest::sampleModules()[3]);
    m_Object.setCellSurface(0.0244);
    m_Object.setUnitCost(120.0);
    m_Object.setP_noct(210.0);
    m_Object.setI_P_noct(7.2);
    m_Editor->updateWidgetsFromObject();
    EditorTest::expectEveryPage(*m_Window, *m_Editor, "pvmodule-editor",
                                {{{m_Editor->m_NameInput, C_CaracterSetConversions::Latin1ToLocal(m_Object.getName())}}});
    // In French, where the texts are longer.
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage("Francais");
    EditorTest::expectEveryPage(*m_Window, *m_Editor, "pvmodule-editor-fr",
                                {{{m_Editor->m_NameInput, C_CaracterSetConversions::Latin1ToLocal(m_Object.getName())}}});
}

// The public records of the shipped modules give no mass, no thickness and
// no area of their cells: every shipped module shows those fields empty,
// never 0 kg nor 0 mm, and the figures the cells' area makes (their share of
// the module's area, their efficiencies) empty too; its width, height and
// cells, which the records give, are shown.
TEST_F(PVModuleEditorTest, AShippedModuleShowsEmptyTheValuesItsRecordDoesNotGive)
{
    const std::vector<C_PVModule> modules = TestSupport::shippedSamples<C_PVModule>("Modules");
    ASSERT_EQ(modules.size(), 40u);
    for (const C_PVModule& module : modules)
    {
        SCOPED_TRACE(module.getName());
        m_Object = module;
        m_Editor->updateWidgetsFromObject();
        for (const char* key : {"LABEL_THICKNESS", "LABEL_MASS", "LABEL_SURFCELL"})
            EXPECT_EQ(EditorTest::shownText(input(key)), "") << key;
        for (const char* key : {"LABEL_WIDTH", "LABEL_HEIGHT", "LABEL_NBCELLS"})
            EXPECT_NE(EditorTest::shownText(input(key)), "") << key;
        for (const char* key : {"LABEL_COEFFFOISONEMENT", "LABEL_CELLEFFICIENCYSTC", "LABEL_CELLEFFICIENCYNOCT"})
            EXPECT_EQ(output(key)->getText(), "") << key;
    }
    m_Editor->m_Tabs->value(m_Editor->m_PhysicalPage);
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "pvmodule-editor-shipped-physical");
}

class PVModuleSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<C_PVModule> modules;
        for (const EditorTest::ModuleRecord& record : EditorTest::sampleModules())
            modules.push_back(EditorTest::makeModule(record));
        C_PVModule unknown; // a new module: peak power -1, not given
        unknown.setName("Unknown module");
        modules.push_back(unknown);
        EditorTest::writeBundle(m_Environment.folderOf("Modules"), modules);
        m_Window = EditorTest::openWindow(775, 445, "PV modules");
        m_Selector = new C_PVModuleSelectorIhm();
        m_Window->end();
    }
    void filter(bool minimum, double minValue, bool maximum, double maxValue)
    {
        m_Selector->m_MinValueInput->value(minValue);
        m_Selector->m_MaxValueInput->value(maxValue);
        m_Selector->m_MinValueFilterButton->value(minimum ? 1 : 0);
        m_Selector->m_MaxValueFilterButton->value(maximum ? 1 : 0);
        m_Selector->m_MaxValueFilterButton->do_callback();
    }
    std::vector<std::string> lines() const
    {
        std::vector<std::string> texts;
        for (int i = 1; i <= m_Selector->m_ObjectsBrowser->size(); ++i)
            texts.push_back(m_Selector->m_ObjectsBrowser->getItemText(i));
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    EditorTest::Environment m_Environment;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_PVModuleSelectorIhm* m_Selector = nullptr;
};

TEST_F(PVModuleSelectorTest, PeakPowerRangeKeepsTheModulesBetweenItsBounds)
{
    struct Case
    {
        bool m_Minimum;
        double m_Min;
        bool m_Maximum;
        double m_Max;
        std::vector<std::string> m_Listed; // sorted
    };
    const std::string sharp = "Sharp ND-123UJF", yingli = "Yingli Energy (China) YL260P-29b",
                      canadian = "Canadian Solar CS6P-260P", jinko = "Jinko Solar JKM285M-60",
                      ja = "JA Solar Holding JAM6(k)-60-300/PR", lg = "LG Electronics LG300N1C-G4",
                      unknown = "Unknown module";
    const Case cases[] = {
        {false, 0, false, 0, {canadian, ja, jinko, lg, sharp, unknown, yingli}},
        {true, 250, true, 300, {canadian, jinko, yingli}},
        {true, 300, false, 0, {ja, lg}},
        {false, 0, true, 200, {sharp}}, // the module not given (-1) is hidden
        {true, 260.05, true, 260.05, {yingli}},
        {true, 300, true, 250, {}},
    };
    for (const Case& c : cases)
    {
        filter(c.m_Minimum, c.m_Min, c.m_Maximum, c.m_Max);
        EXPECT_EQ(lines(), c.m_Listed) << c.m_Min << " " << c.m_Max;
        EXPECT_EQ(m_Selector->m_MinValueInput->active() != 0, c.m_Minimum);
        EXPECT_EQ(m_Selector->m_MaxValueInput->active() != 0, c.m_Maximum);
    }
}

TEST_F(PVModuleSelectorTest, HidingTheShownModuleHidesTheEditorAndSelectingResetsTheFilters)
{
    m_Selector->m_ObjectsBrowser->select(1);
    m_Selector->m_ObjectsBrowser->do_callback();
    EXPECT_TRUE(m_Selector->m_ObjectIhm->visible());
    filter(true, 300, true, 250);
    EXPECT_FALSE(m_Selector->m_ObjectIhm->visible());
    EXPECT_EQ(m_Selector->m_ObjectsBrowser->value(), 0);

    const C_PVModule jinko = EditorTest::makeModule(EditorTest::sampleModules()[3]);
    m_Selector->selectObject(jinko);
    EXPECT_EQ(m_Selector->m_MinValueFilterButton->value(), 0);
    EXPECT_EQ(m_Selector->m_MaxValueFilterButton->value(), 0);
    EXPECT_FALSE(m_Selector->m_MinValueInput->active());
    EXPECT_EQ(m_Selector->m_ObjectsBrowser->size(), 7);
    EXPECT_EQ(m_Selector->m_ObjectsBrowser->getItemText(m_Selector->m_ObjectsBrowser->value()), jinko.getName());
    // The input keeps its number for the next time.
    EXPECT_DOUBLE_EQ(m_Selector->m_MinValueInput->value(), 300.0);
}

TEST_F(PVModuleSelectorTest, TheChosenModuleShowsInTheEditorAndEveryTextFits)
{
    filter(true, 250, true, 310);
    m_Selector->m_ObjectsBrowser->select(2);
    m_Selector->m_ObjectsBrowser->do_callback();
    FltkTest::showAndWait(*m_Window);
    EXPECT_EQ(m_Selector->m_ObjectIhm->m_NameInput->getValue(), m_Selector->m_ObjectsBrowser->getItemText(2));
    EXPECT_TRUE(m_Selector->m_ObjectIhm->m_NameInput->visible_r());
    EXPECT_TRUE(TestSupport::shows(*m_Window, {}));
    TestSupport::writeScreenshot(*m_Window, "pvmodule-selector");
}
} // namespace
