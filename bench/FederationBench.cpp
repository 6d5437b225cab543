// Messages per second through the federation server on the loopback
// interface: one federate writes TICK_COMPLETED messages, the server routes
// each to a second, subscribed federate.

#include "networking/FederationTestSupport.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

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
} // namespace
