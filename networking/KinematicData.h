#pragma once
// Payload of the FEDERATE_KINEMATIC_DATA message: 104 bytes of doubles, of
// which only the first, the time, travels on a connection; a received
// message has the other members at zero.

#include <boost/serialization/nvp.hpp>

struct KinematicData
{
    double m_Time = 0.0;
    double m_Position[3] = {0.0, 0.0, 0.0};
    double m_Velocity[3] = {0.0, 0.0, 0.0};
    double m_Acceleration[3] = {0.0, 0.0, 0.0};
    double m_Orientation[3] = {0.0, 0.0, 0.0};

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar& boost::serialization::make_nvp("m_Time", m_Time);
    }
};

static_assert(sizeof(KinematicData) == 104, "a kinematic record is 104 bytes");
