#pragma once
// What the far-horizon mask editor shows: the values of its azimuth and
// elevation sliders (degrees) and the far-horizon mask being edited, azimuth
// (degrees) to elevation (degrees), in the form of the site's mask data.

#include <map>

class C_HorizonMaskData
{
public:
    C_HorizonMaskData();

    double m_Azimuth;
    double m_Elevation; // the slider spans -10 to 90
    std::map<double, double> m_MaskData;
};
