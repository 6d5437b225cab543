// The shipped sample project, saved by the program and its module's STC power
// then made not a number in the file: the load takes the power as not given.
// The field is not computed: the results page and the PV fields page show no
// figure that the field's power makes (computed from the -1 W of "not given",
// they would be -0.01 kWp, a ratio of -35 000 % and -16 kWh a year), and a
// notice names the field and its module, in the screen's language; no
// validity light counts the field as sound. A module that gives its power
// brings the figures back.

#include "ProjectScreenTestSupport.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "catalogue/LoadNotes.h"
#include "screens/results/charts/C_PVMonthResultGraphWidget.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "support/EnglishAfterwards.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace
{
class ModuleWithoutPower : public ProjectScreenTest::Fixture
{
protected:
    // The sample as the program saves it, with every 8 bytes of its module's
    // STC power replaced by those of a value that is not a number.
    std::string sampleWithoutModulePower()
    {
        C_PVProject sample;
        sample.loadFromBinaryFile(ProjectTest::sampleProjectFile());
        const double power = sample.getPVFields().getField(0).getPVModule().getP_STC();
        const std::string file = m_DataBase.file("without-power.orventa");
        sample.saveToBinaryFile(file);
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const double notANumber = std::numeric_limits<double>::quiet_NaN();
        const std::string from(reinterpret_cast<const char*>(&power), sizeof power);
        const std::string to(reinterpret_cast<const char*>(&notANumber), sizeof notANumber);
        for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1))
            bytes.replace(at, from.size(), to);
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }


    // The lights that count the sound fields.
    static std::vector<const C_GoNoGoWidget*> validityLights(const C_ResultsIhm& page)
    {
        return {&page.inverterInputCurrentLight(), &page.inverterInputVoltageLight(),
                &page.inverterPowerRatioLight(), &page.inputVoltageLight()};
    }

    // What the field page shows of them.
    static std::vector<std::string> fieldFigures(const C_PVFieldIhm& field)
    {
        std::vector<std::string> shown = {field.peakPowerOutput().getText(), field.powerRatioOutput().getText(),
                                          field.yearOutput().getText()};
        for (int m = 0; m < 12; ++m)
            shown.push_back(field.monthOutput(m).getText());
        for (double power : field.monthGraph().getValues())
            shown.push_back(std::isfinite(power) ? std::to_string(power) : "");
        return shown;
    }
};

bool allEmpty(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        if (!text.empty())
            return false;
    return true;
}
} // namespace

TEST_F(ModuleWithoutPower, TheFieldIsNotComputedAndTheScreensSayWhy)
{
    const std::string file = sampleWithoutModulePower();
    const char* const told[] = {
        "The module \"SunPower SPR-X21-345\" of the field \"Pan sud\" does not give its power at STC, its value "
        "\"Pmax STC (W)\": the field is not computed, and neither are the figures of the installation. Give it in the "
        "module's editor, or choose a module that gives its power.",
        "Le module \xAB\xA0SunPower SPR-X21-345\xA0\xBB du champ \xAB\xA0Pan sud\xA0\xBB ne donne pas sa puissance STC, sa valeur "
        "\xAB\xA0Pmax STC (W)\xA0\xBB\xA0: le champ n'est pas calcul\xE9, ni les chiffres de l'installation. Donnez-la dans "
        "l'\xE9" "diteur du module, ou choisissez un module qui donne sa puissance."};
    const char* const languages[] = {"English", "Francais"};
    const TestSupport::EnglishAfterwards back;
    for (int l = 0; l < 2; ++l)
    {
        SCOPED_TRACE(languages[l]);
        I_StringsLocalizer::setLanguage(languages[l]);
        C_PVProjectIhm& screen = openProject(file);
        LoadNotes::take();
        ASSERT_EQ(screen.project().getPVFields().getField(0).getPVModule().getP_STC(), -1.0);

        const C_ResultsIhm& results = *screen.m_ResultsIhm;
        EXPECT_TRUE(allEmpty(ProjectScreenTest::powerFigures(results))) << results.peakPowerOutput().getText() << " kWp, "
                                                      << results.yearDCProductionOutput().getText() << " kWh";
        EXPECT_EQ(results.totalModulesCountOutput().getText(), " 12");
        EXPECT_TRUE(results.stationSeasonsNotice().visible());
        EXPECT_EQ(results.stationSeasonsNotice().getLabel(), told[l]);
        EXPECT_FALSE(results.comparisonButton().active());
        // A field that produces nothing is not a sound field: no light counts it.
        for (const C_GoNoGoWidget* light : validityLights(results))
        {
            EXPECT_EQ(light->getText(), "0 / 1");
            EXPECT_EQ(light->indicator().color(), FL_RED);
        }
        screen.m_Tabs->value(screen.m_ResultsPage);
        screenshot(std::string("module-without-power-results-") + languages[l]);

        C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
        fields.fieldsList().select(1);
        fields.fieldsList().do_callback();
        C_PVFieldIhm& field = fields.fieldPage();
        EXPECT_TRUE(allEmpty(fieldFigures(field))) << field.peakPowerOutput().getText() << " kWp, "
                                                   << field.powerRatioOutput().getText() << " %";
        EXPECT_EQ(field.modulesCountOutput().getText(), " 12");
        EXPECT_TRUE(fields.stationSeasonsNotice().visible());
        EXPECT_EQ(fields.stationSeasonsNotice().getLabel(), told[l]);
        EXPECT_FALSE(fields.showGraphicResultsButton().active());
        screen.m_Tabs->value(screen.m_PVFieldsPage);
        screenshot(std::string("module-without-power-fields-page-") + languages[l]);

        // A module that gives its power: the figures return, the notices go.
        C_PVField& edited = screen.project().getPVFields().getField(0);
        edited.getPVModule().setP_STC(344.95);
        field.getFieldEditor().do_callback();
        screen.recompute();
        EXPECT_FALSE(results.stationSeasonsNotice().visible());
        EXPECT_FALSE(fields.stationSeasonsNotice().visible());
        for (const std::string& shown : ProjectScreenTest::powerFigures(results))
            EXPECT_FALSE(shown.empty());
        EXPECT_EQ(field.peakPowerOutput().getText(), " 4.13");
        for (const C_GoNoGoWidget* light : validityLights(results))
        {
            EXPECT_EQ(light->getText(), "1 / 1");
            EXPECT_EQ(light->indicator().color(), FL_GREEN);
        }
        m_Window.reset();
    }
}
