#pragma once
// Physical layout of one PV field: length and width, spacings between
// modules, portrait or landscape modules and the direction of the series
// wiring. Shows the layout on a mock-up, derives how many modules fit and how
// they form strings and writes it all into the field; in reverse, sizes the
// field from its module counts (computeFieldDimensions). A module that the
// layout cannot place (FieldLayout::placesModules: its width or height not
// given) leaves the field's counts as typed, and a notice over the mock-up
// says why.
//
// Lengths: metres in the field and in the length and width figures beside
// their sliders, millimetres on the spacing sliders and margin outputs.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"
#include "screens/results/widgets/C_PVFieldMockupWidget.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"

#include <string>

class C_PVField;

class C_PVFieldDesignerWidget : public I_StringsLocalizer,
                                public Widget<Fl_Group>,
                                public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    C_PVFieldDesignerWidget(int x, int y);
    ~C_PVFieldDesignerWidget() override;

    void setLabels() override;
    void draw() override;

    void setPVField(C_PVField* field);
    void computeFieldDimensions();

    void onLayoutChanged();
    void onSizeFieldFromDimensions();
    void onComputeInvertersCount();

    // Children, for tests.
    C_PVFieldMockupWidget& mockup() { return *m_pMockup; }
    Widget<Fl_Slider>& widthSlider() { return *m_pWidthSlider; }
    Widget<Fl_Slider>& lengthSlider() { return *m_pLengthSlider; }
    Widget<Fl_Value_Slider>& verticalSpacingSlider() { return *m_pVerticalSpacingSlider; }
    Widget<Fl_Value_Slider>& horizontalSpacingSlider() { return *m_pHorizontalSpacingSlider; }
    Widget<Fl_Choice>& orientationChoice() { return *m_pOrientationChoice; }
    Widget<Fl_Choice>& wiringChoice() { return *m_pWiringChoice; }
    C_ValueOutputWidget& widthOutput() { return *m_pWidthOutput; }
    C_ValueOutputWidget& lengthOutput() { return *m_pLengthOutput; }
    C_ValueOutputWidget& modulesCountOutput() { return *m_pModulesCountOutput; }
    C_ValueOutputWidget& invertersCountOutput() { return *m_pInvertersCountOutput; }
    C_ValueOutputWidget& horizontalMarginOutput() { return *m_pHorizontalMarginOutput; }
    C_ValueOutputWidget& verticalMarginOutput() { return *m_pVerticalMarginOutput; }
    C_ValueOutputWidget& parallelCountOutput() { return *m_pParallelCountOutput; }
    C_ValueOutputWidget& serialCountOutput() { return *m_pSerialCountOutput; }
    Widget<Fl_Box>& placementNotice() { return *m_pPlacementNotice; }

private:
    // Field's layout values from the inputs, grid and half margins (steps 1 to 3 of a layout change).
    void applyLayout();
    // Serial and parallel counts of the grid, following the wiring direction.
    int gridSerialCount() const;
    int gridParallelCount() const;
    void showGridOutputs();
    // Whether the layout places the field's module; the notice shown when
    // the module gives no sides, hidden otherwise.
    bool showPlacement();
    // The field's own counts in the count outputs, and no margin: no grid
    // is laid.
    void showWithoutGrid();
    void showFieldChoices();
    void fireCallback();

    C_PVField* m_PVField;
    bool m_NotifyingOwner;

    C_PVFieldMockupWidget* m_pMockup;
    // The field's width and length: sliders without a figure of their own,
    // each with a figure beside it wide enough for the largest field.
    Widget<Fl_Slider>* m_pWidthSlider;
    Widget<Fl_Slider>* m_pLengthSlider;
    C_ValueOutputWidget* m_pWidthOutput;
    C_ValueOutputWidget* m_pLengthOutput;
    Widget<Fl_Value_Slider>* m_pVerticalSpacingSlider;
    Widget<Fl_Value_Slider>* m_pHorizontalSpacingSlider;
    Widget<Fl_Choice>* m_pOrientationChoice;
    Widget<Fl_Choice>* m_pWiringChoice;
    Widget<Fl_Button>* m_pSizeFromDimensionsButton;
    C_ValueOutputWidget* m_pModulesCountOutput;
    Widget<Fl_Button>* m_pInvertersButton;
    C_ValueOutputWidget* m_pInvertersCountOutput;
    C_ValueOutputWidget* m_pHorizontalMarginOutput;
    C_ValueOutputWidget* m_pVerticalMarginOutput;
    C_ValueOutputWidget* m_pParallelCountOutput;
    C_ValueOutputWidget* m_pSerialCountOutput;
    Widget<Fl_Box>* m_pPlacementNotice;
};
