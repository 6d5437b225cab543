/*
 * Wraps one socket handle so that threads can use it while another closes it. Each call on the
 * socket holds m_UseMutex shared, so a send and a receive can run side by side; close() takes it
 * exclusively before it releases the handle. The service flag is process-wide and does not guard
 * these calls.
 */
#include "networking/C_BaseSocket.h"

#include <cstdlib>
#include <cstring>

namespace
{
std::atomic<bool> serviceStarted{false};
} // namespace

C_BaseSocket::C_BaseSocket() : m_Socket(-1) {}

C_BaseSocket::~C_BaseSocket() { close(); }

void C_BaseSocket::startUp()
{
    // POSIX sockets need no service start; the flag keeps the start-up and
    // shut-down order of the interface.
    if (serviceStarted.exchange(true))
        return;
    // The exchange lets only the first caller register; after a shutDown a later start registers
    // again, which only clears the flag twice.
    std::atexit(&C_BaseSocket::shutDown);
}

void C_BaseSocket::shutDown() { serviceStarted = false; }

bool C_BaseSocket::isStarted() { return serviceStarted; }

void C_BaseSocket::close()
{
    // A second closer waits here, then finds -1 and returns, so the handle is closed once.
    std::lock_guard<std::mutex> closing(m_CloseMutex);
    const int socket = m_Socket.load();
    if (socket == -1)
        return;
    // Must come before the exclusive lock: a blocked receive holds the shared lock, and waiting
    // for it without ending it first could last for ever.
    Platform::shutdownSocket(socket);
    std::unique_lock<std::shared_mutex> unused(m_UseMutex);
    Platform::closeSocket(socket);
    // Set while the exclusive lock is still held, so the next call to get the shared lock sees -1.
    m_Socket = -1;
}

void C_BaseSocket::setBlocking(bool blocking)
{
    std::shared_lock<std::shared_mutex> use(m_UseMutex);
    if (m_Socket != -1)
        Platform::setSocketBlocking(m_Socket, blocking);
}

long C_BaseSocket::sendOnSocket(const char* data, std::size_t length)
{
    std::shared_lock<std::shared_mutex> use(m_UseMutex);
    // Read under the lock, so close() cannot release this handle before the send returns.
    const int socket = m_Socket;
    return socket == -1 ? -1 : Platform::sendBytes(socket, data, length);
}

long C_BaseSocket::receiveOnSocket(char* data, std::size_t length)
{
    std::shared_lock<std::shared_mutex> use(m_UseMutex);
    const int socket = m_Socket;
    return socket == -1 ? -1 : Platform::receiveBytes(socket, data, length);
}

Platform::ConnectResult C_BaseSocket::connectSocket(const sockaddr_in& address, int timeoutMs)
{
    std::shared_lock<std::shared_mutex> use(m_UseMutex);
    const int socket = m_Socket;
    return socket == -1 ? Platform::ConnectResult::Failed : Platform::connectSocket(socket, address, timeoutMs);
}

int C_BaseSocket::acceptOnSocket(sockaddr_in& peer)
{
    std::shared_lock<std::shared_mutex> use(m_UseMutex);
    const int socket = m_Socket;
    return socket == -1 ? -1 : Platform::acceptSocket(socket, peer);
}

Platform::WaitResult C_BaseSocket::waitForData(int timeoutMs)
{
    std::shared_lock<std::shared_mutex> use(m_UseMutex);
    const int socket = m_Socket;
    return socket == -1 ? Platform::WaitResult::Failed : Platform::waitReadable(socket, timeoutMs);
}

void C_BaseSocket::fillAddress(sockaddr_in& address, const std::string& host, unsigned short port)
{
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // The default that stays when the look-up below fails.
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (host.empty())
        return;
    if (host == "<broadcast>")
    {
        address.sin_addr.s_addr = htonl(INADDR_BROADCAST);
        return;
    }
    in_addr found{};
    if (Platform::parseIPv4(host, found) || Platform::lookUpIPv4(host, found))
        address.sin_addr = found;
}

std::string C_BaseSocket::getLocalAddress()
{
    startUp();
    const std::string name = Platform::localHostName();
    in_addr address{};
    if (!name.empty() && Platform::lookUpIPv4(name, address))
    {
        const std::string text = Platform::ipv4Text(address);
        if (!text.empty())
            return text;
    }
    return "127.0.0.1";
}
