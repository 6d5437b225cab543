/*
 * Shows a scenario's entries in two parallel browsers and writes each edit straight into it. Line
 * n of either browser stands for entry n - 1, and both must hold the same selection, since the
 * edit handlers read the line from the devices browser alone. A handler changes the scenario,
 * rebuilds both lists with refreshDeviceList, selects a line again and then calls do_callback to
 * tell the owner. Clicks in either browser go through showSelectedLine, which hands the entry to
 * the device editor and the counter.
 */
#include "screens/editors/C_PowerNeedsScenarioIhm.h"

#include "screens/generic/ImageButtons.h"
#include "screens/generic/TypedRanges.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>

namespace
{
Fl_Synchronized_Hold_Browsers* makeBrowser(int x, int y, int w, int h)
{
    auto* browser = new Fl_Synchronized_Hold_Browsers(x, y, w, h);
    browser->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    browser->when(FL_WHEN_CHANGED);
    return browser;
}
} // namespace

C_PowerNeedsScenarioIhm::C_PowerNeedsScenarioIhm() : m_OwnScenario(new C_PowerNeedsScenario())
{
    position(0, 0);
    size(1000, 650);
    m_AddImage = new Fl_PNG_Image("../Data/Images/lightbulb_add.png");
    m_RemoveImage = new Fl_PNG_Image("../Data/Images/lightbulb_delete.png");
    m_LoadImage = new Fl_PNG_Image("../Data/Images/drive_go.png");
    m_SaveImage = new Fl_PNG_Image("../Data/Images/disk.png");

    begin();
    m_DevicesBrowser = makeBrowser(20, 40, 240, 400);
    m_CountsBrowser = makeBrowser(260, 40, 80, 400);
    // Each browser knows the other, so the link works from whichever side is used.
    m_DevicesBrowser->m_SynchronizedBrowser = m_CountsBrowser;
    m_CountsBrowser->m_SynchronizedBrowser = m_DevicesBrowser;
    m_AddDeviceButton = ImageButtons::make(370, 40, 165, 40, m_AddImage);
    m_RemoveDeviceButton = ImageButtons::make(370, 90, 165, 40, m_RemoveImage);
    // Nothing is listed yet; refreshDeviceList activates the button as soon as there is an entry.
    m_RemoveDeviceButton->deactivate();
    m_DeviceCounter = new Widget<Fl_Counter>(370, 230, 150, 25);
    m_DeviceCounter->step(1.0);
    m_DeviceCounter->lstep(10.0);
    m_DeviceCounter->precision(0);
    TypedRanges::bound(*m_DeviceCounter, ValueFields::SCENARIO_DEVICES_COUNT);
    m_DeviceCounter->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    m_DeviceCounter->hide();
    m_DeviceIhm = new C_ElectricalDeviceIhm();
    m_DeviceIhm->position(560, 40);
    m_DeviceIhm->hide();
    // The device editor edits the selected entry: it is usable at once.
    m_DeviceIhm->unlockEdition();
    m_LoadButton = ImageButtons::make(40, 480, 270, 40, m_LoadImage);
    m_SaveButton = ImageButtons::make(40, 530, 270, 40, m_SaveImage);
    end();

    setCallBack(m_DevicesBrowser, &C_PowerNeedsScenarioIhm::onDeviceSelected);
    setCallBack(m_CountsBrowser, &C_PowerNeedsScenarioIhm::onCountSelected);
    setCallBack(m_AddDeviceButton, &C_PowerNeedsScenarioIhm::onAddDevice);
    setCallBack(m_RemoveDeviceButton, &C_PowerNeedsScenarioIhm::onRemoveDevice);
    setCallBack(m_DeviceCounter, &C_PowerNeedsScenarioIhm::onCountChanged);
    setCallBack(m_DeviceIhm, &C_PowerNeedsScenarioIhm::onDeviceEdited);
    setCallBack(m_LoadButton, &C_PowerNeedsScenarioIhm::loadObjectFromFile);
    setCallBack(m_SaveButton, &C_PowerNeedsScenarioIhm::saveObjectToFile);

    // m_Object is a plain pointer here; m_OwnScenario keeps the ownership.
    m_Object = m_OwnScenario.get();
    setLabels();
}

// FLTK widgets do not own the images set on them, so these are deleted here; the child widgets go
// with their group.
C_PowerNeedsScenarioIhm::~C_PowerNeedsScenarioIhm()
{
    delete m_AddImage;
    delete m_RemoveImage;
    delete m_LoadImage;
    delete m_SaveImage;
}

void C_PowerNeedsScenarioIhm::setLabels()
{
    m_DevicesBrowser->setLabel(getString("LABEL_SYSTEMSLIST"));
    m_CountsBrowser->setLabel(getString("LABEL_COUNT"));
    m_AddDeviceButton->setLabel(getString("LABEL_ADDDEVICE"));
    m_RemoveDeviceButton->setLabel(getString("LABEL_REMOVEDEVICE"));
    m_DeviceCounter->setLabel(getString("LABEL_DEVICECOUNT"));
    m_LoadButton->setLabel(getString("LABEL_LOAD"));
    m_SaveButton->setLabel(getString("LABEL_SAVE"));
}

void C_PowerNeedsScenarioIhm::refreshDeviceList()
{
    // Read before clear(), which loses the selection.
    const int line = m_DevicesBrowser->value();
    m_DevicesBrowser->clear();
    m_CountsBrowser->clear();
    const int count = hasObject() ? static_cast<int>(m_Object->getDevicesCount()) : 0;
    for (int i = 0; i < count; ++i)
    {
        const C_PowerNeedsScenario::T_DeviceEntry& entry = m_Object->getDevice(i);
        m_DevicesBrowser->addItem(entry.first.getName());
        m_CountsBrowser->addItem((boost::format("x %d") % entry.second).str());
    }
    if (count == 0)
        m_RemoveDeviceButton->deactivate();
    else
        m_RemoveDeviceButton->activate();
    if (line >= 1 && line <= count)
    {
        selectLine(line);
        // Selecting from code fires no callback, so the editor and counter are reloaded
        // explicitly.
        onDeviceSelected();
    }
    else
    {
        m_DevicesBrowser->deselect();
        m_CountsBrowser->deselect();
        hideDevice();
    }
}

// Moves the highlight only; a caller that also wants the entry shown follows it with
// onDeviceSelected.
void C_PowerNeedsScenarioIhm::selectLine(int line)
{
    m_DevicesBrowser->select(line);
    m_CountsBrowser->select(line);
}

void C_PowerNeedsScenarioIhm::hideDevice()
{
    m_DeviceCounter->hide();
    m_DeviceIhm->hide();
}

void C_PowerNeedsScenarioIhm::showSelectedLine(Fl_Browser* clicked, Fl_Browser* other)
{
    const int line = clicked->value();
    // value() is 0 when no line is selected, for instance after a click below the last entry.
    if (line < 1 || !hasObject() || line > static_cast<int>(m_Object->getDevicesCount()))
    {
        hideDevice();
        other->deselect();
        return;
    }
    other->select(line);
    C_PowerNeedsScenario::T_DeviceEntry& entry = m_Object->getDevice(line - 1);
    m_DeviceIhm->show();
    // The editor receives the address of the device inside the scenario, not a copy, so it must be
    // given the entry again whenever the selection or the list changes.
    m_DeviceIhm->setObject(&entry.first);
    m_DeviceCounter->show();
    m_DeviceCounter->value(entry.second);
}

void C_PowerNeedsScenarioIhm::onDeviceSelected() { showSelectedLine(m_DevicesBrowser, m_CountsBrowser); }

void C_PowerNeedsScenarioIhm::onCountSelected() { showSelectedLine(m_CountsBrowser, m_DevicesBrowser); }

void C_PowerNeedsScenarioIhm::onCountChanged()
{
    const int line = m_DevicesBrowser->value();
    if (line < 1 || !hasObject() || line > static_cast<int>(m_Object->getDevicesCount()))
        return;
    // Whole devices only, and at least one: 2.7 becomes 2, while 0.4 truncates to 0 and is stored
    // as 1. The test also keeps a negative value from reaching the unsigned conversion.
    const double value = std::trunc(m_DeviceCounter->value());
    m_Object->getDevice(line - 1).second = value < 1.0 ? 1u : static_cast<unsigned int>(value);
    refreshDeviceList();
    selectLine(line);
    do_callback();
}

void C_PowerNeedsScenarioIhm::onAddDevice()
{
    if (!hasObject())
        return;
    m_Object->addDevice();
    // Named in the screen's language.
    m_Object->getDevice(static_cast<int>(m_Object->getDevicesCount()) - 1).first.setName(getString("LABEL_NEWDEVICE"));
    // This first brings back the former selection; the new entry, being last, is then selected at
    // the line equal to the count.
    refreshDeviceList();
    selectLine(static_cast<int>(m_Object->getDevicesCount()));
    onDeviceSelected();
    do_callback();
}

void C_PowerNeedsScenarioIhm::onRemoveDevice()
{
    const int line = m_DevicesBrowser->value();
    // With no valid line nothing is removed and the owner is not told; the lists are only brought
    // back in step with the scenario.
    if (line == 0 || !hasObject() || line > static_cast<int>(m_Object->getDevicesCount()))
    {
        refreshDeviceList();
        return;
    }
    m_Object->removeDevice(line - 1);
    refreshDeviceList();
    const int count = static_cast<int>(m_Object->getDevicesCount());
    if (count > 0)
    {
        selectLine(std::min(line, count));
        onDeviceSelected();
    }
    else
    {
        hideDevice();
        m_RemoveDeviceButton->deactivate();
    }
    do_callback();
}

// Runs on the device editor's callback; the lists are rebuilt because the edit may have changed
// the name shown.
void C_PowerNeedsScenarioIhm::onDeviceEdited()
{
    const int line = m_DevicesBrowser->value();
    refreshDeviceList();
    if (line >= 1)
        selectLine(line);
    do_callback();
}

// A loaded scenario keeps the line selected before if it has that many entries.
void C_PowerNeedsScenarioIhm::onAfterLoad()
{
    refreshDeviceList();
    do_callback();
}
