// Byte streams kept from the fuzzing of the record reader (first byte: the
// buffer size as 64 << (b % 7); second byte: unused here; then the bytes as
// received). Each ends its connection with a refused record, the records
// before it read, and nothing else read after it.

#include "networking/C_MessageStreams.h"
#include "networking/NetMessages.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

TEST(DamagedNetRecords, KeptStreamsEndWithARefusedRecord)
{
    for (const std::string& path : TestSupport::damagedFiles("net-records"))
    {
        SCOPED_TRACE(path);
        const std::string content = TestSupport::readFile(path);
        ASSERT_GE(content.size(), 2u);
        C_MessageStreams streams(64 << (static_cast<unsigned char>(content[0]) % 7));
        std::size_t pos = 2;
        auto receive = [&](char* buffer, std::size_t room) -> long {
            const std::size_t n = std::min({room, content.size() - pos, std::size_t(7)});
            std::memcpy(buffer, content.data() + pos, n);
            pos += n;
            return static_cast<long>(n);
        };
        std::string error;
        C_MessageStreams::ReadResult result = C_MessageStreams::ReadDone;
        std::size_t read = 0;
        while (result == C_MessageStreams::ReadDone)
        {
            result = streams.readPass(receive, error);
            for (C_NetMessage* message : streams.m_ReceivedMessages)
                delete message;
            read += streams.m_ReceivedMessages.size();
            streams.m_ReceivedMessages.clear();
        }
        EXPECT_EQ(result, C_MessageStreams::BadRecord) << error;
        EXPECT_FALSE(error.empty());
        EXPECT_LT(pos, content.size()) << "the reading went on past the refused record";
        EXPECT_GE(read, 1u);
    }
}

TEST(DamagedNetRecords, ARecordWithANumberThatIsNotFiniteIsRefused)
{
    const std::string path = TestSupport::damagedFiles("net-records").front();
    ASSERT_NE(path.find("tick-time-not-a-number"), std::string::npos);
    const std::string content = TestSupport::readFile(path);
    C_MessageStreams streams(4096);
    std::size_t pos = 2;
    std::string error;
    const C_MessageStreams::ReadResult result = streams.readPass(
        [&](char* buffer, std::size_t room) -> long {
            const std::size_t n = std::min(room, content.size() - pos);
            std::memcpy(buffer, content.data() + pos, n);
            pos += n;
            return static_cast<long>(n);
        },
        error);
    EXPECT_EQ(result, C_MessageStreams::BadRecord);
    EXPECT_NE(error.find("not finite"), std::string::npos) << error;
    // The federate record before it was read; the tick record was not.
    ASSERT_EQ(streams.m_ReceivedMessages.size(), 1u);
    EXPECT_EQ(streams.m_ReceivedMessages[0]->m_TypeId, static_cast<unsigned int>(FEDERATE_BASIC_DATA));
}
