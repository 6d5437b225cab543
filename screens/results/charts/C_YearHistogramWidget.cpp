#include "screens/results/charts/C_YearHistogramWidget.h"

#include "screens/results/charts/C_ChartAxis.h"
#include "screens/results/charts/C_ChartFrame.h"
#include "screens/results/charts/C_ChartPainter.h"
#include "screens/results/charts/ChartTexts.h"
#include "foundation/C_CaracterSetConversions.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/generic/TypedRanges.h"

#include <FL/Fl_PNG_Image.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
const unsigned MONTHS = 12;
const int MONTH_WIDTH = 28;
// The editor's two columns of six months, each field wide enough for the
// widest value of its range (ten figures, the point and a minus: a
// temperature below zero), its month's name left of it: the short names of
// the first half of the year in the first column, the longer ones beside.
const int MONTH_FIELD_WIDTH = 105;
const int MONTH_FIELD_X[2] = {71, 261};

// Short month names, written under the bars.
const char* const SHORT_MONTH_KEYS[MONTHS] = {
    "LABEL_JANUARY_SHORT", "LABEL_FEBRUARY_SHORT", "LABEL_MARCH_SHORT",     "LABEL_APRIL_SHORT",
    "LABEL_MAY_SHORT",     "LABEL_JUNE_SHORT",     "LABEL_JULY_SHORT",      "LABEL_AUGUST_SHORT",
    "LABEL_SEPTEMBER_SHORT", "LABEL_OCTOBER_SHORT", "LABEL_NOVEMBER_SHORT", "LABEL_DECEMBER_SHORT"};

Widget<Fl_Button>* button(int x, int y, int w, int h)
{
    auto* result = new Widget<Fl_Button>(x, y, w, h);
    result->box(FL_PLASTIC_UP_BOX);
    return result;
}
} // namespace

C_YearHistogramWidget::C_YearHistogramWidget(int x, int y)
    : I_StringsLocalizer("YearHistogramWidget.xml")
    , Widget<Fl_Group>(x, y, 370, 337)
    , m_Values(MONTHS, 0.0)
    , m_CaptionTexts(MONTHS, "0.0")
    , m_Editing(false)
    , m_BarColor(FL_FOREGROUND_COLOR)
    , m_EditIcon(new Fl_PNG_Image("../Data/Images/chart_bar_edit.png"))
    , m_MonthsEntry(nullptr)
{
    framePlot(*this, MONTH_WIDTH * MONTHS, 282);
    const int px = m_PlotBox->x();
    const int py = m_PlotBox->y();
    const int pw = m_PlotBox->w();
    m_EditButton = button(px - 27, py - 27, 25, 25);
    if (m_EditIcon->fail() == 0)
        m_EditButton->image(m_EditIcon);
    m_OkButton = button(px + 30, y + 337 - 60, pw - 60, 25);
    m_OkButton->hide();
    m_CancelButton = button(px + 30, y + 337 - 30, pw - 60, 25);
    m_CancelButton->hide();
    buildTitleBox();
    for (unsigned k = 0; k < MONTHS; ++k)
    {
        const int column = px + MONTH_WIDTH * static_cast<int>(k);
        Widget<Fl_Box>* caption = C_ChartFrame::columnBox(column, y + 337 - 24, MONTH_WIDTH, 20);
        caption->box(FL_THIN_DOWN_BOX);
        m_Captions.push_back(caption);

        auto* input = new Widget<Fl_Value_Input>(x + MONTH_FIELD_X[k % 2], py + 40 + 30 * static_cast<int>(k / 2),
                                                 MONTH_FIELD_WIDTH, 25);
        input->labelsize(FL_NORMAL_SIZE);
        // The twelve months are judged together, at Ok.
        input->setJudgedWhenLeft(false);
        input->hide();
        m_Inputs.push_back(input);

        auto* month = new Widget<Fl_Box>(column + 2, py, 24, m_PlotBox->h() + 23);
        month->box(FL_NO_BOX);
        m_MonthBoxes.push_back(month);
    }
    end();
    setCallBack(m_EditButton, &C_YearHistogramWidget::openEditor);
    setCallBack(m_OkButton, &C_YearHistogramWidget::onEditOk);
    setCallBack(m_CancelButton, &C_YearHistogramWidget::closeEditor);
    setLabels();
}

C_YearHistogramWidget::~C_YearHistogramWidget()
{
    // The group deletes the buttons first (in Widget<Fl_Group>'s destructor,
    // after this one); none draws again, so the image may go now.
    m_EditButton->image(nullptr);
    delete m_EditIcon;
}

Widget<Fl_Value_Input>& C_YearHistogramWidget::inputOfMonth(unsigned month)
{
    return *m_Inputs[(month % 6) * 2 + month / 6];
}

void C_YearHistogramWidget::giveMonths(const C_ValueField& entry, std::function<std::string()> seriesName)
{
    m_MonthsEntry = &entry;
    for (const auto& month : valueFields())
    {
        Widget<Fl_Value_Input>* const input = month.first;
        TypedRanges::give(*input, *month.second, [seriesName, input] {
            return seriesName() + ", " + C_CaracterSetConversions::LocalToLatin1(input->label());
        });
    }
}

std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> C_YearHistogramWidget::valueFields()
{
    std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> fields;
    if (m_MonthsEntry != nullptr)
        for (unsigned m = 0; m < MONTHS; ++m)
            fields.emplace_back(&inputOfMonth(m), m_MonthsEntry);
    return fields;
}

double C_YearHistogramWidget::shownScale() const
{
    return m_MonthsEntry != nullptr ? m_MonthsEntry->m_ShownScale : 1.0;
}

void C_YearHistogramWidget::showStored(const std::vector<double>& stored)
{
    std::vector<double> shown = ChartTexts::series(stored, MONTHS);
    for (double& value : shown)
        value *= shownScale();
    setValues(shown);
}

std::vector<double> C_YearHistogramWidget::storedValues() const
{
    std::vector<double> stored = m_Values;
    for (double& value : stored)
        value /= shownScale();
    return stored;
}

void C_YearHistogramWidget::setLabels()
{
    m_OkButton->setLabel(getString("LABEL_OKBUTTON"));
    m_CancelButton->setLabel(getString("LABEL_CANCELBUTTON"));
    m_EditButton->setTooltip(getString("LABEL_EDITDATA"));
    for (unsigned m = 0; m < MONTHS; ++m)
    {
        inputOfMonth(m).setLabel(getString(ChartTexts::MONTH_KEYS[m]));
        m_Captions[m]->setLabel(getString(SHORT_MONTH_KEYS[m]));
    }
    showValueTooltips();
}

void C_YearHistogramWidget::showValueTooltips()
{
    for (unsigned m = 0; m < MONTHS; ++m)
    {
        // The month and its value ("January: 42.2"); the month alone while the value is not known.
        std::string tooltip = getString(ChartTexts::MONTH_KEYS[m]);
        if (!m_CaptionTexts[m].empty())
            tooltip += getString("LABEL_VALUESEPARATOR") + m_CaptionTexts[m];
        m_MonthBoxes[m]->setTooltip(tooltip);
    }
}

void C_YearHistogramWidget::setValues(const std::vector<double>& values)
{
    m_Values = ChartTexts::series(values, MONTHS);
    for (unsigned k = 0; k < MONTHS; ++k)
        m_CaptionTexts[k] = ChartTexts::formatted("%|1$.1f|", m_Values[k]);
    showValueTooltips();
}

void C_YearHistogramWidget::setBarColor(const Fl_Color& colour)
{
    m_BarColor = colour;
    redraw();
}

void C_YearHistogramWidget::setEditable(bool editable)
{
    if (editable)
        m_EditButton->activate();
    else
        m_EditButton->deactivate();
}

void C_YearHistogramWidget::setEditButtonVisible(bool visible)
{
    if (visible)
        m_EditButton->show();
    else
        m_EditButton->hide();
}

std::vector<double> C_YearHistogramWidget::computeAxisScale() const
{
    C_ChartAxis::Range range;
    range.add(m_Values, MONTHS);
    return C_ChartAxis::monthlyHistogram().computeScale(range, m_PlotBox->h());
}

void C_YearHistogramWidget::openEditor()
{
    for (unsigned k = 0; k < MONTHS; ++k)
    {
        // A value that is not known shows empty, never as "nan"; what was
        // typed in an editor cancelled is gone.
        Widget<Fl_Value_Input>& input = inputOfMonth(k);
        input.value(m_Values[k]);
        input.cancelEdit();
    }
    showEditor(true);
    redraw();
}

void C_YearHistogramWidget::onEditOk()
{
    // Each month typed is judged by the range its owner gave its input: every
    // month kept is taken, every month refused keeps its value, and all the
    // refused ones are named together, once the chart shows what was kept.
    std::string refusals;
    for (unsigned m = 0; m < MONTHS; ++m)
    {
        Widget<Fl_Value_Input>& input = inputOfMonth(m);
        const std::string refusal = input.takeTyped();
        if (!refusal.empty())
            refusals += (refusals.empty() ? "" : "\n") + refusal;
        // An input that holds no finite number leaves its month as it was.
        const double typed = input.value();
        if (std::isfinite(typed))
            m_Values[m] = typed;
    }
    setValues(m_Values);
    closeEditor();
    redraw();
    if (!refusals.empty())
        UserDialogs::alert(refusals);
}

void C_YearHistogramWidget::closeEditor()
{
    showEditor(false);
    do_callback();
}

void C_YearHistogramWidget::showEditor(bool editing)
{
    m_Editing = editing;
    const auto showIf = [](Fl_Widget* widget, bool shown) {
        if (shown)
            widget->show();
        else
            widget->hide();
    };
    showIf(m_PlotBox, !editing);
    for (unsigned k = 0; k < MONTHS; ++k)
    {
        showIf(m_Captions[k], !editing);
        showIf(m_Inputs[k], editing);
        showIf(m_MonthBoxes[k], !editing);
    }
    showIf(m_EditButton, !editing);
    showIf(m_OkButton, editing);
    showIf(m_CancelButton, editing);
}

void C_YearHistogramWidget::draw()
{
    Fl_Group::draw();
    if (m_Editing)
        return;

    const std::vector<double> scale = computeAxisScale();
    C_ChartAxis::beginPlot(*m_PlotBox);
    C_ChartAxis::drawGridLines(*m_PlotBox, scale, m_GridLabels);
    C_ChartPainter& painter = C_ChartPainter::current();
    painter.setColor(m_BarColor);
    painter.setLineStyle(FL_SOLID, 1);
    const int zero = C_ChartAxis::valueToY(0.0, scale, *m_PlotBox);
    for (unsigned k = 0; k < MONTHS; ++k)
    {
        if (!std::isfinite(m_Values[k]))
            continue;
        const int row = C_ChartAxis::valueToY(m_Values[k], scale, *m_PlotBox);
        painter.filledRectangle(m_PlotBox->x() + 2 + MONTH_WIDTH * static_cast<int>(k), std::min(row, zero), 24,
                                std::abs(row - zero) + 1);
    }
    C_ChartAxis::endPlot();
    C_ChartAxis::drawLabels(*this, *m_PlotBox, scale);
}
