#pragma once
// The server's end of one federate's connection: its receive thread reads
// the federate's messages and hands them to the server's routing, its send
// thread writes the messages routed to it and sleeps while none waits.
// Created by the accept loop of C_ServerSocket with its threads running;
// deleted by that loop once it has ended and both loops have returned, or by
// the server's stop().

#include "foundation/C_MutexMonitoredObject.h"
#include "networking/C_BaseSocket.h"
#include "networking/C_MessageStreams.h"
#include "networking/C_NetMessage.h"
#include "networking/C_Thread.h"
#include "networking/mtvector.h"

#include <boost/core/noncopyable.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

class C_ServerSocket;

class C_SocketToClient : public C_BaseSocket, private boost::noncopyable, public std::C_MutexMonitoredObject
{
public:
    C_SocketToClient(C_ServerSocket* server, int socket, const sockaddr_in& peer, unsigned int federateId,
                     int bufferSize);
    ~C_SocketToClient() override;

    // Raises the stop flags, closes the socket and joins the two threads.
    void stopThreads();

    unsigned int getFederateId() const { return m_FederateId; }
    // Why the connection was dropped ("" when it was not for an error).
    std::string getLastError() const;
    // True once both loops have returned.
    bool loopsEnded() const { return m_RunningLoops == 0; }
    // Tells the send thread that messages wait or that it is to stop.
    void wakeSender();
    // Queues a routed message and wakes the send thread, unless the queue
    // holds the server's queue limit already: false then, the message is not
    // queued and the queue counts as full from then until the next write
    // pass takes a message.
    bool enqueue(C_NetMessage const* message);
    // Why the connection is to end at now ("" when it is not): no complete
    // record within the first-record limit of its accept, or a queue full
    // for longer than the server allows.
    std::string overdue(std::chrono::steady_clock::time_point now) const;
    // Ends the connection for that reason, unless it has ended already.
    void endFor(const std::string& reason);

    unsigned int m_FederateId;
    C_ServerSocket* m_Server;
    unsigned int m_PeerPort;
    // The federate's IPv4 address, in network byte order.
    std::uint32_t m_PeerAddress;
    // Routed messages waiting to be written, shared with other connections.
    std::mtvector<C_NetMessage const*> m_OutgoingMessages;
    std::atomic<bool> m_Disconnected;
    std::atomic<bool> m_StopSending;
    std::atomic<bool> m_StopReceiving;

private:
    friend class C_ServerSocket;

    void sendLoop();
    void receiveLoop();
    // Waits until wakeSender is called (or a short safety delay passes).
    void waitForWork();
    // Bytes of an incomplete record, whose first byte came at recordStart,
    // are held: true when more arrived within the server's stall limit and
    // the record's time limit, false when the connection is to end.
    bool incompleteRecordProgresses(std::chrono::steady_clock::time_point recordStart);
    bool sendPendingMessages();
    // The end of the connection, run once by the loop whose pass failed.
    void endConnection();
    // Gives back this connection's share of every message still queued.
    void releaseQueuedMessages();
    void reportError(const std::string& error);

    // Memory held by the queued messages (netMessageFootprint and the queue
    // entry), under the queue's lock.
    std::size_t m_QueuedBytes;
    // When a message first found the queue full, since the epoch of the
    // steady clock; 0 while the queue is not full.
    std::atomic<std::chrono::steady_clock::rep> m_QueueFullSince;
    const std::chrono::steady_clock::time_point m_AcceptedAt;
    // A complete record has been received.
    std::atomic<bool> m_RecordReceived;
    C_MessageStreams m_Streams;
    std::atomic<bool> m_SendFailed;
    mutable std::mutex m_ErrorMutex;
    std::string m_LastError;
    C_Thread* m_SendThread;
    C_Thread* m_ReceiveThread;
    std::atomic<int> m_RunningLoops;
    std::mutex m_WakeMutex;
    std::condition_variable m_WakeUp;
    bool m_WorkWaiting;
};
