/*
 * Keeps five controls and one date, m_Date, in step. A user's edit goes from the control touched
 * to the year, month and day fields, from these to m_Date through setDateFromFields, and from
 * m_Date to the weekday and the slider, before the widget's callback fires. setDate goes the other
 * way, from the date to the controls. In both directions the day list has to be refilled after the
 * year and month are set and before a day is selected, because its length depends on them.
 */
#include "foundation/widgets/C_DateInputWidget.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/GroupOrigin.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Slider.H>

#include <boost/format.hpp>

namespace
{
// Fixed texts, Windows-1252.
const char* const MONTH_NAMES[12] = {"Janvier", "F\xE9vrier", "Mars",      "Avril",   "Mai",      "Juin",
                                     "Juillet", "Ao\xFBt",    "Septembre", "Octobre", "Novembre", "D\xE9" "cembre"};
// Indexed by CAADate's day of the week, which counts from Sunday as 0.
const char* const DAY_NAMES[7] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};

std::string local(const char* latin1)
{
    return C_CaracterSetConversions::Latin1ToLocal(latin1);
}

// month counts from 1. The leap year test uses the Gregorian rule: February has 29 days in 2000
// but 28 in 1900.
int daysInMonth(int month, long year)
{
    switch (month)
    {
    case 2:
        return CAADate::IsLeap(year, true) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 0: // no month chosen
        return 30;
    default:
        return 31;
    }
}
} // namespace

C_DateInputWidget::C_DateInputWidget(int x, int y)
    : Fl_Group(0, 0, 382, 65)
    , m_Date()
    , m_pDayOfWeekBox(nullptr)
    , m_pDayChoice(nullptr)
    , m_pMonthChoice(nullptr)
    , m_pYearCounter(nullptr)
    , m_pDayOfYearSlider(nullptr)
{
    position(x + GroupOrigin::x(parent()), y + GroupOrigin::y(parent()));
    align(FL_ALIGN_LEFT);
    box(FL_UP_BOX);
    copy_tooltip("Date");
    const int X = this->x(), Y = this->y();

    m_pDayOfWeekBox = new Fl_Box(X + 5, Y + 5, 75, 25);
    m_pDayOfWeekBox->box(FL_DOWN_BOX);
    m_pDayOfWeekBox->copy_tooltip("Jour de la semaine");

    m_pDayChoice = new Fl_Choice(X + 85, Y + 5, 50, 25);
    // A single entry is enough here: setDate, at the end of the constructor, fills the list for
    // the month shown.
    m_pDayChoice->add(" 1", 0, nullptr);
    m_pDayChoice->value(0);
    m_pDayChoice->copy_tooltip("Jour du mois");
    setCallBack(m_pDayChoice, &C_DateInputWidget::onDayInMonthChanged);

    m_pMonthChoice = new Fl_Choice(X + 140, Y + 5, 105, 25);
    for (const char* name : MONTH_NAMES)
        m_pMonthChoice->add(local(name).c_str(), 0, nullptr);
    m_pMonthChoice->copy_tooltip("Mois");
    setCallBack(m_pMonthChoice, &C_DateInputWidget::onMonthChanged);

    m_pYearCounter = new Fl_Counter(X + 250, Y + 5, 125, 25);
    m_pYearCounter->type(FL_NORMAL_COUNTER);
    m_pYearCounter->range(-1500, 2500);
    m_pYearCounter->step(1);
    m_pYearCounter->lstep(10);
    m_pYearCounter->precision(0);
    m_pYearCounter->copy_tooltip(local("Ann\xE9" "e").c_str());
    setCallBack(m_pYearCounter, &C_DateInputWidget::onYearChanged);

    m_pDayOfYearSlider = new Fl_Slider(X + 5, Y + 35, 372, 25);
    m_pDayOfYearSlider->type(FL_HOR_NICE_SLIDER);
    m_pDayOfYearSlider->selection_color(63);
    m_pDayOfYearSlider->when(FL_WHEN_CHANGED);
    m_pDayOfYearSlider->range(1, 365);
    m_pDayOfYearSlider->step(1);
    m_pDayOfYearSlider->value(1);
    m_pDayOfYearSlider->copy_tooltip(local("Jour de l'ann\xE9" "e").c_str());
    setCallBack(m_pDayOfYearSlider, &C_DateInputWidget::onDayInYearChanged);

    // Comes after all the children are created and the months are listed, since setDate writes to
    // every control.
    setDate(CAADate(2008, 1, 1.0, true));
    end();
    show();
}

// The children belong to the group, which deletes them.
C_DateInputWidget::~C_DateInputWidget() = default;

const CAADate& C_DateInputWidget::getDate() const
{
    return m_Date;
}

void C_DateInputWidget::setDate(const CAADate& date)
{
    // Only the Julian day is taken over, so a date built in the Julian calendar is shown with its
    // Gregorian day, month and year.
    m_Date.Set(date.Julian(), true);
    m_pYearCounter->value(static_cast<double>(m_Date.Year()));
    m_pMonthChoice->value(static_cast<int>(m_Date.Month()) - 1);
    FillDayInMonthChoice();
    // Choices count from 0 and dates from 1: 29 February 2008 selects month 1 and day 28, in a
    // list just refilled with 29 entries.
    m_pDayChoice->value(static_cast<int>(m_Date.Day()) - 1);
    SetDayInWeek();
    SetDayInYear();
}

void C_DateInputWidget::hide_slider()
{
    m_pYearCounter->type(FL_SIMPLE_COUNTER);
    m_pYearCounter->lstep(0);
    m_pDayOfYearSlider->hide();
    // Only the group's own height changes: Fl_Group::resize would scale the top row too.
    Fl_Widget::resize(x(), y(), w(), 36);
    // Makes the group forget the child positions recorded for the old height, which a later resize
    // would otherwise scale from.
    init_sizes();
    // The strip given up, from 65 down to 36 pixels, now belongs to the parent, which has to paint
    // over it.
    if (parent() != nullptr)
        parent()->redraw();
}

void C_DateInputWidget::SetDayInYear()
{
    m_pDayOfYearSlider->value(m_Date.DayOfYear());
}

void C_DateInputWidget::SetDayInWeek()
{
    m_pDayOfWeekBox->copy_label(DAY_NAMES[m_Date.DayOfWeek()]);
}

void C_DateInputWidget::FillDayInMonthChoice()
{
    // Read before clear(), which drops the selection along with the entries.
    const int selected = m_pDayChoice->value();
    m_pDayChoice->clear();
    // The year and month come from the controls and not from m_Date, which the callbacks bring up
    // to date only after this refill.
    const long year = static_cast<long>(m_pYearCounter->value());
    const int length = daysInMonth(m_pMonthChoice->value() + 1, year);
    for (int day = 1; day <= length; ++day)
        m_pDayChoice->add((boost::format("%|1$2d|") % day).str().c_str(), 0, nullptr);
    // A day past the end falls back to the last one: going from 31 January to February 2023, index
    // 30 becomes 27, the 28th. With nothing selected, nothing is selected afterwards.
    if (selected >= 0)
        m_pDayChoice->value(selected < length ? selected : length - 1);
}

void C_DateInputWidget::setDateFromFields()
{
    m_Date.Set(static_cast<long>(m_pYearCounter->value()), m_pMonthChoice->value() + 1,
               static_cast<double>(m_pDayChoice->value() + 1), 0, 0, 0, true);
}

void C_DateInputWidget::onMonthChanged()
{
    // The refill comes first because it shortens the day if need be; setDateFromFields would
    // otherwise read a day such as 31 February.
    FillDayInMonthChoice();
    setDateFromFields();
    SetDayInYear();
    SetDayInWeek();
    do_callback();
}

void C_DateInputWidget::onYearChanged()
{
    const long year = static_cast<long>(m_pYearCounter->value());
    // The bound is raised before onMonthChanged moves the slider: 31 December is day 365 in 2023
    // but day 366 in 2024. The same call turns 29 February into the 28th when the new year is not
    // a leap year.
    m_pDayOfYearSlider->maximum(CAADate::IsLeap(year, true) ? 366 : 365);
    onMonthChanged();
}

void C_DateInputWidget::onDayInMonthChanged()
{
    setDateFromFields();
    SetDayInYear();
    SetDayInWeek();
    do_callback();
}

void C_DateInputWidget::onDayInYearChanged()
{
    const long dayOfYear = static_cast<long>(m_pDayOfYearSlider->value());
    const long year = static_cast<long>(m_pYearCounter->value());
    long day = 0, month = 0;
    // The leap flag decides the result: day 60 is 29 February in 2024 but 1 March in 2023.
    CAADate::DayOfYearToDayAndMonth(dayOfYear, CAADate::IsLeap(year, true), day, month);
    m_pMonthChoice->value(static_cast<int>(month) - 1);
    FillDayInMonthChoice();
    m_pDayChoice->value(static_cast<int>(day) - 1);
    setDateFromFields();
    // The slider is not written back, since the date was just derived from it.
    SetDayInWeek();
    do_callback();
}
