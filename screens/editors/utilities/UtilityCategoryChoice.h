#pragma once
// The category choice of the two database utility windows: refilled with the
// category names of the current language, keeping the category chosen.

#include "foundation/I_StringsLocalizer.h"

#include <string>

namespace UtilityWindows
{
template <class TChoice, size_t N>
void refillCategoryChoice(TChoice& choice, const char* const (&keys)[N], const I_StringsLocalizer& texts)
{
    const int chosen = choice.value();
    choice.clear();
    for (const char* key : keys)
        choice.addItem(texts.getString(key));
    if (chosen >= 0)
        choice.value(chosen);
}
} // namespace UtilityWindows
