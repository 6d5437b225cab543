#include "catalogue/BundleStreams.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/FileErrors.h"
#include "foundation/C_CheckedStreamSink.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/iostreams/filter/bzip2.hpp>
#include <boost/iostreams/filtering_stream.hpp>

#include <condition_variable>
#include <deque>
#include <exception>
#include <fstream>
#include <istream>
#include <mutex>
#include <streambuf>
#include <thread>
#include <vector>

namespace BundleStreams
{
namespace
{
const std::streamsize BUFFER_SIZE = 4096;
// The decompressed content goes from the decompressing thread to the reader in
// pieces of this many bytes, at most AHEAD pieces in advance.
const std::size_t PIECE = 64 * 1024;
const std::size_t AHEAD = 8;

// The decompressed content of a bundle file, decompressed by a thread of its own
// ahead of the reader, so that bzip2 and the reader (which builds the objects) work
// side by side. The reader gets the bytes in the order of the stream; an error of
// the decompression (a damaged stream) reaches it where it asks for the bytes the
// error stopped, as it would without the thread, and the end of the compressed
// stream as the end of the content. A reader that stops early stops the thread.
class ReadAheadBuffer : public std::streambuf
{
public:
    explicit ReadAheadBuffer(std::istream& file) : m_Thread(&ReadAheadBuffer::decompress, this, std::ref(file)) {}
    ~ReadAheadBuffer() override
    {
        {
            const std::lock_guard<std::mutex> lock(m_Mutex);
            m_Stopped = true;
        }
        m_Space.notify_all();
        m_Thread.join();
    }
    ReadAheadBuffer(const ReadAheadBuffer&) = delete;
    ReadAheadBuffer& operator=(const ReadAheadBuffer&) = delete;

protected:
    int_type underflow() override
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Ready.wait(lock, [this] { return !m_Pieces.empty() || m_Done; });
        if (m_Pieces.empty())
        {
            if (m_Error)
                std::rethrow_exception(m_Error);
            return traits_type::eof();
        }
        m_Current.swap(m_Pieces.front());
        m_Pieces.pop_front();
        lock.unlock();
        m_Space.notify_one();
        setg(m_Current.data(), m_Current.data(), m_Current.data() + m_Current.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    void decompress(std::istream& file)
    {
        try
        {
            boost::iostreams::filtering_istream in;
            in.push(boost::iostreams::bzip2_decompressor(false, BUFFER_SIZE), BUFFER_SIZE);
            in.push(file, BUFFER_SIZE);
            for (;;)
            {
                std::vector<char> piece(PIECE);
                const std::streamsize n = in.rdbuf()->sgetn(piece.data(), static_cast<std::streamsize>(PIECE));
                if (n <= 0)
                    break;
                piece.resize(static_cast<std::size_t>(n));
                std::unique_lock<std::mutex> lock(m_Mutex);
                m_Space.wait(lock, [this] { return m_Pieces.size() < AHEAD || m_Stopped; });
                if (m_Stopped)
                    return;
                m_Pieces.push_back(std::move(piece));
                lock.unlock();
                m_Ready.notify_one();
            }
        }
        catch (...)
        {
            const std::lock_guard<std::mutex> lock(m_Mutex);
            m_Error = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> lock(m_Mutex);
            m_Done = true;
        }
        m_Ready.notify_one();
    }

    std::mutex m_Mutex;
    std::condition_variable m_Ready; // a piece is there, or the decompression ended
    std::condition_variable m_Space; // a piece was taken, or the reader stopped
    std::deque<std::vector<char>> m_Pieces;
    std::vector<char> m_Current; // the piece the reader reads from
    std::exception_ptr m_Error;
    bool m_Done = false;
    bool m_Stopped = false;
    std::thread m_Thread; // last: starts once everything above exists
};
} // namespace

void read(const std::string& fileName, const std::function<void(std::istream&)>& read)
{
    CatalogueFiles::readFile(
        fileName, true,
        [&read](std::istream& file) {
            ReadAheadBuffer content(file);
            std::istream in(&content);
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
