/*
 * Adds two sliders, one in hours and one in seconds, into a time of day. A slider change goes to
 * onTimeSliderChanged, which has seconds() round and limit the sum, writes the text into the box
 * and fires the group's callback. getTime reads the same sum, so the value and the display agree.
 */
#include "foundation/widgets/C_TimeInputWidget.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/GroupOrigin.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Slider.H>

#include <boost/format.hpp>

#include <cmath>

namespace
{
void setUpSlider(Fl_Slider* slider, double minimum, double maximum, double step, double value, const char* tooltip)
{
    slider->type(FL_HOR_NICE_SLIDER);
    slider->selection_color(63);
    slider->when(FL_WHEN_CHANGED);
    slider->range(minimum, maximum);
    slider->step(step);
    slider->value(value);
    slider->copy_tooltip(C_CaracterSetConversions::Latin1ToLocal(tooltip).c_str());
}
} // namespace

C_TimeInputWidget::C_TimeInputWidget(int x, int y)
    : Fl_Group(0, 0, 335, 65), m_pCoarseSlider(nullptr), m_pFineSlider(nullptr), m_pTimeBox(nullptr)
{
    position(x + GroupOrigin::x(parent()), y + GroupOrigin::y(parent()));
    align(FL_ALIGN_LEFT);
    box(FL_UP_BOX);
    copy_tooltip(C_CaracterSetConversions::Latin1ToLocal("Heure l\xE9gale").c_str());
    const int X = this->x(), Y = this->y();

    m_pTimeBox = new Fl_Box(X + 5, Y + 5, 77, 25);
    m_pTimeBox->box(FL_DOWN_BOX);

    m_pCoarseSlider = new Fl_Slider(X + 5, Y + 35, 325, 25);
    // The unit is the hour: a step of 1/12 is five minutes, and the top, 23 + 11/12, is 23:55.
    setUpSlider(m_pCoarseSlider, 0.0, 23.0 + 11.0 / 12.0, 1.0 / 12.0, 8.0, "R\xE9glage de l'heure");
    setCallBack(m_pCoarseSlider, &C_TimeInputWidget::onTimeSliderChanged);

    m_pFineSlider = new Fl_Slider(X + 85, Y + 5, 245, 25);
    setUpSlider(m_pFineSlider, -600.0, 600.0, 10.0, 0.0, "R\xE9glage fin de l'heure");
    setCallBack(m_pFineSlider, &C_TimeInputWidget::onTimeSliderChanged);
    m_pFineSlider->hide();

    end();
    show();
    onTimeSliderChanged();
}

// The children belong to the group, which deletes them.
C_TimeInputWidget::~C_TimeInputWidget() = default;

int C_TimeInputWidget::seconds() const
{
    const double t = m_pCoarseSlider->value() * 3600.0 + m_pFineSlider->value();
    // Most twelfths of an hour are not exact in binary, so the sum is rounded to the nearest
    // second; simply cutting it could lose one.
    const double up = std::ceil(t), down = std::floor(t);
    double s = (up - t < t - down) ? up : down;
    // With a fine step of 10 the last time is 86390, or 23:59:50; 23:55 plus 600 seconds would
    // make 86700 and is brought back to it.
    const double last = 86400.0 - static_cast<int>(m_pFineSlider->step());
    if (s < 0.0)
        s = 0.0;
    else if (s > last)
        s = last;
    return static_cast<int>(s);
}

double C_TimeInputWidget::getTime() const
{
    return seconds() / 3600.0;
}

void C_TimeInputWidget::onTimeSliderChanged()
{
    const int t = seconds();
    // For t = 30300 this gives 8 hours with 1500 seconds left, hence 25 minutes and 0 seconds:
    // 08:25:00.
    m_Text = (boost::format("%02d:%02d:%02d") % (t / 3600) % ((t % 3600) / 60) % ((t % 3600) % 60)).str();
    // label() keeps only the pointer, so the text must live in a member.
    m_pTimeBox->label(m_Text.c_str());
    m_pTimeBox->redraw();
    do_callback();
}
