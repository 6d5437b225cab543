// The shipped samples put into a new user's database, whole, on any file
// system; never over the user's own files; a failure told once.

#include "app/project/UserDataBaseSamples.h"

#include "ProgramRun.h"
#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/FileErrors.h"
#include "support/PreferencesAfterwards.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>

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

// A folder on another file system than the shipped samples: a tmpfs of the
// test's own, else a folder of /dev/shm when /dev/shm is a mount of its own.
// Empty when neither can be had; why() tells the reason.
class OtherFileSystem
{
public:
    OtherFileSystem() : m_Disk(8 * 1024 * 1024)
    {
        if (m_Disk.mounted())
        {
            m_Path = m_Disk.path();
            return;
        }
        struct stat samples, shared;
        if (::stat(UserDataBaseSamples::SAMPLES_FOLDER, &samples) == 0 && ::stat("/dev/shm", &shared) == 0 &&
            samples.st_dev != shared.st_dev && ::access("/dev/shm", W_OK) == 0)
        {
            m_Shared = fs::path("/dev/shm") / fs::unique_path("orventa-test-%%%%-%%%%-%%%%");
            fs::create_directories(m_Shared);
            m_Path = m_Shared.string();
            return;
        }
        m_Why = m_Disk.why() + "; /dev/shm is not a file system apart from the samples' either";
    }
    ~OtherFileSystem()
    {
        boost::system::error_code ignored;
        if (!m_Shared.empty())
            fs::remove_all(m_Shared, ignored);
    }

    explicit operator bool() const { return !m_Path.empty(); }
    const std::string& path() const { return m_Path; }
    const std::string& why() const { return m_Why; }

private:
    TestSupport::SmallDisk m_Disk;
    fs::path m_Shared;
    std::string m_Path;
    std::string m_Why;
};

// Every shipped sample, byte for byte, in the kind folders of database.
void expectShippedSamplesIn(const std::string& database)
{
    const fs::path shipped(UserDataBaseSamples::SAMPLES_FOLDER);
    std::size_t count = 0;
    for (fs::recursive_directory_iterator it(shipped), end; it != end; ++it)
    {
        if (!fs::is_regular_file(it->status()))
            continue;
        const fs::path copy = fs::path(database) / fs::relative(it->path(), shipped);
        SCOPED_TRACE(copy.string());
        ASSERT_TRUE(fs::is_regular_file(copy));
        ASSERT_EQ(fs::file_size(copy), fs::file_size(it->path()));
        EXPECT_TRUE(TestSupport::readFile(copy.string()) == TestSupport::readFile(it->path().string()))
            << "the copy differs from the sample";
        ++count;
    }
    EXPECT_GE(count, 9u);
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
    const UserDataBaseSamples::C_SeedingOutcome noSamples =
        UserDataBaseSamples::copySamples(m_Home.file("no-samples"), m_Home.path());
    EXPECT_FALSE(noSamples);
    EXPECT_EQ(UserDataBaseSamples::failureMessage(noSamples),
              FileErrors::samplesNotRead(m_Home.file("no-samples"), FileErrors::systemCause(ENOENT)));
    EXPECT_FALSE(UserDataBaseSamples::copySamples(m_Samples.path(), ""));
    // The database path is a file: no kind folder can be made under it. The
    // one message names a kind folder and the system's cause.
    TestSupport::writeFile(m_Home.file("a-file"), "x");
    const UserDataBaseSamples::C_SeedingOutcome underAFile =
        UserDataBaseSamples::copySamples(m_Samples.path(), m_Home.file("a-file"));
    EXPECT_FALSE(underAFile);
    EXPECT_TRUE(underAFile.m_Folder == m_Home.file("a-file/Batteries") ||
                underAFile.m_Folder == m_Home.file("a-file/Projects"))
        << underAFile.m_Folder;
    EXPECT_EQ(UserDataBaseSamples::failureMessage(underAFile),
              FileErrors::samplesNotCopied(underAFile.m_Folder, FileErrors::systemCause(ENOTDIR)));
    EXPECT_EQ(TestSupport::readFile(m_Home.file("a-file")), "x");
    // Success has nothing to tell.
    EXPECT_EQ(UserDataBaseSamples::failureMessage(UserDataBaseSamples::copySamples(m_Samples.path(), m_Home.path())),
              "");
}

// What an earlier copy that failed left behind: files of the samples' names
// holding nothing. They are copied again; everything else stays as it is.
TEST_F(UserDataBaseSamplesTest, SampleFilesLeftEmptyAreCopiedAgain)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> before; // file of Batteries, content
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"every sample left empty",
         {{"Sample.battery.xml", ""}, {"Other.battery.xml", ""}},
         {"Sample.battery.xml", "Other.battery.xml"}},
        // The other sample was deleted by the user: it does not come back.
        {"one left empty beside the user's file",
         {{"Sample.battery.xml", ""}, {"Mine.battery.xml", "the user's own"}},
         {"Sample.battery.xml", "Mine.battery.xml"}},
        // An empty file that is no sample's is the user's.
        {"an empty file of the user", {{"Empty.battery.xml", ""}}, {"Empty.battery.xml"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::TemporaryDirectory home;
        fs::create_directories(home.file("Batteries"));
        for (const auto& file : c.before)
            TestSupport::writeFile(home.file("Batteries/" + file.first), file.second);
        EXPECT_TRUE(UserDataBaseSamples::copySamples(m_Samples.path(), home.path()));
        EXPECT_EQ(filesIn(home.file("Batteries")), c.expected);
        for (const auto& file : c.before)
        {
            const std::string copy = home.file("Batteries/" + file.first);
            const std::string sample = m_Samples.file("Batteries/" + file.first);
            EXPECT_EQ(TestSupport::readFile(copy),
                      file.second.empty() && fs::exists(sample) ? TestSupport::readFile(sample) : file.second);
        }
    }
}

// A home folder on another disk than the program (its own partition, a
// tmpfs): the samples arrive whole, not as empty files.
TEST_F(UserDataBaseSamplesTest, SamplesArriveWholeOnAnotherFileSystem)
{
    const OtherFileSystem other;
    if (!other)
        GTEST_SKIP() << other.why();
    const std::string database = other.path() + "/Orventa";
    EXPECT_TRUE(UserDataBaseSamples::copySamples(UserDataBaseSamples::SAMPLES_FOLDER, database));
    expectShippedSamplesIn(database);
    // No temporary file is left beside them.
    for (fs::recursive_directory_iterator it(database), end; it != end; ++it)
        EXPECT_NE(it->path().filename().string()[0], '.') << it->path();
}

// A disk that is full: nothing is left of the copies that failed, and the
// one failure names the folder and says why.
TEST_F(UserDataBaseSamplesTest, ACopyThatFailsLeavesNothingAndSaysWhy)
{
    TestSupport::SmallDisk disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    disk.fill();
    const UserDataBaseSamples::C_SeedingOutcome outcome =
        UserDataBaseSamples::copySamples(UserDataBaseSamples::SAMPLES_FOLDER, disk.file("Orventa"));
    EXPECT_FALSE(outcome);
    EXPECT_EQ(fs::path(outcome.m_Folder).parent_path().string(), disk.file("Orventa"));
    EXPECT_EQ(UserDataBaseSamples::failureMessage(outcome),
              FileErrors::samplesNotCopied(outcome.m_Folder, FileErrors::systemCause(ENOSPC)));
    for (fs::recursive_directory_iterator it(disk.file("Orventa")), end; it != end; ++it)
        EXPECT_TRUE(fs::is_directory(it->path())) << it->path() << " was left behind";
}

// The real start-up path: a private home whose preferences name the default
// database folder, seeded from the samples the build ships.
TEST_F(UserDataBaseSamplesTest, StartUpSeedsTheDatabaseOfAPrivateHomeFromTheShippedSamples)
{
    const TestSupport::PreferencesAfterwards afterwards;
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

// The program itself, started by a user whose home folder is on another disk:
// every sample arrives whole, and at the next start the empty files that an
// older version left in their place are mended. Nothing is told.
TEST(UserDataBaseSamplesProgram, AHomeOnAnotherDiskGetsTheSamplesWholeAndEmptyOnesMended)
{
    const OtherFileSystem other;
    if (!other)
        GTEST_SKIP() << other.why();
    std::unique_ptr<ProgramRun::C_Home> home;
    {
        // The home's temporary folder is made on the other disk.
        const TestSupport::ScopedEnvironment temporary("TMPDIR", other.path());
        home = std::make_unique<ProgramRun::C_Home>();
    }
    ASSERT_EQ(home->path().compare(0, other.path().size(), other.path()), 0);
    const std::string database = home->documents() + "/Orventa";

    ProgramRun::C_Outcome outcome = ProgramRun::run(*home, {}, {"quit"});
    EXPECT_TRUE(outcome.m_Ended);
    EXPECT_EQ(outcome.m_ExitCode, 0);
    EXPECT_TRUE(outcome.logged("alert").empty()) << outcome.logged("alert").front();
    expectShippedSamplesIn(database);

    for (fs::recursive_directory_iterator it(database), end; it != end; ++it)
        if (fs::is_regular_file(it->status()) && it->path().filename() != "OrventaPreferences.xml")
            fs::resize_file(it->path(), 0);
    outcome = ProgramRun::run(*home, {}, {"quit"});
    EXPECT_TRUE(outcome.m_Ended);
    EXPECT_EQ(outcome.m_ExitCode, 0);
    EXPECT_TRUE(outcome.logged("alert").empty()) << outcome.logged("alert").front();
    expectShippedSamplesIn(database);
}

// A database the samples cannot be copied into, on a disk that is full: one
// message at start-up, naming the folder and the cause; the program goes on.
TEST(UserDataBaseSamplesProgram, ASeedingFailureIsToldOnceWithTheFolderAndTheCause)
{
    TestSupport::SmallDisk disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    disk.fill();
    ProgramRun::C_Home home;
    const std::string database = disk.file("Orventa");
    {
        const TestSupport::PreferencesAfterwards afterwards;
        const TestSupport::ScopedEnvironment documents("XDG_DOCUMENTS_DIR", home.documents());
        C_OrventaPreferences::resetInstanceForTests();
        C_OrventaPreferences::setUserDataBasePath(database);
        C_OrventaPreferences::savePreferences();
        C_OrventaPreferences::resetInstanceForTests();
    }
    const ProgramRun::C_Outcome outcome = ProgramRun::run(home, {}, {"quit"});
    EXPECT_TRUE(outcome.m_Ended);
    EXPECT_EQ(outcome.m_ExitCode, 0);
    const std::vector<std::string> alerts = outcome.logged("alert");
    ASSERT_EQ(alerts.size(), 1u) << ::testing::PrintToString(alerts);
    EXPECT_NE(alerts[0].find(" " + database + "/"), std::string::npos) << alerts[0];
    EXPECT_NE(alerts[0].find(FileErrors::systemCause(ENOSPC)), std::string::npos) << alerts[0];
}
} // namespace
