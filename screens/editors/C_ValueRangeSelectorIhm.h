#pragma once
// A catalogue selector whose list is narrowed by manufacturer, by type and by
// a range of one value of the kind (an inverter's nominal input voltage, a
// module's peak power): two check buttons with their value inputs add a
// lower bound, an upper bound or both. The PV module and inverter selectors
// are this screen with their own editor and value.
//
// The filter list is rebuilt from the widgets at every change; a lower bound
// alone runs up to 99999999999, an upper bound alone starts at 0 (so a value
// not given, -1, is hidden), both bounds are included.

#include "screens/generic/C_GenericSelectorIhmBase.h"

#include "catalogue/C_ObjectValueParameterFilter.h"

template <class TIhm, class T>
class C_ValueRangeSelectorIhm : public C_GenericSelectorIhmBase<TIhm, T>
{
public:
    using Base = C_GenericSelectorIhmBase<TIhm, T>;
    using Getter = double (T::*)() const;

    ~C_ValueRangeSelectorIhm() override = default;

    void setLabels() override;
    void resetFilters() override;
    void updateFilters() override;

    // Reached by tests and owners.
    Widget<Fl_Check_Button>* m_MinValueFilterButton;
    Widget<Fl_Check_Button>* m_MaxValueFilterButton;
    Widget<Fl_Value_Input>* m_MinValueInput;
    Widget<Fl_Value_Input>* m_MaxValueInput;

    static constexpr double NoUpperBound = 99999999999.0;

protected:
    explicit C_ValueRangeSelectorIhm(Getter filteredValue);

private:
    // Runs updateFilters (through the virtual table) as a user command.
    void onValueFilterChange();

    Getter m_FilteredValue;
};

template <class TIhm, class T>
C_ValueRangeSelectorIhm<TIhm, T>::C_ValueRangeSelectorIhm(Getter filteredValue)
    : m_MinValueFilterButton(nullptr), m_MaxValueFilterButton(nullptr), m_MinValueInput(nullptr),
      m_MaxValueInput(nullptr), m_FilteredValue(filteredValue)
{
    this->begin();
    // The bounds wide enough for any value of the quantity, ten figures and
    // the point.
    m_MinValueFilterButton = new Widget<Fl_Check_Button>(15, 100, 225, 25);
    m_MaxValueFilterButton = new Widget<Fl_Check_Button>(15, 130, 225, 25);
    m_MinValueInput = new Widget<Fl_Value_Input>(240, 100, 100, 25);
    m_MaxValueInput = new Widget<Fl_Value_Input>(240, 130, 100, 25);
    this->end();
    for (Widget<Fl_Value_Input>* input : {m_MinValueInput, m_MaxValueInput})
    {
        // Bounds of a power or a voltage, which take decimals.
        input->setWhole(false);
        input->value(0.0);
        input->deactivate();
    }

    this->resize(this->x(), this->y(), 775, 445);
    this->m_FiltersGroup->resize(10, 30, 340, 140);
    this->m_ManufacturerFilterButton->resize(15, 40, 115, 25);
    this->m_ManufacturerChoice->resize(135, 40, 205, 25);
    this->m_TypeFilterButton->resize(15, 70, 115, 25);
    this->m_TypeChoice->resize(135, 70, 205, 25);
    for (Fl_Widget* widget : {static_cast<Fl_Widget*>(this->m_FiltersGroup), static_cast<Fl_Widget*>(this->m_ManufacturerFilterButton),
                              static_cast<Fl_Widget*>(this->m_ManufacturerChoice), static_cast<Fl_Widget*>(this->m_TypeFilterButton),
                              static_cast<Fl_Widget*>(this->m_TypeChoice)})
        widget->show();
    this->m_ObjectsBrowser->resize(10, 195, 340, 190);
    this->m_NewObjectButton->resize(10, 395, 150, 35);
    this->m_LockButton->resize(170, 395, 150, 35);

    for (Fl_Widget* widget : {static_cast<Fl_Widget*>(m_MinValueFilterButton), static_cast<Fl_Widget*>(m_MaxValueFilterButton),
                              static_cast<Fl_Widget*>(m_MinValueInput), static_cast<Fl_Widget*>(m_MaxValueInput),
                              static_cast<Fl_Widget*>(this->m_ManufacturerFilterButton), static_cast<Fl_Widget*>(this->m_ManufacturerChoice),
                              static_cast<Fl_Widget*>(this->m_TypeFilterButton), static_cast<Fl_Widget*>(this->m_TypeChoice)})
        this->setCallBack(widget, &C_ValueRangeSelectorIhm::onValueFilterChange);
    setLabels();
}

template <class TIhm, class T>
void C_ValueRangeSelectorIhm<TIhm, T>::setLabels()
{
    Base::setLabels();
    if (m_MinValueFilterButton == nullptr)
        return;
    m_MinValueFilterButton->setLabel(this->getString("LABEL_USE_MINVALUE_FILTER"));
    m_MaxValueFilterButton->setLabel(this->getString("LABEL_USE_MAXVALUE_FILTER"));
}

template <class TIhm, class T>
void C_ValueRangeSelectorIhm<TIhm, T>::resetFilters()
{
    this->m_ManufacturerFilterButton->value(0);
    this->m_TypeFilterButton->value(0);
    m_MinValueFilterButton->value(0);
    m_MaxValueFilterButton->value(0);
    this->m_ManufacturerChoice->deactivate();
    this->m_TypeChoice->deactivate();
    m_MinValueInput->deactivate();
    m_MaxValueInput->deactivate();
    this->clearFilters();
}

template <class TIhm, class T>
void C_ValueRangeSelectorIhm<TIhm, T>::updateFilters()
{
    Base::updateFilters();
    const bool minimum = m_MinValueFilterButton->value() != 0;
    const bool maximum = m_MaxValueFilterButton->value() != 0;
    if (minimum)
        m_MinValueInput->activate();
    else
        m_MinValueInput->deactivate();
    if (maximum)
        m_MaxValueInput->activate();
    else
        m_MaxValueInput->deactivate();
    if (minimum || maximum)
    {
        const double lower = minimum ? m_MinValueInput->value() : 0.0;
        const double upper = maximum ? m_MaxValueInput->value() : NoUpperBound;
        this->m_Filters.push_back(new C_ObjectValueParameterFilter<T>(lower, upper, m_FilteredValue));
    }
    this->fillBrowser();
}

template <class TIhm, class T>
void C_ValueRangeSelectorIhm<TIhm, T>::onValueFilterChange()
{
    UserDialogs::runCommand([this] { updateFilters(); });
}
