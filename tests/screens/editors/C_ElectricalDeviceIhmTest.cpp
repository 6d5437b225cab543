// The electrical device editor and its usage profile window: inputs reach the
// device, the monthly and yearly energies follow the profile, the profile
// window edits the device's own profile month by month, copies a month to
// fixed sets of months, and its Cancel and close box keep what was edited
// and refresh the device.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/editors/C_ElectricalDeviceIhm.h"

#include "EditorTestSupport.h"

#include "catalogue/ValueFields.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TableBounds.h"

#include <FL/Fl_Double_Window.H>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Drives an electrical device editor and the usage profile window it opens, acting on them as a
// user would and comparing the device with what the widgets show. The fixture binds one device to
// the editor, and the profile window works on that device's own profile, so an edit can be read
// back from the model at once. Data flows both ways: widget to device through callbacks, device to
// widget through updateWidgetsFromObject, which a test calls after changing the model directly.
// FLTK runs no callback when code sets a value, hence the helper that marks the widget changed and
// fires its callback.
void userChange(Fl_Widget* widget)
{
    widget->set_changed();
    widget->do_callback();
}

// Hosts an unlocked editor in a window. The editor is created between the window's constructor and
// end(), so it becomes a child that the window deletes; m_Editor is a plain pointer that must not
// be deleted.
class ElectricalDeviceIhm : public ::testing::Test
{
protected:
    ElectricalDeviceIhm()
    {
        init_custom_labels(); // as start-up does: the tab titles' label type
        m_Window.reset(new Fl_Double_Window(0, 0, 400, 400, "Device"));
        m_Editor = new C_ElectricalDeviceIhm();
        m_Window->end();
        // Counts the editor's notifications to its host in m_Host.calls, which
        // InputsReachTheDevice compares before and after its edits.
        m_Editor->callback(FltkTest::CallbackCounter::count, &m_Host);
        m_Editor->setObject(&m_Device);
        m_Editor->unlockEdition();
    }
    C_ElectricalDeviceUsageProfileIhm& profileIhm() { return *m_Editor->m_ProfileIhm; }
    // Returns a reference into m_Device, so what a test writes here changes the device without
    // passing through a widget.
    C_ElectricalDeviceUsageProfile& profile() { return m_Device.getUsageProfile(); }
    // Months count from 0, January, to 11, December. Going through the choice's callback makes the
    // window load that month into its day type and sliders; setting the value alone would leave
    // the previous month shown.
    void selectMonth(int month)
    {
        profileIhm().m_MonthChoice->value(month);
        userChange(profileIhm().m_MonthChoice);
    }
    // Distinct values in every month, so that copies show.
    void fillDistinctMonths()
    {
        for (int month = 0; month < 12; ++month)
        {
            // The day type repeats every three months, but the hourly values do not: hours add 0
            // to 3 to a step of 5 per month, so March holds 10 to 13 and April 15 to 18, and no
            // two months overlap.
            profile().setWeekProfile(month, static_cast<unsigned int>(month % 3));
            for (int hour = 0; hour < 24; ++hour)
                profile().setHourlyMaxPowerUsage(month, hour, month * 5 + hour % 4);
        }
        // The loops wrote to the profile behind the window's back; this reloads the widgets from
        // it.
        profileIhm().updateWidgetsFromObject();
    }

    TestSupport::ScriptedUserDialogs m_Dialogs;
    // Declared before m_Window, so destroyed after it: the editor, which works on this device, is
    // gone first.
    C_ElectricalDevice m_Device;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_ElectricalDeviceIhm* m_Editor;
    FltkTest::CallbackCounter m_Host;
};

TEST_F(ElectricalDeviceIhm, EnergiesFollowTheProfile)
{
    // 100 W at 50 % all day in January, every day: 100 x 12 x 31 = 37200 Wh.
    // 100 W at 10 % from 8h to 17h in July, business days: 100 x 1 x 31 x 5/7 = 2214.29 Wh.
    m_Device.setMaxPower(100.0);
    profile().fillMonthHourlyMaxPowerUsage(0, 50.0);
    // Day type 2 is business days, the 5/7 in the figure above. January keeps the default day
    // type, which counts the whole week.
    profile().setWeekProfile(6, 2);
    for (int hour = 8; hour < 18; ++hour)
        profile().setHourlyMaxPowerUsage(6, hour, 10.0);
    // The power and profile were set on the device directly, so the outputs are stale until this
    // call.
    m_Editor->updateWidgetsFromObject();
    EXPECT_EQ(" 37.20", m_Editor->m_MonthEnergyOutputs[0]->getText());
    EXPECT_EQ(" 2.21", m_Editor->m_MonthEnergyOutputs[6]->getText());
    EXPECT_EQ(" 0.00", m_Editor->m_MonthEnergyOutputs[1]->getText());
    // The outputs are in kWh with two decimals, and the year is summed before rounding: 37.2 +
    // 2.21429 = 39.41429, shown as 39.41. The ten other months add nothing, as a new profile
    // starts at 0 %.
    EXPECT_EQ(" 39.41", m_Editor->m_YearEnergyOutput->getText());

    // No power: nothing, whatever the profile.
    m_Editor->m_MaxPowerInput->value(0.0);
    // No updateWidgetsFromObject follows: the input's own callback has to store the power and
    // recompute the thirteen outputs.
    userChange(m_Editor->m_MaxPowerInput);
    EXPECT_EQ(0.0, m_Device.getMaxPower());
    for (C_ValueOutputWidget* output : m_Editor->m_MonthEnergyOutputs)
        EXPECT_EQ(" 0.00", output->getText());
    EXPECT_EQ(" 0.00", m_Editor->m_YearEnergyOutput->getText());
}

TEST_F(ElectricalDeviceIhm, InputsReachTheDevice)
{
    const int before = m_Host.calls;
    // The literal is split because a hex escape takes in all the hex digits that follow: unsplit,
    // the f of "frig" would become part of \xA9.
    m_Editor->m_NameInput->value("R\xC3\xA9" "frig\xC3\xA9rateur"); // UTF-8 as FLTK holds it
    userChange(m_Editor->m_NameInput);
    // The device holds the name in a single-byte encoding, where é is E9, while the input keeps
    // its UTF-8 bytes.
    EXPECT_EQ("R\xE9" "frig\xE9rateur", m_Device.getName());
    EXPECT_EQ("R\xC3\xA9" "frig\xC3\xA9rateur", std::string(m_Editor->m_NameInput->value()));
    m_Editor->m_CommentInput->setValue("Classe A+");
    userChange(m_Editor->m_CommentInput);
    EXPECT_EQ("Classe A+", m_Device.getComment());
    m_Editor->m_MaxPowerInput->value(150.0);
    userChange(m_Editor->m_MaxPowerInput);
    EXPECT_EQ(150.0, m_Device.getMaxPower());
    // Three edits must give at least three notifications; a callback that notifies more than once
    // is accepted.
    EXPECT_GT(m_Host.calls, before + 2);
}

TEST_F(ElectricalDeviceIhm, LockGreysTheInputsAndHidesSaveAndLoad)
{
    m_Editor->lockEdition();
    for (Fl_Widget* input : std::vector<Fl_Widget*>{m_Editor->m_NameInput, m_Editor->m_CommentInput,
                                                    m_Editor->m_MaxPowerInput})
        EXPECT_TRUE(EditorTest::locked(input));
    // The comment wraps and stays readable whole: locked read-only, not inactive.
    EXPECT_TRUE(m_Editor->m_CommentInput->active());
    EXPECT_NE(m_Editor->m_CommentInput->type() & FL_INPUT_WRAP, 0);
    EXPECT_FALSE(m_Editor->m_SaveButton->visible());
    EXPECT_FALSE(m_Editor->m_LoadButton->visible());
    // Locking leaves the way into the profile window open.
    EXPECT_TRUE(m_Editor->m_EditProfileButton->active());
    m_Editor->unlockEdition();
    EXPECT_TRUE(m_Editor->m_NameInput->active());
    EXPECT_TRUE(m_Editor->m_SaveButton->visible());
    EXPECT_FALSE(m_Editor->m_ViewProfileButton->visible());
    EXPECT_FALSE(m_Editor->m_OkButton->visible());
}

TEST_F(ElectricalDeviceIhm, ProfileWindowEditsTheDevicesProfileInPlace)
{
    // Same address, not an equal copy: edits in the window land in the device without any transfer
    // on OK.
    EXPECT_EQ(&profile(), profileIhm().getObject());
    EXPECT_TRUE(profileIhm().modal());
    EXPECT_FALSE(profileIhm().visible());
    fillDistinctMonths();
    m_Device.setMaxPower(100.0);
    userChange(m_Editor->m_EditProfileButton);
    EXPECT_TRUE(profileIhm().visible());

    selectMonth(2);
    // March has index 2, so fillDistinctMonths gave it day type 2 % 3 = 2 and hourly values from 2
    // x 5 = 10.
    EXPECT_EQ(2, profileIhm().m_DayTypeChoice->value());
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_EQ(10.0 + hour % 4, profileIhm().m_HourSliders[hour]->value());
    profileIhm().m_HourSliders[14]->value(80.0);
    userChange(profileIhm().m_HourSliders[14]);
    EXPECT_EQ(80.0, profile().getHourlyMaxPowerUsage(2, 14));
    // Hour 15 keeps its 10 + 15 % 4 = 13, which shows that moving one slider leaves its neighbour
    // alone.
    EXPECT_EQ(13.0, profile().getHourlyMaxPowerUsage(2, 15));
    profileIhm().m_DayTypeChoice->value(1);
    userChange(profileIhm().m_DayTypeChoice);
    EXPECT_EQ(1u, profile().getWeekProfile(2));
    TestSupport::writeScreenshot(profileIhm(), "ElectricalDeviceUsageProfileIhm");

    // OK keeps the changes and refreshes the energies.
    userChange(profileIhm().m_OkButton);
    EXPECT_FALSE(profileIhm().visible());
    EXPECT_EQ(80.0, profile().getHourlyMaxPowerUsage(2, 14));
    // getMonthEnergy is in Wh and the output in kWh. Comparing getValue rather than the text
    // avoids the two-decimal rounding.
    const double march = m_Device.getMonthEnergy(2) * 0.001;
    EXPECT_NEAR(march, m_Editor->m_MonthEnergyOutputs[2]->getValue(), 1e-12);
}

TEST_F(ElectricalDeviceIhm, CancelAndCloseBoxKeepTheEditsAndRefreshTheDevice)
{
    // Both ways out run on the same device, so each pass refills the profile to wipe the previous
    // pass's 99 and copies.
    for (bool closeBox : {false, true})
    {
        fillDistinctMonths();
        m_Device.setMaxPower(100.0);
        m_Editor->updateWidgetsFromObject();
        userChange(m_Editor->m_EditProfileButton);
        selectMonth(0);
        profileIhm().m_HourSliders[3]->value(99.0);
        userChange(profileIhm().m_HourSliders[3]);
        // Spreads January, the month shown, over the year. June at 3h goes from 5 x 5 + 3 = 28 to
        // 99, and the energies displayed before the window opened no longer match.
        profileIhm().copyToAllMonths();
        // A copy by value, taken before the window closes, to detect a rollback of the profile on
        // the way out.
        const C_ElectricalDeviceUsageProfile edited(profile());
        // FLTK runs a window's callback when its close box is pressed, so calling it directly
        // stands for that click.
        if (closeBox)
            profileIhm().do_callback();
        else
            userChange(profileIhm().m_CancelButton);
        EXPECT_FALSE(profileIhm().visible()) << closeBox;
        EXPECT_TRUE(edited == profile()) << closeBox;
        EXPECT_EQ(99.0, profile().getHourlyMaxPowerUsage(5, 3)) << closeBox;
        for (int month = 0; month < 12; ++month)
            EXPECT_NEAR(m_Device.getMonthEnergy(month) * 0.001, m_Editor->m_MonthEnergyOutputs[month]->getValue(), 1e-12)
                << closeBox << " " << month;
    }
}

TEST_F(ElectricalDeviceIhm, CopiesReachTheirMonthsOnly)
{
    struct Case
    {
        const char* name;
        void (C_ElectricalDeviceUsageProfileIhm::*copy)();
        int shown;
        // The months expected to take the shown month's values. The shown month is left out, being
        // the source: August copied to summer changes July and September. April to June belong to
        // neither season.
        std::vector<int> changed;
    };
    const std::vector<Case> cases = {
        {"summer from August", &C_ElectricalDeviceUsageProfileIhm::copyToSummerMonths, 7, {6, 8}},
        {"summer from April", &C_ElectricalDeviceUsageProfileIhm::copyToSummerMonths, 3, {6, 7, 8}},
        {"winter from July", &C_ElectricalDeviceUsageProfileIhm::copyToWinterMonths, 6, {0, 1, 2, 9, 10, 11}},
        {"all from May", &C_ElectricalDeviceUsageProfileIhm::copyToAllMonths, 4, {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : cases)
    {
        fillDistinctMonths();
        // The copy overwrites the profile, so the expected values must come from a snapshot taken
        // first.
        const C_ElectricalDeviceUsageProfile before(profile());
        selectMonth(c.shown);
        (profileIhm().*c.copy)();
        for (int month = 0; month < 12; ++month)
        {
            const bool target = std::find(c.changed.begin(), c.changed.end(), month) != c.changed.end();
            // A target month must equal the old shown month, any other its own old self. For
            // "summer from August", July is compared with the former August and June with the
            // former June.
            const int source = target ? c.shown : month;
            EXPECT_EQ(before.getWeekProfile(source), profile().getWeekProfile(month)) << c.name << " " << month;
            for (int hour = 0; hour < 24; ++hour)
                EXPECT_EQ(before.getHourlyMaxPowerUsage(source, hour), profile().getHourlyMaxPowerUsage(month, hour))
                    << c.name << " " << month << " " << hour;
        }
    }
}

TEST_F(ElectricalDeviceIhm, ViewModeBrowsesWithoutEditing)
{
    fillDistinctMonths();
    // Opens the window for editing first, so that view mode has to lock a window that was just
    // editable.
    userChange(m_Editor->m_EditProfileButton);
    userChange(profileIhm().m_CancelButton);
    m_Editor->viewProfile();
    C_ElectricalDeviceUsageProfileIhm& window = profileIhm();
    EXPECT_FALSE(window.m_DayTypeChoice->active());
    EXPECT_FALSE(window.m_HourSliders[0]->active());
    EXPECT_FALSE(window.m_HourSliders[23]->active());
    for (Fl_Widget* button : std::vector<Fl_Widget*>{window.m_CopyToAllButton, window.m_CopyToSummerButton,
                                                     window.m_CopyToWinterButton, window.m_SaveButton,
                                                     window.m_LoadButton})
        EXPECT_FALSE(button->visible());
    EXPECT_TRUE(window.m_MonthChoice->active());
    selectMonth(9);
    // October is index 9, so hour 0 holds 9 x 5 + 0 = 45: the month choice still loads the sliders
    // while they are inactive.
    EXPECT_EQ(45.0, window.m_HourSliders[0]->value());
    userChange(window.m_OkButton);
}

TEST_F(ElectricalDeviceIhm, LayoutOfTheProfileWindow)
{
    C_ElectricalDeviceUsageProfileIhm& window = profileIhm();
    EXPECT_EQ(750, window.w());
    EXPECT_EQ(650, window.h());
    // Fatal on failure, because the loop below indexes 24 sliders.
    ASSERT_EQ(24u, window.m_HourSliders.size());
    for (int hour = 0; hour < 24; ++hour)
    {
        Widget<Fl_Value_Slider>* slider = window.m_HourSliders[hour];
        EXPECT_EQ(std::to_string(hour) + "h", slider->getLabel());
        EXPECT_EQ(hour < 12 ? 80 : 380, slider->x());
        // Two columns of twelve rows, 25 pixels apart: 0h is at (80, 100), 11h at (80, 375), and
        // 12h starts the second column at (380, 100).
        EXPECT_EQ(100 + 25 * (hour % 12), slider->y());
        // The hour's share, within what a load of the profile keeps.
        TestSupport::expectTableBounds(*slider, ValueFields::DEVICE_HOUR_SHARE);
        // The callback runs when the mouse button is released, not at each step of a drag.
        EXPECT_EQ(FL_WHEN_RELEASE, slider->when());
    }
    ASSERT_EQ(13, window.m_MonthChoice->size()); // twelve months and the terminator
    EXPECT_EQ(window.getString("LABEL_JANUARY"), window.m_MonthChoice->getItemText(0));
    EXPECT_EQ(window.getString("LABEL_BUSINESSDAYS"), window.m_DayTypeChoice->getItemText(2));
}

TEST_F(ElectricalDeviceIhm, Screenshot)
{
    m_Device.setName("Lave-linge");
    m_Device.setMaxPower(2000.0);
    profile().fillHourlyMaxPowerUsage(10.0);
    m_Editor->updateWidgetsFromObject();
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "ElectricalDeviceIhm_Basic");
    // Brings the profile tab to the front, since a tab group draws one page at a time.
    m_Editor->m_Tabs->value(m_Editor->m_ProfilePage);
    TestSupport::writeScreenshot(*m_Window, "ElectricalDeviceIhm_Profile");
}
} // namespace
