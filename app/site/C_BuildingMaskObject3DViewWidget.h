#pragma once
// OpenGL view of one building obstacle from a fixed oblique viewpoint: the
// building, centred on the middle of its bounding box and turned by 30 degrees
// about its vertical axis, seen from 10 degrees above the horizontal. It takes
// no mouse or keyboard input.

#include "screens/generic/ProgramWidgets.h"

#include <FL/Fl_Gl_Window.H>

class C_BuildingMaskObject;

class C_BuildingMaskObject3DViewWidget : public Fl_Gl_Window, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    static const int VIEW_SIZE = 480;

    C_BuildingMaskObject3DViewWidget(int x, int y);

    // The building drawn (not owned); null draws an empty view.
    void setObject(C_BuildingMaskObject* object);
    C_BuildingMaskObject* getObject() const { return m_Object; }

    // The orthographic projection spans the building's width on each side of
    // the centre, taken when the GL context was last (re)validated, between
    // these depth planes; the viewpoint is tilted, then turned, by these angles.
    static constexpr double NEAR_PLANE = -20050.0;
    static constexpr double FAR_PLANE = 10000.0;
    static constexpr double VIEW_TILT = -80.0; // degrees about x
    static constexpr double VIEW_TURN = 30.0;  // degrees about z

protected:
    void draw() override;

private:
    C_BuildingMaskObject* m_Object;
};
