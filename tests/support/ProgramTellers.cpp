#include "ProgramTellers.h"

#include "catalogue/ValueRanges.h"
#include "screens/generic/TypedRanges.h"

namespace TestSupport
{
void ProgramTellers::SetUp()
{
    // The rule of any value installs them, once for the process.
    static const C_ValueField percent{ValueRanges::PERCENT, "ValueRanges.xml", "LABEL_TYPE", 1.0};
    TypedRanges::rule(percent);
}
} // namespace TestSupport
