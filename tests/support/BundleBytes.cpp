/*
 * Converts strings to and from bzip2 in memory through Boost filter chains, and defines the header
 * bytes that tests compare with.
 */
#include "support/BundleBytes.h"

#include <boost/iostreams/copy.hpp>
#include <boost/iostreams/filter/bzip2.hpp>
#include <boost/iostreams/filtering_stream.hpp>

#include <sstream>

namespace TestSupport
{
// The explicit lengths keep the final zero byte, where a plain C string would end.
const std::string BUNDLE_ARCHIVE_HEADER =
    std::string("\x01\x16", 2) + "serialization::archive" + std::string("\x01\x12\x00", 3);

std::string bzip2Compress(const std::string& plain)
{
    std::ostringstream out(std::ios::binary);
    {
        // The inner scope destroys the filter, which writes the end of the bzip2 stream, before
        // out is read.
        boost::iostreams::filtering_ostream filter;
        filter.push(boost::iostreams::bzip2_compressor());
        filter.push(out);
        filter << plain;
    }
    return out.str();
}

std::string bzip2Decompress(const std::string& compressed)
{
    std::istringstream in(compressed, std::ios::binary);
    boost::iostreams::filtering_istream filter;
    filter.push(boost::iostreams::bzip2_decompressor());
    filter.push(in);
    std::ostringstream out(std::ios::binary);
    boost::iostreams::copy(filter, out);
    return out.str();
}
} // namespace TestSupport
