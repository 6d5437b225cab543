#include "screens/editors/C_EconomicParametersIhm.h"

#include "screens/generic/C_NoticeBox.h"
#include "screens/generic/TextBoxes.h"
#include "screens/generic/TickBoxes.h"
#include "screens/generic/TypedRanges.h"

#include "catalogue/ValueFields.h"
#include "catalogue/ValueRanges.h"

#include "foundation/widgets/CustomLabels.h"
#include "model/pv/CostFigures.h"
#include "screens/results/ResultWindows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Wide enough for the costs page's two columns of figures, and high enough
// for its fifteen rows with the notice of the costs missing below them.
const int WIDTH = 650;
const int HEIGHT = 600;
const int PAGE_TOP = 25; // the pages start below the tab titles
const int TABS_HEIGHT = HEIGHT - 50; // the save and load buttons below
// The notices span the page, from their top down to the bottom of the tabs.
const int NOTICE_X = 10;
const int NOTICE_WIDTH = WIDTH - 2 * NOTICE_X;
int noticeTallest(int top) { return TABS_HEIGHT - 6 - top; }
// From one row of the costs page to the next.
const int COST_ROW_STEP = 26;
// The basic, energy price and subsidies pages, laid out on 450 pixels, are
// centred on the editor.
const int CENTRED = (WIDTH - 450) / 2;
// The fields of the basic page end where its outputs do, in one column as
// wide as its widest value: ten figures, the point and a minus (rates may be
// negative). Each field of the other pages is wide enough for the widest
// value of its range, ten figures and the point.
const int BASIC_RIGHT = CENTRED + 420;
const int BASIC_WIDTH = 105;
const int VALUE_WIDTH = 100;
// The costs a project sums, and their shares per peak watt, have no bound
// within the value ranges (a project counts any number of fields, and one
// field's modules alone may cost 10^10 x 10^9): each figure of the costs page
// is shown whole up to the largest figure any output shows, 2^53 - 1 with its
// two decimals, in an output of 196 pixels.
const double LARGEST_COST = C_ValueOutputWidget::LARGEST_SHOWN;
const int COST_WIDTH = 196;
// The rates of the basic page, in percent: the composite rate mixes the
// discount rate and the loan's rate and lies within their limits; the real
// rate, (1 + composite) / (1 + inflation) - 1, at most (1 + 50 %) / (1 - 20 %)
// - 1 = 87.5 % and at least (1 - 20 %) / (1 + 50 %) - 1 = -46.7 %.
double largestRealRatePercent()
{
    const double highest = std::max(ValueRanges::DISCOUNT_RATE.m_High, 0.01 * ValueRanges::LOAN_RATE.m_High);
    const double lowest = std::min(ValueRanges::DISCOUNT_RATE.m_Low, 0.01 * ValueRanges::LOAN_RATE.m_Low);
    const C_ValueRange& inflation = ValueRanges::INFLATION_RATE;
    const double above = (1.0 + highest) / (1.0 + inflation.m_Low) - 1.0;
    const double below = (1.0 + lowest) / (1.0 + inflation.m_High) - 1.0;
    return 100.0 * std::max(std::fabs(above), std::fabs(below));
}
} // namespace

C_EconomicParametersIhm::C_EconomicParametersIhm()
    : m_PriceRateProfileIhm(nullptr), m_EuroPerWattInputIhm(nullptr), m_EuroPerWattTarget(nullptr),
      m_LoanNoticeKey(nullptr), m_EditionLocked(false)
{
    m_EuroPerWattButtons.clear();
    position(0, 0);
    size(WIDTH, HEIGHT);

    m_SaveImage = new Fl_PNG_Image("../Data/Images/disk.png");
    m_LoadImage = new Fl_PNG_Image("../Data/Images/drive_go.png");
    m_FinancialHelpImage = new Fl_PNG_Image("../Data/Images/money_add.png");
    m_EnergyPriceImage = new Fl_PNG_Image("../Data/Images/energyprice2.png");
    m_BasicImage = new Fl_PNG_Image("../Data/Images/chart_curve.png");
    m_CostsImage = new Fl_PNG_Image("../Data/Images/money_euro.png");

    begin();
    m_Tabs = new Widget<Fl_Tabs>(0, 0, WIDTH, TABS_HEIGHT);
    m_Tabs->box(FL_PLASTIC_UP_BOX);

    // Basic page.
    m_BasicPage = makePage(m_BasicImage);
    const int y0 = PAGE_TOP;
    m_NameInput = new Widget<Fl_Input>(CENTRED + 170, y0 + 10, 250, 25);
    m_NameInput->when(FL_WHEN_CHANGED);
    m_CommentInput = new Widget<Fl_Multiline_Input>(CENTRED + 170, y0 + 40, 250, 70);
    TextBoxes::wrapLines(*m_CommentInput);
    m_TauxTVAInput = makeInput(BASIC_RIGHT - BASIC_WIDTH, y0 + 120, BASIC_WIDTH);
    m_TauxInflationInput = makeInput(BASIC_RIGHT - BASIC_WIDTH, y0 + 150, BASIC_WIDTH);
    m_TauxActualisationInput = makeInput(BASIC_RIGHT - BASIC_WIDTH, y0 + 180, BASIC_WIDTH);
    m_TauxInteretsInput = makeInput(BASIC_RIGHT - BASIC_WIDTH, y0 + 210, BASIC_WIDTH);
    // Wide enough for the largest amount of money, with its two decimals.
    m_MontantEmpruntInput = makeInput(BASIC_RIGHT - 120, y0 + 240, 120);
    m_MontantEmpruntInput->step(0.01);
    // The shown text takes the two decimals at its next change of value.
    m_MontantEmpruntInput->value(1.0);
    m_MontantEmpruntInput->value(0.0);
    m_DureeAmortissmentInput = makeInput(BASIC_RIGHT - BASIC_WIDTH, y0 + 270, BASIC_WIDTH);
    m_DureeRemoursementInput = makeInput(BASIC_RIGHT - BASIC_WIDTH, y0 + 270, BASIC_WIDTH);
    m_DureeRemoursementInput->hide();
    m_CoefficientMCOInput = makeInput(BASIC_RIGHT - BASIC_WIDTH, y0 + 300, BASIC_WIDTH);
    m_TauxActualisationCompositeOutput = makeOutput(BASIC_RIGHT - 80, y0 + 330, 80);
    m_TauxActualisationReelOutput = makeOutput(BASIC_RIGHT - 80, y0 + 360, 80);
    const double largestRate = largestRealRatePercent();
    m_TauxActualisationCompositeOutput->setLargest(largestRate, true);
    m_TauxActualisationReelOutput->setLargest(largestRate, true);
    m_OverProductionSellingButton = new Widget<Fl_Check_Button>(BASIC_RIGHT - 80, y0 + 390, 80, 25);
    m_OverProductionSellingButton->align(FL_ALIGN_LEFT);
    m_BasicNotice = new C_NoticeBox(NOTICE_X, y0 + 425, NOTICE_WIDTH, noticeTallest(y0 + 425));
    m_BasicPage->end();

    // Costs page: a euro column and a per-watt column, fifteen rows, each
    // figure shown whole up to the largest one an output shows.
    m_CostsPage = makePage(m_CostsImage);
    const int costX = 175;
    const int perWattX = costX + COST_WIDTH + 18;
    m_EuroHeader = new Widget<Fl_Box>(costX, y0 + 10, COST_WIDTH, 25, "\x80");
    m_EuroPerWattHeader = new Widget<Fl_Box>(perWattX, y0 + 10, COST_WIDTH, 25);
    int row = 0;
    auto rowY = [&row, y0]() { return y0 + 40 + COST_ROW_STEP * row; };
    auto perWattOutput = [this, &rowY, perWattX]() {
        C_ValueOutputWidget* output = makeOutput(perWattX, rowY(), COST_WIDTH);
        output->setLargest(LARGEST_COST);
        m_EuroPerWattOutputs.push_back(output);
    };
    auto perWattButton = [this, &rowY, perWattX]() {
        auto* button = new Widget<Fl_Button>(perWattX - 14, rowY() + 7, 10, 10);
        m_EuroPerWattButtons.push_back(button);
    };
    auto autoBox = [&rowY, perWattX]() {
        auto* box = new Widget<Fl_Check_Button>(perWattX + COST_WIDTH + 4, rowY(), 56, 25, "Auto");
        return box;
    };
    auto outputRow = [&](C_ValueOutputWidget*& output) {
        output = makeOutput(costX, rowY(), COST_WIDTH);
        output->setLargest(LARGEST_COST);
        perWattOutput();
        ++row;
    };
    auto inputRow = [&](Widget<Fl_Value_Input>*& input, Widget<Fl_Check_Button>** box) {
        input = makeInput(costX, rowY(), COST_WIDTH);
        perWattButton();
        if (box != nullptr)
            *box = autoBox();
        perWattOutput();
        ++row;
    };
    outputRow(m_ModulesCostOutput);
    outputRow(m_InvertersCostOutput);
    inputRow(m_CablesCostInput, &m_CablesCostAutoButton);
    inputRow(m_ElectricBoxCostInput, &m_ElectricBoxCostAutoButton);
    inputRow(m_ElectricProtectionsCostInput, &m_ElectricProtectionsCostAutoButton);
    inputRow(m_StructureCostInput, &m_StructureCostAutoButton);
    outputRow(m_HVConverterCostOutput);
    outputRow(m_RegulatorsCostOutput);
    outputRow(m_BatteriesCostOutput);
    inputRow(m_InstallationCostInput, &m_InstallationCostAutoButton);
    inputRow(m_OtherCostsInput, nullptr);
    outputRow(m_BOSCostOutput);
    outputRow(m_TotalCostOutput);
    outputRow(m_TotalTTCOutput);
    outputRow(m_InvestmentOutput);
    m_MissingCostsNotice = new C_NoticeBox(NOTICE_X, rowY() + 6, NOTICE_WIDTH, noticeTallest(rowY() + 6));
    m_CostsPage->end();

    // Energy price page.
    m_EnergyPricePage = makePage(m_EnergyPriceImage);
    // Tariffs of as many decimals as they are given (0.2516 euro per kWh).
    m_PrixAchatACInput = makeInput(CENTRED + 310, y0 + 60, VALUE_WIDTH);
    m_PrixAchatACHCInput = makeInput(CENTRED + 310, y0 + 90, VALUE_WIDTH);
    m_PrixAchatDCInput = makeInput(CENTRED + 310, y0 + 120, VALUE_WIDTH);
    m_PrixVenteACInput = makeInput(CENTRED + 310, y0 + 150, VALUE_WIDTH);
    m_PrixVenteDCInput = makeInput(CENTRED + 310, y0 + 180, VALUE_WIDTH);
    m_PriceRateButton = new Widget<Fl_Button>(CENTRED + 100, y0 + 210, 300, 25);
    m_PriceRateButton->box(FL_PLASTIC_UP_BOX);
    m_EnergyPricePage->end();

    // Financial help page.
    m_FinancialHelpPage = makePage(m_FinancialHelpImage);
    // Wide enough for the largest amount of money, a thousand million.
    m_AideUEInput = makeInput(CENTRED + 250, y0 + 60, 100);
    m_AideRegionInput = makeInput(CENTRED + 250, y0 + 90, 100);
    m_AideDepartementInput = makeInput(CENTRED + 250, y0 + 120, 100);
    m_AideADEMEInput = makeInput(CENTRED + 250, y0 + 150, 100);
    m_FinancialHelpPage->end();

    m_Tabs->value(m_BasicPage);
    m_Tabs->end();

    m_SaveButton = new Widget<Fl_Button>(CENTRED + 40, HEIGHT - 40, 160, 40);
    m_SaveButton->box(FL_PLASTIC_UP_BOX);
    m_SaveButton->image(m_SaveImage);
    m_SaveButton->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT);
    m_LoadButton = new Widget<Fl_Button>(CENTRED + 240, HEIGHT - 40, 160, 40);
    m_LoadButton->box(FL_PLASTIC_UP_BOX);
    m_LoadButton->image(m_LoadImage);
    m_LoadButton->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT);
    end();

    setCallBack(m_SaveButton, &C_EconomicParametersIhm::saveObjectToFile);
    setCallBack(m_LoadButton, &C_EconomicParametersIhm::loadObjectFromFile);

    for (Fl_Widget* input : std::vector<Fl_Widget*>{
             m_NameInput, m_CommentInput, m_OverProductionSellingButton, m_TauxTVAInput, m_TauxInflationInput,
             m_TauxActualisationInput, m_TauxInteretsInput, m_MontantEmpruntInput, m_DureeAmortissmentInput,
             m_DureeRemoursementInput, m_CoefficientMCOInput, m_PrixAchatACInput, m_PrixAchatACHCInput,
             m_PrixAchatDCInput, m_PrixVenteACInput, m_PrixVenteDCInput, m_AideUEInput, m_AideRegionInput,
             m_AideDepartementInput, m_AideADEMEInput, m_CablesCostInput, m_ElectricBoxCostInput,
             m_ElectricProtectionsCostInput, m_StructureCostInput, m_InstallationCostInput, m_OtherCostsInput})
        setCallBack(input, &C_EconomicParametersIhm::onValueChanged);
    giveRanges();
    setCallBack(m_CablesCostAutoButton, &C_EconomicParametersIhm::onCablesCostAuto);
    setCallBack(m_ElectricBoxCostAutoButton, &C_EconomicParametersIhm::onElectricBoxCostAuto);
    setCallBack(m_ElectricProtectionsCostAutoButton, &C_EconomicParametersIhm::onElectricProtectionsCostAuto);
    setCallBack(m_StructureCostAutoButton, &C_EconomicParametersIhm::onStructureCostAuto);
    setCallBack(m_InstallationCostAutoButton, &C_EconomicParametersIhm::onInstallationCostAuto);
    setCallBack(m_EuroPerWattButtons[0], &C_EconomicParametersIhm::onCablesCostEuroPerWatt);
    setCallBack(m_EuroPerWattButtons[1], &C_EconomicParametersIhm::onElectricBoxCostEuroPerWatt);
    setCallBack(m_EuroPerWattButtons[2], &C_EconomicParametersIhm::onElectricProtectionsCostEuroPerWatt);
    setCallBack(m_EuroPerWattButtons[3], &C_EconomicParametersIhm::onStructureCostEuroPerWatt);
    setCallBack(m_EuroPerWattButtons[4], &C_EconomicParametersIhm::onInstallationCostEuroPerWatt);
    setCallBack(m_EuroPerWattButtons[5], &C_EconomicParametersIhm::onOtherCostsEuroPerWatt);
    setCallBack(m_PriceRateButton, &C_EconomicParametersIhm::onEditPriceRateProfile);

    // The two windows are top-level: the group open around this editor stays
    // the one open after them.
    Fl_Group* const openGroup = Fl_Group::current();
    m_PriceRateProfileIhm = new C_ACPriceRateProfileIhm();
    m_PriceRateProfileIhm->set_modal();
    m_PriceRateProfileIhm->hide();
    setCallBack(m_PriceRateProfileIhm, &C_EconomicParametersIhm::onPriceRateProfileChanged);

    m_EuroPerWattInputIhm = new C_EuroPerWattInputIhm();
    Fl_Group::current(openGroup);
    m_EuroPerWattInputIhm->set_modal();
    m_EuroPerWattInputIhm->hide();

    setLabels();
}

C_EconomicParametersIhm::~C_EconomicParametersIhm()
{
    m_EuroPerWattButtons.clear();
    delete m_PriceRateProfileIhm;
    delete m_EuroPerWattInputIhm;
    delete m_SaveImage;
    delete m_LoadImage;
    delete m_FinancialHelpImage;
    delete m_EnergyPriceImage;
    delete m_BasicImage;
    delete m_CostsImage;
}

std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> C_EconomicParametersIhm::valueFields() const
{
    using namespace ValueFields;
    return {{m_TauxTVAInput, &ECONOMICS_VAT},
            {m_TauxInflationInput, &ECONOMICS_INFLATION},
            {m_TauxActualisationInput, &ECONOMICS_DISCOUNT},
            {m_TauxInteretsInput, &ECONOMICS_LOAN_RATE},
            {m_MontantEmpruntInput, &ECONOMICS_LOAN},
            {m_DureeAmortissmentInput, &ECONOMICS_STUDY},
            {m_DureeRemoursementInput, &ECONOMICS_REPAYMENT},
            {m_CoefficientMCOInput, &ECONOMICS_MCO},
            {m_PrixAchatACInput, &ECONOMICS_PRIX_ACHAT_AC},
            {m_PrixAchatACHCInput, &ECONOMICS_PRIX_ACHAT_ACHC},
            {m_PrixAchatDCInput, &ECONOMICS_PRIX_ACHAT_DC},
            {m_PrixVenteACInput, &ECONOMICS_PRIX_VENTE_AC},
            {m_PrixVenteDCInput, &ECONOMICS_PRIX_VENTE_DC},
            {m_AideUEInput, &ECONOMICS_AIDE_UE},
            {m_AideRegionInput, &ECONOMICS_AIDE_REGION},
            {m_AideDepartementInput, &ECONOMICS_AIDE_DEPARTEMENT},
            {m_AideADEMEInput, &ECONOMICS_AIDE_ADEME},
            {m_CablesCostInput, &ECONOMICS_CABLES},
            {m_ElectricBoxCostInput, &ECONOMICS_ELECTRIC_BOX},
            {m_ElectricProtectionsCostInput, &ECONOMICS_PROTECTIONS},
            {m_StructureCostInput, &ECONOMICS_STRUCTURE},
            {m_InstallationCostInput, &ECONOMICS_INSTALLATION},
            {m_OtherCostsInput, &ECONOMICS_OTHER}};
}

void C_EconomicParametersIhm::giveRanges()
{
    for (const auto& field : valueFields())
        TypedRanges::give(*field.first, *field.second);
}

Widget<Fl_Value_Input>* C_EconomicParametersIhm::makeInput(int x, int y, int w)
{
    auto* input = new Widget<Fl_Value_Input>(x, y, w, 25);
    input->align(FL_ALIGN_LEFT);
    input->when(FL_WHEN_CHANGED);
    return input;
}

C_ValueOutputWidget* C_EconomicParametersIhm::makeOutput(int x, int y, int w)
{
    auto* output = new C_ValueOutputWidget(x, y, w, 25);
    output->align(FL_ALIGN_LEFT);
    output->setPrecision(2);
    return output;
}

Widget<Fl_Group>* C_EconomicParametersIhm::makePage(Fl_PNG_Image* image)
{
    auto* page = new Widget<Fl_Group>(0, PAGE_TOP, WIDTH, HEIGHT - PAGE_TOP);
    page->labeltype(IMAGE_AND_TEXT_LABEL);
    page->image(image);
    return page;
}

void C_EconomicParametersIhm::setLabels()
{
    m_BasicPage->setLabel(getString("LABEL_BASIC_PAGE"));
    m_CostsPage->setLabel(getString("LABEL_COSTS_PAGE"));
    m_EnergyPricePage->setLabel(getString("LABEL_ENERGYPRICE_PAGE"));
    m_FinancialHelpPage->setLabel(getString("LABEL_FINANCIALHELP_PAGE"));
    m_EuroPerWattHeader->setLabel(getString("LABEL_EUROPERWATT"));

    // The value fields under the labels the one table of values names them by.
    for (const auto& field : valueFields())
        field.first->setLabel(getString(field.second->m_LabelKey));
    m_NameInput->setLabel(getString("LABEL_NAME"));
    m_CommentInput->setLabel(getString("LABEL_COMMENT"));
    m_TauxActualisationCompositeOutput->setLabel(getString("LABEL_TAUXACTUALISATIONCOMPOSITE"));
    m_TauxActualisationReelOutput->setLabel(getString("LABEL_TAUXACTUALISATIONREEL"));
    m_BasicNotice->setLabel(basicNoticeWords());
    m_MissingCostsNotice->setLabel(CostFigures::missingCostLines(m_MissingCosts));
    m_OverProductionSellingButton->setLabel(getString("LABEL_OVERPRODUCTIONSELLING"));

    m_ModulesCostOutput->setLabel(getString("LABEL_MODULESCOST"));
    m_InvertersCostOutput->setLabel(getString("LABEL_UPSCOST"));
    m_HVConverterCostOutput->setLabel(getString("LABEL_TENSIONCONVERTERCOST"));
    m_RegulatorsCostOutput->setLabel(getString("LABEL_REGULATORCOST"));
    m_BatteriesCostOutput->setLabel(getString("LABEL_BATTERIESCOST"));
    m_BOSCostOutput->setLabel(getString("LABEL_BOSCOST"));
    m_TotalCostOutput->setLabel(getString("LABEL_TOTALCOST"));
    m_TotalTTCOutput->setLabel(getString("LABEL_TOTALTTC"));
    m_InvestmentOutput->setLabel(getString("LABEL_INVESTISSEMENT"));

    m_PriceRateButton->setLabel(getString("LABEL_ACPRICERATEBUTTON"));


    m_SaveButton->setLabel(getString("LABEL_SAVE"));
    m_LoadButton->setLabel(getString("LABEL_LOAD"));
}

void C_EconomicParametersIhm::updateWidgetsFromObject()
{
    if (!hasObject())
        return;
    C_EconomicParameters& object = *m_Object;
    m_NameInput->setValue(object.getName());
    m_CommentInput->setValue(object.getComment());

    m_TauxTVAInput->value(object.getTauxTVA());
    m_TauxActualisationInput->value(object.getTauxActualisation() * ValueFields::ECONOMICS_DISCOUNT.m_ShownScale);
    m_OverProductionSellingButton->value(object.getOverProductionSelling() ? 1 : 0);
    m_TauxInflationInput->value(object.getTauxInflation() * ValueFields::ECONOMICS_INFLATION.m_ShownScale);
    m_TauxInteretsInput->value(object.getTauxInterets());
    m_DureeAmortissmentInput->value(object.getDureeAmortissment());
    m_DureeRemoursementInput->value(object.getDureeRemoursement());
    m_CoefficientMCOInput->value(object.getCoefficientMCO());
    m_AideADEMEInput->value(object.getAideADEME());
    m_AideDepartementInput->value(object.getAideDepartement());
    m_AideRegionInput->value(object.getAideRegion());
    m_AideUEInput->value(object.getAideUE());
    m_PrixAchatACInput->value(object.getPrixAchatAC());
    m_PrixAchatACHCInput->value(object.getPrixAchatACHC());
    m_PrixAchatDCInput->value(object.getPrixAchatDC());
    m_PrixVenteACInput->value(object.getPrixVenteAC());
    m_PrixVenteDCInput->value(object.getPrixVenteDC());
    m_MontantEmpruntInput->value(object.getMontantEmprunt());

    m_PriceRateProfileIhm->setHourACPriceRate(object.getHourACPriceRate());

    TickBoxes::show(*m_CablesCostAutoButton, object.getCablesCostIsAuto());
    TickBoxes::show(*m_ElectricBoxCostAutoButton, object.getElectricBoxCostIsAuto());
    TickBoxes::show(*m_ElectricProtectionsCostAutoButton, object.getElectricProtectionsCostIsAuto());
    TickBoxes::show(*m_StructureCostAutoButton, object.getStructureCostIsAuto());
    TickBoxes::show(*m_InstallationCostAutoButton, object.getInstallationCostIsAuto());
    m_OtherCostsInput->value(object.getOtherCosts());
    holdComputedCosts();

    showComputedCosts();
}

void C_EconomicParametersIhm::holdComputedCosts()
{
    const struct
    {
        Fl_Check_Button* box;
        Widget<Fl_Value_Input>* input;
        Fl_Widget* perWatt;
    } items[] = {{m_CablesCostAutoButton, m_CablesCostInput, m_EuroPerWattButtons[0]},
                 {m_ElectricBoxCostAutoButton, m_ElectricBoxCostInput, m_EuroPerWattButtons[1]},
                 {m_ElectricProtectionsCostAutoButton, m_ElectricProtectionsCostInput, m_EuroPerWattButtons[2]},
                 {m_StructureCostAutoButton, m_StructureCostInput, m_EuroPerWattButtons[3]},
                 {m_InstallationCostAutoButton, m_InstallationCostInput, m_EuroPerWattButtons[4]}};
    for (const auto& item : items)
    {
        const bool typed = !m_EditionLocked && item.box->value() == 0;
        for (Fl_Widget* widget : {static_cast<Fl_Widget*>(item.input), item.perWatt})
        {
            if (typed)
                widget->activate();
            else
                widget->deactivate();
        }
        // A cost its Auto box computes is shown as the figure it rounds to.
        item.input->setComputed(item.box->value() != 0);
    }
}

void C_EconomicParametersIhm::showComputedCosts()
{
    if (!hasObject())
        return;
    C_EconomicParameters& object = *m_Object;
    // Each figure one the program stands behind: none (an empty text) for a
    // cost made from a price not given, and for every total made from it.
    const C_CostFigures figures = CostFigures::of(object);
    m_ModulesCostOutput->setValue(figures.m_ModulesCost);
    m_InvertersCostOutput->setValue(figures.m_InvertersCost);
    // An item typed shows the designer's figure; computed, the model's.
    m_CablesCostInput->value(figures.m_CablesCost);
    m_ElectricBoxCostInput->value(figures.m_ElectricBoxCost);
    m_ElectricProtectionsCostInput->value(figures.m_ElectricProtectionsCost);
    m_StructureCostInput->value(figures.m_StructureCost);
    m_HVConverterCostOutput->setValue(figures.m_HVConverterCost);
    m_RegulatorsCostOutput->setValue(figures.m_RegulatorsCost);
    m_BatteriesCostOutput->setValue(figures.m_BatteriesCost);
    m_InstallationCostInput->value(figures.m_InstallationCost);

    m_BOSCostOutput->setValue(figures.m_BOSCost);
    m_TotalCostOutput->setValue(figures.m_TotalCost);
    m_TotalTTCOutput->setValue(figures.m_TotalTTC);
    m_InvestmentOutput->setValue(figures.m_TotalInvestment);
    // The loan weighs by its share of the investment, which follows the group.
    m_TauxActualisationCompositeOutput->setValue(figures.m_CompositeDiscountRate * 100.0);
    m_TauxActualisationReelOutput->setValue(figures.m_RealDiscountRate * 100.0);
    // The notices name each cost missing. The loan is judged against an
    // investment the editor shows, which a life time missing leaves (it
    // empties the indicators only); with nothing left to invest the
    // composite rate is the nominal one.
    m_MissingCosts = CostFigures::missingCosts(object);
    m_MissingCostsNotice->showWords(CostFigures::missingCostLines(m_MissingCosts));
    m_LoanNoticeKey = nullptr;
    if (!std::isnan(figures.m_TotalInvestment) && object.isLoanAboveInvestment())
        m_LoanNoticeKey =
            figures.m_TotalInvestment > 0.0 ? "LABEL_LOANABOVEINVESTMENT" : "LABEL_LOANNOTHINGTOINVEST";
    m_BasicNotice->showWords(basicNoticeWords());

    for (std::size_t i = 0; i < m_EuroPerWattOutputs.size(); ++i)
        m_EuroPerWattOutputs[i]->setValue(figures.m_PerPeakWatt[i]);
}

std::string C_EconomicParametersIhm::basicNoticeWords() const
{
    std::string words = CostFigures::missingCostLines(m_MissingCosts);
    if (m_LoanNoticeKey != nullptr)
        words += (words.empty() ? "" : "\n") + getString(m_LoanNoticeKey);
    return words;
}

void C_EconomicParametersIhm::updateObjectFromWidgets()
{
    if (!hasObject())
        return;
    // Written into a copy first: a value the object refuses leaves the whole
    // object as it was.
    C_EconomicParameters edited(*m_Object);
    edited.setName(m_NameInput->getValue());
    edited.setComment(m_CommentInput->getValue());

    edited.setTauxTVA(m_TauxTVAInput->value());
    edited.setTauxActualisation(m_TauxActualisationInput->value() / ValueFields::ECONOMICS_DISCOUNT.m_ShownScale);
    edited.setTauxInflation(m_TauxInflationInput->value() / ValueFields::ECONOMICS_INFLATION.m_ShownScale);
    edited.setOverProductionSelling(m_OverProductionSellingButton->value() != 0);
    edited.setTauxInterets(m_TauxInteretsInput->value());
    edited.setDureeAmortissment(m_DureeAmortissmentInput->value());
    edited.setDureeRemoursement(m_DureeRemoursementInput->value());
    edited.setCoefficientMCO(m_CoefficientMCOInput->value());
    edited.setAideADEME(m_AideADEMEInput->value());
    edited.setAideDepartement(m_AideDepartementInput->value());
    edited.setAideRegion(m_AideRegionInput->value());
    edited.setAideUE(m_AideUEInput->value());
    edited.setPrixAchatAC(m_PrixAchatACInput->value());
    edited.setPrixAchatACHC(m_PrixAchatACHCInput->value());
    edited.setPrixAchatDC(m_PrixAchatDCInput->value());
    edited.setPrixVenteAC(m_PrixVenteACInput->value());
    edited.setPrixVenteDC(m_PrixVenteDCInput->value());

    edited.setHourACPriceRate(m_PriceRateProfileIhm->getHourACPriceRate());

    edited.setMontantEmprunt(m_MontantEmpruntInput->value());

    edited.setCablesCostIsAuto(m_CablesCostAutoButton->value() != 0);
    edited.setElectricBoxCostIsAuto(m_ElectricBoxCostAutoButton->value() != 0);
    edited.setElectricProtectionsCostIsAuto(m_ElectricProtectionsCostAutoButton->value() != 0);
    edited.setInstallationCostIsAuto(m_InstallationCostAutoButton->value() != 0);
    edited.setStructureCostIsAuto(m_StructureCostAutoButton->value() != 0);

    // An item unticked while its field showed no figure (no peak power to
    // compute it from) keeps the model's stored value.
    const auto typed = [](const Widget<Fl_Value_Input>* input, double stored) {
        return std::isfinite(input->value()) ? input->value() : stored;
    };
    edited.setCablesCost(edited.getCablesCostIsAuto() ? edited.computeAutoCablesCost()
                                                      : typed(m_CablesCostInput, edited.getCablesCost()));
    edited.setElectricBoxCost(edited.getElectricBoxCostIsAuto()
                                  ? edited.computeAutoElectricBoxCost()
                                  : typed(m_ElectricBoxCostInput, edited.getElectricBoxCost()));
    edited.setElectricProtectionsCost(edited.getElectricProtectionsCostIsAuto()
                                          ? edited.computeAutoElectricProtectionsCost()
                                          : typed(m_ElectricProtectionsCostInput, edited.getElectricProtectionsCost()));
    edited.setStructureCost(edited.getStructureCostIsAuto() ? edited.computeAutoStructureCost()
                                                            : typed(m_StructureCostInput, edited.getStructureCost()));
    edited.setInstallationCost(edited.getInstallationCostIsAuto()
                                   ? edited.computeAutoInstallationCost()
                                   : typed(m_InstallationCostInput, edited.getInstallationCost()));

    edited.setOtherCosts(m_OtherCostsInput->value());

    const double compositeBefore = m_Object->getTauxActualisationComposite();
    const double inflationBefore = m_Object->getTauxInflation();
    *m_Object = edited;
    warnOnSameRates(compositeBefore, inflationBefore);
}

void C_EconomicParametersIhm::warnOnSameRates(double compositeBefore, double inflationBefore)
{
    // Equal rates make the real discount rate 0: said once, by the edit of a
    // rate that makes them so, when its field is left; never for an edit that
    // leaves both rates as they were (a name typed, another value).
    const double composite = m_Object->getTauxActualisationComposite();
    const double inflation = m_Object->getTauxInflation();
    if (composite != inflation || (composite == compositeBefore && inflation == inflationBefore))
        return;
    UserDialogs::choice(getString("LABEL_SAMERATES"), getString("LABEL_OK"));
}

void C_EconomicParametersIhm::applyChange()
{
    if (!hasObject())
        return;
    UserDialogs::runCommand([this] { updateObjectFromWidgets(); });
    updateWidgetsFromObject();
    do_callback();
}

void C_EconomicParametersIhm::onValueChanged() { applyChange(); }

// An "Auto" box ticked computes its item; unticked, the item keeps the figure
// its field showed while ticked (the computed cost), which the designer may
// then change.
void C_EconomicParametersIhm::onCablesCostAuto() { applyChange(); }
void C_EconomicParametersIhm::onElectricBoxCostAuto() { applyChange(); }
void C_EconomicParametersIhm::onElectricProtectionsCostAuto() { applyChange(); }
void C_EconomicParametersIhm::onStructureCostAuto() { applyChange(); }
void C_EconomicParametersIhm::onInstallationCostAuto() { applyChange(); }

void C_EconomicParametersIhm::onCablesCostEuroPerWatt() { openEuroPerWattInput(m_CablesCostInput); }
void C_EconomicParametersIhm::onElectricBoxCostEuroPerWatt() { openEuroPerWattInput(m_ElectricBoxCostInput); }
void C_EconomicParametersIhm::onElectricProtectionsCostEuroPerWatt()
{
    openEuroPerWattInput(m_ElectricProtectionsCostInput);
}
void C_EconomicParametersIhm::onStructureCostEuroPerWatt() { openEuroPerWattInput(m_StructureCostInput); }
void C_EconomicParametersIhm::onInstallationCostEuroPerWatt() { openEuroPerWattInput(m_InstallationCostInput); }
void C_EconomicParametersIhm::onOtherCostsEuroPerWatt() { openEuroPerWattInput(m_OtherCostsInput); }

void C_EconomicParametersIhm::openEuroPerWattInput(Widget<Fl_Value_Input>* costInput)
{
    if (!hasObject())
        return;
    m_EuroPerWattTarget = costInput;
    setCallBack(m_EuroPerWattInputIhm, &C_EconomicParametersIhm::onEuroPerWattEntered);
    const double peakPower = m_Object->getPeakPower();
    m_EuroPerWattInputIhm->setValue(peakPower == 0.0 ? 0.0 : costInput->value() / peakPower);
    // What the box takes gives a cost the cost field takes.
    double highest = ValueFields::ECONOMICS_COST_PER_PEAK_WATT.m_Range.m_High;
    for (const auto& field : valueFields())
        if (field.first == costInput && peakPower > 0.0)
            highest = field.second->m_Range.m_High / peakPower;
    m_EuroPerWattInputIhm->setHighest(highest);
    ResultWindows::centreOnScreen(*m_EuroPerWattInputIhm);
    m_EuroPerWattInputIhm->show();
}

void C_EconomicParametersIhm::onEuroPerWattEntered()
{
    // The close box runs this callback too: it closes the window as a cancel.
    if (!m_EuroPerWattInputIhm->confirmed())
    {
        m_EuroPerWattInputIhm->hide();
        return;
    }
    if (!hasObject() || m_EuroPerWattTarget == nullptr)
        return;
    // Given to the cost field as if typed: its range holds it too.
    m_EuroPerWattTarget->offer(m_Object->getPeakPower() * m_EuroPerWattInputIhm->getValue());
}

void C_EconomicParametersIhm::onEditPriceRateProfile()
{
    if (!hasObject())
        return;
    m_PriceRateProfileIhm->hide();
    m_PriceRateProfileIhm->setHourACPriceRate(m_Object->getHourACPriceRate());
    ResultWindows::centreOnScreen(*m_PriceRateProfileIhm);
    m_PriceRateProfileIhm->show();
}

void C_EconomicParametersIhm::onPriceRateProfileChanged()
{
    // The close box runs this callback with the dialog still open: a cancel.
    if (!m_PriceRateProfileIhm->notifying())
    {
        m_PriceRateProfileIhm->onCancel();
        return;
    }
    if (!hasObject())
        return;
    m_Object->setHourACPriceRate(m_PriceRateProfileIhm->getHourACPriceRate());
    do_callback();
}

std::vector<Fl_Widget*> C_EconomicParametersIhm::lockedWidgets() const
{
    std::vector<Fl_Widget*> widgets = {
        m_CommentInput,           m_OverProductionSellingButton, m_TauxTVAInput,        m_TauxActualisationInput,
        m_TauxInflationInput,     m_TauxInteretsInput,           m_DureeAmortissmentInput, m_DureeRemoursementInput,
        m_CoefficientMCOInput,    m_AideADEMEInput,              m_AideDepartementInput, m_AideRegionInput,
        m_AideUEInput,            m_PrixAchatACInput,            m_PrixAchatACHCInput,   m_PrixAchatDCInput,
        m_PrixVenteACInput,       m_PrixVenteDCInput,            m_MontantEmpruntInput,  m_CablesCostInput,
        m_ElectricBoxCostInput,   m_ElectricProtectionsCostInput, m_StructureCostInput,  m_InstallationCostInput,
        m_OtherCostsInput,        m_CablesCostAutoButton,        m_ElectricBoxCostAutoButton,
        m_ElectricProtectionsCostAutoButton, m_StructureCostAutoButton, m_InstallationCostAutoButton,
        m_PriceRateButton};
    widgets.insert(widgets.end(), m_EuroPerWattButtons.begin(), m_EuroPerWattButtons.end());
    return widgets;
}

void C_EconomicParametersIhm::setEditionLocked(bool locked)
{
    // The name and the comment stay readable whole; the other controls are
    // deactivated.
    for (Fl_Widget* widget : lockedWidgets())
        TextBoxes::lockControl(*widget, locked);
    TextBoxes::setLocked(*m_NameInput, locked);
    m_EditionLocked = locked;
    holdComputedCosts();
    if (locked)
    {
        m_LoadButton->hide();
        m_SaveButton->hide();
    }
    else
    {
        m_LoadButton->show();
        m_SaveButton->show();
    }
}

void C_EconomicParametersIhm::lockEdition() { setEditionLocked(true); }

void C_EconomicParametersIhm::unlockEdition() { setEditionLocked(false); }
