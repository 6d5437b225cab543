#include "platform/Platform.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

namespace
{
using TestSupport::ScopedEnvironment;
using TestSupport::TemporaryDirectory;

TEST(Platform, ExecutablePathNamesTheTestProgram)
{
    const std::string path = Platform::executablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(boost::filesystem::path(path).filename().string(), "test_platform");
}

TEST(Platform, ChangesAndReadsTheCurrentDirectory)
{
    TemporaryDirectory dir;
    const std::string before = Platform::currentDirectory();
    ASSERT_TRUE(Platform::changeDirectory(dir.path()));
    EXPECT_EQ(boost::filesystem::canonical(Platform::currentDirectory()), boost::filesystem::canonical(dir.path()));
    ASSERT_TRUE(Platform::changeDirectory(before));
    EXPECT_FALSE(Platform::changeDirectory(dir.file("missing")));
}

TEST(Platform, MakesOneDirectoryLevel)
{
    TemporaryDirectory dir;
    EXPECT_TRUE(Platform::makeDirectory(dir.file("a")));
    EXPECT_TRUE(Platform::makeDirectory(dir.file("a"))); // already there
    EXPECT_FALSE(Platform::makeDirectory(dir.file("b/c")));
}

TEST(Platform, DocumentsFolderFollowsXdgRules)
{
    TemporaryDirectory home;
    ScopedEnvironment h("HOME", home.path());
    ScopedEnvironment c("XDG_CONFIG_HOME", home.file(".config"));
    {
        ScopedEnvironment x("XDG_DOCUMENTS_DIR", home.file("MyDocs"));
        EXPECT_EQ(Platform::documentsDirectory(true), home.file("MyDocs"));
        EXPECT_TRUE(boost::filesystem::is_directory(home.file("MyDocs")));
    }
    ScopedEnvironment x("XDG_DOCUMENTS_DIR", "");
    EXPECT_EQ(Platform::documentsDirectory(false), home.file("Documents"));
    EXPECT_FALSE(boost::filesystem::exists(home.file("Documents")));
    EXPECT_EQ(Platform::documentsDirectory(true), home.file("Documents"));
    EXPECT_TRUE(boost::filesystem::is_directory(home.file("Documents")));

    boost::filesystem::create_directories(home.file(".config"));
    TestSupport::writeFile(home.file(".config/user-dirs.dirs"),
                           "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(Platform::documentsDirectory(true), home.file("Dokumente"));
}

TEST(Platform, DocumentOpenerIsReplaceable)
{
    std::string opened;
    Platform::setDocumentOpener([&](const std::string& target) {
        opened = target;
        return true;
    });
    EXPECT_TRUE(Platform::openDocument("https://example.org/a b;rm -rf"));
    EXPECT_EQ(opened, "https://example.org/a b;rm -rf");
    Platform::setDocumentOpener(nullptr);
}
} // namespace
