/*
 * Checks the byte form of the network messages against a table of reference records, in both
 * directions: the table's bytes must decode to the listed class, header and payload, and messages
 * built from its rows must encode to the same bytes. Rows are grouped by stream, and a stream is
 * decoded or encoded as a whole because its records share one archive, where a later record can
 * depend on an earlier one. Payloads are compared as text, with doubles written as their bits so
 * that no rounding hides a difference. Further tests cover the message kinds, cloning and damaged
 * records.
 */
#include "NetRecordSupport.h"

#include "support/TestSupport.h"

#include <boost/archive/archive_exception.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <typeinfo>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

using NetRecordSupport::bytes;
using NetRecordSupport::bytesFromHex;
using NetRecordSupport::decode;
using NetRecordSupport::encode;
using NetRecordSupport::key;

namespace
{
// One line of the reference table written by the independent decoder
// tests/reference/networking/net_records.py.
struct ReferenceRecord
{
    // The fields stand in the order of the table's columns. The bytes are already converted from
    // hex, and a key of "null" marks a record that holds a null pointer, for which the three
    // numbers stay 0.
    std::string stream, label, bytes, key;
    unsigned int typeId = 0, number = 0, sender = 0;
    std::string payload;
};

// Keeps empty parts, including one after a final separator: "a|b|" gives "a", "b" and "". An empty
// text gives no part at all.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    // getline stops at the end of the text without reporting the empty part behind the last
    // separator. A row with an empty payload would then have 7 fields and be refused.
    if (!text.empty() && text.back() == separator)
        parts.push_back("");
    return parts;
}

// Reads the whole table in file order. A file that cannot be opened gives an empty list, which the
// stream count in the reading test turns into a failure.
std::vector<ReferenceRecord> referenceRecords()
{
    std::ifstream in(TestSupport::referencePath("networking/net_records.txt"));
    std::vector<ReferenceRecord> records;
    std::string line;
    while (std::getline(in, line))
    {
        const std::vector<std::string> f = split(line, '|');
        EXPECT_EQ(8u, f.size()) << line;
        // The row has been reported by the check above; going on would read past the end of f.
        if (f.size() != 8)
            continue;
        ReferenceRecord r;
        r.stream = f[0];
        r.label = f[1];
        r.bytes = bytesFromHex(f[2]);
        r.key = f[3];
        // The number columns of a null row are not parsed, since stoul throws on text that is no
        // number.
        if (r.key != "null")
        {
            r.typeId = static_cast<unsigned int>(std::stoul(f[4]));
            r.number = static_cast<unsigned int>(std::stoul(f[5]));
            r.sender = static_cast<unsigned int>(std::stoul(f[6]));
        }
        r.payload = f[7];
        records.push_back(r);
    }
    return records;
}

// Writes the 64 bits of a double as 16 hex digits, so 1.0 becomes 3FF0000000000000. Equal texts
// mean equal bits, which tells 0.0 from -0.0 as well.
std::string doubleBits(double value)
{
    std::uint64_t bits = 0;
    // Copying the bytes is the defined way to see a double's bits; reading it through a pointer to
    // an integer would not be.
    std::memcpy(&bits, &value, sizeof bits);
    // Sixteen digits and the closing zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(bits));
    return text;
}

// The inverse of doubleBits, so a value goes from the table into a message without any decimal
// rounding.
double doubleFromBits(const std::string& hex)
{
    const std::uint64_t bits = std::stoull(hex, nullptr, 16);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Turns "4,5" into {4, 5} and an empty text into an empty list; listText goes the other way.
std::vector<unsigned int> listFromText(const std::string& text)
{
    std::vector<unsigned int> values;
    // split can return empty parts, and stoul would throw on them.
    for (const std::string& part : split(text, ','))
        if (!part.empty())
            values.push_back(static_cast<unsigned int>(std::stoul(part)));
    return values;
}

std::string listText(const std::vector<unsigned int>& values)
{
    std::string text;
    // The comma goes before each value but the first, so nothing trails at the end.
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

// The payload of a message in the table's notation.
std::string payloadText(const C_NetMessage& m)
{
    // The branch is chosen by the type of the payload, not by the message class, so kinds with the
    // same payload type, such as subscriptions and unsubscriptions, share one. The class itself is
    // checked separately through exportKey.
    if (auto p = dynamic_cast<const C_BaseNetMessage<unsigned int>*>(&m))
        return std::to_string(p->m_Data);
    if (auto p = dynamic_cast<const C_BaseNetMessage<double>*>(&m))
        return doubleBits(p->m_Data);
    if (auto p = dynamic_cast<const C_BaseNetMessage<FederateBasicData>*>(&m))
        return p->m_Data.m_FederateName + "," + p->m_Data.m_HostAddress;
    // Only the time is written, as it is the one part of the kinematic data that a record carries.
    if (auto p = dynamic_cast<const C_BaseNetMessage<KinematicData>*>(&m))
        return doubleBits(p->m_Data.m_Time);
    if (auto p = dynamic_cast<const C_BaseNetMessage<std::vector<unsigned int>>*>(&m))
        return listText(p->m_Data);
    // Reached by a payload type without a branch above; a new one needs its own branch here before
    // its rows can match.
    return "?";
}

// Gives the name under which the message's actual class is registered with Boost, or an empty
// string when it has no registration or no key.
std::string exportKey(const C_NetMessage& m)
{
    // The lookup starts from the registered base class and uses the object's dynamic type, so a
    // reference to the base is enough to find the derived class.
    const boost::serialization::extended_type_info* type =
        boost::serialization::type_info_implementation<C_NetMessage>::type::get_const_instance()
            .get_derived_extended_type_info(m);
    return type && type->get_key() ? type->get_key() : "";
}

// A message of the table's class, header and payload.
std::unique_ptr<C_NetMessage> messageOf(const ReferenceRecord& r)
{
    // Stays null for the key "null" and also for a key without a branch below; the caller has to
    // tell the two apart.
    std::unique_ptr<C_NetMessage> m;
    const std::string& p = r.payload;
    if (r.key == "C_FederateBasicDataMsg")
    {
        const std::vector<std::string> parts = split(p, ',');
        FederateBasicData data;
        // at() throws when the payload has no comma, where operator[] would read past the end.
        data.m_FederateName = parts.at(0);
        data.m_HostAddress = parts.at(1);
        m.reset(new C_FederateBasicDataMsg(data));
    }
    else if (r.key == "C_SubscriptionsMsg")
        m.reset(new C_SubscriptionsMsg(listFromText(p)));
    else if (r.key == "C_UnsubscriptionsMsg")
        m.reset(new C_UnsubscriptionsMsg(listFromText(p)));
    else if (r.key == "C_TickFederateMsg")
        m.reset(new C_TickFederateMsg(doubleFromBits(p)));
    else if (r.key == "C_KinematicDataMsg")
    {
        KinematicData data;
        data.m_Time = doubleFromBits(p);
        m.reset(new C_KinematicDataMsg(data));
    }
    else if (r.key == "C_PingAcknowledgmentMsg")
        m.reset(new C_PingAcknowledgmentMsg(static_cast<unsigned int>(std::stoul(p))));
    else if (r.key == "C_SetFederateIdMsg")
        m.reset(new C_SetFederateIdMsg(static_cast<unsigned int>(std::stoul(p))));
    if (m)
    {
        // The number and sender come from the row, but the type id does not: the message's own
        // class supplies it, so a wrong one shows up as a difference in the bytes.
        m->m_MessageNumber = r.number;
        m->m_SenderId = r.sender;
    }
    return m;
}

// Within a stream the rows keep their file order, which the tests need in order to join their
// bytes into one archive.
std::map<std::string, std::vector<ReferenceRecord>> referenceStreams()
{
    std::map<std::string, std::vector<ReferenceRecord>> streams;
    for (const ReferenceRecord& r : referenceRecords())
        streams[r.stream].push_back(r);
    return streams;
}
} // namespace

TEST(NetMessages, ReferenceRecordsAreReadAsTheIndependentDecoderReadsThem)
{
    const auto streams = referenceStreams();
    // Without this count an unreadable or shortened table would leave the loop with little or
    // nothing to check, and the test would pass.
    ASSERT_EQ(6u, streams.size());
    for (const auto& [name, records] : streams)
    {
        std::string bytes;
        for (const ReferenceRecord& r : records)
            bytes += r.bytes;
        // The joined bytes are decoded in one go; a record taken out of its stream could refer to
        // a class introduced by an earlier one.
        const std::vector<std::unique_ptr<C_NetMessage>> messages = decode(bytes);
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(records.size(), messages.size()) << name;
        for (std::size_t i = 0; i < records.size(); ++i)
        {
            const ReferenceRecord& r = records[i];
            if (r.key == "null")
            {
                // A null record still takes its place in the result, so the positions after it
                // stay in step with the rows.
                EXPECT_EQ(nullptr, messages[i]) << r.label;
                continue;
            }
            ASSERT_NE(nullptr, messages[i]) << r.label;
            const C_NetMessage& m = *messages[i];
            EXPECT_EQ(r.key, exportKey(m)) << r.label;
            EXPECT_EQ(r.typeId, m.m_TypeId) << r.label;
            EXPECT_EQ(r.number, m.m_MessageNumber) << r.label;
            EXPECT_EQ(r.sender, m.m_SenderId) << r.label;
            EXPECT_EQ(r.payload, payloadText(m)) << r.label;
        }
    }
}

TEST(NetMessages, WritingGivesTheReferenceBytes)
{
    for (const auto& [name, records] : referenceStreams())
    {
        // Owns the messages until encode has run, while the second list holds the plain pointers
        // that encode takes. Growth of this vector moves the owners and not the messages, so those
        // pointers stay valid.
        std::vector<std::unique_ptr<C_NetMessage>> owned;
        std::vector<const C_NetMessage*> messages;
        std::string expected;
        for (const ReferenceRecord& r : records)
        {
            owned.push_back(messageOf(r));
            // A null message is right only for a null row. For any other it means that messageOf
            // has no branch for the key.
            ASSERT_TRUE(owned.back() || r.key == "null") << r.label;
            messages.push_back(owned.back().get());
            expected += r.bytes;
        }
        EXPECT_EQ(expected, encode(messages)) << name;
    }
}

TEST(NetMessages, KindsNamesKeysAndTypeIds)
{
    struct Kind
    {
        std::unique_ptr<C_NetMessage> message;
        unsigned int typeId;
        const char* name;
        const char* key;
    };
    // The type ids are part of the byte form and run from 0 to 10 without a gap. Name and export
    // key are separate strings and can differ by more than their style, as in
    // FEDERATE_KINEMATIC_DATA and C_KinematicDataMsg.
    Kind kinds[] = {
        {std::make_unique<C_SetFederateIdMsg>(), 0, "SET_FEDERATE_ID", "C_SetFederateIdMsg"},
        {std::make_unique<C_TickFederateMsg>(), 1, "TICK_FEDERATE", "C_TickFederateMsg"},
        {std::make_unique<C_KillFederateMsg>(), 2, "KILL_FEDERATE", "C_KillFederateMsg"},
        {std::make_unique<C_FederateBasicDataMsg>(), 3, "FEDERATE_BASIC_DATA", "C_FederateBasicDataMsg"},
        {std::make_unique<C_KinematicDataMsg>(), 4, "FEDERATE_KINEMATIC_DATA", "C_KinematicDataMsg"},
        {std::make_unique<C_PingRequestMsg>(), 5, "PING_REQUEST", "C_PingRequestMsg"},
        {std::make_unique<C_PingAcknowledgmentMsg>(), 6, "PING_ACKNOWLEGDMENT", "C_PingAcknowledgmentMsg"},
        {std::make_unique<C_TickCompletedMsg>(), 7, "TICK_COMPLETED", "C_TickCompletedMsg"},
        {std::make_unique<C_LeavingFederationMsg>(), 8, "LEAVING_FEDERATION", "C_LeavingFederationMsg"},
        {std::make_unique<C_SubscriptionsMsg>(), 9, "MESSAGE_SUBSCRIPTIONS", "C_SubscriptionsMsg"},
        {std::make_unique<C_UnsubscriptionsMsg>(), 10, "MESSAGE_UNSUBSCRIPTIONS", "C_UnsubscriptionsMsg"},
    };
    for (const Kind& k : kinds)
    {
        EXPECT_EQ(k.typeId, k.message->m_TypeId) << k.name;
        EXPECT_EQ(0u, k.message->m_MessageNumber) << k.name;
        EXPECT_EQ(0u, k.message->m_SenderId) << k.name;
        EXPECT_EQ(k.name, k.message->getName());
        EXPECT_EQ(k.key, exportKey(*k.message)) << k.name;
        // The name is one string created once.
        EXPECT_EQ(&k.message->getName(), &k.message->getName());
    }
    // The class function and the virtual one must return the very same string, so it belongs to
    // the class and not to a single message.
    EXPECT_EQ(&C_PingAcknowledgmentMsg::getMessageName(), &C_PingAcknowledgmentMsg().getName());
}

TEST(NetMessages, CloneCopiesClassHeaderAndPayload)
{
    FederateBasicData federate;
    federate.m_FederateName = "alpha";
    federate.m_HostAddress = "10.1.2.3";
    KinematicData kinematic;
    kinematic.m_Time = 12.5;
    kinematic.m_Velocity[1] = -3.0;
    kinematic.m_Orientation[2] = 0.25;
    std::unique_ptr<C_NetMessage> originals[] = {
        std::make_unique<C_SetFederateIdMsg>(42u), std::make_unique<C_TickFederateMsg>(0.5),
        std::make_unique<C_FederateBasicDataMsg>(federate), std::make_unique<C_KinematicDataMsg>(kinematic),
        std::make_unique<C_UnsubscriptionsMsg>(std::vector<unsigned int>{4, 5})};
    unsigned int n = 0;
    for (const auto& original : originals)
    {
        // Each original gets its own header values, from number 100 and sender 7 for the first to
        // 104 and 11 for the last, so a clone that keeps default values is noticed.
        original->m_MessageNumber = 100 + n;
        original->m_SenderId = 7 + n++;
        // The caller owns the clone, so it goes straight into a unique_ptr.
        std::unique_ptr<C_NetMessage> copy(original->clone());
        ASSERT_NE(original.get(), copy.get());
        // Applied to the objects and not to the pointers, typeid gives the dynamic class; a clone
        // cut down to its base would differ.
        EXPECT_EQ(typeid(*original), typeid(*copy));
        EXPECT_EQ(original->m_TypeId, copy->m_TypeId);
        EXPECT_EQ(original->m_MessageNumber, copy->m_MessageNumber);
        EXPECT_EQ(original->m_SenderId, copy->m_SenderId);
        EXPECT_EQ(payloadText(*original), payloadText(*copy));
    }
    // A kinematic record is copied whole.
    auto* copied = static_cast<C_KinematicDataMsg*>(originals[3]->clone());
    EXPECT_EQ(0, std::memcmp(&kinematic, &copied->m_Data, sizeof kinematic));
    delete copied;
}

// Cloning keeps the whole structure but a record does not: position and acceleration set by the
// sender arrive with their default values.
TEST(NetMessages, KinematicRecordCarriesItsFirstDoubleOnly)
{
    KinematicData data;
    data.m_Time = 2.5;
    data.m_Position[0] = 9.0;
    data.m_Acceleration[2] = -1.0;
    const C_KinematicDataMsg sent(data);
    const auto received = decode(encode({&sent}));
    ASSERT_EQ(1u, received.size());
    const auto& got = static_cast<const C_KinematicDataMsg&>(*received[0]).m_Data;
    EXPECT_EQ(2.5, got.m_Time);
    const KinematicData zero;
    // Starts at m_Position and covers the rest of the structure, that is, its size less the
    // leading m_Time.
    EXPECT_EQ(0, std::memcmp(&zero.m_Position, &got.m_Position, sizeof(KinematicData) - sizeof(double)));
}

// Boost can track objects written through pointers and store a repeat as a reference to the first.
// Both entries would then be one object, with two unique_ptrs deleting it.
TEST(NetMessages, SameObjectWrittenTwiceIsReadAsTwoObjects)
{
    const C_TickCompletedMsg message(3u);
    const auto received = decode(encode({&message, &message}));
    ASSERT_EQ(2u, received.size());
    EXPECT_NE(received[0].get(), received[1].get());
    EXPECT_EQ(3u, static_cast<const C_TickCompletedMsg&>(*received[1]).m_Data);
}

namespace
{
const std::string CLASS_INFO = bytes({0, 0});

// Feeds a crafted record to the archive directly, without the record check a
// connection makes first. When the object's own reading throws, the archive
// library (Boost 1.74) keeps no hold on the object it allocated for the
// pointer, so no code can free it: in a leak-checking build that one
// allocation is told to the checker as expected, here and nowhere else.
void decodeCraftedRecord(const std::string& record)
{
#ifdef __SANITIZE_ADDRESS__
    // Works for this thread until the function returns, so allocations made outside this call are
    // still checked for leaks.
    const __lsan::ScopedDisabler archiveLeaksOnFailure;
#endif
    decode(record);
}
} // namespace

TEST(NetMessages, CraftedRecordsFailCleanly)
{
    // The three kinds of exception a damaged record may end in: one from the archive library, one
    // for a number wider than its target, and one for a type id that does not fit the class.
    enum Failure
    {
        ArchiveError,
        IntegerTooLong,
        WrongTypeId
    };
    struct Case
    {
        const char* what;
        std::string record;
        Failure failure;
        const char* text;
    };
    // The heads are well formed up to the start of the message's own data, so the cases built on
    // them fail in what follows and not at the class name.
    const std::string tickHead = bytes({0}) + key("C_TickFederateMsg") + CLASS_INFO + CLASS_INFO + CLASS_INFO;
    const std::string dataHead = bytes({0}) + key("C_FederateBasicDataMsg") + CLASS_INFO + CLASS_INFO + CLASS_INFO;
    const std::string subsHead = bytes({0}) + key("C_SubscriptionsMsg") + CLASS_INFO + CLASS_INFO + CLASS_INFO;
    const Case cases[] = {
        {"unknown export key", bytes({0}) + key("C_NoSuchMsg") + CLASS_INFO, ArchiveError, "unregistered class"},
        {"key longer than 127 characters", bytes({0, 1, 200}) + std::string(200, 'A'), ArchiveError,
         "class name too long"},
        {"record cut in its header", tickHead + bytes({1, 1, 2}), ArchiveError, "input stream error"},
        {"record cut in its double", tickHead + bytes({1, 1, 0, 0, 0, 0, 0, 0}), ArchiveError,
         "input stream error"},
        {"five-byte unsigned number", tickHead + bytes({1, 1, 5, 1, 2, 3, 4, 5}), IntegerTooLong, ""},
        {"type id of another kind", tickHead + bytes({1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), WrongTypeId,
         "TICK_FEDERATE"},
        {"type id beyond the kinds", tickHead + bytes({2, 0x10, 0x27, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}),
         WrongTypeId, "10000"},
        {"name length beyond the bytes present", dataHead + bytes({1, 3, 0, 0}) + CLASS_INFO +
                                                      bytes({4, 0xFF, 0xFF, 0xFF, 0x7F}) + "abc",
         ArchiveError, "input stream error"},
        {"list count beyond the bytes present", subsHead + bytes({1, 9, 0, 0, 4, 0xFF, 0xFF, 0xFF, 0x3F, 0}) +
                                                     bytes({1, 0, 0, 0}),
         ArchiveError, "input stream error"},
        {"class number never given", bytes({1, 7}), ArchiveError, ""},
    };
    for (const Case& c : cases)
    {
        // An exception of any other type leaves the test body, which GoogleTest reports as a
        // failure; the remaining cases are then not run.
        try
        {
            decodeCraftedRecord(c.record);
            // Reached only when the record was decoded without complaint, which is wrong for each
            // of these cases.
            ADD_FAILURE() << c.what << ": no failure";
        }
        catch (const boost::archive::portable_binary_iarchive_exception& e)
        {
            // This handler has to stand before the next one: its exception derives from
            // archive_exception and would otherwise be taken for a plain archive error.
            EXPECT_EQ(IntegerTooLong, c.failure) << c.what << ": " << e.what();
        }
        catch (const boost::archive::archive_exception& e)
        {
            EXPECT_EQ(ArchiveError, c.failure) << c.what << ": " << e.what();
            // The kind alone would not do, as many different faults end in an archive_exception;
            // the text shows that the record failed for the intended reason.
            EXPECT_NE(std::string::npos, std::string(e.what()).find(c.text)) << c.what << ": " << e.what();
        }
        catch (const C_ZarkelException& e)
        {
            EXPECT_EQ(WrongTypeId, c.failure) << c.what << ": " << e.what();
            // This exception is no part of Boost's family, so it needs a handler of its own, and
            // its text has to name the type at fault.
            EXPECT_NE(std::string::npos, std::string(e.what()).find(c.text)) << c.what << ": " << e.what();
        }
    }
}
