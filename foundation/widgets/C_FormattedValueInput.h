#pragma once
// A value field (the one mechanism of every value field, ValueInputWidget)
// that shows its value through a display format of its own: a boost format
// string with one argument ("%|1$.1f|" shows 12 as 12.0, "%|1$02d|" shows
// 7 minutes of arc as 07). A whole field holds a count (setWhole: a fraction
// typed is refused) and gives the format the value as a whole number; a
// decimal value holding more decimals than the format shows is shown with
// them all (NumericText::shown), never rounded to the format.

#include "foundation/widgets/Widget.h"

#include <boost/format.hpp>

#include <string>

class C_FormattedValueInput : public Widget<Fl_Value_Input>
{
public:
    C_FormattedValueInput(int x, int y, int w, int h, const std::string& format, bool whole);

    // The text shown for the value held.
    int format(char* buffer) override;

    // The widest text the field shows for a value of its range: the format's
    // texts of its bounds, and the texts with the format's decimals and every
    // decimal more a value may need.
    std::string widestText() const override;

private:
    // The text of value in the display format.
    std::string formatted(double value) const;
    // The decimals the display format gives a value.
    int formatDecimals() const;

    mutable boost::format m_Format;
    bool m_Whole;
};
