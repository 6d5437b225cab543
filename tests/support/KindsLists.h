#pragma once
// The lists of type and manufacturer names of every kind of object, which a
// kind reads from the current language's folder on its first need and a
// language change reads again.

#include "catalogue/CatalogueLists.h"

#include <string>
#include <vector>

namespace TestSupport
{
struct C_KindList
{
    std::string m_FileName; // "ModulesTypesList.xml"
    const char* m_Element;  // "types_list" or "manufacturers_list"
    CatalogueLists::NameIdList* m_List;
};

// Every kind's two lists.
const std::vector<C_KindList>& kindsLists();

// Keeps every kind's lists as they are and puts them back when destroyed,
// however the scope is left: a test that reads them in a language folder of
// its own, or while the localizer has no folder, leaves them as it found them.
class C_ListsAsFound
{
public:
    C_ListsAsFound();
    ~C_ListsAsFound();
    C_ListsAsFound(const C_ListsAsFound&) = delete;
    C_ListsAsFound& operator=(const C_ListsAsFound&) = delete;

private:
    std::vector<CatalogueLists::NameIdList> m_Found;
};
} // namespace TestSupport
