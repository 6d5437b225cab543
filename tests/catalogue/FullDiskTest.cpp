// Saves on a disk that is full: an object file in either form, a bundle and
// the preferences file. The previous file stays whole, no temporary file is
// left, and the message names the file and says that the disk is full (never
// a library's text such as "output stream error" or "std::bad_cast").

#include "CatalogueTestKinds.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_ZarkelException.h"
#include "support/SmallDisk.h"
#include "support/PreferencesAfterwards.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The message of the failure of a save; empty when it did not fail.
std::string failureOf(const std::function<void()>& save)
{
    // Only C_ZarkelException becomes text. An exception of another type passes through and fails
    // the test, so a raw library error cannot be mistaken for the user's message.
    try
    {
        save();
    }
    catch (const C_ZarkelException& e)
    {
        return e.what();
    }
    return std::string();
}

std::vector<unsigned int> manyValues()
{
    std::vector<unsigned int> values(20000);
    // The product wraps modulo 2^32, which is well defined for unsigned values: 1 gives
    // 2654435761, 2 gives 1013904226. The factor is odd, so no two entries are equal.
    for (unsigned int i = 0; i < values.size(); ++i)
        values[i] = i * 2654435761u;
    return values;
}

class FullDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the bodies use the disk
        // without checking it again.
        if (!m_Disk.mounted())
            GTEST_SKIP() << m_Disk.why();
    }

    // The files of the disk's folder, the filler aside.
    std::vector<std::string> files(const std::string& folder) const
    {
        std::vector<std::string> names;
        // The default-built iterator marks the end. The order of a directory listing is
        // unspecified, hence the sort before names are compared.
        for (boost::filesystem::directory_iterator it(folder), end; it != end; ++it)
            if (it->path().filename() != ".filler")
                names.push_back(it->path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // 131072 bytes. The fixture is built anew for each test, so one test's filler does not reach
    // the next.
    TestSupport::SmallDisk m_Disk{128 * 1024};
};

TEST_F(FullDisk, ObjectFilesAndBundlesKeepTheirPreviousContentAndSaySo)
{
    const std::string gadgetFile = m_Disk.file("pump.gadget.xml");
    const std::string logFile = m_Disk.file("day.log");
    const std::string bundleFile = m_Disk.file("all.gadgets.bundle");

    C_TestGadget gadget;
    gadget.setName("Pump");
    gadget.saveToFile(gadgetFile);
    C_TestLog log;
    log.setName("Day");
    log.saveToBinaryFile(logFile);
    C_CommercialDatabaseBundle<C_TestGadget> bundle;
    // The bundle takes a copy here, so its first gadget keeps the short curve when the original
    // grows below.
    bundle.m_Objects.push_back(gadget);
    bundle.saveToFile(bundleFile);
    const std::string gadgetBefore = TestSupport::readFile(gadgetFile);
    const std::string logBefore = TestSupport::readFile(logFile);
    const std::string bundleBefore = TestSupport::readFile(bundleFile);

    // The three files must exist and be read back before this point, as they are what the failed
    // saves are compared with.
    m_Disk.fill();
    gadget.m_Curve.assign(5000, 0.125);
    log.m_Values = manyValues();
    // Each copy carries the 5000-point curve, so the bundle grows by 250,000 values.
    for (int i = 0; i < 50; ++i)
    {
        C_TestGadget more = gadget;
        more.setName("Pump " + std::to_string(i));
        bundle.m_Objects.push_back(more);
    }

    const struct
    {
        std::string file;
        // The lambdas hold references and run only in the loop below, so they save the enlarged
        // objects.
        std::function<void()> save;
    } saves[] = {
        {gadgetFile, [&] { gadget.saveToFile(gadgetFile); }},
        {logFile, [&] { log.saveToBinaryFile(logFile); }},
        {bundleFile, [&] { bundle.saveToFile(bundleFile); }},
    };
    for (const auto& save : saves)
        EXPECT_EQ(failureOf(save.save), "The file " + save.file + " could not be saved: no space left on the disk.");
    EXPECT_EQ(TestSupport::readFile(gadgetFile), gadgetBefore);
    EXPECT_EQ(TestSupport::readFile(logFile), logBefore);
    EXPECT_EQ(TestSupport::readFile(bundleFile), bundleBefore);
    // Comparing the whole listing, not just the three names, is what reveals a leftover temporary
    // file.
    EXPECT_EQ(files(m_Disk.path()), (std::vector<std::string>{"all.gadgets.bundle", "day.log", "pump.gadget.xml"}));
}

TEST_F(FullDisk, ThePreferencesFileIsKeptAndTheMessageSaysTheDiskIsFull)
{
    // Declared first, so destroyed last, after the environment variable's guard.
    const TestSupport::PreferencesAfterwards preferencesAfterwards;
    // Set before the first getInstance, so that the preferences file lands on the small disk.
    TestSupport::ScopedEnvironment documents("XDG_DOCUMENTS_DIR", m_Disk.path());
    std::vector<std::string> messages;
    C_OrventaPreferences::resetInstanceForTests();
    C_OrventaPreferences::setUserNotifier([&messages](const std::string& m) { messages.push_back(m); });
    C_OrventaPreferences::getInstance(); // writes the file of a first start
    const std::string file = C_ApplicationPreferences::ms_ApplicationPreferenceFilePath;
    const std::string before = TestSupport::readFile(file);
    // An empty text here would let the later comparison pass without proving anything.
    ASSERT_FALSE(before.empty());

    m_Disk.fill();
    C_OrventaPreferences::setLanguage("Francais");
    C_OrventaPreferences::setUserDataBasePath(std::string(3000, 'd'));
    const std::string message = failureOf([] { C_OrventaPreferences::savePreferences(); });
    EXPECT_EQ(message, "The file " + file + " could not be saved: no space left on the disk.");
    EXPECT_EQ(message.find("bad_cast"), std::string::npos);
    EXPECT_EQ(TestSupport::readFile(file), before);
    EXPECT_EQ(files(m_Disk.path() + "/Orventa"), std::vector<std::string>{"OrventaPreferences.xml"});
    // The failure reaches the caller as an exception alone; the notifier stays silent.
    EXPECT_TRUE(messages.empty());

    C_OrventaPreferences::resetInstanceForTests();
    // The notifier refers to the local vector, so it is dropped while that vector still exists.
    C_OrventaPreferences::setUserNotifier(nullptr);
}
} // namespace
