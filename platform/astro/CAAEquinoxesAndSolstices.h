#pragma once
// Instants of the solstices (Meeus, "Astronomical Algorithms" 2nd ed. 1998, ch. 27):
// the mean instant of table 27.A (years -1000 to 1000) or 27.B (1000 to 3000),
// corrected by the 24 periodic terms of table 27.C. Julian Ephemeris Days (dynamical time).

class CAAEquinoxesAndSolstices
{
public:
    // The June solstice of a year.
    static double SummerSolstice(long Year);
    // The December solstice of a year.
    static double WinterSolstice(long Year);
};
