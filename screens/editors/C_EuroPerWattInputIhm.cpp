#include "screens/editors/C_EuroPerWattInputIhm.h"

#include "catalogue/ValueFields.h"
#include "screens/generic/TypedRanges.h"

#include <algorithm>

C_EuroPerWattInputIhm::C_EuroPerWattInputIhm()
    : I_StringsLocalizer("StandartLabels.xml"), Widget<Fl_Window>(0, 0, 400, 40), m_ValueInput(nullptr),
      m_OkButton(nullptr), m_Confirmed(false)
{
    addStringsFileName("StandartLabels.xml");
    // A top-level window even when created while a group is open.
    if (Fl_Group* parent = Widget<Fl_Window>::parent())
        parent->remove(static_cast<Fl_Widget*>(this));
    begin();
    // Wide enough for the widest value of its range.
    m_ValueInput = new Widget<Fl_Value_Input>(80, 10, 100, 25);
    m_ValueInput->align(FL_ALIGN_LEFT);
    TypedRanges::give(*m_ValueInput, ValueFields::ECONOMICS_COST_PER_PEAK_WATT);
    m_OkButton = new Widget<Fl_Button>(190, 10, 150, 25, "Ok");
    // A click on "Ok" leaves the keyboard in the value, which "Ok" judges
    // first; Return in the value reaches "Ok" once the value is taken.
    m_OkButton->clear_visible_focus();
    m_OkButton->shortcut(FL_Enter);
    setCallBack(m_OkButton, &C_EuroPerWattInputIhm::onOk);
    end();
    setLabels();
}

void C_EuroPerWattInputIhm::setLabels()
{
    setLabel(getString("LABEL_EUROPERWATT_TITLE"));
    m_ValueInput->setLabel(getString("LABEL_EUROPERWATT"));
}

C_EuroPerWattInputIhm::~C_EuroPerWattInputIhm() = default;

double C_EuroPerWattInputIhm::getValue() const { return m_ValueInput->value(); }

void C_EuroPerWattInputIhm::setValue(double value) { m_ValueInput->value(value); }

void C_EuroPerWattInputIhm::setHighest(double highest)
{
    C_ValueRange range = ValueFields::ECONOMICS_COST_PER_PEAK_WATT.m_Range;
    range.m_High = std::min(range.m_High, highest);
    TypedRanges::give(*m_ValueInput, range, ValueFields::ECONOMICS_COST_PER_PEAK_WATT.m_ShownScale);
}

void C_EuroPerWattInputIhm::onOk()
{
    // A value typed outside its range is told and the box stays open.
    if (!m_ValueInput->commitEdit())
        return;
    hide();
    m_Confirmed = true;
    do_callback();
    m_Confirmed = false;
}
