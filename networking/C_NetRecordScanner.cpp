#include "networking/C_NetRecordScanner.h"

#include "networking/NetMessages.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
const char* const KEYS[] = {"C_SetFederateIdMsg",   "C_TickFederateMsg",      "C_KillFederateMsg",
                            "C_FederateBasicDataMsg", "C_KinematicDataMsg",   "C_PingRequestMsg",
                            "C_PingAcknowledgmentMsg", "C_TickCompletedMsg",  "C_LeavingFederationMsg",
                            "C_SubscriptionsMsg",     "C_UnsubscriptionsMsg"};

// Payload kinds; each has its own C_BaseNetMessage<T>.
enum Payload
{
    UNSIGNED,
    DOUBLE,
    FEDERATE,
    KINEMATIC,
    LIST
};
const Payload PAYLOAD_OF[] = {UNSIGNED, DOUBLE,   UNSIGNED, FEDERATE, KINEMATIC, DOUBLE,
                              UNSIGNED, UNSIGNED, UNSIGNED, LIST,     LIST};

const std::size_t MAX_KEY = 127;

// Raised inside a scan: the bytes end before the record does.
struct NeedMore
{
};
// Raised inside a scan: the record is refused.
struct Refused
{
    std::string why;
};

class Reader
{
public:
    Reader(const char* data, std::size_t size, std::size_t maxRecord)
        : m_Data(reinterpret_cast<const unsigned char*>(data)), m_Size(size), m_Max(maxRecord)
    {
    }

    void skip(std::uint64_t count)
    {
        if (m_Pos + count > m_Max)
            throw Refused{"record larger than the buffer"};
        if (m_Pos + count > m_Size)
            throw NeedMore();
        m_Pos += static_cast<std::size_t>(count);
    }
    unsigned char byte()
    {
        skip(1);
        return m_Data[m_Pos - 1];
    }
    // A portable integer of at most width magnitude bytes.
    std::int64_t integer(int width)
    {
        const int size = static_cast<signed char>(byte());
        const int n = size < 0 ? -size : size;
        if (n > width)
            throw Refused{"integer cannot be represented"};
        std::uint64_t magnitude = 0;
        for (int i = 0; i < n; ++i)
            magnitude |= static_cast<std::uint64_t>(byte()) << (8 * i);
        return size < 0 ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    }
    std::uint32_t unsignedInteger()
    {
        const std::int64_t value = integer(4);
        if (value < 0)
            throw Refused{"negative unsigned number"};
        return static_cast<std::uint32_t>(value);
    }
    // A double as the archive stores it (its 8 bytes in the machine's order).
    // One that is not finite is refused here: the archive would throw from
    // inside the message's reading, and Boost 1.74 does not free a message
    // whose reading throws.
    void finiteDouble()
    {
        skip(8);
        double value;
        std::memcpy(&value, m_Data + m_Pos - 8, sizeof value);
        if (!std::isfinite(value))
            throw Refused{"a number read is not finite"};
    }
    // The next count bytes, which the record is to hold.
    const unsigned char* take(std::uint64_t count)
    {
        skip(count);
        return m_Data + m_Pos - count;
    }
    std::string text(std::size_t maxLength, const char* tooLong)
    {
        const std::uint32_t length = unsignedInteger();
        if (length > maxLength)
            throw Refused{tooLong};
        const std::size_t start = m_Pos;
        skip(length);
        return std::string(reinterpret_cast<const char*>(m_Data) + start, length);
    }
    std::size_t position() const { return m_Pos; }

private:
    const unsigned char* m_Data;
    std::size_t m_Size;
    std::size_t m_Max;
    std::size_t m_Pos = 0;
};
} // namespace

C_NetRecordScanner::C_NetRecordScanner(std::size_t maxRecord) : m_MaxRecord(maxRecord) {}

C_NetRecordScanner::Result C_NetRecordScanner::scan(const char* data, std::size_t size, std::size_t& length,
                                                    std::string& error)
{
    std::vector<int> numbered = m_Numbered;
    std::bitset<CLASS_COUNT> met = m_Met;
    Reader r(data, size, m_MaxRecord);

    // A class met for the first time: it takes the next number and its
    // tracking flag and version follow, both 0.
    auto meet = [&](int code) {
        if (met[code])
            return;
        met[code] = true;
        numbered.push_back(code);
        if (r.integer(1) != 0 || r.integer(4) != 0)
            throw Refused{"unexpected class information"};
    };

    try
    {
        const std::int64_t classNumber = r.integer(4);
        if (classNumber != -1)
        {
            int code = -1;
            if (classNumber == static_cast<std::int64_t>(numbered.size()))
            {
                const std::string key = r.text(MAX_KEY, "class name too long");
                for (int k = 0; k < 11; ++k)
                    if (key == KEYS[k])
                        code = k;
                if (code < 0)
                    throw Refused{"unregistered class"};
                if (met[code])
                    throw Refused{"class described twice"};
                meet(code);
            }
            else if (classNumber >= 0 && classNumber < static_cast<std::int64_t>(numbered.size()) &&
                     numbered[static_cast<std::size_t>(classNumber)] < BASE_FIRST)
                code = numbered[static_cast<std::size_t>(classNumber)];
            else
                throw Refused{"unknown class number"};

            const Payload payload = PAYLOAD_OF[code];
            meet(BASE_FIRST + payload);
            meet(NET_MESSAGE);
            if (r.unsignedInteger() != static_cast<std::uint32_t>(code))
                throw Refused{"type id of another message kind"};
            r.unsignedInteger(); // message number
            r.unsignedInteger(); // sender id
            switch (payload)
            {
            case UNSIGNED:
                r.unsignedInteger();
                break;
            case DOUBLE:
                r.finiteDouble();
                break;
            case FEDERATE:
                meet(FEDERATE_RECORD);
                r.text(m_MaxRecord, "record larger than the buffer");
                r.text(m_MaxRecord, "record larger than the buffer");
                break;
            case KINEMATIC:
                meet(KINEMATIC_RECORD);
                r.finiteDouble();
                break;
            case LIST:
            {
                // The list takes a class number too, though it carries no
                // class information.
                if (!met[LIST_VECTOR])
                {
                    met[LIST_VECTOR] = true;
                    numbered.push_back(LIST_VECTOR);
                }
                const std::uint32_t count = r.unsignedInteger();
                r.unsignedInteger(); // element version
                const unsigned char* elements = r.take(static_cast<std::uint64_t>(count) * 4u);
                // Each id as the archive will read it, in the machine's order.
                if (code == static_cast<int>(MESSAGE_SUBSCRIPTIONS))
                    for (std::uint32_t i = 0; i < count; ++i)
                    {
                        std::uint32_t typeId;
                        std::memcpy(&typeId, elements + 4 * static_cast<std::size_t>(i), sizeof typeId);
                        if (!isNetMessageType(typeId))
                            throw Refused{"subscription to type id " + std::to_string(typeId) +
                                          ", which is no message type"};
                    }
                break;
            }
            }
        }
    }
    catch (const NeedMore&)
    {
        return Incomplete;
    }
    catch (const Refused& refused)
    {
        error = refused.why;
        return Malformed;
    }
    length = r.position();
    m_Numbered.swap(numbered);
    m_Met = met;
    return Complete;
}
