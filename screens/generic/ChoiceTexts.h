#pragma once
// Choices whose items are label texts: filled once, renamed after a language
// change without losing the item chosen.

#include "screens/generic/ProgramWidgets.h"

#include <string>
#include <vector>

namespace ChoiceTexts
{
// Gives the first texts.size() items of the choice these texts (Latin-1), in
// order; the chosen item stays chosen. Items the choice lacks are added.
void relabel(Widget<Fl_Choice>& choice, const std::vector<std::string>& texts);
} // namespace ChoiceTexts
