#pragma once
// Checks on a computed production that hold for every installation.

class C_PVFieldsGroup;

namespace TestSupport
{
// Counts, as test failures, every month x hour power of every field and of
// the group (delivered, DC and storage-weighted) and every monthly energy that
// is below zero: an installation never takes energy from the grid to produce.
// Returns the number of such values.
int expectNoNegativeProduction(const C_PVFieldsGroup& group);
} // namespace TestSupport
