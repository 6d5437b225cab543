#pragma once
// Checks the next net message record of a connection's byte stream before the
// input archive reads it: is it complete, and is it a record the archive can
// read without surprise? It follows the class numbering of the connection's
// reading archive (a class is described the first time it occurs, then named
// by its number) and takes it over only for a complete record, so a record
// that has not fully arrived never advances the archive: it is read again,
// whole, from its first byte once the rest is there.
//
// A record is refused when its class number was never given or names a
// class that is not a message, its export key is unknown or longer than 127
// characters, a class is described twice or with a tracking flag or version
// other than 0, an integer is longer than its field, a number is not finite,
// its type id is not its class's, it subscribes to a type id that is no
// message type, or it cannot fit in the connection's buffer. A record it lets
// through is one the archive reads without an exception, so no message the
// archive allocates is ever left behind.

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

class C_NetRecordScanner
{
public:
    enum Result
    {
        Complete,
        Incomplete,
        Malformed
    };

    // maxRecord: the most bytes a record may take (the input buffer's size).
    explicit C_NetRecordScanner(std::size_t maxRecord);

    // Scans the record that begins at data. Complete: length is its size in
    // bytes and the classes it describes are taken into the numbering.
    // Malformed: error says why.
    Result scan(const char* data, std::size_t size, std::size_t& length, std::string& error);

private:
    // Class codes: 0-10 the message classes (their type ids), then the five
    // payload bases, C_NetMessage, the two payload records and the list of
    // type ids.
    enum
    {
        BASE_FIRST = 11,
        NET_MESSAGE = 16,
        FEDERATE_RECORD = 17,
        KINEMATIC_RECORD = 18,
        LIST_VECTOR = 19,
        CLASS_COUNT = 20
    };

    std::size_t m_MaxRecord;
    std::vector<int> m_Numbered;       // class number -> class code
    std::bitset<CLASS_COUNT> m_Met;    // classes the archive has met
};
