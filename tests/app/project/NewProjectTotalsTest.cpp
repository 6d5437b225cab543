// The totals of a new project follow what the designer types, as a designer
// meets them: the program opens a new project without a field, site or
// station; the sample economics are chosen in their list, unlocked, and 700
// typed into "Other costs" through the window, then Tab. The costs page shows
// the totals that 700 makes at the sample's 10 % VAT, no balance of system
// below 0, and the results page the investment and no rate of return; the
// project saved with the Save button and opened again with the Load button
// shows the same. Worked by hand, in English and in French.

#include "ProjectScreenTestSupport.h"

#include "app/site/C_PVSiteSelectorIhm.h"
#include "screens/editors/C_EconomicParametersIhm.h"
#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "support/EnglishAfterwards.h"

#include <FL/Fl_Hold_Browser.H>

#include <string>

namespace
{
class NewProjectTotals : public ProjectScreenTest::SeededFixture
{
protected:
    C_EconomicParametersIhm& economicsEditor() { return *m_Screen->m_EconomicsSelector->m_ObjectIhm; }

    // The line of the economics list whose name starts with `name`, chosen as the user does.
    void chooseEconomics(const std::string& name)
    {
        m_Screen->m_Tabs->value(m_Screen->m_EconomicsPage);
        Fl_Hold_Browser& list = *m_Screen->m_EconomicsSelector->m_ObjectsBrowser;
        for (int line = 1; line <= list.size(); ++line)
            if (std::string(list.text(line)).find(name) != std::string::npos)
            {
                list.value(line);
                FltkTest::userEdit(list);
                return;
            }
        FAIL() << "no economics named " << name;
    }

    // Keys typed into a value field of the economics' costs page through its
    // window, its text replaced, then left with Tab.
    void typeInto(Fl_Value_Input& field, const std::string& keys)
    {
        C_EconomicParametersIhm& editor = economicsEditor();
        editor.m_Tabs->value(editor.m_CostsPage);
        Fl::focus(&field.input);
        FltkTest::pressKeysInWindow(*field.window(), "\x01" + keys + "\t");
        FltkTest::settle();
    }

    // What the costs page and the results page show of the totals.
    void expectTotals(double total, double withVat, const std::string& when)
    {
        using ProjectScreenTest::shown;
        const C_EconomicParametersIhm& costs = economicsEditor();
        const C_ResultsIhm& results = *m_Screen->m_ResultsIhm;
        EXPECT_EQ(costs.m_BOSCostOutput->getText(), shown(0.0, 2)) << when;
        EXPECT_EQ(costs.m_TotalCostOutput->getText(), shown(total, 2)) << when;
        EXPECT_EQ(costs.m_TotalTTCOutput->getText(), shown(withVat, 2)) << when;
        EXPECT_EQ(costs.m_InvestmentOutput->getText(), shown(withVat, 2)) << when;
        EXPECT_EQ(results.totalInvestmentOutput().getText(), shown(withVat, 0)) << when;
        // Nothing is sold without a field: the net present value stays below
        // 0 at every rate, which none makes vanish.
        EXPECT_EQ(results.internalRateOfReturnOutput().getText(), "") << when;
        EXPECT_NE(results.capitalEnrichmentRateOutput().getText(), "") << when;
    }
};

TEST_F(NewProjectTotals, TheTotalsFollowTheOtherCostsTypedInANewProject)
{
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(std::string(language));
        C_PVProjectIhm& screen = makeScreen();
        showWindow();
        ASSERT_EQ(screen.project().getPVFields().getFieldsCount(), 0u);
        ASSERT_EQ(screen.m_SiteSelector->m_ObjectsBrowser->value(), 0);

        // A new project costs nothing: it has no rate of return, nor any
        // capital enrichment rate.
        const C_ResultsIhm& results = *screen.m_ResultsIhm;
        EXPECT_EQ(results.totalInvestmentOutput().getText(), ProjectScreenTest::shown(0.0, 0));
        EXPECT_EQ(results.internalRateOfReturnOutput().getText(), "");
        EXPECT_EQ(results.capitalEnrichmentRateOutput().getText(), "");

        // The sample economics: 600 of other costs at 10 % VAT.
        chooseEconomics("Exemple - Maison individuelle");
        expectTotals(600.0, 660.0, "sample chosen");

        screen.m_EconomicsSelector->toggleEditionLock();
        C_EconomicParametersIhm& costs = economicsEditor();
        typeInto(*costs.m_OtherCostsInput, "700");
        ASSERT_EQ(screen.project().getEconomicParameters().getOtherCosts(), 700.0);
        expectTotals(700.0, 770.0, "700 typed");
        screenshot(std::string("new-project-other-costs-typed-") + language);
        screen.m_Tabs->value(screen.m_ResultsPage);
        screenshot(std::string("new-project-other-costs-results-") + language);

        // Saved and opened again: the same figures.
        const std::string file = m_DataBase.file(std::string("typed-costs-") + language + ".orventa");
        m_Dialogs.answerFile(file);
        screen.m_SaveButton->do_callback();
        ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        C_PVProjectIhm& reopened = makeScreen();
        showWindow();
        m_Dialogs.answerFile(file);
        reopened.m_LoadButton->do_callback();
        ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        ASSERT_EQ(reopened.project().getEconomicParameters().getOtherCosts(), 700.0);
        expectTotals(700.0, 770.0, "saved and opened again");
    }
}
} // namespace
