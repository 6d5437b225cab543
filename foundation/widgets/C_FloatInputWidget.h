#pragma once
// A labelled field for a decimal number shown in a fixed layout: a number
// field (C_NumberInputWidget) whose value is a double, shown through its
// display format ("%|1$.1f|" shows 12 as 12.0), with more decimals where
// the value holds more (12.34 shows 12.34).

#include "foundation/widgets/C_NumberInputWidget.h"

#include <string>

class C_FloatInputWidget : public C_NumberInputWidget
{
public:
    // x and y are relative to the origin of the group being built. maxValue
    // is the largest value the field holds; nbChars, maxIntegerDigits and
    // nbIntegerDigits describe the layout of the format's text.
    C_FloatInputWidget(int x, int y, int w, int h, const char* label, double maxValue, unsigned int nbChars,
                       unsigned int maxIntegerDigits, const std::string& format, unsigned int nbIntegerDigits);

    // Shows value in the display format, dropping any text being typed; fires no callback.
    void setValue(double value) { showNumber(value); }
    // The value held: the last number kept, not the text being typed.
    double getValue() const { return heldNumber(); }
};
