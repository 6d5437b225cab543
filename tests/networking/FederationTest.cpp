#include "FederationTestSupport.h"
#include "NetRecordSupport.h"

#include "foundation/C_ZarkelException.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace FederationTest;
using NetRecordSupport::bytes;

namespace
{
// Returns only when the client holds its id or the wait has run out, so successive calls connect
// one after another and the ids follow the order of the calls. The check is an EXPECT because a
// fatal assertion cannot be used in a function that returns a value; after a timeout the caller
// still gets the client, with id 0.
std::unique_ptr<TestClient> identifiedClient(int port, const std::string& name)
{
    auto client = std::make_unique<TestClient>(port, name);
    client->start();
    EXPECT_TRUE(waitFor([&] { return client->identified(); })) << name;
    return client;
}

} // namespace

// Traces one reuse: a, b and c take 1, 2 and 3, b leaves and gives back 2, then d gets 2 and e
// goes on with 4.
TEST(Federation, IdsAreGivenInTurnAndFreedIdsFirst)
{
    const int port = freePort();
    TestServer server(port);
    server.start();
    auto a = identifiedClient(port, "a");
    auto b = identifiedClient(port, "b");
    auto c = identifiedClient(port, "c");
    EXPECT_EQ(1u, a->getFederateId());
    EXPECT_EQ(2u, b->getFederateId());
    EXPECT_EQ(3u, c->getFederateId());
    EXPECT_EQ(1, a->m_ConnectedCalls.load());

    b->close();
    // The server notices the close on its own thread. Without this wait d could connect while 2 is
    // still taken.
    ASSERT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 1; }));
    EXPECT_EQ(std::vector<unsigned int>{2}, server.m_Disconnected.get());
    // Read without a wait: an ended connection has to be out of the live list by the time its
    // disconnection hook has recorded it.
    EXPECT_EQ(2u, server.liveConnections());

    auto d = identifiedClient(port, "d");
    auto e = identifiedClient(port, "e");
    EXPECT_EQ(2u, d->getFederateId());
    EXPECT_EQ(4u, e->getFederateId());
    EXPECT_TRUE(server.m_SocketErrors.get().empty());
}

TEST(Federation, MessagesReachTheOtherSubscribersOnly)
{
    const int port = freePort();
    TestServer server(port);
    server.start();

    // Messages queued before the client knows its id are written after it,
    // in order, numbered from 0 and stamped with the id.
    auto a = std::make_unique<TestClient>(port, "a");
    a->sendMessage(C_TickCompletedMsg(10u));
    a->sendMessage(C_TickCompletedMsg(11u));
    auto b = identifiedClient(port, "b");   // id 1: b connects first
    auto c = identifiedClient(port, "c");   // id 2
    b->subscribeTo({TICK_COMPLETED, FEDERATE_BASIC_DATA});
    // Lets b's entry be made before c's request is sent, so the exact list {1, 2} compared below
    // does not hang on which record arrives first.
    ASSERT_TRUE(waitFor([&] { return server.subscribed(1, TICK_COMPLETED); }));
    c->subscribeTo({TICK_COMPLETED, TICK_COMPLETED}); // listed twice: subscribed once
    // The second type of b is awaited too: a announces itself on connecting, and the announcement
    // would pass b by if its subscription were still on the way.
    ASSERT_TRUE(waitFor([&] { return server.subscribed(1, FEDERATE_BASIC_DATA) && server.subscribed(2, TICK_COMPLETED); }));
    // A repeated entry for c would make this {1, 2, 2} and have each message sent to it twice.
    EXPECT_EQ((std::vector<unsigned int>{1, 2}), server.getSubscribers(TICK_COMPLETED));

    a->start(); // id 3
    ASSERT_TRUE(waitFor([&] { return a->identified(); }));
    EXPECT_EQ(3u, a->getFederateId());
    ASSERT_TRUE(waitFor([&] { return b->m_Numbers.size() == 2 && c->m_Numbers.size() == 2; }));
    for (TestClient* receiver : {b.get(), c.get()})
    {
        const std::vector<Received> got = receiver->m_Numbers.get();
        EXPECT_EQ(3u, got[0].sender);
        EXPECT_EQ(0u, got[0].number);
        EXPECT_EQ(10u, got[0].payload);
        EXPECT_EQ(1u, got[1].number);
        EXPECT_EQ(11u, got[1].payload);
    }
    // The client's announcement reached b with its name (c's may have too,
    // depending on when b subscribed).
    const std::pair<unsigned int, std::string> announcement(3u, "a");
    ASSERT_TRUE(waitFor([&] {
        const auto federates = b->m_Federates.get();
        return std::find(federates.begin(), federates.end(), announcement) != federates.end();
    }));

    // b's own message goes to c, never back to b; a type nobody else takes
    // is deleted at once.
    b->sendMessage(C_TickCompletedMsg(20u));
    b->sendMessage(C_PingAcknowledgmentMsg(1u));
    // The third entry is b's 20, behind the 10 and 11 that came from a.
    ASSERT_TRUE(waitFor([&] { return c->m_Numbers.size() == 3; }));
    EXPECT_EQ(1u, c->m_Numbers.get()[2].sender);
    // A message held on to because nobody subscribed to its type would keep this count above 0
    // until the time limit.
    EXPECT_TRUE(waitFor([&] { return server.pendingDeliveries() == 0; }));
    EXPECT_EQ(2u, b->m_Numbers.size());

    // Unsubscribing from a type with no entry changes nothing; from a
    // subscribed type it stops the deliveries.
    c->sendMessage(C_UnsubscriptionsMsg({PING_REQUEST, TICK_COMPLETED}));
    // The type without an entry stands first in the list, so this removal also shows that an
    // unknown entry does not stop the rest of the list from being handled.
    ASSERT_TRUE(waitFor([&] { return !server.subscribed(2, TICK_COMPLETED); }));
    EXPECT_TRUE(server.getSubscribers(PING_REQUEST).empty());
    EXPECT_EQ(std::vector<unsigned int>{1}, server.getSubscribers(TICK_COMPLETED));
}

// Loads the relay from several threads at once and checks the result per sender, since messages of
// different senders may interleave in any way.
TEST(Federation, ThousandsOfMessagesNothingLostNorDuplicated)
{
    const int port = freePort();
    TestServer server(port);
    server.start();
    const unsigned int clients = 3, perClient = 1500;
    std::vector<std::unique_ptr<TestClient>> federates;
    for (unsigned int i = 0; i < clients; ++i)
    {
        federates.push_back(identifiedClient(port, "f" + std::to_string(i)));
        federates.back()->subscribeTo({TICK_COMPLETED});
    }
    // A message that arrives before a federate has subscribed is not kept for it, so the sending
    // must wait until the three subscriptions stand or the counts below would fall short.
    ASSERT_TRUE(waitFor([&] { return server.getSubscribers(TICK_COMPLETED).size() == clients; }));

    std::vector<std::thread> senders;
    // Each thread holds a reference to an element of federates; the vector must not change until
    // the threads are joined.
    for (auto& f : federates)
        senders.emplace_back([&f] {
            for (unsigned int n = 0; n < perClient; ++n)
                f->sendMessage(C_TickCompletedMsg(n));
        });
    for (std::thread& t : senders)
        t.join();

    // With 3 clients and 1500 messages each, a federate gets (3 - 1) * 1500 = 3000, as its own are
    // not sent back to it.
    const std::size_t expected = (clients - 1) * perClient;
    // Waits for at least the expected number, not for exactly that number, so that a surplus ends
    // the wait and is reported by the size check below.
    ASSERT_TRUE(waitFor([&] {
        for (auto& f : federates)
            if (f->m_Numbers.size() < expected)
                return false;
        return true;
    }));
    for (auto& f : federates)
    {
        const std::vector<Received> got = f->m_Numbers.get();
        EXPECT_EQ(expected, got.size());
        // From each other federate: its payloads 0..n-1, each once, in order.
        std::map<unsigned int, std::vector<unsigned int>> bySender;
        // Appending keeps the order of arrival within each sender, which is the only order the
        // test relies on.
        for (const Received& r : got)
            bySender[r.sender].push_back(r.payload);
        EXPECT_EQ(clients - 1, bySender.size());
        EXPECT_EQ(0u, bySender.count(f->getFederateId()));
        for (const auto& [sender, payloads] : bySender)
        {
            // Fatal, because the loop below indexes payloads up to perClient - 1.
            ASSERT_EQ(perClient, payloads.size()) << "from " << sender;
            for (unsigned int n = 0; n < perClient; ++n)
                ASSERT_EQ(n, payloads[n]) << "from " << sender;
        }
    }
    EXPECT_TRUE(waitFor([&] { return server.pendingDeliveries() == 0; }));
}

// The server has to go by the connection a record came through. The id in the header is whatever
// the sender wrote there.
TEST(Federation, SenderIsTheConnectionNotTheIdWritten)
{
    const int port = freePort();
    TestServer server(port);
    server.start();
    auto a = identifiedClient(port, "a"); // 1
    auto b = identifiedClient(port, "b"); // 2
    a->subscribeTo({KILL_FEDERATE});
    b->subscribeTo({KILL_FEDERATE});
    ASSERT_TRUE(waitFor([&] { return server.getSubscribers(KILL_FEDERATE).size() == 2; }));

    RawFederate intruder(port); // 3
    ASSERT_TRUE(intruder.connected());
    // A connect can succeed while the connection still waits in the system's queue, so the
    // server's own count tells when it has become federate 3.
    ASSERT_TRUE(waitFor([&] { return server.liveConnections() == 3; }));

    // Claims to be federate 1: unsubscribes it, subscribes it to a type, and
    // sends a message in its name.
    C_UnsubscriptionsMsg unsubscribe({KILL_FEDERATE});
    unsubscribe.m_SenderId = 1;
    C_SubscriptionsMsg subscribe({TICK_COMPLETED});
    subscribe.m_SenderId = 1;
    C_KillFederateMsg kill(99u);
    kill.m_SenderId = 1;
    // The archive writes the header fields as set above, so the false id 1 really goes over the
    // wire. The kill message comes last: once it has been delivered, the two requests before it
    // have been handled, and the subscription checks below need no wait.
    ASSERT_TRUE(intruder.sendBytes(intruder.records({&unsubscribe, &subscribe, &kill})));

    // That a receives the message is already part of the proof: had the unsubscription been
    // applied to federate 1, only b would have got it.
    ASSERT_TRUE(waitFor([&] { return a->m_Numbers.size() == 1 && b->m_Numbers.size() == 1; }));
    const Received got = b->m_Numbers.get()[0];
    EXPECT_EQ(99u, got.payload);
    EXPECT_EQ(3u, got.sender); // the intruder's own id
    EXPECT_TRUE(server.subscribed(1, KILL_FEDERATE));
    EXPECT_FALSE(server.subscribed(1, TICK_COMPLETED));
    EXPECT_TRUE(server.subscribed(3, TICK_COMPLETED));
    EXPECT_EQ(3u, a->m_Numbers.get()[0].sender); // federate 1 still gets what it subscribed to
}

TEST(Federation, FederateLeavingMidRecordEndsOnlyItsConnection)
{
    const int port = freePort();
    TestServer server(port);
    server.start();
    auto a = identifiedClient(port, "a"); // 1
    a->subscribeTo({TICK_COMPLETED});
    ASSERT_TRUE(waitFor([&] { return server.subscribed(1, TICK_COMPLETED); }));
    {
        // The inner block ends this federate: its destructor closes the socket while the server
        // still waits for the rest of the record.
        RawFederate leaving(port); // 2
        ASSERT_TRUE(leaving.connected());
        ASSERT_TRUE(waitFor([&] { return server.liveConnections() == 2; }));
        C_TickCompletedMsg message(5u);
        const std::string record = leaving.records({&message});
        ASSERT_TRUE(leaving.sendBytes(record.substr(0, record.size() / 2)));
    }
    ASSERT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 1; }));
    EXPECT_EQ(std::vector<unsigned int>{2}, server.m_Disconnected.get());
    EXPECT_EQ("", server.closedError(2)); // the peer closed: no record error
    // Half a record makes no message, so nothing of it may have been passed on.
    EXPECT_EQ(0u, a->m_Numbers.size());

    // The server goes on serving the others.
    auto b = identifiedClient(port, "b");
    // The id is free again although its connection ended in the middle of a record, and the unread
    // half must not disturb the new connection that takes it.
    EXPECT_EQ(2u, b->getFederateId());
    b->sendMessage(C_TickCompletedMsg(6u));
    ASSERT_TRUE(waitFor([&] { return a->m_Numbers.size() == 1; }));
    EXPECT_EQ(6u, a->m_Numbers.get()[0].payload);
}

// Each case pairs a record with the exact reason the server must keep for ending the connection.
TEST(Federation, RefusedRecordDropsItsConnectionWithTheReason)
{
    const std::string info = bytes({0, 0});
    const std::pair<std::string, std::string> cases[] = {
        {bytes({0, 1, 7}) + "C_Bogus" + info, "unregistered class"},
        {bytes({1, 9, 1, 17}) + "C_TickFederateMsg" + info, "unknown class number"},
        {bytes({0, 1, 17}) + "C_TickFederateMsg" + info + info + info + bytes({1, 4, 0, 0}) + std::string(8, '\0'),
         "type id of another message kind"},
        {bytes({0, 1, 22}) + "C_FederateBasicDataMsg" + info + info + info + bytes({1, 3, 0, 0}) + info +
             bytes({4, 0, 0, 0, 1}),
         "record larger than the buffer"},
    };
    for (const auto& [record, error] : cases)
    {
        // A fresh server for each case makes the bad federate number 1 and starts the received
        // count from 0.
        const int port = freePort();
        TestServer server(port);
        server.start();
        RawFederate bad(port);
        ASSERT_TRUE(bad.connected());
        ASSERT_TRUE(waitFor([&] { return server.liveConnections() == 1; })) << error;
        ASSERT_TRUE(bad.sendBytes(record));
        // The raw socket stays open until the end of the loop body, so this disconnection comes
        // from the server and not from the peer.
        ASSERT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 1; })) << error;
        EXPECT_EQ(error, server.closedError(1));
        // Refusal comes before counting: a record that fails is not reported to the received hook.
        EXPECT_EQ(0u, server.m_Received.load()) << error;
    }
}

TEST(Federation, SubscriptionTableHoldsMessageTypesOnlyAndNoEmptyEntry)
{
    const int port = freePort();
    TestServer server(port);
    server.start();

    // Type ids that are no message type take no place, whoever asks.
    server.subscribe(7, {11, 40000, 0xFFFFFFFFu});
    server.addSubscription(7, 11);
    EXPECT_EQ(0u, server.subscriptionEntries());
    // A lookup must not create an entry either; one left behind for 11 would turn the 2 expected
    // further down into 3.
    EXPECT_TRUE(server.getSubscribers(11).empty());

    auto a = identifiedClient(port, "a");
    auto b = identifiedClient(port, "b");
    a->subscribeTo({TICK_COMPLETED, KILL_FEDERATE});
    b->subscribeTo({TICK_COMPLETED});
    ASSERT_TRUE(waitFor([&] {
        return server.subscribed(a->getFederateId(), KILL_FEDERATE) && server.subscribed(b->getFederateId(), TICK_COMPLETED);
    }));
    // Three subscriptions but two entries, because a and b share the one for TICK_COMPLETED.
    EXPECT_EQ(2u, server.subscriptionEntries());

    // The last subscriber of a type leaving it takes its entry away; so does
    // the last subscriber leaving the federation.
    a->sendMessage(C_UnsubscriptionsMsg({KILL_FEDERATE, 11}));
    ASSERT_TRUE(waitFor([&] { return server.subscriptionEntries() == 1; }));
    a->close();
    ASSERT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 1; }));
    // The entry outlives a because b is still in it; only when b leaves too does the count reach
    // 0.
    EXPECT_EQ(std::vector<unsigned int>{b->getFederateId()}, server.getSubscribers(TICK_COMPLETED));
    b->close();
    ASSERT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 2; }));
    EXPECT_EQ(0u, server.subscriptionEntries());

    // A subscription record naming an id that is no message type ends its
    // connection with the reason, and none of its ids is taken.
    const unsigned int receivedBefore = server.m_Received.load();
    RawFederate bad(port);
    ASSERT_TRUE(bad.connected());
    // The bad id stands between two valid ones: a table filled while reading the list would be
    // left with an entry for TICK_COMPLETED.
    C_SubscriptionsMsg subscription({TICK_COMPLETED, 12, PING_REQUEST});
    ASSERT_TRUE(bad.sendBytes(bad.records({&subscription})));
    ASSERT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 3; }));
    // The id is taken from the third disconnection because bad reuses one that a or b gave back.
    // closedError searches from the newest end, so it finds this connection's reason and not the
    // earlier one's.
    EXPECT_EQ("subscription to type id 12, which is no message type", server.closedError(server.m_Disconnected.get()[2]));
    EXPECT_EQ(0u, server.subscriptionEntries());
    EXPECT_EQ(receivedBefore, server.m_Received.load());
}

TEST(Federation, ClientWithoutServerFailsOnceAfterItsTimeLimit)
{
    const int port = freePort(); // nobody listens there
    {
        TestClient client(port, "alone", 0.3);
        client.start();
        ASSERT_TRUE(waitFor([&] { return client.m_FailedCalls.load() == 1; }));
        EXPECT_EQ(0, client.m_ConnectedCalls.load());
        EXPECT_FALSE(client.isConnected());
        // Closing after the failure has been reported must not report it again.
        client.close();
        EXPECT_EQ(1, client.m_FailedCalls.load());
    }
    {
        // Closed before its time limit: no failure reported.
        TestClient client(port, "alone", 60.0);
        client.start();
        // Gives the attempts time to begin while staying far below the limit, so the close meets a
        // client that is still trying.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        client.close();
        EXPECT_EQ(0, client.m_FailedCalls.load());
    }
}

TEST(Federation, ClientKeepsTryingUntilTheServerListens)
{
    const int port = freePort();
    TestClient client(port, "early", 20.0);
    client.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // refused attempts meanwhile
    TestServer server(port);
    server.start();
    ASSERT_TRUE(waitFor([&] { return client.identified(); }));
    // The refused attempts before the server came up count neither as connections nor as failures:
    // one success is reported, once.
    EXPECT_EQ(1, client.m_ConnectedCalls.load());
    EXPECT_EQ(0, client.m_FailedCalls.load());
    client.close();
}

namespace
{
// A derived client that leaves the closing to the base destructor.
class ForgetfulClient : public C_ClientSocket
{
public:
    explicit ForgetfulClient(int port) : C_ClientSocket("127.0.0.1", port, 20.0, "forgetful", "") {}
    // The hooks write to a member of this class. By the time the base destructor closes the
    // connection that member is gone, so a hook called then would write to an object whose
    // lifetime has ended.
    void onConnected() override { ++m_Hooks; }
    void onConnectionLost() override { ++m_Hooks; }
    void onConnectionFailed() override { ++m_Hooks; }
    std::atomic<int> m_Hooks{0};
};
} // namespace

TEST(Federation, ClientDestroyedWithoutClosingCallsNoHookOfItsGonePart)
{
    const int port = freePort();
    TestServer server(port);
    server.start();
    auto sender = identifiedClient(port, "sender");
    // Repeated because the receive thread and the destructor race, and one round might meet only a
    // harmless order of the two.
    for (int i = 0; i < 5; ++i)
    {
        auto client = std::make_unique<ForgetfulClient>(port);
        client->start();
        ASSERT_TRUE(waitFor([&] { return client->getFederateId() != 0; }));
        client->sendMessage(C_SubscriptionsMsg({PING_REQUEST}));
        const unsigned int id = client->getFederateId();
        ASSERT_TRUE(waitFor([&] { return server.subscribed(id, PING_REQUEST); }));
        // A message of a type the client has no callback for is let go.
        sender->sendMessage(C_PingRequestMsg(0.5));
        ASSERT_TRUE(waitFor([&] { return server.pendingDeliveries() == 0; }));
        client.reset(); // its receive thread sees the socket closed meanwhile
    }
    // The sender stays connected, so exactly the five short-lived clients are counted.
    EXPECT_TRUE(waitFor([&] { return server.m_Disconnected.size() == 5; }));
}

TEST(Federation, ServerEndingTheConnectionIsReportedOnce)
{
    const int port = freePort();
    auto server = std::make_unique<TestServer>(port);
    server->start();
    auto a = identifiedClient(port, "a");
    auto b = identifiedClient(port, "b");
    server->stop(); // ends both connections without any disconnection hook
    EXPECT_TRUE(server->m_Disconnected.get().empty());
    ASSERT_TRUE(waitFor([&] { return a->m_LostCalls.load() == 1 && b->m_LostCalls.load() == 1; }));
    // Sending on a lost connection must neither throw nor bring a second report.
    a->sendMessage(C_TickCompletedMsg(1u)); // nothing more happens
    // That something does not happen cannot be waited for, so a fixed pause gives a second report
    // the time to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(1, a->m_LostCalls.load());
    // The destructor calls stop() again, so stopping a server twice has to work.
    server.reset();
}

TEST(Federation, ListeningWhereAnotherServerListensIsReported)
{
    const int port = freePort();
    // Not started: the port is taken by the constructor, which is also where the second server has
    // to fail.
    TestServer first(port);
    try
    {
        TestServer second(port);
        ADD_FAILURE() << "a second server listens on the same port";
    }
    catch (const C_ZarkelException& e)
    {
        // Only this part is searched for, so the message may carry further text, but it must name
        // the address and the port.
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Error while binding the server socket to 127.0.0.1:" +
                                                                std::to_string(port)))
            << e.what();
    }
}
