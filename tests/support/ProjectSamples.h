#pragma once
// A complete sample project, as a PV designer would describe it: a client, a
// site near Grenoble with a far-horizon mask and its twelve sun transits, a
// station fed by the oceanic climate's default series, PV fields of real modules and
// inverters on a roof, electrical needs and economics; linked and computed as
// the project screen does on every change.

#include <memory>

class C_Battery;
class C_PVProject;

namespace TestSupport
{
// The project with `fieldsCount` fields (each its own module count, tracking
// and layout), its production and economics computed. Needs localisation
// started and the default Earth model alive.
std::unique_ptr<C_PVProject> makeSampleProject(unsigned int fieldsCount);

// What the project screen does on every change: link the members, compute the
// site's sun transits and every field's production.
void recomputeProject(C_PVProject& project);

// A 12 V, 230 Ah gel battery as catalogues list them, for stand-alone fields.
C_Battery gelBattery();
} // namespace TestSupport
