// When the federation server hands the allocator's free memory back to the
// system: after a large drop in the connections it holds, at most every few
// seconds, and never on its accept thread, which keeps taking federates.
// The C library's malloc_trim is replaced in this program by one that
// counts the calls and the threads they come from, then calls the library's.

#include "FederationLoadSupport.h"
#include "FederationTestSupport.h"

#include "networking/C_MemoryTrimmer.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

using namespace FederationTest;

namespace
{
std::mutex g_TrimMutex;
std::vector<std::thread::id> g_TrimThreads;

std::vector<std::thread::id> trimThreads()
{
    std::lock_guard<std::mutex> lock(g_TrimMutex);
    return g_TrimThreads;
}
void forgetTrims()
{
    std::lock_guard<std::mutex> lock(g_TrimMutex);
    g_TrimThreads.clear();
}

// Records the thread its federates are accepted on.
class AcceptThreadServer : public TestServer
{
public:
    using TestServer::TestServer;
    // Stopped before this part is gone, as its hooks run on the server's threads.
    ~AcceptThreadServer() override { stop(); }
    void onClientConnected(unsigned int id) override
    {
        m_AcceptThread = std::this_thread::get_id();
        TestServer::onClientConnected(id);
    }
    std::atomic<std::thread::id> m_AcceptThread{};
};

// count federates connect and leave one at a time, all served, and the
// server releases them all.
bool servedInTurnAndReleased(TestServer& server, int port, std::size_t count)
{
    return connectAndClose(port, count) == count && waitFor([&] { return server.heldConnections() == 0; });
}
} // namespace

extern "C" int malloc_trim(std::size_t pad)
{
    {
        std::lock_guard<std::mutex> lock(g_TrimMutex);
        g_TrimThreads.push_back(std::this_thread::get_id());
    }
    using Trim = int (*)(std::size_t);
    static const Trim library = reinterpret_cast<Trim>(::dlsym(RTLD_NEXT, "malloc_trim"));
    return library != nullptr ? library(pad) : 0;
}

TEST(FederationMemoryTrim, FederatesComingAndGoingOneAtATimeDoNotTrim)
{
    const int port = freePort();
    AcceptThreadServer server(port);
    server.start();
    ASSERT_TRUE(servedInTurnAndReleased(server, port, 50));
    forgetTrims();

    ASSERT_TRUE(servedInTurnAndReleased(server, port, 300));
    // The memory one connection frees serves the next: nothing to hand back.
    EXPECT_TRUE(trimThreads().empty()) << trimThreads().size() << " trims";
}

TEST(FederationMemoryTrim, ACrowdLeavingIsTrimmedOffTheAcceptThread)
{
    const int port = freePort();
    AcceptThreadServer server(port);
    server.start();
    ASSERT_TRUE(servedInTurnAndReleased(server, port, 50));
    forgetTrims();

    ASSERT_EQ(100u, connectBurst(port, 100, 60));
    ASSERT_TRUE(waitFor([&] { return server.heldConnections() == 0; }));

    ASSERT_TRUE(waitFor([&] { return !trimThreads().empty(); }));
    const std::thread::id acceptThread = server.m_AcceptThread;
    for (const std::thread::id& thread : trimThreads())
    {
        EXPECT_NE(acceptThread, thread);
        EXPECT_NE(std::this_thread::get_id(), thread);
    }
    // The accept thread still takes federates at once.
    RawFederate next(port);
    EXPECT_TRUE(receivesBytes(next.socket(), 20));
}

TEST(FederationMemoryTrim, TrimsFollowLargeSettledDropsAtMostEveryInterval)
{
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    const std::size_t drop = C_MemoryTrimmer::TRIM_DROP;
    const milliseconds interval = C_MemoryTrimmer::TRIM_INTERVAL;
    C_MemoryTrimmer trimmer;
    const Clock::time_point t0 = Clock::now();
    struct Step
    {
        const char* what;
        std::size_t held;
        milliseconds at;
        bool trims;
    };
    const Step steps[] = {
        {"start", 0, milliseconds(0), false},
        {"a crowd arrives", 3 * drop, milliseconds(10), false},
        {"it is leaving", 2 * drop, milliseconds(20), false},
        {"it has gone, not all of it yet", drop, milliseconds(30), false},
        {"the count has settled", drop, milliseconds(40), true},
        {"settled still: trimmed already", drop, milliseconds(50), false},
        {"a second crowd arrives", 3 * drop, milliseconds(60), false},
        {"and leaves", 0, milliseconds(70), false},
        {"settled, within the interval", 0, milliseconds(80), false},
        {"settled, still within it", 0, milliseconds(40) + interval - milliseconds(1), false},
        {"the interval has passed", 0, milliseconds(40) + interval, true},
        {"nothing more to give", 0, milliseconds(40) + 3 * interval, false},
        {"a smaller crowd arrives", drop - 1, milliseconds(40) + 3 * interval, false},
        {"and leaves", 0, milliseconds(50) + 3 * interval, false},
        {"settled: the drop is too small", 0, milliseconds(60) + 3 * interval, false},
    };
    for (const Step& step : steps)
        EXPECT_EQ(step.trims, trimmer.observe(step.held, t0 + step.at)) << step.what;

    // Federates coming and going one at a time for a long while: no trim.
    for (int i = 0; i < 1000; ++i)
        EXPECT_FALSE(trimmer.observe(static_cast<std::size_t>(i % 2), t0 + 4 * interval + milliseconds(50 * i))) << i;
}
