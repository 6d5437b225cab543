// The federation server on the loopback interface: messages per second (one
// federate writes TICK_COMPLETED messages, the server routes each to a
// second, subscribed federate), how many of a burst of 200 federates
// connecting at once are served and how fast, and the memory and threads
// the process holds after 1,000 federates connected and left.

#include "networking/FederationLoadSupport.h"
#include "networking/FederationTestSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace FederationTest;

namespace
{
void BM_Federation_MessagesThroughServer(benchmark::State& state)
{
    const int port = freePort();
    TestServer server(port);
    server.start();
    TestClient sender(port, "sender");
    TestClient receiver(port, "receiver");
    sender.start();
    receiver.start();
    if (!waitFor([&] { return sender.identified() && receiver.identified(); }))
    {
        state.SkipWithError("federates not identified");
        return;
    }
    receiver.subscribeTo({TICK_COMPLETED});
    if (!waitFor([&] { return server.subscribed(receiver.getFederateId(), TICK_COMPLETED); }))
    {
        state.SkipWithError("subscription not in place");
        return;
    }
    const unsigned int batch = static_cast<unsigned int>(state.range(0));
    std::size_t expected = 0;
    for (auto _ : state)
    {
        for (unsigned int n = 0; n < batch; ++n)
            sender.sendMessage(C_TickCompletedMsg(n));
        expected += batch;
        if (!waitFor([&] { return receiver.m_Numbers.size() >= expected; }, 60))
        {
            state.SkipWithError("messages lost");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(expected));
    receiver.close();
    sender.close();
}
BENCHMARK(BM_Federation_MessagesThroughServer)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Federation_BurstOfClients(benchmark::State& state)
{
    // Timed: from the first connection of the burst to the last federate
    // receiving its id. The server's start and stop are not.
    const std::size_t clients = static_cast<std::size_t>(state.range(0));
    std::size_t served = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            const int port = freePort();
            TestServer server(port);
            server.start();
            state.ResumeTiming();
            served = connectBurst(port, clients, 60);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["clients"] = static_cast<double>(clients);
    state.counters["served"] = static_cast<double>(served);
}
BENCHMARK(BM_Federation_BurstOfClients)->Arg(200)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Federation_ConnectCloseChurn(benchmark::State& state)
{
    // Federates connecting and leaving one at a time: the accept thread's
    // own pace, which no trim of the allocator is to slow down (the memory
    // one connection frees serves the next).
    const std::size_t cycles = static_cast<std::size_t>(state.range(0));
    const int port = freePort();
    TestServer server(port);
    server.start();
    connectAndClose(port, 50);
    waitFor([&] { return server.heldConnections() == 0; });
    const ProcessFigures before = ProcessFigures::now();
    std::size_t served = 0;
    for (auto _ : state)
        served = connectAndClose(port, cycles);
    const bool released = waitFor([&] { return server.heldConnections() == 0; });
    waitFor([&] { return ProcessFigures::now().m_Threads <= before.m_Threads; }, 5);
    const ProcessFigures after = ProcessFigures::now();
    if (!released)
        state.SkipWithError("ended connections not released");
    state.counters["served"] = static_cast<double>(served);
    state.counters["rss_before_MiB"] = before.m_ResidentKiB / 1024.0;
    state.counters["rss_after_MiB"] = after.m_ResidentKiB / 1024.0;
    state.counters["threads_before"] = before.m_Threads;
    state.counters["threads_after"] = after.m_Threads;
    state.SetItemsProcessed(static_cast<std::int64_t>(served));
}
BENCHMARK(BM_Federation_ConnectCloseChurn)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Federation_CrowdEnds(benchmark::State& state)
{
    // A crowd as large as the server's ceiling, spread over 16 loopback
    // addresses, connects, is served, and leaves: the resident memory before,
    // at the peak and once the server has given it back. Timed: the crowd's
    // connections and their release.
    const std::size_t crowd = static_cast<std::size_t>(state.range(0));
    const int port = freePort();
    TestServer server(port);
    server.start();
    connectAndClose(port, 50);
    waitFor([&] { return server.heldConnections() == 0; });
    const ProcessFigures before = ProcessFigures::now();
    ProcessFigures peak, after;
    std::size_t served = 0;
    bool released = true;
    double memoryBackMs = 0; // the longest wait of the crowds
    for (auto _ : state)
    {
        std::vector<int> sockets;
        for (std::size_t i = 0; i < crowd; ++i)
            sockets.push_back(connectToLoopback(port, loopbackAddress(2 + static_cast<int>(i % 16))));
        served = awaitFirstBytes(sockets, 60);
        peak = ProcessFigures::now();
        closeAll(sockets);
        released = waitFor([&] { return server.heldConnections() == 0; }, 60) && released;
        waitFor([&] { return ProcessFigures::now().m_Threads <= before.m_Threads; }, 10);
        // What the server gives back once the crowd has gone, and how long
        // that takes (trims are at least C_MemoryTrimmer::TRIM_INTERVAL
        // apart, so a crowd that follows another soon waits for it). Not
        // timed.
        state.PauseTiming();
        const auto gone = std::chrono::steady_clock::now();
        waitFor([&] { return residentNear(before); }, 20);
        memoryBackMs = std::max(memoryBackMs, std::chrono::duration<double, std::milli>(
                                                  std::chrono::steady_clock::now() - gone).count());
        after = ProcessFigures::now();
        state.ResumeTiming();
    }
    if (!released)
        state.SkipWithError("ended connections not released");
    state.counters["served"] = static_cast<double>(served);
    state.counters["rss_before_MiB"] = before.m_ResidentKiB / 1024.0;
    state.counters["rss_peak_MiB"] = peak.m_ResidentKiB / 1024.0;
    state.counters["rss_after_MiB"] = after.m_ResidentKiB / 1024.0;
    state.counters["memory_back_ms"] = memoryBackMs;
    state.counters["threads_peak"] = peak.m_Threads;
    state.counters["threads_after"] = after.m_Threads;
}
BENCHMARK(BM_Federation_CrowdEnds)->Arg(512)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
