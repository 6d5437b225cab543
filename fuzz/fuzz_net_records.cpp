// Net message records as a connection receives them (C_MessageStreams::readPass:
// the record scanner, then the input archive), the bytes split over several
// receives. The first byte picks the buffer size, the second the sizes of the
// receives. Every message read is handed on and deleted, as the socket does.

#include "FuzzSupport.h"

#include "networking/C_MessageStreams.h"

#include <algorithm>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    FuzzSupport::start();
    const int chunkSize = 64 << (data[0] % 7); // 64 to 4096 bytes
    unsigned int split = data[1];
    const char* next = reinterpret_cast<const char*>(data + 2);
    std::size_t left = size - 2;

    C_MessageStreams streams(chunkSize);
    auto receive = [&](char* buffer, std::size_t room) -> long {
        if (left == 0)
            return 0;
        // Receives of 1 to 32 bytes, as a slow network cuts a stream.
        split = split * 1103515245u + 12345u;
        const std::size_t piece = std::min({left, room, static_cast<std::size_t>(1 + (split >> 16) % 32)});
        std::memcpy(buffer, next, piece);
        next += piece;
        left -= piece;
        return static_cast<long>(piece);
    };
    for (;;)
    {
        std::string error;
        const C_MessageStreams::ReadResult result = streams.readPass(receive, error);
        for (C_NetMessage* message : streams.m_ReceivedMessages)
            delete message;
        streams.m_ReceivedMessages.clear();
        if (result != C_MessageStreams::ReadDone)
            break;
    }
    return 0;
}
