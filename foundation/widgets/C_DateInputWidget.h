#pragma once
// A calendar date chooser: the day of the week, day / month / year choosers and a
// day-of-year slider, with fixed French texts. The date is held as a CAADate in the
// Gregorian calendar; every edit by the user sets it at midnight and fires the
// widget's own callback.

#include "foundation/widgets/I_CallBackHandler.h"
#include "platform/astro/CAADate.h"

#include <FL/Fl_Group.H>

class Fl_Box;
class Fl_Choice;
class Fl_Counter;
class Fl_Slider;

class C_DateInputWidget : public Fl_Group, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // x and y are relative to the origin of the group being built. Shows 1 January 2008.
    C_DateInputWidget(int x, int y);
    ~C_DateInputWidget() override;

    const CAADate& getDate() const;
    // Shows a date (its Julian day, read in the Gregorian calendar). Fires no callback
    // and leaves the slider's upper bound as it is.
    void setDate(const CAADate& date);

    // A compact form: a simple year counter and no day-of-year slider.
    void hide_slider();

    // The slider shows the day of the year of the date.
    void SetDayInYear();
    // The day box shows the French name of the date's weekday.
    void SetDayInWeek();
    // Refills the day choice with the days of the chosen month and year.
    void FillDayInMonthChoice();

    void onDayInMonthChanged();
    void onMonthChanged();
    void onYearChanged();
    void onDayInYearChanged();

private:
    // The date from the year counter, month choice and day choice, at 00:00.
    void setDateFromFields();

    CAADate m_Date;
    Fl_Box* m_pDayOfWeekBox;
    Fl_Choice* m_pDayChoice;
    Fl_Choice* m_pMonthChoice;
    Fl_Counter* m_pYearCounter;
    Fl_Slider* m_pDayOfYearSlider;
};
