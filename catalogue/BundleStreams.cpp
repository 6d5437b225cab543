#include "catalogue/BundleStreams.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/FileErrors.h"
#include "foundation/C_CheckedStreamSink.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/iostreams/filter/bzip2.hpp>
#include <boost/iostreams/filtering_stream.hpp>
#include <boost/iostreams/operations.hpp>

#include <algorithm>
#include <fstream>
#include <istream>

namespace BundleStreams
{
namespace
{
const std::streamsize BUFFER_SIZE = 4096;
// Reading takes larger pieces: fewer calls into bzip2, and bzip2 decompresses
// a megabyte at a time while its tables are still in the processor's caches,
// before the objects made of it take their place.
const std::streamsize READ_BUFFER_SIZE = 1024 * 1024;

C_BundleLimits& limits()
{
    static C_BundleLimits current;
    return current;
}

// The bzip2 decompressor that passes the decompressed content on to the
// reader up to the limit and refuses it once it goes beyond: it is never asked
// for more than one byte past the limit. The limit is kept where the content
// is decompressed, so that the content is not copied once more to keep it.
class C_LimitedDecompressor : public boost::iostreams::bzip2_decompressor
{
public:
    C_LimitedDecompressor(std::uint64_t limit, std::streamsize bufferSize)
        : boost::iostreams::bzip2_decompressor(false, static_cast<int>(bufferSize)), m_Limit(limit)
    {
    }

    template <class Source>
    std::streamsize read(Source& source, char* s, std::streamsize n)
    {
        // m_Passed is at most m_Limit here: an earlier excess was refused.
        const std::uint64_t left = m_Limit - m_Passed;
        const std::streamsize asked =
            left < static_cast<std::uint64_t>(n) ? static_cast<std::streamsize>(left) + 1 : n;
        const std::streamsize got = boost::iostreams::bzip2_decompressor::read(source, s, asked);
        if (got <= 0)
            return got;
        m_Passed += static_cast<std::uint64_t>(got);
        if (m_Passed > m_Limit)
            throw CatalogueFiles::C_FileBeyondLimits(FileErrors::bundleContentBeyondCause(m_Limit));
        return got;
    }

private:
    std::uint64_t m_Limit;
    std::uint64_t m_Passed = 0; // never beyond m_Limit + 1
};
} // namespace

std::uint64_t C_BundleLimits::objectsOfSize(std::size_t objectSize) const
{
    const std::uint64_t byMemory = objectSize == 0 ? m_Objects : m_ObjectsMemoryBytes / objectSize;
    return std::min(m_Objects, byMemory);
}

const C_BundleLimits& getBundleLimits() { return limits(); }

void setBundleLimits(const C_BundleLimits& newLimits) { limits() = newLimits; }

void checkObjectCount(std::uint64_t count, std::size_t objectSize)
{
    const std::uint64_t most = getBundleLimits().objectsOfSize(objectSize);
    if (count > most)
        throw CatalogueFiles::C_FileBeyondLimits(FileErrors::bundleObjectsBeyondCause(most));
}

void read(const std::string& fileName, const std::function<void(std::istream&)>& read)
{
    CatalogueFiles::readFile(
        fileName, true,
        [&read](std::istream& file) {
            boost::iostreams::filtering_istream in;
            in.push(C_LimitedDecompressor(getBundleLimits().m_ContentBytes, READ_BUFFER_SIZE), READ_BUFFER_SIZE);
            in.push(file, READ_BUFFER_SIZE);
            read(in);
        },
        FileErrors::BUNDLE_KIND);
}

void write(const std::string& fileName, const std::function<void(std::ostream&)>& write)
{
    CatalogueFiles::saveAtomically(fileName, true, std::string(), [&write](std::ostream& file) {
        boost::iostreams::filtering_ostream out;
        out.push(boost::iostreams::bzip2_compressor(boost::iostreams::bzip2_params(9, 30), BUFFER_SIZE),
                 BUFFER_SIZE);
        out.push(C_CheckedStreamSink(file), BUFFER_SIZE);
        write(out);
        // Ends the bzip2 stream: the file is complete only after this.
        out.reset();
        if (!file.good())
            throw boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error);
    });
}
} // namespace BundleStreams
