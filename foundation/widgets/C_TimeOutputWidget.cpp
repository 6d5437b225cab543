/*
 * Shows a time given in hours: setTime turns it into whole seconds and writes them as text into a
 * framed box.
 */
#include "foundation/widgets/C_TimeOutputWidget.h"

#include "foundation/widgets/GroupOrigin.h"

#include <boost/format.hpp>

#include <cmath>

C_TimeOutputWidget::C_TimeOutputWidget(int x, int y) : Widget<Fl_Group>(0, 0, 80, 25), m_Time(0.0), m_pTimeBox(nullptr)
{
    position(x + GroupOrigin::x(parent()), y + GroupOrigin::y(parent()));
    align(FL_ALIGN_LEFT);
    m_pTimeBox = new Widget<Fl_Box>(this->x(), this->y(), 77, 25);
    m_pTimeBox->box(FL_DOWN_BOX);
    end();
    show();
}

// The box belongs to the group, which deletes it.
C_TimeOutputWidget::~C_TimeOutputWidget() = default;

void C_TimeOutputWidget::setTime(const double& hours)
{
    m_Time = hours;
    // 8.5 hours give 30600 seconds, shown as 08:30:00; 25 hours give 90000, shown as 25:00:00.
    const int s = static_cast<int>(std::floor(hours * 3600.0));
    m_Text = (boost::format("%02d:%02d:%02d") % (s / 3600) % ((s % 3600) / 60) % ((s % 3600) % 60)).str();
    m_pTimeBox->setLabel(m_Text);
    m_pTimeBox->redraw();
}
