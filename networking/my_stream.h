#pragma once
// Streams over fixed memory buffers for the message records of a connection.
// The devices are direct: the stream reads or writes the buffer in place.
// The sink's sequence is the whole buffer; the source's sequence is its first
// m_Size bytes, the readable window, which set_size moves.

#include <boost/iostreams/categories.hpp>
#include <boost/iostreams/stream.hpp>

#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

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
        // calloc gives zero bytes without writing fresh pages, so that the
        // large buffers of many connections take memory only where used.
        char* storage = static_cast<char*>(std::calloc(size > 0 ? static_cast<std::size_t>(size) : 1, 1));
        if (storage == nullptr)
            throw std::bad_alloc();
        m_Storage.reset(storage);
        m_Device.m_Size = size;
        m_Device.m_Capacity = size;
        m_Device.m_Buffer = storage;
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
    struct Release
    {
        void operator()(char* storage) const { std::free(storage); }
    };

    Device m_Device;
    std::unique_ptr<char, Release> m_Storage;
};
