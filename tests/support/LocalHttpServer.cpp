#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace TestSupport
{
namespace
{
int listenOnLoopback(unsigned short& port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(s, 8) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        ::close(s);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return s;
}

// Waits up to timeoutMs for the socket to become readable.
bool readable(int s, int timeoutMs)
{
    pollfd p{s, POLLIN, 0};
    return ::poll(&p, 1, timeoutMs) > 0;
}
} // namespace

LocalHttpServer::LocalHttpServer(const std::string& response, bool silent)
    : m_Response(response), m_Silent(silent), m_ListeningSocket(listenOnLoopback(m_Port)), m_Stopping(false),
      m_HasRequest(false)
{
    m_Thread = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    m_Stopping = true;
    m_Thread.join();
    ::close(m_ListeningSocket);
}

std::string LocalHttpServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
}

std::string LocalHttpServer::firstRequestLine() const { return m_HasRequest ? m_FirstRequestLine : std::string(); }

std::string LocalHttpServer::response(int status, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + (status < 400 ? " OK" : " Error") +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

void LocalHttpServer::serve()
{
    std::vector<int> silentClients;
    while (!m_Stopping)
    {
        if (!readable(m_ListeningSocket, 50))
            continue;
        const int client = ::accept(m_ListeningSocket, nullptr, nullptr);
        if (client < 0)
            continue;
        // Read the request head (up to the empty line).
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && readable(client, 2000))
        {
            const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
            if (n <= 0)
                break;
            request.append(buffer, std::size_t(n));
        }
        if (!m_HasRequest)
        {
            m_FirstRequestLine = request.substr(0, request.find("\r\n"));
            m_HasRequest = true;
        }
        if (m_Silent)
        {
            silentClients.push_back(client);
            continue;
        }
        std::size_t sent = 0;
        while (sent < m_Response.size())
        {
            const ssize_t n = ::send(client, m_Response.data() + sent, m_Response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += std::size_t(n);
        }
        ::shutdown(client, SHUT_WR);
        ::close(client);
    }
    for (int client : silentClients)
        ::close(client);
}

unsigned short unusedLocalPort()
{
    unsigned short port = 0;
    ::close(listenOnLoopback(port));
    return port;
}
} // namespace TestSupport
