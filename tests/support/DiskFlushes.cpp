/*
 * Takes a snapshot at each disk flush and later searches the snapshots for the order a durable
 * replacement needs. The observer turns the descriptor into a path and stores the contents of both
 * the flushed file and the watched one. replacedDurably then works on that list alone, so the
 * recorder must watch the same target that is passed to it.
 */
#include "support/DiskFlushes.h"

#include "platform/Platform.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport
{
namespace
{
namespace fs = boost::filesystem;

// Resolving links lets two spellings of one place compare equal. A path that cannot be resolved
// comes back unchanged.
std::string canonicalPath(const std::string& path)
{
    boost::system::error_code error;
    const fs::path canonical = fs::canonical(path, error);
    return error ? path : canonical.string();
}

// No value means no regular file is there; an empty file gives an empty string, which is a
// different answer.
std::optional<std::string> contentOf(const std::string& path)
{
    boost::system::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    return readFile(path);
}
} // namespace

DiskFlushRecorder::DiskFlushRecorder(const std::string& watched) : m_Watched(watched)
{
    // The observer captures this, so the recorder must stay at one address until its destructor
    // removes the observer.
    Platform::setDiskFlushObserver([this](int descriptor) {
        C_DiskFlush flush;
        flush.m_Path = canonicalPath(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).string());
        struct stat status;
        flush.m_Folder = ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
        if (!flush.m_Folder)
            flush.m_Content = contentOf(flush.m_Path).value_or(std::string());
        flush.m_WatchedContent = contentOf(m_Watched);
        m_Flushes.push_back(flush);
        // A reference, so that clearing it below disarms the member itself and a single flush
        // fails.
        bool& fail = flush.m_Folder ? m_FailFolder : m_FailFile;
        if (fail)
        {
            fail = false;
            ::close(descriptor);
        }
    });
}

DiskFlushRecorder::~DiskFlushRecorder() { Platform::setDiskFlushObserver(nullptr); }

::testing::AssertionResult replacedDurably(const std::vector<C_DiskFlush>& flushes, const std::string& target,
                                           const std::optional<std::string>& before, const std::string& after)
{
    // The folder is resolved and not the target, which may not exist.
    const std::string folder = canonicalPath(fs::path(target).parent_path().string());
    const std::string targetPath = (fs::path(folder) / fs::path(target).filename()).string();
    std::size_t i = 0;
    for (; i < flushes.size(); ++i)
    {
        const C_DiskFlush& flush = flushes[i];
        if (!flush.m_Folder && flush.m_Path != targetPath && fs::path(flush.m_Path).parent_path() == folder &&
            flush.m_Content == after && flush.m_WatchedContent == before)
            break;
    }
    if (i == flushes.size())
        return ::testing::AssertionFailure() << "no temporary file of " << folder << " holding the new content ("
                                             << after.size() << " bytes) was flushed while " << targetPath
                                             << " held its old content; " << flushes.size() << " flushes seen";
    // Starts after the file's flush, so a folder flush made earlier does not count.
    for (++i; i < flushes.size(); ++i)
        if (flushes[i].m_Folder && flushes[i].m_Path == folder && flushes[i].m_WatchedContent == after)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the folder " << folder << " was not flushed after " << targetPath
                                         << " got its new content";
}
} // namespace TestSupport
