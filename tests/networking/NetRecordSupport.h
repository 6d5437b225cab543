#pragma once
// Encoding and decoding of net message records as a connection does: each
// end's archive is created with its header, and only the records that follow
// the header cross the connection.

#include "foundation/portable_binary_iarchive.h"
#include "foundation/portable_binary_oarchive.h"
#include "networking/NetMessages.h"

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace NetRecordSupport
{
// The header the archives write and read, not part of the stream.
inline std::string archiveHeader()
{
    std::ostringstream out;
    boost::archive::portable_binary_oarchive ar(out, 0);
    return out.str();
}

// The records of the messages, written one after the other through one archive.
inline std::string encode(const std::vector<const C_NetMessage*>& messages)
{
    std::ostringstream out;
    boost::archive::portable_binary_oarchive ar(out, 0);
    const std::size_t header = out.str().size();
    for (const C_NetMessage* message : messages)
        ar << message;
    return out.str().substr(header);
}

// Reads every record of the bytes through one archive; a null record gives
// a null entry. Throws what the archive throws.
inline std::vector<std::unique_ptr<C_NetMessage>> decode(const std::string& records)
{
    std::istringstream in(archiveHeader() + records);
    boost::archive::portable_binary_iarchive ar(in, 0);
    std::vector<std::unique_ptr<C_NetMessage>> messages;
    while (in.rdbuf()->in_avail() > 0)
    {
        C_NetMessage* message = nullptr;
        ar >> message;
        messages.emplace_back(message);
    }
    return messages;
}

// Bytes from their values.
inline std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

// An export key as a record writes it: its length, then its characters.
inline std::string key(const std::string& name)
{
    return bytes({1, static_cast<int>(name.size())}) + name;
}

inline std::string bytesFromHex(const std::string& hex)
{
    std::istringstream in(hex);
    std::string bytes;
    std::string pair;
    while (in >> pair)
        bytes.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
    return bytes;
}
} // namespace NetRecordSupport
