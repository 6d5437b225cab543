/*
 * Exercises C_MessageStreams without a network: save puts messages into a sender's output,
 * sendPending passes the bytes to a callback that collects them, and a Feeder hands them to a
 * receiver's readPass in chosen pieces. Decoded messages gather in m_ReceivedMessages, from which
 * take removes them after a pass. Sender and receiver both carry state from record to record,
 * since a class is described once and later named by its number, so bytes must be read in order
 * from the start by a fresh receiver. The last tests feed handmade bytes to reach the error
 * results.
 */
#include "NetRecordSupport.h"

#include "networking/C_MessageStreams.h"
#include "networking/NetMessages.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using NetRecordSupport::bytes;
using NetRecordSupport::key;

namespace
{
// The buffer size, 128 KiB, given to both ends. The expected counts and some handmade lengths
// below are worked out from it.
const int B = 131072;

// A sender's streams: the records of the messages, as one write pass sends them.
std::string written(C_MessageStreams& streams, const std::vector<const C_NetMessage*>& messages)
{
    for (const C_NetMessage* message : messages)
        streams.save(*message);
    std::string bytes;
    // Reports the full length as sent, which sendPending takes as success. One call sends at most
    // one chunk of B bytes, so the result is complete only while the messages stay within that.
    streams.sendPending([&](const char* data, std::size_t length) {
        bytes.append(data, length);
        return static_cast<long>(length);
    });
    return bytes;
}

// Hands out the bytes in pieces of the given sizes, one piece per receive
// (a piece larger than the free space is cut to it); 0 once they are out.
class Feeder
{
public:
    explicit Feeder(std::string bytes) : m_Bytes(std::move(bytes)) {}
    C_MessageStreams::ReceiveFunction pieces(std::size_t size)
    {
        // The position lives in the Feeder, not in the lambda, so a new function made for each
        // pass goes on where the last stopped. The lambda holds this and must not outlive the
        // Feeder. Once the bytes are out it returns 0, which readPass reports as PeerClosed, so
        // the loops below test done() before each pass.
        return [this, size](char* data, std::size_t room) -> long {
            const std::size_t n = std::min({size, room, m_Bytes.size() - m_Pos});
            std::memcpy(data, m_Bytes.data() + m_Pos, n);
            m_Pos += n;
            return static_cast<long>(n);
        };
    }
    bool done() const { return m_Pos == m_Bytes.size(); }

private:
    std::string m_Bytes;
    std::size_t m_Pos = 0;
};

// Takes over ownership of the received messages, which the streams hold as raw pointers. The list
// is cleared afterwards, as a second call would otherwise wrap, and later delete, the same
// pointers again.
std::vector<std::unique_ptr<C_NetMessage>> take(C_MessageStreams& streams)
{
    std::vector<std::unique_ptr<C_NetMessage>> messages;
    for (C_NetMessage* m : streams.m_ReceivedMessages)
        messages.emplace_back(m);
    streams.m_ReceivedMessages.clear();
    return messages;
}

std::unique_ptr<C_NetMessage> federate(const std::string& name, unsigned int number)
{
    FederateBasicData data;
    data.m_FederateName = name;
    data.m_HostAddress = "127.0.0.1";
    auto m = std::make_unique<C_FederateBasicDataMsg>(data);
    m->m_MessageNumber = number;
    return m;
}

// The cast is unchecked: call it only for a message known to be a C_FederateBasicDataMsg.
std::string nameOf(const C_NetMessage& m)
{
    return static_cast<const C_FederateBasicDataMsg&>(m).m_Data.m_FederateName;
}

// A class's tracking flag and version, both 0; a zero is written as the single length byte 0.
const std::string INFO = bytes({0, 0});
} // namespace

TEST(MessageStreams, ConnectionCarriesTheReferenceRecords)
{
    // The first and second FEDERATE_BASIC_DATA messages of a fresh connection.
    std::ifstream in(TestSupport::referencePath("networking/net_records.txt"));
    std::string expected, line;
    // The prefix is 14 characters long, so the search from 14 finds the bar that ends the second
    // field, and the hex text runs from there to "|C_". In "first-contact|0|00|C_X" that bar is at
    // 15 and "|C_" at 18, which leaves the 2 characters "00".
    while (std::getline(in, line))
        if (line.rfind("first-contact|", 0) == 0)
            expected += NetRecordSupport::bytesFromHex(line.substr(line.find('|', 14) + 1, line.find("|C_") - line.find('|', 14) - 1));
    // Without this a missing file or renamed label would show only as a puzzling mismatch below.
    ASSERT_FALSE(expected.empty());

    C_MessageStreams sender(B);
    auto first = federate("abc", 0);
    auto second = federate("abc", 1);
    second->m_SenderId = 5;
    EXPECT_EQ(expected, written(sender, {first.get(), second.get()}));
}

TEST(MessageStreams, RecordsArriveWholeWhateverTheirCuts)
{
    C_MessageStreams sender(B);
    std::vector<std::unique_ptr<C_NetMessage>> sent;
    sent.push_back(federate("first", 0));
    sent.push_back(std::make_unique<C_SubscriptionsMsg>(std::vector<unsigned int>{1, 7, 9}));
    // A second message of a class already sent, so its record relies on the class number given by
    // the first.
    sent.push_back(federate("second", 2));
    sent.push_back(std::make_unique<C_TickFederateMsg>(0.25));
    sent.push_back(std::make_unique<C_SubscriptionsMsg>(std::vector<unsigned int>()));
    std::vector<const C_NetMessage*> pointers;
    for (auto& m : sent)
        pointers.push_back(m.get());
    const std::string stream = written(sender, pointers);

    // One byte at a time cuts every record, the first of each class among
    // them, at every place; a record never leaves the reader half-advanced.
    for (std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(7), std::size_t(40), stream.size()})
    {
        // A new receiver for each size, because the stream describes its classes from the
        // beginning again.
        C_MessageStreams receiver(B);
        Feeder feeder(stream);
        std::vector<std::unique_ptr<C_NetMessage>> got;
        std::string error;
        // The limit keeps a reader that makes no progress from hanging the test. At one byte per
        // pass it also means the stream must stay under 10000 bytes.
        for (int pass = 0; pass < 10000 && !feeder.done(); ++pass)
        {
            ASSERT_EQ(C_MessageStreams::ReadDone, receiver.readPass(feeder.pieces(piece), error)) << error;
            for (auto& m : take(receiver))
                got.push_back(std::move(m));
        }
        // Fatal on purpose: the lines below index got up to 4.
        ASSERT_EQ(sent.size(), got.size()) << "pieces of " << piece;
        EXPECT_EQ("first", nameOf(*got[0]));
        EXPECT_EQ((std::vector<unsigned int>{1, 7, 9}), static_cast<C_SubscriptionsMsg&>(*got[1]).m_Data);
        EXPECT_EQ("second", nameOf(*got[2]));
        EXPECT_EQ(2u, got[2]->m_MessageNumber);
        EXPECT_EQ(0.25, static_cast<C_TickFederateMsg&>(*got[3]).m_Data);
        EXPECT_TRUE(static_cast<C_SubscriptionsMsg&>(*got[4]).m_Data.empty());
        // Bytes waiting and free space add up to B, so here the whole buffer is free again.
        EXPECT_EQ(0, receiver.receivedBytes());
        EXPECT_EQ(B, receiver.freeSpace());
    }
}

TEST(MessageStreams, SplitRecordKeepsItsFirstBytesForTheNextPass)
{
    C_MessageStreams sender(B);
    auto a = federate("a", 0), b = federate("b", 1), c = federate("c", 2);
    const std::string stream = written(sender, {a.get(), b.get(), c.get()});
    // A fresh sender writes the same first two records, so the length of its output is the offset
    // at which the third begins in stream.
    const std::string firstTwo = written(*std::make_unique<C_MessageStreams>(B), {a.get(), b.get()});
    const std::size_t cut = firstTwo.size() + 5; // five bytes into the third record

    C_MessageStreams receiver(B);
    Feeder feeder(stream);
    std::string error;
    ASSERT_EQ(C_MessageStreams::ReadDone, receiver.readPass(feeder.pieces(cut), error));
    auto got = take(receiver);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ("a", nameOf(*got[0]));
    EXPECT_EQ("b", nameOf(*got[1]));
    EXPECT_EQ(5, receiver.receivedBytes());
    EXPECT_EQ(B - 5, receiver.freeSpace());
    // The piece size is larger than what is left; the Feeder cuts it to the rest of the third
    // record.
    ASSERT_EQ(C_MessageStreams::ReadDone, receiver.readPass(feeder.pieces(stream.size()), error));
    got = take(receiver);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ("c", nameOf(*got[0]));

    // Three records in one receive: one pass, in order.
    C_MessageStreams again(B);
    Feeder whole(stream);
    ASSERT_EQ(C_MessageStreams::ReadDone, again.readPass(whole.pieces(stream.size()), error));
    got = take(again);
    ASSERT_EQ(3u, got.size());
    EXPECT_EQ("c", nameOf(*got[2]));
}

TEST(MessageStreams, WritePassSendsOneChunkAndCarriesTheRest)
{
    C_MessageStreams sender(B);
    std::vector<std::unique_ptr<C_NetMessage>> queue;
    for (int i = 0; i < 30; ++i)
        queue.push_back(federate(std::string(10000, static_cast<char>('A' + i)), static_cast<unsigned int>(i)));

    // A pass takes messages while less than B bytes are written.
    std::size_t taken = 0;
    // Room is tested before a save, not after, so the last record may run past B. Fourteen names
    // of 10000 bytes are already 140000 bytes, of which at least 8928 remain after a chunk of
    // 131072.
    while (taken < queue.size() && sender.hasRoom())
        sender.save(*queue[taken++]);
    EXPECT_EQ(14u, taken); // 13 records stay below 131072 bytes, the 14th crosses it
    std::string sent;
    auto capture = [&](const char* data, std::size_t length) {
        sent.append(data, length);
        return static_cast<long>(length);
    };
    ASSERT_TRUE(sender.sendPending(capture));
    EXPECT_EQ(static_cast<std::size_t>(B), sent.size());
    const int carried = sender.outputPosition();
    EXPECT_GT(carried, 0);

    // The next pass sends the carried bytes first, then its own records.
    while (taken < queue.size() && sender.hasRoom())
        sender.save(*queue[taken++]);
    ASSERT_TRUE(sender.sendPending(capture));
    // Both conditions are needed: the queue can be empty while carried bytes still wait, and the
    // receiver would then miss the end of the last record.
    while (sender.outputPosition() > 0 || taken < queue.size())
    {
        while (taken < queue.size() && sender.hasRoom())
            sender.save(*queue[taken++]);
        ASSERT_TRUE(sender.sendPending(capture));
    }

    C_MessageStreams receiver(B);
    Feeder feeder(sent);
    std::vector<std::unique_ptr<C_NetMessage>> got;
    std::string error;
    for (int pass = 0; pass < 1000 && !feeder.done(); ++pass)
    {
        ASSERT_EQ(C_MessageStreams::ReadDone, receiver.readPass(feeder.pieces(65536), error)) << error;
        for (auto& m : take(receiver))
            got.push_back(std::move(m));
    }
    ASSERT_EQ(queue.size(), got.size());
    // The numbers were given in queue order, so this catches records lost, doubled or swapped
    // where a chunk ends.
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(i, got[i]->m_MessageNumber);

    // A send that reports fewer bytes fails the pass.
    C_MessageStreams shortSender(B);
    shortSender.save(*queue[0]);
    EXPECT_FALSE(shortSender.sendPending([](const char*, std::size_t length) { return static_cast<long>(length) - 1; }));
}

TEST(MessageStreams, EndOfPeerAndReceiveErrors)
{
    C_MessageStreams receiver(B);
    std::string error;
    // The same receiver is used throughout, which shows that neither result here spoils it for the
    // record read afterwards.
    EXPECT_EQ(C_MessageStreams::PeerClosed, receiver.readPass([](char*, std::size_t) { return 0L; }, error));
    EXPECT_EQ(C_MessageStreams::ReceiveError, receiver.readPass([](char*, std::size_t) { return -1L; }, error));

    // A null record stands for no message.
    Feeder feeder(bytes({0xFF, 0x01}));
    // The length byte 0xFF is -1 as a signed value: one byte of magnitude, negative. The record is
    // thus the class number -1, which Boost.Serialization writes for a null pointer.
    EXPECT_EQ(C_MessageStreams::ReadDone, receiver.readPass(feeder.pieces(2), error));
    EXPECT_TRUE(receiver.m_ReceivedMessages.empty());
}

TEST(MessageStreams, RefusedRecordsEndTheConnectionInsteadOfStalling)
{
    // The start of a first record: class number 0, the class name, then information for the
    // message class and two bases. These take the numbers 0, 1 and 2, so {1, 1} as a later class
    // number names a base and {1, 3} is the next new class.
    const std::string tick = bytes({0}) + key("C_TickFederateMsg") + INFO + INFO + INFO;
    const std::string names = bytes({0}) + key("C_FederateBasicDataMsg") + INFO + INFO + INFO;
    const std::string list = bytes({0}) + key("C_SubscriptionsMsg") + INFO + INFO + INFO;
    const std::string kinematic = bytes({0}) + key("C_KinematicDataMsg") + INFO + INFO + INFO;
    // Doubles are eight bytes, lowest first: this is 0x3FF0000000000000, or 1.0.
    const std::string one = bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
    const std::string notANumber = bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x7F});
    const std::string infinity = bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x7F});
    struct Case
    {
        const char* what;
        std::string record;
        const char* error;
    };
    // After the prefix come type id, message number and sender id, so {1, 9, 0, 0} is type 9 with
    // two zeros. Integers are a length byte, then the magnitude, lowest byte first. The name
    // length {3, 0, 0, 2} is 0x020000 = 131072, which is B itself. The list count {3, 0, 0x80, 0}
    // is 32768, and at four bytes an id that is again 131072. Both therefore overrun the buffer
    // once the bytes before them are added.
    const Case cases[] = {
        {"unknown export key", bytes({0}) + key("C_NoSuchMsg") + INFO, "unregistered class"},
        {"key longer than 127 characters", bytes({0, 1, 200}) + std::string(200, 'K'), "class name too long"},
        {"class number never given", bytes({1, 7}) + key("C_TickFederateMsg") + INFO, "unknown class number"},
        {"class number of a base", tick + bytes({1, 1, 0, 0}) + one + bytes({1, 1}), "unknown class number"},
        {"class described twice", tick + bytes({1, 1, 0, 0}) + one + bytes({1, 3}) + key("C_TickFederateMsg") + INFO,
         "class described twice"},
        {"tracking flag set", bytes({0}) + key("C_TickFederateMsg") + bytes({1, 1, 0}), "unexpected class information"},
        {"type id of another kind", tick + bytes({1, 3, 0, 0}) + one, "type id of another message kind"},
        {"five-byte number", tick + bytes({1, 1, 5, 1, 2, 3, 4, 5}), "integer cannot be represented"},
        {"name longer than the buffer", names + bytes({1, 3, 0, 0}) + INFO + bytes({3, 0, 0, 2}) + "abc",
         "record larger than the buffer"},
        {"list longer than the buffer", list + bytes({1, 9, 0, 0, 3, 0, 0x80, 0, 0}), "record larger than the buffer"},
        // A subscription names message types only: every other id would
        // take a place in the server's subscription table.
        {"subscription to the first id past the kinds", list + bytes({1, 9, 0, 0, 1, 2, 0, 1, 0, 0, 0, 11, 0, 0, 0}),
         "subscription to type id 11, which is no message type"},
        {"subscription to the largest id", list + bytes({1, 9, 0, 0, 1, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}),
         "subscription to type id 4294967295, which is no message type"},
        // Refused before the archive reads them: the archive would allocate
        // the message and lose it when the number throws.
        {"tick time not a number", tick + bytes({1, 1, 0, 0}) + notANumber, "a number read is not finite"},
        {"kinematic time infinite", kinematic + bytes({1, 4, 0, 0}) + INFO + infinity, "a number read is not finite"},
    };
    for (const Case& c : cases)
    {
        C_MessageStreams receiver(B);
        Feeder feeder(c.record);
        std::string error;
        // The record comes in one receive, and some are cut short after a bad length, so the
        // refusal must come from what is there, without waiting for more.
        EXPECT_EQ(C_MessageStreams::BadRecord, receiver.readPass(feeder.pieces(c.record.size()), error)) << c.what;
        EXPECT_EQ(c.error, error) << c.what;
    }

    // A record that fills the whole input without ending is refused too.
    {
        C_MessageStreams receiver(1024);
        // The name's length {2, 0xE8, 0x03} is 1000, which alone would fit in 1024. The bytes
        // before the text, at least 38 with the 22-character class name, push the record over,
        // although only 600 characters are delivered.
        const std::string record = names + bytes({1, 3, 0, 0}) + INFO + bytes({2, 0xE8, 0x03}) + std::string(600, 'x');
        Feeder feeder(record);
        std::string error;
        EXPECT_EQ(C_MessageStreams::BadRecord, receiver.readPass(feeder.pieces(record.size()), error));
        EXPECT_EQ("record larger than the buffer", error);
    }
}
