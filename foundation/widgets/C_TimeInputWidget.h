#pragma once
// Legal time of day chosen with a slider in five-minute steps (and a hidden fine
// slider of seconds), shown as hours:minutes:seconds. Every move fires the widget's
// own callback.

#include "foundation/widgets/I_CallBackHandler.h"

#include <FL/Fl_Group.H>

#include <string>

class Fl_Box;
class Fl_Slider;

class C_TimeInputWidget : public Fl_Group, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // x and y are relative to the origin of the group being built. Shows 08:00:00
    // and fires the callback once.
    C_TimeInputWidget(int x, int y);
    ~C_TimeInputWidget() override;

    // Hours, whole seconds, within the day.
    double getTime() const;

    void onTimeSliderChanged();

private:
    // Seconds from the sliders, rounded to the whole second (half a second goes down)
    // and kept within the day.
    int seconds() const;

    Fl_Slider* m_pCoarseSlider;
    Fl_Slider* m_pFineSlider;
    Fl_Box* m_pTimeBox;
    std::string m_Text;
};
