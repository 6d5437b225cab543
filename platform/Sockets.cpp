/*
 * Wraps the IPv4 TCP calls: a failing call passes its errno to fail, which stores a text for the
 * calling thread, and the wrapper returns false, -1 or a Failed value. Success does not clear that
 * text, so socketError is meaningful only right after a failure, on the same thread. A client
 * creates a socket and connects it; a server binds, listens and accepts. Both then send and
 * receive until closeSocket gives the descriptor back.
 */
#include "platform/Sockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform
{
namespace
{
thread_local std::string lastError;

// Returns false so that a caller can record and return in one statement. The error number is
// passed by value, so building the text cannot change it.
bool fail(const char* what, int error)
{
    lastError = std::string(what) + ": " + std::strerror(error);
    return false;
}

bool setIntOption(int socket, int level, int option, int value, const char* what)
{
    if (::setsockopt(socket, level, option, &value, sizeof value) != 0)
        return fail(what, errno);
    return true;
}
} // namespace

int createTcpSocket()
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (s < 0)
        fail("socket", errno);
    return s;
}

bool setSocketBlocking(int socket, bool blocking)
{
    const int flags = ::fcntl(socket, F_GETFL, 0);
    if (flags < 0)
        return fail("fcntl", errno);
    // Only the O_NONBLOCK bit changes; the other status flags are written back as they were read.
    const int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    if (wanted != flags && ::fcntl(socket, F_SETFL, wanted) != 0)
        return fail("fcntl", errno);
    return true;
}

bool setSocketNoDelay(int socket, bool noDelay)
{
    return setIntOption(socket, IPPROTO_TCP, TCP_NODELAY, noDelay ? 1 : 0, "TCP_NODELAY");
}

bool setSocketReceiveBufferSize(int socket, int bytes)
{
    return setIntOption(socket, SOL_SOCKET, SO_RCVBUF, bytes, "SO_RCVBUF");
}

bool setSocketSendBufferSize(int socket, int bytes)
{
    return setIntOption(socket, SOL_SOCKET, SO_SNDBUF, bytes, "SO_SNDBUF");
}

bool parseIPv4(const std::string& text, in_addr& address)
{
    // inet_pton gives 0 for malformed text without setting errno, so no error text is stored here.
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

bool lookUpIPv4(const std::string& host, in_addr& address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (status != 0 || found == nullptr)
    {
        // getaddrinfo returns codes of its own, which strerror would misname.
        lastError = std::string("getaddrinfo: ") + ::gai_strerror(status);
        return false;
    }
    // The address is copied out before the list that holds it is freed.
    address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return true;
}

std::string ipv4Text(const in_addr& address)
{
    char text[INET_ADDRSTRLEN] = {0};
    if (::inet_ntop(AF_INET, &address, text, sizeof text) == nullptr)
        return std::string();
    return text;
}

std::string localHostName()
{
    char name[256] = {0};
    // The last byte is kept back, so a name cut short by the buffer still ends in a zero.
    if (::gethostname(name, sizeof name - 1) != 0)
    {
        fail("gethostname", errno);
        return std::string();
    }
    return name;
}

// Switches the socket to non-blocking so that connect returns at once, lets poll do the waiting,
// then puts the earlier flags back. A Pending attempt goes on in the kernel, and a later call with
// the same socket picks it up through EALREADY or EISCONN.
ConnectResult connectSocket(int socket, const sockaddr_in& address, int timeoutMs)
{
    const int flags = ::fcntl(socket, F_GETFL, 0);
    if (flags < 0)
    {
        fail("fcntl", errno);
        return ConnectResult::Failed;
    }
    ::fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    ConnectResult result = ConnectResult::Failed;
    int status = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Saved at once, because later calls may overwrite errno.
    const int error = status == 0 ? 0 : errno;
    if (status == 0 || error == EISCONN)
        result = ConnectResult::Connected;
    else if (error == EINPROGRESS || error == EALREADY || error == EINTR)
    {
        // A socket turns writable when the attempt ends, whether it succeeded or not, so SO_ERROR
        // below must tell which.
        pollfd waiting{socket, POLLOUT, 0};
        const int ready = ::poll(&waiting, 1, timeoutMs);
        if (ready == 0)
            result = ConnectResult::Pending;
        else if (ready > 0)
        {
            int pending = 0;
            socklen_t length = sizeof pending;
            if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &pending, &length) == 0 && pending == 0)
                result = ConnectResult::Connected;
            else
                fail("connect", pending != 0 ? pending : errno);
        }
        else
            fail("poll", errno);
    }
    else
        fail("connect", error);
    ::fcntl(socket, F_SETFL, flags);
    return result;
}

bool bindSocket(int socket, const sockaddr_in& address)
{
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return fail("bind", errno);
    return true;
}

WaitResult waitReadable(int socket, int timeoutMs)
{
    pollfd entry{socket, POLLIN, 0};
    int ready = -1;
    do
        ready = ::poll(&entry, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    if (ready < 0)
    {
        fail("poll", errno);
        return WaitResult::Failed;
    }
    return ready == 0 ? WaitResult::TimedOut : WaitResult::Ready;
}

bool listenSocket(int socket, int backlog)
{
    if (::listen(socket, backlog) != 0)
        return fail("listen", errno);
    return true;
}

int acceptSocket(int socket, sockaddr_in& peer)
{
    // Cleared first, so that peer holds zeros rather than old data when no connection is accepted.
    std::memset(&peer, 0, sizeof peer);
    socklen_t length = sizeof peer;
    int accepted = -1;
    do
        accepted = ::accept4(socket, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
    while (accepted < 0 && errno == EINTR);
    if (accepted < 0)
        fail("accept", errno);
    return accepted;
}

long sendBytes(int socket, const char* data, std::size_t length)
{
    ssize_t sent = -1;
    // MSG_NOSIGNAL turns a closed connection into an EPIPE error instead of a signal. The count
    // may be less than length, and the caller must then send the rest.
    do
        sent = ::send(socket, data, length, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    if (sent < 0)
        fail("send", errno);
    return static_cast<long>(sent);
}

long receiveBytes(int socket, char* data, std::size_t length)
{
    ssize_t got = -1;
    do
        got = ::recv(socket, data, length, 0);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        fail("recv", errno);
    // On a non-blocking socket, having no data yet also gives -1, while 0 means the peer has ended
    // its side.
    return static_cast<long>(got);
}

// The descriptor stays open after this, so closeSocket is still needed.
void shutdownSocket(int socket) { ::shutdown(socket, SHUT_RDWR); }

void closeSocket(int socket) { ::close(socket); }

std::string socketError() { return lastError; }
} // namespace Platform
