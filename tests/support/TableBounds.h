#pragma once
// The bounds that a widget setting a value of the one table of values
// (catalogue/ValueFields.h) must have: the range of the value's entry, in the
// unit its editor shows (stored x shown scale).

#include "catalogue/ValueRanges.h"

#include <FL/Fl_Valuator.H>
#include <gtest/gtest.h>

namespace TestSupport
{
inline void expectTableBounds(const Fl_Valuator& valuator, const C_ValueField& value)
{
    EXPECT_DOUBLE_EQ(valuator.minimum(), value.m_Range.m_Low * value.m_ShownScale) << value.m_LabelKey;
    EXPECT_DOUBLE_EQ(valuator.maximum(), value.m_Range.m_High * value.m_ShownScale) << value.m_LabelKey;
}
} // namespace TestSupport
