/*
 * Runs the client end of a TCP connection on three threads that share the socket, the queue of
 * outgoing messages and the stop flags. The connecting thread retries until its time runs out,
 * then queues the federate's basic data. The receiving thread hands the records it reads to the
 * callbacks of their types, and the sending thread holds everything back until such a callback has
 * stored a federate id other than 0. The first failure in either direction stops both loops.
 */
#include "networking/C_ClientSocket.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/mtiostream.h"
#include "foundation/widgets/Sleep_ms.h"
#include "networking/C_SystemClock.h"
#include "networking/NetMessages.h"

#include <algorithm>
#include <memory>

namespace
{
// Longest wait of one connection attempt, so that close() is never held up
// by an attempt in progress for longer than this.
const double CONNECT_SLICE_MS = 100.0;
} // namespace

C_ClientSocket::C_ClientSocket(const std::string& host, int port, double connectionTimeout,
                               const std::string& federateName, const std::string& info)
    : m_Connected(false), m_ConnectionLost(false), m_Port(port), m_ConnectionTimeout(connectionTimeout), m_Host(host),
      m_FederateId(0), m_FederateName(federateName), m_Info(info), m_MessageCount(0), m_ConnectThread(nullptr),
      m_SendThread(nullptr), m_ReceiveThread(nullptr), m_StopReceiving(false), m_StopSending(false),
      m_StopConnecting(false), m_Streams(CHUNK_SIZE)
{
    m_Streams.m_ReceivedMessages.reserve(1024);
    startUp();
    const int socket = Platform::createTcpSocket();
    if (socket < 0)
        throw C_ZarkelException("Error while creating the client socket : " + Platform::socketError());
    m_Socket = socket;
    Platform::setSocketReceiveBufferSize(socket, CHUNK_SIZE);
    Platform::setSocketSendBufferSize(socket, CHUNK_SIZE);
    Platform::setSocketNoDelay(socket, false);
    setBlocking(true);
    // Registered before start(), so that the record carrying the id finds its handler; without it
    // sendLoop would go on waiting.
    setCallBack(SET_FEDERATE_ID, &C_ClientSocket::onSetFederateId);
    setCallBack(TICK_FEDERATE, &C_ClientSocket::onTickFederate);
}

C_ClientSocket::~C_ClientSocket()
{
    m_Hooks.close();
    C_ClientSocket::close();
    C_RecursiveMutex::scoped_lock lock(m_OutgoingMessages.m_Mutex);
    for (C_NetMessage* message : m_OutgoingMessages)
        delete message;
    m_OutgoingMessages.clear();
}

void C_ClientSocket::start()
{
    m_SendThread = new C_Thread(this, &C_ClientSocket::sendLoop);
    m_ReceiveThread = new C_Thread(this, &C_ClientSocket::receiveLoop);
    m_ConnectThread = new C_Thread(this, &C_ClientSocket::connectLoop);
}

void C_ClientSocket::close()
{
    // Shutting the socket down first ends a send or receive that blocks, whose thread could
    // otherwise not get to look at its flag. Calling this again does no harm: the base returns at
    // once on -1, and deleting a null pointer does nothing.
    C_BaseSocket::close();
    m_StopConnecting = true;
    m_StopSending = true;
    m_StopReceiving = true;
    delete m_ConnectThread;
    m_ConnectThread = nullptr;
    delete m_SendThread;
    m_SendThread = nullptr;
    delete m_ReceiveThread;
    m_ReceiveThread = nullptr;
}

void C_ClientSocket::sendMessage(const C_NetMessage& message)
{
    // The queue owns the copy: sendPendingMessages deletes it once it is written, the destructor
    // if it never was.
    C_NetMessage* copy = message.clone();
    C_RecursiveMutex::scoped_lock lock(m_OutgoingMessages.m_Mutex);
    m_OutgoingMessages.push_back(copy);
}

void C_ClientSocket::dispatchReceivedMessages()
{
    std::vector<C_NetMessage*> received;
    received.swap(m_Streams.m_ReceivedMessages);
    for (C_NetMessage*& pointer : received)
    {
        std::unique_ptr<C_NetMessage> message(pointer);
        pointer = nullptr;
        // Read records carry the type id of their class, 0 to 10.
        const CallBack callBack = getCallBack(message->m_TypeId);
        if (callBack)
            callHook([&] { callBack(*message); });
    }
}

void C_ClientSocket::notifyConnectionLost()
{
    // Both loops may find the same broken connection; the exchange lets only the first through, so
    // the hook is called once.
    if (m_ConnectionLost.exchange(true))
        return;
    m_StopReceiving = true;
    m_StopSending = true;
    callHook([this] { onConnectionLost(); });
}

void C_ClientSocket::onSetFederateId(const C_NetMessage& message)
{
    // The cast relies on the registration under SET_FEDERATE_ID. A non-zero id releases sendLoop
    // from its waiting loop.
    m_FederateId = static_cast<const C_SetFederateIdMsg&>(message).m_Data;
}

void C_ClientSocket::onTickFederate(const C_NetMessage&) {}

std::string C_ClientSocket::getLastError() const
{
    std::lock_guard<std::mutex> lock(m_ErrorMutex);
    return m_LastError;
}

void C_ClientSocket::reportError(const std::string& error)
{
    {
        std::lock_guard<std::mutex> lock(m_ErrorMutex);
        m_LastError = error;
    }
    C_RecursiveMutex::scoped_lock lock(std::mtcerr.m_Mutex);
    std::mtcerr << "Federate " << m_FederateName << ": connection dropped: " << error << std::endl;
}

void C_ClientSocket::connectLoop()
{
    C_SystemClock clock;
    while (!m_Connected)
    {
        const double elapsed = clock.get_seconds();
        if (elapsed >= m_ConnectionTimeout || m_StopConnecting)
            break;
        sockaddr_in address{};
        fillAddress(address, m_Host, static_cast<unsigned short>(m_Port % 65536));
        const double leftMs = (m_ConnectionTimeout - elapsed) * 1000.0;
        // With 5 s allowed and 4.75 s gone, 250 ms are left and the wait is 100; at 4.9375 s, 62.5
        // are left and it is 62. The floor of 1 keeps the cast from giving 0.
        const int waitMs = static_cast<int>(std::max(1.0, std::min(CONNECT_SLICE_MS, leftMs)));
        if (connectSocket(address, waitMs) == Platform::ConnectResult::Connected)
            m_Connected = true;
    }
    if (!m_Connected)
    {
        // Running out of time is a failure; an end asked for by close() is not.
        if (!m_StopConnecting)
            callHook([this] { onConnectionFailed(); });
        return;
    }
    callHook([this] { onConnected(); });
    FederateBasicData data;
    data.m_FederateName = m_FederateName;
    data.m_HostAddress = getLocalAddress();
    // Only queued here: it leaves once an id has arrived, behind whatever sendMessage was given
    // earlier.
    sendMessage(C_FederateBasicDataMsg(data));
}

void C_ClientSocket::sendLoop()
{
    while (!(m_Connected && m_FederateId != 0))
    {
        if (m_StopSending)
            return;
        Sleep_ms(20);
    }
    while (!m_StopSending)
    {
        if (!sendPendingMessages())
            notifyConnectionLost();
        Sleep_ms(0);
    }
}

bool C_ClientSocket::sendPendingMessages()
{
    // Held for the whole pass, the socket send included, so a sendMessage on another thread waits
    // until it ends.
    C_RecursiveMutex::scoped_lock lock(m_OutgoingMessages.m_Mutex);
    // Bytes carried over from the last pass go out even when nothing new waits.
    if (m_OutgoingMessages.empty() && m_Streams.outputPosition() == 0)
        return true;
    std::size_t taken = 0;
    try
    {
        while (taken < m_OutgoingMessages.size() && m_Streams.hasRoom())
        {
            C_NetMessage* message = m_OutgoingMessages[taken];
            // Stamped at writing, as the id may not be known when a message is queued. Numbers
            // follow the order of writing: with the count at 5, two messages get 5 and 6.
            message->m_SenderId = m_FederateId;
            message->m_MessageNumber = m_MessageCount;
            m_Streams.save(*message);
            delete message;
            // Written slots are emptied now and erased after the loop. If the second of three
            // messages cannot be saved, taken is 1: the first slot goes, and the other two stay
            // queued for the destructor to delete.
            m_OutgoingMessages[taken++] = nullptr;
            ++m_MessageCount;
        }
    }
    catch (const std::exception& e)
    {
        // A record the buffer cannot take: the stream is broken from here on.
        m_OutgoingMessages.erase(m_OutgoingMessages.begin(), m_OutgoingMessages.begin() + taken);
        reportError(std::string("a message could not be written: ") + e.what());
        return false;
    }
    const bool sent =
        m_Streams.sendPending([this](const char* data, std::size_t length) { return sendOnSocket(data, length); });
    m_OutgoingMessages.erase(m_OutgoingMessages.begin(), m_OutgoingMessages.begin() + taken);
    return sent;
}

void C_ClientSocket::receiveLoop()
{
    while (!m_Connected)
    {
        if (m_StopReceiving)
            return;
        Sleep_ms(20);
    }
    while (!m_StopReceiving)
    {
        std::string error;
        const C_MessageStreams::ReadResult result =
            m_Streams.readPass([this](char* data, std::size_t length) { return receiveOnSocket(data, length); }, error);
        // Done before the result is looked at, so that messages a failing pass has already stored
        // still reach their callbacks.
        dispatchReceivedMessages();
        if (result != C_MessageStreams::ReadDone)
        {
            if (result == C_MessageStreams::BadRecord)
                reportError(error);
            notifyConnectionLost();
        }
        Sleep_ms(0);
    }
}
