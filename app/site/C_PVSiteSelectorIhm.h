#pragma once
// The site page of the project screen: every site of the user database and
// of the site bundles, unfiltered, with the site editor below the list. The
// page's own callback runs when a site is selected or created.

#include "app/site/C_PVSiteIhm.h"
#include "screens/generic/C_GenericSelectorIhmBase.h"

#include "model/solar/C_PVSite.h"

#include <vector>

class C_PVSiteSelectorIhm : public C_GenericSelectorIhmBase<C_PVSiteIhm, C_PVSite>
{
public:
    C_PVSiteSelectorIhm();
    ~C_PVSiteSelectorIhm() override;

    // Reached by the tests of the page.
    Widget<Fl_Check_Button>* typeFilterButton() const { return m_TypeFilterButton; }
    Widget<Fl_Choice>* typeChoice() const { return m_TypeChoice; }
    Widget<Fl_Check_Button>* manufacturerFilterButton() const { return m_ManufacturerFilterButton; }
    Widget<Fl_Choice>* manufacturerChoice() const { return m_ManufacturerChoice; }
    Widget<Fl_Group>* filtersGroup() const { return m_FiltersGroup; }
    Widget<Fl_Button>* newObjectButton() const { return m_NewObjectButton; }
    Widget<Fl_Button>* lockButton() const { return m_LockButton; }
    const std::vector<C_PVSite*>& sites() const { return m_Objects; }
    C_PVSite* editedSite() const { return m_EditedObject; }
};
