#pragma once
// The dialog in which the user sets the dimensions of one building obstacle of
// the near-mask scene: width, depth, wall height, roof height, the roof's
// overhangs and the ridge position, beside a 3D view of the building. Each
// released slider writes its value into the building at once, so the view and
// the scene map follow. Its texts come from its label file and follow the
// language.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"

#include <FL/Fl_Double_Window.H>

class C_BuildingMaskObject;
class C_BuildingMaskObject3DViewWidget;

class C_BuildingMaskObjectEditorWidget : public I_StringsLocalizer,
                                         public Fl_Double_Window,
                                         public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // The seven dimensions in slider order.
    enum Dimension
    {
        WIDTH,
        DEPTH,
        WALL_HEIGHT,
        ROOF_HEIGHT,
        ROOF_WIDTH_OVERHANG,
        ROOF_DEPTH_OVERHANG,
        RIDGE_POSITION,
        DIMENSIONS_COUNT
    };

    // Built hidden.
    C_BuildingMaskObjectEditorWidget();

    void setLabels() override;

    // The building edited (not owned); null leaves the dialog without one: the
    // sliders then change nothing and the view is empty.
    void setObject(C_BuildingMaskObject* object);
    C_BuildingMaskObject* getObject() const { return m_Object; }
    // The widget redrawn after each change (not owned).
    void setMapWidget(Fl_Widget* map);

    C_BuildingMaskObject3DViewWidget* getView() const { return m_View; }
    Widget<Fl_Value_Slider>* getSlider(Dimension d) const { return m_Sliders[d]; }
    Widget<Fl_Button>* getOkButton() const { return m_OkButton; }

private:
    void onSliderReleased(Dimension d);
    void onWidthReleased() { onSliderReleased(WIDTH); }
    void onDepthReleased() { onSliderReleased(DEPTH); }
    void onWallHeightReleased() { onSliderReleased(WALL_HEIGHT); }
    void onRoofHeightReleased() { onSliderReleased(ROOF_HEIGHT); }
    void onRoofWidthOverhangReleased() { onSliderReleased(ROOF_WIDTH_OVERHANG); }
    void onRoofDepthOverhangReleased() { onSliderReleased(ROOF_DEPTH_OVERHANG); }
    void onRidgePositionReleased() { onSliderReleased(RIDGE_POSITION); }
    void onOk();
    void onClose();

    // The building's field for dimension d.
    float& dimensionOf(Dimension d) const;

    C_BuildingMaskObject3DViewWidget* m_View;
    C_BuildingMaskObject* m_Object;
    Fl_Widget* m_MapWidget;
    Widget<Fl_Value_Slider>* m_Sliders[DIMENSIONS_COUNT];
    Widget<Fl_Button>* m_OkButton;
};
