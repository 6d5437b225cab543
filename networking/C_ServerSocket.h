#pragma once
// The federation server: it listens on a TCP port, accepts federates, gives
// each a federate id and a C_SocketToClient connection, keeps per message
// type the federates subscribed to it, and routes every message a federate
// sends to the other subscribers of its type. MESSAGE_SUBSCRIPTIONS and
// MESSAGE_UNSUBSCRIPTIONS are handled by the server itself.
//
// The sender of a message is the federate of the connection it came on: the
// connection stamps that id into the message before routing it, whatever the
// client wrote, so no federate can subscribe, unsubscribe or speak for
// another.
//
// Under load: the listen queue is as long as the system allows and the
// accept thread takes a new connection as soon as one waits. Beyond the
// connection limit, or beyond the limit of connections from one peer
// address, a new connection is closed at once: a crowd from one address
// cannot take the places of the others. A connection that ends is released
// (threads joined, buffers freed) by the accept thread within a fraction of
// a second; after a large drop in the connections held, the freed memory
// goes back to the system, on a thread of its own and at most every few
// seconds. A connection that holds an incomplete record without receiving
// anything for the stall limit, whose record is not whole within the record
// limit of its first byte (a federate sending a byte now and then), or that
// has sent no complete record within the first-record limit of its accept
// (a socket that never sends a byte), is ended. The messages waiting for
// one connection hold at most the queue limit; a connection whose queue
// stays at that limit for the queue-full limit (a federate that never
// reads) is ended, while the others keep being served.
//
// The subscription table holds the message types only: a subscription
// record naming any other type id is refused, and a type whose last
// subscriber leaves it, or leaves the federation, loses its entry. One
// federate holds at most one place per message type.
//
// Locks, always taken in this order: subscriptions, connection table, a
// connection's queue, pending deliveries (routing stores a message's pending
// count, and releases that lock, before it queues the message); the
// connection table before a connection's own lock. A derived class supplies the hooks; they run on the
// server's threads and must not call stop(). A derived class calls stop() in
// its own destructor; the base destructor stops too, and calls no hook once
// destruction has begun.

#include "foundation/C_MutexMonitoredObject.h"
#include "foundation/widgets/I_CallBackHandler.h"
#include "networking/C_BaseSocket.h"
#include "networking/C_HookGate.h"
#include "networking/C_MemoryTrimmer.h"
#include "networking/C_NetMessage.h"
#include "networking/C_SocketToClient.h"
#include "networking/C_Thread.h"
#include "networking/mtdeque.h"
#include "networking/mtmap.h"
#include "networking/mtvector.h"

#include <boost/core/noncopyable.hpp>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <cstddef>
#include <string>
#include <vector>

class C_ServerSocket : public C_BaseSocket,
                       public I_CallBackHandler<unsigned int, void, C_NetMessage const&, true>,
                       public std::C_MutexMonitoredObject,
                       private boost::noncopyable
{
public:
    static const int CHUNK_SIZE = 131072;
    // Default limits: live connections, and how long an incomplete record
    // may wait for its next bytes.
    static const std::size_t DEFAULT_CONNECTION_LIMIT = 512;
    static const int DEFAULT_STALL_LIMIT_MS = 15000;
    // Default limits: live connections from one peer address, and how long
    // a record may take to arrive whole, from its first byte.
    static const std::size_t DEFAULT_PEER_CONNECTION_LIMIT = 64;
    static const int DEFAULT_RECORD_LIMIT_MS = 60000;
    // Default limits: the memory the messages waiting for one connection
    // may hold, how long they may stay at that limit before the connection
    // is ended, and how long a new connection may take to send its first
    // complete record.
    static const std::size_t DEFAULT_QUEUE_LIMIT_BYTES = 4 * 1024 * 1024;
    static const int DEFAULT_QUEUE_FULL_LIMIT_MS = 10000;
    static const int DEFAULT_FIRST_RECORD_LIMIT_MS = 30000;

    // Listens on port at the local host name's address.
    explicit C_ServerSocket(int port);
    // Listens on port at the given address ("" for every interface).
    C_ServerSocket(int port, const std::string& bindAddress);
    ~C_ServerSocket() override;

    void start();
    // Closes the listening socket, joins the accept thread, ends and deletes
    // every connection (no hook called for them).
    void stop();

    // The most connections served at once; a connection beyond them is
    // closed as soon as it is accepted. Any time, from any thread.
    void setConnectionLimit(std::size_t limit) { m_ConnectionLimit = limit; }
    std::size_t getConnectionLimit() const { return m_ConnectionLimit; }
    // How long a connection holding an incomplete record waits for more
    // bytes before it is ended. Any time, from any thread.
    void setStallLimitMs(int milliseconds) { m_StallLimitMs = milliseconds; }
    int getStallLimitMs() const { return m_StallLimitMs; }
    // The most connections served at once from one peer address; a
    // connection beyond them is closed as soon as it is accepted. Any time,
    // from any thread.
    void setPeerConnectionLimit(std::size_t limit) { m_PeerConnectionLimit = limit; }
    std::size_t getPeerConnectionLimit() const { return m_PeerConnectionLimit; }
    // How long a record may take to arrive whole, counted from its first
    // byte, before the connection is ended. Any time, from any thread.
    void setRecordLimitMs(int milliseconds) { m_RecordLimitMs = milliseconds; }
    int getRecordLimitMs() const { return m_RecordLimitMs; }
    // The most memory the messages waiting for one connection may hold
    // (the messages themselves and their places in the queue); a message
    // routed to a connection at that limit is not queued for it. Any time,
    // from any thread.
    void setQueueLimitBytes(std::size_t bytes) { m_QueueLimitBytes = bytes; }
    std::size_t getQueueLimitBytes() const { return m_QueueLimitBytes; }
    // How long the queue of a connection may stay at its limit (its federate
    // reads nothing, or too little) before the connection is ended. Any
    // time, from any thread.
    void setQueueFullLimitMs(int milliseconds) { m_QueueFullLimitMs = milliseconds; }
    int getQueueFullLimitMs() const { return m_QueueFullLimitMs; }
    // How long a connection may take, from its accept, to send its first
    // complete record before it is ended. Any time, from any thread.
    void setFirstRecordLimitMs(int milliseconds) { m_FirstRecordLimitMs = milliseconds; }
    int getFirstRecordLimitMs() const { return m_FirstRecordLimitMs; }
    // Connections closed at once because a limit was reached.
    unsigned long getRefusedConnections() const { return m_RefusedConnections; }
    // Connection objects held, live or ended and not yet released.
    std::size_t heldConnections();

    virtual void onClientSocketError(unsigned int federateId) = 0;
    virtual void onClientDisconnected(unsigned int federateId) = 0;
    virtual void onClientConnected(unsigned int federateId) = 0;
    virtual void onMessagesReceived(unsigned int federateId, unsigned int count) = 0;
    virtual void onMessagesSent(unsigned int federateId, unsigned int count) = 0;
    virtual void onSubscriptions(const C_NetMessage& message);
    virtual void onUnsubscriptions(const C_NetMessage& message);

    // Routes a message read from senderId's connection; takes ownership.
    void routeMessage(unsigned int senderId, C_NetMessage const* message);
    // Queues a copy of a message of the server's own for one federate (the
    // SET_FEDERATE_ID message a new federate waits for, for instance).
    // False when the federate has no live connection, or its queue is at
    // the queue limit.
    bool sendMessageTo(unsigned int federateId, const C_NetMessage& message);

    void addServerMessageType(unsigned int typeId);
    void removeServerMessageType(unsigned int typeId);
    void subscribe(unsigned int federateId, const std::vector<unsigned int>& typeIds);
    void unsubscribe(unsigned int federateId, const std::vector<unsigned int>& typeIds);
    void addSubscription(unsigned int federateId, unsigned int typeId);
    void removeSubscription(unsigned int federateId, unsigned int typeId);
    void removeAllSubscriptions(unsigned int federateId);

    // The federates subscribed to a type, in subscription order.
    std::vector<unsigned int> getSubscribers(unsigned int typeId);

    int m_Port;
    std::mtmap<unsigned int, C_SocketToClient*> m_Clients;
    std::mtvector<C_SocketToClient*> m_ClosedClients;
    unsigned int m_NextFederateId;
    std::mtdeque<unsigned int> m_FreeFederateIds;
    std::mtmap<C_NetMessage const*, unsigned int> m_PendingDeliveries;
    std::mtmap<unsigned int, std::vector<unsigned int>> m_Subscriptions;
    std::mtvector<unsigned int> m_ServerMessageTypes;
    std::atomic<bool> m_Accepting;
    C_Thread* m_AcceptThread;

private:
    friend class C_SocketToClient;

    void acceptLoop();
    // Takes a waiting connection: a new C_SocketToClient in the table, or
    // closed at once beyond the limit.
    void acceptConnection();
    // Ends the connections past a time limit of theirs (see
    // C_SocketToClient::overdue), each with its reason.
    void endOverdueConnections(std::chrono::steady_clock::time_point now);
    // Live connections from the peer's address.
    std::size_t peerConnections(const sockaddr_in& peer);
    // Deletes the ended connections whose threads have finished; returns
    // how many.
    std::size_t releaseEndedConnections();
    using SubscriptionEntry = std::map<unsigned int, std::vector<unsigned int>>::iterator;
    // Takes the federate off the entry's list, and the entry away when its
    // list is left empty; returns the entry after it. Subscriptions locked.
    SubscriptionEntry dropSubscriber(SubscriptionEntry entry, unsigned int federateId);
    // One recipient has written the message (or will never write it): the
    // last one deletes it.
    void releaseDelivery(C_NetMessage const* message);
    template <class Call>
    void callHook(Call call)
    {
        m_Hooks.pass(call);
    }

    // Closed when destruction begins: no hook starts or still runs after.
    C_HookGate m_Hooks;
    // Hands freed memory back to the system after a crowd has gone; runs
    // from start() to stop().
    std::unique_ptr<C_MemoryTrimmer> m_Trimmer;
    std::atomic<std::size_t> m_ConnectionLimit;
    std::atomic<int> m_StallLimitMs;
    std::atomic<std::size_t> m_PeerConnectionLimit;
    std::atomic<int> m_RecordLimitMs;
    std::atomic<std::size_t> m_QueueLimitBytes;
    std::atomic<int> m_QueueFullLimitMs;
    std::atomic<int> m_FirstRecordLimitMs;
    std::atomic<unsigned long> m_RefusedConnections;
};
