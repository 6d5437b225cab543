#pragma once
// What the validity lights of the results page count: the fields of a group
// that pass one of C_PVField's checks and produce something. A field that
// produces nothing (FieldSizing::fieldProducesNothing: no module in series, no
// string, a module that gives no power) is not a sound field, whatever its
// checks say: a string that carries no power passes the voltage and current
// checks without being sound.

class C_PVField;
class C_PVFieldsGroup;

namespace ValidityCounts
{
// The fields of the group (bound to its project) that produce something and
// pass `check`.
unsigned int soundFields(const C_PVFieldsGroup& group, bool (C_PVField::*check)() const);
} // namespace ValidityCounts
