/*
 * Maps whole-hour offsets to menu items by their distance from FIRST_OFFSET, and keeps the item
 * last shown so that changedOffset() can tell a new pick from the one showOffset() made.
 */
#include "screens/generic/C_TimeOffsetChoiceWidget.h"

#include <cmath>
#include <cstdio>

C_TimeOffsetChoiceWidget::C_TimeOffsetChoiceWidget(int x, int y, int w, int h)
    : Widget<Fl_Choice>(x, y, w, h), m_ShownItem(-1)
{
    for (int hours = FIRST_OFFSET; hours < FIRST_OFFSET + OFFSET_COUNT; ++hours)
        addItem(offsetText(hours));
    value(ITEM_AT_START);
}

std::string C_TimeOffsetChoiceWidget::offsetText(int hours)
{
    if (hours == 0)
        return "UTC ";
    char text[16];
    std::snprintf(text, sizeof text, "UTC %+d", hours);
    return text;
}

void C_TimeOffsetChoiceWidget::showOffset(double offset)
{
    // Far-off or non-finite offsets have no item; the test keeps the
    // conversion to int defined.
    const int item = std::isfinite(offset) && std::fabs(offset) < 100.0
                         ? static_cast<int>(std::trunc(offset)) - FIRST_OFFSET
                         : -1;
    // 5.5 truncates to 5 and gives item 17; 15 gives 27, one past the last item.
    if (item >= 0 && item < OFFSET_COUNT)
    {
        value(item);
        m_ShownItem = item;
    }
    else
    {
        // The cast selects the pointer overload; with no item chosen, value() is -1, which
        // changedOffset() rejects.
        value(static_cast<const Fl_Menu_Item*>(nullptr));
        m_ShownItem = -1;
    }
}

bool C_TimeOffsetChoiceWidget::changedOffset(double& offset) const
{
    const int item = value();
    if (item < 0 || item >= OFFSET_COUNT || item == m_ShownItem)
        return false;
    offset = static_cast<double>(item + FIRST_OFFSET);
    return true;
}
