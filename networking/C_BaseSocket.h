#pragma once
// Base of the TCP socket classes: the socket handle, its blocking mode, IPv4
// address filling and the local host's address, and the process-wide start-up
// and shut-down of the socket service.
//
// Several threads of a connection use its socket at once (a connect, send,
// receive or accept call in progress) while another may close it. close()
// shuts the socket down first, which ends every call blocked on it, and
// releases the handle only once no call is using it, so that a worker never
// sends or receives on a handle the system has given to another socket.

#include <netinet/in.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "platform/Sockets.h"

class C_BaseSocket
{
public:
    C_BaseSocket();
    virtual ~C_BaseSocket();

    C_BaseSocket(const C_BaseSocket&) = delete;
    C_BaseSocket& operator=(const C_BaseSocket&) = delete;

    // Marks the service started and registers shutDown to run at exit.
    static void startUp();
    static void shutDown();
    static bool isStarted();

    // Shuts the socket down and closes it; m_Socket becomes -1.
    void close();
    // Switches the socket's non-blocking mode off (true) or on (false).
    void setBlocking(bool blocking);

    // IPv4 address of host and port: "" is 0.0.0.0, "<broadcast>" is
    // 255.255.255.255, a dotted address is taken as it is, anything else is
    // looked up by name (0.0.0.0 when the look-up fails).
    static void fillAddress(sockaddr_in& address, const std::string& host, unsigned short port);
    // Dotted address of the local host name's first address, else "127.0.0.1".
    static std::string getLocalAddress();

protected:
    // Calls on the socket; each fails (-1, Failed) once the socket is closed.
    long sendOnSocket(const char* data, std::size_t length);
    long receiveOnSocket(char* data, std::size_t length);
    Platform::ConnectResult connectSocket(const sockaddr_in& address, int timeoutMs);
    int acceptOnSocket(sockaddr_in& peer);
    // Waits at most timeoutMs for something to read or accept; a closed
    // socket gives Failed at once.
    Platform::WaitResult waitForData(int timeoutMs);

    std::atomic<int> m_Socket;

private:
    std::mutex m_CloseMutex;
    std::shared_mutex m_UseMutex;
};
