// The shipped sample project on the project screen, one value of its field's
// module or inverter emptied at a time (-1, as the catalogue stores "not
// given"), in English and in French. A value the production reads leaves the
// field not computed: the results page and the PV fields page show no figure
// of it, the chart is empty, and their notice names the equipment and the
// value. A value a check reads leaves that check not made: its box on the
// field page is empty and red, its light on the results page does not count
// the field, and the notice names the value. A value no computation reads
// changes nothing. The value comes back: so do the figures.

#include "ProjectScreenTestSupport.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "screens/results/charts/C_PVMonthResultGraphWidget.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "support/EnglishAfterwards.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Walks a table of equipment values through one full cycle each on the opened sample project:
// empty the value in the project's own field, run the field editor's callback and the recompute,
// compare what the two pages show, put the value back from a copy, and recompute again. Since each
// case ends by restoring its value, the next one starts from a complete field with a single value
// missing. The table row carries what to expect, and its Check number picks the light and the box
// that must turn red while the others stay green. The whole table runs once per language, on a
// project opened anew under that language.
class ValuesNotGiven : public ProjectScreenTest::Fixture
{
protected:
    // Not the opposite of noneEmpty: a list with some figures shown and some blank makes both
    // false, and a list of no texts makes both true. The test therefore asks both questions, so a
    // partly filled page or a list without texts fails whichever result the case expects.
    static bool allEmpty(const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts)
            if (!text.empty())
                return false;
        return true;
    }

    static bool noneEmpty(const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts)
            if (text.empty())
                return false;
        return true;
    }
};

// Which light and which box of the field page a check has.
enum Check
{
    // The enumerators are indexes into the lights and boxes arrays of the test, so their order
    // must match those arrays. This one is 0 and falls on the null slot, and the loops start at
    // INPUT_VOLTAGE so that it is never followed.
    NO_CHECK,
    INPUT_VOLTAGE,
    INVERTER_VOLTAGE,
    INVERTER_CURRENT,
    POWER_RATIO
};
} // namespace

TEST_F(ValuesNotGiven, NoFigureNorLightIsMadeFromAValueNotGivenAndTheNoticeNamesIt)
{
    const struct
    {
        // More than a trace label: the test compares this text to tell module values from inverter
        // values and to choose the cases pictured, so renaming a case can change what is expected
        // of it.
        const char* what;
        // Plain function pointers, which the lambdas convert to only because they capture nothing.
        // That is why give receives the sample as a parameter.
        void (*empty)(C_PVField&);
        void (*give)(C_PVField&, const C_PVField& sample);
        // False expects every figure blank and no bar in the chart; true expects every figure
        // shown and 12 bars, even when a check is not made.
        bool computed;
        Check check;
        // Read only for the case's own check, so it has no effect in a NO_CHECK row. With Voc
        // missing the box goes blank, but with the maximum input voltage missing it keeps its
        // figure, because only the limit is unknown.
        bool emptyBox; // the check's box shows no figure
        // Null means that no notice may show. Literals are cut after an escape such as \xB0 when
        // the next letter is a hexadecimal digit, since "\xB0C" would be read as one longer
        // escape.
        const char* english; // the value as the equipment's editor names it, Windows-1252
        const char* french;
    } cases[] = {
        {"temperature coefficient", [](C_PVField& f) { f.getPVModule().setTemperatureCoefficient(-1.0); },
         [](C_PVField& f, const C_PVField& s) {
             f.getPVModule().setTemperatureCoefficient(s.getPVModule().getTemperatureCoefficient());
         },
         false, NO_CHECK, false, "Coeff. T (%/\xB0" "C)", "Coeff. T (%/\xB0" "C)"},
        {"NOCT power", [](C_PVField& f) { f.getPVModule().setP_noct(-1.0); },
         [](C_PVField& f, const C_PVField& s) { f.getPVModule().setP_noct(s.getPVModule().getP_noct()); }, false,
         NO_CHECK, false, "Pmax NOCT (W)", "Pmax NOCT (W)"},
        {"maximum efficiency", [](C_PVField& f) { f.getInverter().setMaximumEfficiency(-1.0); },
         [](C_PVField& f, const C_PVField& s) {
             f.getInverter().setMaximumEfficiency(s.getInverter().getMaximumEfficiency());
         },
         false, NO_CHECK, false, "Maximum efficiency (%)", "Rendement maximal (%)"},
        {"European efficiency", [](C_PVField& f) { f.getInverter().setEuropeanEfficiency(-1.0); },
         [](C_PVField& f, const C_PVField& s) {
             f.getInverter().setEuropeanEfficiency(s.getInverter().getEuropeanEfficiency());
         },
         false, NO_CHECK, false, "European efficiency (%)", "Rendement europ\xE9" "en (%)"},
        {"nominal power", [](C_PVField& f) { f.getInverter().setNominalPower(-1.0); },
         [](C_PVField& f, const C_PVField& s) { f.getInverter().setNominalPower(s.getInverter().getNominalPower()); },
         false, POWER_RATIO, true, "Nominal power (W)", "Puissance nominale (W)"},
        {"Vmp", [](C_PVField& f) { f.getPVModule().setV_pmax(-1.0); },
         [](C_PVField& f, const C_PVField& s) { f.getPVModule().setV_pmax(s.getPVModule().getV_pmax()); }, true,
         INPUT_VOLTAGE, true, "Vmp STC (V)", "Vpm STC (V)"},
        {"Voc", [](C_PVField& f) { f.getPVModule().setV_oc(-1.0); },
         [](C_PVField& f, const C_PVField& s) { f.getPVModule().setV_oc(s.getPVModule().getV_oc()); }, true,
         INVERTER_VOLTAGE, true, "Voc (V)", "Voc (V)"},
        {"Imp", [](C_PVField& f) { f.getPVModule().setI_pmax(-1.0); },
         [](C_PVField& f, const C_PVField& s) { f.getPVModule().setI_pmax(s.getPVModule().getI_pmax()); }, true,
         INVERTER_CURRENT, true, "Imp STC (A)", "Ipm STC (A)"},
        {"maximum input voltage", [](C_PVField& f) { f.getInverter().setMaximumInputVoltage(-1.0); },
         [](C_PVField& f, const C_PVField& s) {
             f.getInverter().setMaximumInputVoltage(s.getInverter().getMaximumInputVoltage());
         },
         true, INVERTER_VOLTAGE, false, "Maximum input voltage (V)", "Tension d'entr\xE9" "e maximale (V)"},
        {"maximum input current", [](C_PVField& f) { f.getInverter().setMaximumInputCurrent(-1.0); },
         [](C_PVField& f, const C_PVField& s) {
             f.getInverter().setMaximumInputCurrent(s.getInverter().getMaximumInputCurrent());
         },
         true, INVERTER_CURRENT, false, "Maximum input current (A)", "Courant d'entr\xE9" "e maximal (A)"},
        {"Isc", [](C_PVField& f) { f.getPVModule().setI_sc(-1.0); },
         [](C_PVField& f, const C_PVField& s) { f.getPVModule().setI_sc(s.getPVModule().getI_sc()); }, true,
         NO_CHECK, false, nullptr, nullptr},
    };
    const char* const languages[] = {"English", "Francais"};
    // Lives until the test body returns, including an early return by a failed ASSERT, so its
    // destructor runs after the French pass.
    const TestSupport::EnglishAfterwards back;
    for (const char* language : languages)
    {
        I_StringsLocalizer::setLanguage(language);
        const bool english = std::string(language) == "English";
        C_PVProjectIhm& screen = openProject();
        // A copy, not a reference: it must still hold the given values once the project's field
        // has been set to -1.
        const C_PVField sample = screen.project().getPVFields().getField(0);
        const std::string module = sample.getPVModule().getName();
        const std::string inverter = sample.getInverter().getName();
        const C_ResultsIhm& results = *screen.m_ResultsIhm;
        C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
        fields.fieldsList().select(1);
        // Selecting a line from code does not run the callback in FLTK, so it is run by hand, as a
        // user's click would.
        fields.fieldsList().do_callback();
        C_PVFieldIhm& page = fields.fieldPage();
        // Both arrays follow the order of Check, so one index reaches the light and the box of the
        // same check.
        const C_GoNoGoWidget* lights[] = {nullptr, &results.inputVoltageLight(), &results.inverterInputVoltageLight(),
                                          &results.inverterInputCurrentLight(), &results.inverterPowerRatioLight()};
        C_ValueOutputWidget* boxes[] = {nullptr, &page.voltageOutput(), &page.openCircuitVoltageOutput(),
                                        &page.currentOutput(), &page.powerRatioOutput()};
        // The starting state has to be complete, or the blank figures expected below could pass
        // without the emptied value having caused them.
        ASSERT_TRUE(noneEmpty(ProjectScreenTest::powerFigures(results)));
        ASSERT_FALSE(results.stationSeasonsNotice().visible());

        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(language) + ", " + c.what);
            // A reference this time, so that emptying the value changes the project that recompute
            // works on.
            C_PVField& field = screen.project().getPVFields().getField(0);
            c.empty(field);
            // The value is already changed in the model here; the callback and the recompute must
            // both come before the comparisons, which otherwise would read the previous state.
            page.getFieldEditor().do_callback();
            screen.recompute();

            EXPECT_EQ(allEmpty(ProjectScreenTest::powerFigures(results)), !c.computed);
            EXPECT_EQ(noneEmpty(ProjectScreenTest::powerFigures(results)), c.computed);
            // The chart draws no bar of a field not computed: every month is none.
            std::size_t bars = 0;
            for (double month : results.yearChart().getProduction())
                bars += std::isnan(month) ? 0u : 1u;
            EXPECT_EQ(bars, c.computed ? 12u : 0u);
            EXPECT_EQ(page.yearOutput().getText().empty(), !c.computed);
            for (int check = INPUT_VOLTAGE; check <= POWER_RATIO; ++check)
            {
                // True for all four checks in a NO_CHECK row, so a missing temperature coefficient
                // blanks the production yet leaves every light at "1 / 1". Nominal power is the
                // one row that both stops the computation and turns a check red.
                const bool made = check != c.check;
                EXPECT_EQ(lights[check]->getText(), made ? "1 / 1" : "0 / 1") << check;
                EXPECT_EQ(lights[check]->indicator().color(), made ? FL_GREEN : FL_RED) << check;
                EXPECT_EQ(boxes[check]->color(), made ? C_PVFieldIhm::ms_ValidColour : C_PVFieldIhm::ms_InvalidColour)
                    << check;
                // The box shows no figure made from the value not given; a
                // figure of given values stays, in red.
                if (!made)
                {
                    EXPECT_EQ(boxes[check]->getText().empty(), c.emptyBox) << check;
                }
            }

            // The notices of the two pages say the same words.
            const bool told = c.english != nullptr;
            // In FLTK visible() tells the widget's own flag and not that of its parents, so the
            // notice on the page behind the other tab can be tested too.
            EXPECT_EQ(results.stationSeasonsNotice().visible() != 0, told);
            EXPECT_EQ(fields.stationSeasonsNotice().visible() != 0, told);
            if (told)
            {
                // The letter test catches "Vmp" and "Voc"; any name not matched here is taken for
                // an inverter value. A new module row with a notice must be matched here, or the
                // inverter's sentence will be expected.
                const bool ofModule = std::string(c.what) == "temperature coefficient" ||
                                      std::string(c.what) == "NOCT power" || std::string(c.what).find('V') == 0 ||
                                      std::string(c.what) == "Imp";
                const std::string value = english ? c.english : c.french;
                // The first parenthesis yields a std::string, which lets the literals after it be
                // joined with +. For "Imp" in English the text names the module, quotes "Imp STC
                // (A)", says the checks are not made, and ends with the module's editor.
                std::string words;
                if (english)
                    words = (ofModule ? "The module \"" + module : "The inverter \"" + inverter) +
                            "\" of the field \"Pan sud\" does not give its value \"" + value + "\": " +
                            (c.computed ? "the checks that need it are not made, and none of them counts the "
                                          "field sound. "
                                        : "the field is not computed, and neither are the figures of the "
                                          "installation. ") +
                            (ofModule ? "Give it in the module's editor, or choose another module."
                                      : "Give it in the inverter's editor, or choose another inverter.");
                else
                    words = (ofModule ? "Le module \xAB\xA0" + module : "L'onduleur \xAB\xA0" + inverter) +
                            "\xA0\xBB du champ \xAB\xA0Pan sud\xA0\xBB ne donne pas sa valeur \xAB\xA0" + value + "\xA0\xBB\xA0: " +
                            (c.computed ? "les v\xE9rifications qui en ont besoin ne sont pas faites, et aucune "
                                          "d'elles ne compte le champ valide. "
                                        : "le champ n'est pas calcul\xE9, ni les chiffres de l'installation. ") +
                            (ofModule ? "Donnez-la dans l'\xE9" "diteur du module, ou choisissez un autre module."
                                      : "Donnez-la dans l'\xE9" "diteur de l'onduleur, ou choisissez un autre "
                                        "onduleur.");
                EXPECT_EQ(results.stationSeasonsNotice().getLabel(), words);
                EXPECT_EQ(fields.stationSeasonsNotice().getLabel(), words);
            }
            // One case of each kind is pictured: a field not computed and a check not made.
            if (std::string(c.what) == "maximum efficiency" || std::string(c.what) == "Voc")
            {
                // Gives names such as "values-not-given-results-m" and
                // "values-not-given-results-check-V-fr", so the cases and languages do not
                // overwrite each other.
                const std::string suffix = std::string("-") + c.what[0] + (english ? "" : "-fr");
                // The tab is switched before each picture so that the page concerned is the one in
                // view.
                screen.m_Tabs->value(screen.m_ResultsPage);
                screenshot(std::string("values-not-given-results") + (c.computed ? "-check" : "") + suffix);
                screen.m_Tabs->value(screen.m_PVFieldsPage);
                screenshot(std::string("values-not-given-fields-page") + (c.computed ? "-check" : "") + suffix);
            }

            // The value given again: the figures come back, the notices go.
            c.give(field, sample);
            // The same steps as after emptying, so the return is tested along the same path.
            page.getFieldEditor().do_callback();
            screen.recompute();
            EXPECT_TRUE(noneEmpty(ProjectScreenTest::powerFigures(results)));
            EXPECT_FALSE(results.stationSeasonsNotice().visible());
            for (int check = INPUT_VOLTAGE; check <= POWER_RATIO; ++check)
                EXPECT_EQ(lights[check]->getText(), "1 / 1") << check;
        }
        // The references taken from this screen must not be used past this point; the next
        // language opens its own project and takes them again.
        m_Window.reset();
    }
}
