/*
 * Lets the user switch the interface language from a list and leaves the panel through its own
 * callback. The choice holds one item for each entry of the language list, in the same order, so a
 * position in one is a position in the other; both the filling and the handler depend on that. A
 * choice takes effect at once, before Ok.
 */
#include "app/dialogs/C_OrventaSettingsIhm.h"

#include "foundation/C_CaracterSetConversions.h"
#include "screens/generic/C_UserDialogs.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>

#include <string>
#include <vector>

C_OrventaSettingsIhm::C_OrventaSettingsIhm()
    : I_StringsLocalizer("OrventaSettingsIhm.xml"), Fl_Group(0, 0, 1000, 710), m_LanguageChoice(nullptr),
      m_OkButton(nullptr)
{
    m_LanguageChoice = new Fl_Choice(200, 200, 200, 25);
    setCallBack(m_LanguageChoice, &C_OrventaSettingsIhm::onLanguageChosen);
    m_OkButton = new Fl_Button(805, 653, 185, 45);
    m_OkButton->copy_label(C_CaracterSetConversions::Latin1ToLocal("Ok").c_str());
    m_OkButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_OkButton, &C_OrventaSettingsIhm::onOk);
    end();
    fillLanguageChoice();
    setLabels();
}

C_OrventaSettingsIhm::~C_OrventaSettingsIhm() = default;

void C_OrventaSettingsIhm::setLabels()
{
    // FLTK keeps a pointer to a label: the converted text is copied into the widget.
    m_LanguageChoice->copy_label(C_CaracterSetConversions::Latin1ToLocal(getString("LABEL_LANGUAGECHOICE")).c_str());
    redraw();
}

void C_OrventaSettingsIhm::fillLanguageChoice()
{
    m_LanguageChoice->clear();
    const std::vector<std::string>& languages = I_StringsLocalizer::getLanguageList();
    // A running language that is not in the list leaves the first item selected.
    int current = 0;
    for (size_t i = 0; i < languages.size(); ++i)
    {
        m_LanguageChoice->add(C_CaracterSetConversions::Latin1ToLocal(languages[i]).c_str());
        if (languages[i] == I_StringsLocalizer::getCurrentLanguage())
            current = static_cast<int>(i);
    }
    if (!languages.empty())
        m_LanguageChoice->value(current);
}

void C_OrventaSettingsIhm::onLanguageChosen()
{
    const int position = m_LanguageChoice->value();
    const std::vector<std::string>& languages = I_StringsLocalizer::getLanguageList();
    // FLTK gives -1 when no item is selected; the position is checked against the list before it
    // is used as an index.
    if (position < 0 || static_cast<size_t>(position) >= languages.size())
        return;
    // A copy, so the name does not depend on the list while the language is being switched.
    const std::string name = languages[static_cast<size_t>(position)];
    UserDialogs::runCommand([&name] { I_StringsLocalizer::setLanguage(name); });
}

void C_OrventaSettingsIhm::onOk() { do_callback(); }
