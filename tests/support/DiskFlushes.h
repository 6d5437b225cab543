#pragma once
// What reaches the disk, and when: a recorder of the platform layer's disk
// flushes (Platform::setDiskFlushObserver), and the check that a file was
// replaced durably - its new content flushed under a temporary name while the
// file still held its old content, then the folder flushed once the rename
// had put the new content in place.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace TestSupport
{
// One flush, as the observer saw it just before it was made.
struct C_DiskFlush
{
    std::string m_Path;                           // canonical path of the flushed file or folder
    bool m_Folder = false;                        // a folder's flush
    std::string m_Content;                        // a file's content at that moment
    std::optional<std::string> m_WatchedContent; // the watched file's content then; none: missing
};

// Records every flush while it lives (it installs the observer, and removes it
// when destroyed). The watched file is the one whose replacement is checked.
class DiskFlushRecorder
{
public:
    explicit DiskFlushRecorder(const std::string& watched);
    ~DiskFlushRecorder();
    DiskFlushRecorder(const DiskFlushRecorder&) = delete;
    DiskFlushRecorder& operator=(const DiskFlushRecorder&) = delete;

    const std::vector<C_DiskFlush>& flushes() const { return m_Flushes; }

    // Makes the next flush of a file, or of a folder, fail as a disk that
    // refuses it would: its descriptor is closed before the flush.
    void failNextFileFlush() { m_FailFile = true; }
    void failNextFolderFlush() { m_FailFolder = true; }

private:
    std::string m_Watched;
    std::vector<C_DiskFlush> m_Flushes;
    bool m_FailFile = false;
    bool m_FailFolder = false;
};

// Success when the flushes show target replaced durably by `after`: a file of
// target's folder other than target, holding `after`, was flushed while target
// still held `before` (none: target did not exist yet), and target's folder
// was flushed after that while target held `after`.
::testing::AssertionResult replacedDurably(const std::vector<C_DiskFlush>& flushes, const std::string& target,
                                           const std::optional<std::string>& before, const std::string& after);
} // namespace TestSupport
