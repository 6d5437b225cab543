// The date and time widgets, driven through their children's values and callbacks
// as the user's clicks and drags would.
#include "foundation/widgets/C_DateInputWidget.h"
#include "foundation/widgets/C_TimeInputWidget.h"
#include "foundation/widgets/C_TimeOutputWidget.h"

#include "FltkTestSupport.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Slider.H>
#include <FL/Fl_Window.H>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using FltkTest::CallbackCounter;

// Tests the date input, time input and time output widgets by setting values on their child
// widgets, running the children's callbacks and reading back labels, values and the resulting date
// or time. SetUp leaves an open group inside an open window, so a widget created next becomes that
// group's child. A test then calls close(), directly or through date(), before it uses the widget.
// Callbacks are counted from the moment m_Counter is attached, and deleting the window in TearDown
// deletes the whole tree.
class DateTimeWidgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // FLTK makes a newly constructed group the current one, so m_Group lands inside this
        // window. Its offset of 20, 30 is why a widget asked for at 10, 15 is expected at 30, 45.
        m_Window.reset(new Fl_Window(0, 0, 500, 300));
        m_Group = new Fl_Group(20, 30, 450, 200);
    }
    void TearDown() override { m_Window.reset(); }
    void close()
    {
        // end() makes the group's parent current, so the inner group closes first. In the other
        // order the window would stay current and collect widgets created later.
        m_Group->end();
        m_Window->end();
    }

    C_DateInputWidget* date()
    {
        auto* w = new C_DateInputWidget(10, 15);
        close();
        m_Counter.attach(w);
        return w;
    }
    // Children are reached by their position in the widget, through unchecked casts. If the
    // widget's children are added to or reordered, these indexes must follow, or a cast names the
    // wrong type.
    static Fl_Box* dayName(C_DateInputWidget* w) { return static_cast<Fl_Box*>(w->child(0)); }
    static Fl_Choice* dayChoice(C_DateInputWidget* w) { return static_cast<Fl_Choice*>(w->child(1)); }
    static Fl_Choice* monthChoice(C_DateInputWidget* w) { return static_cast<Fl_Choice*>(w->child(2)); }
    static Fl_Counter* yearCounter(C_DateInputWidget* w) { return static_cast<Fl_Counter*>(w->child(3)); }
    static Fl_Slider* dayOfYear(C_DateInputWidget* w) { return static_cast<Fl_Slider*>(w->child(4)); }

    // The user picks an item of a choice, or moves a counter or slider.
    static void choose(Fl_Choice* choice, int index)
    {
        // Setting a value from code runs no callback in FLTK, so it is run by hand here, as in
        // move().
        choice->value(index);
        choice->do_callback();
    }
    static void move(Fl_Valuator* valuator, double value)
    {
        valuator->value(value);
        valuator->do_callback();
    }

    std::unique_ptr<Fl_Window> m_Window;
    Fl_Group* m_Group = nullptr;
    CallbackCounter m_Counter;
};

TEST_F(DateTimeWidgets, NewDateWidgetShowsTuesdayFirstJanuary2008)
{
    C_DateInputWidget* w = date();
    EXPECT_EQ(w->x(), 30);
    EXPECT_EQ(w->y(), 45);
    EXPECT_EQ(w->w(), 382);
    EXPECT_EQ(w->h(), 65);
    EXPECT_STREQ(dayName(w)->label(), "Mardi");
    EXPECT_EQ(dayChoice(w)->value(), 0);
    EXPECT_STREQ(dayChoice(w)->text(), " 1");
    EXPECT_EQ(dayChoice(w)->size() - 1, 31); // items plus the menu's terminator
    EXPECT_STREQ(monthChoice(w)->text(), "Janvier");
    EXPECT_STREQ(monthChoice(w)->menu()[1].text, "F\xC3\xA9vrier"); // UTF-8 for FLTK
    EXPECT_STREQ(monthChoice(w)->menu()[7].text, "Ao\xC3\xBBt");
    EXPECT_EQ(yearCounter(w)->value(), 2008.0);
    EXPECT_EQ(dayOfYear(w)->value(), 1.0);
    EXPECT_EQ(dayOfYear(w)->maximum(), 365.0);
    EXPECT_STREQ(w->tooltip(), "Date");
    EXPECT_STREQ(yearCounter(w)->tooltip(), "Ann\xC3\xA9" "e");
    EXPECT_EQ(w->getDate().Julian(), CAADate(2008, 1, 1.0, true).Julian());
    EXPECT_EQ(m_Counter.calls, 0);
}


TEST_F(DateTimeWidgets, MonthLengthFollowsMonthAndLeapYear)
{
    C_DateInputWidget* w = date();
    // Choice values count from zero, so index 30 is the 31st.
    choose(dayChoice(w), 30); // 31 January 2008
    EXPECT_EQ(m_Counter.calls, 1);
    EXPECT_EQ(w->getDate().Day(), 31);
    choose(monthChoice(w), 1); // February keeps the last day it has
    EXPECT_EQ(m_Counter.calls, 2);
    EXPECT_EQ(dayChoice(w)->size() - 1, 29);
    EXPECT_EQ(dayChoice(w)->value(), 28);
    EXPECT_EQ(w->getDate().Month(), 2);
    EXPECT_EQ(w->getDate().Day(), 29);
    // January's 31 days plus 29 make day 60. That is 59 days after Tuesday 1 January, or eight
    // weeks and three days, hence a Friday.
    EXPECT_EQ(dayOfYear(w)->value(), 60.0);
    EXPECT_STREQ(dayName(w)->label(), "Vendredi");

    move(yearCounter(w), 2009); // 29 February 2009 does not exist: the 28th
    EXPECT_EQ(m_Counter.calls, 3);
    EXPECT_EQ(dayChoice(w)->size() - 1, 28);
    EXPECT_EQ(w->getDate().Year(), 2009);
    EXPECT_EQ(w->getDate().Day(), 28);
    EXPECT_EQ(dayOfYear(w)->maximum(), 365.0);
    move(yearCounter(w), 2008);
    EXPECT_EQ(dayOfYear(w)->maximum(), 366.0);

    choose(monthChoice(w), 3); // April: 30 days
    EXPECT_EQ(dayChoice(w)->size() - 1, 30);
    EXPECT_STREQ(dayChoice(w)->menu()[8].text, " 9");
    EXPECT_STREQ(dayChoice(w)->menu()[9].text, "10");
}

TEST_F(DateTimeWidgets, DayOfYearSliderSetsDayAndMonth)
{
    C_DateInputWidget* w = date();
    // In leap year 2008 day 60 is 31 + 29, the last of February. In 2009 January and February make
    // only 59 days, so the same slider value gives 1 March.
    move(dayOfYear(w), 60);
    EXPECT_EQ(m_Counter.calls, 1);
    EXPECT_EQ(monthChoice(w)->value(), 1);
    EXPECT_EQ(dayChoice(w)->value(), 28); // 29 February 2008
    EXPECT_EQ(w->getDate().Julian(), CAADate(2008, 2, 29.0, true).Julian());

    move(yearCounter(w), 2009);
    move(dayOfYear(w), 60);
    EXPECT_EQ(monthChoice(w)->value(), 2);
    EXPECT_EQ(dayChoice(w)->value(), 0); // 1 March 2009
    EXPECT_EQ(w->getDate().Julian(), CAADate(2009, 3, 1.0, true).Julian());
    EXPECT_STREQ(dayName(w)->label(), "Dimanche");
    move(dayOfYear(w), 365);
    EXPECT_EQ(w->getDate().Month(), 12);
    EXPECT_EQ(w->getDate().Day(), 31);
}

TEST_F(DateTimeWidgets, SetDateShowsItWithoutCallbackAndEditsResetToMidnight)
{
    C_DateInputWidget* w = date();
    w->setDate(CAADate(2010, 7, 14.75, true)); // 18:00
    EXPECT_EQ(m_Counter.calls, 0);
    EXPECT_EQ(yearCounter(w)->value(), 2010.0);
    EXPECT_EQ(monthChoice(w)->value(), 6);
    EXPECT_EQ(dayChoice(w)->value(), 13);
    EXPECT_STREQ(dayName(w)->label(), "Mercredi");
    // The slider holds the fraction of the day too: 181 days before July plus 14.75 is 195.75.
    EXPECT_EQ(dayOfYear(w)->value(), CAADate(2010, 7, 14.75, true).DayOfYear());
    EXPECT_EQ(dayOfYear(w)->maximum(), 365.0); // left as it was
    EXPECT_EQ(w->getDate().Hour(), 18);

    choose(dayChoice(w), 14);
    EXPECT_EQ(w->getDate().Julian(), CAADate(2010, 7, 15.0, true).Julian());
    EXPECT_EQ(w->getDate().Hour(), 0);
}

TEST_F(DateTimeWidgets, CompactDateWidget)
{
    C_DateInputWidget* w = date();
    w->hide_slider();
    EXPECT_EQ(yearCounter(w)->type(), FL_SIMPLE_COUNTER);
    EXPECT_FALSE(dayOfYear(w)->visible());
    EXPECT_EQ(w->h(), 36);
    EXPECT_EQ(w->w(), 382);
    // The top row keeps its size and place.
    EXPECT_EQ(monthChoice(w)->h(), 25);
    // An FLTK group that changes height rescales its children by default. These checks catch the
    // top row shrinking or moving when the height drops from 65 to 36.
    EXPECT_EQ(monthChoice(w)->y(), w->y() + 5);
    EXPECT_EQ(yearCounter(w)->w(), 125);
}

TEST_F(DateTimeWidgets, TimeInputShowsLegalTimeInFiveMinuteSteps)
{
    auto* w = new C_TimeInputWidget(10, 15);
    close();
    auto* box = static_cast<Fl_Box*>(w->child(0));
    auto* coarse = static_cast<Fl_Slider*>(w->child(1));
    auto* fine = static_cast<Fl_Slider*>(w->child(2));
    EXPECT_EQ(w->x(), 30);
    EXPECT_EQ(w->y(), 45);
    EXPECT_EQ(w->w(), 335);
    EXPECT_STREQ(box->label(), "08:00:00");
    EXPECT_EQ(w->getTime(), 8.0);
    EXPECT_FALSE(fine->visible());
    EXPECT_STREQ(w->tooltip(), "Heure l\xC3\xA9gale");
    m_Counter.attach(w);

    move(coarse, coarse->maximum());
    EXPECT_STREQ(box->label(), "23:55:00");
    EXPECT_EQ(m_Counter.calls, 1);
    EXPECT_DOUBLE_EQ(w->getTime(), 23.0 + 55.0 / 60.0);

    // The hidden fine slider still adds its seconds; the day ends 10 s before midnight.
    move(fine, 600);
    // The coarse slider counts in hours and the fine one in seconds. 23:55:00 plus 600 s would
    // pass midnight, so the total stops at 86400 - 10 = 86390 s.
    EXPECT_STREQ(box->label(), "23:59:50");
    EXPECT_DOUBLE_EQ(w->getTime(), 86390.0 / 3600.0);
    move(coarse, 0.0);
    move(fine, -600);
    // The sum is held at the lower end as well: 0 h minus 600 s gives zero, not a time of the
    // previous day.
    EXPECT_STREQ(box->label(), "00:00:00");
    EXPECT_EQ(w->getTime(), 0.0);

    // Half a second goes down, anything more goes up.
    coarse->value(1.0 / 12.0 * 6.0); // 00:30
    // The coarse value was set without its callback, so this one callback must read both sliders:
    // 1800 s + 0.5 s shows as 1800 s, while 0.6 shows as 1801 s.
    move(fine, 0.5);
    EXPECT_STREQ(box->label(), "00:30:00");
    move(fine, 0.6);
    EXPECT_STREQ(box->label(), "00:30:01");
    // Six calls to move() since the counter was attached; the direct coarse->value() adds none.
    EXPECT_EQ(m_Counter.calls, 6);
}

TEST_F(DateTimeWidgets, TimeOutputShowsWholeSecondsWithoutWrapping)
{
    auto* w = new C_TimeOutputWidget(10, 15);
    close();
    auto* box = static_cast<Widget<Fl_Box>*>(w->child(0));
    EXPECT_EQ(w->w(), 80);
    EXPECT_EQ(w->h(), 25);
    EXPECT_EQ(box->x(), w->x());
    EXPECT_EQ(w->x(), 30);
    w->setTime(1.5);
    EXPECT_EQ(box->getLabel(), "01:30:00");
    // Hours run past 24, so this widget can show a duration as well as a time of day.
    w->setTime(25.25);
    EXPECT_EQ(box->getLabel(), "25:15:00");
    // 59.999 s is cut to 59, where the time input would round it up to the next second.
    w->setTime(1.0 / 3600.0 * 59.999);
    EXPECT_EQ(box->getLabel(), "00:00:59");
}
} // namespace
