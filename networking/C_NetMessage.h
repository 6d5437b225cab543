#pragma once
// Base of the federation net messages: a header of three unsigned numbers.
// A connection writes and reads messages as polymorphic pointers to this class
// through the portable binary archive; the concrete class of a record is found
// by its export key (NetMessages.h).

#include <boost/serialization/assume_abstract.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/tracking.hpp>

#include <cstdint>
#include <string>

class C_NetMessage
{
public:
    C_NetMessage();
    C_NetMessage(const C_NetMessage&) = default;
    C_NetMessage& operator=(const C_NetMessage&) = default;
    virtual ~C_NetMessage();

    // A new heap copy of the message's concrete class; the caller owns it.
    virtual C_NetMessage* clone() const = 0;
    // The name of the message kind ("SET_FEDERATE_ID", ...).
    virtual const std::string& getName() const = 0;

    // Number of the message among those its client connection has written.
    std::uint32_t m_MessageNumber;
    // Federate id of the sender.
    std::uint32_t m_SenderId;
    // Message type id, 0 to 10.
    std::uint32_t m_TypeId;

    // Header order on the wire: type id, number, sender.
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar& boost::serialization::make_nvp("m_TypeId", m_TypeId);
        ar& boost::serialization::make_nvp("m_MessageNumber", m_MessageNumber);
        ar& boost::serialization::make_nvp("m_SenderId", m_SenderId);
    }
};

BOOST_SERIALIZATION_ASSUME_ABSTRACT(C_NetMessage)
BOOST_CLASS_TRACKING(C_NetMessage, boost::serialization::track_never)
