/*
 * Builds the results page from nested FLTK groups and turns what is pushed into it into texts,
 * lights and rows shown or hidden. A plain figure goes straight to its own widget, while the
 * choice of rows rests on state kept between calls: the missing costs, and whether the project
 * sells its energy. updateVisibleResults reads the kind of project from the group given to
 * setFieldsGroup, so it has to come after it. In the same way setFieldsCount comes before the
 * validity setters that compare a count with it. The two buttons hand the current group to a
 * result window, then show that window.
 */
#include "screens/results/C_ResultsIhm.h"

#include "model/pv/C_PVFieldsGroup.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/ProjectTypeRules.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/results/C_PVFieldsGroupNeedsResultIhm.h"
#include "screens/results/C_PVFieldsGroupResult2Ihm.h"
#include "screens/results/ResultWindows.h"
#include "screens/results/charts/C_YearProductionNeedsGraphWidget.h"
#include "screens/results/widgets/C_GoNoGoWidget.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "screens/results/widgets/QuantityFormat.h"

#include <boost/format.hpp>

#include <cmath>

namespace
{
// Wide enough for the totals of the largest fields the editor accepts (up to
// fifteen integer digits: a thousand million million kWh).
const int OUTPUT_WIDTH = 177;
// Kept below ROW_STEP so that stacked outputs do not overlap: 30 - 25 leaves 5 pixels between two
// rows.
const int OUTPUT_HEIGHT = 25;
const int ROW_STEP = 30; // from one output of a column to the next
} // namespace

// FLTK adds a new widget to the group open at that moment, so the order of the statements decides
// both the parents and what lies on top. Positions count from the enclosing window, not from the
// frame, hence page coordinates inside the frames too. Until updateVisibleResults has seen a
// project, the page takes it as one that sells its energy.
C_ResultsIhm::C_ResultsIhm()
    : I_StringsLocalizer("ResultsIhm.xml")
    , Widget<Fl_Group>(0, 0, 990, 610)
    , m_FieldsGroup(nullptr)
    , m_FieldsCount(0)
    , m_SellsEnergy(true)
{
    m_ValidityBox = frame(15, 20, 450, 210);
    m_InverterInputCurrentLight = new C_GoNoGoWidget(330, 40);
    m_InverterInputVoltageLight = new C_GoNoGoWidget(330, 70);
    m_InverterPowerRatioLight = new C_GoNoGoWidget(330, 100);
    m_InputVoltageLight = new C_GoNoGoWidget(330, 130);
    m_NeedsCoverageLight = new C_GoNoGoWidget(330, 160);
    // Makes the page the current group again; without this the economic frame would become a child
    // of the validity frame.
    m_ValidityBox->end();

    m_EconomicBox = frame(485, 20, 490, 210);
    // The six rows start at 40, 70, 100, 130, 160 and 190. The notice built after them spans 68 to
    // 218: it covers the last five rows (70 to 215) and leaves the investment (40 to 65) readable.
    outputColumn(785, 40,
                 {{&m_TotalInvestment, Quantity::Currency.decimals()},
                  {&m_DiscountedEnergyCost, Quantity::EnergyCost.decimals()},
                  {&m_NetPresentValue, Quantity::Currency.decimals()},
                  {&m_PaybackTime, Quantity::PaybackYears.decimals()},
                  {&m_InternalRateOfReturn, Quantity::Percentage.decimals()},
                  {&m_CapitalEnrichmentRate, Quantity::Ratio.decimals()}});
    // In the place of the indicators below the investment, which are empty
    // (and hidden) while it is shown.
    m_MissingCostsNotice = new C_NoticeBox(495, 68, 470, 150);
    m_EconomicBox->end();

    m_ProductionBox = frame(15, 250, 450, 360);
    // Nine rows from 280 to 520, the last ending at 545, inside a frame that ends at 610. Across,
    // 285 + 177 = 462 stays just within the right edge at 465, so wider outputs would need the
    // column moved left.
    outputColumn(285, 280,
                 {{&m_TotalBatteriesCount, 0},
                  {&m_TotalModulesCount, 0},
                  {&m_PeakPower, Quantity::PeakPower.decimals()},
                  {&m_YearDCProduction, Quantity::Energy.decimals()},
                  {&m_YearACProduction, Quantity::Energy.decimals()},
                  {&m_YearNeeds, Quantity::Energy.decimals()},
                  {&m_YearDCSpecificProduction, Quantity::SpecificEnergy.decimals()},
                  {&m_YearACSpecificProduction, Quantity::SpecificEnergy.decimals()},
                  {&m_SystemKCoefficient, Quantity::Percentage.decimals()}});
    m_ProductionBox->end();

    // Built before the buttons and the notice that lie over it: FLTK draws children in the order
    // they were added and offers clicks to the last one first, so a chart added later would cover
    // them.
    m_YearChart = new C_YearProductionNeedsGraphWidget(485, 250);
    // Over the chart's right margin, under its legend.
    m_ComparisonButton = button(875, 470);
    m_HourlyNeedsButton = button(875, 520);
    setCallBack(m_ComparisonButton, &C_ResultsIhm::openComparisonWindow);
    setCallBack(m_HourlyNeedsButton, &C_ResultsIhm::openHourlyNeedsWindow);
    // Over the chart's plot, which is empty while the notice is shown.
    m_StationSeasonsNotice = new C_StationSeasonsNotice(545, 330, 310, 110);
    // Closes the page, so that widgets built from here on are not added to it.
    end();

    // Separate top-level windows, kept for the page's whole life.
    m_HourlyNeedsWindow = new C_PVFieldsGroupNeedsResultIhm();
    // While a modal window is shown it takes the user's input, so the group cannot be edited by
    // hand in another window behind it.
    m_HourlyNeedsWindow->set_modal();
    m_HourlyNeedsWindow->hide();
    m_ComparisonWindow = new C_PVFieldsGroupResult2Ihm();
    m_ComparisonWindow->set_modal();
    m_ComparisonWindow->hide();

    // Comes last because it writes to widgets of every frame, which must all exist by then.
    setLabels();
}

// The two windows are not children of the page and have to be deleted here. The widgets inside the
// page are left to the group's own destructor, which deletes its children.
C_ResultsIhm::~C_ResultsIhm()
{
    delete m_ComparisonWindow;
    delete m_HourlyNeedsWindow;
}

// The label is drawn outside the box, above its top left corner, so y must leave room for it: the
// upper frames start at 20. The caller must call end() on the returned group once its children are
// built.
Widget<Fl_Group>* C_ResultsIhm::frame(int x, int y, int w, int h)
{
    Widget<Fl_Group>* box = new Widget<Fl_Group>(x, y, w, h);
    box->box(FL_ENGRAVED_FRAME);
    box->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    return box; // open: the widgets built next are its children
}

// The label is drawn to the left of the output, so x must leave room for it: 785 - 485 = 300
// pixels in the economic frame.
C_ValueOutputWidget* C_ResultsIhm::output(int x, int y, int decimals)
{
    C_ValueOutputWidget* widget = new C_ValueOutputWidget(x, y, OUTPUT_WIDTH, OUTPUT_HEIGHT);
    widget->align(FL_ALIGN_LEFT);
    widget->setPrecision(decimals);
    return widget;
}

// A row carries the address of a member pointer, since the widget does not exist before this call;
// the member is filled in here.
void C_ResultsIhm::outputColumn(int x, int y, std::initializer_list<OutputRow> rows)
{
    for (const OutputRow& row : rows)
    {
        *row.widget = output(x, y, row.decimals);
        y += ROW_STEP;
    }
}

Widget<Fl_Button>* C_ResultsIhm::button(int x, int y)
{
    Widget<Fl_Button>* widget = new Widget<Fl_Button>(x, y, 90, 40);
    widget->box(FL_PLASTIC_UP_BOX);
    // With no side given, the label stays centred inside the button, and it wraps when wider than
    // the 90 pixels.
    widget->align(FL_ALIGN_WRAP);
    return widget;
}

void C_ResultsIhm::setLabels()
{
    m_ValidityBox->setLabel(getString("LABEL_VALIDITY_INDICATORS"));
    m_InverterInputCurrentLight->setTitle(getString("LABEL_UPS_INPUT_CURRENT"));
    m_InverterInputVoltageLight->setTitle(getString("LABEL_UPS_INPUT_TENSION"));
    m_InverterPowerRatioLight->setTitle(getString("LABEL_UPS_POWERRATIO"));
    m_InputVoltageLight->setTitle(getString("LABEL_INPUT_TENSION"));
    m_NeedsCoverageLight->setTitle(getString("LABEL_NEEDSCOVERAGE"));

    m_EconomicBox->setLabel(getString("LABEL_ECONOMICRESULTS"));
    m_TotalInvestment->setLabel(getString("LABEL_TOTALINVESTMENT"));
    m_DiscountedEnergyCost->setLabel(getString("LABEL_CGA"));
    m_NetPresentValue->setLabel(getString("LABEL_VAN"));
    m_PaybackTime->setLabel(getString("LABEL_TR"));
    m_InternalRateOfReturn->setLabel(getString("LABEL_TRI"));
    m_CapitalEnrichmentRate->setLabel(getString("LABEL_TEC"));

    m_ProductionBox->setLabel(getString("LABEL_PRODUCTIONRESULTS"));
    m_TotalBatteriesCount->setLabel(getString("LABEL_TOTALBATTERIESCOUNT"));
    m_TotalModulesCount->setLabel(getString("LABEL_TOTALMODULESCOUNT"));
    m_PeakPower->setLabel(getString("LABEL_PCRETE"));
    m_YearDCProduction->setLabel(getString("LABEL_YEARDCPRODUCTION"));
    m_YearACProduction->setLabel(getString("LABEL_YEARACPRODUCTION"));
    m_YearNeeds->setLabel(getString("LABEL_YEARNEEDS"));
    m_YearDCSpecificProduction->setLabel(getString("LABEL_YEARDCSPECIFICPRODUCTION"));
    m_YearACSpecificProduction->setLabel(getString("LABEL_YEARACSPECIFICPRODUCTION"));
    m_SystemKCoefficient->setLabel(getString("LABEL_KSYSTEM"));

    m_ComparisonButton->setLabel(getString("LABEL_SPECIFICPRODUCTIBLEGRAPH"));
    m_HourlyNeedsButton->setLabel(getString("LABEL_MONTHGRAPH"));
    // Made again from the stored costs, as the words on show are still in the former language.
    m_MissingCostsNotice->setLabel(CostFigures::missingCostLines(m_MissingCosts));
}

// ------------------------------------------------------------ economic indicators

void C_ResultsIhm::setTotalInvestment(const double& value) { m_TotalInvestment->setValue(value); }

void C_ResultsIhm::setMissingCosts(const std::vector<C_MissingCost>& missing)
{
    // Stored before showIndicatorRows runs, which decides from this member and not from the
    // argument.
    m_MissingCosts = missing;
    m_MissingCostsNotice->showWords(CostFigures::missingCostLines(missing));
    showIndicatorRows();
}

// Called when either the costs or the project change, so the result does not depend on which came
// first. With no cost missing and a project that does not sell, only the energy cost is shown;
// with one cost missing, all five rows are hidden, whatever the project.
void C_ResultsIhm::showIndicatorRows()
{
    // The indicators below the investment are empty while a cost is missing:
    // the notice takes their place, over no label. Those of the sales are
    // shown only for a project that sells its production.
    const bool known = m_MissingCosts.empty();
    ResultWindows::showIf(*m_DiscountedEnergyCost, known);
    for (C_ValueOutputWidget* sales : {m_NetPresentValue, m_PaybackTime, m_InternalRateOfReturn, m_CapitalEnrichmentRate})
        ResultWindows::showIf(*sales, known && m_SellsEnergy);
}

void C_ResultsIhm::setDiscountedEnergyCost(const double& value) { m_DiscountedEnergyCost->setValue(value); }

void C_ResultsIhm::setNetPresentValue(const double& value) { m_NetPresentValue->setValue(value); }

void C_ResultsIhm::setPaybackTime(const double& value)
{
    // Never paid back: no figure, as in the report.
    Quantity::PaybackYears.show(*m_PaybackTime, value);
}

// A rate of 0.085 is shown as 8.5.
void C_ResultsIhm::setInternalRateOfReturn(const double& value)
{
    m_InternalRateOfReturn->setValue(value * 100.0); // NaN (no rate of return) stays NaN: an empty text
}

void C_ResultsIhm::setCapitalEnrichmentRate(const double& value) { m_CapitalEnrichmentRate->setValue(value); }

// ------------------------------------------------------------ production figures

void C_ResultsIhm::setYearDCProduction(const double& value) { m_YearDCProduction->setValue(value); }

void C_ResultsIhm::setYearACProduction(const double& value) { m_YearACProduction->setValue(value); }

void C_ResultsIhm::setYearNeeds(const double& value) { m_YearNeeds->setValue(value); }

void C_ResultsIhm::setYearDCSpecificProduction(const double& value) { m_YearDCSpecificProduction->setValue(value); }

void C_ResultsIhm::setYearACSpecificProduction(const double& value) { m_YearACSpecificProduction->setValue(value); }

void C_ResultsIhm::setSystemKCoefficient(const double& value) { m_SystemKCoefficient->setValue(value); }

void C_ResultsIhm::setPeakPower(const double& value) { m_PeakPower->setValue(value); }

void C_ResultsIhm::setTotalModulesCount(const long long& count)
{
    m_TotalModulesCount->setValue(static_cast<double>(count));
}

// ------------------------------------------------------------ validity

void C_ResultsIhm::setFieldsCount(int count)
{
    // Changes no light by itself: the validity setters must be called again after it.
    m_FieldsCount = static_cast<unsigned int>(count);
}

// With four fields, a count of 3 gives "3 / 4" and no go, a count of 4 gives go. With no field at
// all, "0 / 0" counts as go.
void C_ResultsIhm::setValidity(C_GoNoGoWidget& light, unsigned int count)
{
    light.setText((boost::format("%d / %d") % count % m_FieldsCount).str());
    light.setGo(count == m_FieldsCount);
}

void C_ResultsIhm::setInverterInputCurrentValidity(unsigned int count)
{
    setValidity(*m_InverterInputCurrentLight, count);
}

void C_ResultsIhm::setInverterInputVoltageValidity(unsigned int count)
{
    setValidity(*m_InverterInputVoltageLight, count);
}

void C_ResultsIhm::setInverterPowerRatioValidity(unsigned int count)
{
    setValidity(*m_InverterPowerRatioLight, count);
}

void C_ResultsIhm::setInputVoltageValidity(unsigned int count)
{
    setValidity(*m_InputVoltageLight, count);
}

// One answer for the whole group, so this light gets no count and does not depend on
// setFieldsCount.
void C_ResultsIhm::setNeedsCoverage(bool covered)
{
    m_NeedsCoverageLight->setGo(covered);
}

// ------------------------------------------------------------ chart and windows

void C_ResultsIhm::setMonthProduction(const std::vector<double>& production)
{
    m_YearChart->setProduction(production);
}

void C_ResultsIhm::setMonthNeeds(const std::vector<double>& needs)
{
    m_YearChart->setNeeds(needs);
}

// The comparison window gets the group only when it is opened. The rows on show stay as they are
// until updateVisibleResults is called.
void C_ResultsIhm::setFieldsGroup(C_PVFieldsGroup* group)
{
    m_FieldsGroup = group;
    m_HourlyNeedsWindow->setFieldsGroup(group);
}

void C_ResultsIhm::updateVisibleResults()
{
    // Without a group or a project the rows keep the state they had.
    if (m_FieldsGroup == nullptr || m_FieldsGroup->getPVProject() == nullptr)
        return;
    const C_PVProject& project = *m_FieldsGroup->getPVProject();

    const bool storage = ProjectTypeRules::hasStorage(project);
    ResultWindows::showIf(*m_TotalBatteriesCount, storage);
    // This count has no setter: it is read from the group here, so a change shows at the next
    // call.
    if (storage)
        m_TotalBatteriesCount->setValue(static_cast<double>(m_FieldsGroup->getBatteriesCount()));

    // Kept in a member so that setMissingCosts can choose the rows again without the project; it
    // must be set before the next call reads it.
    m_SellsEnergy = ProjectTypeRules::sellsEnergy(project);
    showIndicatorRows();

    // Without inverters four of the five lights and both AC figures are hidden; the needs coverage
    // light and the DC figures stay.
    const bool alternating = ProjectTypeRules::usesInverters(project);
    ResultWindows::showIf(*m_InputVoltageLight, alternating);
    ResultWindows::showIf(*m_InverterInputCurrentLight, alternating);
    ResultWindows::showIf(*m_InverterInputVoltageLight, alternating);
    ResultWindows::showIf(*m_InverterPowerRatioLight, alternating);
    ResultWindows::showIf(*m_YearACProduction, alternating);
    ResultWindows::showIf(*m_YearACSpecificProduction, alternating);
}

void C_ResultsIhm::openComparisonWindow()
{
    UserDialogs::runCommand([this]() {
        // A group without fields opens nothing here, whereas the hourly window below asks only for
        // a group.
        if (m_FieldsGroup == nullptr || m_FieldsGroup->getFieldsCount() == 0)
            return;
        m_ComparisonWindow->setFieldsGroup(m_FieldsGroup);
        m_ComparisonWindow->show();
    });
}

void C_ResultsIhm::openHourlyNeedsWindow()
{
    UserDialogs::runCommand([this]() {
        if (m_FieldsGroup == nullptr)
            return;
        // Given again at each opening, although setFieldsGroup has already passed it on.
        m_HourlyNeedsWindow->setFieldsGroup(m_FieldsGroup);
        m_HourlyNeedsWindow->show();
    });
}
