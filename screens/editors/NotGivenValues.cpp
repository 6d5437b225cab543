#include "screens/editors/NotGivenValues.h"

#include <cstring>

namespace NotGivenValues
{
void show(Fl_Value_Input& input, double stored, double shownScale)
{
    // Not given whatever the scale: the value an empty field stands for.
    input.value(stored == NOT_GIVEN ? NOT_GIVEN : stored * shownScale);
    if (stored == NOT_GIVEN)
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
