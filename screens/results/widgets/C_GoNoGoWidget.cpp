/*
 * Builds the light from a group and one box inside it: the box carries the colour and the text,
 * the group's own label is the title, and the light is red until setGo turns it green.
 */
#include "screens/results/widgets/C_GoNoGoWidget.h"

namespace
{
const int LIGHT_WIDTH = 50;
const int LIGHT_HEIGHT = 25;
} // namespace

C_GoNoGoWidget::C_GoNoGoWidget(int x, int y)
    : Widget<Fl_Group>(x, y, LIGHT_WIDTH, LIGHT_HEIGHT)
{
    color(FL_GRAY);
    align(FL_ALIGN_LEFT);
    // Same x and y as the group, since FLTK children use window coordinates.
    m_Indicator = new Widget<Fl_Box>(x, y, LIGHT_WIDTH, LIGHT_HEIGHT);
    m_Indicator->box(FL_DOWN_BOX);
    m_Indicator->color(FL_RED);
    m_Indicator->align(FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    end();
}

C_GoNoGoWidget::~C_GoNoGoWidget() = default;

void C_GoNoGoWidget::draw()
{
    Fl_Group::draw();
}

void C_GoNoGoWidget::setGo(bool go)
{
    m_Indicator->color(go ? FL_GREEN : FL_RED);
}

void C_GoNoGoWidget::setText(const std::string& text)
{
    m_Text = text;
    m_Indicator->setLabel(m_Text);
}

void C_GoNoGoWidget::setTitle(const std::string& title)
{
    m_Title = title;
    setLabel(m_Title);
}
