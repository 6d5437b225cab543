/*
 * Takes one year's loss from the module's guarantee and compares the field's own ageing with it.
 */
#include "app/fields/AutomaticAgeing.h"

#include "foundation/widgets/NumericText.h"
#include "model/pv/C_PVField.h"

#include <cmath>

namespace AutomaticAgeing
{
std::optional<double> guaranteed(const C_PVField& field)
{
    const double ageing = field.getPVModule().getGuaranteedPerformanceDecrease(1.0);
    if (!std::isfinite(ageing))
        return std::nullopt;
    return ageing;
}

bool opensTicked(const C_PVField& field)
{
    const std::optional<double> ageing = guaranteed(field);
    // Without a finite guaranteed figure the answer is false, and the figure is not read.
    return ageing && NumericText::sameValue(field.getPerYearModulePerformanceDecreaseCoefficient(), *ageing);
}
} // namespace AutomaticAgeing
