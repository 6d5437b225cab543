#pragma once
// One position of the Sun seen from a place: the instant, the azimuth, the apparent
// elevation, the Earth-Sun distance and the apparent semidiameter.

class C_SunPositionElement
{
public:
    // Strict orderings of positions by one field.
    struct DateComparator
    {
        bool operator()(const C_SunPositionElement& a, const C_SunPositionElement& b) const;
    };
    struct AzimuthComparator
    {
        bool operator()(const C_SunPositionElement& a, const C_SunPositionElement& b) const;
    };
    struct ElevationComparator
    {
        bool operator()(const C_SunPositionElement& a, const C_SunPositionElement& b) const;
    };
    static const DateComparator m_DateComparator;
    static const AzimuthComparator m_AzimuthComparator;
    static const ElevationComparator m_ElevationComparator;

    double m_Date = 0.0;         // Julian day
    double m_Azimuth = 0.0;      // radians, from the north towards the east, in [0, 2 pi)
    double m_Elevation = 0.0;    // radians, true altitude plus refraction; negative below the horizon
    double m_RadiusVector = 0.0; // astronomical units
    double m_SemiDiameter = 0.0; // radians
};
