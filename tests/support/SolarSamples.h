#pragma once
// Sample solar data shared by the tests.

class C_MeteoStation;

namespace TestSupport
{
// Gives the station the climate type's code and its default monthly series
// (temperature, global, beam, diffuse, sunshine fraction, Linke turbidity,
// wind, rain), shifted by six months for the southern hemisphere, as the
// station editor does.
void fillStationFromClimate(C_MeteoStation& station, unsigned int climate, bool southern);
} // namespace TestSupport
