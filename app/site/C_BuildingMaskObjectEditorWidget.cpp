/*
 * Turns seven sliders into live edits of one building. setObject() copies the building's
 * dimensions into the sliders and hands it to the 3D view; a released slider then goes through
 * onSliderReleased(), which writes the field, has the vertices rebuilt and redraws the view and
 * the map. The Dimension enum ties this together, as it indexes the slider table, the slider array
 * and dimensionOf() alike. The building belongs to the caller, who must pass null here before
 * deleting it.
 */
#include "app/site/C_BuildingMaskObjectEditorWidget.h"

#include "app/site/C_BuildingMaskObject3DViewWidget.h"

#include "foundation/C_CaracterSetConversions.h"
#include "model/solar/C_BuildingMaskObject.h"

namespace
{
// Rows are matched to Dimension by position alone, so a new dimension needs its row at the same
// place as its enumerator.
struct SliderDefinition
{
    // Looked up again at every setLabels(), so the slider's text follows the language.
    const char* key;
    double minimum;
    double maximum;
    double step;
    double start;
};

// In slider order; the start values are a new building's dimensions (metres).
const SliderDefinition SLIDERS[C_BuildingMaskObjectEditorWidget::DIMENSIONS_COUNT] = {
    {"LABEL_WIDTH", 0.2, 250.0, 1.0, 20.0},
    {"LABEL_DEPTH", 0.2, 250.0, 1.0, 10.0},
    {"LABEL_WALLHEIGHT", 0.0, 100.0, 0.25, 2.5},
    {"LABEL_ROOFHEIGHT", 0.0, 20.0, 0.5, 2.0},
    {"LABEL_ROOFWIDTHOVERHANG", 0.0, 3.0, 0.05, 0.75},
    {"LABEL_ROOFDEPTHOVERHANG", 0.0, 3.0, 0.05, 0.75},
    {"LABEL_RIDGEPOSITION", 0.0, 10.0, 0.1, 5.0},
};

const int DIALOG_WIDTH = 850;
const int DIALOG_HEIGHT = 500;
const int SLIDER_X = 510;
const int SLIDER_FIRST_Y = 35;
const int SLIDER_SPACING = 50;
const Fl_Color SLIDER_SELECTION_COLOR = 63; // green
// FLTK shows a slider's value in a box of 35 pixels: within a thin frame,
// the largest wall height with its two decimals ("100.00") shows whole.
const Fl_Boxtype SLIDER_BOX = FL_THIN_DOWN_BOX;
} // namespace

C_BuildingMaskObjectEditorWidget::C_BuildingMaskObjectEditorWidget()
    : I_StringsLocalizer("BuildingMaskObjectEditorWidget.xml"), Fl_Double_Window(DIALOG_WIDTH, DIALOG_HEIGHT),
      m_View(nullptr), m_Object(nullptr), m_MapWidget(nullptr), m_Sliders{}, m_OkButton(nullptr)
{
    m_View = new C_BuildingMaskObject3DViewWidget(10, 10);
    for (int d = 0; d < DIMENSIONS_COUNT; ++d)
    {
        const SliderDefinition& definition = SLIDERS[d];
        auto* slider =
            new Widget<Fl_Value_Slider>(SLIDER_X, SLIDER_FIRST_Y + SLIDER_SPACING * d, 250, 25);
        slider->type(FL_HOR_NICE_SLIDER);
        slider->align(FL_ALIGN_TOP_LEFT);
        slider->selection_color(SLIDER_SELECTION_COLOR);
        slider->box(SLIDER_BOX);
        // The callback waits for the release, so the vertices are rebuilt once per drag rather
        // than at each step of it.
        slider->when(FL_WHEN_RELEASE);
        slider->bounds(definition.minimum, definition.maximum);
        slider->step(definition.step);
        slider->value(definition.start);
        m_Sliders[d] = slider;
    }
    m_OkButton = new Widget<Fl_Button>(SLIDER_X, 385, 200, 25);
    m_OkButton->box(FL_PLASTIC_UP_BOX);

    setCallBack(m_Sliders[WIDTH], &C_BuildingMaskObjectEditorWidget::onWidthReleased);
    setCallBack(m_Sliders[DEPTH], &C_BuildingMaskObjectEditorWidget::onDepthReleased);
    setCallBack(m_Sliders[WALL_HEIGHT], &C_BuildingMaskObjectEditorWidget::onWallHeightReleased);
    setCallBack(m_Sliders[ROOF_HEIGHT], &C_BuildingMaskObjectEditorWidget::onRoofHeightReleased);
    setCallBack(m_Sliders[ROOF_WIDTH_OVERHANG], &C_BuildingMaskObjectEditorWidget::onRoofWidthOverhangReleased);
    setCallBack(m_Sliders[ROOF_DEPTH_OVERHANG], &C_BuildingMaskObjectEditorWidget::onRoofDepthOverhangReleased);
    setCallBack(m_Sliders[RIDGE_POSITION], &C_BuildingMaskObjectEditorWidget::onRidgePositionReleased);
    setCallBack(m_OkButton, &C_BuildingMaskObjectEditorWidget::onOk);
    setCallBack(this, &C_BuildingMaskObjectEditorWidget::onClose);
    // Closes the group opened by the window's constructor; a widget made after this would not join
    // the dialog.
    end();
    setLabels();
    hide();
}

void C_BuildingMaskObjectEditorWidget::setLabels()
{
    // copy_label() keeps its own copy of the title, so the converted string need not outlive this
    // statement.
    copy_label(C_CaracterSetConversions::Latin1ToLocal(getString("LABEL_TITLE")).c_str());
    for (int d = 0; d < DIMENSIONS_COUNT; ++d)
        m_Sliders[d]->setLabel(getString(SLIDERS[d].key));
    m_OkButton->setLabel(getString("LABEL_OK"));
}

// With null the sliders keep their last positions, which onSliderReleased() then ignores. Setting
// a slider's value in code fires no callback, so filling the sliders writes nothing back into the
// building.
void C_BuildingMaskObjectEditorWidget::setObject(C_BuildingMaskObject* object)
{
    m_Object = object;
    if (m_Object != nullptr)
        for (int d = 0; d < DIMENSIONS_COUNT; ++d)
            m_Sliders[d]->value(dimensionOf(static_cast<Dimension>(d)));
    m_View->setObject(object);
}

void C_BuildingMaskObjectEditorWidget::setMapWidget(Fl_Widget* map)
{
    m_MapWidget = map;
}

// Returns a reference so that one mapping serves both reading in setObject() and writing in
// onSliderReleased(). m_Object must not be null here; both callers test it first.
float& C_BuildingMaskObjectEditorWidget::dimensionOf(Dimension d) const
{
    switch (d)
    {
    case WIDTH: return m_Object->m_Width;
    case DEPTH: return m_Object->m_Depth;
    case WALL_HEIGHT: return m_Object->m_WallHeight;
    case ROOF_HEIGHT: return m_Object->m_RoofHeight;
    case ROOF_WIDTH_OVERHANG: return m_Object->m_RoofWidthOverhang;
    case ROOF_DEPTH_OVERHANG: return m_Object->m_RoofDepthOverhang;
    // DIMENSIONS_COUNT is no dimension; it is listed so that the switch names every enumerator,
    // and it shares the return below with the ridge.
    case RIDGE_POSITION:
    case DIMENSIONS_COUNT: break;
    }
    return m_Object->m_RidgePosition;
}

void C_BuildingMaskObjectEditorWidget::onSliderReleased(Dimension d)
{
    if (m_Object == nullptr)
        return;
    const double value = m_Sliders[d]->value();
    dimensionOf(d) = static_cast<float>(value);
    // The drawn shape comes from the vertices, so they are rebuilt after the field is written and
    // before the redraws are asked for.
    m_Object->updateVertices();
    // The ridge slider's upper end follows the depth, as in the starting table where both are 10:
    // a depth released at 16 lets the ridge go up to 16.
    if (d == DEPTH)
        m_Sliders[RIDGE_POSITION]->maximum(value);
    m_View->redraw();
    if (m_MapWidget != nullptr)
        m_MapWidget->redraw();
}

void C_BuildingMaskObjectEditorWidget::onOk()
{
    // Hidden before the callback runs, so the owner already finds the dialog closed.
    hide();
    do_callback();
}

void C_BuildingMaskObjectEditorWidget::onClose()
{
    set_non_modal();
    hide();
}
