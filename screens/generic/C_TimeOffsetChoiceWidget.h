#pragma once
// The time offset choice of the station and site editors: 27 whole-hour items
// from UTC -12 to UTC +14, "UTC +1" chosen at construction.
//
// A stored offset is shown by the item of its whole hours (5.5 shows "UTC +5")
// and is written back only when the user picks another item, so that a half-
// or quarter-hour offset survives every other edit; with no item chosen
// nothing is written.

#include "screens/generic/ProgramWidgets.h"

#include <string>

class C_TimeOffsetChoiceWidget : public Widget<Fl_Choice>
{
public:
    static constexpr int FIRST_OFFSET = -12; // hours of the first item
    static constexpr int OFFSET_COUNT = 27;  // -12 ... +14
    static constexpr int ITEM_AT_START = 13; // UTC +1

    C_TimeOffsetChoiceWidget(int x, int y, int w, int h);

    // Text of the item of a whole number of hours: "UTC " and the signed
    // hours, "UTC " alone for 0.
    static std::string offsetText(int hours);

    // Chooses the item of the offset's whole hours (truncated toward zero),
    // or no item when the offset has none; remembers what it showed.
    void showOffset(double offset);
    // True, with the chosen item's offset, when the user chose an item other
    // than the one showOffset showed; false otherwise (nothing to write).
    bool changedOffset(double& offset) const;

private:
    int m_ShownItem;
};
