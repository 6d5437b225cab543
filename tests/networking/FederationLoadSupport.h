#pragma once
// Plain-socket federates by the hundred for the load tests and benchmarks of
// the federation server, all on 127.0.0.1, and the process's own figures
// (threads, resident memory) read from /proc. Every wait is bounded.

#include "FederationTestSupport.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace FederationTest
{
// The threads and resident memory of this process.
struct ProcessFigures
{
    int m_Threads = 0;
    long m_ResidentKiB = 0;

    static ProcessFigures now()
    {
        ProcessFigures figures;
        std::ifstream status("/proc/self/status");
        std::string key;
        while (status >> key)
        {
            if (key == "Threads:")
                status >> figures.m_Threads;
            else if (key == "VmRSS:")
                status >> figures.m_ResidentKiB;
            std::getline(status, key);
        }
        return figures;
    }
};

// The resident memory is back within 16 MiB of before. The sanitizers' own
// allocators keep freed memory (AddressSanitizer's quarantine,
// ThreadSanitizer's caches): there it is taken as true, and the counts of
// connections and threads tell what the memory cannot.
inline bool residentNear(const ProcessFigures& before)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    (void)before;
    return true;
#else
    return ProcessFigures::now().m_ResidentKiB < before.m_ResidentKiB + 16 * 1024;
#endif
}

// Waits up to seconds for socket to be readable; then true when it reads
// bytes (receiving bytes), or when it reads the end or an error (closed).
inline int readOnce(int socket, int seconds)
{
    pollfd entry{socket, POLLIN, 0};
    if (::poll(&entry, 1, seconds * 1000) <= 0)
        return -2; // nothing within the time
    char buffer[256];
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    return got > 0 ? 1 : (got == 0 ? 0 : -1);
}
inline bool receivesBytes(int socket, int seconds) { return readOnce(socket, seconds) == 1; }
inline bool peerClosed(int socket, int seconds)
{
    // Bytes sent before the close (a federate id) are read past.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < limit)
    {
        const int read = readOnce(socket, 1);
        if (read == 0 || read == -1)
            return true;
    }
    return false;
}

// Waits up to seconds for each socket to receive its first bytes (the
// federate id the test server sends); returns how many did. A socket the
// server closed first is closed here and becomes -1.
inline std::size_t awaitFirstBytes(std::vector<int>& sockets, int seconds)
{
    const std::size_t count = sockets.size();
    std::vector<bool> served(count, false);
    std::size_t servedCount = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (servedCount < count && std::chrono::steady_clock::now() < limit)
    {
        std::vector<pollfd> waiting;
        std::vector<std::size_t> index;
        for (std::size_t i = 0; i < count; ++i)
            if (!served[i] && sockets[i] >= 0)
            {
                waiting.push_back(pollfd{sockets[i], POLLIN, 0});
                index.push_back(i);
            }
        if (waiting.empty())
            break;
        if (::poll(waiting.data(), waiting.size(), 100) <= 0)
            continue;
        for (std::size_t k = 0; k < waiting.size(); ++k)
        {
            if ((waiting[k].revents & POLLIN) == 0)
                continue;
            char buffer[256];
            if (::recv(waiting[k].fd, buffer, sizeof buffer, 0) > 0)
            {
                served[index[k]] = true;
                ++servedCount;
            }
            else
            {
                ::close(sockets[index[k]]);
                sockets[index[k]] = -1;
            }
        }
    }
    return servedCount;
}

inline void closeAll(std::vector<int>& sockets)
{
    for (int& s : sockets)
        if (s >= 0)
        {
            ::close(s);
            s = -1;
        }
}

// Connects count federates at once, from 8 loopback addresses in turn
// (127.0.0.2 to 127.0.0.9, federates of several hosts), then waits up to
// seconds for each to receive its first bytes; returns how many did. Every
// socket is closed before returning.
inline std::size_t connectBurst(int port, std::size_t count, int seconds)
{
    std::vector<int> sockets;
    for (std::size_t i = 0; i < count; ++i)
        sockets.push_back(connectToLoopback(port, loopbackAddress(2 + static_cast<int>(i % 8))));
    const std::size_t served = awaitFirstBytes(sockets, seconds);
    closeAll(sockets);
    return served;
}

// count times in turn: a federate connects, receives its first bytes and
// leaves. Returns how many were served.
inline std::size_t connectAndClose(int port, std::size_t count)
{
    std::size_t served = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const int s = connectToLoopback(port);
        if (s < 0)
            continue;
        if (receivesBytes(s, 20))
            ++served;
        ::close(s);
    }
    return served;
}
} // namespace FederationTest
