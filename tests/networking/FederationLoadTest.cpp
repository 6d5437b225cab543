// The federation server under load on 127.0.0.1: a burst of federates
// connecting at once, connections opened and closed by the thousand,
// federates that fall silent in the middle of a record, and more federates
// than the server takes. Counts are bounded; time limits are generous
// "served at all" bounds (the figures are in bench/FederationBench.cpp).

#include "FederationLoadSupport.h"
#include "FederationTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace FederationTest;

TEST(FederationLoad, ABurstOfTwoHundredFederatesIsServed)
{
    const int port = freePort();
    TestServer server(port);
    server.start();
    const std::size_t served = connectBurst(port, 200, 60);
    EXPECT_EQ(200u, served);
    EXPECT_EQ(0u, server.getRefusedConnections());
    // All of them left at the end of the burst: all are released.
    EXPECT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 200 && server.heldConnections() == 0; }));
}

TEST(FederationLoad, EndedConnectionsAreReleased)
{
    const int port = freePort();
    TestServer server(port);
    server.start();
    // The process's own threads and memory before (after a first round, so
    // that what a first connection sets up once is counted in).
    ASSERT_EQ(50u, connectAndClose(port, 50));
    ASSERT_TRUE(waitFor([&] { return server.heldConnections() == 0; }));
    const ProcessFigures before = ProcessFigures::now();

    ASSERT_EQ(1000u, connectAndClose(port, 1000));
    // Every ended connection's object and threads go.
    EXPECT_TRUE(waitFor([&] { return server.heldConnections() == 0; }));
    EXPECT_TRUE(waitFor([&] { return ProcessFigures::now().m_Threads <= before.m_Threads; }))
        << ProcessFigures::now().m_Threads << " threads, " << before.m_Threads << " before";
    const ProcessFigures after = ProcessFigures::now();
    // Back within a few megabytes of the start: not the half megabyte of
    // buffers of each of the thousand connections (about 2 MiB more here,
    // the allocator's own keeping). AddressSanitizer holds freed memory back
    // in its quarantine: there the count of connections and threads tells it.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(after.m_ResidentKiB, before.m_ResidentKiB + 16 * 1024)
        << after.m_ResidentKiB << " kiB resident, " << before.m_ResidentKiB << " before";
#else
    (void)after;
#endif
    EXPECT_EQ(1050u, server.m_Disconnected.size());

    // Ids are given again: a new federate is served as before.
    RawFederate again(port);
    EXPECT_TRUE(again.connected());
    EXPECT_TRUE(receivesBytes(again.socket(), 20));
}

TEST(FederationLoad, FederatesSilentInTheMiddleOfARecordAreDropped)
{
    const int port = freePort();
    TestServer server(port);
    server.setStallLimitMs(300);
    server.start();
    auto receiver = std::make_unique<TestClient>(port, "receiver");
    auto sender = std::make_unique<TestClient>(port, "sender");
    receiver->start();
    sender->start();
    ASSERT_TRUE(waitFor([&] { return receiver->identified() && sender->identified(); }));
    receiver->subscribeTo({TICK_COMPLETED});
    ASSERT_TRUE(waitFor([&] { return server.subscribed(receiver->getFederateId(), TICK_COMPLETED); }));
    const int threadsBefore = ProcessFigures::now().m_Threads;

    // A hundred federates each send half a record and say nothing more.
    std::vector<std::unique_ptr<RawFederate>> silent;
    for (int i = 0; i < 100; ++i)
    {
        silent.push_back(std::make_unique<RawFederate>(port));
        ASSERT_TRUE(silent.back()->connected());
        C_TickCompletedMsg message(5u);
        const std::string record = silent.back()->records({&message});
        ASSERT_TRUE(silent.back()->sendBytes(record.substr(0, record.size() / 2)));
    }
    // The honest federates are served meanwhile.
    for (unsigned int n = 0; n < 50; ++n)
        sender->sendMessage(C_TickCompletedMsg(n));
    EXPECT_TRUE(waitFor([&] { return receiver->m_Numbers.size() == 50; }));

    ASSERT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 100; }, 60));
    const unsigned int silentId = server.m_Disconnected.get().front();
    EXPECT_NE(std::string::npos, server.closedError(silentId).find("an incomplete record received nothing"))
        << server.closedError(silentId);
    // Their threads are gone; the two honest connections stay.
    EXPECT_TRUE(waitFor([&] { return ProcessFigures::now().m_Threads <= threadsBefore; }))
        << ProcessFigures::now().m_Threads << " threads, " << threadsBefore << " before";
    EXPECT_EQ(2u, server.liveConnections());
    for (auto& federate : silent)
        EXPECT_TRUE(peerClosed(federate->socket(), 20));

    sender->sendMessage(C_TickCompletedMsg(99u));
    EXPECT_TRUE(waitFor([&] { return receiver->m_Numbers.size() == 51; }));
}

TEST(FederationLoad, ConnectionsBeyondTheLimitAreClosedAtOnce)
{
    const int port = freePort();
    TestServer server(port);
    server.setConnectionLimit(20);
    server.start();
    std::vector<std::unique_ptr<RawFederate>> federates;
    for (int i = 0; i < 20; ++i)
    {
        federates.push_back(std::make_unique<RawFederate>(port));
        ASSERT_TRUE(receivesBytes(federates.back()->socket(), 20)) << i;
    }
    std::vector<std::unique_ptr<RawFederate>> refused;
    for (int i = 0; i < 10; ++i)
    {
        refused.push_back(std::make_unique<RawFederate>(port));
        ASSERT_TRUE(refused.back()->connected());
        EXPECT_TRUE(peerClosed(refused.back()->socket(), 20)) << i;
    }
    EXPECT_EQ(10u, server.getRefusedConnections());
    EXPECT_EQ(20u, server.liveConnections());

    // Room again once one leaves.
    federates.front()->closeNow();
    ASSERT_TRUE(waitFor([&] { return server.liveConnections() == 19; }));
    RawFederate next(port);
    EXPECT_TRUE(receivesBytes(next.socket(), 20));
    EXPECT_EQ(20u, server.liveConnections());
}
