#pragma once
// The eleven federation net messages, their type ids and export keys. The
// keys are registered when the library is loaded (NetMessages.cpp).

#include "networking/C_GenericNetMessage.h"
#include "networking/FederateBasicData.h"
#include "networking/KinematicData.h"

#include <boost/serialization/export.hpp>

#include <cstddef>
#include <vector>

typedef C_GenericNetMessage<0, unsigned int> C_SetFederateIdMsg;
typedef C_GenericNetMessage<1, double> C_TickFederateMsg;
typedef C_GenericNetMessage<2, unsigned int> C_KillFederateMsg;
typedef C_GenericNetMessage<3, FederateBasicData> C_FederateBasicDataMsg;
typedef C_GenericNetMessage<4, KinematicData> C_KinematicDataMsg;
typedef C_GenericNetMessage<5, double> C_PingRequestMsg;
typedef C_GenericNetMessage<6, unsigned int> C_PingAcknowledgmentMsg;
typedef C_GenericNetMessage<7, unsigned int> C_TickCompletedMsg;
typedef C_GenericNetMessage<8, unsigned int> C_LeavingFederationMsg;
typedef C_GenericNetMessage<9, std::vector<unsigned int>> C_SubscriptionsMsg;
typedef C_GenericNetMessage<10, std::vector<unsigned int>> C_UnsubscriptionsMsg;

enum NetMessageType : unsigned int
{
    SET_FEDERATE_ID = 0,
    TICK_FEDERATE = 1,
    KILL_FEDERATE = 2,
    FEDERATE_BASIC_DATA = 3,
    FEDERATE_KINEMATIC_DATA = 4,
    PING_REQUEST = 5,
    PING_ACKNOWLEGDMENT = 6,
    TICK_COMPLETED = 7,
    LEAVING_FEDERATION = 8,
    MESSAGE_SUBSCRIPTIONS = 9,
    MESSAGE_UNSUBSCRIPTIONS = 10
};

// Type ids 0 to NET_MESSAGE_TYPES - 1 are the message kinds; no other id
// names a message.
const unsigned int NET_MESSAGE_TYPES = MESSAGE_UNSUBSCRIPTIONS + 1;
inline bool isNetMessageType(unsigned int typeId) { return typeId < NET_MESSAGE_TYPES; }

// The memory a message holds: its object and what its payload allocates.
std::size_t netMessageFootprint(const C_NetMessage& message);

BOOST_CLASS_EXPORT_KEY2(C_SetFederateIdMsg, "C_SetFederateIdMsg")
BOOST_CLASS_EXPORT_KEY2(C_TickFederateMsg, "C_TickFederateMsg")
BOOST_CLASS_EXPORT_KEY2(C_KillFederateMsg, "C_KillFederateMsg")
BOOST_CLASS_EXPORT_KEY2(C_FederateBasicDataMsg, "C_FederateBasicDataMsg")
BOOST_CLASS_EXPORT_KEY2(C_KinematicDataMsg, "C_KinematicDataMsg")
BOOST_CLASS_EXPORT_KEY2(C_PingRequestMsg, "C_PingRequestMsg")
BOOST_CLASS_EXPORT_KEY2(C_PingAcknowledgmentMsg, "C_PingAcknowledgmentMsg")
BOOST_CLASS_EXPORT_KEY2(C_TickCompletedMsg, "C_TickCompletedMsg")
BOOST_CLASS_EXPORT_KEY2(C_LeavingFederationMsg, "C_LeavingFederationMsg")
BOOST_CLASS_EXPORT_KEY2(C_SubscriptionsMsg, "C_SubscriptionsMsg")
BOOST_CLASS_EXPORT_KEY2(C_UnsubscriptionsMsg, "C_UnsubscriptionsMsg")
