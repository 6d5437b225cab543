#pragma once
// The choices that offer a catalogue kind's types or manufacturers: one item
// per name of the list, the name's id in the item's user data.

#include "catalogue/CatalogueLists.h"
#include "screens/generic/ProgramWidgets.h"

namespace CatalogueChoices
{
// Fills the choice with the list's names in the list's order. The id chosen
// before stays chosen when the list still holds it (a language change renames
// the items, not the choice); otherwise the first item is chosen.
void fill(Widget<Fl_Choice>& choice, const CatalogueLists::NameIdList& list);

// The id of the chosen item; false when nothing is chosen.
bool chosenId(const Fl_Choice& choice, unsigned int& id);
} // namespace CatalogueChoices
