#pragma once
// A PV field seen from above: the field to scale, the grid of modules that fits
// on it and one line per string of modules in series. Also the layout engine
// of the field designer: computeModuleGrid decides how many modules fit and
// how much room is left at the edges.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"

class C_PVField;

class C_PVFieldMockupWidget : public I_StringsLocalizer,
                              public Widget<Fl_Group>,
                              public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    C_PVFieldMockupWidget(int x, int y);
    ~C_PVFieldMockupWidget() override;

    void setLabels() override;
    void draw() override;

    void setPVField(C_PVField* field) { m_PVField = field; }
    void computeModuleGrid();
    unsigned int getColumnsCount() const { return m_ColumnsCount; }
    unsigned int getRowsCount() const { return m_RowsCount; }
    double getHorizontalHalfMargin() const { return m_HorizontalHalfMargin; }
    double getVerticalHalfMargin() const { return m_VerticalHalfMargin; }
    // Metres per pixel: the field fills the widget less a 5-pixel border.
    double computeMetresPerPixel() const;

private:
    C_PVField* m_PVField;
    unsigned int m_ColumnsCount;
    unsigned int m_RowsCount;
    double m_VerticalHalfMargin;
    double m_HorizontalHalfMargin;
    double m_ModuleAlongLength;
    double m_ModuleAlongWidth;
};
