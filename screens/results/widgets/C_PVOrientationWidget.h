#pragma once
// Orientation of a PV plane: a compass rose with a needle turned to an angle
// (degrees, clockwise from north) and, beside it, a house whose roof carries a
// panel line tilted by the plane's tilt (degrees).

#include "screens/generic/ProgramWidgets.h"

class Fl_PNG_Image;

class C_PVOrientationWidget : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    C_PVOrientationWidget(int x, int y);
    ~C_PVOrientationWidget() override;

    void draw() override;

    void setOrientation(const double& degrees);
    void setTilt(const double& degrees);
    const double& getOrientation() const { return m_Orientation; }
    const double& getTilt() const { return m_Tilt; }

private:
    double m_Tilt;
    double m_Orientation;
    Widget<Fl_Box>* m_pRoseBox;
    Fl_PNG_Image* m_pRoseImage;
};
