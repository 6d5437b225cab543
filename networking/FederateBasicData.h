#pragma once
// Payload of the FEDERATE_BASIC_DATA message: the federate's name and the
// dotted IPv4 address of its host.

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>

#include <string>

struct FederateBasicData
{
    std::string m_FederateName;
    std::string m_HostAddress;

    bool operator==(const FederateBasicData& other) const
    {
        return m_FederateName == other.m_FederateName && m_HostAddress == other.m_HostAddress;
    }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar& boost::serialization::make_nvp("m_FederateName", m_FederateName);
        ar& boost::serialization::make_nvp("m_HostAddress", m_HostAddress);
    }
};
