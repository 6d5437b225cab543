/*
 * Checks how a version number is fetched over HTTP and read from the start of the answer's body. A
 * local server gives one prepared answer, the manager queries its address, and the test compares
 * both the number and the request line the server received. A bad status, an unusable body, a
 * failed connection or a refused address gives -1.0, not an exception.
 */
#include "foundation/C_UpdateManager.h"

#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using TestSupport::LocalHttpServer;

// Each chunk is its size in hexadecimal, a line end, the data and another line end, so "9."
// becomes "2\r\n9.\r\n". A chunk of size 0 ends the body, so an empty string in the list would cut
// the answer short.
std::string chunked(const std::vector<std::string>& chunks)
{
    std::string answer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    for (const auto& chunk : chunks)
    {
        char size[16];
        std::snprintf(size, sizeof(size), "%zx", chunk.size());
        answer += std::string(size) + "\r\n" + chunk + "\r\n";
    }
    return answer + "0\r\n\r\n";
}
} // namespace

TEST(UpdateManager, ReadsTheNumberAtTheStartOfTheAnswer)
{
    struct Case
    {
        const char* name;
        std::string answer;
        double expected;
    };
    const Case cases[] = {
        {"plain number", LocalHttpServer::response(200, "9.4"), 9.4},
        {"white space and a line end", LocalHttpServer::response(200, " \t9.4\r\n"), 9.4},
        {"text after the number", LocalHttpServer::response(200, "10.25 released 2026-11-02\n"), 10.25},
        {"number cut across chunks", chunked({"9.", "4"}), 9.4},
        {"not a number", LocalHttpServer::response(200, "version 9.4"), -1.0},
        {"empty body", LocalHttpServer::response(200, ""), -1.0},
        {"not found", LocalHttpServer::response(404, "9.4"), -1.0},
        {"server error", LocalHttpServer::response(500, "9.4"), -1.0},
    };
    for (const Case& c : cases)
    {
        // A new server for each case, so the first request line checked below belongs to this
        // case.
        LocalHttpServer server(c.answer);
        const C_UpdateManager manager(server.url("/version.txt"));
        EXPECT_DOUBLE_EQ(manager.getLastVersionNumber(), c.expected) << c.name;
        EXPECT_EQ(server.firstRequestLine(), "GET /version.txt HTTP/1.1") << c.name;
    }
}

TEST(UpdateManager, UnreachableSilentOrNonHttpServersGiveNoVersion)
{
    {
        // Nothing listens on this port, so the connection itself fails before any HTTP is
        // exchanged.
        const C_UpdateManager refused("http://127.0.0.1:" + std::to_string(TestSupport::unusedLocalPort()) + "/");
        EXPECT_EQ(refused.getLastVersionNumber(), -1.0);
    }
    {
        // A server that never answers: the transfer's time-out ends the query.
        LocalHttpServer silent("", true);
        const C_UpdateManager manager(silent.url());
        EXPECT_EQ(manager.getLastVersionNumber(), -1.0);
    }
    // Only http and https are queried: a local file is never read.
    const C_UpdateManager file("file:///proc/self/status");
    EXPECT_EQ(file.getLastVersionNumber(), -1.0);
    const C_UpdateManager malformed("not a url");
    EXPECT_EQ(malformed.getLastVersionNumber(), -1.0);
}
