/*
 * Compares Sun positions by a single field, so two positions that agree in it count as equivalent
 * whatever their other fields hold. The comparators have no state, so one shared constant of each
 * kind is enough.
 */
#include "geodesy/C_SunPositionElement.h"

const C_SunPositionElement::DateComparator C_SunPositionElement::m_DateComparator{};
const C_SunPositionElement::AzimuthComparator C_SunPositionElement::m_AzimuthComparator{};
const C_SunPositionElement::ElevationComparator C_SunPositionElement::m_ElevationComparator{};

bool C_SunPositionElement::DateComparator::operator()(const C_SunPositionElement& a,
                                                      const C_SunPositionElement& b) const
{
    return a.m_Date < b.m_Date;
}

bool C_SunPositionElement::AzimuthComparator::operator()(const C_SunPositionElement& a,
                                                         const C_SunPositionElement& b) const
{
    // Plain numeric order, not circular: 6.2 sorts after 0.1 although both lie close to north.
    return a.m_Azimuth < b.m_Azimuth;
}

bool C_SunPositionElement::ElevationComparator::operator()(const C_SunPositionElement& a,
                                                           const C_SunPositionElement& b) const
{
    return a.m_Elevation < b.m_Elevation;
}
