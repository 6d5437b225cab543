#pragma once
// The message streams of one connection: an output archive writing message
// records into a buffer of 2 x B bytes, and an input archive reading records
// from a buffer that holds at most B received bytes. Each end builds its pair
// of archives locally (the output archive's header is handed to its own
// input archive), so the connection carries records only, back to back.
//
// B, the chunk size, is the largest block handed to one send, the threshold
// at which a write pass stops taking messages and the most bytes the input
// side holds: a record that cannot fit in it is refused.

#include "foundation/portable_binary_iarchive.h"
#include "foundation/portable_binary_oarchive.h"
#include "networking/C_NetMessage.h"
#include "networking/C_NetRecordScanner.h"
#include "networking/my_stream.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class C_MessageStreams
{
public:
    explicit C_MessageStreams(int chunkSize);
    ~C_MessageStreams(); // deletes the received messages not handed on

    C_MessageStreams(const C_MessageStreams&) = delete;
    C_MessageStreams& operator=(const C_MessageStreams&) = delete;

    int chunkSize() const { return m_ChunkSize; }

    // ---- writing
    // Bytes written and not yet sent (carried over from the last pass, then
    // the records saved in this one).
    int outputPosition();
    // A pass takes messages while this holds.
    bool hasRoom() { return outputPosition() < m_ChunkSize; }
    // Saves one record; throws when the archive or the buffer fails.
    void save(const C_NetMessage& message);
    // Sends the first min(position, B) bytes with one call, carries what lies
    // beyond B to the start of the buffer for the next pass. True when the
    // call sent them all.
    using SendFunction = std::function<long(const char*, std::size_t)>;
    bool sendPending(const SendFunction& send);

    // ---- reading
    enum ReadResult
    {
        ReadDone,     // the complete records received were read
        PeerClosed,   // the receive reported 0 bytes
        ReceiveError, // the receive failed
        BadRecord     // a record was refused: the connection cannot go on
    };
    using ReceiveFunction = std::function<long(char*, std::size_t)>;
    // One receive, then every complete record received so far is read into
    // m_ReceivedMessages, in order; an incomplete record waits for more bytes.
    // error gives the reason of a BadRecord or ReceiveError.
    ReadResult readPass(const ReceiveFunction& receive, std::string& error);

    int receivedBytes() const { return m_ReceivedBytes; }
    int freeSpace() const { return m_FreeSpace; }

    // Messages read by the last pass, owned until handed on.
    std::vector<C_NetMessage*> m_ReceivedMessages;

private:
    int inputPosition();
    void keepFrom(int position);

    int m_ChunkSize;
    my_stream<my_sink_device> m_OutputStream;
    std::unique_ptr<boost::archive::portable_binary_oarchive> m_OutputArchive;
    my_stream<my_source_device> m_InputStream;
    std::unique_ptr<boost::archive::portable_binary_iarchive> m_InputArchive;
    int m_ReceivedBytes;
    int m_FreeSpace;
    C_NetRecordScanner m_Scanner;
};
