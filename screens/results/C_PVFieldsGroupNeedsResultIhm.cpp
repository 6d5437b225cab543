/*
 * Shows two months of hourly AC production against hourly needs. A month choice stores its month,
 * passes it to its chart and calls updateCharts, which reads the group and its scenario afresh and
 * feeds both charts. The group is borrowed, so it must stay alive while the window can still read
 * from it. The widgets are created between the window's construction and end(), which makes them
 * children that FLTK deletes with the window.
 */
#include "screens/results/C_PVFieldsGroupNeedsResultIhm.h"

#include "model/pv/C_PVFieldsGroup.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/C_PowerNeedsScenario.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/results/ResultWindows.h"
#include "screens/results/charts/C_MonthProductionNeedsGraphWidget.h"
#include "screens/results/charts/ChartTexts.h"

#include <algorithm>
#include <vector>

namespace
{
const int MONTHS = 12;
const int HOURS = 24;

// The characteristic day of a month, hour by hour; nothing for an index that
// names no month.
template <class F>
std::vector<double> day(int month, F hourValue)
{
    std::vector<double> values;
    // Fl_Choice gives -1 when no item is chosen; such an index yields an empty curve without
    // calling hourValue.
    if (month < 0 || month >= MONTHS)
        return values;
    values.reserve(HOURS);
    for (int h = 0; h < HOURS; ++h)
        values.push_back(hourValue(month, h));
    return values;
}
} // namespace

C_PVFieldsGroupNeedsResultIhm::C_PVFieldsGroupNeedsResultIhm()
    : I_StringsLocalizer("PVFieldsNeedsResultIhm.xml")
    , Widget<Fl_Window>(0, 0, 1000, 710)
    , m_FieldsGroup(nullptr)
    , m_FirstMonth(5)
    , m_SecondMonth(11)
{
    m_FirstChart = new C_MonthProductionNeedsGraphWidget(150, 20);
    // Automatic scaling is off because updateCharts gives both charts one common maximum.
    m_FirstChart->setAutoScale(false);
    m_SecondChart = new C_MonthProductionNeedsGraphWidget(150, 380);
    m_SecondChart->setAutoScale(false);

    m_OkButton = ResultWindows::okButton();
    setCallBack(m_OkButton, &C_PVFieldsGroupNeedsResultIhm::onOk);

    m_FirstMonthChoice = new Widget<Fl_Choice>(10, 45, 150, 25);
    setCallBack(m_FirstMonthChoice, &C_PVFieldsGroupNeedsResultIhm::onFirstMonthChosen);
    m_SecondMonthChoice = new Widget<Fl_Choice>(10, 405, 150, 25);
    setCallBack(m_SecondMonthChoice, &C_PVFieldsGroupNeedsResultIhm::onSecondMonthChosen);
    end();
    ResultWindows::makeTopLevel(*this);

    setLabels();
    ResultWindows::centreOnScreen(*this);
    m_FirstChart->setMonth(m_FirstMonth);
    updateCharts();
    m_SecondChart->setMonth(m_SecondMonth);
    updateCharts();
    m_FirstMonthChoice->value(m_FirstMonth);
    m_SecondMonthChoice->value(m_SecondMonth);
}

C_PVFieldsGroupNeedsResultIhm::~C_PVFieldsGroupNeedsResultIhm() = default;

void C_PVFieldsGroupNeedsResultIhm::fillMonths(Widget<Fl_Choice>& choice, int month, const I_StringsLocalizer& texts)
{
    // Clearing the items drops the selection too, so the month is set again at the end; new texts
    // thus leave the shown month unchanged.
    choice.clear();
    for (int m = 0; m < MONTHS; ++m)
        choice.addItem(texts.getString(ChartTexts::MONTH_KEYS[m]));
    choice.value(month);
}

void C_PVFieldsGroupNeedsResultIhm::setLabels()
{
    setLabel(getString("LABEL_TITLE"));
    fillMonths(*m_FirstMonthChoice, m_FirstMonth, *this);
    fillMonths(*m_SecondMonthChoice, m_SecondMonth, *this);
}

void C_PVFieldsGroupNeedsResultIhm::setFieldsGroup(C_PVFieldsGroup* group)
{
    m_FieldsGroup = group;
    updateCharts();
}

void C_PVFieldsGroupNeedsResultIhm::setFirstMonth(int month)
{
    // Stored before updateCharts, which picks the hours to read by m_FirstMonth.
    m_FirstMonth = month;
    m_FirstChart->setMonth(month);
    updateCharts();
}

void C_PVFieldsGroupNeedsResultIhm::setSecondMonth(int month)
{
    m_SecondMonth = month;
    m_SecondChart->setMonth(month);
    updateCharts();
}

void C_PVFieldsGroupNeedsResultIhm::updateCharts()
{
    // The constructor comes here before any group is set. Without a group or its project the
    // charts are left as they are.
    if (m_FieldsGroup == nullptr || m_FieldsGroup->getPVProject() == nullptr)
        return;
    const C_PVFieldsGroup& group = *m_FieldsGroup;
    const C_PowerNeedsScenario& scenario = group.getPVProject()->getPowerNeedsScenario();

    // The whole year's largest hour, so that switching months keeps the scale.
    const double maximum = std::max(group.getPeakHourACPower(), scenario.getPeakHourNeeds());
    // A peak production of 4 and peak needs of 2.5 put both charts on a maximum of 4.
    m_FirstChart->setMaxValue(maximum);
    m_SecondChart->setMaxValue(maximum);

    // Both readers take month and hour, so day can sample either one; they are called within this
    // method, while the references they capture are valid.
    auto production = [&group](int m, int h) { return group.getHourACPower(m, h); };
    auto needs = [&scenario](int m, int h) { return scenario.getHourNeeds(m, h); };
    m_FirstChart->setProduction(day(m_FirstMonth, production));
    m_SecondChart->setProduction(day(m_SecondMonth, production));
    m_FirstChart->setNeeds(day(m_FirstMonth, needs));
    m_SecondChart->setNeeds(day(m_SecondMonth, needs));
}

void C_PVFieldsGroupNeedsResultIhm::onFirstMonthChosen()
{
    // fillMonths adds the items from January on, so the item index is the month number.
    UserDialogs::runCommand([this]() { setFirstMonth(m_FirstMonthChoice->value()); });
}

void C_PVFieldsGroupNeedsResultIhm::onSecondMonthChosen()
{
    UserDialogs::runCommand([this]() { setSecondMonth(m_SecondMonthChoice->value()); });
}

void C_PVFieldsGroupNeedsResultIhm::onOk()
{
    hide();
}
