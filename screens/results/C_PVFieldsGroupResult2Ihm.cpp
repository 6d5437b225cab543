/*
 * Compares two fields of a group in tables and year charts. setFieldsGroup fills the lists and
 * then runs both choice handlers; later, a choice in a list runs the handler of that side. A
 * handler turns the selected line into a field through m_Lists, builds its
 * C_FieldComparisonFigures and writes them to that side's outputs and chart series. The second
 * side can be hidden, and both handlers take part in that, so the visibility of its outputs and
 * its series must stay in step.
 */
#include "screens/results/C_PVFieldsGroupResult2Ihm.h"

#include "model/pv/C_PVFieldsGroup.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/results/C_FieldChoiceLists.h"
#include "screens/results/C_FieldComparisonFigures.h"
#include "screens/results/ResultWindows.h"
#include "screens/results/charts/C_PVYearResultGraphWidget.h"
#include "screens/results/charts/ChartTexts.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"

namespace
{
const int ROWS = 13; // twelve months and the year
const int YEAR_ROW = 12;

// Row 0 stands at 385 and the year row at 385 + 300 = 685; with a height of 20 it ends at 705,
// inside the 710-high window.
int rowY(int row) { return 385 + 25 * row; }

C_ValueOutputWidget* valueOutput(int x, int y, int decimals)
{
    C_ValueOutputWidget* output = new C_ValueOutputWidget(x, y, 50, 20);
    output->setPrecision(decimals);
    return output;
}

// The position in the vector is the row, so entry 12 is the yearly total.
std::vector<C_ValueOutputWidget*> column(int x)
{
    std::vector<C_ValueOutputWidget*> outputs;
    for (int r = 0; r < ROWS; ++r)
        outputs.push_back(valueOutput(x, rowY(r), 0));
    return outputs;
}

std::vector<Widget<Fl_Box>*> rowLabels(int x)
{
    std::vector<Widget<Fl_Box>*> labels;
    for (int r = 0; r < ROWS; ++r)
    {
        Widget<Fl_Box>* label = new Widget<Fl_Box>(x, rowY(r), 90, 20);
        label->box(FL_NO_BOX);
        // Without FL_ALIGN_INSIDE, FLTK draws the text outside the box, to the left of x, clear of
        // the value columns that start just right of x.
        label->align(FL_ALIGN_LEFT);
        labels.push_back(label);
    }
    return labels;
}

C_PVYearResultGraphWidget* compareChart(int x)
{
    C_PVYearResultGraphWidget* chart = new C_PVYearResultGraphWidget(x, 10);
    chart->setCompareMode(true);
    return chart;
}

} // namespace

C_PVFieldsGroupResult2Ihm::C_PVFieldsGroupResult2Ihm()
    : I_StringsLocalizer("PVFieldsResult2Ihm.xml")
    , Widget<Fl_Window>(0, 0, 1000, 710)
    , m_FieldsGroup(nullptr)
{
    m_ACChart = compareChart(200);
    m_DCChart = compareChart(620);
    m_FirstFieldList = C_FieldChoiceLists::buildList(25);
    m_FirstFieldMark = C_FieldChoiceLists::buildColourMark(12, 10, FL_BLUE);
    m_SecondFieldList = C_FieldChoiceLists::buildList(185);
    m_SecondFieldMark = C_FieldChoiceLists::buildColourMark(172, 10, FL_RED);
    m_OkButton = ResultWindows::okButton();
    // Called before end(), so that the table's widgets also become children of the window, which
    // deletes them.
    buildTable();
    end();
    ResultWindows::makeTopLevel(*this);
    // Takes references to the two browsers, so they must exist by now; the handlers use m_Lists
    // and are connected after it.
    m_Lists.reset(new C_FieldChoiceLists(*m_FirstFieldList, *m_SecondFieldList));

    setCallBack(m_FirstFieldList, &C_PVFieldsGroupResult2Ihm::onFirstFieldChoice);
    setCallBack(m_SecondFieldList, &C_PVFieldsGroupResult2Ihm::onSecondFieldChoice);
    setCallBack(m_OkButton, &C_PVFieldsGroupResult2Ihm::onOk);
    setLabels();
    ResultWindows::centreOnScreen(*this);
}

// Defined here because the unique_ptr needs the complete C_FieldChoiceLists to delete it, and the
// header has just a forward declaration.
C_PVFieldsGroupResult2Ihm::~C_PVFieldsGroupResult2Ihm() = default;

void C_PVFieldsGroupResult2Ihm::buildTable()
{
    // The AC table at the left, the DC table at the right; in each the first
    // field's column before the second's.
    for (int x : {320, 440, 720, 840})
    {
        Widget<Fl_Box>* head = new Widget<Fl_Box>(x, 360, 90, 20);
        head->box(FL_NO_BOX);
        head->align(FL_ALIGN_CENTER);
        m_ColumnHeads.push_back(head);
    }
    m_LeftRowLabels = rowLabels(310);
    m_RightRowLabels = rowLabels(730);
    // An output is 50 wide, so this column ends at 370; its coefficient fills 380 to 430 before
    // the second column starts at 440.
    m_FirstACOutputs = column(320);
    m_SecondACOutputs = column(440);
    m_FirstDCOutputs = column(740);
    m_SecondDCOutputs = column(860);
    // Each coefficient stands right of its field's yearly total.
    m_FirstACCoefficient = valueOutput(380, rowY(YEAR_ROW), 1);
    m_SecondACCoefficient = valueOutput(500, rowY(YEAR_ROW), 1);
    m_FirstDCCoefficient = valueOutput(800, rowY(YEAR_ROW), 1);
    m_SecondDCCoefficient = valueOutput(920, rowY(YEAR_ROW), 1);
}

void C_PVFieldsGroupResult2Ihm::setLabels()
{
    setLabel(getString("LABEL_TITLE"));
    m_ACChart->setTitle(getString("LABEL_COEFPERFAC"));
    m_DCChart->setTitle(getString("LABEL_COEFPERFDC"));
    m_FirstFieldList->setLabel(getString("LABEL_FIRSTFIELD_CHOICE"));
    m_SecondFieldList->setLabel(getString("LABEL_SECONDFIELD_CHOICE"));
    // Same order as the heads in buildTable: first and second field for AC, then for DC.
    const char* const heads[4] = {"LABEL_CHAMP1", "LABEL_CHAMP2", "LABEL_CHAMP1", "LABEL_CHAMP2"};
    for (int k = 0; k < 4; ++k)
        m_ColumnHeads[k]->setLabel(getString(heads[k]));
    for (int r = 0; r < ROWS; ++r)
    {
        // Rows 0 to 11 index the month keys; row 12 lies past December and takes the year text.
        const std::string& text = getString(r < YEAR_ROW ? ChartTexts::MONTH_KEYS[r] : "LABEL_YEARTOTAL");
        m_LeftRowLabels[r]->setLabel(text);
        m_RightRowLabels[r]->setLabel(text);
    }
}

void C_PVFieldsGroupResult2Ihm::setFieldsGroup(C_PVFieldsGroup* group)
{
    m_FieldsGroup = group;
    fillFieldBrowsers();
    onFirstFieldChoice();
    onSecondFieldChoice();
}

void C_PVFieldsGroupResult2Ihm::fillFieldBrowsers()
{
    m_Lists->fill(m_FieldsGroup, getString("LABEL_NOFIELD"));
}

void C_PVFieldsGroupResult2Ihm::showSecondOutputs(bool visible)
{
    for (int r = 0; r < ROWS; ++r)
    {
        ResultWindows::showIf(*m_SecondACOutputs[r], visible);
        ResultWindows::showIf(*m_SecondDCOutputs[r], visible);
    }
    ResultWindows::showIf(*m_SecondACCoefficient, visible);
    ResultWindows::showIf(*m_SecondDCCoefficient, visible);
}

void C_PVFieldsGroupResult2Ihm::writeFigures(const C_FieldComparisonFigures& figures,
                                             const std::vector<C_ValueOutputWidget*>& ac,
                                             const std::vector<C_ValueOutputWidget*>& dc,
                                             C_ValueOutputWidget& acCoefficient,
                                             C_ValueOutputWidget& dcCoefficient)
{
    // C_FieldComparisonFigures keeps its vectors at twelve entries; the output columns need
    // thirteen, the last for the year.
    for (int m = 0; m < YEAR_ROW; ++m)
    {
        ac[m]->setValue(figures.m_AC[m]);
        dc[m]->setValue(figures.m_DC[m]);
    }
    ac[YEAR_ROW]->setValue(figures.m_YearAC);
    dc[YEAR_ROW]->setValue(figures.m_YearDC);
    acCoefficient.setValue(figures.m_ACCoefficient);
    dcCoefficient.setValue(figures.m_DCCoefficient);
}

void C_PVFieldsGroupResult2Ihm::onFirstFieldChoice()
{
    UserDialogs::runCommand([this]() {
        if (m_FieldsGroup == nullptr)
            return;
        C_FieldChoiceLists::selectFirstLineWhenNone(*m_FirstFieldList);
        const C_PVField* field = m_Lists->firstField(*m_FieldsGroup);
        if (field == nullptr)
            return; // a group without fields: nothing to compare
        const bool second = m_Lists->hasSecondFieldLine();
        // This handler hides the second outputs but does not show them: onSecondFieldChoice does
        // that, after it has written them.
        if (!second)
            showSecondOutputs(false);
        m_ACChart->setSeriesVisibility(true, second);
        m_DCChart->setSeriesVisibility(true, second);

        const C_FieldComparisonFigures figures(*field);
        writeFigures(figures, m_FirstACOutputs, m_FirstDCOutputs, *m_FirstACCoefficient, *m_FirstDCCoefficient);
        m_ACChart->setValues(figures.m_AC);
        m_DCChart->setValues(figures.m_DC);
        redraw();
    });
}

void C_PVFieldsGroupResult2Ihm::onSecondFieldChoice()
{
    UserDialogs::runCommand([this]() {
        if (m_FieldsGroup == nullptr)
            return;
        C_FieldChoiceLists::selectFirstLineWhenNone(*m_SecondFieldList);
        const C_PVField* field = m_Lists->secondField(*m_FieldsGroup);
        if (field == nullptr)
        {
            // The "no field" line: the second series stay in the charts, not drawn.
            showSecondOutputs(false);
            m_ACChart->setSeriesVisibility(true, false);
            m_DCChart->setSeriesVisibility(true, false);
        }
        else
        {
            m_ACChart->setSeriesVisibility(true, true);
            m_DCChart->setSeriesVisibility(true, true);
            const C_FieldComparisonFigures figures(*field);
            // Written before showSecondOutputs(true), so that hidden outputs do not reappear with
            // the figures of an earlier field.
            writeFigures(figures, m_SecondACOutputs, m_SecondDCOutputs, *m_SecondACCoefficient,
                         *m_SecondDCCoefficient);
            showSecondOutputs(true);
            m_ACChart->setSecondValues(figures.m_AC);
            m_DCChart->setSecondValues(figures.m_DC);
        }
        redraw();
    });
}

void C_PVFieldsGroupResult2Ihm::onOk()
{
    hide();
}
