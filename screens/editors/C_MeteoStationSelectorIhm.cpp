/*
 * Lays out the station page and adds a country filter to the type filter of its base. A change of
 * either check button or choice runs updateFilters, which lets the base set its filters, adds the
 * country's and refills the list. The country widgets are created only after the base, so
 * setLabels and resetFilters test for them, while updateFilters needs them to exist.
 */
#include "screens/editors/C_MeteoStationSelectorIhm.h"

#include "screens/generic/SelectorPageLayout.h"

#include "catalogue/C_ObjectCountryFilter.h"
#include "model/solar/C_Country.h"

namespace
{
const int COUNTRY_ITEM_AT_START = 66;
}

C_MeteoStationSelectorIhm::C_MeteoStationSelectorIhm() : m_CountryChoice(nullptr), m_CountryFilterButton(nullptr)
{
    SelectorPageLayout::arrange(*this, *m_ObjectsBrowser, *m_NewObjectButton, *m_LockButton, *m_ObjectIhm);

    m_FiltersGroup->resize(540, 35, 370, 80);
    m_FiltersGroup->show();
    m_TypeFilterButton->resize(550, 85, 125, 25);
    m_TypeFilterButton->show();
    m_TypeChoice->resize(700, 85, 200, 25);
    m_TypeChoice->show();

    // Reopens the page, so the two widgets become its children and are drawn after the filters
    // group they lie over.
    begin();
    m_CountryFilterButton = new Widget<Fl_Check_Button>(550, 45, 125, 25);
    m_CountryFilterButton->value(0);
    m_CountryChoice = new Widget<Fl_Choice>(700, 45, 200, 25);
    end();
    for (const std::string& name : C_Country::getCountryNamesList())
        m_CountryChoice->addItem(name);
    // size() includes the closing empty entry, so a list too short leaves the choice without this
    // start item.
    if (COUNTRY_ITEM_AT_START < m_CountryChoice->size() - 1)
        m_CountryChoice->value(COUNTRY_ITEM_AT_START);
    // Matches the unchecked button; updateFilters activates it when the button is checked.
    m_CountryChoice->deactivate();
    setCallBack(m_CountryChoice, &C_MeteoStationSelectorIhm::onCountryFilterChange);
    setCallBack(m_CountryFilterButton, &C_MeteoStationSelectorIhm::onCountryFilterChange);
    // The base's type widgets refill the list too.
    setCallBack(m_TypeChoice, &C_MeteoStationSelectorIhm::onCountryFilterChange);
    setCallBack(m_TypeFilterButton, &C_MeteoStationSelectorIhm::onCountryFilterChange);

    // Comes last, so that the country button exists and receives its label.
    setLabels();
}

C_MeteoStationSelectorIhm::~C_MeteoStationSelectorIhm() = default;

void C_MeteoStationSelectorIhm::setLabels()
{
    C_GenericSelectorIhmBase<C_MeteoStationIhm, C_MeteoStation>::setLabels();
    if (m_CountryFilterButton != nullptr)
        m_CountryFilterButton->setLabel(getString("LABEL_USE_COUNTRY_FILTER"));
}

// The choices keep their selected items, so checking a button again brings back the same country
// or type.
void C_MeteoStationSelectorIhm::resetFilters()
{
    if (m_CountryFilterButton != nullptr)
    {
        m_CountryFilterButton->value(0);
        m_CountryChoice->deactivate();
    }
    m_TypeFilterButton->value(0);
    m_TypeChoice->deactivate();
    clearFilters();
}

void C_MeteoStationSelectorIhm::updateFilters()
{
    // Runs first, so that the country filter is added to what the base leaves in m_Filters.
    C_GenericSelectorIhmBase<C_MeteoStationIhm, C_MeteoStation>::updateFilters();
    if (m_CountryFilterButton->value())
    {
        m_CountryChoice->activate();
        const int item = m_CountryChoice->value();
        const std::vector<std::string>& countries = C_Country::getCountryNamesList();
        // With no country selected no filter is added. The name is turned into a code, so the
        // comparison does not depend on the language of the list.
        if (item >= 0 && item < static_cast<int>(countries.size()))
            m_Filters.push_back(new C_ObjectCountryFilter<C_MeteoStation>(C_Country::getCodeFromName(countries[item])));
    }
    else
    {
        m_CountryChoice->deactivate();
    }
    fillBrowser();
}

void C_MeteoStationSelectorIhm::onCountryFilterChange()
{
    UserDialogs::runCommand([this] { updateFilters(); });
}
