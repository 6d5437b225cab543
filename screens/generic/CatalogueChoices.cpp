/*
 * Rebuilds a choice from name and id pairs, with each id held as an integer in the item's user
 * data pointer, so nothing is allocated for it. The old id is matched against the new items by
 * that same pointer value.
 */
#include "screens/generic/CatalogueChoices.h"

#include <cstdint>

namespace CatalogueChoices
{
namespace
{
void* asUserData(unsigned int id)
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}
} // namespace

bool chosenId(const Fl_Choice& choice, unsigned int& id)
{
    const Fl_Menu_Item* item = choice.mvalue();
    if (item == nullptr)
        return false;
    id = static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(item->user_data()));
    return true;
}

void fill(Widget<Fl_Choice>& choice, const CatalogueLists::NameIdList& list)
{
    unsigned int previous = 0;
    // Read before clear(), which discards the items holding the ids.
    const bool hadChoice = chosenId(choice, previous);
    choice.clear();
    for (const auto& entry : list)
        choice.addItem(entry.first, 0, nullptr, asUserData(entry.second));
    if (list.empty())
        return;
    // Item 0 stays chosen if the search below finds no item with the old id.
    choice.value(0);
    if (!hadChoice)
        return;
    // By the menu's own items: a name holding "/" makes a submenu, so item
    // positions need not follow the list's.
    for (int i = 0; i < choice.size(); ++i)
    {
        const Fl_Menu_Item& item = choice.menu()[i];
        if (item.text != nullptr && item.submenu() == 0 && item.user_data() == asUserData(previous))
        {
            choice.value(i);
            return;
        }
    }
}
} // namespace CatalogueChoices
