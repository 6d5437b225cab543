/*
 * Turns messages into bytes and back through two archives that live as long as the object. A write
 * pass is a run of save() calls ended by sendPending(); a read pass is one readPass(), where the
 * scanner measures each record before the archive reads it. Class numbers build up from record to
 * record, so none may be skipped or reordered.
 */
#include "networking/C_MessageStreams.h"

#include "networking/NetMessages.h"

#include <cstring>
#include <exception>

namespace
{
std::streambuf& bufferOf(std::ios& stream) { return *stream.rdbuf(); }
} // namespace

C_MessageStreams::C_MessageStreams(int chunkSize)
    : m_ChunkSize(chunkSize), m_ReceivedBytes(0), m_FreeSpace(chunkSize), m_Scanner(static_cast<std::size_t>(chunkSize))
{
    // The second chunk takes the overrun of a pass's last record: with B = 131072, hasRoom() still
    // holds at 131071 bytes, and save() then writes past B.
    m_OutputStream.open_buffer(2 * chunkSize);
    m_OutputArchive.reset(new boost::archive::portable_binary_oarchive(m_OutputStream, 0));
    // The output archive wrote its header when constructed, and the input archive reads the copy
    // when constructed in turn; rewinding the output afterwards keeps the header from being sent.
    const int header = outputPosition();
    m_InputStream.open_buffer(2 * chunkSize);
    std::memcpy(m_InputStream.buffer(), m_OutputStream.buffer(), static_cast<std::size_t>(header));
    m_InputStream.set_size(header);
    m_InputArchive.reset(new boost::archive::portable_binary_iarchive(m_InputStream, 0));
    m_InputStream.set_size(0);
    bufferOf(m_OutputStream).pubseekpos(0, std::ios_base::out);
}

C_MessageStreams::~C_MessageStreams()
{
    for (C_NetMessage* message : m_ReceivedMessages)
        delete message;
}

int C_MessageStreams::outputPosition()
{
    return static_cast<int>(bufferOf(m_OutputStream).pubseekoff(0, std::ios_base::cur, std::ios_base::out));
}

int C_MessageStreams::inputPosition()
{
    return static_cast<int>(bufferOf(m_InputStream).pubseekoff(0, std::ios_base::cur, std::ios_base::in));
}

void C_MessageStreams::save(const C_NetMessage& message)
{
    const C_NetMessage* pointer = &message;
    *m_OutputArchive << pointer;
}

bool C_MessageStreams::sendPending(const SendFunction& send)
{
    const int position = outputPosition();
    // With B = 131072, a position of 140000 sends 131072 bytes and carries 8928 over, while 500
    // sends 500 and carries none. A length of 0 skips the call and counts as success.
    const int length = position < m_ChunkSize ? position : m_ChunkSize;
    const long sent = length > 0 ? send(m_OutputStream.buffer(), static_cast<std::size_t>(length)) : 0;
    std::streambuf& out = bufferOf(m_OutputStream);
    if (position >= m_ChunkSize)
    {
        char* buffer = m_OutputStream.buffer();
        std::memmove(buffer, buffer + m_ChunkSize, static_cast<std::size_t>(position - m_ChunkSize));
        out.pubseekpos(position - m_ChunkSize, std::ios_base::out);
    }
    else
        out.pubseekpos(0, std::ios_base::out);
    return sent == length;
}

void C_MessageStreams::keepFrom(int position)
{
    // With 1000 bytes received and 900 of them read, the last 100 move to the front.
    const int kept = m_ReceivedBytes - position;
    char* buffer = m_InputStream.buffer();
    if (kept > 0 && position > 0)
        std::memmove(buffer, buffer + position, static_cast<std::size_t>(kept));
    m_ReceivedBytes = kept;
    m_FreeSpace = m_ChunkSize - kept;
    m_InputStream.set_size(kept);
}

C_MessageStreams::ReadResult C_MessageStreams::readPass(const ReceiveFunction& receive, std::string& error)
{
    if (m_FreeSpace <= 0)
    {
        error = "record larger than the buffer";
        return BadRecord;
    }
    const long got = receive(m_InputStream.buffer() + m_ReceivedBytes, static_cast<std::size_t>(m_FreeSpace));
    if (got == 0)
        return PeerClosed;
    if (got < 0)
        return ReceiveError;
    m_ReceivedBytes += static_cast<int>(got);
    m_InputStream.set_size(m_ReceivedBytes);

    int position = 0;
    while (position < m_ReceivedBytes)
    {
        std::size_t length = 0;
        const C_NetRecordScanner::Result scanned =
            m_Scanner.scan(m_InputStream.buffer() + position, static_cast<std::size_t>(m_ReceivedBytes - position),
                           length, error);
        // A partial record must not reach the archive, which could not take back what it had read.
        // The scanner leaves its class numbers unchanged here, so the same bytes can be scanned
        // again.
        if (scanned == C_NetRecordScanner::Incomplete)
            break;
        if (scanned == C_NetRecordScanner::Malformed)
            return BadRecord;
        // The record is whole and well formed: the archive reads it in full.
        C_NetMessage* message = nullptr;
        try
        {
            *m_InputArchive >> message;
        }
        catch (const std::exception& e)
        {
            error = e.what();
            return BadRecord;
        }
        position += static_cast<int>(length);
        // Scanner and archive must agree on the length, or the next record would be read from the
        // wrong byte.
        if (inputPosition() != position)
        {
            delete message;
            error = "record read to a different length";
            return BadRecord;
        }
        if (message != nullptr) // a null record stands for no message
            m_ReceivedMessages.push_back(message);
    }
    if (position > 0 || m_ReceivedBytes == m_ChunkSize)
        keepFrom(position);
    if (m_FreeSpace == 0)
    {
        error = "record larger than the buffer";
        return BadRecord;
    }
    return ReadDone;
}
