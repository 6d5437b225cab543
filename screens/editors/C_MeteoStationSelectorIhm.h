#pragma once
// The meteo station page: every station of the user database and of the
// station bundles, filtered by type and by country, with the station editor
// below the list. The page's own callback runs when a station is selected or
// created.

#include "screens/editors/C_MeteoStationIhm.h"
#include "screens/generic/C_GenericSelectorIhmBase.h"

#include "model/solar/C_MeteoStation.h"

class C_MeteoStationSelectorIhm : public C_GenericSelectorIhmBase<C_MeteoStationIhm, C_MeteoStation>
{
public:
    C_MeteoStationSelectorIhm();
    ~C_MeteoStationSelectorIhm() override;

    void setLabels() override;
    void resetFilters() override;
    void updateFilters() override;

    Widget<Fl_Choice>* m_CountryChoice;
    Widget<Fl_Check_Button>* m_CountryFilterButton;

    // Reached by the tests of the page.
    Widget<Fl_Check_Button>* typeFilterButton() const { return m_TypeFilterButton; }
    Widget<Fl_Choice>* typeChoice() const { return m_TypeChoice; }
    Widget<Fl_Group>* filtersGroup() const { return m_FiltersGroup; }
    Widget<Fl_Button>* newObjectButton() const { return m_NewObjectButton; }
    Widget<Fl_Button>* lockButton() const { return m_LockButton; }
    const std::vector<C_MeteoStation*>& stations() const { return m_Objects; }

private:
    void onCountryFilterChange();
};
