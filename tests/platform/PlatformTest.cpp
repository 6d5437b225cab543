/*
 * Runs the Platform functions against the real file system, environment and child processes of a
 * Linux system, and compares their results with what the disk then holds. The current directory,
 * the environment, the disk flush observer and the document opener belong to the whole process, so
 * the tests work on temporary folders and scoped variables. A test that installs an observer or
 * opener passes nullptr at its end, because the installed lambda refers to that test's local
 * variables.
 */
#include "platform/Platform.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using TestSupport::ScopedEnvironment;
using TestSupport::TemporaryDirectory;

TEST(Platform, ExecutablePathNamesTheTestProgram)
{
    const std::string path = Platform::executablePath();
    ASSERT_FALSE(path.empty());
    // The folder depends on where the tests are built, so the file name alone is compared;
    // renaming the test program breaks this line.
    EXPECT_EQ(boost::filesystem::path(path).filename().string(), "test_platform");
}

TEST(Platform, ChangesAndReadsTheCurrentDirectory)
{
    TemporaryDirectory dir;
    const std::string before = Platform::currentDirectory();
    ASSERT_TRUE(Platform::changeDirectory(dir.path()));
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, and then the two spellings could differ for the same folder.
    EXPECT_EQ(boost::filesystem::canonical(Platform::currentDirectory()), boost::filesystem::canonical(dir.path()));
    ASSERT_TRUE(Platform::changeDirectory(before));
    EXPECT_FALSE(Platform::changeDirectory(dir.file("missing")));
}

TEST(Platform, MakesOneDirectoryLevel)
{
    TemporaryDirectory dir;
    EXPECT_TRUE(Platform::makeDirectory(dir.file("a")));
    EXPECT_TRUE(Platform::makeDirectory(dir.file("a"))); // already there
    // "b" does not exist, so "b/c" would need two levels; parents are not created on the way.
    EXPECT_FALSE(Platform::makeDirectory(dir.file("b/c")));
}

// What the observer is told: the canonical path behind each flushed descriptor.
std::string pathOfDescriptor(int descriptor)
{
    // An entry in /proc/self/fd is a symbolic link to the open file, so this must run while the
    // descriptor is still open, as it is inside the observer.
    return boost::filesystem::canonical(boost::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)))
        .string();
}

TEST(Platform, FlushesFilesAndFoldersToTheDisk)
{
    TemporaryDirectory dir;
    {
        // The inner block closes the stream, which writes its buffer out before the flush is asked
        // for.
        std::ofstream out(dir.file("a.txt"));
        out << "content";
    }
    std::vector<std::string> flushed;
    Platform::setDiskFlushObserver([&flushed](int descriptor) { flushed.push_back(pathOfDescriptor(descriptor)); });
    EXPECT_EQ(Platform::flushPathToDisk(dir.file("a.txt")), 0);
    EXPECT_EQ(Platform::flushFolderToDisk(dir.path()), 0);
    // These two calls fail with the error number as their result, and neither may reach the
    // observer.
    EXPECT_EQ(Platform::flushPathToDisk(dir.file("missing")), ENOENT);
    EXPECT_EQ(Platform::flushFolderToDisk(dir.file("a.txt")), ENOTDIR);
    Platform::setDiskFlushObserver(nullptr);
    const std::string folder = boost::filesystem::canonical(dir.path()).string();
    // Two entries for four calls, in call order: the file, then its folder.
    EXPECT_EQ(flushed, (std::vector<std::string>{folder + "/a.txt", folder}));
}

TEST(Platform, DocumentsFolderFollowsXdgRules)
{
    TemporaryDirectory home;
    // HOME and the configuration folder both point into the temporary folder, so the user's own
    // settings and documents play no part.
    ScopedEnvironment h("HOME", home.path());
    ScopedEnvironment c("XDG_CONFIG_HOME", home.file(".config"));
    {
        ScopedEnvironment x("XDG_DOCUMENTS_DIR", home.file("MyDocs"));
        EXPECT_EQ(Platform::documentsDirectory(true), home.file("MyDocs"));
        EXPECT_TRUE(boost::filesystem::is_directory(home.file("MyDocs")));
    }
    ScopedEnvironment x("XDG_DOCUMENTS_DIR", "");
    // No user-dirs.dirs exists yet, so the answer is Documents under HOME. With false the folder
    // is merely named; with true it is also created.
    EXPECT_EQ(Platform::documentsDirectory(false), home.file("Documents"));
    EXPECT_FALSE(boost::filesystem::exists(home.file("Documents")));
    EXPECT_EQ(Platform::documentsDirectory(true), home.file("Documents"));
    EXPECT_TRUE(boost::filesystem::is_directory(home.file("Documents")));

    boost::filesystem::create_directories(home.file(".config"));
    TestSupport::writeFile(home.file(".config/user-dirs.dirs"),
                           "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // The answer moves from Documents to Dokumente within one process, so an earlier result must
    // not be kept. $HOME in the file stands for the variable's value, and the comment and desktop
    // lines are passed over.
    EXPECT_EQ(Platform::documentsDirectory(true), home.file("Dokumente"));
}

TEST(Platform, DocumentOpenerIsReplaceable)
{
    std::string opened;
    Platform::setDocumentOpener([&](const std::string& target) {
        opened = target;
        return true;
    });
    // The space and the semicolon must arrive unchanged: the opener gets the target as one string.
    EXPECT_TRUE(Platform::openDocument("https://example.org/a b;rm -rf"));
    EXPECT_EQ(opened, "https://example.org/a b;rm -rf");
    Platform::setDocumentOpener(nullptr);
}

// The desktop's opener is found on PATH: a folder of the test's own holds an
// xdg-open that records its argument and ends with a given status.
TEST(Platform, TheDesktopOpenersFailureIsTold)
{
    using Platform::C_OpenOutcome;
    TemporaryDirectory bin;
    const std::string record = bin.file("argument");
    const std::string document = bin.file("rapport client.pdf");
    // Generous: only an opener that never ends would use it up.
    const unsigned int waitMs = 60000;
    const struct
    {
        int status;
        C_OpenOutcome::Kind kind;
    } cases[] = {{0, C_OpenOutcome::OPENED}, {2, C_OpenOutcome::FAILED}, {3, C_OpenOutcome::FAILED},
                 {4, C_OpenOutcome::FAILED}};
    for (const auto& c : cases)
    {
        const std::string opener = bin.file("xdg-open");
        // The script writes its first argument without a newline. Were the path split at its
        // space, the record would end at "rapport" and the comparison below would fail.
        TestSupport::writeFile(opener, "#!/bin/sh\nprintf '%s' \"$1\" > '" + record + "'\nexit " +
                                           std::to_string(c.status) + "\n");
        // The script needs the execute permission to be started by name from PATH.
        boost::filesystem::permissions(opener, boost::filesystem::owner_all);
        // The test's folder comes first, so its xdg-open is found before one installed on the
        // system.
        ScopedEnvironment path("PATH", bin.path() + ":/usr/bin:/bin");
        const C_OpenOutcome outcome = Platform::runDesktopOpener(document, waitMs);
        EXPECT_EQ(outcome.m_Kind, c.kind) << c.status;
        EXPECT_EQ(static_cast<bool>(outcome), c.status == 0) << c.status;
        EXPECT_EQ(outcome.m_Status, c.status) << c.status;
        EXPECT_EQ(TestSupport::readFile(record), document) << "one argument, never a shell string";
    }

    // No opener installed.
    boost::filesystem::remove(bin.file("xdg-open"));
    // The system folders are left out this time, otherwise an installed xdg-open could be started.
    // The outcome is then NOT_STARTED with an error number, unlike FAILED, which carries the exit
    // status.
    ScopedEnvironment path("PATH", bin.path());
    const C_OpenOutcome missing = Platform::runDesktopOpener(document, waitMs);
    EXPECT_EQ(missing.m_Kind, C_OpenOutcome::NOT_STARTED);
    EXPECT_EQ(missing.m_Error, ENOENT);
    EXPECT_FALSE(missing);
}
} // namespace
