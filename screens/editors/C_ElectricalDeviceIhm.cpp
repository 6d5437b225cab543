/*
 * Shows one electrical device on two tabs, its name, comment and maximum power on the first, its
 * energies on the second. An edit runs from an input's callback into the device, back from the
 * device to the widgets, and then out through the editor's own FLTK callback. The usage profile
 * has a separate window working on the profile inside the same device; that window's callback
 * brings the energies here up to date. setObject() ties both the editor and the window to the
 * device, so it comes before any editing.
 */
#include "screens/editors/C_ElectricalDeviceIhm.h"

#include "catalogue/ValueFields.h"
#include "foundation/widgets/CustomLabels.h"
#include "screens/generic/ImageButtons.h"
#include "screens/generic/TextBoxes.h"
#include "screens/generic/TypedRanges.h"
#include "screens/results/charts/ChartTexts.h"

C_ElectricalDeviceIhm::C_ElectricalDeviceIhm() : m_ProfileIhm(nullptr)
{
    addStringsFileName("MonthsNames.xml");
    size(400, 400);
    m_SaveImage = new Fl_PNG_Image("../Data/Images/disk.png");
    m_LoadImage = new Fl_PNG_Image("../Data/Images/drive_go.png");
    m_EditProfileImage = new Fl_PNG_Image("../Data/Images/date_edit.png");
    m_ViewProfileImage = new Fl_PNG_Image("../Data/Images/date_add.png");
    m_BasicImage = new Fl_PNG_Image("../Data/Images/chart_curve.png");
    m_ProfileImage = new Fl_PNG_Image("../Data/Images/date.png");

    // FLTK places children in window coordinates, not relative to their group, so every position
    // below adds the editor's own origin.
    const int x0 = x();
    const int y0 = y();
    begin();
    m_Tabs = new Widget<Fl_Tabs>(x0, y0, 400, 350);
    m_BasicPage = new Widget<Fl_Group>(x0, y0 + 25, 400, 325);
    m_BasicPage->labeltype(IMAGE_AND_TEXT_LABEL);
    m_BasicPage->image(m_BasicImage);
    m_NameInput = new Widget<Fl_Input>(x0 + 150, y0 + 40, 220, 25);
    m_NameInput->when(FL_WHEN_CHANGED);
    m_CommentInput = new Widget<Fl_Multiline_Input>(x0 + 150, y0 + 70, 220, 70);
    TextBoxes::wrapLines(*m_CommentInput);
    m_MaxPowerInput = new Widget<Fl_Value_Input>(x0 + 150, y0 + 145, 220, 25);
    m_MaxPowerInput->when(FL_WHEN_CHANGED);
    // Runs after the input is created, because valueFields() hands out the member pointer as it is
    // at that moment.
    for (const auto& field : valueFields())
        TypedRanges::give(*field.first, *field.second);
    // A new Fl_Group makes itself the current group. Without this end(), the profile page would
    // become a child of the basic page instead of a tab.
    m_BasicPage->end();

    m_ProfilePage = new Widget<Fl_Group>(x0, y0 + 25, 400, 325);
    m_ProfilePage->labeltype(IMAGE_AND_TEXT_LABEL);
    m_ProfilePage->image(m_ProfileImage);
    for (int month = 0; month < 12; ++month)
    {
        // Rows are 20 pixels apart: month 0 sits at y0 + 35, month 11 at y0 + 255, and the year
        // follows at y0 + 280, five pixels lower than a thirteenth row would be.
        auto* output = new C_ValueOutputWidget(x0 + 150, y0 + 35 + 20 * month, 80, 15);
        output->align(FL_ALIGN_LEFT);
        output->setPrecision(2);
        m_MonthEnergyOutputs.push_back(output);
    }
    m_YearEnergyOutput = new C_ValueOutputWidget(x0 + 150, y0 + 35 + 20 * 12 + 5, 80, 15);
    m_YearEnergyOutput->align(FL_ALIGN_LEFT);
    m_YearEnergyOutput->setPrecision(2);
    m_LoadProfileButton = ImageButtons::make(x0 + 5, y0 + 303, 130, 40, m_LoadImage);
    m_EditProfileButton = ImageButtons::make(x0 + 137, y0 + 303, 130, 40, m_EditProfileImage);
    m_ViewProfileButton = ImageButtons::make(x0 + 269, y0 + 303, 130, 40, m_ViewProfileImage);
    m_ViewProfileButton->hide();
    m_ProfilePage->end();
    m_Tabs->value(m_BasicPage);
    m_Tabs->end();

    m_SaveButton = ImageButtons::make(x0 + 20, y0 + 355, 170, 40, m_SaveImage);
    m_LoadButton = ImageButtons::make(x0 + 210, y0 + 355, 170, 40, m_LoadImage);
    // OK and Cancel lie over the load button, which spans x0 + 210 to x0 + 380. They start hidden,
    // and showing them calls for hiding that button.
    m_OkButton = ImageButtons::make(x0 + 220, y0 + 355, 80, 40);
    m_OkButton->hide();
    m_CancelButton = ImageButtons::make(x0 + 310, y0 + 355, 80, 40);
    m_CancelButton->hide();
    end();

    setCallBack(m_NameInput, &C_ElectricalDeviceIhm::onInputChanged);
    setCallBack(m_CommentInput, &C_ElectricalDeviceIhm::onInputChanged);
    setCallBack(m_MaxPowerInput, &C_ElectricalDeviceIhm::onInputChanged);
    setCallBack(m_LoadProfileButton, &C_ElectricalDeviceIhm::loadProfile);
    setCallBack(m_EditProfileButton, &C_ElectricalDeviceIhm::editProfile);
    setCallBack(m_ViewProfileButton, &C_ElectricalDeviceIhm::viewProfile);
    setCallBack(m_SaveButton, &C_ElectricalDeviceIhm::saveObjectToFile);
    setCallBack(m_LoadButton, &C_ElectricalDeviceIhm::loadObjectFromFile);
    setCallBack(m_OkButton, &C_ElectricalDeviceIhm::onOk);
    setCallBack(m_CancelButton, &C_ElectricalDeviceIhm::onCancel);

    // The profile window is top-level: the group open around this editor
    // stays the one open after it.
    Fl_Group* const openGroup = Fl_Group::current();
    m_ProfileIhm = new C_ElectricalDeviceUsageProfileIhm();
    Fl_Group::current(openGroup);
    // Set while the window is still unshown, since FLTK applies modality when a window is shown.
    m_ProfileIhm->set_modal();
    m_ProfileIhm->hide();
    setCallBack(m_ProfileIhm, &C_ElectricalDeviceIhm::onProfileChanged);

    // Comes last because it labels every widget, and indexes the twelve month outputs filled
    // above.
    setLabels();
}

C_ElectricalDeviceIhm::~C_ElectricalDeviceIhm()
{
    // The profile window is a top-level window of its own.
    delete m_ProfileIhm;
    // FLTK widgets do not own the images given to them, so they are freed here; the child widgets
    // go with the group's own destructor.
    delete m_SaveImage;
    delete m_LoadImage;
    delete m_EditProfileImage;
    delete m_ViewProfileImage;
    delete m_BasicImage;
    delete m_ProfileImage;
}

void C_ElectricalDeviceIhm::setLabels()
{
    m_BasicPage->setLabel(getString("LABEL_BASIC_PAGE"));
    m_ProfilePage->setLabel(getString("LABEL_PROFILE_PAGE"));
    m_NameInput->setLabel(getString("LABEL_NAME"));
    m_CommentInput->setLabel(getString("LABEL_COMMENT"));
    m_MaxPowerInput->setLabel(getString(ValueFields::DEVICE_MAX_POWER.m_LabelKey));
    for (int month = 0; month < 12; ++month)
        m_MonthEnergyOutputs[month]->setLabel(getString(ChartTexts::MONTH_KEYS[month]));
    m_YearEnergyOutput->setLabel(getString("LABEL_YEARENERGY"));
    m_LoadProfileButton->setLabel(getString("LABEL_LOAD_PROFILE"));
    m_EditProfileButton->setLabel(getString("LABEL_EDIT_PROFILE"));
    m_ViewProfileButton->setLabel(getString("LABEL_VIEW_PROFILE"));
    m_SaveButton->setLabel(getString("LABEL_SAVE"));
    m_LoadButton->setLabel(getString("LABEL_LOAD"));
    m_OkButton->setLabel(getString("LABEL_OK"));
    m_CancelButton->setLabel(getString("LABEL_CANCEL"));
}

// An input added here gets its range from the constructor's loop and nothing more: its label,
// display and write-back are coded separately in setLabels(), updateWidgetsFromObject() and
// updateObjectFromWidgets().
std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> C_ElectricalDeviceIhm::valueFields() const
{
    return {{m_MaxPowerInput, &ValueFields::DEVICE_MAX_POWER}};
}

// The profile window receives the address of the profile inside the device, so its edits change
// the device directly, and the device must outlive its use here. A null device passes null on to
// the window.
void C_ElectricalDeviceIhm::setObject(C_ElectricalDevice* device)
{
    m_Object = device;
    m_ProfileIhm->setObject(device != nullptr ? &device->getUsageProfile() : nullptr);
    updateWidgetsFromObject();
}

void C_ElectricalDeviceIhm::updateWidgetsFromObject()
{
    if (!hasObject())
        return;
    m_NameInput->setValue(m_Object->getName());
    m_CommentInput->setValue(m_Object->getComment());
    // Shown value = stored value times the scale, and updateObjectFromWidgets() divides by the
    // same scale. With a scale of 0.001, for instance, 3000 would show as 3 and be written back as
    // 3000.
    m_MaxPowerInput->value(m_Object->getMaxPower() * ValueFields::DEVICE_MAX_POWER.m_ShownScale);
    // Energies are shown in thousands of the stored unit: a stored 1500 is passed on as 1.5. They
    // are display only and are never written back.
    m_YearEnergyOutput->setValue(m_Object->getYearEnergy() * 0.001);
    for (int month = 0; month < 12; ++month)
        m_MonthEnergyOutputs[month]->setValue(m_Object->getMonthEnergy(month) * 0.001);
}

void C_ElectricalDeviceIhm::updateObjectFromWidgets()
{
    if (!hasObject())
        return;
    m_Object->setName(m_NameInput->getValue());
    m_Object->setComment(m_CommentInput->getValue());
    m_Object->setMaxPower(m_MaxPowerInput->value() / ValueFields::DEVICE_MAX_POWER.m_ShownScale);
}

void C_ElectricalDeviceIhm::onAfterLoad()
{
    // The pointer is the same, but setObject() also hands the profile to its window again, which a
    // plain refresh of this editor would not do.
    setObject(m_Object);
    do_callback();
}

// The order matters: write, read back, then notify. Reading back makes the inputs show what the
// device really holds, and the holder, told last, finds the device already changed.
void C_ElectricalDeviceIhm::onInputChanged()
{
    UserDialogs::runCommand([this] { updateObjectFromWidgets(); });
    updateWidgetsFromObject();
    do_callback();
}

void C_ElectricalDeviceIhm::onProfileChanged()
{
    // The close box of the profile window runs this callback too: it closes
    // the window as its "Cancel" does.
    if (!m_ProfileIhm->notifying())
    {
        // onCancel() hides the window and fires its callback again, this time with notifying()
        // true. That nested call does the refresh and tells the holder, so this outer one returns
        // without repeating it.
        m_ProfileIhm->onCancel();
        return;
    }
    updateWidgetsFromObject();
    do_callback();
}

// Loads through the profile window without showing it; the result comes back through that window's
// callback, to onProfileChanged().
void C_ElectricalDeviceIhm::loadProfile() { m_ProfileIhm->loadObjectFromFile(); }

// Editing and viewing share one window, so each sets the lock state before showing it. Otherwise
// the window would open in the state its last use left.
void C_ElectricalDeviceIhm::editProfile()
{
    m_ProfileIhm->unlockEdition();
    m_ProfileIhm->show();
}

void C_ElectricalDeviceIhm::viewProfile()
{
    m_ProfileIhm->lockEdition();
    m_ProfileIhm->show();
}

// The inputs were written into the device as they changed, so all that is left is to tell the
// holder.
void C_ElectricalDeviceIhm::onOk() { do_callback(); }

void C_ElectricalDeviceIhm::lockEdition()
{
    m_NameInput->deactivate();
    TextBoxes::lockControl(*m_CommentInput, true);
    m_MaxPowerInput->deactivate();
    m_SaveButton->hide();
    m_LoadButton->hide();
}

// Mirrors lockEdition() step by step; a widget added to one belongs in the other too.
void C_ElectricalDeviceIhm::unlockEdition()
{
    m_NameInput->activate();
    TextBoxes::lockControl(*m_CommentInput, false);
    m_MaxPowerInput->activate();
    m_SaveButton->show();
    m_LoadButton->show();
}
