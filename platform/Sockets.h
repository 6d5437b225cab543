#pragma once
// POSIX TCP sockets for the networking classes: IPv4 stream sockets, their
// options, address look-up (getaddrinfo), connect with a bounded wait, bind,
// listen, accept, send (never raising SIGPIPE), receive, shutdown and close.
// Every function returns its failure instead of throwing; socketError()
// gives the text of the last failure of the calling thread.

#include <netinet/in.h>

#include <cstddef>
#include <string>

namespace Platform
{
// A new IPv4 TCP stream socket (closed on exec), or -1.
int createTcpSocket();

bool setSocketBlocking(int socket, bool blocking);
bool setSocketNoDelay(int socket, bool noDelay);
bool setSocketReceiveBufferSize(int socket, int bytes);
bool setSocketSendBufferSize(int socket, int bytes);

// Parses a dotted IPv4 address without any look-up; false when the text is
// not one.
bool parseIPv4(const std::string& text, in_addr& address);
// Looks the host name up (IPv4 only) and gives its first address.
bool lookUpIPv4(const std::string& host, in_addr& address);
// Dotted text of an address.
std::string ipv4Text(const in_addr& address);
// The local host's name, or "" on failure.
std::string localHostName();

enum class ConnectResult
{
    Connected,
    Failed,   // refused or failed: a new attempt may follow
    Pending   // still in progress after the wait: ask again
};
// Connects the socket, waiting at most timeoutMs for the connection. The
// socket's blocking mode is restored afterwards. Asking again for a pending
// connection waits for it once more.
ConnectResult connectSocket(int socket, const sockaddr_in& address, int timeoutMs);

// Waits at most timeoutMs for the socket to have something to read (data,
// the peer's end, an error, or a pending connection of a listening socket).
enum class WaitResult
{
    Ready,
    TimedOut,
    Failed
};
WaitResult waitReadable(int socket, int timeoutMs);

bool bindSocket(int socket, const sockaddr_in& address);
bool listenSocket(int socket, int backlog);
// The accepted socket (closed on exec), or -1; the peer address is filled.
int acceptSocket(int socket, sockaddr_in& peer);

// Bytes sent or received, as send and recv report them (retried when a
// signal interrupts the call); -1 on error, 0 when the peer closed.
long sendBytes(int socket, const char* data, std::size_t length);
long receiveBytes(int socket, char* data, std::size_t length);

// Ends both directions: a call blocked on the socket in another thread returns.
void shutdownSocket(int socket);
void closeSocket(int socket);

// Text of the last socket failure of the calling thread.
std::string socketError();
} // namespace Platform
