#pragma once
// Apparent semidiameters (Meeus, "Astronomical Algorithms" 2nd ed. 1998, ch. 55).

class CAADiameters
{
public:
    // Semidiameter of the Sun in arc-seconds at a distance in astronomical units:
    // 959.63" at 1 AU (Meeus 1998, ch. 55).
    static double SunSemidiameterA(double Delta);
};
