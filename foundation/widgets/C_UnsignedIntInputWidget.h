#pragma once
// A labelled field for a whole number not below 0 shown in a fixed layout: a
// number field (C_NumberInputWidget) whose value is an unsigned int, shown
// through its display format ("%|1$d|"). A fraction typed is refused as
// "must be a whole number".

#include "foundation/widgets/C_NumberInputWidget.h"

#include <string>

class C_UnsignedIntInputWidget : public C_NumberInputWidget
{
public:
    // x and y are relative to the origin of the group being built. maxDigits
    // is the width of the format's text.
    C_UnsignedIntInputWidget(int x, int y, int w, int h, const char* label, unsigned int maxValue,
                             unsigned int maxDigits, const std::string& format);

    // Shows value in the display format, dropping any text being typed; fires no callback.
    void setValue(unsigned int value) { showNumber(value); }
    // The value held: the last number kept, not the text being typed; 0 for
    // an empty field or a negative number, the largest unsigned int beyond it.
    unsigned int getValue() const;
};
