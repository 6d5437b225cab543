/*
 * Edits a usage profile one month at a time: the month choice selects the month that the day type
 * choice and the hour sliders show and write. Each slider or day type change goes straight into
 * the profile, and the copy buttons write the shown month's settings to other months. Each of
 * these paths ends in notifyOwner(), which runs the window's callback. Since the widgets hold the
 * shown month alone, they must be reloaded whenever the month or the profile changes.
 */
#include "screens/editors/C_ElectricalDeviceUsageProfileIhm.h"

#include "screens/generic/ChoiceTexts.h"
#include "screens/generic/ImageButtons.h"
#include "screens/generic/TypedRanges.h"
#include "screens/results/charts/ChartTexts.h"

#include <FL/Fl.H>

#include <boost/format.hpp>

namespace
{
// Indexed from 0 like the month choice. Summer marks 6 to 8 and winter 0 to 2 and 9 to 11; months
// 3 to 5 are in neither, so only the copy to all months reaches them.
const bool ALL_MONTHS[12] = {true, true, true, true, true, true, true, true, true, true, true, true};
const bool SUMMER_MONTHS[12] = {false, false, false, false, false, false, true, true, true, false, false, false};
const bool WINTER_MONTHS[12] = {true, true, true, false, false, false, false, false, false, true, true, true};
} // namespace

C_ElectricalDeviceUsageProfileIhm::C_ElectricalDeviceUsageProfileIhm()
    : m_SliderLabels(HOURS), m_Notifying(false)
{
    addStringsFileName("MonthsNames.xml");
    size(750, 650);
    m_SaveImage = new Fl_PNG_Image("../Data/Images/disk.png");
    m_LoadImage = new Fl_PNG_Image("../Data/Images/drive_go.png");
    begin();
    m_SaveButton = ImageButtons::make(10, 10, 150, 40, m_SaveImage);
    m_LoadButton = ImageButtons::make(170, 10, 150, 40, m_LoadImage);

    m_MonthChoice = new Widget<Fl_Choice>(500, 10, 200, 25);
    m_DayTypeChoice = new Widget<Fl_Choice>(500, 40, 200, 25);
    // The items must exist before value(0) can select the first of them.
    showChoiceTexts();
    m_MonthChoice->value(0);
    m_DayTypeChoice->value(0);

    for (int hour = 0; hour < HOURS; ++hour)
    {
        // Two columns of twelve: hour 14 gives column 1 and row 2, so x = 80 + 300 = 380 and y =
        // 100 + 50 = 150.
        auto* slider = new Widget<Fl_Value_Slider>(80 + 300 * (hour / 12), 100 + 25 * (hour % 12), 250, 20);
        slider->type(FL_HOR_NICE_SLIDER);
        TypedRanges::bound(*slider, ValueFields::DEVICE_HOUR_SHARE);
        slider->step(1.0);
        slider->value(0.0);
        slider->selection_color(FL_GREEN);
        // The vector gets its full size in the initializer list and never grows, so these strings
        // keep their addresses, which matters because FLTK's own label() stores only the pointer.
        m_SliderLabels[hour] = (boost::format("%dh") % hour).str();
        slider->setLabel(m_SliderLabels[hour]);
        slider->align(FL_ALIGN_LEFT);
        // The callback runs once when the slider is released, not at each step of a drag; each run
        // writes a whole day and makes the owner refresh.
        slider->when(FL_WHEN_RELEASE);
        setCallBack(slider, &C_ElectricalDeviceUsageProfileIhm::onHourValueChanged);
        m_HourSliders.push_back(slider);
    }

    m_InfoBox = new Widget<Fl_Box>(105, 420, 500, 100);
    m_InfoBox->box(FL_DOWN_BOX);
    m_InfoBox->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT);

    m_CopyToAllButton = ImageButtons::make(80, 540, 380, 25);
    m_CopyToSummerButton = ImageButtons::make(80, 570, 380, 25);
    m_CopyToWinterButton = ImageButtons::make(80, 600, 380, 25);
    m_OkButton = ImageButtons::make(500, 600, 80, 25);
    m_CancelButton = ImageButtons::make(590, 600, 80, 25);
    end();

    setCallBack(m_SaveButton, &C_ElectricalDeviceUsageProfileIhm::saveObjectToFile);
    setCallBack(m_LoadButton, &C_ElectricalDeviceUsageProfileIhm::loadObjectFromFile);
    setCallBack(m_MonthChoice, &C_ElectricalDeviceUsageProfileIhm::onMonthChanged);
    setCallBack(m_DayTypeChoice, &C_ElectricalDeviceUsageProfileIhm::onDayTypeChanged);
    setCallBack(m_CopyToAllButton, &C_ElectricalDeviceUsageProfileIhm::copyToAllMonths);
    setCallBack(m_CopyToSummerButton, &C_ElectricalDeviceUsageProfileIhm::copyToSummerMonths);
    setCallBack(m_CopyToWinterButton, &C_ElectricalDeviceUsageProfileIhm::copyToWinterMonths);
    setCallBack(m_OkButton, &C_ElectricalDeviceUsageProfileIhm::onOk);
    setCallBack(m_CancelButton, &C_ElectricalDeviceUsageProfileIhm::onCancel);

    setLabels();
    // Centres the window: with 1920 by 1080 available, its corner lands at (585, 215).
    position((Fl::w() - 750) / 2, (Fl::h() - 650) / 2);
}

C_ElectricalDeviceUsageProfileIhm::~C_ElectricalDeviceUsageProfileIhm()
{
    // Takes the window off the screen before the images its buttons draw are freed.
    hide();
    delete m_SaveImage;
    delete m_LoadImage;
}

// The month and day type items in the current language.
void C_ElectricalDeviceUsageProfileIhm::showChoiceTexts()
{
    std::vector<std::string> months;
    for (const char* key : ChartTexts::MONTH_KEYS)
        months.push_back(getString(key));
    ChoiceTexts::relabel(*m_MonthChoice, months);
    // An item's position is the number given to setWeekProfile() and read back by showMonth(): 0
    // for the whole week, 1 for the weekend, 2 for business days. Reordering the items would
    // change the meaning of stored profiles.
    ChoiceTexts::relabel(*m_DayTypeChoice,
                         {getString("LABEL_ALLWEEK"), getString("LABEL_WEEKEND"), getString("LABEL_BUSINESSDAYS")});
}

void C_ElectricalDeviceUsageProfileIhm::setLabels()
{
    setLabel(getString("LABEL_TITLE"));
    showChoiceTexts();
    m_LoadButton->setLabel(getString("LABEL_LOAD"));
    m_SaveButton->setLabel(getString("LABEL_SAVE"));
    m_MonthChoice->setLabel(getString("LABEL_MONTHPROFILE"));
    m_InfoBox->setLabel(getString("LABEL_INFO"));
    m_CopyToAllButton->setLabel(getString("LABEL_COPYFORALLMONTH"));
    m_CopyToSummerButton->setLabel(getString("LABEL_COPYFORSUMMERMONTH"));
    m_CopyToWinterButton->setLabel(getString("LABEL_COPYFORWINTERMONTH"));
    m_OkButton->setLabel(getString("LABEL_OK"));
    m_CancelButton->setLabel(getString("LABEL_CANCEL"));
    m_DayTypeChoice->setLabel(getString("LABEL_WEEKINTERMITENCE"));
}

// Setting values from code runs no FLTK callback, so loading a month does not trigger a write back
// into the profile.
void C_ElectricalDeviceUsageProfileIhm::showMonth()
{
    if (!hasObject())
        return;
    const int month = currentMonth();
    m_DayTypeChoice->value(static_cast<int>(m_Object->getWeekProfile(month)));
    for (int hour = 0; hour < HOURS; ++hour)
        m_HourSliders[hour]->value(m_Object->getHourlyMaxPowerUsage(month, hour));
}

void C_ElectricalDeviceUsageProfileIhm::updateWidgetsFromObject() { showMonth(); }

// The month being left needs no saving, because its changes were written as they were made.
void C_ElectricalDeviceUsageProfileIhm::onMonthChanged()
{
    showMonth();
    notifyOwner();
}

void C_ElectricalDeviceUsageProfileIhm::onHourValueChanged()
{
    if (!hasObject())
        return;
    const int month = currentMonth();
    // All sliders share this callback, which does not say which one moved, so the whole day is
    // written. The others still hold what showMonth() loaded and rewrite the same values.
    for (int hour = 0; hour < HOURS; ++hour)
        m_Object->setHourlyMaxPowerUsage(month, hour, m_HourSliders[hour]->value());
    notifyOwner();
}

void C_ElectricalDeviceUsageProfileIhm::onDayTypeChanged()
{
    if (!hasObject())
        return;
    m_Object->setWeekProfile(currentMonth(), static_cast<unsigned int>(m_DayTypeChoice->value()));
    notifyOwner();
}

// Copies the shown month's day type and hours, taken from the widgets, to the marked months.
// Taking the array by reference makes the compiler insist on exactly twelve flags.
void C_ElectricalDeviceUsageProfileIhm::copyToMonths(const bool (&targets)[12])
{
    if (!hasObject())
        return;
    const int month = currentMonth();
    for (int target = 0; target < 12; ++target)
    {
        // The source month is skipped, being already up to date. With month 7 shown, a summer copy
        // writes 6 and 8; with month 0 shown, it writes 6, 7 and 8.
        if (!targets[target] || target == month)
            continue;
        m_Object->setWeekProfile(target, static_cast<unsigned int>(m_DayTypeChoice->value()));
        for (int hour = 0; hour < HOURS; ++hour)
            m_Object->setHourlyMaxPowerUsage(target, hour, m_HourSliders[hour]->value());
    }
    notifyOwner();
}

void C_ElectricalDeviceUsageProfileIhm::copyToAllMonths() { copyToMonths(ALL_MONTHS); }
void C_ElectricalDeviceUsageProfileIhm::copyToSummerMonths() { copyToMonths(SUMMER_MONTHS); }
void C_ElectricalDeviceUsageProfileIhm::copyToWinterMonths() { copyToMonths(WINTER_MONTHS); }

void C_ElectricalDeviceUsageProfileIhm::onOk()
{
    hide();
    notifyOwner();
}

void C_ElectricalDeviceUsageProfileIhm::onCancel()
{
    // Read before hide(), which clears it. Cancelling a window that is already hidden therefore
    // tells nobody.
    const bool wasShown = visible();
    hide();
    if (wasShown)
        notifyOwner();
}

// Also runs when the device editor starts the load while this window is hidden, so the owner's
// energies follow in that case too. The month chosen before the load stays the one shown.
void C_ElectricalDeviceUsageProfileIhm::onAfterLoad()
{
    updateWidgetsFromObject();
    notifyOwner();
}

void C_ElectricalDeviceUsageProfileIhm::onAfterSave() { notifyOwner(); }

// do_callback() returns only after the owner's handler has finished, so the flag is up for exactly
// that time. The handler must not delete this window, as the flag is written afterwards.
void C_ElectricalDeviceUsageProfileIhm::notifyOwner()
{
    m_Notifying = true;
    do_callback();
    m_Notifying = false;
}

// The month choice, OK and Cancel stay usable, so a locked profile can still be browsed month by
// month and closed.
void C_ElectricalDeviceUsageProfileIhm::lockEdition()
{
    m_DayTypeChoice->deactivate();
    for (Widget<Fl_Value_Slider>* slider : m_HourSliders)
        slider->deactivate();
    for (Fl_Widget* button : std::vector<Fl_Widget*>{m_CopyToAllButton, m_CopyToWinterButton, m_CopyToSummerButton,
                                                    m_LoadButton, m_SaveButton})
        button->hide();
}

// Has to cover the same widgets as lockEdition(), since the one window is reused for viewing and
// editing.
void C_ElectricalDeviceUsageProfileIhm::unlockEdition()
{
    m_DayTypeChoice->activate();
    for (Widget<Fl_Value_Slider>* slider : m_HourSliders)
        slider->activate();
    for (Fl_Widget* button : std::vector<Fl_Widget*>{m_CopyToAllButton, m_CopyToWinterButton, m_CopyToSummerButton,
                                                    m_LoadButton, m_SaveButton})
        button->show();
}
