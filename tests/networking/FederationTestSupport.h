#pragma once
// A server and federates for the socket tests, all on 127.0.0.1, with every
// hook recorded; waits are bounded (20 s) and end as soon as their condition
// holds.

#include "networking/C_ClientSocket.h"
#include "networking/C_MessageStreams.h"
#include "networking/C_ServerSocket.h"
#include "networking/NetMessages.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace FederationTest
{
template <class Condition>
bool waitFor(Condition condition, int seconds = 20)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A port free on 127.0.0.1 at the time of asking.
inline int freePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    return ntohs(address.sin_port);
}

// "127.0.0.n": every address of 127.0.0.0/8 is the loopback interface, so
// federates of several addresses can be had on one machine.
inline std::string loopbackAddress(int n) { return "127.0.0." + std::to_string(n); }

// A socket connected to 127.0.0.1:port, from the given loopback address
// ("" lets the system choose: 127.0.0.1), with the given receive buffer
// (0: the system's); -1 when it cannot connect.
inline int connectToLoopback(int port, const std::string& from = "", int receiveBuffer = 0)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0)
        ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (!from.empty())
    {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        if (::bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
        {
            ::close(s);
            return -1;
        }
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<unsigned short>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    {
        ::close(s);
        return -1;
    }
    return s;
}

// A list of events guarded for the threads that add to it.
template <class T>
class Events
{
public:
    void add(const T& event)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Events.push_back(event);
    }
    std::vector<T> get() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Events;
    }
    std::size_t size() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Events.size();
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<T> m_Events;
};

// Gives every new federate its id with a SET_FEDERATE_ID message.
class TestServer : public C_ServerSocket
{
public:
    explicit TestServer(int port) : C_ServerSocket(port, "127.0.0.1") {}
    ~TestServer() override { stop(); }

    void onClientSocketError(unsigned int id) override { m_SocketErrors.add(id); }
    void onClientDisconnected(unsigned int id) override
    {
        // The ended connection is released soon after this hook: its error is
        // kept here.
        m_EndErrors.add({id, endingConnectionError(id)});
        m_Disconnected.add(id);
    }
    void onClientConnected(unsigned int id) override
    {
        m_Connected.add(id);
        sendMessageTo(id, C_SetFederateIdMsg(id));
    }
    void onMessagesReceived(unsigned int, unsigned int count) override { m_Received += count; }
    void onMessagesSent(unsigned int, unsigned int count) override { m_Sent += count; }

private:
    // Called from the hook, while the ended connection is still held.
    std::string endingConnectionError(unsigned int id)
    {
        C_RecursiveMutex::scoped_lock lock(m_ClosedClients.m_Mutex);
        for (auto c = m_ClosedClients.rbegin(); c != m_ClosedClients.rend(); ++c)
            if ((*c)->getFederateId() == id)
                return (*c)->getLastError();
        return "(none)";
    }

public:

    bool subscribed(unsigned int id, unsigned int typeId)
    {
        const std::vector<unsigned int> s = getSubscribers(typeId);
        return std::find(s.begin(), s.end(), id) != s.end();
    }
    std::size_t liveConnections()
    {
        C_RecursiveMutex::scoped_lock lock(m_Clients.m_Mutex);
        return m_Clients.size();
    }
    // The error the ended connection of a federate reported (the last one
    // that ended with that id).
    std::string closedError(unsigned int id)
    {
        const auto errors = m_EndErrors.get();
        for (auto e = errors.rbegin(); e != errors.rend(); ++e)
            if (e->first == id)
                return e->second;
        return "(none)";
    }
    // Type ids with an entry in the subscription table.
    std::size_t subscriptionEntries()
    {
        C_RecursiveMutex::scoped_lock lock(m_Subscriptions.m_Mutex);
        return m_Subscriptions.size();
    }
    std::size_t pendingDeliveries()
    {
        C_RecursiveMutex::scoped_lock lock(m_PendingDeliveries.m_Mutex);
        return m_PendingDeliveries.size();
    }

    Events<unsigned int> m_SocketErrors, m_Disconnected, m_Connected;
    Events<std::pair<unsigned int, std::string>> m_EndErrors;
    std::atomic<unsigned int> m_Received{0}, m_Sent{0};
};

// A received TICK_COMPLETED or KILL_FEDERATE message: sender, number, payload.
struct Received
{
    unsigned int typeId, sender, number, payload;
};

class TestClient : public C_ClientSocket
{
public:
    TestClient(int port, const std::string& name, double timeout = 20.0)
        : C_ClientSocket("127.0.0.1", port, timeout, name, "test")
    {
        setCallBack(TICK_COMPLETED, &TestClient::onNumber);
        setCallBack(KILL_FEDERATE, &TestClient::onNumber);
        setCallBack(FEDERATE_BASIC_DATA, &TestClient::onFederate);
    }
    ~TestClient() override { close(); }

    void onConnected() override { ++m_ConnectedCalls; }
    void onConnectionLost() override { ++m_LostCalls; }
    void onConnectionFailed() override { ++m_FailedCalls; }

    void onNumber(const C_NetMessage& m)
    {
        m_Numbers.add({m.m_TypeId, m.m_SenderId, m.m_MessageNumber, static_cast<const C_TickCompletedMsg&>(m).m_Data});
    }
    void onFederate(const C_NetMessage& m)
    {
        const auto& data = static_cast<const C_FederateBasicDataMsg&>(m).m_Data;
        m_Federates.add({m.m_SenderId, data.m_FederateName});
    }

    bool identified() const { return getFederateId() != 0; }
    void subscribeTo(std::vector<unsigned int> typeIds) { sendMessage(C_SubscriptionsMsg(std::move(typeIds))); }

    std::atomic<int> m_ConnectedCalls{0}, m_LostCalls{0}, m_FailedCalls{0};
    Events<Received> m_Numbers;
    Events<std::pair<unsigned int, std::string>> m_Federates;
};

// A federate that writes whatever bytes the test gives it, through a plain
// socket: for records no well-behaved client writes.
class RawFederate
{
public:
    // Connected from the given loopback address ("": 127.0.0.1), with the
    // given receive buffer (0: the system's).
    explicit RawFederate(int port, const std::string& from = "", int receiveBuffer = 0)
        : m_Socket(connectToLoopback(port, from, receiveBuffer)), m_Connected(m_Socket >= 0), m_Streams(C_ClientSocket::CHUNK_SIZE)
    {
    }
    ~RawFederate() { closeNow(); }

    bool connected() const { return m_Connected; }
    int socket() const { return m_Socket; }
    bool sendBytes(const std::string& bytes)
    {
        return ::send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // The records of messages as this connection's archive writes them, with
    // the header fields exactly as given.
    std::string records(const std::vector<const C_NetMessage*>& messages)
    {
        for (const C_NetMessage* m : messages)
            m_Streams.save(*m);
        std::string bytes;
        m_Streams.sendPending([&](const char* data, std::size_t length) {
            bytes.append(data, length);
            return static_cast<long>(length);
        });
        return bytes;
    }
    void closeNow()
    {
        if (m_Socket >= 0)
            ::close(m_Socket);
        m_Socket = -1;
    }

private:
    int m_Socket = -1;
    bool m_Connected = false;
    C_MessageStreams m_Streams;
};
} // namespace FederationTest
