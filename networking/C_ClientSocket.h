#pragma once
// A federate's connection to the federation server. It connects over TCP
// (retrying until its time limit), announces itself with a
// FEDERATE_BASIC_DATA message, learns its federate id from a SET_FEDERATE_ID
// message, writes the messages its owner queues (stamped with its id and a
// running number) and hands every message it receives to the callback bound
// to the message's type id. Three worker threads: connect, send, receive.
//
// A derived class supplies the connection hooks and may bind further
// callbacks. Hooks and callbacks run on the worker threads and must not call
// close(). A derived class calls close() in its own destructor, so that no
// worker runs while its part of the object is destroyed; the base destructor
// closes too, and calls no hook once destruction has begun.

#include "foundation/widgets/I_CallBackHandler.h"
#include "networking/C_BaseSocket.h"
#include "networking/C_HookGate.h"
#include "networking/C_MessageStreams.h"
#include "networking/C_NetMessage.h"
#include "networking/C_Thread.h"
#include "networking/mtvector.h"

#include <boost/core/noncopyable.hpp>

#include <atomic>
#include <string>

class C_ClientSocket : public C_BaseSocket,
                       public I_CallBackHandler<unsigned int, void, C_NetMessage const&, false>,
                       private boost::noncopyable
{
public:
    // The chunk size of the connection's streams and socket buffers.
    static const int CHUNK_SIZE = 131072;

    C_ClientSocket(const std::string& host, int port, double connectionTimeout, const std::string& federateName,
                   const std::string& info);
    ~C_ClientSocket() override;

    // Starts the send, receive and connect threads.
    virtual void start();
    // Closes the socket, stops the three loops and joins their threads.
    virtual void close();

    virtual void onConnected() = 0;
    virtual void onConnectionLost() = 0;
    virtual void onConnectionFailed() = 0;
    // Adopts the id a SET_FEDERATE_ID message carries.
    virtual void onSetFederateId(const C_NetMessage& message);
    virtual void onTickFederate(const C_NetMessage& message);

    // Queues a copy of the message; any thread, before or after start().
    void sendMessage(const C_NetMessage& message);
    // Hands every message read to its callback, in order, and deletes it.
    void dispatchReceivedMessages();
    // Reports the loss of the connection once and stops both loops.
    void notifyConnectionLost();

    unsigned int getFederateId() const { return m_FederateId; }
    bool isConnected() const { return m_Connected; }
    // Why the connection was dropped ("" when it was not for an error).
    std::string getLastError() const;

protected:
    std::atomic<bool> m_Connected;
    std::atomic<bool> m_ConnectionLost;
    int m_Port;
    double m_ConnectionTimeout;
    std::string m_Host;
    std::atomic<unsigned int> m_FederateId;
    std::string m_FederateName;
    std::string m_Info;
    std::mtvector<C_NetMessage*> m_OutgoingMessages;
    unsigned int m_MessageCount;
    C_Thread* m_ConnectThread;
    C_Thread* m_SendThread;
    C_Thread* m_ReceiveThread;
    std::atomic<bool> m_StopReceiving;
    std::atomic<bool> m_StopSending;
    std::atomic<bool> m_StopConnecting;

private:
    void connectLoop();
    void sendLoop();
    void receiveLoop();
    bool sendPendingMessages();
    void reportError(const std::string& error);
    template <class Call>
    void callHook(Call call)
    {
        m_Hooks.pass(call);
    }

    C_MessageStreams m_Streams;
    mutable std::mutex m_ErrorMutex;
    std::string m_LastError;
    // Closed when destruction begins: no hook starts or still runs after.
    C_HookGate m_Hooks;
};
