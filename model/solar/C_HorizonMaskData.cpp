#include "model/solar/C_HorizonMaskData.h"

// The filler sets the two angles; they start at 0 so that a record copied
// before being filled never carries indeterminate values.
C_HorizonMaskData::C_HorizonMaskData() : m_Azimuth(0.0), m_Elevation(0.0) {}
