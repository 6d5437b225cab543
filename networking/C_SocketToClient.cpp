#include "networking/C_SocketToClient.h"

#include "foundation/mtiostream.h"
#include "foundation/widgets/Sleep_ms.h"
#include "networking/C_ServerSocket.h"
#include "networking/NetMessages.h"

#include <algorithm>
#include <chrono>

namespace
{
// Longest sleep of an idle send thread between two looks at its queue; a
// wake-up normally ends the sleep at once.
const std::chrono::milliseconds IDLE_SEND_WAIT(100);

// A message's place in a queue and among the pending deliveries.
const std::size_t QUEUE_ENTRY_BYTES = 64;

// The memory a queued message is counted for: its own and its places.
std::size_t queuedFootprint(C_NetMessage const* message)
{
    return netMessageFootprint(*message) + QUEUE_ENTRY_BYTES;
}

long long elapsedMs(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// Counts a loop as running for its lifetime.
class RunningLoop
{
public:
    explicit RunningLoop(std::atomic<int>& running) : m_Running(running) {}
    ~RunningLoop() { --m_Running; }
    RunningLoop(const RunningLoop&) = delete;
    RunningLoop& operator=(const RunningLoop&) = delete;

private:
    std::atomic<int>& m_Running;
};
} // namespace

C_SocketToClient::C_SocketToClient(C_ServerSocket* server, int socket, const sockaddr_in& peer,
                                   unsigned int federateId, int bufferSize)
    : m_FederateId(federateId), m_Server(server), m_PeerPort(ntohs(peer.sin_port)),
      m_PeerAddress(peer.sin_addr.s_addr), m_Disconnected(false),
      m_StopSending(false), m_StopReceiving(false), m_QueuedBytes(0), m_QueueFullSince(0),
      m_AcceptedAt(std::chrono::steady_clock::now()), m_RecordReceived(false), m_Streams(bufferSize), m_SendFailed(false),
      m_SendThread(nullptr), m_ReceiveThread(nullptr), m_RunningLoops(2), m_WorkWaiting(false)
{
    m_Socket = socket;
    if (!Platform::setSocketReceiveBufferSize(socket, bufferSize))
        server->callHook([&] { server->onClientSocketError(federateId); });
    if (!Platform::setSocketSendBufferSize(socket, bufferSize))
        server->callHook([&] { server->onClientSocketError(federateId); });
    Platform::setSocketNoDelay(socket, false);
    setBlocking(true);
    m_SendThread = new C_Thread(this, &C_SocketToClient::sendLoop);
    try
    {
        m_ReceiveThread = new C_Thread(this, &C_SocketToClient::receiveLoop);
    }
    catch (...)
    {
        // The object is not built: its send thread must not outlive it.
        stopThreads();
        throw;
    }
}

C_SocketToClient::~C_SocketToClient()
{
    stopThreads();
    releaseQueuedMessages();
}

void C_SocketToClient::stopThreads()
{
    m_StopSending = true;
    m_StopReceiving = true;
    wakeSender();
    close();
    delete m_SendThread;
    m_SendThread = nullptr;
    delete m_ReceiveThread;
    m_ReceiveThread = nullptr;
}

std::string C_SocketToClient::getLastError() const
{
    std::lock_guard<std::mutex> lock(m_ErrorMutex);
    return m_LastError;
}

void C_SocketToClient::reportError(const std::string& error)
{
    {
        std::lock_guard<std::mutex> lock(m_ErrorMutex);
        m_LastError = error;
    }
    C_RecursiveMutex::scoped_lock lock(std::mtcerr.m_Mutex);
    std::mtcerr << "Federate " << m_FederateId << ": connection dropped: " << error << std::endl;
}

void C_SocketToClient::releaseQueuedMessages()
{
    C_RecursiveMutex::scoped_lock lock(m_OutgoingMessages.m_Mutex);
    for (C_NetMessage const* message : m_OutgoingMessages)
        m_Server->releaseDelivery(message);
    m_OutgoingMessages.clear();
    m_QueuedBytes = 0;
}

bool C_SocketToClient::enqueue(C_NetMessage const* message)
{
    {
        C_RecursiveMutex::scoped_lock lock(m_OutgoingMessages.m_Mutex);
        const std::size_t footprint = queuedFootprint(message);
        if (m_QueuedBytes + footprint > m_Server->getQueueLimitBytes())
        {
            std::chrono::steady_clock::rep none = 0;
            const std::chrono::steady_clock::rep now =
                std::max<std::chrono::steady_clock::rep>(1, std::chrono::steady_clock::now().time_since_epoch().count());
            m_QueueFullSince.compare_exchange_strong(none, now);
            return false;
        }
        m_OutgoingMessages.push_back(message);
        m_QueuedBytes += footprint;
    }
    wakeSender();
    return true;
}

std::string C_SocketToClient::overdue(std::chrono::steady_clock::time_point now) const
{
    const int firstRecordMs = m_Server->getFirstRecordLimitMs();
    if (!m_RecordReceived && elapsedMs(m_AcceptedAt, now) >= firstRecordMs)
        return "no complete record within " + std::to_string(firstRecordMs) + " ms of the connection";
    const std::chrono::steady_clock::rep fullSince = m_QueueFullSince;
    const int queueFullMs = m_Server->getQueueFullLimitMs();
    if (fullSince != 0 &&
        elapsedMs(std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(fullSince)), now) >=
            queueFullMs)
        return "the messages queued for the federate stayed at their limit of " +
               std::to_string(m_Server->getQueueLimitBytes()) + " bytes for " + std::to_string(queueFullMs) + " ms";
    return "";
}

void C_SocketToClient::endFor(const std::string& reason)
{
    if (m_Disconnected)
        return;
    reportError(reason);
    endConnection();
}

void C_SocketToClient::wakeSender()
{
    {
        std::lock_guard<std::mutex> lock(m_WakeMutex);
        m_WorkWaiting = true;
    }
    m_WakeUp.notify_one();
}

void C_SocketToClient::waitForWork()
{
    std::unique_lock<std::mutex> lock(m_WakeMutex);
    m_WakeUp.wait_for(lock, IDLE_SEND_WAIT, [this] { return m_WorkWaiting || m_StopSending; });
    m_WorkWaiting = false;
}

void C_SocketToClient::sendLoop()
{
    const RunningLoop running(m_RunningLoops);
    if (m_StopSending)
        return;
    while (!m_StopSending)
    {
        if (!sendPendingMessages())
            endConnection();
        bool idle = false;
        {
            C_RecursiveMutex::scoped_lock lock(m_OutgoingMessages.m_Mutex);
            idle = m_OutgoingMessages.empty() && m_Streams.outputPosition() == 0;
        }
        if (idle)
            waitForWork();
        else
            Sleep_ms(0);
    }
}

bool C_SocketToClient::sendPendingMessages()
{
    unsigned int count = 0;
    {
        C_RecursiveMutex::scoped_lock lock(m_OutgoingMessages.m_Mutex);
        // Bytes carried over from the last pass go out even when nothing new waits.
        if (m_OutgoingMessages.empty() && m_Streams.outputPosition() == 0)
            return !m_SendFailed;
        try
        {
            while (count < m_OutgoingMessages.size() && m_Streams.hasRoom())
            {
                C_NetMessage const* message = m_OutgoingMessages[count];
                m_Streams.save(*message);
                ++count;
                m_QueuedBytes -= queuedFootprint(message);
                m_Server->releaseDelivery(message);
            }
        }
        catch (const std::exception& e)
        {
            m_OutgoingMessages.erase(m_OutgoingMessages.begin(), m_OutgoingMessages.begin() + count);
            reportError(std::string("a message could not be written: ") + e.what());
            m_SendFailed = true;
            return false;
        }
        m_OutgoingMessages.erase(m_OutgoingMessages.begin(), m_OutgoingMessages.begin() + count);
        // The federate reads: the queue is no longer full.
        if (count > 0)
            m_QueueFullSince = 0;
    }
    const bool sent =
        m_Streams.sendPending([this](const char* data, std::size_t length) { return sendOnSocket(data, length); });
    if (!sent)
        m_SendFailed = true;
    if (count > 0)
        m_Server->callHook([&] { m_Server->onMessagesSent(m_FederateId, count); });
    return sent;
}

bool C_SocketToClient::incompleteRecordProgresses(std::chrono::steady_clock::time_point recordStart)
{
    const int stallMs = m_Server->getStallLimitMs();
    const int recordMs = m_Server->getRecordLimitMs();
    const long long leftMs = recordMs - elapsedMs(recordStart, std::chrono::steady_clock::now());
    const bool stallFirst = stallMs < leftMs;
    if (leftMs > 0 && waitForData(stallFirst ? stallMs : static_cast<int>(leftMs)) != Platform::WaitResult::TimedOut)
        return true; // bytes, the peer's end or an error: the read pass tells which
    if (stallFirst)
        reportError("an incomplete record received nothing for " + std::to_string(stallMs) + " ms");
    else
        reportError("a record was not complete within " + std::to_string(recordMs) + " ms of its first byte");
    return false;
}

void C_SocketToClient::receiveLoop()
{
    const RunningLoop running(m_RunningLoops);
    if (m_StopReceiving)
        return;
    // When the first byte of the incomplete record held came.
    std::chrono::steady_clock::time_point recordStart;
    while (!m_StopReceiving)
    {
        // A federate that sends part of a record and falls silent, or sends
        // it a byte at a time, does not hold the connection for ever.
        if (m_Streams.receivedBytes() > 0 && !incompleteRecordProgresses(recordStart))
        {
            endConnection();
            continue;
        }
        const int heldBefore = m_Streams.receivedBytes();
        long got = 0;
        std::string error;
        const C_MessageStreams::ReadResult result = m_Streams.readPass(
            [this, &got](char* data, std::size_t length) { return got = receiveOnSocket(data, length); }, error);
        // Bytes held after a record ended (or after none were held) are the
        // start of a record that began with this receive.
        const int held = m_Streams.receivedBytes();
        // Fewer bytes held than received: a record ended.
        const bool recordEnded = held < heldBefore + got;
        if (held > 0 && (heldBefore == 0 || recordEnded))
            recordStart = std::chrono::steady_clock::now();
        if (result == C_MessageStreams::ReadDone && recordEnded)
            m_RecordReceived = true;
        std::vector<C_NetMessage*> received;
        received.swap(m_Streams.m_ReceivedMessages);
        for (C_NetMessage* message : received)
        {
            // The sender is the federate of this connection, whatever the
            // client wrote.
            message->m_SenderId = m_FederateId;
            m_Server->routeMessage(m_FederateId, message);
        }
        if (!received.empty())
        {
            const unsigned int count = static_cast<unsigned int>(received.size());
            m_Server->callHook([&] { m_Server->onMessagesReceived(m_FederateId, count); });
        }
        if (result != C_MessageStreams::ReadDone)
        {
            if (result == C_MessageStreams::BadRecord)
                reportError(error);
            endConnection();
        }
        Sleep_ms(0);
    }
}

void C_SocketToClient::endConnection()
{
    {
        // The connection table first, then this connection: the order stop()
        // uses. Both are released before the subscriptions are touched, as
        // routing holds the subscriptions while it takes the table.
        C_RecursiveMutex::scoped_lock table(m_Server->m_Clients.m_Mutex);
        C_RecursiveMutex::scoped_lock own(m_Mutex);
        if (m_Disconnected)
            return;
        m_Disconnected = true;
        auto found = m_Server->m_Clients.find(m_FederateId);
        if (found != m_Server->m_Clients.end() && found->second == this)
        {
            {
                C_RecursiveMutex::scoped_lock closed(m_Server->m_ClosedClients.m_Mutex);
                m_Server->m_ClosedClients.push_back(this);
            }
            m_StopSending = true;
            m_StopReceiving = true;
            wakeSender();
            close();
            m_Server->m_Clients.erase(found);
        }
    }
    // Run once, by the thread that set m_Disconnected. The subscriptions go
    // before the id is given back, so that they are never taken from the
    // next federate that gets the id.
    releaseQueuedMessages();
    m_Server->removeAllSubscriptions(m_FederateId);
    {
        C_RecursiveMutex::scoped_lock ids(m_Server->m_FreeFederateIds.m_Mutex);
        std::mtdeque<unsigned int>& freeIds = m_Server->m_FreeFederateIds;
        if (std::find(freeIds.begin(), freeIds.end(), m_FederateId) == freeIds.end())
            freeIds.push_back(m_FederateId);
    }
    m_Server->callHook([this] { m_Server->onClientDisconnected(m_FederateId); });
}
