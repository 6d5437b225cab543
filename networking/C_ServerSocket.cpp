/*
 * Accepts federates on one listening socket and passes each message they send to the other
 * subscribers of its type. The accept thread, begun by start(), takes connections in, ends overdue
 * ones and deletes finished ones. Each connection's receive thread calls routeMessage(), which
 * queues one shared message object at every recipient, whose own thread then writes it.
 * m_PendingDeliveries counts the recipients still holding a message, and the last to give up its
 * share deletes it. The subscription and connection tables are shared by all these threads, so
 * their lock order matters.
 */
#include "networking/C_ServerSocket.h"

#include "foundation/C_ZarkelException.h"
#include "foundation/widgets/Sleep_ms.h"
#include "networking/NetMessages.h"

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <exception>

namespace
{
// How often the accept thread looks for ended connections to release, and
// for connections past their time limits, while no connection arrives.
const int RELEASE_INTERVAL_MS = 50;
// The pause after a failed accept (no descriptor left, for instance), so that
// a failure that lasts does not keep the thread spinning.
const unsigned int FAILED_ACCEPT_PAUSE_MS = 20;
} // namespace

C_ServerSocket::C_ServerSocket(int port) : C_ServerSocket(port, getLocalAddress()) {}

// The port is bound and listening once this returns, but federates are served only after start();
// until then they wait in the system's queue. Ids are handed out from 1 upwards.
C_ServerSocket::C_ServerSocket(int port, const std::string& bindAddress)
    : m_Port(port), m_NextFederateId(1), m_Accepting(true), m_AcceptThread(nullptr),
      m_ConnectionLimit(DEFAULT_CONNECTION_LIMIT), m_StallLimitMs(DEFAULT_STALL_LIMIT_MS),
      m_PeerConnectionLimit(DEFAULT_PEER_CONNECTION_LIMIT), m_RecordLimitMs(DEFAULT_RECORD_LIMIT_MS),
      m_QueueLimitBytes(DEFAULT_QUEUE_LIMIT_BYTES), m_QueueFullLimitMs(DEFAULT_QUEUE_FULL_LIMIT_MS),
      m_FirstRecordLimitMs(DEFAULT_FIRST_RECORD_LIMIT_MS), m_RefusedConnections(0)
{
    // Both steps are needed for a type the server handles: routeMessage() looks for a callback
    // only when the type is listed in m_ServerMessageTypes.
    addServerMessageType(MESSAGE_SUBSCRIPTIONS);
    setCallBack(MESSAGE_SUBSCRIPTIONS, &C_ServerSocket::onSubscriptions);
    addServerMessageType(MESSAGE_UNSUBSCRIPTIONS);
    setCallBack(MESSAGE_UNSUBSCRIPTIONS, &C_ServerSocket::onUnsubscriptions);

    startUp();
    const int socket = Platform::createTcpSocket();
    if (socket < 0)
        throw C_ZarkelException("Error while creating the server socket : " + Platform::socketError());
    m_Socket = socket;
    Platform::setSocketNoDelay(socket, false);
    setBlocking(true);
    sockaddr_in address{};
    fillAddress(address, bindAddress, static_cast<unsigned short>(m_Port));
    const std::string where = (bindAddress.empty() ? std::string("*") : bindAddress) + ":" + std::to_string(m_Port);
    if (!Platform::bindSocket(socket, address))
        throw C_ZarkelException("Error while binding the server socket to " + where + " : " + Platform::socketError());
    // A burst of federates waits in the system's queue until it is accepted.
    if (!Platform::listenSocket(socket, SOMAXCONN))
        throw C_ZarkelException("Error while listening on " + where + " : " + Platform::socketError());
}

C_ServerSocket::~C_ServerSocket()
{
    // The derived object is already gone here and the hooks are pure virtual in this class, so the
    // gate has to close before stop() waits for threads that might still call one.
    m_Hooks.close();
    stop();
    // Messages whose recipients ended before writing them.
    C_RecursiveMutex::scoped_lock pending(m_PendingDeliveries.m_Mutex);
    for (auto& entry : m_PendingDeliveries)
        delete entry.first;
    m_PendingDeliveries.clear();
}

void C_ServerSocket::start()
{
    // Made before the thread, because acceptLoop() uses m_Trimmer from its first turn; stop()
    // drops it only after joining that thread, for the same reason.
    m_Trimmer = std::make_unique<C_MemoryTrimmer>();
    m_AcceptThread = new C_Thread(this, &C_ServerSocket::acceptLoop);
}

// A second call, as the base destructor makes after a derived one, finds no thread and empty
// lists. A stopped server cannot be started again: nothing here sets m_Accepting back to true.
// Calling it from the accept thread would make that thread join itself.
void C_ServerSocket::stop()
{
    m_Accepting = false;
    close();
    delete m_AcceptThread;
    m_AcceptThread = nullptr;
    m_Trimmer.reset();

    // The lists are taken out under their locks and the connections ended
    // outside them: a connection's thread may be waiting for the table
    // while it ends, and stopThreads() joins it.
    std::vector<C_SocketToClient*> connections;
    {
        // routeMessage() and sendMessageTo() keep this lock until they have queued their message,
        // so once the table is emptied under it no thread can still reach a connection that is
        // deleted below.
        C_RecursiveMutex::scoped_lock table(m_Clients.m_Mutex);
        for (auto& entry : m_Clients)
            connections.push_back(entry.second);
        m_Clients.clear();
    }
    {
        C_RecursiveMutex::scoped_lock closed(m_ClosedClients.m_Mutex);
        connections.insert(connections.end(), m_ClosedClients.begin(), m_ClosedClients.end());
        m_ClosedClients.clear();
    }
    for (C_SocketToClient* connection : connections)
    {
        {
            C_RecursiveMutex::scoped_lock own(connection->m_Mutex);
            // Set under the connection's own lock, so that a loop reaching endConnection()
            // afterwards returns at once: it then neither gives back the id nor calls the
            // disconnect hook.
            connection->m_Disconnected = true;
            connection->close();
        }
        connection->stopThreads();
        delete connection;
    }
}

void C_ServerSocket::acceptLoop()
{
    std::chrono::steady_clock::time_point lastSweep;
    while (m_Accepting)
    {
        releaseEndedConnections();
        const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
        // The loop turns once per arriving connection, so the sweep over the whole table is timed
        // apart: with an arrival every 5 ms it runs about every tenth turn, not on each.
        if (now - lastSweep >= std::chrono::milliseconds(RELEASE_INTERVAL_MS))
        {
            lastSweep = now;
            endOverdueConnections(now);
        }
        // After a crowd has gone, the memory of its buffers and threads goes
        // back to the system, not only to the allocator, on the trimmer's
        // own thread.
        m_Trimmer->observe(heldConnections(), now);
        const Platform::WaitResult waited = waitForData(RELEASE_INTERVAL_MS);
        // stop() may have closed the listening socket during the wait, so the flag is read again
        // before anything is accepted.
        if (!m_Accepting)
            break;
        if (waited == Platform::WaitResult::TimedOut)
            continue;
        if (waited == Platform::WaitResult::Failed)
        {
            Sleep_ms(FAILED_ACCEPT_PAUSE_MS);
            continue;
        }
        acceptConnection();
    }
}

// endFor() leads to endConnection(), which erases the connection from m_Clients and would break
// the loop over it. It also takes the subscriptions lock, which must not be taken while the table
// is held. A connection that ended by itself in the meantime is skipped by endFor().
void C_ServerSocket::endOverdueConnections(std::chrono::steady_clock::time_point now)
{
    std::vector<std::pair<C_SocketToClient*, std::string>> overdue;
    {
        C_RecursiveMutex::scoped_lock table(m_Clients.m_Mutex);
        for (const auto& entry : m_Clients)
        {
            std::string reason = entry.second->overdue(now);
            if (!reason.empty())
                overdue.emplace_back(entry.second, std::move(reason));
        }
    }
    // Ended outside the table's iteration. Only this thread deletes ended
    // connections, so each is still there.
    for (const auto& connection : overdue)
        connection.first->endFor(connection.second);
}

// Holding both locks counts a connection once while endConnection() moves it from one list to the
// other: 3 live and 2 ended give 5. Ended ones count because their buffers and threads are not
// freed yet.
std::size_t C_ServerSocket::heldConnections()
{
    C_RecursiveMutex::scoped_lock table(m_Clients.m_Mutex);
    C_RecursiveMutex::scoped_lock closed(m_ClosedClients.m_Mutex);
    return m_Clients.size() + m_ClosedClients.size();
}

void C_ServerSocket::acceptConnection()
{
    sockaddr_in peer{};
    const int socket = acceptOnSocket(peer);
    if (socket < 0)
    {
        Sleep_ms(FAILED_ACCEPT_PAUSE_MS);
        return;
    }
    {
        C_RecursiveMutex::scoped_lock table(m_Clients.m_Mutex);
        // Only this thread adds connections, so the counts cannot grow between this check and the
        // insertion below. With a peer limit of 64, the 65th connection from one address is closed
        // here, before it gets an id or any hook is called.
        if (m_Clients.size() >= m_ConnectionLimit || peerConnections(peer) >= m_PeerConnectionLimit)
        {
            ++m_RefusedConnections;
            Platform::closeSocket(socket);
            return;
        }
    }
    unsigned int id = 0;
    {
        C_RecursiveMutex::scoped_lock ids(m_FreeFederateIds.m_Mutex);
        if (!m_FreeFederateIds.empty())
        {
            // Ids given back are used again, longest free first: if 1, 2 and 3 are connected and 2
            // leaves, the next federate gets 2 and the one after it 4.
            id = m_FreeFederateIds.front();
            m_FreeFederateIds.pop_front();
        }
        else
            id = m_NextFederateId++;
    }
    try
    {
        // The constructor starts the connection's threads. One that fails at once waits for this
        // lock in endConnection() and then finds its entry; without the lock it could miss the
        // entry, and the connection would not reach m_ClosedClients to be deleted.
        C_RecursiveMutex::scoped_lock table(m_Clients.m_Mutex);
        m_Clients[id] = new C_SocketToClient(this, socket, peer, id, CHUNK_SIZE);
    }
    catch (const std::exception&)
    {
        // No thread or memory left for it: the connection (whose socket the
        // half-built object closed) is not served and its id is free again.
        ++m_RefusedConnections;
        C_RecursiveMutex::scoped_lock ids(m_FreeFederateIds.m_Mutex);
        m_FreeFederateIds.push_front(id);
        return;
    }
    // Called with the table unlocked and the connection in it, so the hook can already reach the
    // new federate through sendMessageTo().
    callHook([&] { onClientConnected(id); });
}

std::size_t C_ServerSocket::peerConnections(const sockaddr_in& peer)
{
    C_RecursiveMutex::scoped_lock table(m_Clients.m_Mutex);
    std::size_t count = 0;
    for (const auto& entry : m_Clients)
        if (entry.second->m_PeerAddress == peer.sin_addr.s_addr)
            ++count;
    return count;
}

std::size_t C_ServerSocket::releaseEndedConnections()
{
    std::vector<C_SocketToClient*> finished;
    {
        C_RecursiveMutex::scoped_lock closed(m_ClosedClients.m_Mutex);
        // Running connections move to the front in their old order and kept marks the first
        // finished one: running, ended, running becomes running, running, ended. A connection
        // whose loop is still busy in endConnection() stays for a later turn.
        auto kept = std::stable_partition(m_ClosedClients.begin(), m_ClosedClients.end(),
                                          [](C_SocketToClient* c) { return !c->loopsEnded(); });
        finished.assign(kept, m_ClosedClients.end());
        m_ClosedClients.erase(kept, m_ClosedClients.end());
    }
    // Both loops have returned: joining their threads takes no time.
    for (C_SocketToClient* connection : finished)
        delete connection;
    return finished.size();
}

void C_ServerSocket::releaseDelivery(C_NetMessage const* message)
{
    bool last = false;
    {
        C_RecursiveMutex::scoped_lock pending(m_PendingDeliveries.m_Mutex);
        auto found = m_PendingDeliveries.find(message);
        if (found == m_PendingDeliveries.end())
            return;
        // With three recipients the count goes 3, 2, 1, 0 and the third call deletes. That happens
        // outside the lock, since no other holder is left once the entry is gone.
        if (--found->second == 0)
        {
            m_PendingDeliveries.erase(found);
            last = true;
        }
    }
    if (last)
        delete message;
}

void C_ServerSocket::routeMessage(unsigned int senderId, C_NetMessage const* message)
{
    const unsigned int typeId = message->m_TypeId;
    bool serverType = false;
    {
        C_RecursiveMutex::scoped_lock types(m_ServerMessageTypes.m_Mutex);
        serverType = std::find(m_ServerMessageTypes.begin(), m_ServerMessageTypes.end(), typeId) !=
                     m_ServerMessageTypes.end();
    }
    // The callback runs before the subscriptions are locked and while the message is still owned
    // here. A server type is then forwarded like any other if federates subscribe to it.
    if (serverType)
    {
        const CallBack callBack = getCallBack(typeId);
        if (callBack)
            callHook([&] { callBack(*message); });
    }

    C_RecursiveMutex::scoped_lock subscriptions(m_Subscriptions.m_Mutex);
    auto entry = m_Subscriptions.find(typeId);
    if (entry == m_Subscriptions.end())
    {
        delete message;
        return;
    }
    // Held with the subscriptions until the end of the method: a connection has to pass this lock
    // to leave the table, so the pointers collected below stay valid while the message is queued.
    C_RecursiveMutex::scoped_lock table(m_Clients.m_Mutex);
    std::vector<C_SocketToClient*> recipients;
    for (unsigned int subscriber : entry->second)
    {
        if (subscriber == senderId) // a federate never gets its own messages back
            continue;
        // A subscriber can be missing here, because endConnection() takes the connection out of
        // the table before it removes its subscriptions.
        auto found = m_Clients.find(subscriber);
        if (found != m_Clients.end())
            recipients.push_back(found->second);
    }
    if (recipients.empty())
    {
        delete message;
        return;
    }
    // The count is in place before any recipient can reach the message.
    {
        C_RecursiveMutex::scoped_lock pending(m_PendingDeliveries.m_Mutex);
        // Without the entry, a quick recipient's releaseDelivery() would find nothing and the
        // message would stay undeleted. Each recipient's share also keeps the message alive until
        // its own enqueue() has run, even if the others have already written it.
        m_PendingDeliveries[message] = static_cast<unsigned int>(recipients.size());
    }
    // A recipient whose queue is full gives its share back at once: the
    // message is not kept for it.
    for (C_SocketToClient* recipient : recipients)
        if (!recipient->enqueue(message))
            releaseDelivery(message);
}

bool C_ServerSocket::sendMessageTo(unsigned int federateId, const C_NetMessage& message)
{
    C_RecursiveMutex::scoped_lock table(m_Clients.m_Mutex);
    auto found = m_Clients.find(federateId);
    if (found == m_Clients.end())
        return false;
    // The caller keeps its own message. The copy has a single share, so a refused enqueue() takes
    // the count from 1 to 0 and deletes it.
    C_NetMessage const* copy = message.clone();
    {
        C_RecursiveMutex::scoped_lock pending(m_PendingDeliveries.m_Mutex);
        m_PendingDeliveries[copy] = 1;
    }
    if (found->second->enqueue(copy))
        return true;
    releaseDelivery(copy);
    return false;
}

void C_ServerSocket::addServerMessageType(unsigned int typeId)
{
    C_RecursiveMutex::scoped_lock lock(m_ServerMessageTypes.m_Mutex);
    if (std::find(m_ServerMessageTypes.begin(), m_ServerMessageTypes.end(), typeId) == m_ServerMessageTypes.end())
        m_ServerMessageTypes.push_back(typeId);
}

void C_ServerSocket::removeServerMessageType(unsigned int typeId)
{
    C_RecursiveMutex::scoped_lock lock(m_ServerMessageTypes.m_Mutex);
    auto found = std::find(m_ServerMessageTypes.begin(), m_ServerMessageTypes.end(), typeId);
    if (found != m_ServerMessageTypes.end())
        m_ServerMessageTypes.erase(found);
}

void C_ServerSocket::subscribe(unsigned int federateId, const std::vector<unsigned int>& typeIds)
{
    // Held over the whole list, so that routing sees either none or all of these subscriptions;
    // addSubscription() takes the same recursive lock again.
    C_RecursiveMutex::scoped_lock lock(m_Subscriptions.m_Mutex);
    for (unsigned int typeId : typeIds)
        addSubscription(federateId, typeId);
}

void C_ServerSocket::unsubscribe(unsigned int federateId, const std::vector<unsigned int>& typeIds)
{
    C_RecursiveMutex::scoped_lock lock(m_Subscriptions.m_Mutex);
    for (unsigned int typeId : typeIds)
        removeSubscription(federateId, typeId);
}

void C_ServerSocket::addSubscription(unsigned int federateId, unsigned int typeId)
{
    // Only the message kinds have entries: a federate holds at most one
    // place per kind, whatever ids it lists.
    if (!isNetMessageType(typeId))
        return;
    C_RecursiveMutex::scoped_lock lock(m_Subscriptions.m_Mutex);
    // Creates the list for a type's first subscriber, so the type check has to come before it. A
    // federate listed twice would get every message of the type twice.
    std::vector<unsigned int>& subscribers = m_Subscriptions[typeId];
    if (std::find(subscribers.begin(), subscribers.end(), federateId) == subscribers.end())
        subscribers.push_back(federateId);
}

void C_ServerSocket::removeSubscription(unsigned int federateId, unsigned int typeId)
{
    C_RecursiveMutex::scoped_lock lock(m_Subscriptions.m_Mutex);
    auto entry = m_Subscriptions.find(typeId);
    if (entry != m_Subscriptions.end())
        dropSubscriber(entry, federateId);
}

void C_ServerSocket::removeAllSubscriptions(unsigned int federateId)
{
    C_RecursiveMutex::scoped_lock lock(m_Subscriptions.m_Mutex);
    // No increment here: dropSubscriber() may erase the entry, so the loop goes on from the
    // iterator it returns.
    for (auto entry = m_Subscriptions.begin(); entry != m_Subscriptions.end();)
        entry = dropSubscriber(entry, federateId);
}

// Dropping 5 from a list of 2 and 5 keeps the entry; dropping 2 next erases it. The caller must
// not use its old iterator afterwards.
C_ServerSocket::SubscriptionEntry C_ServerSocket::dropSubscriber(SubscriptionEntry entry, unsigned int federateId)
{
    std::vector<unsigned int>& subscribers = entry->second;
    subscribers.erase(std::remove(subscribers.begin(), subscribers.end(), federateId), subscribers.end());
    // A type nobody takes has no entry, as before anyone took it.
    return subscribers.empty() ? m_Subscriptions.erase(entry) : std::next(entry);
}

std::vector<unsigned int> C_ServerSocket::getSubscribers(unsigned int typeId)
{
    C_RecursiveMutex::scoped_lock lock(m_Subscriptions.m_Mutex);
    auto entry = m_Subscriptions.find(typeId);
    return entry == m_Subscriptions.end() ? std::vector<unsigned int>() : entry->second;
}

void C_ServerSocket::onSubscriptions(const C_NetMessage& message)
{
    // The cast is unchecked and relies on being called for MESSAGE_SUBSCRIPTIONS messages only. An
    // override that does not call this method leaves the subscription table unchanged.
    subscribe(message.m_SenderId, static_cast<const C_SubscriptionsMsg&>(message).m_Data);
}

void C_ServerSocket::onUnsubscriptions(const C_NetMessage& message)
{
    unsubscribe(message.m_SenderId, static_cast<const C_UnsubscriptionsMsg&>(message).m_Data);
}
