/*
 * Passes place, label, limit and format on to C_NumberInputWidget; the character and digit counts
 * play no part in the result.
 */
#include "foundation/widgets/C_FloatInputWidget.h"

C_FloatInputWidget::C_FloatInputWidget(int x, int y, int w, int h, const char* label, double maxValue,
                                       unsigned int /*nbChars*/, unsigned int /*maxIntegerDigits*/,
                                       const std::string& format, unsigned int /*nbIntegerDigits*/)
    : C_NumberInputWidget(x, y, w, h, label, maxValue, format, false)
{
}
