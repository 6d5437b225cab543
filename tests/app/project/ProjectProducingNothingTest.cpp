// The shipped sample project, its field left without a module in series: the
// project produces nothing. The results page shows no cost of its kWh (the
// model's 0.000 per kWh of nothing), no production per kWp and no K
// coefficient, and counts the field sound by no check. The field page says
// the same of the field: it shows no voltage nor current (no 0 V, no 0 A,
// never the 12 A of its strings' modules), each box red. The notice
// of both pages says why, in the screen's language. Modules in series bring
// the figures back.

#include "ProjectScreenTestSupport.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "support/EnglishAfterwards.h"

#include <string>
#include <vector>

namespace
{
using ProjectProducingNothing = ProjectScreenTest::Fixture;

std::vector<const C_GoNoGoWidget*> validityLights(const C_ResultsIhm& page)
{
    return {&page.inverterInputCurrentLight(), &page.inverterInputVoltageLight(), &page.inverterPowerRatioLight(),
            &page.inputVoltageLight()};
}
} // namespace

TEST_F(ProjectProducingNothing, NoFigureOfWhatItProducesAndTheScreensSayWhy)
{
    const char* const told[] = {
        "The field \"Pan sud\" produces nothing: it has no module in series or no string of modules, and so none of "
        "its checks is sound. Give it modules in series and strings.",
        "Le champ \xAB\xA0Pan sud\xA0\xBB ne produit rien\xA0: il n'a aucun module en s\xE9rie ou aucune cha\xEEne de modules, "
        "et aucune de ses v\xE9rifications n'est donc valide. Donnez-lui des modules en s\xE9rie et des cha\xEEnes."};
    const char* const languages[] = {"English", "Francais"};
    const TestSupport::EnglishAfterwards back;
    for (int l = 0; l < 2; ++l)
    {
        SCOPED_TRACE(languages[l]);
        I_StringsLocalizer::setLanguage(languages[l]);
        C_PVProjectIhm& screen = openProject();
        C_PVField& edited = screen.project().getPVFields().getField(0);
        const int serial = edited.getSerialModulesCount();
        ASSERT_GT(serial, 0);
        edited.setSerialModulesCount(0);
        C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
        fields.fieldsList().select(1);
        fields.fieldsList().do_callback();
        C_PVFieldIhm& field = fields.fieldPage();
        field.getFieldEditor().do_callback();
        screen.recompute();
        ASSERT_EQ(screen.project().getEconomicParameters().getCGA(), 0.0) << "the model's answer";

        const C_ResultsIhm& results = *screen.m_ResultsIhm;
        for (const C_ValueOutputWidget* none :
             {&results.discountedEnergyCostOutput(), &results.yearDCSpecificProductionOutput(),
              &results.yearACSpecificProductionOutput(), &results.systemKCoefficientOutput()})
            EXPECT_EQ(none->getText(), "") << none->label();
        EXPECT_EQ(results.peakPowerOutput().getText(), " 0.00");
        EXPECT_EQ(results.yearACProductionOutput().getText(), " 0");
        EXPECT_NE(results.totalInvestmentOutput().getText(), "");
        for (const C_GoNoGoWidget* light : validityLights(results))
        {
            EXPECT_EQ(light->getText(), "0 / 1");
            EXPECT_EQ(light->indicator().color(), FL_RED);
        }
        EXPECT_TRUE(results.stationSeasonsNotice().visible());
        EXPECT_EQ(results.stationSeasonsNotice().getLabel(), told[l]);
        screen.m_Tabs->value(screen.m_ResultsPage);
        screenshot(std::string("producing-nothing-results-") + languages[l]);

        for (const C_ValueOutputWidget* none : {&field.voltageOutput(), &field.openCircuitVoltageOutput(),
                                                &field.currentOutput(), &field.powerRatioOutput()})
            EXPECT_EQ(none->getText(), "") << none->label();
        for (const C_ValueOutputWidget* check : {&field.voltageOutput(), &field.openCircuitVoltageOutput(),
                                                 &field.currentOutput(), &field.powerRatioOutput()})
            EXPECT_EQ(check->color(), C_PVFieldIhm::ms_InvalidColour) << check->label();
        EXPECT_TRUE(fields.stationSeasonsNotice().visible());
        EXPECT_EQ(fields.stationSeasonsNotice().getLabel(), told[l]);
        // Nothing is held: the other figures stand, the field editor's
        // assistants are what gives the field its modules.
        EXPECT_TRUE(fields.showGraphicResultsButton().active());
        screen.m_Tabs->value(screen.m_PVFieldsPage);
        screenshot(std::string("producing-nothing-fields-page-") + languages[l]);

        // Modules in series again: the figures return, the notices go.
        edited.setSerialModulesCount(serial);
        field.getFieldEditor().do_callback();
        screen.recompute();
        EXPECT_FALSE(results.stationSeasonsNotice().visible());
        EXPECT_FALSE(fields.stationSeasonsNotice().visible());
        EXPECT_NE(results.discountedEnergyCostOutput().getText(), "");
        EXPECT_NE(results.systemKCoefficientOutput().getText(), "");
        EXPECT_NE(field.currentOutput().getText(), "");
        for (const C_GoNoGoWidget* light : validityLights(results))
            EXPECT_EQ(light->getText(), "1 / 1");
        m_Window.reset();
    }
}
