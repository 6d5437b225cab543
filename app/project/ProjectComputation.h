#pragma once
// What the project screen computes of its project, on every change and for a
// project read from a file: the links among the project's members, the sun
// transits and the solar resource of its site, the production of every field
// and the economic results. No window is involved.

class C_PVProject;
class C_PVSite;

namespace ProjectComputation
{
// Whether the twelve sun transits of the site were computed at its place: they
// depend on the place only, and are computed again when one of them was
// computed elsewhere or not at all.
bool sunTransitsAreCurrent(const C_PVSite& site);

// The site's sun transits (unless current), then the station and the site
// linked to each other: the site computes its solar resource from the station.
void computeSiteAndStation(C_PVProject& project);

// The field group bound to the project and to its site, then every field's
// production computed.
void computeProduction(C_PVProject& project);

// Everything the project screen shows of a project read from a file, in the
// screen's order: the economic parameters and the needs linked to the field
// group, the site and the station, every field's production, the needs of
// each month and the economic results. Throws what the model throws: a
// project that passes has nothing left that the screen could fail on.
void computeLoadedProject(C_PVProject& project);
} // namespace ProjectComputation
