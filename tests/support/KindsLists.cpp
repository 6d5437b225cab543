/*
 * Builds one table that ties each kind's type list and manufacturer list to its file name and XML
 * element, and uses it to save and restore those lists around a test. The table is made once and
 * keeps its order, so the saved copies are matched to their lists by index alone.
 */
#include "KindsLists.h"

#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_ElectricalDevice.h"
#include "model/pv/C_ElectricalDeviceUsageProfile.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVField.h"
#include "model/pv/C_PVFieldsGroup.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/C_PowerNeedsScenario.h"
#include "model/pv/C_Regulator.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"

namespace TestSupport
{
namespace
{
template <class Kind>
void addListsOf(std::vector<C_KindList>& lists)
{
    const std::string& collection = C_GenericDatabaseObject<Kind>::ms_CollectionName;
    lists.push_back({collection + "TypesList.xml", "types_list", &C_GenericDatabaseObject<Kind>::ms_TypesList});
    lists.push_back({collection + "ManufacturersList.xml", "manufacturers_list",
                     &C_GenericDatabaseObject<Kind>::ms_ManufacturersList});
}

template <class... Kinds>
std::vector<C_KindList> listsOf()
{
    // The comma fold runs left to right, so the entries follow the order of the template
    // arguments, two per kind: types first, then manufacturers.
    std::vector<C_KindList> lists;
    (addListsOf<Kinds>(lists), ...);
    return lists;
}
} // namespace

const std::vector<C_KindList>& kindsLists()
{
    static const std::vector<C_KindList> all =
        listsOf<C_PVModule, C_Inverter, C_Battery, C_Regulator, C_HVConverter, C_EconomicParameters, C_PVField,
                C_PVFieldsGroup, C_PVProject, C_PowerNeedsScenario, C_ElectricalDevice, C_ElectricalDeviceUsageProfile,
                C_MeteoStation, C_PVSite>();
    return all;
}

C_ListsAsFound::C_ListsAsFound()
{
    // Copies the names themselves, since the table holds only pointers to lists that the test may
    // change.
    for (const C_KindList& kind : kindsLists())
        m_Found.push_back(*kind.m_List);
}

C_ListsAsFound::~C_ListsAsFound()
{
    // The swap hands what the test left in a list to m_Found, which is destroyed right after.
    for (std::size_t i = 0; i < m_Found.size(); ++i)
        kindsLists()[i].m_List->swap(m_Found[i]);
}
} // namespace TestSupport
