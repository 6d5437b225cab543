/*
 * Sets a button's value only when it differs from the wanted state.
 */
#include "screens/generic/TickBoxes.h"

#include <FL/Fl_Button.H>

namespace TickBoxes
{
void show(Fl_Button& box, bool ticked)
{
    const char shown = ticked ? 1 : 0;
    if (box.value() != shown)
        box.value(shown);
}
} // namespace TickBoxes
