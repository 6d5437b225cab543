#include "LocalHttpServer.h"

#include "TestCertificate.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <stdexcept>
#include <strings.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace TestSupport
{
namespace
{
// Port 0 lets the system choose a free port, which getsockname then reads back into port. The
// caller owns the returned socket.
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

SSL_CTX* makeTlsContext(const TestCertificate& certificate)
{
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (context == nullptr ||
        SSL_CTX_use_certificate_file(context, certificate.certificateFile().c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, certificate.keyFile().c_str(), SSL_FILETYPE_PEM) != 1)
    {
        // SSL_CTX_free accepts null, so this also serves the case where the context could not be
        // made.
        SSL_CTX_free(context);
        throw std::runtime_error("cannot set up the test TLS server");
    }
    return context;
}

// The name searched for starts with the line break, so it matches only at the start of a header
// line, in upper or lower case. Without such a header the length is 0 and no more body is waited
// for.
std::size_t contentLength(const std::string& head)
{
    const std::string name = "\r\ncontent-length:";
    for (std::size_t pos = head.find("\r\n"); pos != std::string::npos; pos = head.find("\r\n", pos + 2))
        if (::strncasecmp(head.c_str() + pos, name.c_str(), name.size()) == 0)
            return std::stoul(head.substr(pos + name.size()));
    return 0;
}
} // namespace

// One accepted client, plain or TLS.
struct LocalHttpServer::Connection
{
    int m_Socket = -1;
    SSL* m_Tls = nullptr;

    // SSL_shutdown still writes to the socket, so the socket is closed last; SSL_free leaves it
    // open because SSL_set_fd does not hand over its ownership.
    ~Connection()
    {
        if (m_Tls != nullptr)
        {
            SSL_shutdown(m_Tls);
            SSL_free(m_Tls);
        }
        if (m_Socket >= 0)
            ::close(m_Socket);
    }

    // Reads what has arrived, waiting up to two seconds; 0 at the end or on failure.
    long receive(char* buffer, std::size_t size)
    {
        // TLS may already hold decrypted bytes that poll cannot see on the socket; waiting for the
        // socket then would lose two seconds and report an end that is not there.
        if (m_Tls != nullptr && SSL_pending(m_Tls) == 0 && !readable(m_Socket, 2000))
            return 0;
        if (m_Tls == nullptr && !readable(m_Socket, 2000))
            return 0;
        const long n = m_Tls != nullptr ? SSL_read(m_Tls, buffer, static_cast<int>(size))
                                        : static_cast<long>(::recv(m_Socket, buffer, size, 0));
        return n > 0 ? n : 0;
    }

    // False when the client is gone.
    bool send(const std::string& bytes)
    {
        std::size_t sent = 0;
        // One write may take only part of the bytes, so the loop goes on from where the last one
        // stopped.
        while (sent < bytes.size())
        {
            const long n = m_Tls != nullptr
                               ? SSL_write(m_Tls, bytes.data() + sent, static_cast<int>(bytes.size() - sent))
                               : static_cast<long>(
                                     ::send(m_Socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL));
            if (n <= 0)
                return false;
            sent += std::size_t(n);
        }
        return true;
    }
};

LocalHttpServer::LocalHttpServer(const std::string& response, bool silent)
    : m_Response(response), m_Silent(silent), m_TlsContext(nullptr), m_ListeningSocket(listenOnLoopback(m_Port)),
      m_Stopping(false)
{
    // Started in the body, once the socket, the port and the other members it reads are set.
    m_Thread = std::thread([this] { serve(); });
}

LocalHttpServer::LocalHttpServer(const std::string& response, const TestCertificate& certificate)
    : m_Response(response), m_Silent(false), m_TlsContext(makeTlsContext(certificate)),
      m_ListeningSocket(listenOnLoopback(m_Port)), m_Stopping(false)
{
    m_Thread = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    // The flag must be set before the join, or serve() would not end. The socket and the TLS
    // context are released only after the join, as the thread uses both.
    m_Stopping = true;
    m_Thread.join();
    ::close(m_ListeningSocket);
    SSL_CTX_free(static_cast<SSL_CTX*>(m_TlsContext));
}

// May be called while the server runs; a second reply for the same target replaces the first.
void LocalHttpServer::setReply(const std::string& target, const Reply& reply)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Replies[target] = reply;
}

// The path is added as it is, so it must bring its own leading "/".
std::string LocalHttpServer::url(const std::string& path) const
{
    return std::string(m_TlsContext != nullptr ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_Port) + path;
}

std::string LocalHttpServer::firstRequestLine() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Requests.empty() ? std::string() : m_Requests.front().line();
}

// Returns a copy, so the caller can go through it while the thread records more.
std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Requests;
}

// Finds the name at the start of a line, whatever its case, and gives the first match without its
// leading spaces. For an empty value, start falls on the line's own end and the result is "", the
// same as for a missing header.
std::string LocalHttpServer::Request::header(const std::string& name) const
{
    const std::string key = "\r\n" + name + ":";
    for (std::size_t pos = m_Head.find("\r\n"); pos != std::string::npos; pos = m_Head.find("\r\n", pos + 2))
        if (::strncasecmp(m_Head.c_str() + pos, key.c_str(), key.size()) == 0)
        {
            const std::size_t start = m_Head.find_first_not_of(' ', pos + key.size());
            const std::size_t end = m_Head.find("\r\n", pos + 2);
            return start == std::string::npos || start >= end ? std::string() : m_Head.substr(start, end - start);
        }
    return std::string();
}

// Each status below 400 reads "OK" and the others "Error": response(404, "no") starts with
// "HTTP/1.1 404 Error" and has a Content-Length of 2.
std::string LocalHttpServer::response(int status, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + (status < 400 ? " OK" : " Error") +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The declared length is independent of what is sent: a piece of 10 bytes with a count of 5 sends
// 50 bytes, whatever length says. A negative length leaves the header out, so that only the close
// marks the end of the body.
LocalHttpServer::Reply LocalHttpServer::streamed(const std::string& piece, long count, int pauseMs, long long length)
{
    Reply reply;
    reply.m_Bytes = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" +
                    (length >= 0 ? "Content-Length: " + std::to_string(length) + "\r\n" : std::string()) +
                    "Connection: close\r\n\r\n";
    reply.m_Repeat = piece;
    reply.m_RepeatCount = count;
    reply.m_PauseMs = pauseMs;
    return reply;
}

std::string LocalHttpServer::redirect(const std::string& location)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// Reads one request and answers it. Returns true when the connection is to be
// kept open (silent server or stalled reply).
bool LocalHttpServer::handle(Connection& connection)
{
    if (m_TlsContext != nullptr)
    {
        connection.m_Tls = SSL_new(static_cast<SSL_CTX*>(m_TlsContext));
        SSL_set_fd(connection.m_Tls, connection.m_Socket);
        // A client that refuses the certificate ends here.
        if (SSL_accept(connection.m_Tls) != 1)
            return false;
    }
    // The request head (up to the empty line), then its body.
    std::string data;
    char buffer[4096];
    while (data.find("\r\n\r\n") == std::string::npos)
    {
        const long n = connection.receive(buffer, sizeof(buffer));
        if (n <= 0)
            break;
        data.append(buffer, std::size_t(n));
    }
    const std::size_t headEnd = data.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return false;
    // The head keeps the line break of its last header, which Request::header() needs to find
    // where that value ends. Body bytes that came along with the head start the body.
    Request request{data.substr(0, headEnd + 2), data.substr(headEnd + 4)};
    const std::size_t length = contentLength(request.m_Head);
    // A client that stops early leaves a short body; the request is still recorded and answered.
    while (request.m_Body.size() < length)
    {
        const long n = connection.receive(buffer, sizeof(buffer));
        if (n <= 0)
            break;
        request.m_Body.append(buffer, std::size_t(n));
    }

    Reply reply{m_Response, m_Silent};
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const std::string line = request.line();
        // In "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
        // "/a?b=1": the query is part of the key given to setReply().
        const std::size_t targetStart = line.find(' ');
        const std::size_t targetEnd = line.find(' ', targetStart + 1);
        const std::string target = targetStart == std::string::npos
                                       ? std::string()
                                       : line.substr(targetStart + 1, targetEnd - targetStart - 1);
        const auto found = m_Replies.find(target);
        if (found != m_Replies.end())
            reply = found->second;
        // Recorded before anything is sent, so a test that has its answer also finds its request
        // in requests().
        m_Requests.push_back(request);
    }
    // A silent server records the request but sends nothing, not even a reply set for the target.
    if (m_Silent)
        return true;
    bool open = connection.send(reply.m_Bytes);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The stop flag is looked at before each piece, so the destructor need not wait for the whole
    // count; a long stream also ends after 30 seconds.
    for (long i = 0; open && !reply.m_Repeat.empty() && i < reply.m_RepeatCount && !m_Stopping &&
                     std::chrono::steady_clock::now() < limit;
         ++i)
    {
        if (reply.m_PauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.m_PauseMs));
        open = connection.send(reply.m_Repeat);
    }
    // A stalled reply has sent its bytes and pieces by now; only the close is held back.
    return reply.m_Stall;
}

void LocalHttpServer::serve()
{
    // A client that hangs up while TLS writes to it raises SIGPIPE in the writing
    // thread: blocked here, the write fails with EPIPE instead.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    std::vector<Connection*> held; // connections kept open until the server stops
    while (!m_Stopping)
    {
        // Waking every 50 ms lets the loop see m_Stopping even when no client comes.
        if (!readable(m_ListeningSocket, 50))
            continue;
        const int client = ::accept(m_ListeningSocket, nullptr, nullptr);
        if (client < 0)
            continue;
        // A client that stops talking never holds the server for long.
        timeval limit{2, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
        Connection* connection = new Connection;
        connection->m_Socket = client;
        if (handle(*connection))
        {
            held.push_back(connection);
            continue;
        }
        // Ends the plain stream here; a TLS connection says its own goodbye in the destructor.
        if (connection->m_Tls == nullptr)
            ::shutdown(client, SHUT_WR);
        delete connection;
    }
    // Clients left waiting see their connection close only now.
    for (Connection* connection : held)
        delete connection;
}

unsigned short unusedLocalPort()
{
    // The port was free a moment ago and is not held, so a connection to it should be refused.
    unsigned short port = 0;
    ::close(listenOnLoopback(port));
    return port;
}
} // namespace TestSupport
