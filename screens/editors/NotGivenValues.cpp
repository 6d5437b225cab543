#include "screens/editors/NotGivenValues.h"

#include <cstring>

namespace NotGivenValues
{
using ValueRanges::NOT_GIVEN;

void show(Fl_Value_Input& input, double stored, double shownScale)
{
    // Not given whatever the scale: the value an empty field stands for.
    const bool given = ValueRanges::isGiven(stored);
    input.value(given ? stored * shownScale : NOT_GIVEN);
    if (!given)
        input.input.value("");
}

double written(const Fl_Value_Input& input, double shownScale)
{
    const char* text = input.input.value();
    if (text == nullptr || text[std::strspn(text, " \t")] == '\0')
        return NOT_GIVEN;
    return input.value() / shownScale;
}
} // namespace NotGivenValues
