#include "screens/editors/NotGivenValues.h"

#include <cstring>

namespace NotGivenValues
{
void show(Fl_Value_Input& input, double stored, double shownScale)
{
    input.value(stored * shownScale);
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
