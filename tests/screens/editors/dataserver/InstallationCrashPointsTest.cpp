// An installation killed at any moment, or failing after it began to move
// bundles: the next start (or the installation itself) leaves the old set or
// the new set of bundles, never a mix of both.
//
// Every step of an installation that moves a file is followed by a flush to
// the disk, so the layouts an installation passes through are the layouts the
// disk-flush observer sees: the tests copy the user database at every flush
// and run the start-up's restore over each copy, as a program started again
// after a kill at that point would.

#include "screens/editors/dataserver/BundleInstallation.h"

#include "BundleSamples.h"
#include "DataServerTestSupport.h"
#include "catalogue/C_CatalogueFolderReader.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_Regulator.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "platform/Platform.h"
#include "support/LocalHttpServer.h"
#include "support/TestCertificate.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace DataServer;
using DataServerTest::bundleBytes;
using TestSupport::LocalHttpServer;
using TestSupport::TemporaryDirectory;
namespace fs = boost::filesystem;

namespace
{
const int MODULES_PER_BUNDLE = 20;

// One bundle of the old or the new set: its place below the user database,
// and the bytes of a bundle of objects named "<set> <kind> <i>".
struct SampleBundle
{
    std::string m_RelativePath;
    std::string m_Bytes;
};

template <class T>
SampleBundle sample(const std::string& relativePath, const std::string& set, const std::string& kind, int count)
{
    return SampleBundle{relativePath, bundleBytes<T>(set + " " + kind, count, set + " " + kind)};
}

// The old set: 40 modules in two bundles, an inverter bundle, a battery
// bundle and a regulator bundle; the new set: 40 modules in two bundles, an
// inverter bundle, a battery bundle and a site bundle (a category the old set
// did not have), and no regulator bundle. With equal names, the bundles of
// both sets bear the same file names.
// The old set (isNew false) or the new one: a tag "2009" or "2010" tells
// their file names apart unless the names are equal.
std::vector<SampleBundle> sampleSet(bool equalNames, bool isNew)
{
    const std::string tag = equalNames ? "" : isNew ? "2010" : "2009";
    const std::string set = isNew ? "new" : "old";
    std::vector<SampleBundle> bundles = {
        sample<C_PVModule>("Modules/a" + tag + ".modules.bundle", set, "module", MODULES_PER_BUNDLE),
        sample<C_PVModule>("Modules/b" + tag + ".modules.bundle", set, "module b", MODULES_PER_BUNDLE),
        sample<C_Inverter>("Inverters/eu" + tag + ".inverters.bundle", set, "inverter", isNew ? 4 : 3),
        sample<C_Battery>("Batteries/eu" + tag + ".batteries.bundle", set, "battery", isNew ? 1 : 2)};
    if (isNew)
        bundles.push_back(sample<C_PVSite>("Sites/eu" + tag + ".sites.bundle", set, "site", 2));
    else
        bundles.push_back(sample<C_Regulator>("Regulators/eu" + tag + ".regulators.bundle", set, "regulator", 2));
    return bundles;
}

std::vector<SampleBundle> oldSet(bool equalNames) { return sampleSet(equalNames, false); }
std::vector<SampleBundle> newSet(bool equalNames) { return sampleSet(equalNames, true); }

// The names of the objects a selector of T lists from the folder: its
// object files and bundles, as the selectors read them.
template <class T>
std::multiset<std::string> listedNames(const std::string& folder)
{
    std::vector<T*> objects;
    std::vector<std::string> failures;
    C_CatalogueFolderReader<T>::read(folder, true, objects, failures);
    std::multiset<std::string> names;
    for (T* object : objects)
    {
        names.insert(object->getName());
        delete object;
    }
    for (const std::string& failure : failures)
        names.insert("unreadable: " + failure);
    return names;
}

// What the selectors of the set's kinds list, category by category.
typedef std::vector<std::pair<std::string, std::multiset<std::string>>> Listing;

Listing listingOf(const std::string& root)
{
    return {{"Modules", listedNames<C_PVModule>(root + "/Modules")},
            {"Inverters", listedNames<C_Inverter>(root + "/Inverters")},
            {"Batteries", listedNames<C_Battery>(root + "/Batteries")},
            {"Regulators", listedNames<C_Regulator>(root + "/Regulators")},
            {"MeteoStations", listedNames<C_MeteoStation>(root + "/MeteoStations")},
            {"Sites", listedNames<C_PVSite>(root + "/Sites")}};
}

std::string describe(const Listing& listing)
{
    std::string text;
    for (const auto& category : listing)
    {
        text += category.first + " (" + std::to_string(category.second.size()) + "):";
        for (const std::string& name : category.second)
            text += " [" + name + "]";
        text += "\n";
    }
    return text;
}

void makeFile(const std::string& path, const std::string& content)
{
    fs::create_directories(fs::path(path).parent_path());
    TestSupport::writeFile(path, content);
}

// A copy of the tree below from, made below to.
void copyTree(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    for (fs::recursive_directory_iterator entry(from), end; entry != end; ++entry)
    {
        const fs::path target = to / entry->path().lexically_relative(from);
        if (fs::is_symlink(entry->symlink_status()))
            fs::copy_symlink(entry->path(), target);
        else if (fs::is_directory(entry->path()))
            fs::create_directories(target);
        else
            TestSupport::writeFile(target.string(), TestSupport::readFile(entry->path().string()));
    }
}

// Copies the user database at every flush of an installation: the layouts a
// kill may leave. Given failAt, makes the flush numbered failAt (from 0) fail
// as a disk that refuses it would, and copies only the layouts after it, when
// told to.
class LayoutRecorder
{
public:
    LayoutRecorder(const std::string& root, const std::string& copies, int failAt = -1, bool copyAfterFailure = false)
        : m_Root(root), m_Copies(copies), m_FailAt(failAt), m_CopyAfterFailure(copyAfterFailure)
    {
        Platform::setDiskFlushObserver([this](int descriptor) {
            const int index = static_cast<int>(m_Layouts.size());
            const std::string copy = m_Copies + "/" + std::to_string(index);
            if (m_FailAt < 0 || (m_CopyAfterFailure && index > m_FailAt))
                copyTree(m_Root, copy);
            m_Layouts.push_back(copy);
            if (static_cast<int>(m_Layouts.size()) - 1 == m_FailAt)
                ::close(descriptor);
        });
    }
    ~LayoutRecorder() { Platform::setDiskFlushObserver(nullptr); }
    LayoutRecorder(const LayoutRecorder&) = delete;
    LayoutRecorder& operator=(const LayoutRecorder&) = delete;

    const std::vector<std::string>& layouts() const { return m_Layouts; }

private:
    std::string m_Root;
    std::string m_Copies;
    int m_FailAt;
    bool m_CopyAfterFailure;
    std::vector<std::string> m_Layouts;
};

// A TLS server of the test certificate that sends each bundle of a set.
class BundleServer
{
public:
    explicit BundleServer(const std::vector<SampleBundle>& bundles)
        : m_Authority(m_Certificate.certificateFile()),
          m_Server(LocalHttpServer::response(404, "missing"), m_Certificate)
    {
        for (const SampleBundle& bundle : bundles)
            m_Server.setReply("/files/" + bundle.m_RelativePath, LocalHttpServer::response(200, bundle.m_Bytes));
    }

    // The installation's list of (local path, address) of the set, below root.
    std::vector<std::pair<std::string, std::string>> files(const std::string& root,
                                                           const std::vector<SampleBundle>& bundles) const
    {
        std::vector<std::pair<std::string, std::string>> list;
        for (const SampleBundle& bundle : bundles)
            list.emplace_back(root + "/" + bundle.m_RelativePath, m_Server.url("/files/" + bundle.m_RelativePath));
        return list;
    }

private:
    TestSupport::TestCertificate m_Certificate;
    DataServerTest::TrustedAuthority m_Authority;
    LocalHttpServer m_Server;
};

C_InstallReport install(const std::string& root, const BundleServer& server, const std::vector<SampleBundle>& bundles)
{
    return installBundles(
        root, serverCategories(), server.files(root, bundles), [](const std::string&) { return std::string(); }, 0,
        InstallProgress());
}

// A bundle of meteo stations outside the user database, as a catalogue
// shared between the accounts of a computer is kept.
std::string sharedMeteoStations()
{
    static const TemporaryDirectory shared;
    const std::string file = shared.file("shared.meteostations.bundle");
    if (!fs::exists(file))
        makeFile(file, bundleBytes<C_MeteoStation>("shared station", 2, "shared station"));
    return file;
}

// The user database holding the old set, a file of the user's own and a
// link to the shared meteo stations in place of a bundle.
void layOutOldSet(const std::string& root, const std::vector<SampleBundle>& bundles)
{
    for (const SampleBundle& bundle : bundles)
        makeFile(root + "/" + bundle.m_RelativePath, bundle.m_Bytes);
    makeFile(root + "/Modules/notes.txt", "the user's own module");
    fs::create_directories(root + "/MeteoStations");
    fs::create_symlink(sharedMeteoStations(), root + "/MeteoStations/shared.meteostations.bundle");
}

// A quarter of an hour ago: the start-up's cut for stale temporary files.
std::time_t startUpCut() { return std::time(nullptr) - 15 * 60; }

// The old set laid out in a database of its own, and the new set on a
// server, with equal or different file names.
struct Scenario
{
    explicit Scenario(bool equalNames)
        : m_Name(equalNames ? "equal names" : "different names"), m_Old(oldSet(equalNames)),
          m_New(newSet(equalNames)), m_Server(m_New)
    {
        layOutOldSet(m_Before.path(), m_Old);
        m_OldListing = listingOf(m_Before.path());
    }

    std::string m_Name;
    std::vector<SampleBundle> m_Old;
    std::vector<SampleBundle> m_New;
    BundleServer m_Server;
    TemporaryDirectory m_Before;
    Listing m_OldListing;
};

// An installation of the scenario's new set over a copy of its old database,
// the layouts of its flushes recorded (LayoutRecorder).
struct RecordedInstallation
{
    explicit RecordedInstallation(const Scenario& scenario, int failAt = -1, bool copyAfterFailure = false)
    {
        copyTree(scenario.m_Before.path(), root());
        LayoutRecorder recorder(root(), m_Copies.path(), failAt, copyAfterFailure);
        m_Report = install(root(), scenario.m_Server, scenario.m_New);
        m_Layouts = recorder.layouts();
    }
    std::string root() const { return m_Work.file("Database"); }

    TemporaryDirectory m_Work;
    TemporaryDirectory m_Copies;
    C_InstallReport m_Report;
    std::vector<std::string> m_Layouts;
};
} // namespace

// Whatever step the kill came after, the program started again lists the old
// set or the new set in every category, never both, with equal or different
// file names; a second start changes nothing more.
TEST(InstallationCrashPoints, TheNextStartLeavesTheOldSetOrTheNewSetNeverBoth)
{
    for (const bool equalNames : {false, true})
    {
        const Scenario scenario(equalNames);
        const Listing& oldListing = scenario.m_OldListing;
        const RecordedInstallation installation(scenario);
        ASSERT_TRUE(installation.m_Report.m_Failures.empty()) << scenario.m_Name;
        ASSERT_TRUE(installation.m_Report.m_BackupFailures.empty()) << scenario.m_Name;
        const std::vector<std::string>& layouts = installation.m_Layouts;
        const Listing newListing = listingOf(installation.root());
        ASSERT_NE(oldListing, newListing);
        ASSERT_EQ(oldListing[0].second.size(), 2u * MODULES_PER_BUNDLE);
        ASSERT_EQ(newListing[0].second.size(), 2u * MODULES_PER_BUNDLE);
        // The journal written, each bundle set aside, each placed, each flush,
        // the journal's removal: at least one layout each.
        EXPECT_GE(layouts.size(), 2u + scenario.m_Old.size() + scenario.m_New.size()) << scenario.m_Name;

        bool sawOld = false;
        bool sawNew = false;
        for (std::size_t i = 0; i < layouts.size(); ++i)
        {
            const std::string label = scenario.m_Name + ", killed before flush " + std::to_string(i);
            EXPECT_TRUE(tidyUserDataBase(layouts[i], std::string(), startUpCut()).empty()) << label;
            const Listing listing = listingOf(layouts[i]);
            const bool isOld = listing == oldListing;
            const bool isNew = listing == newListing;
            EXPECT_TRUE(isOld || isNew) << label << "\n" << describe(listing);
            sawOld = sawOld || isOld;
            sawNew = sawNew || isNew;
            EXPECT_FALSE(fs::exists(fs::path(layouts[i]) / INSTALLATION_JOURNAL)) << label;
            EXPECT_EQ(TestSupport::readFile(layouts[i] + "/Modules/notes.txt"), "the user's own module") << label;

            // Started once more: nothing moves.
            const std::set<std::string> settled = DataServerTest::treeContents(layouts[i]);
            EXPECT_TRUE(tidyUserDataBase(layouts[i], std::string(), startUpCut()).empty()) << label;
            EXPECT_TRUE(DataServerTest::treeContents(layouts[i]) == settled) << label;
        }
        EXPECT_TRUE(sawOld) << scenario.m_Name;
        EXPECT_TRUE(sawNew) << scenario.m_Name;
    }
}

// A step that fails once the installation began to move bundles (a flush the
// disk refuses, before a placing rename or after it) puts every bundle back
// before the installation reports: the user database lists the old set, and
// the report says nothing changed. Killed at any point of that undo (the
// database copied at each of its flushes), the program started again ends
// the undo, never the installation: the old set in every category.
TEST(InstallationCrashPoints, AFailureAfterTheSetAsidePutsEveryBundleBackEvenIfKilledMeanwhile)
{
    for (const bool equalNames : {true, false})
    {
        const Scenario scenario(equalNames);
        const Listing& oldListing = scenario.m_OldListing;
        // How many flushes a whole installation makes.
        const std::size_t flushes = RecordedInstallation(scenario).m_Layouts.size();
        ASSERT_GT(flushes, 4u);

        // Each flush but the journal's last fails in turn (the first two put
        // the journal in place: their failure stops the installation before
        // any bundle moves).
        for (std::size_t failAt = 0; failAt + 1 < flushes; ++failAt)
        {
            const std::string label = scenario.m_Name + ", flush " + std::to_string(failAt) + " refused";
            const RecordedInstallation installation(scenario, static_cast<int>(failAt), true);
            const C_InstallReport& report = installation.m_Report;
            const std::string root = installation.root();
            EXPECT_FALSE(report.m_Failures.empty() && report.m_BackupFailures.empty()) << label;
            EXPECT_TRUE(report.m_ChangedNothing) << label;
            EXPECT_EQ(listingOf(root), oldListing) << label << "\n" << describe(listingOf(root));
            EXPECT_FALSE(fs::exists(fs::path(root) / INSTALLATION_JOURNAL)) << label;

            // The flushes after the refused one are the undo's.
            const std::vector<std::string>& layouts = installation.m_Layouts;
            for (std::size_t i = failAt + 1; i < layouts.size(); ++i)
            {
                const std::string killed = label + ", killed before flush " + std::to_string(i);
                EXPECT_TRUE(tidyUserDataBase(layouts[i], std::string(), startUpCut()).empty()) << killed;
                EXPECT_EQ(listingOf(layouts[i]), oldListing) << killed << "\n" << describe(listingOf(layouts[i]));
                EXPECT_FALSE(fs::exists(fs::path(layouts[i]) / INSTALLATION_JOURNAL)) << killed;
            }
        }
    }
}

// A journal of an earlier version lists only the bundles it set aside, one a
// line. Killed once some new bundles of other names were placed, the next
// start removes them and puts every old bundle back.
TEST(InstallationCrashPoints, AJournalOfAnEarlierVersionIsUndoneWhole)
{
    const std::vector<SampleBundle> oldBundles = oldSet(false);
    const std::vector<SampleBundle> newBundles = newSet(false);
    TemporaryDirectory before;
    layOutOldSet(before.path(), oldBundles);
    const Listing oldListing = listingOf(before.path());

    for (std::size_t placed = 0; placed <= newBundles.size(); ++placed)
    {
        const std::string label = std::to_string(placed) + " new bundles placed";
        TemporaryDirectory work;
        const std::string root = work.file("Database");
        copyTree(before.path(), root);
        std::string journal;
        for (const SampleBundle& bundle : oldBundles)
        {
            journal += bundle.m_RelativePath + "\n";
            const fs::path path = fs::path(root) / bundle.m_RelativePath;
            fs::rename(path, fs::path(path).replace_extension(".backup"));
        }
        makeFile(root + "/" + INSTALLATION_JOURNAL, journal);
        for (std::size_t i = 0; i < placed; ++i)
            makeFile(root + "/" + newBundles[i].m_RelativePath, newBundles[i].m_Bytes);

        EXPECT_TRUE(tidyUserDataBase(root, std::string(), startUpCut()).empty()) << label;
        EXPECT_EQ(listingOf(root), oldListing) << label << "\n" << describe(listingOf(root));
        EXPECT_FALSE(fs::exists(fs::path(root) / INSTALLATION_JOURNAL)) << label;
    }
}
