// Files copied by reading and writing: whole or not at all, whatever the file
// system, and every failure told by the system's error number.

#include "catalogue/CatalogueFiles.h"

#include "support/DiskFlushes.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>

namespace
{
namespace fs = boost::filesystem;
using TestSupport::TemporaryDirectory;

// Lists the names directly inside the folder, without descending. A temporary file left beside a
// target shows up as an extra name.
std::set<std::string> entriesOf(const std::string& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Bytes of every value, a few blocks long: the copy goes through several reads.
std::string manyBytes()
{
    std::string bytes;
    // As 7 and 256 have no common factor, the sequence 0, 7, 14 and so on passes through all 256
    // byte values before it repeats.
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7 % 256);
    return bytes;
}

TEST(FileCopy, TheCopyIsWholeAndReplacesTheTargetDurably)
{
    TemporaryDirectory dir;
    const std::string source = dir.file("sample.bundle");
    TestSupport::writeFile(source, manyBytes());
    // An absent target and an empty one are separate cases, which is why the earlier content is
    // optional: no value means that no file is there.
    for (const std::optional<std::string>& before : {std::optional<std::string>(), std::optional<std::string>(""),
                                                     std::optional<std::string>("an older copy")})
    {
        SCOPED_TRACE(before ? "over \"" + *before + "\"" : std::string("no target yet"));
        TemporaryDirectory target;
        if (before)
            TestSupport::writeFile(target.file("copy.bundle"), *before);
        // Created after the older target is written, so that preparation cannot be among the
        // recorded flushes.
        TestSupport::DiskFlushRecorder recorder(target.file("copy.bundle"));
        EXPECT_EQ(CatalogueFiles::copyFile(source, target.file("copy.bundle")), 0);
        // Compared inside EXPECT_TRUE so that a mismatch does not print 200,000 bytes.
        EXPECT_TRUE(TestSupport::readFile(target.file("copy.bundle")) == manyBytes());
        EXPECT_TRUE(TestSupport::replacedDurably(recorder.flushes(), target.file("copy.bundle"), before, manyBytes()));
        EXPECT_EQ(entriesOf(target.path()), std::set<std::string>{"copy.bundle"});
    }
}

TEST(FileCopy, FailuresAreToldAndLeaveTheTargetAsItWas)
{
    // One failing copy: arrange prepares the folder, source and target are names inside it, and
    // error is the number copyFile must return.
    struct Case
    {
        const char* name;
        std::function<void(const TemporaryDirectory&)> arrange;
        const char* source;
        const char* target;
        int error;
    };
    // ENOENT and EISDIR each appear twice, once caused by the source and once by the target, so
    // both sides are covered. In the last case the folder in the target's place is not empty.
    const Case cases[] = {
        {"missing source", [](const TemporaryDirectory&) {}, "missing.xml", "copy.xml", ENOENT},
        {"source is a folder", [](const TemporaryDirectory& d) { fs::create_directory(d.file("folder")); }, "folder",
         "copy.xml", EISDIR},
        // Opened without waiting for a writer that never comes.
        {"source is a named pipe", [](const TemporaryDirectory& d) { ::mkfifo(d.file("pipe").c_str(), 0644); },
         "pipe", "copy.xml", EINVAL},
        {"target's folder is missing", [](const TemporaryDirectory&) {}, "sample.xml", "missing/copy.xml", ENOENT},
        {"a folder in the target's place",
         [](const TemporaryDirectory& d) { fs::create_directories(d.file("copy.xml/inside")); }, "sample.xml",
         "copy.xml", EISDIR},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TemporaryDirectory dir;
        TestSupport::writeFile(dir.file("sample.xml"), "a sample");
        TestSupport::writeFile(dir.file("keep.xml"), "the user's");
        c.arrange(dir);
        // Taken after arrange, so the folder or pipe it made counts as already there. The
        // comparison after the copy then catches a leftover temporary file, a partial copy.xml or
        // a newly created "missing" folder.
        const std::set<std::string> before = entriesOf(dir.path());
        EXPECT_EQ(CatalogueFiles::copyFile(dir.file(c.source), dir.file(c.target)), c.error);
        EXPECT_EQ(entriesOf(dir.path()), before);
        EXPECT_EQ(TestSupport::readFile(dir.file("keep.xml")), "the user's");
    }
}

// Another file system, full: the copy fails there and the older copy stays.
TEST(FileCopy, AFullDiskKeepsTheOlderCopy)
{
    // The disk's 131,072 bytes are fewer than the 200,000 of the source, so the copy could not fit
    // even without the filling below.
    TestSupport::SmallDisk disk(128 * 1024);
    // Where the small disk cannot be mounted, the test is skipped with the reason rather than
    // failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    TemporaryDirectory dir;
    TestSupport::writeFile(dir.file("sample.bundle"), manyBytes());
    // Written before fill(), while the disk still has room for it.
    TestSupport::writeFile(disk.file("copy.bundle"), "an older copy");
    disk.fill();
    EXPECT_EQ(CatalogueFiles::copyFile(dir.file("sample.bundle"), disk.file("copy.bundle")), ENOSPC);
    EXPECT_EQ(TestSupport::readFile(disk.file("copy.bundle")), "an older copy");
    // Besides the older copy only .filler may remain, so an unfinished temporary file on the full
    // disk would fail this check.
    EXPECT_EQ(entriesOf(disk.path()), (std::set<std::string>{".filler", "copy.bundle"}));
}
} // namespace
