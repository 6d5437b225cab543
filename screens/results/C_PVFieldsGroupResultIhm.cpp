/*
 * Draws the hourly DC power of two fields for three months, and their monthly DC production over
 * the year. Both list handlers begin with prepareSelection, which brings the lists up to date,
 * looks up the selected fields and works out the common scale; the handler then sends its field's
 * curves to the charts. m_FirstField, m_SecondField and m_CommonMaximum hold the results of the
 * last prepareSelection, so code that reads them has to run after it.
 */
#include "screens/results/C_PVFieldsGroupResultIhm.h"

#include "model/pv/C_PVFieldsGroup.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/results/C_FieldChoiceLists.h"
#include "screens/results/ResultWindows.h"
#include "screens/results/charts/C_PVMonthResultGraphWidget.h"
#include "screens/results/charts/C_PVYearResultGraphWidget.h"

#include <algorithm>
#include <vector>

namespace
{
// March, June and December, in the order of the charts.
const int CHART_MONTHS[3] = {2, 5, 11};

double largest(const std::vector<double>& values)
{
    // Starting at 0 gives an empty day a maximum of 0, and a day of negative values too.
    double result = 0.0;
    for (double v : values)
        result = std::max(result, v);
    return result;
}
} // namespace

C_PVFieldsGroupResultIhm::C_PVFieldsGroupResultIhm()
    : I_StringsLocalizer("PVFieldsResultIhm.xml")
    , Widget<Fl_Window>(0, 0, 1000, 710)
    , m_FieldsGroup(nullptr)
    , m_FirstField(nullptr)
    , m_SecondField(nullptr)
    , m_CommonMaximum(0.0)
{
    m_MarchChart = new C_PVMonthResultGraphWidget(200, 10);
    m_JuneChart = new C_PVMonthResultGraphWidget(600, 10);
    m_DecemberChart = new C_PVMonthResultGraphWidget(200, 360);
    // The month charts take their range from setMonthRanges, so their own scaling is off; the year
    // chart shows another quantity and is left out.
    for (int k = 0; k < 3; ++k)
        monthChart(k)->setAutoScale(false);
    m_YearChart = new C_PVYearResultGraphWidget(600, 360);

    m_OkButton = ResultWindows::okButton();

    m_FirstFieldList = C_FieldChoiceLists::buildList(25);
    m_FirstFieldSwatch = C_FieldChoiceLists::buildColourMark(12, 10, FL_BLUE);
    m_SecondFieldList = C_FieldChoiceLists::buildList(185);
    m_SecondFieldSwatch = C_FieldChoiceLists::buildColourMark(172, 10, FL_RED);
    m_SumSwatch = C_FieldChoiceLists::buildColourMark(332, 15, FL_YELLOW);
    m_SumSwatch->align(FL_ALIGN_LEFT);
    end();
    ResultWindows::makeTopLevel(*this);
    m_Lists.reset(new C_FieldChoiceLists(*m_FirstFieldList, *m_SecondFieldList));

    setCallBack(m_OkButton, &C_PVFieldsGroupResultIhm::onOk);
    setCallBack(m_FirstFieldList, &C_PVFieldsGroupResultIhm::onFirstFieldChanged);
    setCallBack(m_SecondFieldList, &C_PVFieldsGroupResultIhm::onSecondFieldChanged);
    setLabels();
    ResultWindows::centreOnScreen(*this);
}

C_PVFieldsGroupResultIhm::~C_PVFieldsGroupResultIhm() = default;

C_PVMonthResultGraphWidget* C_PVFieldsGroupResultIhm::monthChart(int k) const
{
    // Same order as CHART_MONTHS, so chart k takes the data of CHART_MONTHS[k]; k must be 0 to 2.
    C_PVMonthResultGraphWidget* const charts[3] = {m_MarchChart, m_JuneChart, m_DecemberChart};
    return charts[k];
}

void C_PVFieldsGroupResultIhm::setLabels()
{
    setLabel(getString("LABEL_TITLE"));
    m_FirstFieldList->setLabel(getString("LABEL_FIRSTFIELD_CHOICE"));
    m_SecondFieldList->setLabel(getString("LABEL_SECONDFIELD_CHOICE"));
    m_MarchChart->setTitle(getString("LABEL_GRAPHMARCH"));
    m_JuneChart->setTitle(getString("LABEL_GRAPHJUNE"));
    m_DecemberChart->setTitle(getString("LABEL_GRAPHDECEMBER"));
    m_YearChart->setTitle(getString("LABEL_GRAPHYEAR"));
    m_SumSwatch->setLabel(getString("LABEL_SUM"));
}

void C_PVFieldsGroupResultIhm::setFieldsGroup(C_PVFieldsGroup* group)
{
    m_FieldsGroup = group;
    // The lists come first, since the handlers read their selected lines.
    refreshFieldLists();
    onFirstFieldChanged();
    onSecondFieldChanged();
}

void C_PVFieldsGroupResultIhm::refreshFieldLists()
{
    m_Lists->fill(m_FieldsGroup, getString("LABEL_NOFIELD"));
}

bool C_PVFieldsGroupResultIhm::prepareSelection(Widget<Fl_Hold_Browser>& changedList)
{
    if (m_FieldsGroup == nullptr)
        return false;
    // Fields removed, added or renamed while the window stayed open: a line
    // may name a field the group no longer has.
    if (!m_Lists->matches(*m_FieldsGroup))
        m_Lists->refillKeepingSelection(m_FieldsGroup, getString("LABEL_NOFIELD"));
    C_FieldChoiceLists::selectFirstLineWhenNone(changedList);
    // Looked up again on each call, since a field removed from the group can leave an earlier
    // pointer dangling.
    m_FirstField = m_Lists->firstField(*m_FieldsGroup);
    m_SecondField = m_Lists->secondField(*m_FieldsGroup);

    std::vector<std::vector<double>> firstDays;
    std::vector<std::vector<double>> secondDays;
    for (int month : CHART_MONTHS)
    {
        if (m_FirstField != nullptr)
            firstDays.push_back(m_FirstField->getMonthHourlyDCPower(month));
        if (m_SecondField != nullptr)
            secondDays.push_back(m_SecondField->getMonthHourlyDCPower(month));
    }
    m_CommonMaximum = computeCommonMaximum(firstDays, secondDays);

    const bool second = m_SecondField != nullptr;
    for (int k = 0; k < 3; ++k)
        monthChart(k)->setSeriesVisibility(true, second);
    m_YearChart->setSeriesVisibility(true, second);
    return true;
}

double C_PVFieldsGroupResultIhm::computeCommonMaximum(const std::vector<std::vector<double>>& firstDays,
                                                      const std::vector<std::vector<double>>& secondDays)
{
    // First peaks of 3, 5 and 1 with second peaks of 2, 4 and 6 give 5, 9 and 7, so the result is
    // 9. Adding the peaks, even when they fall in different hours, bounds the hour-by-hour sum of
    // the two curves, so one range holds both fields and their sum in all the months. A month
    // missing from secondDays counts with the first field alone.
    double maximum = 0.0;
    for (std::size_t k = 0; k < firstDays.size(); ++k)
    {
        double month = largest(firstDays[k]);
        if (k < secondDays.size())
            month += largest(secondDays[k]);
        maximum = std::max(maximum, month);
    }
    return maximum;
}

void C_PVFieldsGroupResultIhm::setMonthRanges()
{
    for (int k = 0; k < 3; ++k)
        monthChart(k)->setValueRange(0.0, m_CommonMaximum);
}

void C_PVFieldsGroupResultIhm::onFirstFieldChanged()
{
    UserDialogs::runCommand([this]() {
        if (!prepareSelection(*m_FirstFieldList))
            return;
        // A new first field can change the common maximum, so the range is set again although the
        // second curves stay.
        setMonthRanges();
        // Without any field (all removed meanwhile) nothing is drawn.
        for (int k = 0; k < 3; ++k)
            monthChart(k)->setValues(m_FirstField != nullptr ? m_FirstField->getMonthHourlyDCPower(CHART_MONTHS[k])
                                                             : std::vector<double>());
        m_YearChart->setValues(m_FirstField != nullptr ? m_FirstField->getMonthDCProductions() : std::vector<double>());
        redraw();
    });
}

void C_PVFieldsGroupResultIhm::onSecondFieldChanged()
{
    UserDialogs::runCommand([this]() {
        // Must be read before prepareSelection, which refills outdated lists and would make them
        // look current.
        const bool listsWereCurrent = m_FieldsGroup != nullptr && m_Lists->matches(*m_FieldsGroup);
        if (!prepareSelection(*m_SecondFieldList))
            return;
        // The first handler runs prepareSelection again, so the field pointers used below come
        // from that later lookup.
        if (!listsWereCurrent)
        {
            // The lists were filled again: the first field's curves may be gone too.
            onFirstFieldChanged();
        }
        // Without a second field its earlier curves stay in the charts; prepareSelection has
        // already switched that series off.
        if (m_SecondField != nullptr)
        {
            for (int k = 0; k < 3; ++k)
                monthChart(k)->setSecondValues(m_SecondField->getMonthHourlyDCPower(CHART_MONTHS[k]));
            m_YearChart->setSecondValues(m_SecondField->getMonthDCProductions());
        }
        // The second field's peaks count in the common maximum, so choosing or dropping it calls
        // for a new range.
        setMonthRanges();
        redraw();
    });
}

void C_PVFieldsGroupResultIhm::onOk()
{
    hide();
}
