// Registers the export keys of the eleven net messages with the portable
// binary archives when the library is loaded, before any connection exists.

#include "foundation/portable_binary_iarchive.h"
#include "foundation/portable_binary_oarchive.h"
#include "networking/NetMessages.h"

// Returns a reference to a static string, so the result stays valid after the call; an id of 11 or
// more gives the empty string instead of an index past the table.
const std::string& netMessageName(unsigned int typeId)
{
    // The position is the type id, so the order must follow NetMessageType: id 7 gives
    // TICK_COMPLETED. The assertion below checks the count, not the order.
    static const std::string names[] = {"SET_FEDERATE_ID",     "TICK_FEDERATE",         "KILL_FEDERATE",
                                        "FEDERATE_BASIC_DATA", "FEDERATE_KINEMATIC_DATA", "PING_REQUEST",
                                        "PING_ACKNOWLEGDMENT", "TICK_COMPLETED",        "LEAVING_FEDERATION",
                                        "MESSAGE_SUBSCRIPTIONS", "MESSAGE_UNSUBSCRIPTIONS"};
    static_assert(sizeof(names) / sizeof(names[0]) == NET_MESSAGE_TYPES, "one name per message type");
    static const std::string none;
    return isNetMessageType(typeId) ? names[typeId] : none;
}

std::size_t netMessageFootprint(const C_NetMessage& message)
{
    // Capacity is counted rather than length, because a string keeps its reserved memory even when
    // unused.
    if (const auto* names = dynamic_cast<const C_FederateBasicDataMsg*>(&message))
        return sizeof *names + names->m_Data.m_FederateName.capacity() + names->m_Data.m_HostAddress.capacity();
    // Testing for the payload type covers ids 9 and 10 with one cast. With 4-byte integers, a
    // capacity of 8 adds 32 bytes.
    if (const auto* list = dynamic_cast<const C_BaseNetMessage<std::vector<unsigned int>>*>(&message))
        return sizeof *list + list->m_Data.capacity() * sizeof(unsigned int);
    // The other kinds hold a fixed payload; the kinematic one is the largest.
    return sizeof(C_KinematicDataMsg);
}

// These lines need the archive headers included above, since registration covers the archives
// known at this point. A new message kind needs a line here and its key in the header.
BOOST_CLASS_EXPORT_IMPLEMENT(C_SetFederateIdMsg)
BOOST_CLASS_EXPORT_IMPLEMENT(C_TickFederateMsg)
BOOST_CLASS_EXPORT_IMPLEMENT(C_KillFederateMsg)
BOOST_CLASS_EXPORT_IMPLEMENT(C_FederateBasicDataMsg)
BOOST_CLASS_EXPORT_IMPLEMENT(C_KinematicDataMsg)
BOOST_CLASS_EXPORT_IMPLEMENT(C_PingRequestMsg)
BOOST_CLASS_EXPORT_IMPLEMENT(C_PingAcknowledgmentMsg)
BOOST_CLASS_EXPORT_IMPLEMENT(C_TickCompletedMsg)
BOOST_CLASS_EXPORT_IMPLEMENT(C_LeavingFederationMsg)
BOOST_CLASS_EXPORT_IMPLEMENT(C_SubscriptionsMsg)
BOOST_CLASS_EXPORT_IMPLEMENT(C_UnsubscriptionsMsg)
