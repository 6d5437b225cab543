// The federation server under load on 127.0.0.1: a burst of federates
// connecting at once, connections opened and closed by the thousand,
// federates that fall silent in the middle of a record or trickle it byte by
// byte, a silent crowd from one address or from many, more federates than
// the server takes, a flood of subscriptions and a subscriber that never
// reads. Federates of several hosts are federates of several loopback
// addresses (127.0.0.2, 127.0.0.3 ...). Counts are bounded; time limits are
// generous "served at all" bounds (the figures are in
// bench/FederationBench.cpp).

#include "FederationLoadSupport.h"
#include "FederationTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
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

TEST(FederationLoad, ACrowdThatLeftGivesItsMemoryBack)
{
    const int port = freePort();
    TestServer server(port);
    server.start();
    ASSERT_EQ(50u, connectAndClose(port, 50));
    ASSERT_TRUE(waitFor([&] { return server.heldConnections() == 0; }));
    const ProcessFigures before = ProcessFigures::now();

    // Two crowds of 200 federates of 4 hosts, one after the other: the
    // second one's buffers are made of memory the first one freed, which
    // the allocator zeroes, so that each connection holds its half megabyte.
    for (int round = 0; round < 2; ++round)
    {
        std::vector<int> crowd;
        for (int i = 0; i < 200; ++i)
            crowd.push_back(connectToLoopback(port, loopbackAddress(2 + i % 4)));
        ASSERT_EQ(200u, awaitFirstBytes(crowd, 60));
        closeAll(crowd);
        ASSERT_TRUE(waitFor([&] { return server.heldConnections() == 0; }));
    }
    // Once they have gone, the process is back within a few megabytes of
    // where it was, not at the hundred megabytes of the crowd's buffers.
    // Under a sanitizer the count tells it.
    EXPECT_TRUE(waitFor([&] { return residentNear(before); }))
        << ProcessFigures::now().m_ResidentKiB << " kiB resident, " << before.m_ResidentKiB << " before";
    EXPECT_EQ(450u, server.m_Disconnected.size());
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

    // A hundred federates of four hosts each send half a record and say
    // nothing more.
    std::vector<std::unique_ptr<RawFederate>> silent;
    for (int i = 0; i < 100; ++i)
    {
        silent.push_back(std::make_unique<RawFederate>(port, loopbackAddress(2 + i % 4)));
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

// Two federates that exchange messages from 127.0.0.1, for the tests where
// others attack the server.
class HonestPair
{
public:
    explicit HonestPair(int port) : m_Receiver(port, "receiver"), m_Sender(port, "sender")
    {
        m_Receiver.start();
        m_Sender.start();
    }
    bool ready(TestServer& server)
    {
        if (!waitFor([&] { return m_Receiver.identified() && m_Sender.identified(); }))
            return false;
        m_Receiver.subscribeTo({TICK_COMPLETED});
        return waitFor([&] { return server.subscribed(m_Receiver.getFederateId(), TICK_COMPLETED); });
    }
    // count more messages go from the sender to the receiver.
    bool exchange(unsigned int count)
    {
        const std::size_t expected = m_Receiver.m_Numbers.size() + count;
        for (unsigned int n = 0; n < count; ++n)
            m_Sender.sendMessage(C_TickCompletedMsg(n));
        return waitFor([&] { return m_Receiver.m_Numbers.size() == expected; });
    }

private:
    TestClient m_Receiver;
    TestClient m_Sender;
};

TEST(FederationLoad, ASilentCrowdFromOneAddressLeavesRoomForTheOthers)
{
    const int port = freePort();
    TestServer server(port);
    server.start();
    HonestPair honest(port);
    ASSERT_TRUE(honest.ready(server));

    // As many connections as the server's ceiling, from one address, that
    // send nothing: the address's share is served, the rest closed at once.
    const std::string crowdAddress = loopbackAddress(2);
    std::vector<int> crowd;
    for (std::size_t i = 0; i < C_ServerSocket::DEFAULT_CONNECTION_LIMIT; ++i)
        crowd.push_back(connectToLoopback(port, crowdAddress));
    EXPECT_EQ(server.getPeerConnectionLimit(), awaitFirstBytes(crowd, 60));
    EXPECT_EQ(C_ServerSocket::DEFAULT_CONNECTION_LIMIT - server.getPeerConnectionLimit(),
              server.getRefusedConnections());

    // While the crowd stays, federates of other addresses are served.
    EXPECT_TRUE(honest.exchange(50));
    RawFederate newcomer(port, loopbackAddress(3));
    ASSERT_TRUE(newcomer.connected());
    EXPECT_TRUE(receivesBytes(newcomer.socket(), 20));
    RawFederate oneMore(port, crowdAddress);
    ASSERT_TRUE(oneMore.connected());
    EXPECT_TRUE(peerClosed(oneMore.socket(), 20));
    EXPECT_EQ(server.getPeerConnectionLimit() + 3, server.liveConnections());

    // Once the crowd has left, its address is served again.
    closeAll(crowd);
    ASSERT_TRUE(waitFor([&] { return server.liveConnections() == 3; }));
    RawFederate back(port, crowdAddress);
    ASSERT_TRUE(back.connected());
    EXPECT_TRUE(receivesBytes(back.socket(), 20));
    EXPECT_TRUE(honest.exchange(1));
}

TEST(FederationLoad, RecordsTrickledByteByByteAreDroppedAtTheirTimeLimit)
{
    const int port = freePort();
    TestServer server(port);
    server.setRecordLimitMs(300);
    server.start();
    HonestPair honest(port);
    ASSERT_TRUE(honest.ready(server));

    // Five federates each send one byte of a long record every 20 ms, far
    // within the stall limit, until the server closes them.
    const C_FederateBasicDataMsg message(FederateBasicData{std::string(4000, 'x'), "127.0.0.2"});
    std::vector<std::unique_ptr<RawFederate>> tricklers;
    std::vector<std::string> records;
    for (int i = 0; i < 5; ++i)
    {
        tricklers.push_back(std::make_unique<RawFederate>(port, loopbackAddress(2)));
        ASSERT_TRUE(tricklers.back()->connected());
        records.push_back(tricklers.back()->records({&message}));
    }
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        std::vector<bool> open(tricklers.size(), true);
        for (std::size_t at = 0; at + 1 < records.front().size() && !stop; ++at)
        {
            for (std::size_t i = 0; i < tricklers.size(); ++i)
                if (open[i])
                    open[i] = tricklers[i]->sendBytes(records[i].substr(at, 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    EXPECT_TRUE(honest.exchange(50));
    EXPECT_TRUE(waitFor([&] { return server.m_Disconnected.size() == tricklers.size(); }, 60));
    stop = true;
    trickle.join();
    for (unsigned int id : server.m_Disconnected.get())
        EXPECT_NE(std::string::npos, server.closedError(id).find("a record was not complete within 300 ms"))
            << server.closedError(id);
    for (auto& federate : tricklers)
        EXPECT_TRUE(peerClosed(federate->socket(), 20));
    EXPECT_EQ(2u, server.liveConnections());
    EXPECT_TRUE(honest.exchange(1));
}

TEST(FederationLoad, AFloodOfSubscriptionsToIdsThatAreNoTypeHoldsNothing)
{
    const int port = freePort();
    TestServer server(port);
    server.start();
    HonestPair honest(port);
    ASSERT_TRUE(honest.ready(server));
    const ProcessFigures before = ProcessFigures::now();

    // Thirty records of 30,000 distinct ids each (about 3.6 MB), none of
    // them a message type. The server ends the connection at the first.
    RawFederate flooder(port, loopbackAddress(2));
    ASSERT_TRUE(flooder.connected());
    for (unsigned int r = 0; r < 30; ++r)
    {
        std::vector<unsigned int> ids(30000);
        for (unsigned int i = 0; i < ids.size(); ++i)
            ids[i] = 11 + r * 30000 + i;
        const C_SubscriptionsMsg subscription(ids);
        if (!flooder.sendBytes(flooder.records({&subscription})))
            break; // the server has closed the connection
    }
    ASSERT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 1; }, 60));
    EXPECT_EQ("subscription to type id 11, which is no message type",
              server.closedError(server.m_Disconnected.get().front()));
    // Only the honest receiver's entry is there.
    EXPECT_EQ(1u, server.subscriptionEntries());
    EXPECT_TRUE(honest.exchange(50));
    EXPECT_TRUE(residentNear(before))
        << ProcessFigures::now().m_ResidentKiB << " kiB resident, " << before.m_ResidentKiB << " before";
}

TEST(FederationLoad, ASubscriberThatNeverReadsIsEndedWhenItsQueueStaysFull)
{
    const int port = freePort();
    TestServer server(port);
    server.setQueueLimitBytes(256 * 1024);
    server.setQueueFullLimitMs(300);
    server.start();
    HonestPair honest(port);
    ASSERT_TRUE(honest.ready(server));
    TestClient ticker(port, "ticker");
    ticker.start();
    ASSERT_TRUE(waitFor([&] { return ticker.identified(); }));

    // A federate with a small receive window subscribes to the ticks and
    // never reads.
    RawFederate sleeper(port, loopbackAddress(2), 4096);
    ASSERT_TRUE(sleeper.connected());
    const C_SubscriptionsMsg subscription({TICK_FEDERATE});
    ASSERT_TRUE(sleeper.sendBytes(sleeper.records({&subscription})));
    ASSERT_TRUE(waitFor([&] { return server.getSubscribers(TICK_FEDERATE).size() == 1; }));
    const ProcessFigures before = ProcessFigures::now();

    // 300,000 ticks, in batches that the server has read before the next
    // is queued, so that only the server's queue can grow.
    const unsigned int receivedBefore = server.m_Received.load();
    unsigned int sent = 0;
    for (int batch = 0; batch < 30; ++batch)
    {
        for (int n = 0; n < 10000; ++n)
            ticker.sendMessage(C_TickFederateMsg(static_cast<double>(sent++)));
        ASSERT_TRUE(waitFor([&] { return server.m_Received.load() >= receivedBefore + sent; }, 60)) << batch;
    }
    // The others are served meanwhile and after.
    EXPECT_TRUE(honest.exchange(50));

    ASSERT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 1; }));
    EXPECT_EQ("the messages queued for the federate stayed at their limit of 262144 bytes for 300 ms",
              server.closedError(server.m_Disconnected.get().front()));
    EXPECT_TRUE(waitFor([&] { return server.pendingDeliveries() == 0; }));
    EXPECT_TRUE(server.getSubscribers(TICK_FEDERATE).empty());
    EXPECT_TRUE(residentNear(before))
        << ProcessFigures::now().m_ResidentKiB << " kiB resident, " << before.m_ResidentKiB << " before";
    EXPECT_EQ(3u, server.liveConnections());
    EXPECT_TRUE(honest.exchange(1));
}

TEST(FederationLoad, ASilentCrowdOfManyAddressesLosesItsPlacesAtTheFirstRecordLimit)
{
    const int port = freePort();
    TestServer server(port);
    server.setConnectionLimit(42);
    server.setPeerConnectionLimit(12);
    server.setFirstRecordLimitMs(500);
    server.start();
    HonestPair honest(port);
    ASSERT_TRUE(honest.ready(server));

    // Eight silent sockets from each of five addresses, each within its
    // address's share, take every place left.
    std::vector<int> crowd;
    for (int i = 0; i < 40; ++i)
        crowd.push_back(connectToLoopback(port, loopbackAddress(2 + i % 5)));
    ASSERT_EQ(40u, awaitFirstBytes(crowd, 60));

    // None of them sends a record: each is ended at the limit, counted from
    // its accept, and its place is free again.
    ASSERT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 40; }, 60));
    for (unsigned int id : server.m_Disconnected.get())
        EXPECT_EQ("no complete record within 500 ms of the connection", server.closedError(id)) << id;
    for (int socket : crowd)
        EXPECT_TRUE(peerClosed(socket, 20));
    closeAll(crowd);

    // The honest federates, whose records came in time, stay; newcomers are
    // served again.
    EXPECT_EQ(2u, server.liveConnections());
    EXPECT_TRUE(honest.exchange(50));
    std::vector<std::unique_ptr<TestClient>> newcomers;
    for (int i = 0; i < 10; ++i)
    {
        newcomers.push_back(std::make_unique<TestClient>(port, "newcomer"));
        newcomers.back()->start();
    }
    for (auto& newcomer : newcomers)
        EXPECT_TRUE(waitFor([&] { return newcomer->identified(); }));
    EXPECT_EQ(12u, server.liveConnections());
}
