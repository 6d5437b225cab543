#pragma once
// A boost.iostreams sink over a std::ostream that raises the archive
// library's "output stream error" as soon as a write fails (a full disk, a
// file over its size limit). It is pushed under a compressor in place of the
// stream itself: the library's bzip2 compressor retries, forever, a write of
// its buffer that wrote nothing.

#include <boost/archive/archive_exception.hpp>
#include <boost/iostreams/categories.hpp>

#include <ostream>

class C_CheckedStreamSink
{
public:
    typedef char char_type;
    typedef boost::iostreams::sink_tag category;

    explicit C_CheckedStreamSink(std::ostream& out) : m_pOut(&out) {}

    std::streamsize write(const char* s, std::streamsize n)
    {
        m_pOut->write(s, n);
        if (!*m_pOut)
            throw boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error);
        return n;
    }

private:
    std::ostream* m_pOut;
};
