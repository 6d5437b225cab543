// Values typed key by key into the editors of the equipment, the economics
// and the needs, then Return: a value outside the physical range of its
// quantity (a period of thousands of years, an efficiency above 100 %) is
// refused once, with a message naming the field and its range in the user's
// language, and the object keeps the value it had before the designer began
// typing; a minus sign stays as typed, and a quantity that cannot be
// negative refuses the number by its range, never made positive.
// Large values in range, and counts, show whole in their fields.
#include "EditorTestSupport.h"

#include "catalogue/LoadNotes.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_CaracterSetConversions.h"
#include "model/pv/C_ElectricalDevice.h"
#include "screens/editors/C_BatteryIhm.h"
#include "screens/editors/C_EconomicParametersIhm.h"
#include "screens/editors/C_ElectricalDeviceIhm.h"
#include "screens/editors/C_HVConverterIhm.h"
#include "screens/editors/C_InverterIhm.h"
#include "screens/editors/C_PVModuleIhm.h"
#include "screens/editors/C_RegulatorIhm.h"
#include "screens/generic/TypedRanges.h"
#include "support/EnglishAfterwards.h"
#include "support/LabelFit.h"

#include <cmath>
#include <functional>
#include <limits>

namespace
{
template <class T>
struct TypedCase
{
    const char* name;
    std::function<Fl_Value_Input*(Fl_Window&)> field;
    std::function<double(const T&)> held;
    const char* keys;   // typed over the whole text, then Return
    double kept;        // the value held after Return; NaN: the value held before the keys
    std::size_t alerts; // one per value refused
    const char* english;
    const char* french;
};

// The editor's value field whose label is the text of key.
template <class Editor>
std::function<Fl_Value_Input*(Fl_Window&)> labelled(Editor*& editor, const char* key)
{
    return [&editor, key](Fl_Window&) { return EditorTest::widgetOf<Fl_Value_Input>(*editor, key); };
}

// Runs each case in both languages on a new editor showing a copy of object.
template <class Editor, class T>
void typeEachCase(const T& object, Editor*& editor, const std::vector<TypedCase<T>>& cases, int width = 400,
                  int height = 425)
{
    EditorTest::Environment environment;
    TestSupport::ScriptedUserDialogs dialogs;
    for (const char* language : {"English", "Francais"})
        for (const TypedCase<T>& c : cases)
        {
            SCOPED_TRACE(std::string(language) + ", " + c.name);
            I_StringsLocalizer::setLanguage(language);
            auto window = EditorTest::openWindow(width, height, "Editor");
            editor = new Editor();
            window->end();
            T edited(object);
            editor->setObject(&edited);
            editor->unlockEdition();
            Fl_Value_Input* field = c.field(*window);
            ASSERT_NE(field, nullptr);
            dialogs.m_Alerts.clear();
            const double before = c.held(edited);
            EditorTest::retype(field, c.keys);

            EXPECT_DOUBLE_EQ(c.held(edited), std::isnan(c.kept) ? before : c.kept);
            ASSERT_EQ(dialogs.m_Alerts.size(), c.alerts);
            const std::string label = C_CaracterSetConversions::LocalToLatin1(field->label());
            for (const std::string& alert : dialogs.m_Alerts)
            {
                EXPECT_EQ(alert.rfind(label, 0), 0u) << "names the field: " << alert;
                EXPECT_NE(alert.find(std::string(language) == "English" ? c.english : c.french), std::string::npos)
                    << alert;
            }
            window.reset();
        }
    I_StringsLocalizer::setLanguage("English");
}

// The limits grouped by thousands as each language writes figures: English
// from 1,000 with commas, French from 10 000 with no-break spaces.
const char* const PERCENT_EN = "must lie between 0 and 100";
const char* const PERCENT_FR = "comprise entre 0 et 100";
const char* const YEARS_EN = "must lie between 0 and 100";
const char* const YEARS_FR = "comprise entre 0 et 100";

const double BEFORE = std::numeric_limits<double>::quiet_NaN();

TEST(TypedValueRanges, BatteryValuesOutsideTheirRangeAreRefused)
{
    C_BatteryIhm* editor = nullptr;
    C_Battery battery;
    battery.setNumberOfCycles(1500.0);
    battery.setLifeTime(12.0);
    typeEachCase<C_BatteryIhm, C_Battery>(
        battery, editor,
        {// "50" on the way to "500" is never taken.
         {"a lifetime of 500 years", labelled(editor, "LABEL_LIFETIME"),
          [](const C_Battery& b) { return b.getLifeTime(); }, "500", BEFORE, 1, YEARS_EN, YEARS_FR},
         {"no cycle", labelled(editor, "LABEL_NUMBEROFCYCLES"),
          [](const C_Battery& b) { return b.getNumberOfCycles(); }, "0", BEFORE, 1,
          "must lie between 1 and 100,000", "comprise entre 1 et 100\xA0" "000"},
         // A minus is kept as typed: the value is refused, never made positive.
         {"a negative mass", labelled(editor, "LABEL_MASS"), [](const C_Battery& b) { return b.getMass(); }, "-3",
          BEFORE, 1, "must lie between 0 and", "comprise entre 0 et"},
         // Shown in litres: the range too.
         {"a volume of 2000 m3", labelled(editor, "LABEL_VOLUME"), [](const C_Battery& b) { return b.getVolume(); },
          "2000000", BEFORE, 1, "must lie between 0 and 1,000,000", "comprise entre 0 et 1\xA0" "000\xA0" "000"},
         {"an element of 0 V", labelled(editor, "LABEL_TENSIONPERELEMENT"),
          [](const C_Battery& b) { return b.getTensionPerElement(); }, "0", BEFORE, 1,
          "must be greater than 0 and at most 10,000", "sup\xE9rieure \xE0 0 et au plus \xE9gale \xE0 10\xA0" "000"}});
}

TEST(TypedValueRanges, ModuleInverterRegulatorAndConverterValuesOutsideTheirRangeAreRefused)
{
    C_PVModuleIhm* module = nullptr;
    typeEachCase<C_PVModuleIhm, C_PVModule>(
        C_PVModule(), module,
        {{"a module of 2000 V", labelled(module, "LABEL_V0C"), [](const C_PVModule& m) { return m.getV_oc(); },
          "2000", BEFORE, 1, "at most 1,500", "au plus \xE9gale \xE0 1500"},
         {"-50 %/K", labelled(module, "LABEL_COEFFTEMP"),
          [](const C_PVModule& m) { return m.getTemperatureCoefficient(); }, "-50", BEFORE, 1,
          "must lie between -1 and 1", "comprise entre -1 et 1"},
         {"-0.4 %/K, a coefficient that may be negative", labelled(module, "LABEL_COEFFTEMP"),
          [](const C_PVModule& m) { return m.getTemperatureCoefficient(); }, "-0.4", -0.4, 0, "", ""},
         // Shown in percent: 150 % of the power guaranteed.
         {"a guarantee of 150 %", labelled(module, "LABEL_PERFORMANCEGUARANTEE"),
          [](const C_PVModule& m) { return m.getConstructorPerformanceGuarantee(); }, "150", BEFORE, 1, PERCENT_EN,
          PERCENT_FR}});

    C_InverterIhm* inverter = nullptr;
    typeEachCase<C_InverterIhm, C_Inverter>(
        C_Inverter(), inverter,
        {{"an efficiency of 150 %", labelled(inverter, "LABEL_MAXIMALEFFICIENCY"),
          [](const C_Inverter& i) { return i.getMaximumEfficiency(); }, "150", BEFORE, 1, PERCENT_EN, PERCENT_FR}});

    C_RegulatorIhm* regulator = nullptr;
    typeEachCase<C_RegulatorIhm, C_Regulator>(
        C_Regulator(), regulator,
        // A new regulator's voltage is not given (-1): it stays so.
        {{"0 V", labelled(regulator, "LABEL_NOMINALVOLTAGEINPUT"),
          [](const C_Regulator& r) { return r.getNominalVoltage(); }, "0", -1.0, 1,
          "must be greater than 0 and at most 10,000", "sup\xE9rieure \xE0 0 et au plus \xE9gale \xE0 10\xA0" "000"}});

    C_HVConverterIhm* converter = nullptr;
    typeEachCase<C_HVConverterIhm, C_HVConverter>(
        C_HVConverter(), converter,
        {{"an efficiency of 101 %", labelled(converter, "LABEL_EFFICIENCY"),
          [](const C_HVConverter& h) { return h.getEfficiency(); }, "101", BEFORE, 1, PERCENT_EN, PERCENT_FR}});
}

TEST(TypedValueRanges, EconomicsAndDeviceValuesOutsideTheirRangeAreRefused)
{
    C_EconomicParametersIhm* economics = nullptr;
    C_EconomicParameters parameters;
    const auto member = [&economics](Widget<Fl_Value_Input>* C_EconomicParametersIhm::*input) {
        return [&economics, input](Fl_Window&) -> Fl_Value_Input* { return economics->*input; };
    };
    typeEachCase<C_EconomicParametersIhm, C_EconomicParameters>(
        parameters, economics,
        {// Refused once, at Return: "50" and "500" on the way are never judged.
         {"a study of 5000 years", member(&C_EconomicParametersIhm::m_DureeAmortissmentInput),
          [](const C_EconomicParameters& e) { return e.getDureeAmortissment(); }, "5000", BEFORE, 1,
          "must lie between 1 and 100", "comprise entre 1 et 100"},
         {"a VAT of 150 %", member(&C_EconomicParametersIhm::m_TauxTVAInput),
          [](const C_EconomicParameters& e) { return e.getTauxTVA(); }, "150", BEFORE, 1, PERCENT_EN, PERCENT_FR},
         {"a price of 2000 a kWh", member(&C_EconomicParametersIhm::m_PrixVenteACInput),
          [](const C_EconomicParameters& e) { return e.getPrixVenteAC(); }, "2000", BEFORE, 1,
          "must lie between 0 and 1,000", "comprise entre 0 et 1000"},
         {"a negative price", member(&C_EconomicParametersIhm::m_PrixVenteACInput),
          [](const C_EconomicParameters& e) { return e.getPrixVenteAC(); }, "-0.2", BEFORE, 1,
          "must lie between 0 and 1,000", "comprise entre 0 et 1000"},
         // An amount of money, as a load of the economics bounds it.
         {"a loan of 5,000,000,000", member(&C_EconomicParametersIhm::m_MontantEmpruntInput),
          [](const C_EconomicParameters& e) { return e.getMontantEmprunt(); }, "5000000000", BEFORE, 1,
          "must lie between 0 and 1,000,000,000", "comprise entre 0 et 1\xA0" "000\xA0" "000\xA0" "000"},
         {"a loan of 1,000,000,000", member(&C_EconomicParametersIhm::m_MontantEmpruntInput),
          [](const C_EconomicParameters& e) { return e.getMontantEmprunt(); }, "1000000000", 1e9, 0, "", ""}},
        450, 565);

    C_ElectricalDeviceIhm* device = nullptr;
    typeEachCase<C_ElectricalDeviceIhm, C_ElectricalDevice>(
        C_ElectricalDevice(), device,
        {{"a power of 20 MW", [&device](Fl_Window&) -> Fl_Value_Input* { return device->m_MaxPowerInput; },
          [](const C_ElectricalDevice& d) { return d.getMaxPower(); }, "20000000", BEFORE, 1,
          "must lie between 0 and 10,000,000", "comprise entre 0 et 10\xA0" "000\xA0" "000"},
         {"a negative power", [&device](Fl_Window&) -> Fl_Value_Input* { return device->m_MaxPowerInput; },
          [](const C_ElectricalDevice& d) { return d.getMaxPower(); }, "-60", BEFORE, 1,
          "must lie between 0 and 10,000,000", "comprise entre 0 et 10\xA0" "000\xA0" "000"}},
        400, 400);
}

// Each entry of the table of values that an editor shows: the greatest value
// its load keeps, typed into the field under the entry's label, is taken,
// and just beyond it is refused; saved, the object reads back unchanged,
// without a value taken at a limit. So that a range written once holds both
// what is typed and what is loaded.
template <class Editor, class T>
void expectTypedAsLoaded(const std::vector<const C_ValueField*>& entries, int width, int height)
{
    EditorTest::Environment environment;
    TestSupport::ScriptedUserDialogs dialogs;
    TestSupport::TemporaryDirectory folder;
    auto window = EditorTest::openWindow(width, height, "Editor");
    auto* editor = new Editor();
    window->end();
    T edited;
    editor->setObject(&edited);
    editor->unlockEdition();
    for (const C_ValueField* entry : entries)
    {
        SCOPED_TRACE(entry->m_LabelKey);
        Fl_Value_Input* field = EditorTest::widgetOf<Fl_Value_Input>(*editor, entry->m_LabelKey);
        ASSERT_NE(field, nullptr);
        const double greatest = entry->m_Range.m_High * entry->m_ShownScale;
        dialogs.m_Alerts.clear();
        EditorTest::enter(field, greatest * 1.01);
        EXPECT_EQ(dialogs.m_Alerts.size(), 1u) << "beyond what a load keeps";
        dialogs.m_Alerts.clear();
        EditorTest::enter(field, greatest);
        EXPECT_TRUE(dialogs.m_Alerts.empty()) << dialogs.m_Alerts.front();
        EXPECT_NEAR(field->value(), greatest, 1e-12 * greatest);
    }
    const std::string path = folder.file("greatest.xml");
    edited.saveToFile(path);
    LoadNotes::take();
    T read;
    read.loadFromFile(path);
    EXPECT_EQ(LoadNotes::take(), "") << "no value taken at a limit";
    EXPECT_TRUE(read == edited);
}

TEST(TypedValueRanges, EconomicsTakeAsTypedWhatTheirLoadKeeps)
{
    using namespace ValueFields;
    // The loan's repayment period is not shown.
    expectTypedAsLoaded<C_EconomicParametersIhm, C_EconomicParameters>(
        {&ECONOMICS_INFLATION, &ECONOMICS_DISCOUNT, &ECONOMICS_LOAN_RATE, &ECONOMICS_LOAN, &ECONOMICS_STUDY,
         &ECONOMICS_VAT, &ECONOMICS_MCO, &ECONOMICS_AIDE_REGION, &ECONOMICS_AIDE_DEPARTEMENT, &ECONOMICS_AIDE_ADEME,
         &ECONOMICS_AIDE_UE, &ECONOMICS_PRIX_ACHAT_AC, &ECONOMICS_PRIX_ACHAT_ACHC, &ECONOMICS_PRIX_ACHAT_DC,
         &ECONOMICS_PRIX_VENTE_AC, &ECONOMICS_PRIX_VENTE_DC, &ECONOMICS_CABLES, &ECONOMICS_ELECTRIC_BOX,
         &ECONOMICS_PROTECTIONS, &ECONOMICS_STRUCTURE, &ECONOMICS_INSTALLATION, &ECONOMICS_OTHER},
        450, 565);
}

TEST(TypedValueRanges, ModulesTakeAsTypedWhatTheirLoadKeeps)
{
    using namespace ValueFields;
    // The dimensions first: the powers then stay within what the area gives.
    // The thickness is held to the volume the width and height leave it (the
    // module editor's tests).
    expectTypedAsLoaded<C_PVModuleIhm, C_PVModule>(
        {&MODULE_WIDTH, &MODULE_HEIGHT, &MODULE_PHYSICAL.m_Mass, &MODULE_P_STC, &MODULE_P_NOCT,
         &MODULE_V_OC, &MODULE_I_SC, &MODULE_V_PMAX, &MODULE_I_PMAX, &MODULE_I_P_NOCT, &MODULE_T_UC,
         &MODULE_TEMPERATURE_COEFFICIENT, &MODULE_CELLS_COUNT, &MODULE_CELL_SURFACE, &MODULE_GUARANTEE,
         &MODULE_GUARANTEE_TIME, &MODULE_SURFACIC_INSTALLATION_COST, &MODULE_UNIT_COST, &MODULE_PHYSICAL.m_LifeTime},
        400, 425);
}

TEST(TypedValueRanges, InvertersRegulatorsAndConvertersTakeAsTypedWhatTheirLoadKeeps)
{
    using namespace ValueFields;
    expectTypedAsLoaded<C_InverterIhm, C_Inverter>(
        {&INVERTER_NOMINAL_POWER, &INVERTER_MAXIMAL_POWER, &INVERTER_MINIMUM_VOLTAGE, &INVERTER_MAXIMUM_VOLTAGE,
         &INVERTER_NOMINAL_VOLTAGE, &INVERTER_MAXIMUM_CURRENT, &INVERTER_CONNECTORS, &INVERTER_MAXIMUM_EFFICIENCY,
         &INVERTER_EUROPEAN_EFFICIENCY, &INVERTER_PHYSICAL.m_Mass, &INVERTER_UNIT_COST, &INVERTER_PHYSICAL.m_LifeTime},
        400, 425);
    expectTypedAsLoaded<C_RegulatorIhm, C_Regulator>(
        {&REGULATOR_VOLTAGE, &REGULATOR_CURRENT, &REGULATOR_PHYSICAL.m_UnitCost, &REGULATOR_PHYSICAL.m_LifeTime,
         &REGULATOR_PHYSICAL.m_InstallationCost},
        400, 425);
    expectTypedAsLoaded<C_HVConverterIhm, C_HVConverter>(
        {&HV_NOMINAL_POWER, &HV_PRIMARY_VOLTAGE, &HV_SECONDARY_VOLTAGE, &HV_VOLTAGE_VARIATION, &HV_EFFICIENCY,
         &HV_OPEN_LOOP_LOSSES, &HV_CLOSE_LOOP_LOSSES, &HV_IMPEDANCE, &HV_PHYSICAL.m_UnitCost,
         &HV_PHYSICAL.m_InstallationCost},
        400, 425);
}

// Every value field of an editor reads its range, label and scale from its
// entry in the one table of values, the entry its load bounds the value to.
template <class Editor>
void expectEditorFieldsFromTheTable(int width, int height)
{
    EditorTest::Environment environment;
    auto window = EditorTest::openWindow(width, height, "Editor");
    auto* editor = new Editor();
    window->end();
    EditorTest::expectEveryFieldFromTheTable(EditorTest::valueInputsOf(*editor), editor->valueFields(),
                                             [editor](const C_ValueField& entry) {
                                                 return entry.m_LabelFile != nullptr &&
                                                                std::string(entry.m_LabelFile) == "ValueRanges.xml"
                                                            ? TypedRanges::tableName(entry)
                                                            : editor->getString(entry.m_LabelKey);
                                             });
}

TEST(TypedValueRanges, EveryValueFieldOfTheEquipmentAndDeviceEditorsIsAnEntryOfTheTable)
{
    const std::pair<const char*, std::function<void()>> editors[] = {
        {"battery", [] { expectEditorFieldsFromTheTable<C_BatteryIhm>(400, 425); }},
        {"module", [] { expectEditorFieldsFromTheTable<C_PVModuleIhm>(400, 425); }},
        {"inverter", [] { expectEditorFieldsFromTheTable<C_InverterIhm>(400, 425); }},
        {"regulator", [] { expectEditorFieldsFromTheTable<C_RegulatorIhm>(400, 425); }},
        {"HV converter", [] { expectEditorFieldsFromTheTable<C_HVConverterIhm>(400, 425); }},
        {"device", [] { expectEditorFieldsFromTheTable<C_ElectricalDeviceIhm>(400, 400); }}};
    for (const auto& editor : editors)
    {
        SCOPED_TRACE(editor.first);
        editor.second();
    }
}

TEST(TypedValueRanges, BatteriesTakeAsTypedWhatTheirLoadKeeps)
{
    using namespace ValueFields;
    expectTypedAsLoaded<C_BatteryIhm, C_Battery>(
        {&BATTERY_VOLTAGE, &BATTERY_CAPACITY, &BATTERY_FARADIC_EFFICIENCY, &BATTERY_UNLOAD_DEEPNESS,
         &BATTERY_MONTHLY_SELF_LOSSES, &BATTERY_CYCLES, &BATTERY_PHYSICAL.m_Volume, &BATTERY_PHYSICAL.m_Mass,
         &BATTERY_PHYSICAL.m_UnitCost, &BATTERY_PHYSICAL.m_LifeTime, &BATTERY_VOLUMIC_INSTALLATION_COST},
        400, 425);
}

// The sample battery's 1,500 cycles and a capacity of 1,500 Ah, typed: every
// figure shows whole, as does the largest value each field takes. A count of
// cycles shows no decimals, also once a value typed over it was refused.
TEST(TypedValueRanges, LargeBatteryFiguresShowWhole)
{
    const TestSupport::EnglishAfterwards back;
    EditorTest::Environment environment;
    TestSupport::ScriptedUserDialogs dialogs;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(language);
        auto window = EditorTest::openWindow(400, 425, "Battery");
        auto* editor = new C_BatteryIhm();
        window->end();
        C_Battery battery;
        editor->setObject(&battery);
        editor->unlockEdition();
        Fl_Value_Input* cycles = EditorTest::widgetOf<Fl_Value_Input>(*editor, "LABEL_NUMBEROFCYCLES");
        EditorTest::retype(cycles, "1500");
        EditorTest::retype(EditorTest::widgetOf<Fl_Value_Input>(*editor, "LABEL_CAPACITYPERELEMENT"), "1500");
        EXPECT_EQ(battery.getNumberOfCycles(), 1500.0);
        EXPECT_EQ(battery.getCapacityPerElement(), 1500.0);
        EXPECT_TRUE(dialogs.m_Alerts.empty()) << dialogs.m_Alerts.front();
        EXPECT_EQ(EditorTest::shownText(cycles), "1500");
        EditorTest::retype(cycles, "150090");
        EXPECT_EQ(dialogs.m_Alerts.size(), 1u);
        EXPECT_EQ(battery.getNumberOfCycles(), 1500.0);
        EXPECT_EQ(EditorTest::shownText(cycles), "1500") << "a count, whole after a refusal";
        dialogs.m_Alerts.clear();
        FltkTest::showAndWait(*window);
        editor->m_Tabs->value(editor->m_ModelPage);
        FltkTest::settle();
        EXPECT_EQ(TestSupport::describeMisfits("battery editor", TestSupport::findLabelMisfits(*window)), "");
        TestSupport::writeScreenshot(*window, std::string("battery-editor-large-figures-") + language);
    }
}
} // namespace
