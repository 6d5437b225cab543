// The economic parameters editor: every input reaches the object with its
// scale, the derived rates and costs shown come from the object, the
// automatic cost items, the cost-per-watt window, the tariff-hours dialog,
// the equal-rates warning, refused values and the edit lock.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/editors/C_EconomicParametersIhm.h"

#include "EditorTestSupport.h"

#include "model/pv/C_PVField.h"
#include "model/pv/C_PVFieldsGroup.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/CostFigures.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/EnglishAfterwards.h"
#include "support/LabelFit.h"
#include "support/PointerActions.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"

#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// One field of 8 x 5 modules of 250 W: 10 kW peak.
void makeTenKilowatts(C_PVFieldsGroup& group)
{
    group.addField();
    C_PVField& field = group.getField(0);
    C_PVModule module;
    module.setP_STC(250.0);
    field.setPVModule(module);
    field.setSerialModulesCount(8);
    field.setParallelModulesCount(5);
}

// A user's change of an input: FLTK marks the widget changed, then runs its
// callback.
void userChange(Fl_Widget* widget)
{
    widget->set_changed();
    widget->do_callback();
}

// Types a number into a value input, over its whole text, key by key
// through the window, then leaves the field with Tab.
void typeValue(Fl_Value_Input* input, const std::string& text)
{
    Fl::focus(&input->input);
    input->input.position(0, input->input.size());
    FltkTest::pressKeysInWindow(*input->window(), text + "\t");
    FltkTest::settle();
}

void setValue(Fl_Value_Input* input, double value)
{
    input->value(value);
    userChange(input);
}

// The editor unlocked in a window, as the selector holds it, with a host
// counting the editor's own callbacks.
class EconomicParametersIhm : public ::testing::Test
{
protected:
    EconomicParametersIhm()
    {
        init_custom_labels(); // as start-up does: the tab titles' label type
        m_Window.reset(new Fl_Double_Window(0, 0, 650, 600, "Economics"));
        m_Editor = new C_EconomicParametersIhm();
        m_Window->end();
        m_Editor->callback(FltkTest::CallbackCounter::count, &m_Host);
        m_Editor->setObject(&m_Object);
        m_Editor->unlockEdition();
    }
    void linkTenKilowatts()
    {
        makeTenKilowatts(m_Group);
        ASSERT_EQ(10000.0, m_Group.getPeakPower());
        m_Object.setFieldsGroup(&m_Group);
        m_Editor->updateWidgetsFromObject();
    }
    // Rates that differ, so that no equal-rates warning is asked.
    void differentRates()
    {
        m_Object.setTauxActualisation(0.04);
        m_Editor->updateWidgetsFromObject();
    }

    // The 10 kW of modules at 100 each (0.4 per W: 4000) and 1016 of other
    // costs, 5016 in all before the subsidies, discounted at 4 % with a
    // loan at 3 %.
    C_EconomicParametersIhm& costOf5016At4And3Percent()
    {
        linkTenKilowatts();
        C_PVModule module = m_Group.getField(0).getPVModule();
        module.setUnitCost(100.0);
        m_Group.getField(0).setPVModule(module);
        differentRates();
        C_EconomicParametersIhm& e = *m_Editor;
        setValue(e.m_OtherCostsInput, 1016.0);
        setValue(e.m_TauxActualisationInput, 4.0);
        setValue(e.m_TauxInteretsInput, 3.0);
        return e;
    }

    TestSupport::ScriptedUserDialogs m_Dialogs;
    C_PVFieldsGroup m_Group;
    C_EconomicParameters m_Object;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_EconomicParametersIhm* m_Editor;
    FltkTest::CallbackCounter m_Host;
};

TEST_F(EconomicParametersIhm, ConstructionBuildsFourPagesBasicFirst)
{
    C_EconomicParametersIhm& e = *m_Editor;
    // Wide enough for the costs page's two columns of figures, high enough
    // for its rows and the notice below them.
    EXPECT_EQ(650, e.w());
    EXPECT_EQ(600, e.h());
    // The generic editor's, the standard and the kind's own label files.
    EXPECT_NO_THROW(e.getString("LABEL_OBJECT_FILES_NAMES"));
    EXPECT_NO_THROW(e.getString("LABEL_OK"));
    EXPECT_NO_THROW(e.getString("LABEL_SAMERATES"));
    ASSERT_EQ(4, e.m_Tabs->children());
    EXPECT_EQ(e.m_BasicPage, e.m_Tabs->child(0));
    EXPECT_EQ(e.m_CostsPage, e.m_Tabs->child(1));
    EXPECT_EQ(e.m_EnergyPricePage, e.m_Tabs->child(2));
    EXPECT_EQ(e.m_FinancialHelpPage, e.m_Tabs->child(3));
    EXPECT_EQ(e.m_BasicPage, e.m_Tabs->value());
    EXPECT_EQ(550, e.m_Tabs->h());
    EXPECT_FALSE(e.m_DureeRemoursementInput->visible());
    EXPECT_EQ(6u, e.m_EuroPerWattButtons.size());
    EXPECT_EQ(15u, e.m_EuroPerWattOutputs.size());
    EXPECT_TRUE(e.m_PriceRateProfileIhm->modal());
    EXPECT_FALSE(e.m_PriceRateProfileIhm->visible());
    EXPECT_TRUE(e.m_EuroPerWattInputIhm->modal());
    EXPECT_FALSE(e.m_EuroPerWattInputIhm->visible());
    EXPECT_EQ(nullptr, e.m_EuroPerWattTarget);
    // Page positions: the cables row is the third of the costs grid, and
    // the notice of the costs missing comes below the last row.
    EXPECT_EQ(25 + 40 + 2 * 26, e.m_CablesCostInput->y());
    EXPECT_EQ(25 + 40 + 14 * 26, e.m_EuroPerWattOutputs[14]->y());
    EXPECT_GE(e.m_MissingCostsNotice->y(), e.m_EuroPerWattOutputs[14]->y() + e.m_EuroPerWattOutputs[14]->h());
    EXPECT_LE(e.m_MissingCostsNotice->y() + e.m_MissingCostsNotice->tallest(), e.m_Tabs->y() + e.m_Tabs->h());
    EXPECT_EQ(0.01, e.m_MontantEmpruntInput->step());
}

TEST_F(EconomicParametersIhm, NewObjectShowsItsDefaults)
{
    C_EconomicParametersIhm& e = *m_Editor;
    EXPECT_EQ(20.0, e.m_DureeAmortissmentInput->value());
    EXPECT_EQ(10.0, e.m_DureeRemoursementInput->value());
    for (Fl_Value_Input* input : std::vector<Fl_Value_Input*>{
             e.m_TauxTVAInput, e.m_TauxInflationInput, e.m_TauxActualisationInput, e.m_TauxInteretsInput,
             e.m_MontantEmpruntInput, e.m_CoefficientMCOInput, e.m_PrixAchatACInput, e.m_AideUEInput,
             e.m_CablesCostInput, e.m_OtherCostsInput})
        EXPECT_EQ(0.0, input->value()) << input->label();
    for (Fl_Check_Button* box : std::vector<Fl_Check_Button*>{e.m_CablesCostAutoButton, e.m_StructureCostAutoButton,
                                 e.m_InstallationCostAutoButton, e.m_OverProductionSellingButton})
        EXPECT_EQ(0, box->value());
    EXPECT_EQ(std::vector<unsigned int>(24, 0), e.m_PriceRateProfileIhm->getHourACPriceRate());
}

TEST_F(EconomicParametersIhm, InputsReachTheObjectWithTheirScale)
{
    differentRates();
    C_EconomicParametersIhm& e = *m_Editor;
    struct Case
    {
        Fl_Value_Input* input;
        const char* typed;
        double shown;
        double (*stored)(const C_EconomicParameters&);
        double expectedStored;
    };
    const std::vector<Case> cases = {
        {e.m_TauxActualisationInput, "5", 5.0, [](const C_EconomicParameters& o) { return o.getTauxActualisation(); }, 0.05},
        {e.m_TauxTVAInput, "19.6", 19.6, [](const C_EconomicParameters& o) { return o.getTauxTVA(); }, 19.6},
        {e.m_TauxInflationInput, "2", 2.0, [](const C_EconomicParameters& o) { return o.getTauxInflation(); }, 0.02},
        {e.m_TauxInteretsInput, "4.5", 4.5, [](const C_EconomicParameters& o) { return o.getTauxInterets(); }, 4.5},
        {e.m_CoefficientMCOInput, "1.5", 1.5, [](const C_EconomicParameters& o) { return o.getCoefficientMCO(); }, 1.5},
        {e.m_DureeAmortissmentInput, "25", 25.0, [](const C_EconomicParameters& o) { return o.getDureeAmortissment(); }, 25.0},
        {e.m_MontantEmpruntInput, "12000", 12000.0, [](const C_EconomicParameters& o) { return o.getMontantEmprunt(); }, 12000.0},
        {e.m_PrixAchatACInput, "0.12", 0.12, [](const C_EconomicParameters& o) { return o.getPrixAchatAC(); }, 0.12},
        {e.m_PrixAchatACHCInput, "0.08", 0.08, [](const C_EconomicParameters& o) { return o.getPrixAchatACHC(); }, 0.08},
        {e.m_PrixAchatDCInput, "0.3", 0.3, [](const C_EconomicParameters& o) { return o.getPrixAchatDC(); }, 0.3},
        {e.m_PrixVenteACInput, "0.58", 0.58, [](const C_EconomicParameters& o) { return o.getPrixVenteAC(); }, 0.58},
        {e.m_PrixVenteDCInput, "0.4", 0.4, [](const C_EconomicParameters& o) { return o.getPrixVenteDC(); }, 0.4},
        {e.m_AideUEInput, "100", 100.0, [](const C_EconomicParameters& o) { return o.getAideUE(); }, 100.0},
        {e.m_AideRegionInput, "200", 200.0, [](const C_EconomicParameters& o) { return o.getAideRegion(); }, 200.0},
        {e.m_AideDepartementInput, "300", 300.0, [](const C_EconomicParameters& o) { return o.getAideDepartement(); }, 300.0},
        {e.m_AideADEMEInput, "400", 400.0, [](const C_EconomicParameters& o) { return o.getAideADEME(); }, 400.0},
        {e.m_CablesCostInput, "700", 700.0, [](const C_EconomicParameters& o) { return const_cast<C_EconomicParameters&>(o).getCablesCost(); }, 700.0},
        {e.m_OtherCostsInput, "900", 900.0, [](const C_EconomicParameters& o) { return o.getOtherCosts(); }, 900.0},
    };
    for (const Case& c : cases)
    {
        const int callsBefore = m_Host.calls;
        typeValue(c.input, c.typed);
        EXPECT_NEAR(c.expectedStored, c.stored(m_Object), 1e-12) << c.input->label();
        EXPECT_NEAR(c.shown, c.input->value(), 1e-9) << c.input->label();
        EXPECT_GT(m_Host.calls, callsBefore) << c.input->label();
    }
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());

    m_Editor->m_NameInput->value("Tarif 2026 \xC3\xA9t\xC3\xA9"); // UTF-8 as FLTK holds it
    userChange(m_Editor->m_NameInput);
    EXPECT_EQ("Tarif 2026 \xE9t\xE9", m_Object.getName());
    m_Editor->m_CommentInput->setValue("Contrat EDF");
    userChange(m_Editor->m_CommentInput);
    EXPECT_EQ("Contrat EDF", m_Object.getComment());
    m_Editor->m_OverProductionSellingButton->value(1);
    userChange(m_Editor->m_OverProductionSellingButton);
    EXPECT_TRUE(m_Object.getOverProductionSelling());
}

TEST_F(EconomicParametersIhm, DerivedRatesComeFromTheObject)
{
    // Without a loan the composite rate is the discount rate; the real rate
    // is (1 + composite) / (1 + inflation) - 1.
    struct Case
    {
        double discount, inflation; // percent, as typed
        const char* compositeText;
        const char* realText;
    };
    const std::vector<Case> cases = {
        {5.0, 2.0, " 5.00", " 2.94"},   // 1.05 / 1.02 - 1 = 2.9411... %
        {3.0, 1.0, " 3.00", " 1.98"},   // 1.03 / 1.01 - 1 = 1.9801... %
        {4.0, 6.0, " 4.00", " -1.88"},  // 1.04 / 1.06 - 1 = -1.8867... %
    };
    for (const Case& c : cases)
    {
        setValue(m_Editor->m_TauxActualisationInput, c.discount);
        setValue(m_Editor->m_TauxInflationInput, c.inflation);
        EXPECT_EQ(c.compositeText, m_Editor->m_TauxActualisationCompositeOutput->getText());
        EXPECT_EQ(c.realText, m_Editor->m_TauxActualisationReelOutput->getText());
    }
}

TEST_F(EconomicParametersIhm, CompositeRateWeighsTheLoan)
{
    linkTenKilowatts();
    differentRates();
    m_Editor->m_CablesCostAutoButton->value(1);
    userChange(m_Editor->m_CablesCostAutoButton);
    setValue(m_Editor->m_OtherCostsInput, 20000.0);
    setValue(m_Editor->m_TauxActualisationInput, 6.0);
    setValue(m_Editor->m_TauxInteretsInput, 3.0);
    const double investment = m_Object.getTotalInvestment();
    ASSERT_GT(investment, 0.0);
    const double loan = investment / 4.0;
    setValue(m_Editor->m_MontantEmpruntInput, loan);
    // (1 - L/I) x 6 % + (L/I) x 3 % with L/I = 1/4.
    EXPECT_NEAR(5.25, m_Editor->m_TauxActualisationCompositeOutput->getValue(), 1e-9);
}

// A loan larger than what is left to invest after the subsidies: the page
// says so under the rates, and says nothing once the loan fits again.
TEST_F(EconomicParametersIhm, ALoanLargerThanWhatIsLeftToInvestIsNoticed)
{
    C_EconomicParametersIhm& e = costOf5016At4And3Percent();
    setValue(e.m_AideRegionInput, 4900.0);
    ASSERT_NEAR(116.0, m_Object.getTotalInvestment(), 1e-9);
    EXPECT_FALSE(e.m_BasicNotice->visible());

    setValue(e.m_MontantEmpruntInput, 4000.0);
    EXPECT_TRUE(e.m_BasicNotice->visible());
    EXPECT_EQ(e.getString("LABEL_LOANABOVEINVESTMENT"), e.m_BasicNotice->getLabel());
    // The whole investment at the loan rate, not (1 - 34.5) x 4 % + 34.5 x 3 %.
    EXPECT_EQ(" 3.00", e.m_TauxActualisationCompositeOutput->getText());
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "EconomicParametersIhm_LoanAboveInvestment");

    // Fewer subsidies leave more to invest than the loan: no notice.
    setValue(e.m_AideRegionInput, 0.0);
    EXPECT_FALSE(e.m_BasicNotice->visible());
    // The fields group changed under the page (its holder refreshes it): the
    // notice follows the investment.
    setValue(e.m_AideRegionInput, 4900.0);
    EXPECT_TRUE(e.m_BasicNotice->visible());
    m_Group.getField(0).setParallelModulesCount(50);
    e.showComputedCosts();
    EXPECT_FALSE(e.m_BasicNotice->visible());
    // 400 modules at 100 + 1016 - 4900 = 36116 to invest: 4000 / 36116 of it
    // at 3 %, the rest at 4 %: 4 - 0.1108 = 3.8892 %, its fraction cut to two
    // decimals as the outputs show it.
    EXPECT_EQ(" 3.88", e.m_TauxActualisationCompositeOutput->getText());
}

// Economics that no fields group holds yet are costed as a project of no
// field: 10 000 of other costs, no tax, leave 10 000 to invest, which a loan
// of 5 000 stays below (no notice) and one of 12 000 goes beyond.
TEST_F(EconomicParametersIhm, TheLoanOfEconomicsOfNoFieldsGroupIsWeighedAgainstTheirCosts)
{
    ASSERT_EQ(m_Object.getFieldsGroup(), nullptr);
    differentRates();
    C_EconomicParametersIhm& e = *m_Editor;
    setValue(e.m_TauxTVAInput, 0.0);
    setValue(e.m_OtherCostsInput, 10000.0);
    setValue(e.m_MontantEmpruntInput, 5000.0);
    EXPECT_EQ(10000.0, e.m_InvestmentOutput->getValue());
    EXPECT_FALSE(e.m_BasicNotice->visible()) << e.m_BasicNotice->getLabel();
    setValue(e.m_MontantEmpruntInput, 12000.0);
    EXPECT_TRUE(e.m_BasicNotice->visible());
    EXPECT_EQ(e.getString("LABEL_LOANABOVEINVESTMENT"), e.m_BasicNotice->getLabel());
}

// Subsidies equal to the cost leave nothing to invest: the loan finances
// nothing, and the computation discounts at the nominal rate. The notice says
// so, not that the loan is counted at the loan rate; with something left to
// invest again, it says that the loan finances all of it at the loan rate.
TEST_F(EconomicParametersIhm, TheLoanNoticeSaysWhatTheRateIsWhenNothingIsLeftToInvest)
{
    C_EconomicParametersIhm& e = costOf5016At4And3Percent();
    setValue(e.m_MontantEmpruntInput, 4000.0);
    setValue(e.m_AideRegionInput, 5016.0);
    ASSERT_EQ(0.0, m_Object.getTotalInvestment());

    EXPECT_TRUE(e.m_BasicNotice->visible());
    EXPECT_EQ(" 4.00", e.m_TauxActualisationCompositeOutput->getText());
    EXPECT_EQ(e.getString("LABEL_LOANNOTHINGTOINVEST"), e.m_BasicNotice->getLabel());
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "EconomicParametersIhm_LoanWithNothingToInvest");

    setValue(e.m_AideRegionInput, 4900.0);
    EXPECT_EQ(" 3.00", e.m_TauxActualisationCompositeOutput->getText());
    EXPECT_EQ(e.getString("LABEL_LOANABOVEINVESTMENT"), e.m_BasicNotice->getLabel());
}

// A life time not given empties only the indicators: the investment is still
// computed and the loan still counted as financing all of it, so the Basic
// page says both, the lines of the life times missing, then the loan's, in
// either language. A price missing leaves the investment empty: the loan is
// then not judged, and only the costs missing are named.
TEST_F(EconomicParametersIhm, ALoanAboveTheInvestmentIsToldBesideTheLifeTimesMissing)
{
    C_EconomicParametersIhm& e = costOf5016At4And3Percent();
    // One inverter at 0, replaced over the modules' life: the life times of
    // both are read.
    C_PVField& field = m_Group.getField(0);
    field.setInvertersCount(1);
    field.getPVModule().setName("SunPeak 250 M60");
    field.getInverter().setName("Onduleur 10 kW");
    setValue(e.m_AideRegionInput, 4900.0);
    setValue(e.m_MontantEmpruntInput, 4000.0);
    ASSERT_NEAR(116.0, m_Object.getTotalInvestment(), 1e-9);
    ASSERT_EQ(e.getString("LABEL_LOANABOVEINVESTMENT"), e.m_BasicNotice->getLabel());

    using Equipment = C_MissingCost::Equipment;
    const struct
    {
        const char* m_Name;
        bool m_ModuleLifeTime, m_InverterLifeTime; // not given
        double m_Subsidy;
        std::vector<Equipment> m_Missing; // the life times named, in order
        const char* m_LoanKey;
        const char* m_Screenshot;
    } cases[] = {
        {"the module's life time", true, false, 4900.0, {Equipment::MODULE}, "LABEL_LOANABOVEINVESTMENT",
         "ModuleLifeTime"},
        {"the inverter's life time", false, true, 4900.0, {Equipment::INVERTER}, "LABEL_LOANABOVEINVESTMENT",
         "InverterLifeTime"},
        {"both life times", true, true, 4900.0, {Equipment::MODULE, Equipment::INVERTER},
         "LABEL_LOANABOVEINVESTMENT", "BothLifeTimes"},
        {"the inverter's life time, nothing left to invest", false, true, 5016.0, {Equipment::INVERTER},
         "LABEL_LOANNOTHINGTOINVEST", "NothingToInvest"},
    };
    e.m_Tabs->value(e.m_BasicPage);
    FltkTest::showAndWait(*m_Window);
    const TestSupport::EnglishAfterwards back;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        field.getPVModule().setLifeTime(c.m_ModuleLifeTime ? -1.0 : 25.0);
        field.getInverter().setLifeTime(c.m_InverterLifeTime ? -1.0 : 10.0);
        setValue(e.m_AideRegionInput, c.m_Subsidy);
        const std::vector<C_MissingCost> missing = CostFigures::missingCosts(m_Object);
        ASSERT_EQ(c.m_Missing.size(), missing.size());
        for (std::size_t i = 0; i < missing.size(); ++i)
        {
            EXPECT_EQ(C_MissingCost::Reason::LIFE_TIME, missing[i].m_Reason);
            EXPECT_EQ(c.m_Missing[i], missing[i].m_Equipment);
        }
        // The investment is shown, and the whole of it financed at the loan
        // rate (at the nominal rate with nothing left to invest).
        EXPECT_NE("", e.m_InvestmentOutput->getText());
        EXPECT_EQ(c.m_Subsidy < 5016.0 ? " 3.00" : " 4.00", e.m_TauxActualisationCompositeOutput->getText());
        for (const char* language : {"English", "Francais"})
        {
            SCOPED_TRACE(language);
            I_StringsLocalizer::setLanguage(std::string(language));
            EXPECT_TRUE(e.m_BasicNotice->visible());
            EXPECT_EQ(CostFigures::missingCostLines(missing) + "\n" + e.getString(c.m_LoanKey),
                      e.m_BasicNotice->getLabel());
            // The costs page names the life times only.
            EXPECT_EQ(CostFigures::missingCostLines(missing), e.m_MissingCostsNotice->getLabel());
            FltkTest::settle();
            EXPECT_EQ(TestSupport::describeMisfits("economics", TestSupport::findLabelMisfits(*m_Window)), "");
            TestSupport::writeScreenshot(*m_Window, std::string("EconomicParametersIhm_LoanAndLifeTimes_") +
                                                        c.m_Screenshot + "_" + language);
        }
        I_StringsLocalizer::setLanguage(std::string("English"));
    }

    // The module's price missing too: no investment, no loan judged; the
    // price's line, then the life time's.
    setValue(e.m_AideRegionInput, 4900.0);
    field.getPVModule().setUnitCost(-1.0);
    e.showComputedCosts();
    EXPECT_EQ("", e.m_InvestmentOutput->getText());
    const std::vector<C_MissingCost> missing = CostFigures::missingCosts(m_Object);
    ASSERT_EQ(2u, missing.size());
    EXPECT_EQ(C_MissingCost::Reason::PRICE, missing[0].m_Reason);
    EXPECT_EQ(C_MissingCost::Reason::LIFE_TIME, missing[1].m_Reason);
    EXPECT_EQ(CostFigures::missingCostLines(missing), e.m_BasicNotice->getLabel());
    // Every value given again: the loan's line alone.
    field.getPVModule().setUnitCost(100.0);
    field.getInverter().setLifeTime(10.0);
    e.showComputedCosts();
    EXPECT_EQ(e.getString("LABEL_LOANABOVEINVESTMENT"), e.m_BasicNotice->getLabel());
}

TEST_F(EconomicParametersIhm, AutomaticItemsAndPerWattColumn)
{
    linkTenKilowatts();
    differentRates();
    C_EconomicParametersIhm& e = *m_Editor;
    struct Case
    {
        Fl_Check_Button* box;
        Fl_Value_Input* input;
        int perWattRow;
        Fl_Widget* perWattButton;
        double euros;
        const char* perWattText;
    };
    const std::vector<Case> cases = {
        {e.m_CablesCostAutoButton, e.m_CablesCostInput, 2, e.m_EuroPerWattButtons[0], 1500.0, " 0.15"},
        {e.m_ElectricBoxCostAutoButton, e.m_ElectricBoxCostInput, 3, e.m_EuroPerWattButtons[1], 1500.0, " 0.15"},
        {e.m_ElectricProtectionsCostAutoButton, e.m_ElectricProtectionsCostInput, 4, e.m_EuroPerWattButtons[2], 2500.0,
         " 0.25"},
        {e.m_StructureCostAutoButton, e.m_StructureCostInput, 5, e.m_EuroPerWattButtons[3], 2000.0, " 0.20"},
        {e.m_InstallationCostAutoButton, e.m_InstallationCostInput, 9, e.m_EuroPerWattButtons[4], 7500.0, " 0.75"},
    };
    // Each item typed first (150.75), then ticked: the computed cost replaces it.
    for (const Case& c : cases)
        setValue(c.input, 150.75);
    for (const Case& c : cases)
    {
        c.box->value(1);
        userChange(c.box);
        EXPECT_EQ(c.euros, c.input->value()) << c.box->parent()->label();
        EXPECT_EQ(c.perWattText, e.m_EuroPerWattOutputs[c.perWattRow]->getText());
    }
    EXPECT_EQ(1500.0, m_Object.getCablesCost());
    EXPECT_EQ(7500.0, m_Object.getInstallationCost());
    // Unticked, each item keeps the cost computed while ticked, never 0 nor
    // the figure typed before, and its per-watt button opens on that cost
    // (10 kW peak: 1500 is 0.15 per W).
    for (const Case& c : cases)
    {
        c.box->value(0);
        userChange(c.box);
        EXPECT_EQ(c.euros, c.input->value());
        EXPECT_EQ(c.perWattText, e.m_EuroPerWattOutputs[c.perWattRow]->getText());
        EXPECT_TRUE(c.perWattButton->active());
        userChange(c.perWattButton);
        EXPECT_NEAR(c.euros / 10000.0, e.m_EuroPerWattInputIhm->getValue(), 1e-12);
        e.m_EuroPerWattInputIhm->m_OkButton->do_callback();
        EXPECT_NEAR(c.euros, c.input->value(), 1e-9);
    }
    EXPECT_EQ(1500.0, m_Object.getCablesCost());
    EXPECT_EQ(1500.0, m_Object.getElectricBoxCost());
    EXPECT_EQ(2500.0, m_Object.getElectricProtectionsCost());
    EXPECT_EQ(2000.0, m_Object.getStructureCost());
    EXPECT_EQ(7500.0, m_Object.getInstallationCost());
    EXPECT_FALSE(m_Object.getCablesCostIsAuto());
    EXPECT_FALSE(m_Object.getInstallationCostIsAuto());
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
}

TEST_F(EconomicParametersIhm, CostPerWattWindowConfirmsAndCancels)
{
    linkTenKilowatts();
    differentRates();
    C_EconomicParametersIhm& e = *m_Editor;
    setValue(e.m_StructureCostInput, 2000.0);
    userChange(e.m_EuroPerWattButtons[3]);
    EXPECT_EQ(e.m_StructureCostInput, e.m_EuroPerWattTarget);
    EXPECT_TRUE(e.m_EuroPerWattInputIhm->visible());
    EXPECT_NEAR(0.2, e.m_EuroPerWattInputIhm->getValue(), 1e-12);
    TestSupport::writeScreenshot(*e.m_EuroPerWattInputIhm, "EuroPerWattInputIhm");

    // The close box: the window closes, nothing changes.
    e.m_EuroPerWattInputIhm->setValue(0.9);
    e.m_EuroPerWattInputIhm->do_callback();
    EXPECT_FALSE(e.m_EuroPerWattInputIhm->visible());
    EXPECT_EQ(2000.0, m_Object.getStructureCost());

    userChange(e.m_EuroPerWattButtons[3]);
    e.m_EuroPerWattInputIhm->setValue(0.3);
    e.m_EuroPerWattInputIhm->m_OkButton->do_callback();
    EXPECT_FALSE(e.m_EuroPerWattInputIhm->visible());
    EXPECT_NEAR(3000.0, e.m_StructureCostInput->value(), 1e-9);
    EXPECT_NEAR(3000.0, m_Object.getStructureCost(), 1e-9);

    // "Ok" without typing gives the same cost back.
    setValue(e.m_OtherCostsInput, 1234.56);
    userChange(e.m_EuroPerWattButtons[5]);
    e.m_EuroPerWattInputIhm->m_OkButton->do_callback();
    EXPECT_NEAR(1234.56, m_Object.getOtherCosts(), 1e-9);
}

// A cost item the program computes (its "Auto" box ticked) is not offered for
// typing: its field and its per-watt button are inactive, so that a figure
// typed is never put back to the computed one without a word; keys sent to
// the field change nothing. Unticked, the item takes what is typed and stays
// unticked. Clicks and keys through the window, in both languages.
TEST_F(EconomicParametersIhm, ACostComputedByAutoIsNotOfferedForTyping)
{
    linkTenKilowatts();
    differentRates();
    C_EconomicParametersIhm& e = *m_Editor;
    e.m_Tabs->value(e.m_CostsPage);
    FltkTest::showAndWait(*m_Window);
    // Clicks as a hand gives them, the pointer moving a pixel while held.
    const auto clickOn = [this](Fl_Widget& widget) {
        TestSupport::leftClickMoving(*m_Window, widget.x() + widget.w() / 2, widget.y() + widget.h() / 2);
        FltkTest::settle();
    };
    struct Case
    {
        Fl_Check_Button* box;
        Fl_Value_Input* input;
        Fl_Widget* perWatt;
        const double& (C_EconomicParameters::*cost)();
        double computed; // the automatic cost of the 10 kW
    };
    const Case cases[] = {
        {e.m_CablesCostAutoButton, e.m_CablesCostInput, e.m_EuroPerWattButtons[0], &C_EconomicParameters::getCablesCost,
         1500.0},
        {e.m_ElectricBoxCostAutoButton, e.m_ElectricBoxCostInput, e.m_EuroPerWattButtons[1],
         &C_EconomicParameters::getElectricBoxCost, 1500.0},
        {e.m_ElectricProtectionsCostAutoButton, e.m_ElectricProtectionsCostInput, e.m_EuroPerWattButtons[2],
         &C_EconomicParameters::getElectricProtectionsCost, 2500.0},
        {e.m_StructureCostAutoButton, e.m_StructureCostInput, e.m_EuroPerWattButtons[3],
         &C_EconomicParameters::getStructureCost, 2000.0},
        {e.m_InstallationCostAutoButton, e.m_InstallationCostInput, e.m_EuroPerWattButtons[4],
         &C_EconomicParameters::getInstallationCost, 7500.0},
    };
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        I_StringsLocalizer::setLanguage(std::string(language));
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(language) + ", " + C_CaracterSetConversions::LocalToLatin1(c.input->label()));
            if (c.box->value() == 0)
                clickOn(*c.box);
            ASSERT_EQ(1, c.box->value());
            EXPECT_EQ(c.computed, (m_Object.*c.cost)());
            EXPECT_FALSE(c.input->active()) << "Auto ticked: the cost is computed, not typed";
            EXPECT_FALSE(c.perWatt->active());
            clickOn(*c.input);
            FltkTest::pressKeysInWindow(*m_Window, "1234\t");
            FltkTest::settle();
            EXPECT_EQ(c.computed, (m_Object.*c.cost)());
            EXPECT_EQ(c.computed, c.input->value());
            EXPECT_EQ(1, c.box->value());

            clickOn(*c.box);
            EXPECT_EQ(0, c.box->value());
            EXPECT_TRUE(c.input->active());
            EXPECT_TRUE(c.perWatt->active());
            // Unticked, the cost computed is kept: never 0, nor the 1234 typed before.
            EXPECT_EQ(c.computed, (m_Object.*c.cost)());
            EXPECT_EQ(c.computed, c.input->value());
            typeValue(c.input, "1234");
            EXPECT_EQ(1234.0, (m_Object.*c.cost)());
            EXPECT_EQ(1234.0, c.input->value());
            EXPECT_EQ(0, c.box->value()) << "typing never ticks Auto";
        }
        TestSupport::writeScreenshot(*m_Window, std::string("EconomicParametersIhm_TypedCosts_") + language);
    }
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
}

// The edit lock holds every cost item; unlocked, an item computed by Auto
// stays locked.
TEST_F(EconomicParametersIhm, TheEditLockAndAutoBothHoldACostItem)
{
    C_EconomicParametersIhm& e = *m_Editor;
    m_Object.setCablesCostIsAuto(true);
    m_Object.setStructureCostIsAuto(false);
    e.updateWidgetsFromObject();
    e.lockEdition();
    for (Fl_Widget* widget : std::vector<Fl_Widget*>{e.m_CablesCostInput, e.m_StructureCostInput,
                                                     e.m_EuroPerWattButtons[0], e.m_EuroPerWattButtons[3]})
        EXPECT_FALSE(widget->active());
    e.unlockEdition();
    EXPECT_FALSE(e.m_CablesCostInput->active());
    EXPECT_FALSE(e.m_EuroPerWattButtons[0]->active());
    EXPECT_TRUE(e.m_StructureCostInput->active());
    EXPECT_TRUE(e.m_EuroPerWattButtons[3]->active());
}

// The per-watt box has its own range, told in its own unit: a cost per peak
// watt above 1,000 is refused in the box, which stays open and keeps the value
// it held, the cost item unchanged; a value the box takes never makes the
// cost item refuse a figure the designer did not type. Keys typed through
// the box's window, then a click on "Ok".
TEST_F(EconomicParametersIhm, CostPerWattBoxTellsItsOwnRangeInItsOwnUnit)
{
    linkTenKilowatts();
    differentRates();
    C_EconomicParametersIhm& e = *m_Editor;
    e.m_CablesCostAutoButton->value(0);
    userChange(e.m_CablesCostAutoButton);
    setValue(e.m_CablesCostInput, 1500.0);
    FltkTest::showAndWait(*m_Window);
    C_EuroPerWattInputIhm& box = *e.m_EuroPerWattInputIhm;
    const std::string cables = C_CaracterSetConversions::LocalToLatin1(e.m_CablesCostInput->label());
    struct Case
    {
        const char* keys;
        double cables;    // the cost item after "Ok"
        bool refused;     // told in the box's unit, the box left open
    };
    // 10 kW peak: 0.5 per W is 5,000; "-3" is refused in the box's unit, never
    // a cost of -30,000 nor 3 per W.
    const Case cases[] = {{"2000", 1500.0, true}, {"1000.5", 1500.0, true}, {"-3", 1500.0, true},
                          {"0.5", 5000.0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.keys);
        m_Dialogs.m_Alerts.clear();
        userChange(e.m_EuroPerWattButtons[0]);
        FltkTest::showAndWait(box);
        Fl::focus(&box.m_ValueInput->input);
        box.m_ValueInput->input.position(0, box.m_ValueInput->input.size());
        FltkTest::pressKeysInWindow(box, c.keys);
        FltkTest::click(*box.m_OkButton, box.m_OkButton->x() + 5, box.m_OkButton->y() + 5);
        FltkTest::settle();
        for (const std::string& alert : m_Dialogs.m_Alerts)
            EXPECT_NE(alert.rfind(cables, 0), 0u) << "a cost item the designer did not type: " << alert;
        EXPECT_GE(m_Object.getCablesCost(), 0.0);
        if (c.cables >= 0.0)
        {
            EXPECT_NEAR(m_Object.getCablesCost(), c.cables, 1e-9);
        }
        if (!c.refused)
        {
            EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
            EXPECT_FALSE(box.visible());
            continue;
        }
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_EQ(m_Dialogs.m_Alerts[0].rfind("\x80 / Wp: ", 0), 0u) << m_Dialogs.m_Alerts[0];
        EXPECT_NE(m_Dialogs.m_Alerts[0].find("must lie between 0 and 1,000."), std::string::npos)
            << m_Dialogs.m_Alerts[0];
        EXPECT_TRUE(box.visible()) << "the box stays open";
        EXPECT_NEAR(box.getValue(), 0.15, 1e-12) << "the box keeps the value it held";
        TestSupport::writeScreenshot(box, "EuroPerWattInputIhm-refused");
        box.hide();
    }
    // From the keyboard: Return judges the value, then confirms it.
    userChange(e.m_EuroPerWattButtons[0]);
    FltkTest::showAndWait(box);
    Fl::focus(&box.m_ValueInput->input);
    box.m_ValueInput->input.position(0, box.m_ValueInput->input.size());
    m_Dialogs.m_Alerts.clear();
    FltkTest::pressKeysInWindow(box, "2000\r");
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_TRUE(box.visible());
    FltkTest::pressKeysInWindow(box, "0.2\r");
    FltkTest::settle();
    EXPECT_FALSE(box.visible());
    EXPECT_NEAR(m_Object.getCablesCost(), 2000.0, 1e-9);
}

// Without peak power a cost per watt typed gives a cost of 0, and no cost is
// shown per watt of a power of nothing.
TEST_F(EconomicParametersIhm, CostPerWattWithoutPeakPowerGivesZeroAndShowsNone)
{
    differentRates();
    C_EconomicParametersIhm& e = *m_Editor;
    setValue(e.m_InstallationCostInput, 800.0);
    userChange(e.m_EuroPerWattButtons[4]);
    EXPECT_EQ(0.0, e.m_EuroPerWattInputIhm->getValue());
    e.m_EuroPerWattInputIhm->setValue(2.5);
    e.m_EuroPerWattInputIhm->m_OkButton->do_callback();
    EXPECT_EQ(0.0, m_Object.getInstallationCost());
    for (C_ValueOutputWidget* output : e.m_EuroPerWattOutputs)
        EXPECT_EQ("", output->getText());
}

// A module imported without a price (-1): the model sums it as a price (40
// modules: -40) into its totals. The editor shows no modules cost, no total,
// no investment, no rate the loan weighs by the investment, and no notice of
// a loan above an investment it does not know; the balance of system, an item
// typed and an item computed from the peak power stay. Given a price, every
// figure comes back.
TEST_F(EconomicParametersIhm, AModuleWithoutPriceLeavesItsCostAndTheTotalsEmpty)
{
    linkTenKilowatts();
    differentRates();
    C_PVModule module = m_Group.getField(0).getPVModule();
    module.setUnitCost(-1.0);
    m_Group.getField(0).setPVModule(module);
    C_EconomicParametersIhm& e = *m_Editor;
    setValue(e.m_CablesCostInput, 1234.0);
    e.m_StructureCostAutoButton->value(1);
    userChange(e.m_StructureCostAutoButton); // 0.2 per W of 10 kW: 2000
    setValue(e.m_OtherCostsInput, 500.0);
    setValue(e.m_MontantEmpruntInput, 5000.0);
    ASSERT_EQ(-40.0, m_Object.getModulesCost());

    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(std::string(language));
        e.showComputedCosts();
        for (C_ValueOutputWidget* output : {e.m_ModulesCostOutput, e.m_TotalCostOutput, e.m_TotalTTCOutput,
                                            e.m_InvestmentOutput, e.m_TauxActualisationCompositeOutput,
                                            e.m_TauxActualisationReelOutput})
            EXPECT_EQ("", output->getText()) << C_CaracterSetConversions::LocalToLatin1(output->label());
        for (std::size_t row : {0u, 12u, 13u, 14u})
            EXPECT_EQ("", e.m_EuroPerWattOutputs[row]->getText()) << row;
        // 1234 typed + 2000 computed; 0.3234 per W.
        EXPECT_EQ(" 3 234.00", e.m_BOSCostOutput->getText());
        EXPECT_EQ(" 0.32", e.m_EuroPerWattOutputs[11]->getText());
        EXPECT_EQ(1234.0, e.m_CablesCostInput->value());
        EXPECT_EQ(2000.0, e.m_StructureCostInput->value());
        EXPECT_EQ(" 0.12", e.m_EuroPerWattOutputs[2]->getText());
        // No notice of a loan above an investment the editor does not know:
        // the notice names the price missing.
        const std::string name = module.getName();
        EXPECT_TRUE(e.m_BasicNotice->visible());
        EXPECT_EQ(e.m_BasicNotice->getLabel(),
                  std::string(language) == "English"
                      ? "The module \"" + name +
                            "\" does not give its price: the costs made from it and the economic results are "
                            "empty. Give its price in the module's editor."
                      : "Le module \xAB\xA0" + name +
                            "\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les r\xE9sultats "
                            "\xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur du module.");
        e.m_Tabs->value(e.m_CostsPage);
        FltkTest::showAndWait(*m_Window);
        TestSupport::writeScreenshot(*m_Window, std::string("EconomicParametersIhm_ModuleWithoutPrice_") + language);
        e.m_Tabs->value(e.m_BasicPage);
        FltkTest::showAndWait(*m_Window);
        EXPECT_EQ(TestSupport::describeMisfits("economics", TestSupport::findLabelMisfits(*m_Window)), "");
        TestSupport::writeScreenshot(*m_Window,
                                     std::string("EconomicParametersIhm_ModuleWithoutPrice_Basic_") + language);
    }

    // 40 modules at 100: 4000, and 4000 + 3234 + 500 = 7734 in all.
    module.setUnitCost(100.0);
    m_Group.getField(0).setPVModule(module);
    e.showComputedCosts();
    EXPECT_EQ(" 4 000.00", e.m_ModulesCostOutput->getText());
    EXPECT_EQ(" 7 734.00", e.m_TotalCostOutput->getText());
    EXPECT_EQ(" 7 734.00", e.m_InvestmentOutput->getText());
    EXPECT_EQ(" 0.77", e.m_EuroPerWattOutputs[14]->getText());
    EXPECT_NE("", e.m_TauxActualisationCompositeOutput->getText());
    EXPECT_FALSE(e.m_BasicNotice->visible());
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
}

// Every figure of the costs page shows whole, to its last decimal: at
// 12,345,678.91 of other costs on 10 kW the outputs of 100 pixels cut the
// total's last digits (1.2 M already lost one). Each output is as wide as the
// largest figure any output shows, 2^53 - 1 with its two decimals, and the
// per-watt figures (1,234.56 per W here) likewise; in both languages.
TEST_F(EconomicParametersIhm, EveryCostShowsItsWholeFigure)
{
    linkTenKilowatts();
    differentRates();
    C_EconomicParametersIhm& e = *m_Editor;
    setValue(e.m_OtherCostsInput, 12345678.91);
    const std::string largest = C_ValueOutputWidget::formatValue(9007199254740991.0, 2);
    ASSERT_EQ(" 9 007 199 254 740 991.00", largest);
    std::vector<C_ValueOutputWidget*> outputs = {e.m_ModulesCostOutput,   e.m_InvertersCostOutput,
                                                 e.m_HVConverterCostOutput, e.m_RegulatorsCostOutput,
                                                 e.m_BatteriesCostOutput, e.m_BOSCostOutput,
                                                 e.m_TotalCostOutput,     e.m_TotalTTCOutput,
                                                 e.m_InvestmentOutput};
    outputs.insert(outputs.end(), e.m_EuroPerWattOutputs.begin(), e.m_EuroPerWattOutputs.end());
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(std::string(language));
        e.showComputedCosts();
        EXPECT_EQ(" 12 345 678.91", e.m_TotalCostOutput->getText());
        EXPECT_EQ(" 1 234.56", e.m_EuroPerWattOutputs[12]->getText());
        e.m_Tabs->value(e.m_CostsPage);
        FltkTest::showAndWait(*m_Window);
        for (C_ValueOutputWidget* output : outputs)
        {
            fl_font(output->textfont(), output->textsize());
            const int room = output->w() - Fl::box_dw(output->box()) - 2;
            for (const std::string& text : {output->getText(), largest})
                EXPECT_LE(fl_width(text.c_str()), room)
                    << "\"" << text << "\" in " << C_CaracterSetConversions::LocalToLatin1(output->label());
        }
        TestSupport::writeScreenshot(*m_Window, std::string("EconomicParametersIhm_LargeCosts_") + language);
    }
}

// A module that gives no power leaves the peak power unknown: an item that
// Auto computes from it is empty, and unticked it keeps the model's stored
// figure, a number.
TEST_F(EconomicParametersIhm, AnAutomaticItemWithoutPeakPowerIsEmptyAndUntickedKeepsANumber)
{
    linkTenKilowatts();
    differentRates();
    C_EconomicParametersIhm& e = *m_Editor;
    e.m_StructureCostAutoButton->value(1);
    userChange(e.m_StructureCostAutoButton);
    C_PVModule module = m_Group.getField(0).getPVModule();
    module.setP_STC(-1.0);
    m_Group.getField(0).setPVModule(module);
    e.showComputedCosts();
    EXPECT_STREQ("", e.m_StructureCostInput->input.value());
    EXPECT_EQ("", e.m_ModulesCostOutput->getText());

    e.m_StructureCostAutoButton->value(0);
    userChange(e.m_StructureCostAutoButton);
    EXPECT_FALSE(m_Object.getStructureCostIsAuto());
    EXPECT_TRUE(std::isfinite(m_Object.getStructureCost())) << m_Object.getStructureCost();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
}

TEST_F(EconomicParametersIhm, HiddenLoanPeriodSurvivesEdits)
{
    differentRates();
    m_Object.setDureeRemoursement(15.0);
    m_Editor->updateWidgetsFromObject();
    setValue(m_Editor->m_TauxTVAInput, 20.0);
    FltkTest::type(m_Editor->m_NameInput, "x");
    EXPECT_EQ(15.0, m_Object.getDureeRemoursement());
}

// Equal composite discount and inflation rates make the real discount rate
// 0: told once, when the field of the rate that makes them so is left; never
// while a value is typed, nor for an edit that changes neither rate.
TEST_F(EconomicParametersIhm, EqualRatesAreToldOnceWhenTheRateThatMakesThemSoIsLeft)
{
    // A new object: every rate 0, composite rate equal to inflation.
    FltkTest::type(m_Editor->m_NameInput, "Abc");
    EXPECT_TRUE(m_Dialogs.m_Choices.empty()) << "a name typed changes no rate";
    EXPECT_EQ("Abc", m_Object.getName());
    typeValue(m_Editor->m_TauxTVAInput, "19.6");
    EXPECT_TRUE(m_Dialogs.m_Choices.empty()) << "nor does the VAT";
    EXPECT_EQ(19.6, m_Object.getTauxTVA());
    // Rates that differ: no warning.
    typeValue(m_Editor->m_TauxActualisationInput, "5");
    EXPECT_TRUE(m_Dialogs.m_Choices.empty());
    // The inflation rate typed key by key: nothing while typing, told once
    // the field is left with the rates equal.
    Fl::focus(&m_Editor->m_TauxInflationInput->input);
    m_Editor->m_TauxInflationInput->input.position(0, m_Editor->m_TauxInflationInput->input.size());
    FltkTest::pressKeysInWindow(*m_Window, "5");
    EXPECT_TRUE(m_Dialogs.m_Choices.empty()) << "no message while typing";
    FltkTest::pressKeysInWindow(*m_Window, "\t");
    FltkTest::settle();
    ASSERT_EQ(1u, m_Dialogs.m_Choices.size());
    EXPECT_EQ(m_Editor->getString("LABEL_SAMERATES"), m_Dialogs.m_Choices[0]);
    EXPECT_EQ(0.0, m_Object.getTauxActualisationReel());
    // Another edit that changes neither rate: not told again.
    typeValue(m_Editor->m_PrixVenteACInput, "0.2");
    FltkTest::type(m_Editor->m_NameInput, "d");
    EXPECT_EQ(1u, m_Dialogs.m_Choices.size());
}

TEST_F(EconomicParametersIhm, RefusedValueIsNamedAndTheObjectKept)
{
    differentRates();
    setValue(m_Editor->m_TauxInflationInput, 2.0);
    setValue(m_Editor->m_TauxTVAInput, 20.0);
    struct Case
    {
        Fl_Value_Input* input;
        double refused;
        double shownAfter;
    };
    const std::vector<Case> cases = {
        {m_Editor->m_TauxInflationInput, -100.0, 2.0},
        {m_Editor->m_TauxInflationInput, -150.0, 2.0},
        {m_Editor->m_DureeAmortissmentInput, 0.5, 20.0},
        {m_Editor->m_DureeAmortissmentInput, 0.0, 20.0},
        {m_Editor->m_MontantEmpruntInput, -500.0, 0.0},
    };
    std::size_t alerts = 0;
    for (const Case& c : cases)
    {
        const C_EconomicParameters before(m_Object);
        const int callsBefore = m_Host.calls;
        m_Editor->m_TauxTVAInput->value(33.0); // not yet written: must not be
        setValue(c.input, c.refused);
        EXPECT_EQ(++alerts, m_Dialogs.m_Alerts.size());
        EXPECT_TRUE(before == m_Object);
        EXPECT_EQ(c.shownAfter, c.input->value());
        EXPECT_EQ(20.0, m_Editor->m_TauxTVAInput->value());
        EXPECT_EQ(callsBefore + 1, m_Host.calls);
    }
}

// The rates and the loan's period take only what a euro economy sees and what
// keeps every figure finite: a discount rate of 1,500 %, one of -100 % (an
// infinite global cost), a loan interest of 1e308 % (a NaN NPV), an inflation
// of 1e6 % are refused with the range in the field's unit, the rate kept.
TEST_F(EconomicParametersIhm, RatesOutsideWhatAnEconomySeesAreRefusedWithTheirRange)
{
    differentRates();
    typeValue(m_Editor->m_TauxActualisationInput, "4");
    typeValue(m_Editor->m_TauxInflationInput, "2");
    typeValue(m_Editor->m_TauxInteretsInput, "3");
    struct Case
    {
        Fl_Value_Input* input;
        std::string typed;
        double shownAfter;
        const char* told;
    };
    const std::vector<Case> cases = {
        {m_Editor->m_TauxActualisationInput, "1500", 4.0,
         "Discount rate (%): 1500 is refused, the value must lie between -20 and 50."},
        {m_Editor->m_TauxActualisationInput, "-100", 4.0,
         "Discount rate (%): -100 is refused, the value must lie between -20 and 50."},
        {m_Editor->m_TauxInteretsInput, "1" + std::string(308, '0'), 3.0,
         "Loan interest rate (%): 1e+308 is refused, the value must lie between 0 and 50."},
        {m_Editor->m_TauxInflationInput, "1000000", 2.0,
         "Inflation rate (%): 1000000 is refused, the value must lie between -20 and 50."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.told);
        const C_EconomicParameters before(m_Object);
        m_Dialogs.m_Alerts.clear();
        typeValue(c.input, c.typed);
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_NE(m_Dialogs.m_Alerts[0].find(c.told), std::string::npos) << m_Dialogs.m_Alerts[0];
        EXPECT_TRUE(before == m_Object);
        EXPECT_EQ(c.shownAfter, c.input->value());
    }
}

TEST_F(EconomicParametersIhm, LockGreysInputsAndHidesSaveAndLoad)
{
    C_EconomicParametersIhm& e = *m_Editor;
    const std::vector<Fl_Widget*> editable = {
        e.m_NameInput, e.m_CommentInput, e.m_OverProductionSellingButton, e.m_TauxTVAInput, e.m_TauxInflationInput,
        e.m_TauxActualisationInput, e.m_TauxInteretsInput, e.m_DureeAmortissmentInput, e.m_CoefficientMCOInput,
        e.m_AideUEInput, e.m_PrixVenteDCInput, e.m_MontantEmpruntInput, e.m_CablesCostInput, e.m_OtherCostsInput,
        e.m_InstallationCostAutoButton, e.m_PriceRateButton, e.m_EuroPerWattButtons[0], e.m_EuroPerWattButtons[5]};
    e.lockEdition();
    for (Fl_Widget* widget : editable)
        EXPECT_TRUE(EditorTest::locked(widget)) << widget->label();
    // The name and the comment are locked readable whole: a click reaches them.
    for (Fl_Input_* text : std::vector<Fl_Input_*>{e.m_NameInput, e.m_CommentInput})
    {
        EXPECT_TRUE(text->active()) << text->label();
        EXPECT_TRUE(text->readonly()) << text->label();
    }
    EXPECT_NE(e.m_CommentInput->type() & FL_INPUT_WRAP, 0);
    // A long name and comment, locked, in both languages.
    m_Object.setName("Tarif r\xE9sidentiel, vente du surplus, contrat de vingt ans sign\xE9 en 2024");
    m_Object.setComment("Obligation d'achat, prime \xE0 l'investissement vers\xE9" "e en une fois, tarif index\xE9 "
                        "chaque ann\xE9" "e; fin du commentaire");
    e.updateWidgetsFromObject();
    {
        const TestSupport::EnglishAfterwards back;
        FltkTest::showAndWait(*m_Window);
        for (const char* language : {"English", "Francais"})
        {
            I_StringsLocalizer::setLanguage(std::string(language));
            m_Window->redraw();
            FltkTest::settle();
            TestSupport::writeScreenshot(*m_Window, std::string("EconomicParametersIhm_Locked_") + language);
        }
    }
    EXPECT_FALSE(e.m_SaveButton->visible());
    EXPECT_FALSE(e.m_LoadButton->visible());
    EXPECT_TRUE(e.m_ModulesCostOutput->active());
    EXPECT_TRUE(e.m_TauxActualisationReelOutput->active());
    e.unlockEdition();
    for (Fl_Widget* widget : editable)
        EXPECT_FALSE(EditorTest::locked(widget)) << widget->label();
    EXPECT_TRUE(e.m_SaveButton->visible());
    EXPECT_TRUE(e.m_LoadButton->visible());
}

TEST_F(EconomicParametersIhm, PriceRateDialogWritesAtOnceAndCancelPutsBack)
{
    differentRates();
    C_EconomicParametersIhm& e = *m_Editor;
    C_ACPriceRateProfileIhm& dialog = *e.m_PriceRateProfileIhm;
    userChange(e.m_PriceRateButton);
    EXPECT_TRUE(dialog.visible());
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_EQ(0, dialog.m_HourRateChoices[hour]->value());

    const int callsBefore = m_Host.calls;
    dialog.m_HourRateChoices[22]->value(1);
    userChange(dialog.m_HourRateChoices[22]);
    EXPECT_EQ(1u, m_Object.getHourACPriceRate()[22]);
    EXPECT_EQ(callsBefore + 1, m_Host.calls);
    TestSupport::writeScreenshot(dialog, "ACPriceRateProfileIhm");

    // Cancel puts back the profile the dialog was opened with.
    userChange(dialog.m_CancelButton);
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(std::vector<unsigned int>(24, 0), m_Object.getHourACPriceRate());
    EXPECT_EQ(0, dialog.m_HourRateChoices[22]->value());

    // The close box acts as Cancel.
    userChange(e.m_PriceRateButton);
    dialog.m_HourRateChoices[3]->value(1);
    userChange(dialog.m_HourRateChoices[3]);
    EXPECT_EQ(1u, m_Object.getHourACPriceRate()[3]);
    dialog.do_callback();
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(0u, m_Object.getHourACPriceRate()[3]);

    // OK keeps the changes.
    userChange(e.m_PriceRateButton);
    for (int hour : {0, 1, 2, 23})
    {
        dialog.m_HourRateChoices[hour]->value(1);
        userChange(dialog.m_HourRateChoices[hour]);
    }
    userChange(dialog.m_OkButton);
    EXPECT_FALSE(dialog.visible());
    std::vector<unsigned int> expected(24, 0);
    expected[0] = expected[1] = expected[2] = expected[23] = 1;
    EXPECT_EQ(expected, m_Object.getHourACPriceRate());
    // An edit of another input keeps the profile.
    setValue(e.m_TauxTVAInput, 5.5);
    EXPECT_EQ(expected, m_Object.getHourACPriceRate());
}

TEST(ACPriceRateProfileIhm, HoursInTwoColumns)
{
    C_ACPriceRateProfileIhm dialog;
    EXPECT_EQ(750, dialog.w());
    EXPECT_EQ(650, dialog.h());
    ASSERT_EQ(24u, dialog.m_HourRateChoices.size());
    for (int hour = 0; hour < 24; ++hour)
    {
        Widget<Fl_Choice>* choice = dialog.m_HourRateChoices[hour];
        EXPECT_EQ(std::to_string(hour) + "h", choice->getLabel());
        EXPECT_EQ(hour < 12 ? 80 : 380, choice->x());
        EXPECT_EQ(100 + 25 * (hour % 12), choice->y());
        EXPECT_EQ(dialog.getString("LABEL_HPRATE"), choice->getItemText(0));
        EXPECT_EQ(dialog.getString("LABEL_HCRATE"), choice->getItemText(1));
    }
    EXPECT_EQ(dialog.m_HourRateChoices[0]->y(), dialog.m_HourRateChoices[12]->y());
    std::vector<unsigned int> profile(24, 0);
    profile[7] = 1;
    dialog.setHourACPriceRate(profile);
    EXPECT_EQ(1, dialog.m_HourRateChoices[7]->value());
    EXPECT_EQ(profile, dialog.getHourACPriceRate());
}

TEST(EuroPerWattInputIhm, UnitOfTheLanguageAndTheValueItIsGiven)
{
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage("Francais");
    C_EuroPerWattInputIhm french;
    EXPECT_EQ("\x80 / Wc", french.m_ValueInput->getLabel());
    I_StringsLocalizer::setLanguage("English");
    C_EuroPerWattInputIhm window;
    EXPECT_EQ(400, window.w());
    EXPECT_EQ(40, window.h());
    EXPECT_EQ("\x80 / Wp", window.m_ValueInput->getLabel());
    EXPECT_EQ("Ok", window.m_OkButton->getLabel());
    for (double value : {-12.5, 0.0, 1e9})
    {
        window.setValue(value);
        EXPECT_EQ(value, window.getValue());
    }
}

TEST_F(EconomicParametersIhm, Screenshots)
{
    linkTenKilowatts();
    m_Object.setName("Tarif r\xE9sidentiel");
    m_Object.setTauxActualisation(0.05);
    m_Object.setTauxInflation(0.02);
    m_Object.setTauxTVA(19.6);
    m_Object.setCablesCostIsAuto(true);
    m_Object.setOtherCosts(1200.0);
    m_Editor->updateWidgetsFromObject();
    FltkTest::showAndWait(*m_Window);
    const std::vector<std::pair<Fl_Group*, std::string>> pages = {
        {m_Editor->m_BasicPage, "EconomicParametersIhm_Basic"},
        {m_Editor->m_CostsPage, "EconomicParametersIhm_Costs"},
        {m_Editor->m_EnergyPricePage, "EconomicParametersIhm_EnergyPrice"},
        {m_Editor->m_FinancialHelpPage, "EconomicParametersIhm_FinancialHelp"}};
    for (const auto& page : pages)
    {
        m_Editor->m_Tabs->value(page.first);
        TestSupport::writeScreenshot(*m_Window, page.second);
    }
}
} // namespace
