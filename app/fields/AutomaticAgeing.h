#pragma once
// The yearly ageing of a field's modules that the field editor's "Auto" box
// computes from the module's guarantee, and whether a field opens with that
// box ticked. The project file holds the field's ageing, not the box: a field
// whose ageing is the one its module's guarantee gives opens ticked (the
// ageing goes on following the guarantee); any other ageing was typed by the
// designer and opens unticked, kept as it is.

#include <optional>

class C_PVField;

namespace AutomaticAgeing
{
// The loss of one year that the guarantee of the field's module implies
// (C_PVModule::getGuaranteedPerformanceDecrease for one year); none when the
// guarantee gives no finite figure (a guarantee not given).
std::optional<double> guaranteed(const C_PVField& field);

// Whether the field's ageing is the guaranteed one, within the tolerance of a
// figure kept (NumericText::sameValue): its Auto box then opens ticked.
bool opensTicked(const C_PVField& field);
} // namespace AutomaticAgeing
