/*
 * Narrows the number field to unsigned int, limiting the held value to that range when it is read.
 */
#include "foundation/widgets/C_UnsignedIntInputWidget.h"

#include <limits>

C_UnsignedIntInputWidget::C_UnsignedIntInputWidget(int x, int y, int w, int h, const char* label,
                                                   unsigned int maxValue, unsigned int /*maxDigits*/,
                                                   const std::string& format)
    : C_NumberInputWidget(x, y, w, h, label, maxValue, format, true)
{
}

unsigned int C_UnsignedIntInputWidget::getValue() const
{
    const double value = heldNumber();
    // Written as a negation so that not-a-number, the value of an empty field, also gives 0.
    if (!(value >= 0.0))
        return 0;
    // Tested before the cast, since converting a double beyond the target type's range is
    // undefined.
    if (value >= static_cast<double>(std::numeric_limits<unsigned int>::max()))
        return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(value);
}
