#pragma once
// Set-up shared by the benchmarks.

class C_MeteoStation;

namespace BenchSupport
{
// Localisation as the program starts it ("../Data" from build/bench), with the
// preferences in a private home folder, so that the catalogue kinds find their
// lists without touching the user's files.
void prepareLanguage();

// The climate type's code and default monthly series, as the station editor sets them.
void fillStationFromClimate(C_MeteoStation& station, unsigned int climate, bool southern);
} // namespace BenchSupport
