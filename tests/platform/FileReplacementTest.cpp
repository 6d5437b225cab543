// A file replaced by a complete temporary file: flushed, renamed, its folder
// flushed; and what each failure leaves.

#include "platform/FileReplacement.h"
#include "support/DiskFlushes.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

namespace
{
namespace fs = boost::filesystem;
using TestSupport::DiskFlushRecorder;
using TestSupport::TemporaryDirectory;

TEST(FileReplacement, FlushesTheNewFileBeforeTheRenameAndTheFolderAfterIt)
{
    TemporaryDirectory dir;
    TestSupport::writeFile(dir.file("prices.xml"), "old");
    TestSupport::writeFile(dir.file(".prices.xml.tmp"), "new");
    // Set up after both files are written, so nothing done to prepare them can count among the two
    // flushes expected below.
    DiskFlushRecorder recorder(dir.file("prices.xml"));
    EXPECT_EQ(Platform::replaceFile(dir.file(".prices.xml.tmp"), dir.file("prices.xml")), 0);
    EXPECT_TRUE(TestSupport::replacedDurably(recorder.flushes(), dir.file("prices.xml"), std::string("old"), "new"));
    // One flush for the new file and one for the folder; the check above judges their order, this
    // one rules out extra flushes.
    EXPECT_EQ(recorder.flushes().size(), 2u);
    EXPECT_EQ(TestSupport::readFile(dir.file("prices.xml")), "new");
    EXPECT_FALSE(fs::exists(dir.file(".prices.xml.tmp")));
}

TEST(FileReplacement, AFileOfTheCurrentFolderIsReplacedThere)
{
    TemporaryDirectory dir;
    const fs::path here = fs::current_path();
    // A bare name such as "a.txt" has an empty parent path, so the folder to work in must come
    // from the process's current directory.
    fs::current_path(dir.path());
    TestSupport::writeFile("a.tmp", "new");
    const int result = Platform::replaceFile("a.tmp", "a.txt");
    // Restored before the expectations run: the current directory belongs to the whole process,
    // and later tests would otherwise start in this test's folder.
    fs::current_path(here);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(TestSupport::readFile(dir.file("a.txt")), "new");
}

// Each failure is told by the system's error number; the temporary file never stays.
TEST(FileReplacement, FailuresAreToldAndLeaveNoTemporaryFile)
{
    // One way to fail: arrange spoils a single thing once both files and the recorder exist, and
    // error is what replaceFile must then return.
    struct Case
    {
        const char* name;
        std::function<void(const TemporaryDirectory&, DiskFlushRecorder&)> arrange;
        int error;
        std::optional<std::string> target; // what the target holds afterwards (none: a folder)
    };
    const Case cases[] = {
        {"the new file cannot be flushed", [](const TemporaryDirectory&, DiskFlushRecorder& r) { r.failNextFileFlush(); },
         EBADF, std::string("old")},
        {"the temporary file is missing",
         [](const TemporaryDirectory& d, DiskFlushRecorder&) { fs::remove(d.file("t.tmp")); }, ENOENT,
         std::string("old")},
        {"a folder stands in the target's place",
         [](const TemporaryDirectory& d, DiskFlushRecorder&) {
             fs::remove(d.file("t.txt"));
             fs::create_directories(d.file("t.txt/inside"));
         },
         EISDIR, std::nullopt},
        // The rename was made: the new content is in place, but the save is not durable.
        {"the folder cannot be flushed",
         [](const TemporaryDirectory&, DiskFlushRecorder& r) { r.failNextFolderFlush(); }, EBADF,
         std::string("new")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh folder and recorder for each case, so that a failure armed in one round cannot
        // reach the next.
        TemporaryDirectory dir;
        TestSupport::writeFile(dir.file("t.txt"), "old");
        TestSupport::writeFile(dir.file("t.tmp"), "new");
        DiskFlushRecorder recorder(dir.file("t.txt"));
        c.arrange(dir, recorder);
        EXPECT_EQ(Platform::replaceFile(dir.file("t.tmp"), dir.file("t.txt")), c.error);
        // Holds by different routes: in the missing case arrange removed the file itself, and in
        // the folder flush case the rename has already taken it away.
        EXPECT_FALSE(fs::exists(dir.file("t.tmp")));
        if (c.target)
        {
            EXPECT_EQ(TestSupport::readFile(dir.file("t.txt")), *c.target);
        }
        else
        {
            // The folder must survive with its content, so a refused rename may not be answered by
            // clearing the target first.
            EXPECT_TRUE(fs::exists(dir.file("t.txt/inside")));
        }
    }
}
} // namespace
