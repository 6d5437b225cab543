/*
 * Collects the characters put into the stream in m_Buffer and hands them to the descriptor when
 * the buffer fills, on a flush and on close. The three paths share writeBuffered, which empties
 * the buffer each time. The first failure stays in m_Error and stops every later write, so close
 * still reports it.
 */
#include "catalogue/C_FileWriteBuffer.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

C_FileWriteBuffer::C_FileWriteBuffer() : m_Buffer(BUFFER_SIZE), m_Descriptor(-1), m_Error(0)
{
    setp(m_Buffer.data(), m_Buffer.data() + m_Buffer.size());
}

C_FileWriteBuffer::~C_FileWriteBuffer()
{
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
}

bool C_FileWriteBuffer::open(const std::string& path)
{
    m_Descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_Descriptor < 0)
    {
        fail(errno);
        return false;
    }
    return true;
}

bool C_FileWriteBuffer::close()
{
    if (m_Descriptor < 0)
        return m_Error == 0;
    writeBuffered();
    if (::close(m_Descriptor) != 0)
        fail(errno);
    m_Descriptor = -1;
    return m_Error == 0;
}

void C_FileWriteBuffer::fail(int errorNumber)
{
    // A failure that brings no number becomes EIO, since 0 in m_Error means that nothing failed.
    if (m_Error == 0)
        m_Error = errorNumber != 0 ? errorNumber : EIO;
}

bool C_FileWriteBuffer::writeBuffered()
{
    const char* next = pbase();
    const char* const end = pptr();
    while (m_Error == 0 && m_Descriptor >= 0 && next < end)
    {
        const ssize_t written = ::write(m_Descriptor, next, static_cast<std::size_t>(end - next));
        // The system may take part of the data: of 65536 bytes with 40000 taken, the next turn
        // sends 25536. An interrupted call is repeated from the same place.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(written < 0 ? errno : EIO);
        else
            next += written;
    }
    setp(m_Buffer.data(), m_Buffer.data() + m_Buffer.size());
    return m_Error == 0 && m_Descriptor >= 0;
}

C_FileWriteBuffer::int_type C_FileWriteBuffer::overflow(int_type c)
{
    if (!writeBuffered())
        return traits_type::eof();
    // An eof argument asks for the flush alone.
    if (!traits_type::eq_int_type(c, traits_type::eof()))
    {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int C_FileWriteBuffer::sync() { return writeBuffered() ? 0 : -1; }
