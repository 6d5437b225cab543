#pragma once
// Editor page of one set of economic parameters: name and comment, rates,
// loan, depreciation period, maintenance coefficient, energy prices with the
// 24-hour tariff profile, subsidies and the cost items of the installation,
// on four tabs. Every change is written into the object at once; the values
// the object derives (costs of the linked fields group's equipment, automatic
// cost items, totals, composite and real discount rates, costs per peak watt)
// are shown again from the object, then the editor's own FLTK callback runs.
//
// A value the object refuses (an inflation rate of -100 % or below, a
// depreciation period under one year, ...) is named to the user; the object
// keeps every value it had before that change and the inputs show it again.

#include "screens/editors/C_ACPriceRateProfileIhm.h"
#include "screens/editors/C_EuroPerWattInputIhm.h"
#include "screens/generic/C_GenericObjectIhmBase.h"
#include "screens/generic/C_NoticeBox.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"

#include "catalogue/ValueRanges.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/CostFigures.h"

#include <FL/Fl_PNG_Image.H>

#include <utility>
#include <vector>

class C_EconomicParametersIhm : public C_GenericObjectIhmBase<C_EconomicParameters, Widget<Fl_Group>>
{
public:
    C_EconomicParametersIhm();
    ~C_EconomicParametersIhm() override;

    void setLabels() override;
    void updateWidgetsFromObject() override;
    void updateObjectFromWidgets() override;
    // Shows again the figures that derive from the object's fields group: the
    // equipment costs, the automatic cost items, the totals, the investment
    // and the costs per peak watt. The holder of the group runs it after the
    // group changed, since the object itself did not.
    void showComputedCosts();

    void lockEdition();
    void unlockEdition();

    void onValueChanged();
    void onCablesCostAuto();
    void onElectricBoxCostAuto();
    void onElectricProtectionsCostAuto();
    void onStructureCostAuto();
    void onInstallationCostAuto();
    void onCablesCostEuroPerWatt();
    void onElectricBoxCostEuroPerWatt();
    void onElectricProtectionsCostEuroPerWatt();
    void onStructureCostEuroPerWatt();
    void onInstallationCostEuroPerWatt();
    void onOtherCostsEuroPerWatt();
    void openEuroPerWattInput(Widget<Fl_Value_Input>* costInput);
    void onEuroPerWattEntered();
    void onEditPriceRateProfile();
    void onPriceRateProfileChanged();

    C_ACPriceRateProfileIhm* m_PriceRateProfileIhm;

    Widget<Fl_Tabs>* m_Tabs;
    Widget<Fl_Group>* m_CostsPage;
    Widget<Fl_Group>* m_BasicPage;
    Widget<Fl_Group>* m_EnergyPricePage;
    Widget<Fl_Group>* m_FinancialHelpPage;

    Widget<Fl_Input>* m_NameInput;
    Widget<Fl_Multiline_Input>* m_CommentInput;

    Widget<Fl_Value_Input>* m_TauxTVAInput;
    Widget<Fl_Value_Input>* m_TauxInflationInput;
    Widget<Fl_Value_Input>* m_TauxActualisationInput;
    Widget<Fl_Value_Input>* m_TauxInteretsInput;
    Widget<Fl_Value_Input>* m_MontantEmpruntInput;
    Widget<Fl_Value_Input>* m_DureeAmortissmentInput;
    Widget<Fl_Value_Input>* m_DureeRemoursementInput;
    Widget<Fl_Value_Input>* m_CoefficientMCOInput;
    C_ValueOutputWidget* m_TauxActualisationCompositeOutput;
    C_ValueOutputWidget* m_TauxActualisationReelOutput;
    Widget<Fl_Check_Button>* m_OverProductionSellingButton;
    // The basic page's notice, shown while it has words (basicNoticeWords()):
    // a line for each cost missing (a price not given, a regulator count not
    // made, a life time not given), then the loan's line while the investment
    // has a value and the loan is larger than what is left to invest.
    C_NoticeBox* m_BasicNotice;

    Widget<Fl_Value_Input>* m_PrixAchatACInput;
    Widget<Fl_Value_Input>* m_PrixAchatACHCInput;
    Widget<Fl_Value_Input>* m_PrixAchatDCInput;
    Widget<Fl_Value_Input>* m_PrixVenteACInput;
    Widget<Fl_Value_Input>* m_PrixVenteDCInput;

    Widget<Fl_Value_Input>* m_AideUEInput;
    Widget<Fl_Value_Input>* m_AideRegionInput;
    Widget<Fl_Value_Input>* m_AideDepartementInput;
    Widget<Fl_Value_Input>* m_AideADEMEInput;

    Widget<Fl_Check_Button>* m_CablesCostAutoButton;
    Widget<Fl_Check_Button>* m_ElectricBoxCostAutoButton;
    Widget<Fl_Check_Button>* m_ElectricProtectionsCostAutoButton;
    Widget<Fl_Check_Button>* m_StructureCostAutoButton;
    Widget<Fl_Check_Button>* m_InstallationCostAutoButton;

    Widget<Fl_Box>* m_EuroHeader;
    Widget<Fl_Box>* m_EuroPerWattHeader;

    C_ValueOutputWidget* m_ModulesCostOutput;
    C_ValueOutputWidget* m_InvertersCostOutput;
    Widget<Fl_Value_Input>* m_CablesCostInput;
    Widget<Fl_Value_Input>* m_ElectricBoxCostInput;
    Widget<Fl_Value_Input>* m_ElectricProtectionsCostInput;
    Widget<Fl_Value_Input>* m_StructureCostInput;
    C_ValueOutputWidget* m_HVConverterCostOutput;
    C_ValueOutputWidget* m_RegulatorsCostOutput;
    C_ValueOutputWidget* m_BatteriesCostOutput;
    Widget<Fl_Value_Input>* m_InstallationCostInput;
    Widget<Fl_Value_Input>* m_OtherCostsInput;
    C_ValueOutputWidget* m_BOSCostOutput;
    C_ValueOutputWidget* m_TotalCostOutput;
    C_ValueOutputWidget* m_TotalTTCOutput;
    C_ValueOutputWidget* m_InvestmentOutput;
    // Below the costs, shown while a cost is missing: the same lines as the
    // basic page's notice.
    C_NoticeBox* m_MissingCostsNotice;
    // Per-watt outputs, in the rows' order (modules first, investment last).
    std::vector<C_ValueOutputWidget*> m_EuroPerWattOutputs;

    std::vector<Widget<Fl_Button>*> m_EuroPerWattButtons;

    Widget<Fl_Button>* m_SaveButton;
    Widget<Fl_Button>* m_LoadButton;
    Widget<Fl_Button>* m_PriceRateButton;

    Fl_PNG_Image* m_SaveImage;
    Fl_PNG_Image* m_LoadImage;
    Fl_PNG_Image* m_FinancialHelpImage;
    Fl_PNG_Image* m_EnergyPriceImage;
    Fl_PNG_Image* m_BasicImage;
    Fl_PNG_Image* m_CostsImage;

    C_EuroPerWattInputIhm* m_EuroPerWattInputIhm;
    Widget<Fl_Value_Input>* m_EuroPerWattTarget;

    // The value fields and their entries in the one table of values
    // (catalogue/ValueFields.h): the range, label and shown scale each field
    // takes, the same the load of the economics bounds the value to.
    std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> valueFields() const;

private:
    // Each value field gets the range of its entry, which every value typed
    // into it meets.
    void giveRanges();
    Widget<Fl_Value_Input>* makeInput(int x, int y, int w);
    C_ValueOutputWidget* makeOutput(int x, int y, int w);
    Widget<Fl_Group>* makePage(Fl_PNG_Image* image);
    // Writes the inputs into the object as one user command, refreshes the
    // inputs from the object and tells the holder.
    void applyChange();
    // The widgets of the edit lock, in lock order; the name aside, locked
    // readable whole with them.
    std::vector<Fl_Widget*> lockedWidgets() const;
    void setEditionLocked(bool locked);
    // A cost item the program computes (its Auto box ticked) is not offered
    // for typing: its field and its per-watt button are inactive, so that a
    // figure typed is never replaced by the computed one without a word. The
    // other items follow the edit lock.
    void holdComputedCosts();
    // Warns of a composite discount rate equal to the inflation rate, when
    // the write-back made them so from the rates before it.
    void warnOnSameRates(double compositeBefore, double inflationBefore);
    // The words of the loan's line of the basic notice: the loan financing
    // all that is left to invest at its rate, or, with nothing left,
    // financing nothing; null while the loan fits what is left to invest or
    // the investment is empty (the loan is then not judged).
    const char* m_LoanNoticeKey;
    // The costs missing, which the notices name.
    std::vector<C_MissingCost> m_MissingCosts;
    // The words of the basic page's notice, in the current language: the
    // lines of the costs missing, then the loan's; empty for none.
    std::string basicNoticeWords() const;
    bool m_EditionLocked;
};
