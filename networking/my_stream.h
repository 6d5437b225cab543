#pragma once
// Streams over fixed memory buffers for the message records of a connection.
// The devices are direct: the stream reads or writes the buffer in place.
// The sink's sequence is the whole buffer; the source's sequence is its first
// m_Size bytes, the readable window, which set_size moves.

#include <boost/iostreams/categories.hpp>
#include <boost/iostreams/stream.hpp>

#include <utility>
#include <vector>

// Description of a buffer, shared by the two devices. The memory belongs to
// the my_stream that opened the device.
struct buffer_owner
{
    typedef char char_type;

    int m_Size = 0;
    int m_Capacity = 0;
    char* m_Buffer = nullptr;
};

struct my_sink_device : buffer_owner
{
    struct category : boost::iostreams::output_seekable, boost::iostreams::direct_tag, boost::iostreams::device_tag
    {
    };
    std::pair<char*, char*> output_sequence() { return std::make_pair(m_Buffer, m_Buffer + m_Capacity); }
};

struct my_source_device : buffer_owner
{
    struct category : boost::iostreams::input_seekable, boost::iostreams::direct_tag, boost::iostreams::device_tag
    {
    };
    std::pair<char*, char*> input_sequence() { return std::make_pair(m_Buffer, m_Buffer + m_Size); }
};

template <class Device>
class my_stream : public boost::iostreams::stream<Device>
{
public:
    // A new buffer of size zero bytes; the stream is (re)opened over it.
    void open_buffer(int size)
    {
        if (this->is_open())
            this->close();
        m_Storage.assign(static_cast<std::size_t>(size), '\0');
        m_Device.m_Size = size;
        m_Device.m_Capacity = size;
        m_Device.m_Buffer = m_Storage.data();
        this->open(m_Device);
        this->clear();
    }

    // The readable window becomes the first size bytes; position 0, error
    // state cleared.
    void set_size(int size)
    {
        if (this->is_open())
            this->close();
        m_Device.m_Size = size;
        this->open(m_Device);
        this->clear();
    }

    char* buffer() { return m_Device.m_Buffer; }
    int size() const { return m_Device.m_Size; }
    int capacity() const { return m_Device.m_Capacity; }

private:
    Device m_Device;
    std::vector<char> m_Storage;
};
