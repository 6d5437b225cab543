#pragma once
// A tiny HTTP server for tests: listens on 127.0.0.1 on a free port, answers
// every request with the same canned bytes, and stops when destroyed.

#include <atomic>
#include <string>
#include <thread>

namespace TestSupport
{
class LocalHttpServer
{
public:
    // response: the whole answer, status line and headers included. When
    // silent is true the server accepts connections and never answers.
    explicit LocalHttpServer(const std::string& response, bool silent = false);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    unsigned short port() const { return m_Port; }
    // "http://127.0.0.1:<port>" + path
    std::string url(const std::string& path = "/") const;
    // The first request line received ("GET /path HTTP/1.1"), empty before any.
    std::string firstRequestLine() const;

    // A simple answer: status, then a body of the given bytes.
    static std::string response(int status, const std::string& body);

private:
    void serve();

    std::string m_Response;
    bool m_Silent;
    int m_ListeningSocket;
    unsigned short m_Port;
    std::atomic<bool> m_Stopping;
    std::string m_FirstRequestLine;
    mutable std::atomic<bool> m_HasRequest;
    std::thread m_Thread;
};

// A port of 127.0.0.1 on which nothing listens (a port just freed).
unsigned short unusedLocalPort();
} // namespace TestSupport
