#include "app/site/C_BuildingMaskObject3DViewWidget.h"

#include "model/solar/C_BuildingMaskObject.h"

#include <FL/gl.h>

C_BuildingMaskObject3DViewWidget::C_BuildingMaskObject3DViewWidget(int x, int y)
    : Fl_Gl_Window(x, y, VIEW_SIZE, VIEW_SIZE), m_Object(nullptr)
{
    end();
}

void C_BuildingMaskObject3DViewWidget::setObject(C_BuildingMaskObject* object)
{
    m_Object = object;
    redraw();
}

void C_BuildingMaskObject3DViewWidget::draw()
{
    if (m_Object == nullptr)
    {
        // Nothing to show: an empty view rather than whatever the buffer held.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const double width = m_Object->m_Width;
    if (!valid())
    {
        // The projection is folded into the current matrix; the projection
        // matrix itself stays the identity.
        glLoadIdentity();
        glViewport(0, 0, w(), h());
        glOrtho(-width, width, -width, width, NEAR_PLANE, FAR_PLANE);
        glEnable(GL_DEPTH_TEST);
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    glRotated(VIEW_TILT, 1.0, 0.0, 0.0);
    glRotated(VIEW_TURN, 0.0, 0.0, 1.0);
    glTranslated(-width / 2.0, -m_Object->m_Depth / 2.0, -(m_Object->m_WallHeight + m_Object->m_RoofHeight) / 2.0);
    glScaled(1.0, 1.0, 1.0);
    glShadeModel(GL_FLAT);
    m_Object->draw3D();
    glPopMatrix();
}
