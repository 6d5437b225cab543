/*
 * Lays out 24 rate choices, an info box and two buttons, and keeps two profiles behind them: the
 * edited one and the one to restore. A profile enters through setHourACPriceRate and reaches the
 * choices through showProfile; a user's change travels back in onHourRateChanged. Changes made in
 * the dialog end in notifyOwner, which runs the window's callback, while a profile set from
 * outside does not.
 */
#include "screens/editors/C_ACPriceRateProfileIhm.h"

#include "screens/generic/ChoiceTexts.h"

#include <FL/Fl.H>

#include <boost/format.hpp>

C_ACPriceRateProfileIhm::C_ACPriceRateProfileIhm()
    : I_StringsLocalizer("ACPriceRateProfileIhm.xml"), Widget<Fl_Window>(0, 0, 750, 650), m_OkButton(nullptr),
      m_CancelButton(nullptr), m_InfoBox(nullptr), m_PriceRateProfile(HOURS, 0), m_GivenProfile(HOURS, 0),
      m_HourLabels(HOURS), m_Notifying(false)
{
    addStringsFileName("StandartLabels.xml");
    // A top-level window even when created while a group is open.
    if (Fl_Group* parent = Widget<Fl_Window>::parent())
        parent->remove(static_cast<Fl_Widget*>(this));
    // Widgets created from here to end() become children of this window, and FLTK deletes them
    // with it.
    begin();
    for (int hour = 0; hour < HOURS; ++hour)
    {
        // Two columns of twelve hours: hour 13 lands in the second column, second row, at x = 380,
        // y = 125.
        auto* choice = new Widget<Fl_Choice>(80 + 300 * (hour / 12), 100 + 25 * (hour % 12), 250, 20);
        choice->align(FL_ALIGN_LEFT);
        // The position of a text is the rate value stored in the profile, so this order must stay
        // the same here and in setLabels.
        ChoiceTexts::relabel(*choice, {getString("LABEL_HPRATE"), getString("LABEL_HCRATE")});
        choice->value(0);
        m_HourLabels[hour] = (boost::format("%dh") % hour).str();
        choice->setLabel(m_HourLabels[hour]);
        setCallBack(choice, &C_ACPriceRateProfileIhm::onHourRateChanged);
        m_HourRateChoices.push_back(choice);
    }
    m_InfoBox = new Widget<Fl_Box>(105, 420, 500, 100);
    m_InfoBox->box(FL_DOWN_BOX);
    m_InfoBox->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    m_OkButton = new Widget<Fl_Button>(500, 600, 80, 25);
    m_OkButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_OkButton, &C_ACPriceRateProfileIhm::onOk);
    m_CancelButton = new Widget<Fl_Button>(590, 600, 80, 25);
    m_CancelButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_CancelButton, &C_ACPriceRateProfileIhm::onCancel);
    end();
    // Needs the info box and both buttons to exist, as it uses their pointers unchecked.
    setLabels();
    // Centres the window: on a 1920 by 1080 screen its corner is at (585, 215).
    position((Fl::w() - 750) / 2, (Fl::h() - 650) / 2);
}

C_ACPriceRateProfileIhm::~C_ACPriceRateProfileIhm() { hide(); }

void C_ACPriceRateProfileIhm::setLabels()
{
    setLabel(getString("LABEL_TITLE"));
    for (Widget<Fl_Choice>* choice : m_HourRateChoices)
        ChoiceTexts::relabel(*choice, {getString("LABEL_HPRATE"), getString("LABEL_HCRATE")});
    m_InfoBox->setLabel(getString("LABEL_INFO"));
    m_OkButton->setLabel(getString("LABEL_OK"));
    m_CancelButton->setLabel(getString("LABEL_CANCEL"));
}

void C_ACPriceRateProfileIhm::setHourACPriceRate(const std::vector<unsigned int>& profile)
{
    // Every profile of the system has 24 hours; a shorter one leaves the
    // missing hours at the full rate, extra entries are not shown.
    std::vector<unsigned int> copy(profile);
    copy.resize(HOURS, 0);
    m_PriceRateProfile = copy;
    // While shown, the dialog keeps the profile it was opened with for "Cancel".
    if (!visible())
        m_GivenProfile = copy;
    showProfile();
}

void C_ACPriceRateProfileIhm::showProfile()
{
    // Reads 24 entries without a check, so the profile must keep that size.
    for (int hour = 0; hour < HOURS; ++hour)
        m_HourRateChoices[hour]->value(static_cast<int>(m_PriceRateProfile[hour]));
}

void C_ACPriceRateProfileIhm::onHourRateChanged()
{
    // Reads all the choices again, so the handler need not know which hour fired it.
    for (int hour = 0; hour < HOURS; ++hour)
        m_PriceRateProfile[hour] = static_cast<unsigned int>(m_HourRateChoices[hour]->value());
    notifyOwner();
}

void C_ACPriceRateProfileIhm::onOk()
{
    // Hidden first, so the callback already finds visible() false, unlike after a change of an
    // hour.
    hide();
    notifyOwner();
}

void C_ACPriceRateProfileIhm::onCancel()
{
    hide();
    // A profile left alone, or edited back to its start, is equal here and fires no callback.
    if (m_PriceRateProfile != m_GivenProfile)
    {
        m_PriceRateProfile = m_GivenProfile;
        showProfile();
        notifyOwner();
    }
}

void C_ACPriceRateProfileIhm::notifyOwner()
{
    m_Notifying = true;
    do_callback();
    m_Notifying = false;
}

// Only the choices are disabled; OK and Cancel still respond, so a locked dialog can be closed.
void C_ACPriceRateProfileIhm::lockEdition()
{
    for (Widget<Fl_Choice>* choice : m_HourRateChoices)
        choice->deactivate();
}

void C_ACPriceRateProfileIhm::unlockEdition()
{
    for (Widget<Fl_Choice>* choice : m_HourRateChoices)
        choice->activate();
}
