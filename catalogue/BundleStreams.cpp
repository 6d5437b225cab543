#include "catalogue/BundleStreams.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/FileErrors.h"
#include "foundation/C_CheckedStreamSink.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/iostreams/filter/bzip2.hpp>
#include <boost/iostreams/filtering_stream.hpp>

#include <fstream>
#include <istream>

namespace BundleStreams
{
namespace
{
const std::streamsize BUFFER_SIZE = 4096;
// Reading takes larger pieces: fewer calls into bzip2 and fewer copies per byte.
const std::streamsize READ_BUFFER_SIZE = 64 * 1024;
} // namespace

void read(const std::string& fileName, const std::function<void(std::istream&)>& read)
{
    CatalogueFiles::readFile(
        fileName, true,
        [&read](std::istream& file) {
            boost::iostreams::filtering_istream in;
            in.push(boost::iostreams::bzip2_decompressor(false, READ_BUFFER_SIZE), READ_BUFFER_SIZE);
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
