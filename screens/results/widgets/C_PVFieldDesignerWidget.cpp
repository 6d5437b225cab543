/*
 * Edits the layout of one PV field through sliders and choices, and keeps the field, the mock-up
 * and the figures in step. An input change writes every input into the field, has the mock-up lay
 * its grid from that field, then shows the result; the grid's counts go into the field only once
 * the change has settled. The reverse path starts from the field's counts and moves the length and
 * width sliders to match. Both paths share the field pointer, which setPVField hands to the
 * mock-up as well, so both always work on the same object.
 */
#include "screens/results/widgets/C_PVFieldDesignerWidget.h"

#include "catalogue/TextPattern.h"
#include "catalogue/ValueRanges.h"
#include "screens/generic/ChoiceTexts.h"
#include "screens/generic/TypedRanges.h"

#include "model/pv/C_PVField.h"
#include "model/pv/FieldLayout.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
template <class T_Slider>
Widget<T_Slider>* slider(int x, int y, int w, int h, unsigned char type, double min, double max, double step,
                         double initial, Fl_Align align)
{
    // The new slider belongs to the FLTK group that is open at this moment, so this must run
    // between the constructor's start and its end() call.
    auto* s = new Widget<T_Slider>(x, y, w, h);
    s->type(type);
    s->bounds(min, max);
    s->step(step);
    s->value(initial);
    s->align(align);
    s->selection_color(FL_GREEN);
    // Changes are reported while dragging and once more on release. onLayoutChanged needs both:
    // the first to redraw live, the second to store the counts when the button is up.
    s->when(FL_WHEN_CHANGED | FL_WHEN_RELEASE);
    return s;
}

// A slider of a value of the table, bounded by the value's range in the
// designer's unit.
template <class T_Slider>
Widget<T_Slider>* slider(int x, int y, int w, int h, unsigned char type, const C_ValueField& value, double step,
                         double initial, Fl_Align align)
{
    // The 0 to 0 bounds are placeholders until the next call sets the real ones. FLTK's value()
    // does not clamp, so the initial figure is not lost in between.
    Widget<T_Slider>* s = slider<T_Slider>(x, y, w, h, type, 0.0, 0.0, step, initial, align);
    TypedRanges::bound(*s, value);
    return s;
}

// A whole figure of the layout, its label above it, as wide as the choices
// above: wide enough for the largest counts of a field (10,000,000,000
// modules, 100,000 in series and in parallel).
C_ValueOutputWidget* figureOutput(int x, int y)
{
    auto* o = new C_ValueOutputWidget(x, y, 170, 25);
    o->setPrecision(0);
    o->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    return o;
}

// A length or width of the field, in metres with one decimal.
C_ValueOutputWidget* dimensionOutput(int x, int y)
{
    auto* o = new C_ValueOutputWidget(x, y, 100, 25);
    o->setPrecision(1);
    return o;
}
} // namespace

// Children created before end() join this group and are drawn in order of creation. The field
// pointer starts null, and the handlers that need a field return at once until setPVField gives
// one.
C_PVFieldDesignerWidget::C_PVFieldDesignerWidget(int x, int y)
    : I_StringsLocalizer("PVFieldDesignerWidget.xml")
    , Widget<Fl_Group>(x, y, 780, 505)
    , m_PVField(nullptr)
    , m_NotifyingOwner(false)
{
    color(FL_GRAY);
    m_pMockup = new C_PVFieldMockupWidget(x + 250, y + 50);
    m_pWidthSlider = slider<Fl_Slider>(x + 210, y + 50, 25, 200, FL_VERT_NICE_SLIDER, 0, 100, 0.1, 10,
                                       FL_ALIGN_TOP | FL_ALIGN_RIGHT);
    m_pLengthSlider = slider<Fl_Slider>(x + 250, y + 20, 300, 25, FL_HOR_NICE_SLIDER, 0, 100, 0.1, 20,
                                        FL_ALIGN_TOP | FL_ALIGN_LEFT);
    // The width under its label, left of its slider; the length at the end
    // of its slider: room for 160,000 m (100,000 modules of 1.6 m in a row).
    m_pWidthOutput = dimensionOutput(x + 105, y + 55);
    m_pLengthOutput = dimensionOutput(x + 555, y + 20);
    m_pVerticalSpacingSlider = slider<Fl_Value_Slider>(x + 250, y + 410, 300, 25, FL_HOR_NICE_SLIDER,
                                                       ValueFields::FIELD_ROWS_SPACING, 1, 0,
                                                       FL_ALIGN_TOP | FL_ALIGN_RIGHT);
    m_pHorizontalSpacingSlider = slider<Fl_Value_Slider>(x + 250, y + 460, 300, 25, FL_HOR_NICE_SLIDER,
                                                         ValueFields::FIELD_MODULES_SPACING, 1, 0,
                                                         FL_ALIGN_TOP | FL_ALIGN_RIGHT);
    m_pOrientationChoice = new Widget<Fl_Choice>(x + 20, y + 110, 170, 25);
    m_pOrientationChoice->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);

    m_pWiringChoice = new Widget<Fl_Choice>(x + 20, y + 170, 170, 25);
    m_pWiringChoice->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);

    m_pSizeFromDimensionsButton = new Widget<Fl_Button>(x + 20, y + 320, 170, 40);
    m_pSizeFromDimensionsButton->box(FL_PLASTIC_UP_BOX);
    m_pSizeFromDimensionsButton->align(FL_ALIGN_WRAP);
    m_pSizeFromDimensionsButton->hide();
    // The figures of the layout, one under the other below the two choices.
    m_pModulesCountOutput = figureOutput(x + 20, y + 230);
    m_pInvertersButton = new Widget<Fl_Button>(x + 20, y + 290, 170, 40);
    m_pInvertersButton->box(FL_PLASTIC_UP_BOX);
    m_pInvertersButton->hide();
    m_pInvertersCountOutput = new C_ValueOutputWidget(x + 720, y + 327, 50, 25);
    m_pInvertersCountOutput->setPrecision(0);
    m_pInvertersCountOutput->hide();
    m_pHorizontalMarginOutput = figureOutput(x + 20, y + 280);
    m_pVerticalMarginOutput = figureOutput(x + 20, y + 330);
    m_pParallelCountOutput = figureOutput(x + 20, y + 380);
    m_pSerialCountOutput = figureOutput(x + 20, y + 430);
    // Over the top of the mock-up, which has no module to draw then.
    m_pPlacementNotice = new Widget<Fl_Box>(x + 260, y + 60, 490, 60);
    m_pPlacementNotice->box(FL_DOWN_BOX);
    m_pPlacementNotice->color(FL_RED);
    m_pPlacementNotice->labelcolor(FL_WHITE);
    m_pPlacementNotice->labelsize(12);
    m_pPlacementNotice->align(FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    m_pPlacementNotice->hide();
    end();

    // All six inputs share one handler, which reads every input again, so it need not know which
    // of them changed. The casts give the list a single element type.
    for (Fl_Widget* w : {static_cast<Fl_Widget*>(m_pWidthSlider), static_cast<Fl_Widget*>(m_pLengthSlider),
                         static_cast<Fl_Widget*>(m_pVerticalSpacingSlider),
                         static_cast<Fl_Widget*>(m_pHorizontalSpacingSlider),
                         static_cast<Fl_Widget*>(m_pOrientationChoice), static_cast<Fl_Widget*>(m_pWiringChoice)})
        setCallBack(w, &C_PVFieldDesignerWidget::onLayoutChanged);
    setCallBack(m_pSizeFromDimensionsButton, &C_PVFieldDesignerWidget::onSizeFieldFromDimensions);
    setCallBack(m_pInvertersButton, &C_PVFieldDesignerWidget::onComputeInvertersCount);
    setLabels(); // fills the two choices
    // An entry can only be selected once the choice has been filled, hence after setLabels().
    m_pOrientationChoice->value(0);
    m_pWiringChoice->value(0);
}

// Fl_Group deletes the child widgets. The field is not owned and is left alone.
C_PVFieldDesignerWidget::~C_PVFieldDesignerWidget() = default;

void C_PVFieldDesignerWidget::draw()
{
    Fl_Group::draw();
}

void C_PVFieldDesignerWidget::setLabels()
{
    m_pWidthSlider->setLabel(getString("LABEL_FIELDWIDTH"));
    m_pLengthSlider->setLabel(getString("LABEL_FIELDLENGTH"));
    m_pVerticalSpacingSlider->setLabel(getString("LABEL_VERTICALMODULESSPACING"));
    m_pHorizontalSpacingSlider->setLabel(getString("LABEL_HORIZONTALMODULESSPACING"));
    m_pOrientationChoice->setLabel(getString("LABEL_MODULESORIENTATION"));
    ChoiceTexts::relabel(*m_pOrientationChoice, {getString("LABEL_PORTRAIT"), getString("LABEL_LANDSCAPE")});
    ChoiceTexts::relabel(*m_pWiringChoice, {getString("LABEL_LENGTH"), getString("LABEL_WIDTH")});
    m_pWiringChoice->setLabel(getString("LABEL_SERIALWIRINGDIRECTION"));
    m_pSizeFromDimensionsButton->setLabel(getString("LABEL_SIZEFIELDFROMDIMENSIONSBUTTON"));
    m_pModulesCountOutput->setLabel(getString("LABEL_MODULESCOUNT"));
    m_pInvertersButton->setLabel(getString("LABEL_COMPUTEUPSCOUNTBUTTON"));
    m_pInvertersCountOutput->setLabel(getString("LABEL_UPSCOUNT"));
    m_pHorizontalMarginOutput->setLabel(getString("LABEL_ABERGEMENTHORIZONTAL"));
    m_pVerticalMarginOutput->setLabel(getString("LABEL_ABERGEMENTVERTICAL"));
    m_pParallelCountOutput->setLabel(getString("LABEL_PARALLELMODULES"));
    m_pSerialCountOutput->setLabel(getString("LABEL_SERIALMODULES"));
    // The notice holds the module's name inside a translated sentence, so a change of language has
    // to build it again. During construction there is no field yet and this is skipped.
    if (m_PVField != nullptr)
        showPlacement();
}

// Needs a field. The notice and the result come from two different checks, so a hidden notice does
// not by itself mean that the modules are placed; callers must use the returned value.
bool C_PVFieldDesignerWidget::showPlacement()
{
    if (FieldLayout::moduleHasSides(*m_PVField))
    {
        m_pPlacementNotice->hide();
    }
    else
    {
        m_pPlacementNotice->setLabel(
            TextPattern::fill(getString("LABEL_MODULEWITHOUTSIDES"), {m_PVField->getPVModule().getName()}));
        m_pPlacementNotice->show();
        // Drawn after the mock-up it lies over.
        m_pPlacementNotice->redraw();
    }
    return FieldLayout::placesModules(*m_PVField);
}

// Needs a field, and runs after showGridOutputs, whose module count and margins it replaces. The
// margins become NaN because 0 would read as a grid that reaches the edge exactly.
void C_PVFieldDesignerWidget::showWithoutGrid()
{
    m_pModulesCountOutput->setValue(m_PVField->getModulesCount());
    m_pParallelCountOutput->setValue(m_PVField->getParallelModulesCount());
    m_pSerialCountOutput->setValue(m_PVField->getSerialModulesCount());
    const double none = std::numeric_limits<double>::quiet_NaN();
    m_pHorizontalMarginOutput->setValue(none);
    m_pVerticalMarginOutput->setValue(none);
}

// Needs a field. These conversions mirror those of applyLayout: a spacing of 0.02 m is shown as 20
// mm and read back as 0.02 m. Entry 0 of the wiring choice stands for
// getSerialWiringIsTowardWidth() being true, while entry 0 of the orientation choice stands for
// portrait, so the two tests run in opposite senses.
void C_PVFieldDesignerWidget::showFieldChoices()
{
    m_pVerticalSpacingSlider->value(1000.0 * m_PVField->getVerticalModulesSpacing());
    m_pHorizontalSpacingSlider->value(1000.0 * m_PVField->getHorizontalModulesSpacing());
    m_pOrientationChoice->value(m_PVField->getIsLandscapeOriented() ? 1 : 0);
    m_pWiringChoice->value(m_PVField->getSerialWiringIsTowardWidth() ? 0 : 1);
}

// The field is kept by pointer, so it must outlive its use here or be replaced by another call.
// Null detaches it and leaves the last figures in the outputs.
void C_PVFieldDesignerWidget::setPVField(C_PVField* field)
{
    m_PVField = field;
    m_pMockup->setPVField(field);
    if (field == nullptr)
        return;
    // Every input must be loaded before onLayoutChanged() below, which writes them all back into
    // the field; one left out would carry the previous field's value into this one. FLTK's value()
    // does not clamp to the slider's range, so a length of 250 m survives the round trip on a
    // slider that ends at 100.
    m_pWidthSlider->value(field->getFieldWidth());
    m_pLengthSlider->value(field->getFieldLength());
    showFieldChoices();
    // The layout handler does not refresh the inverter figure, so it has to be set here.
    m_pInvertersCountOutput->setValue(field->getInvertersCount());
    m_pModulesCountOutput->setValue(field->getModulesCount());
    m_pParallelCountOutput->setValue(field->getParallelModulesCount());
    m_pSerialCountOutput->setValue(field->getSerialModulesCount());
    // In a visible window with the mouse button up, this also replaces the field's counts with the
    // grid's and calls the owner if they differ.
    onLayoutChanged();
}

// Needs a field. Leaves the module counts alone, so that each caller decides whether the grid's
// counts replace them.
void C_PVFieldDesignerWidget::applyLayout()
{
    m_PVField->setFieldLength(m_pLengthSlider->value());
    m_PVField->setFieldWidth(m_pWidthSlider->value());
    m_PVField->setVerticalModulesSpacing(m_pVerticalSpacingSlider->value() * 0.001);
    m_PVField->setHorizontalModulesSpacing(m_pHorizontalSpacingSlider->value() * 0.001);
    m_PVField->setIsLandscapeOriented(m_pOrientationChoice->value() != 0);
    m_PVField->setSerialWiringIsTowardWidth(m_pWiringChoice->value() == 0);
    // The grid is worked out from the field, not from the sliders, so it must follow all the
    // setters above.
    m_pMockup->computeModuleGrid();
    // A module the layout cannot place lays no grid, and leaves no margin.
    if (!FieldLayout::placesModules(*m_PVField))
        return;
    m_PVField->setHorizontalHalfMargin(m_pMockup->getHorizontalHalfMargin());
    m_PVField->setVerticalHalfMargin(m_pMockup->getVerticalHalfMargin());
}

// With 12 columns and 5 rows, wiring toward the width gives 12 modules in series and 5 strings;
// the other direction gives 5 in series and 12 strings. gridParallelCount takes the opposite
// dimension, so the product of the two is the whole grid.
int C_PVFieldDesignerWidget::gridSerialCount() const
{
    return static_cast<int>(m_PVField->getSerialWiringIsTowardWidth() ? m_pMockup->getColumnsCount()
                                                                      : m_pMockup->getRowsCount());
}

int C_PVFieldDesignerWidget::gridParallelCount() const
{
    return static_cast<int>(m_PVField->getSerialWiringIsTowardWidth() ? m_pMockup->getRowsCount()
                                                                      : m_pMockup->getColumnsCount());
}

// Needs a field and a grid already computed for it. Margins go from metres to millimetres, so
// 0.125 m shows as 125.
void C_PVFieldDesignerWidget::showGridOutputs()
{
    m_pLengthOutput->setValue(m_PVField->getFieldLength());
    m_pWidthOutput->setValue(m_PVField->getFieldWidth());
    // Multiplied as doubles because 100,000 columns by 100,000 rows is 10,000,000,000, beyond a
    // 32-bit integer.
    m_pModulesCountOutput->setValue(static_cast<double>(m_pMockup->getColumnsCount())
                                    * static_cast<double>(m_pMockup->getRowsCount()));
    m_pHorizontalMarginOutput->setValue(1000.0 * m_pMockup->getHorizontalHalfMargin());
    m_pVerticalMarginOutput->setValue(1000.0 * m_pMockup->getVerticalHalfMargin());
}

// Runs the callback that the owner has set on this widget.
void C_PVFieldDesignerWidget::fireCallback()
{
    do_callback();
}

// Sizes, spacings and wiring are stored at every step of a drag, but the counts only at its end,
// and the owner is called only when a count really changed.
void C_PVFieldDesignerWidget::onLayoutChanged()
{
    if (m_PVField == nullptr)
        return;
    applyLayout();
    m_pMockup->redraw();
    showGridOutputs();
    if (!showPlacement())
    {
        // No grid: the counts stay as typed.
        showWithoutGrid();
        return;
    }
    m_pParallelCountOutput->setValue(gridParallelCount());
    m_pSerialCountOutput->setValue(gridSerialCount());

    const Fl_Window* holder = window();
    const bool shown = holder != nullptr ? holder->visible() != 0 : false;
    // The figures above are already up to date; only storing the counts is held back. That happens
    // while the owner is being notified, while no visible window holds the widget, and while the
    // left button is down, so that a drag does not call the owner at each step.
    if (m_NotifyingOwner || !shown || (Fl::event_state() & FL_BUTTON1) != 0)
        return;
    const int serial = m_PVField->getSerialModulesCount();
    const int parallel = m_PVField->getParallelModulesCount();
    m_PVField->setParallelModulesCount(gridParallelCount());
    m_PVField->setSerialModulesCount(gridSerialCount());
    if (serial != m_PVField->getSerialModulesCount() || parallel != m_PVField->getParallelModulesCount())
    {
        // The owner's callback may lead back here, for instance through setPVField. The flag stops
        // such a nested call from storing counts and calling the owner again.
        m_NotifyingOwner = true;
        fireCallback();
        m_NotifyingOwner = false;
    }
}

// Works from the counts to the dimensions and leaves the counts as they are. It does not call the
// owner.
void C_PVFieldDesignerWidget::computeFieldDimensions()
{
    if (m_PVField == nullptr)
        return;
    showFieldChoices();
    // The field's length and width hold exactly its counts, by the rule the
    // report and a field read from a file follow too.
    FieldLayout::fitDimensionsToCounts(*m_PVField);
    // Setting a slider's value from code runs no callback in FLTK, so this does not start
    // onLayoutChanged.
    m_pLengthSlider->value(m_PVField->getFieldLength());
    m_pWidthSlider->value(m_PVField->getFieldWidth());
    m_pMockup->computeModuleGrid();
    m_pMockup->redraw();
    showGridOutputs();
    if (!showPlacement())
        showWithoutGrid();
    // Taken from the field rather than from the grid as in onLayoutChanged, since here the counts
    // are the input.
    m_pParallelCountOutput->setValue(m_PVField->getParallelModulesCount());
    m_pSerialCountOutput->setValue(m_PVField->getSerialModulesCount());
}

// Stores the grid's counts without waiting for a visible window or a released button, and calls
// the owner even if the counts stay the same. When the modules cannot be placed, the counts are
// kept and the owner is not called.
void C_PVFieldDesignerWidget::onSizeFieldFromDimensions()
{
    if (m_PVField == nullptr)
        return;
    applyLayout();
    showGridOutputs();
    if (!showPlacement())
    {
        showWithoutGrid();
        return;
    }
    m_PVField->setParallelModulesCount(gridParallelCount());
    m_PVField->setSerialModulesCount(gridSerialCount());
    m_pModulesCountOutput->setValue(m_PVField->getModulesCount());
    m_pParallelCountOutput->setValue(m_PVField->getParallelModulesCount());
    m_pSerialCountOutput->setValue(m_PVField->getSerialModulesCount());
    fireCallback();
}

void C_PVFieldDesignerWidget::onComputeInvertersCount()
{
    if (m_PVField == nullptr)
        return;
    const double power = m_PVField->getInverter().getNominalPower();
    // Rounds nine tenths of the peak power up to whole inverters: a peak of 100 with inverters of
    // 40 gives 90 / 40 = 2.25, so 3. A nominal power of zero or less gives 0 instead of a division
    // by zero.
    const double count = power > 0.0 ? std::ceil(m_PVField->getPeakPower() * 0.9 / power) : 0.0;
    // At most what a field's load accepts (an inverter of next to no power).
    m_PVField->setInvertersCount(std::isfinite(count) && count >= 0.0
                                     ? static_cast<int>(std::min(count, ValueRanges::INVERTERS_COUNT.m_High))
                                     : 0);
    m_pInvertersCountOutput->setValue(m_PVField->getInvertersCount());
    fireCallback();
}
