#pragma once
// A tiny HTTP server for tests: listens on 127.0.0.1 on a free port, answers
// every request with canned bytes (the same for every request, or chosen by the
// request's target), and stops when destroyed. It may speak TLS with a test
// certificate, and it keeps every request it received.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport
{
class TestCertificate;

class LocalHttpServer
{
public:
    // What the server does with a request.
    struct Reply
    {
        explicit Reply(const std::string& bytes = std::string(), bool stall = false)
            : m_Bytes(bytes), m_Stall(stall)
        {
        }

        std::string m_Bytes;    // sent as they are: status line, headers and body
        bool m_Stall;           // after sending them, keep the connection open and say nothing more
        // After m_Bytes: these bytes again and again, m_PauseMs apart, until
        // the client leaves, m_RepeatCount sends are done or 30 s have passed.
        std::string m_Repeat;
        int m_PauseMs = 0;
        long m_RepeatCount = 1000000000L;
    };

    // response: the whole answer, status line and headers included. When
    // silent is true the server accepts connections and never answers.
    explicit LocalHttpServer(const std::string& response, bool silent = false);
    // A TLS server with the given certificate (kept by the caller for the
    // server's lifetime).
    LocalHttpServer(const std::string& response, const TestCertificate& certificate);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // The reply to the requests whose target ("/path?query") is exactly target;
    // every other request gets the response given at construction.
    void setReply(const std::string& target, const Reply& reply);
    void setReply(const std::string& target, const std::string& response) { setReply(target, Reply{response}); }

    unsigned short port() const { return m_Port; }
    // "http://127.0.0.1:<port>" + path ("https://..." for a TLS server)
    std::string url(const std::string& path = "/") const;
    // The first request line received ("GET /path HTTP/1.1"), empty before any.
    std::string firstRequestLine() const;
    // Every request received, in order: head (request line and headers, up to
    // the empty line) and body.
    struct Request
    {
        std::string m_Head;
        std::string m_Body;
        std::string line() const { return m_Head.substr(0, m_Head.find("\r\n")); }
        // The value of a header (name compared without letter case); empty when absent.
        std::string header(const std::string& name) const;
    };
    std::vector<Request> requests() const;

    // A simple answer: status, then a body of the given bytes.
    static std::string response(int status, const std::string& body);
    // An answer that redirects (302) to location.
    static std::string redirect(const std::string& location);
    // A reply whose body comes in pieces: a 200 head (announcing length
    // bytes, or no length when it is negative, the body then ending with the
    // connection), then piece count times, pauseMs apart.
    static Reply streamed(const std::string& piece, long count, int pauseMs, long long length);

private:
    struct Connection;
    void serve();
    bool handle(Connection& connection);

    std::string m_Response;
    bool m_Silent;
    void* m_TlsContext; // SSL_CTX* of a TLS server, else null
    int m_ListeningSocket;
    unsigned short m_Port;
    std::atomic<bool> m_Stopping;
    mutable std::mutex m_Mutex; // guards the replies and the requests
    std::map<std::string, Reply> m_Replies;
    std::vector<Request> m_Requests;
    std::thread m_Thread;
};

// A port of 127.0.0.1 on which nothing listens (a port just freed).
unsigned short unusedLocalPort();
} // namespace TestSupport
