// The power-needs scenario editor: adding, removing and counting devices,
// the two browsers in step, the embedded device editor on the selected entry,
// and the scenario's needs following every edit.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/editors/C_PowerNeedsScenarioIhm.h"

#include "catalogue/ValueFields.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/EnglishAfterwards.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TableBounds.h"
#include "support/TestSupport.h"

#include <FL/Fl_Double_Window.H>

#include <memory>
#include <string>
#include <vector>

namespace
{
// FLTK runs no callback when a program sets a value or selects a line, so the tests make the
// change first and then call this to play the user's part.
void userChange(Fl_Widget* widget)
{
    // Setting a valuator's value clears its changed flag, so the flag is raised here, after the
    // value is in place and just before the callback that may look at it.
    widget->set_changed();
    widget->do_callback();
}

class PowerNeedsScenarioIhm : public ::testing::Test
{
protected:
    // A new FLTK window is the current group until end(), so the editor built in between becomes
    // its child. The window therefore deletes the editor, and m_Editor is a plain pointer that
    // owns nothing.
    PowerNeedsScenarioIhm()
    {
        init_custom_labels(); // as start-up does: the tab titles' label type
        m_Window.reset(new Fl_Double_Window(0, 0, 1000, 650, "Needs"));
        m_Editor = new C_PowerNeedsScenarioIhm();
        m_Window->end();
        m_Editor->setObject(&m_Scenario);
    }
    // Devices are added through the button, but their names are written straight into the
    // scenario, which the editor cannot notice. The refresh at the end is what brings the names
    // into the browser.
    void addNamed(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
        {
            userChange(m_Editor->m_AddDeviceButton);
            // The new device is expected at the end of the scenario: after the second add the
            // count is 2, so the name goes to index 1.
            m_Scenario.getDevice(m_Scenario.getDevicesCount() - 1).first.setName(name);
        }
        m_Editor->refreshDeviceList();
    }
    std::vector<std::string> lines(Fl_Browser* browser) const
    {
        std::vector<std::string> result;
        for (int line = 1; line <= browser->size(); ++line)
            result.push_back(browser->text(line));
        return result;
    }
    void clickLine(Fl_Browser* browser, int line)
    {
        browser->select(line);
        userChange(browser);
    }
    // True only when both widgets have their own visible flag set. A false result says that at
    // least one is hidden, not that both are.
    bool deviceShown() const { return m_Editor->m_DeviceIhm->visible() && m_Editor->m_DeviceCounter->visible(); }

    TestSupport::ScriptedUserDialogs m_Dialogs;
    // Declared before the window, so it is destroyed after it: the editor holds this scenario's
    // address for as long as the window keeps it alive.
    C_PowerNeedsScenario m_Scenario;
    std::unique_ptr<Fl_Double_Window> m_Window;
    C_PowerNeedsScenarioIhm* m_Editor;
};

TEST_F(PowerNeedsScenarioIhm, EmptyScenario)
{
    EXPECT_EQ(1000, m_Editor->w());
    EXPECT_EQ(650, m_Editor->h());
    EXPECT_EQ(0, m_Editor->m_DevicesBrowser->size());
    EXPECT_EQ(0, m_Editor->m_CountsBrowser->size());
    EXPECT_FALSE(m_Editor->m_RemoveDeviceButton->active());
    EXPECT_FALSE(m_Editor->m_DeviceCounter->visible());
    EXPECT_FALSE(m_Editor->m_DeviceIhm->visible());
    EXPECT_EQ(560, m_Editor->m_DeviceIhm->x());
    // The count of a kind of device, within what a load of the scenario keeps.
    TestSupport::expectTableBounds(*m_Editor->m_DeviceCounter, ValueFields::SCENARIO_DEVICES_COUNT);
    // The widgets made after the device editor (and its profile window) are
    // still the editor's own.
    EXPECT_EQ(m_Editor, m_Editor->m_LoadButton->parent());
    EXPECT_EQ(m_Editor, m_Editor->m_SaveButton->parent());
    EXPECT_EQ(m_Editor, m_Editor->m_DeviceIhm->parent());
}

TEST_F(PowerNeedsScenarioIhm, EditorHasAScenarioOfItsOwn)
{
    // The fixture has already closed its window with end(), so this editor joins no group and is
    // destroyed at the end of the test. No setObject() is called: the scenario it edits has to
    // come from the editor itself.
    C_PowerNeedsScenarioIhm editor;
    ASSERT_TRUE(editor.hasObject());
    EXPECT_EQ(0u, editor.getObject()->getDevicesCount());
    userChange(editor.m_AddDeviceButton);
    EXPECT_EQ(1u, editor.getObject()->getDevicesCount());
}

// A device added is named in the screen's language, from the label files.
TEST_F(PowerNeedsScenarioIhm, ANewDeviceIsNamedInTheScreensLanguage)
{
    // The language is set by a static call and would outlast this test, while
    // AddingSelectsTheNewDevice expects the English name.
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* name;
    } cases[] = {{"Francais", "Nouvel appareil"}, {"English", "New Device"}};
    for (const auto& c : cases)
    {
        // The language changes while the editor is already built, so the name has to be looked up
        // when the button is pressed, not when the editor is made.
        I_StringsLocalizer::setLanguage(std::string(c.language));
        userChange(m_Editor->m_AddDeviceButton);
        EXPECT_EQ(c.name, m_Scenario.getDevice(m_Scenario.getDevicesCount() - 1).first.getName()) << c.language;
        EXPECT_EQ(c.name, lines(m_Editor->m_DevicesBrowser).back()) << c.language;
    }
}

TEST_F(PowerNeedsScenarioIhm, AddingSelectsTheNewDevice)
{
    userChange(m_Editor->m_AddDeviceButton);
    ASSERT_EQ(1u, m_Scenario.getDevicesCount());
    EXPECT_EQ((std::vector<std::string>{"New Device"}), lines(m_Editor->m_DevicesBrowser));
    EXPECT_EQ((std::vector<std::string>{"x 1"}), lines(m_Editor->m_CountsBrowser));
    EXPECT_EQ(1, m_Editor->m_DevicesBrowser->value());
    EXPECT_EQ(1, m_Editor->m_CountsBrowser->value());
    EXPECT_TRUE(deviceShown());
    EXPECT_EQ(1.0, m_Editor->m_DeviceCounter->value());
    // Addresses are compared, not contents: the device editor must work on the scenario's own
    // entry, or its edits would go to a copy.
    EXPECT_EQ(&m_Scenario.getDevice(0).first, m_Editor->m_DeviceIhm->getObject());
    EXPECT_TRUE(m_Editor->m_RemoveDeviceButton->active());
}

TEST_F(PowerNeedsScenarioIhm, RemovingSelectsTheNeighbour)
{
    struct Case
    {
        int removedLine;
        std::vector<std::string> left;
        int selectedAfter;
    };
    const std::vector<Case> cases = {
        {3, {"A", "B"}, 2}, // the last line: the new last line
        {1, {"B", "C"}, 1}, // the first line: the one that moved up
        {2, {"A", "C"}, 2},
    };
    for (const Case& c : cases)
    {
        m_Scenario = C_PowerNeedsScenario();
        // The assignment above replaces the devices inside the same object without telling the
        // editor. Setting the object again, even at an unchanged address, makes it drop the
        // previous case's lines.
        m_Editor->setObject(&m_Scenario);
        addNamed({"A", "B", "C"});
        clickLine(m_Editor->m_DevicesBrowser, c.removedLine);
        userChange(m_Editor->m_RemoveDeviceButton);
        EXPECT_EQ(c.left, lines(m_Editor->m_DevicesBrowser));
        EXPECT_EQ(c.selectedAfter, m_Editor->m_DevicesBrowser->value());
        EXPECT_EQ(c.selectedAfter, m_Editor->m_CountsBrowser->value());
        EXPECT_EQ(&m_Scenario.getDevice(c.selectedAfter - 1).first, m_Editor->m_DeviceIhm->getObject());
        EXPECT_TRUE(deviceShown());
    }
}

TEST_F(PowerNeedsScenarioIhm, RemovingTheOnlyDeviceEmptiesTheList)
{
    userChange(m_Editor->m_AddDeviceButton);
    userChange(m_Editor->m_RemoveDeviceButton);
    EXPECT_EQ(0u, m_Scenario.getDevicesCount());
    EXPECT_EQ(0, m_Editor->m_DevicesBrowser->size());
    EXPECT_EQ(0, m_Editor->m_CountsBrowser->size());
    EXPECT_FALSE(deviceShown());
    // Checked apart from deviceShown(), which would already be false if the counter alone were
    // hidden.
    EXPECT_FALSE(m_Editor->m_DeviceIhm->visible());
    EXPECT_FALSE(m_Editor->m_RemoveDeviceButton->active());
}

TEST_F(PowerNeedsScenarioIhm, RemovingWithoutSelectionRemovesNothing)
{
    addNamed({"A", "B"});
    // Deselecting runs no callback, so the editor learns that no line is chosen only when the
    // remove button is pressed. It must then leave both devices alone and hide the device widgets.
    m_Editor->m_DevicesBrowser->deselect();
    userChange(m_Editor->m_RemoveDeviceButton);
    EXPECT_EQ(2u, m_Scenario.getDevicesCount());
    EXPECT_FALSE(deviceShown());
}

TEST_F(PowerNeedsScenarioIhm, CountBrowserSelectsTheDevice)
{
    addNamed({"A", "B", "C"});
    // The other tests click in the device browser; this one checks the opposite direction, from
    // the counts to the names.
    clickLine(m_Editor->m_CountsBrowser, 2);
    EXPECT_EQ(2, m_Editor->m_DevicesBrowser->value());
    EXPECT_EQ(&m_Scenario.getDevice(1).first, m_Editor->m_DeviceIhm->getObject());
    EXPECT_TRUE(deviceShown());
}

TEST_F(PowerNeedsScenarioIhm, CounterSetsTheCountAndTheNeeds)
{
    // A device of 100 W at 50 % all day in January, every day: 37.2 kWh per
    // device in January.
    addNamed({"Lampe", "Pompe"});
    C_ElectricalDevice& lamp = m_Scenario.getDevice(0).first;
    lamp.setMaxPower(100.0);
    // Month 0 is January: 0.1 kW x 0.5 x 24 h x 31 days = 37.2 kWh. These values go straight into
    // the scenario, and the needs are read from there too, so no refresh is needed.
    lamp.getUsageProfile().fillMonthHourlyMaxPowerUsage(0, 50.0);
    clickLine(m_Editor->m_DevicesBrowser, 1);
    struct Case
    {
        double counter;
        unsigned int count;
        const char* line;
    };
    // The count goes up and then down, ending at 1, so a handler that only added to the count
    // would fail. For 12 lamps January needs 37.2 x 12 = 446.4 kWh; the second device, left as
    // created, must add nothing.
    for (const Case& c : {Case{12.0, 12u, "x 12"}, Case{3.0, 3u, "x 3"}, Case{1.0, 1u, "x 1"}})
    {
        m_Editor->m_DeviceCounter->value(c.counter);
        userChange(m_Editor->m_DeviceCounter);
        EXPECT_EQ(c.count, m_Scenario.getDevice(0).second);
        EXPECT_EQ(c.line, lines(m_Editor->m_CountsBrowser)[0]);
        // Rewriting the count's line must not lose the selection in either browser, or the next
        // turn of the loop would have no device to change.
        EXPECT_EQ(1, m_Editor->m_DevicesBrowser->value());
        EXPECT_EQ(1, m_Editor->m_CountsBrowser->value());
        EXPECT_NEAR(37.2 * c.count, m_Scenario.getMonthNeeds(0), 1e-9);
    }
}

TEST_F(PowerNeedsScenarioIhm, DeviceEditorChangesShowAtOnce)
{
    addNamed({"A", "B"});
    clickLine(m_Editor->m_DevicesBrowser, 2);
    C_ElectricalDeviceIhm& device = *m_Editor->m_DeviceIhm;
    device.m_NameInput->position(device.m_NameInput->size()); // the user clicks after the name
    FltkTest::type(device.m_NameInput, "!");
    EXPECT_EQ("B!", m_Scenario.getDevice(1).first.getName());
    EXPECT_EQ((std::vector<std::string>{"A", "B!"}), lines(m_Editor->m_DevicesBrowser));
    EXPECT_EQ(2, m_Editor->m_DevicesBrowser->value());
    device.m_MaxPowerInput->value(200.0);
    userChange(device.m_MaxPowerInput);
    EXPECT_EQ(200.0, m_Scenario.getDevice(1).first.getMaxPower());
    // Refreshing the list after an edit must leave the device editor on the same entry, so that
    // the user can go on typing.
    EXPECT_EQ(&m_Scenario.getDevice(1).first, device.getObject());
}

// A device file loaded into the device editor takes the selected entry's
// place: the list shows the loaded device's name at once, in every language,
// the entry keeps its count and the scenario's needs are the loaded device's
// (a pump of 750 W at 40 % of its power all day in July, 31 days, three of
// them: 0.75 x 0.4 x 24 x 31 x 3 = 669.6 kWh), and the needs page tells its
// owner, as after any edit.
TEST_F(PowerNeedsScenarioIhm, ADeviceLoadedInTheEditorShowsItsNameInTheList)
{
    const TestSupport::EnglishAfterwards back;
    const TestSupport::TemporaryDirectory folder;
    C_ElectricalDevice pump;
    pump.setName("Pompe de relevage");
    pump.setMaxPower(750.0);
    pump.getUsageProfile().fillMonthHourlyMaxPowerUsage(6, 40.0);
    const std::string file = folder.file("pompe.device.xml");
    C_GenericDatabaseObject<C_ElectricalDevice>::saveObjectFile(pump, file);
    int told = 0;
    // An FLTK callback is a plain function pointer, so the lambda captures nothing and reaches the
    // counter through the user data pointer.
    m_Editor->callback([](Fl_Widget*, void* count) { ++*static_cast<int*>(count); }, &told);
    for (const char* language : {"Francais", "English"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(std::string(language));
        m_Scenario = C_PowerNeedsScenario();
        m_Editor->setObject(&m_Scenario);
        addNamed({"Lampes"});
        userChange(m_Editor->m_AddDeviceButton);
        m_Editor->m_DeviceCounter->value(3.0);
        userChange(m_Editor->m_DeviceCounter);
        // Adding a device and setting its count are edits too and may already have told the owner;
        // from here only the load is counted.
        told = 0;
        // The answer has to be queued before the button is pressed, because the file is asked for
        // inside the callback.
        m_Dialogs.answerFile(file);
        userChange(m_Editor->m_DeviceIhm->m_LoadButton);
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        EXPECT_EQ(lines(m_Editor->m_DevicesBrowser), (std::vector<std::string>{"Lampes", "Pompe de relevage"}));
        EXPECT_EQ(lines(m_Editor->m_CountsBrowser), (std::vector<std::string>{"x 1", "x 3"}));
        EXPECT_EQ(m_Editor->m_DevicesBrowser->value(), 2);
        EXPECT_EQ(m_Editor->m_CountsBrowser->value(), 2);
        EXPECT_EQ(m_Scenario.getDevice(1).first.getName(), "Pompe de relevage");
        EXPECT_EQ(m_Scenario.getDevice(1).second, 3u);
        EXPECT_EQ(m_Editor->m_DeviceIhm->getObject(), &m_Scenario.getDevice(1).first);
        EXPECT_NEAR(m_Scenario.getMonthNeeds(6), 669.6, 1e-9);
        EXPECT_GE(told, 1) << "the owner hears of the loaded device";
    }
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "PowerNeedsScenarioIhm-device-loaded");
}

TEST_F(PowerNeedsScenarioIhm, NewScenarioKeepsTheSelectedLineWhenItExists)
{
    addNamed({"A", "B", "C"});
    clickLine(m_Editor->m_DevicesBrowser, 3);
    C_PowerNeedsScenario other;
    other.addDevice();
    other.addDevice();
    m_Editor->setObject(&other);
    EXPECT_EQ(0, m_Editor->m_DevicesBrowser->value());
    EXPECT_FALSE(deviceShown());
    clickLine(m_Editor->m_DevicesBrowser, 2);
    // This also takes the editor off the local scenario, which is destroyed before the fixture's
    // editor.
    m_Editor->setObject(&m_Scenario);
    EXPECT_EQ(2, m_Editor->m_DevicesBrowser->value());
    EXPECT_EQ(&m_Scenario.getDevice(1).first, m_Editor->m_DeviceIhm->getObject());
}

TEST_F(PowerNeedsScenarioIhm, Screenshot)
{
    // The literal is split because a hex escape takes every hex digit that follows, and the f
    // would be read as part of it.
    addNamed({"R\xE9" "frig\xE9rateur", "Lampes", "Pompe"});
    m_Scenario.getDevice(1).second = 6;
    m_Scenario.getDevice(0).first.setMaxPower(150.0);
    m_Scenario.getDevice(0).first.getUsageProfile().fillHourlyMaxPowerUsage(30.0);
    // The count, power and profile were written behind the editor's back; without this the picture
    // could show the old count.
    m_Editor->refreshDeviceList();
    clickLine(m_Editor->m_DevicesBrowser, 1);
    m_Editor->m_DeviceIhm->m_Tabs->value(m_Editor->m_DeviceIhm->m_ProfilePage);
    FltkTest::showAndWait(*m_Window);
    TestSupport::writeScreenshot(*m_Window, "PowerNeedsScenarioIhm");
}
} // namespace
