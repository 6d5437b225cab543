// The shipped samples put into a new user's database, never over the user's own files.

#include "app/project/UserDataBaseSamples.h"

#include "catalogue/C_OrventaPreferences.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
namespace fs = boost::filesystem;

std::set<std::string> filesIn(const std::string& folder)
{
    std::set<std::string> names;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
    return names;
}

class UserDataBaseSamplesTest : public ::testing::Test
{
protected:
    UserDataBaseSamplesTest()
    {
        // Shipped samples: two kinds, one with a sub-folder that is not copied.
        fs::create_directories(m_Samples.file("Batteries/nested"));
        fs::create_directories(m_Samples.file("Projects"));
        TestSupport::writeFile(m_Samples.file("Batteries/Sample.battery.xml"), "sample battery");
        TestSupport::writeFile(m_Samples.file("Batteries/Other.battery.xml"), "other battery");
        TestSupport::writeFile(m_Samples.file("Batteries/nested/deep.txt"), "not a sample");
        TestSupport::writeFile(m_Samples.file("Projects/Sample.orventa"), "sample project");
    }

    TestSupport::TemporaryDirectory m_Samples;
    TestSupport::TemporaryDirectory m_Home;
};

TEST_F(UserDataBaseSamplesTest, FirstRunGetsEveryKindFolderWithItsFiles)
{
    const std::string database = m_Home.file("database/of/the/user");
    EXPECT_TRUE(UserDataBaseSamples::copySamples(m_Samples.path(), database));
    EXPECT_EQ(filesIn(database), (std::set<std::string>{"Batteries", "Projects"}));
    EXPECT_EQ(filesIn(database + "/Batteries"), (std::set<std::string>{"Sample.battery.xml", "Other.battery.xml"}));
    EXPECT_EQ(TestSupport::readFile(database + "/Batteries/Sample.battery.xml"), "sample battery");
    EXPECT_EQ(TestSupport::readFile(database + "/Projects/Sample.orventa"), "sample project");
}

// What a kind folder of the user's database holds before start-up, and what it holds after.
TEST_F(UserDataBaseSamplesTest, KindFoldersThatHoldAnythingAreLeftAsTheyAre)
{
    struct Case
    {
        const char* name;
        bool folderExists;
        const char* userFile; // a file of the user in the folder, or null
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"missing folder", false, nullptr, {"Sample.battery.xml", "Other.battery.xml"}},
        {"empty folder", true, nullptr, {"Sample.battery.xml", "Other.battery.xml"}},
        {"folder of the user", true, "Mine.battery.xml", {"Mine.battery.xml"}},
        {"user's file of a sample's name", true, "Sample.battery.xml", {"Sample.battery.xml"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::TemporaryDirectory home;
        const std::string folder = home.file("Batteries");
        if (c.folderExists)
            fs::create_directories(folder);
        if (c.userFile)
            TestSupport::writeFile(folder + "/" + c.userFile, "the user's own");
        EXPECT_TRUE(UserDataBaseSamples::copySamples(m_Samples.path(), home.path()));
        EXPECT_EQ(filesIn(folder), c.expected);
        if (c.userFile)
        {
            EXPECT_EQ(TestSupport::readFile(folder + "/" + c.userFile), "the user's own");
        }
        // The other kind is seeded in every case.
        EXPECT_EQ(filesIn(home.file("Projects")), std::set<std::string>{"Sample.orventa"});
    }
}

TEST_F(UserDataBaseSamplesTest, SecondStartCopiesNothingAgain)
{
    const std::string database = m_Home.path();
    ASSERT_TRUE(UserDataBaseSamples::copySamples(m_Samples.path(), database));
    fs::remove(database + "/Batteries/Other.battery.xml"); // the user deleted one sample
    TestSupport::writeFile(database + "/Batteries/Sample.battery.xml", "edited by the user");
    EXPECT_TRUE(UserDataBaseSamples::copySamples(m_Samples.path(), database));
    EXPECT_EQ(filesIn(database + "/Batteries"), std::set<std::string>{"Sample.battery.xml"});
    EXPECT_EQ(TestSupport::readFile(database + "/Batteries/Sample.battery.xml"), "edited by the user");
}

TEST_F(UserDataBaseSamplesTest, FailuresAreToldAndNothingIsThrown)
{
    // No samples shipped, no database folder named.
    EXPECT_FALSE(UserDataBaseSamples::copySamples(m_Home.file("no-samples"), m_Home.path()));
    EXPECT_FALSE(UserDataBaseSamples::copySamples(m_Samples.path(), ""));
    // The database path is a file: no kind folder can be made under it.
    TestSupport::writeFile(m_Home.file("a-file"), "x");
    EXPECT_FALSE(UserDataBaseSamples::copySamples(m_Samples.path(), m_Home.file("a-file")));
    EXPECT_EQ(TestSupport::readFile(m_Home.file("a-file")), "x");
}

// The real start-up path: a private home whose preferences name the default
// database folder, seeded from the samples the build ships.
TEST_F(UserDataBaseSamplesTest, StartUpSeedsTheDatabaseOfAPrivateHomeFromTheShippedSamples)
{
    TestSupport::ScopedEnvironment documents("XDG_DOCUMENTS_DIR", m_Home.path());
    C_OrventaPreferences::resetInstanceForTests();
    const std::string database = C_OrventaPreferences::getUserDataBasePath();
    EXPECT_EQ(database.compare(0, m_Home.path().size(), m_Home.path()), 0);

    // Tests run from build/bin, as the program does: the shipped samples resolve.
    const std::set<std::string> shipped = filesIn(UserDataBaseSamples::SAMPLES_FOLDER);
    ASSERT_FALSE(shipped.empty());
    EXPECT_TRUE(UserDataBaseSamples::seedUserDataBase());
    for (const std::string& kind : shipped)
    {
        SCOPED_TRACE(kind);
        EXPECT_EQ(filesIn(database + "/" + kind), filesIn(std::string(UserDataBaseSamples::SAMPLES_FOLDER) + "/" + kind));
        EXPECT_FALSE(filesIn(database + "/" + kind).empty());
    }
    C_OrventaPreferences::resetInstanceForTests();
}
} // namespace
