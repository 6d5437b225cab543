// Installing bundles from the data server: the older bundles renamed aside,
// each download checked before it replaces anything, nothing half-written.

#include "screens/editors/dataserver/BundleInstallation.h"

#include "BundleSamples.h"
#include "catalogue/CatalogueFiles.h"
#include "DataServerTestSupport.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_Regulator.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "platform/Platform.h"
#include "support/BundleLimits.h"
#include "support/LocalHttpServer.h"
#include "support/TestCertificate.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace DataServer;
using DataServerTest::bundleBytes;
using DataServerTest::bundleSummary;
using TestSupport::LocalHttpServer;
using TestSupport::TemporaryDirectory;
namespace fs = boost::filesystem;

namespace
{
// Folder names directly below the database root. Spelling and order both matter: BundleNames
// compares this list element by element with serverCategories(), and "modules" in lower case is
// refused as a category. "Projects" is left out on purpose in the tests that show what happens to
// other folders.
const std::vector<std::string> CATEGORIES = {"Batteries", "Economics",     "HVConverters", "Inverters",
                                             "MeteoStations", "Modules", "Regulators",   "Sites"};

// The entries of a folder, with the content of each file: "name=content", or
// "name/" for a folder.
std::set<std::string> folderContents(const std::string& folder)
{
    // A set, because directory_iterator gives the entries in no fixed order; the comparisons then
    // depend on the content alone.
    std::set<std::string> entries;
    // directory_iterator throws on a missing path, so a missing folder is given as an empty set.
    // It then looks the same as an empty folder, and a test that must tell them apart has to ask
    // fs::exists itself.
    if (!fs::exists(folder))
        return entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        // A folder is named but not entered: "sub.backup" holding files is still just
        // "sub.backup/". A test that cares about what lies inside reads it separately.
        entries.insert(fs::is_directory(entry.path()) ? name + "/"
                                                       : name + "=" + TestSupport::readFile(entry.path().string()));
    }
    return entries;
}

// Makes the folders on the way first, so a test can start from an empty temporary root and name
// files two levels down. Folders that already exist are no error.
void makeFile(const std::string& path, const std::string& content)
{
    fs::create_directories(fs::path(path).parent_path());
    TestSupport::writeFile(path, content);
}

// The test certificate, trusted while the object lives: bundles are
// downloaded over https only.
struct SecureDownloads
{
    // Must stay declared before m_Trust: members are built in this order, and m_Trust is
    // initialised from this certificate's file. Destruction runs the other way round, so the trust
    // goes before the certificate does.
    TestSupport::TestCertificate m_Certificate;
    DataServerTest::TrustedAuthority m_Trust{m_Certificate.certificateFile()};
};

// The bytes that are no whole bundle: the first half of one.
std::string half(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }
} // namespace

// One call over a tree holding the awkward cases side by side. The folder listings are compared
// whole, so a file renamed too many, or one lost, fails as surely as one not renamed.
TEST(BackupBundleFiles, RenamesEveryBundleOfEveryCategoryAside)
{
    TemporaryDirectory root;
    makeFile(root.file("Modules/abc.modules.bundle"), "new modules");
    // Already holds the name that abc.modules.bundle is to get. The older backup gives way: the
    // listing below expects "abc.modules.backup=new modules" and no trace of "old modules".
    makeFile(root.file("Modules/abc.modules.backup"), "old modules");
    // ".bundle" stands inside the name but is not its last extension, so this file keeps its name.
    makeFile(root.file("Modules/notes.bundle.txt"), "notes");
    makeFile(root.file("Modules/one.module.xml"), "object");
    // Renaming aside goes by the last extension alone, not by the kind: "plain.bundle" becomes
    // "plain.backup" although it lacks the ".modules" part that isBundleNameOfCategory asks for.
    makeFile(root.file("Modules/plain.bundle"), "plain");
    makeFile(root.file("Inverters/x.inverters.bundle"), "inverters");
    makeFile(root.file("Sites/s.sites.bundle"), "sites");
    makeFile(root.file("Projects/p.orventa.bundle"), "not a category");
    fs::create_directories(root.file("Modules/sub.bundle"));
    // "Batteries" is missing and "Economics" is a file: both are skipped,
    // the categories after them are still visited.
    makeFile(root.file("Economics"), "a file");

    const std::vector<std::string> failures = backupBundleFiles(root.path(), CATEGORIES);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(folderContents(root.file("Modules")),
              (std::set<std::string>{"abc.modules.backup=new modules", "notes.bundle.txt=notes",
                                     "one.module.xml=object", "plain.backup=plain", "sub.backup/"}));
    EXPECT_EQ(folderContents(root.file("Inverters")), (std::set<std::string>{"x.inverters.backup=inverters"}));
    EXPECT_EQ(folderContents(root.file("Sites")), (std::set<std::string>{"s.sites.backup=sites"}));
    EXPECT_EQ(folderContents(root.file("Projects")), (std::set<std::string>{"p.orventa.bundle=not a category"}));
    // Visiting a category whose folder is missing must not create that folder.
    EXPECT_FALSE(fs::exists(root.file("Batteries")));
}

TEST(BackupBundleFiles, ARefusedRenameIsReportedAndTheOthersGoOn)
{
    TemporaryDirectory root;
    makeFile(root.file("Batteries/a.batteries.bundle"), "a");
    // The backup name is taken by a folder that cannot be removed.
    makeFile(root.file("Batteries/a.batteries.backup/keep.txt"), "kept");
    // This bundle shares the folder with the refused one, and the next lies in a later category,
    // so the test covers going on both within a folder and across folders.
    makeFile(root.file("Batteries/b.batteries.bundle"), "b");
    makeFile(root.file("Regulators/r.regulators.bundle"), "r");

    const std::vector<std::string> failures = backupBundleFiles(root.path(), CATEGORIES);
    // Stops the test here if the count is wrong, since failures[0] is read on the next line.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("a.batteries.bundle"), std::string::npos) << failures[0];
    // The refused bundle keeps its own name and content, so a failed backup loses nothing. The
    // folder in the way is still there too.
    EXPECT_EQ(folderContents(root.file("Batteries")),
              (std::set<std::string>{"a.batteries.bundle=a", "a.batteries.backup/", "b.batteries.backup=b"}));
    EXPECT_EQ(folderContents(root.file("Regulators")), (std::set<std::string>{"r.regulators.backup=r"}));
}

TEST(CheckBundleOfCategory, OnlyAWholeBundleOfTheFoldersKindPasses)
{
    struct Case
    {
        const char* name;
        std::string category;
        std::string bytes;
        bool passes;
    };
    const std::string modules = bundleBytes<C_PVModule>("Europe 2009", 3, "module");
    const std::string inverters = bundleBytes<C_Inverter>("Europe 2009", 2, "inverter");
    // Zero objects is still a whole bundle: it must pass, unlike the file of zero bytes among the
    // cases below.
    const std::string emptyModules = bundleBytes<C_PVModule>("empty", 0);
    // Bytes are paired with a category, so the same bundle can be right in one row and wrong in
    // another: the modules bundle passes for "Modules" and is refused for "Inverters", "Projects"
    // and "modules". The damaged rows cover both directions, too few bytes and bytes left over
    // after the end.
    const Case cases[] = {
        {"batteries", "Batteries", bundleBytes<C_Battery>("b", 2), true},
        {"economics", "Economics", bundleBytes<C_EconomicParameters>("e", 2), true},
        {"HV converters", "HVConverters", bundleBytes<C_HVConverter>("h", 2), true},
        {"inverters", "Inverters", inverters, true},
        {"meteo stations", "MeteoStations", bundleBytes<C_MeteoStation>("m", 2), true},
        {"modules", "Modules", modules, true},
        {"regulators", "Regulators", bundleBytes<C_Regulator>("r", 2), true},
        {"sites", "Sites", bundleBytes<C_PVSite>("s", 2), true},
        {"empty bundle", "Modules", emptyModules, true},
        {"modules in the inverters folder", "Inverters", modules, false},
        {"inverters in the modules folder", "Modules", inverters, false},
        {"sites in the batteries folder", "Batteries", bundleBytes<C_PVSite>("s", 1), false},
        {"truncated", "Modules", half(modules), false},
        {"followed by other data", "Modules", DataServerTest::bundleBytesFollowedBy<C_PVModule>("more"), false},
        {"empty file", "Modules", "", false},
        {"an error page", "Modules", "<html>404 Not Found</html>", false},
        {"not a category", "Projects", modules, false},
        {"category in another case", "modules", modules, false},
    };
    TemporaryDirectory folder;
    for (const Case& c : cases)
    {
        // The same neutral name for each case, without any extension. The verdict can therefore
        // come only from the category and the bytes, not from how the file is called.
        const std::string file = folder.file("candidate");
        TestSupport::writeFile(file, c.bytes);
        // checkBundleOfCategory has no result to read: it refuses by throwing. The flag starts as
        // passed and the catch turns it, so that one refused case does not end the loop.
        bool passed = true;
        try
        {
            checkBundleOfCategory(c.category, file);
        }
        catch (const std::exception&)
        {
            passed = false;
        }
        EXPECT_EQ(passed, c.passes) << c.name;
    }
}

TEST(InstallBundleFile, ReplacesTheFileOnlyWithAWholeBundleOfItsKind)
{
    // Shortened for the "/slow" reply, which stalls half-way through its bundle. With these values
    // the failure must come well inside the ten seconds allowed for each installation below.
    const DataServerTest::ShortTimeouts timeouts(2000, 500, 2000);
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 2, "module");
    const std::string inverters = bundleBytes<C_Inverter>("Europe 2010", 2, "inverter");
    const std::string previous = bundleBytes<C_PVModule>("Europe 2009", 1, "old module");

    const SecureDownloads secure;
    // The reply for paths that have no setReply of their own. The "not found" case relies on it:
    // "/missing" is not set up anywhere.
    LocalHttpServer server(LocalHttpServer::response(404, "<html>not found</html>"), secure.m_Certificate);
    server.setReply("/good", LocalHttpServer::response(200, modules));
    server.setReply("/error", LocalHttpServer::response(500, "oops"));
    // An ordinary 200 answer whose body is half a bundle. Status and transfer give no reason to
    // refuse it, so the check of the downloaded bundle has to.
    server.setReply("/truncated-bundle", LocalHttpServer::response(200, half(modules)));
    // Written by hand so that the header promises more than is sent: for a bundle of 1000 bytes it
    // announces 1000, sends 500 and closes. Here the transfer itself falls short, unlike
    // "/truncated-bundle".
    server.setReply("/cut", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(modules.size()) +
                                "\r\nConnection: close\r\n\r\n" + half(modules));
    // The same broken promise as "/cut", but without "Connection: close": the client has to give
    // up waiting for the other half by its own timeout.
    server.setReply("/slow", LocalHttpServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: " +
                                                        std::to_string(modules.size()) + "\r\n\r\n" + half(modules),
                                                    true});
    server.setReply("/wrong-kind", LocalHttpServer::response(200, inverters));

    struct Case
    {
        const char* name;
        std::string path;
        bool installed;
    };
    const Case cases[] = {
        {"good", "/good", true},
        {"not found", "/missing", false},
        {"server error", "/error", false},
        {"truncated bundle", "/truncated-bundle", false},
        {"answer cut", "/cut", false},
        {"slow server", "/slow", false},
        {"wrong kind", "/wrong-kind", false},
    };
    for (const Case& c : cases)
    {
        // Each of the seven replies is tried twice, each time in a fresh root: without a backup,
        // and with one and no bundle, which is how backupBundleFiles leaves a folder. That makes
        // 14 installations.
        for (const bool hadBackup : {false, true})
        {
            TemporaryDirectory root;
            const std::string target = root.file("Modules/eu.modules.bundle");
            makeFile(root.file("Modules/other.module.xml"), "object");
            if (hadBackup)
                makeFile(root.file("Modules/eu.modules.backup"), previous);

            // The steady clock, since a change of the system time during the test would falsify a
            // measured duration.
            const auto start = std::chrono::steady_clock::now();
            const C_InstallFailure failure = installBundleFile(target, server.url(c.path), "");
            EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);

            const std::string label = std::string(c.name) + (hadBackup ? ", with a backup" : "");
            if (c.installed)
            {
                EXPECT_FALSE(failure.failed()) << label << ": " << failure.m_Detail;
                // Reads the installed file back as a bundle: its name, then its objects, joined by
                // "|". This shows that it can be loaded, while the listing below compares the
                // bytes.
                EXPECT_EQ(bundleSummary<C_PVModule>(target), "Europe 2010|module 1|module 2") << label;
                // After a success the backup stays beside the new bundle; it is not deleted once
                // the download is in place. The other file of the folder must be untouched in both
                // outcomes.
                std::set<std::string> expected{"eu.modules.bundle=" + modules, "other.module.xml=object"};
                if (hadBackup)
                    expected.insert("eu.modules.backup=" + previous);
                EXPECT_EQ(folderContents(root.file("Modules")), expected) << label;
            }
            else
            {
                EXPECT_TRUE(failure.failed()) << label;
                // Nothing half-written; the previous bundle is back in its place.
                std::set<std::string> expected{"other.module.xml=object"};
                // The failed installation itself renames the backup back, so "eu.modules.backup"
                // must be gone and its bytes must stand under "eu.modules.bundle". Without a
                // backup there is nothing to put back and no bundle may appear. A forgotten
                // temporary file would show up as an additional entry.
                if (hadBackup)
                    expected.insert("eu.modules.bundle=" + previous);
                EXPECT_EQ(folderContents(root.file("Modules")), expected) << label;
            }
        }
    }
}

TEST(InstallBundleFile, AMissingFolderIsCreatedAndAFolderThatCannotBeIsReported)
{
    const std::string sites = bundleBytes<C_PVSite>("Sites 2010", 1, "site");
    const SecureDownloads secure;
    LocalHttpServer server(LocalHttpServer::response(200, sites), secure.m_Certificate);

    TemporaryDirectory root;
    // The root is still empty here, so installBundleFile has to make "Sites" before it can write
    // into it.
    EXPECT_FALSE(installBundleFile(root.file("Sites/all.sites.bundle"), server.url("/s"), "").failed());
    EXPECT_EQ(bundleSummary<C_PVSite>(root.file("Sites/all.sites.bundle")), "Sites 2010|site 1");

    // The user database directory is a file: no folder, no download.
    const std::size_t requestsBefore = server.requests().size();
    TestSupport::writeFile(root.file("blocked"), "a file");
    EXPECT_EQ(installBundleFile(root.file("blocked/Sites/all.sites.bundle"), server.url("/s"), "").m_Problem,
              InstallProblem::NotWritten);
    // The folder is tried before the server is asked. An unchanged count of requests proves that a
    // download which could not be stored was not even begun.
    EXPECT_EQ(server.requests().size(), requestsBefore);
    EXPECT_EQ(TestSupport::readFile(root.file("blocked")), "a file");
}

TEST(InstallBundleFile, AFileInTheWayIsNotReplacedByAFailedDownload)
{
    // No backup (the target is not a ".bundle" file): a failed download leaves it as it was.
    const SecureDownloads secure;
    LocalHttpServer server(LocalHttpServer::response(404, "missing"), secure.m_Certificate);
    TemporaryDirectory root;
    makeFile(root.file("Modules/eu.modules.dat"), "kept");
    // The problem is named by its kind, ErrorStatus, so a refusal by the server can be told from a
    // file that could not be written.
    EXPECT_EQ(installBundleFile(root.file("Modules/eu.modules.dat"), server.url("/x"), "").m_Problem,
              InstallProblem::ErrorStatus);
    EXPECT_EQ(folderContents(root.file("Modules")), (std::set<std::string>{"eu.modules.dat=kept"}));
}

TEST(InstallBundleFile, ATargetThatCannotBeReplacedIsReported)
{
    // A folder with content stands where the bundle goes: the rename is refused.
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 1, "module");
    const SecureDownloads secure;
    LocalHttpServer server(LocalHttpServer::response(200, modules), secure.m_Certificate);
    TemporaryDirectory root;
    makeFile(root.file("Modules/eu.modules.bundle/inside.txt"), "kept");
    // The server sends a whole bundle of the right kind, so the download and its check succeed and
    // just the last step, the rename over the folder, fails. It is reported as NotWritten, like
    // the folder that could not be made.
    EXPECT_EQ(installBundleFile(root.file("Modules/eu.modules.bundle"), server.url("/eu"), "").m_Problem,
              InstallProblem::NotWritten);
    // The downloaded temporary file must be removed as well: it would be listed here beside the
    // folder. The listing does not look into the folder, hence the separate reading of inside.txt.
    EXPECT_EQ(folderContents(root.file("Modules")), (std::set<std::string>{"eu.modules.bundle/"}));
    EXPECT_EQ(TestSupport::readFile(root.file("Modules/eu.modules.bundle/inside.txt")), "kept");
}

namespace
{
// Every entry below root with the content of each file, by relative path.
void setWriteTime(const std::string& path, std::time_t time) { fs::last_write_time(path, time); }

// 2001-09-09, long before any test runs; and a cut between the two.
const std::time_t LONG_AGO = 1000000000;
// Passed to tidyUserDataBase as the limit between stale and recent. LONG_AGO lies 500,000,000
// seconds before it and "CUT + 10" ten seconds after it. Fixed values keep the results independent
// of the day the tests run.
const std::time_t CUT = 1500000000;
} // namespace

TEST(BundleNames, OnlyTheKindsBundleExtensionPasses)
{
    struct Case
    {
        const char* category;
        const char* name;
        bool bundle;
    };
    // The middle part of the name belongs to the kind and cannot be had by lowering the folder's
    // name: "Economics" takes "eco". Something must stand before it (".modules.bundle" is
    // refused), nothing may follow ".bundle", and the comparison respects case in both the
    // category and the name.
    const Case cases[] = {
        {"Modules", "eu.modules.bundle", true},
        {"Modules", "mymodule.module.xml", false},
        {"Modules", "eu.inverters.bundle", false},
        {"Modules", "eu.bundle", false},
        {"Modules", ".modules.bundle", false},
        {"Modules", "eu.modules.bundle.txt", false},
        {"Modules", "eu.MODULES.bundle", false},
        {"Inverters", "x.inverters.bundle", true},
        {"Batteries", "b.batteries.bundle", true},
        {"Economics", "e.eco.bundle", true},
        {"HVConverters", "h.hvconverters.bundle", true},
        {"MeteoStations", "m.meteostations.bundle", true},
        {"Regulators", "r.regulators.bundle", true},
        {"Sites", "s.sites.bundle", true},
        {"Projects", "p.orventa.bundle", false},
        {"modules", "eu.modules.bundle", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isBundleNameOfCategory(c.category, c.name), c.bundle) << c.category << "/" << c.name;
    // Compares the order as well as the names, so a category added to the program has to be added
    // to CATEGORIES, at the same place.
    EXPECT_EQ(serverCategories(), CATEGORIES);
}

TEST(InstallBundleFile, ADownloadBeyondItsLimitLeavesNothing)
{
    // Lowered for this test so that the reply outgrows the limit quickly, without moving a real
    // bundle's worth of data.
    const DataServerTest::SmallLimits limits(4096, 10000);
    const SecureDownloads secure;
    LocalHttpServer server(LocalHttpServer::response(404, ""), secure.m_Certificate);
    server.setReply("/endless", LocalHttpServer::streamed(std::string(4096, 'x'), 100000, 0, -1));
    TemporaryDirectory root;
    const std::string previous = bundleBytes<C_PVModule>("Europe 2009", 1, "old module");
    makeFile(root.file("Modules/eu.modules.backup"), previous);
    const C_InstallFailure failure = installBundleFile(root.file("Modules/eu.modules.bundle"), server.url("/endless"), "");
    // Two levels of reason: m_Problem tells the step that failed, the transfer, and m_Transfer why
    // it failed. Checking both keeps a timeout from passing for an oversized download.
    EXPECT_EQ(failure.m_Problem, InstallProblem::Transfer);
    EXPECT_EQ(failure.m_Transfer, TransferFailure::TooLarge);
    EXPECT_EQ(folderContents(root.file("Modules")), (std::set<std::string>{"eu.modules.bundle=" + previous}));
}

TEST(InstallBundleFile, ABundleBeyondItsLimitsIsRefusedNamingTheLimit)
{
    // A bundle of 12 modules, refused on its object count and on its content.
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 12, "module");
    const std::string previous = bundleBytes<C_PVModule>("Europe 2009", 1, "old module");
    const SecureDownloads secure;
    LocalHttpServer server(LocalHttpServer::response(200, modules), secure.m_Certificate);
    struct Case
    {
        const char* name;
        BundleStreams::C_BundleLimits limits;
        std::string limit; // named by the refusal
    };
    // Each row breaks one limit and leaves the other wide, so the refusal can have one cause only.
    // With 12 objects against 11 the content limit is 1 << 30, that is 1,073,741,824; with the
    // content limited to 1000 the objects may number 100. The last column is the limit as the
    // message writes it, with a thousands separator.
    const Case cases[] = {
        {"objects", TestSupport::bundleLimitsOf(1 << 30, 11), "11"},
        {"content", TestSupport::bundleLimitsOf(1000, 100), "1,000"},
    };
    for (const Case& c : cases)
    {
        // Lives for one turn of the loop, so the next case sets its own limits and the
        // installation after the loop is not bound by these.
        const TestSupport::ScopedBundleLimits limits(c.limits);
        TemporaryDirectory root;
        makeFile(root.file("Modules/eu.modules.backup"), previous);
        const C_InstallFailure failure =
            installBundleFile(root.file("Modules/eu.modules.bundle"), server.url("/modules"), "");
        EXPECT_EQ(failure.m_Problem, InstallProblem::BeyondLimits) << c.name << ": " << failure.m_Detail;
        // The blanks around the number make it a word of its own: "11" inside "110" or "2011"
        // would not count.
        EXPECT_NE(failure.m_Detail.find(" " + c.limit + " "), std::string::npos) << c.name << ": " << failure.m_Detail;
        EXPECT_EQ(folderContents(root.file("Modules")), (std::set<std::string>{"eu.modules.bundle=" + previous}))
            << c.name;
    }
    // Within the limits, the same bundle installs.
    const TestSupport::ScopedBundleLimits limits(TestSupport::bundleLimitsOf(1 << 30, 12));
    TemporaryDirectory root;
    // Here the object limit is 12 and the bundle holds 12, so the limit itself is still allowed;
    // 11 above was one too few.
    EXPECT_FALSE(installBundleFile(root.file("Modules/eu.modules.bundle"), server.url("/modules"), "").failed());
    EXPECT_EQ(folderContents(root.file("Modules")), (std::set<std::string>{"eu.modules.bundle=" + modules}));
}

// Three installations against the same tree: cancelled, failed, then good. The first two must
// leave it as "before" recorded it, which is also what makes it a valid start for the next one.
TEST(InstallBundles, ACancelLeavesTheDatabaseExactlyAsItWas)
{
    const DataServerTest::ShortTimeouts timeouts(3000, 10000, 3000);
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 2, "module");
    const std::string inverters = bundleBytes<C_Inverter>("Europe 2010", 1, "inverter");
    const SecureDownloads secure;
    LocalHttpServer server(LocalHttpServer::response(404, ""), secure.m_Certificate);
    server.setReply("/modules", LocalHttpServer::response(200, modules));
    // The second file comes slowly: the user cancels meanwhile.
    server.setReply("/inverters", LocalHttpServer::streamed(std::string(100, 'i'), 200, 20, 20000));
    server.setReply("/good-inverters", LocalHttpServer::response(200, inverters));

    TemporaryDirectory root;
    makeFile(root.file("Modules/eu.modules.bundle"), bundleBytes<C_PVModule>("Europe 2009", 1, "old module"));
    makeFile(root.file("Modules/mine.module.xml"), "the user's own module");
    makeFile(root.file("Inverters/eu.inverters.bundle"), "old inverters");
    makeFile(root.file("Regulators/r.regulators.bundle"), "regulators");
    // Taken over the whole tree, folders included, so that a folder created and left behind is
    // noticed as well as a changed file.
    const std::set<std::string> before = DataServerTest::treeContents(root.path());

    // Pairs of target path and address, downloaded in this order. The quick file comes first so
    // that one download is already whole when the cancel arrives.
    const std::vector<std::pair<std::string, std::string>> files = {
        {root.file("Modules/eu.modules.bundle"), server.url("/modules")},
        {root.file("Inverters/eu.inverters.bundle"), server.url("/inverters")},
    };
    std::vector<std::size_t> indexes;
    const auto noCredentials = [](const std::string&) { return std::string(); };
    const C_InstallReport cancelled = installBundles(
        root.path(), CATEGORIES, files, noCredentials, 0,
        [&](std::size_t index, std::size_t count, long long received, long long) {
            EXPECT_EQ(count, 2u);
            // Progress may be told many times for one file. Noting an index only when it changes
            // reduces the calls to the order of the files, such as {0, 1}.
            if (indexes.empty() || indexes.back() != index)
                indexes.push_back(index);
            // Returning false is the cancel. The first file may finish; the second is stopped once
            // 2,000 bytes are in, a tenth of the 200 times 100 = 20,000 bytes set up for it, so
            // the cancel falls in the middle of a transfer.
            return index == 0 || received < 2000;
        });
    EXPECT_TRUE(cancelled.m_Cancelled);
    EXPECT_EQ(indexes, (std::vector<std::size_t>{0, 1}));
    // A cancel is not a failure: it has its own flag and adds no entry here.
    EXPECT_TRUE(cancelled.m_Failures.empty());
    // The modules had been downloaded whole by then, yet the old bundle is still in place: nothing
    // is moved until all the downloads are there.
    EXPECT_EQ(DataServerTest::treeContents(root.path()), before);

    // One download fails (the server has no such file): nothing is installed,
    // no bundle is renamed aside, the missing "Sites" folder is not left behind.
    const std::vector<std::pair<std::string, std::string>> oneMissing = {
        {root.file("Modules/eu.modules.bundle"), server.url("/modules")},
        {root.file("Sites/s.sites.bundle"), server.url("/missing")},
        {root.file("Inverters/eu.inverters.bundle"), server.url("/good-inverters")},
    };
    // An empty InstallProgress: the installation has to run without anyone listening to its
    // progress.
    const C_InstallReport failed =
        installBundles(root.path(), CATEGORIES, oneMissing, noCredentials, 0, InstallProgress());
    EXPECT_FALSE(failed.m_Cancelled);
    // Tells the caller that the failure came before anything was moved. The third file of the
    // list, which the server does have, must not have been installed either.
    EXPECT_TRUE(failed.m_ChangedNothing);
    EXPECT_TRUE(failed.m_BackupFailures.empty());
    // Guards the reading of m_Failures[0] on the next lines.
    ASSERT_EQ(failed.m_Failures.size(), 1u);
    // A failure is a pair: the target path as it was passed in, then what went wrong, here with
    // the status the server gave.
    EXPECT_EQ(failed.m_Failures[0].first, root.file("Sites/s.sites.bundle"));
    EXPECT_EQ(failed.m_Failures[0].second.m_Problem, InstallProblem::ErrorStatus);
    EXPECT_EQ(failed.m_Failures[0].second.m_Status, 404);
    EXPECT_EQ(DataServerTest::treeContents(root.path()), before);

    // Every download whole: every bundle of the categories renamed aside, the
    // new ones in place, the user's own files untouched, no journal left.
    const std::vector<std::pair<std::string, std::string>> good = {
        {root.file("Modules/eu.modules.bundle"), server.url("/modules")},
        {root.file("Inverters/eu.inverters.bundle"), server.url("/good-inverters")},
    };
    const C_InstallReport report = installBundles(root.path(), CATEGORIES, good, noCredentials, 0, InstallProgress());
    EXPECT_FALSE(report.m_Cancelled);
    EXPECT_FALSE(report.m_ChangedNothing);
    EXPECT_TRUE(report.m_BackupFailures.empty());
    EXPECT_TRUE(report.m_Failures.empty());
    // The regulators are renamed aside although the new set brings none: backup goes by the
    // categories, not by the files being installed. The whole tree is compared, so a journal or a
    // download's temporary file left in it would fail the test.
    EXPECT_EQ(DataServerTest::treeContents(root.path()),
              (std::set<std::string>{"Modules/", "Modules/eu.modules.bundle=" + modules,
                                     "Modules/eu.modules.backup=" + bundleBytes<C_PVModule>("Europe 2009", 1, "old module"),
                                     "Modules/mine.module.xml=the user's own module", "Inverters/",
                                     "Inverters/eu.inverters.bundle=" + inverters,
                                     "Inverters/eu.inverters.backup=old inverters", "Regulators/",
                                     "Regulators/r.regulators.backup=regulators"}));
}

namespace
{
// What the disk-flush observer was told, in order: for a file, its path and
// contents at that moment; for a folder, its path and the names it held.
struct FlushEvent
{
    // The name the file had at the moment of the flush. A later rename does not change it, and
    // that is what lets a test tell "flushed, then renamed" from the reverse.
    std::string m_Path;
    bool m_Folder;
    // Empty for a folder, as m_Names is for a file; look at m_Folder before either.
    std::string m_Contents;
    std::set<std::string> m_Names;
};

// Listens to the disk flushes from its construction to its destruction. Make it after the starting
// files are laid out and keep it alive over the call under test; m_Events then holds the flushes
// in the order they happened. There is one observer at a time, so two recorders must not overlap.
class FlushRecorder
{
public:
    FlushRecorder()
    {
        // The observer keeps a pointer to this object. That is why the class cannot be copied and
        // why the destructor has to take the observer away: a flush after that would write into a
        // dead object.
        Platform::setDiskFlushObserver([this](int descriptor) {
            FlushEvent event;
            // The observer is given a descriptor and no name. On Linux this link leads to the open
            // file under its present name, with symbolic links resolved, so paths compared with it
            // must be canonical too.
            event.m_Path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).string();
            event.m_Folder = fs::is_directory(event.m_Path);
            // Names and contents are read now, inside the call. Read after the run, they would
            // show the final state for each event and the order could no longer be checked.
            if (event.m_Folder)
                for (const fs::directory_entry& entry : fs::directory_iterator(event.m_Path))
                    event.m_Names.insert(entry.path().filename().string());
            else
                event.m_Contents = TestSupport::readFile(event.m_Path);
            m_Events.push_back(event);
        });
    }
    ~FlushRecorder() { Platform::setDiskFlushObserver(nullptr); }
    FlushRecorder(const FlushRecorder&) = delete;
    FlushRecorder& operator=(const FlushRecorder&) = delete;

    std::vector<FlushEvent> m_Events;
};

// Every file of the tree that the run put in place (a new name, or new
// contents under an old name) was flushed while it still had another name in
// its folder (so before its rename), and its folder was flushed after it got
// its name. A folder the run made was flushed into its parent. Returns the
// index of the last event that put something in place.
std::size_t expectFlushedBeforeRenameAndFolderAfter(const std::string& root, const std::set<std::string>& before,
                                                    const std::set<std::string>& after,
                                                    const std::vector<FlushEvent>& events)
{
    // The recorded paths are already resolved. If the temporary folder were reached through a
    // symbolic link, an unresolved root would match none of them.
    const fs::path base = fs::canonical(root);
    std::size_t last = 0;
    for (const std::string& entry : after)
    {
        // An entry carries its content, so a file that was overwritten counts as new:
        // "Modules/eu.modules.bundle=old modules" is in "before", the same name with other bytes
        // is not. Entries that are unchanged need no flush and are skipped.
        if (before.count(entry) != 0)
            continue;
        const bool folder = entry.back() == '/';
        // The first "=" ends the path, so contents may hold more of them but a file name in these
        // tests may not. A folder's entry has none, and the value is not used for it.
        const std::size_t cut = entry.find('=');
        // Examples: "Sites/" loses its slash and becomes base/Sites;
        // "Modules/eu.modules.backup=old modules" is cut before the "=" and becomes
        // base/Modules/eu.modules.backup.
        const fs::path path = base / (folder ? entry.substr(0, entry.size() - 1) : entry.substr(0, cut));
        const std::string name = path.filename().string();
        // Stays 0 for a folder, which has no contents of its own to flush first; the search for
        // its parent's flush then covers the whole run.
        std::size_t renamed = 0;
        if (!folder)
        {
            const std::string contents = entry.substr(cut + 1);
            // The earlier name is not known, so the file is found by its contents and folder,
            // under any name but the final one. "eu.modules.backup" with "old modules", for
            // instance, is found as the flush of "eu.modules.bundle". For this, the files of one
            // folder need different contents.
            const auto flushed = std::find_if(events.begin(), events.end(), [&](const FlushEvent& e) {
                return !e.m_Folder && e.m_Contents == contents && fs::path(e.m_Path).parent_path() == path.parent_path() &&
                       fs::path(e.m_Path).filename() != name;
            });
            if (flushed == events.end())
            {
                ADD_FAILURE() << entry << " was not flushed before its rename";
                // Without the file's own flush there is no point from which to look for the
                // folder's, so one missing flush gives one message and not two.
                continue;
            }
            renamed = static_cast<std::size_t>(flushed - events.begin());
        }
        // Starts at the file's flush, so an earlier flush of the folder does not count. The folder
        // must also hold the final name at that moment: flushing it before the rename would not
        // put the new name on the disk. For a new folder such as "Sites/" the parent is the root
        // itself.
        const auto folderFlushed = std::find_if(events.begin() + renamed, events.end(), [&](const FlushEvent& e) {
            return e.m_Folder && fs::path(e.m_Path) == path.parent_path() && e.m_Names.count(name) != 0;
        });
        if (folderFlushed == events.end())
            ADD_FAILURE() << entry << ": its folder was not flushed after it got its name";
        else
            last = std::max(last, static_cast<std::size_t>(folderFlushed - events.begin()));
    }
    // An index into events, 0 if nothing was put in place. The callers start there to look for the
    // flush that follows the removal of the journal.
    return last;
}
} // namespace

TEST(InstallBundles, EveryFileIsOnTheDiskBeforeItsRenameAndItsFolderAfter)
{
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 2, "module");
    const std::string sites = bundleBytes<C_PVSite>("Europe 2010", 1, "site");
    const SecureDownloads secure;
    LocalHttpServer server(LocalHttpServer::response(404, ""), secure.m_Certificate);
    server.setReply("/modules", LocalHttpServer::response(200, modules));
    server.setReply("/sites", LocalHttpServer::response(200, sites));

    TemporaryDirectory root;
    makeFile(root.file("Modules/eu.modules.bundle"), "old modules");
    // With both a bundle and an older backup present, the bundle set aside has to replace the
    // backup; "older modules" is gone in the end.
    makeFile(root.file("Modules/eu.modules.backup"), "older modules");
    makeFile(root.file("Modules/mine.module.xml"), "the user's own module");
    // Has no successor in the new set, while "Sites" below has no folder yet. Between them the run
    // includes a plain rename aside and a new folder, whose own name must also reach the disk.
    makeFile(root.file("Regulators/r.regulators.bundle"), "regulators");
    const std::set<std::string> before = DataServerTest::treeContents(root.path());

    FlushRecorder recorder;
    const std::vector<std::pair<std::string, std::string>> files = {
        {root.file("Modules/eu.modules.bundle"), server.url("/modules")},
        {root.file("Sites/eu.sites.bundle"), server.url("/sites")},
    };
    const C_InstallReport report = installBundles(
        root.path(), CATEGORIES, files, [](const std::string&) { return std::string(); }, 0, InstallProgress());
    // The order of the flushes means something only for a run that succeeded, so the test ends
    // here otherwise.
    ASSERT_TRUE(report.m_Failures.empty());
    ASSERT_TRUE(report.m_BackupFailures.empty());
    const std::set<std::string> after = DataServerTest::treeContents(root.path());
    ASSERT_EQ(after, (std::set<std::string>{"Modules/", "Modules/eu.modules.bundle=" + modules,
                                            "Modules/eu.modules.backup=old modules",
                                            "Modules/mine.module.xml=the user's own module", "Regulators/",
                                            "Regulators/r.regulators.backup=regulators", "Sites/",
                                            "Sites/eu.sites.bundle=" + sites}));
    const std::vector<FlushEvent>& events = recorder.m_Events;
    const std::size_t lastPut = expectFlushedBeforeRenameAndFolderAfter(root.path(), before, after, events);

    // The journal is on the disk, under its own name, before the first bundle
    // is renamed aside, and its removal is on the disk after the last rename.
    const std::string base = fs::canonical(root.path()).string();
    // A std::string, so that the dots can be joined to it below and it can be looked up in
    // m_Names.
    const std::string journal = INSTALLATION_JOURNAL;
    // The journal is itself written under a temporary name and then renamed: a dot, the journal's
    // name, a dot and more. rfind with position 0 looks at the start of the name alone, so this is
    // a test for that prefix.
    const auto journalFlushed = std::find_if(events.begin(), events.end(), [&](const FlushEvent& e) {
        return !e.m_Folder && fs::path(e.m_Path).parent_path() == base &&
               fs::path(e.m_Path).filename().string().rfind("." + journal + ".", 0) == 0;
    });
    // The iterator is read just below and is the start of the next search, so it must not be the
    // end.
    ASSERT_NE(journalFlushed, events.end());
    // The bundles set aside, one a line as an earlier version wrote them, then
    // the new ones with the downloads that take their place.
    const std::string download = "\\.download-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}\\.tmp";
    // regex_match has to cover the whole text, so one line too many or in another order fails. Two
    // bundles exist to be set aside, Modules and Regulators, and two are new, Modules and Sites.
    // The hexadecimal groups differ from run to run, hence a pattern for them.
    EXPECT_TRUE(std::regex_match(journalFlushed->m_Contents,
                                 std::regex("#orventa installation 2\n"
                                            "Modules/eu\\.modules\\.bundle\nRegulators/r\\.regulators\\.bundle\n"
                                            "#new Modules/eu\\.modules\\.bundle " + download + "\n"
                                            "#new Sites/eu\\.sites\\.bundle " + download + "\n")))
        << journalFlushed->m_Contents;
    // The flush of the root folder that first shows the journal under its final name. From then on
    // a restart would find it, which the flush of the temporary file alone does not ensure.
    const auto journalInPlace = std::find_if(journalFlushed, events.end(), [&](const FlushEvent& e) {
        return e.m_Folder && e.m_Path == base && e.m_Names.count(journal) != 0;
    });
    // A bundle is flushed before it is renamed aside, so the first flush of either old content
    // comes before the first such rename. If the journal's place is settled before this, it is
    // settled before the rename too.
    const auto firstBackup = std::find_if(events.begin(), events.end(), [&](const FlushEvent& e) {
        return !e.m_Folder && (e.m_Contents == "old modules" || e.m_Contents == "regulators");
    });
    ASSERT_NE(journalInPlace, events.end());
    ASSERT_NE(firstBackup, events.end());
    EXPECT_LT(journalInPlace - events.begin(), firstBackup - events.begin());
    // Searched from lastPut on, since the root folder held no journal before the installation
    // began either. A journal gone from the disk too early would leave a half-done installation
    // that a restart could not recognise.
    const auto journalGone = std::find_if(events.begin() + lastPut, events.end(), [&](const FlushEvent& e) {
        return e.m_Folder && e.m_Path == base && e.m_Names.count(journal) == 0 && e.m_Names.count("Sites") != 0;
    });
    EXPECT_NE(journalGone, events.end());
}

TEST(RestoreInterruptedInstallation, PutsBackTheBundlesTheJournalLists)
{
    // As a kill after the backup leaves it: the journal, the listed bundles
    // renamed aside, one of them already replaced by its new bundle.
    TemporaryDirectory root;
    // Three lines that name a bundle of a category, then lines that must do nothing: a path
    // climbing out of its category, a folder that is no category, an absolute path and an empty
    // line. There is no header line, and such a journal must still be understood.
    makeFile(root.file(INSTALLATION_JOURNAL), "Modules/a.modules.bundle\nModules/b.modules.bundle\n"
                                              "Inverters/x.inverters.bundle\nModules/../evil.bundle\n"
                                              "Projects/p.orventa.bundle\n/etc/passwd\n\n");
    makeFile(root.file("Modules/a.modules.backup"), "old a");
    makeFile(root.file("Modules/b.modules.backup"), "old b");
    // The new bundle already has its place, so this one counts as done: both the new bundle and
    // the backup stay, and the backup must not overwrite it.
    makeFile(root.file("Modules/b.modules.bundle"), "new b");
    // Looks just like a backup to be put back, but the journal does not name it, so it stays a
    // backup.
    makeFile(root.file("Modules/c.modules.backup"), "dropped by an earlier installation");
    makeFile(root.file("Inverters/x.inverters.backup"), "old x");
    makeFile(root.file("Projects/p.orventa.backup"), "not a category");
    // Lies where "Modules/../evil.bundle" leads. If that line were followed, the tree below would
    // show "evil.bundle" in its place.
    makeFile(root.file("evil.backup"), "outside");

    EXPECT_TRUE(restoreInterruptedInstallation(root.path()).empty());
    // The journal is missing from this listing, so a finished restoration also removes it.
    EXPECT_EQ(DataServerTest::treeContents(root.path()),
              (std::set<std::string>{"Modules/", "Modules/a.modules.bundle=old a", "Modules/b.modules.backup=old b",
                                     "Modules/b.modules.bundle=new b",
                                     "Modules/c.modules.backup=dropped by an earlier installation", "Inverters/",
                                     "Inverters/x.inverters.bundle=old x", "Projects/",
                                     "Projects/p.orventa.backup=not a category", "evil.backup=outside"}));
    // Without a journal, a folder that holds a bundle keeps its backups.
    fs::remove(root.file("Modules/a.modules.bundle"));
    // Brings back the state that was repaired above, now without a journal. "b.modules.bundle" is
    // still in the folder, and a folder holding a bundle is not taken for an interrupted one.
    makeFile(root.file("Modules/a.modules.backup"), "old a");
    EXPECT_TRUE(restoreInterruptedInstallation(root.path()).empty());
    EXPECT_FALSE(fs::exists(root.file("Modules/a.modules.bundle")));
}

TEST(RestoreInterruptedInstallation, EachBundlePutBackIsOnTheDiskBeforeTheJournalGoes)
{
    TemporaryDirectory root;
    makeFile(root.file(INSTALLATION_JOURNAL), "Modules/a.modules.bundle\nInverters/x.inverters.bundle\n");
    makeFile(root.file("Modules/a.modules.backup"), "old a");
    makeFile(root.file("Inverters/x.inverters.backup"), "old x");
    const std::set<std::string> before = DataServerTest::treeContents(root.path());

    FlushRecorder recorder;
    EXPECT_TRUE(restoreInterruptedInstallation(root.path()).empty());
    const std::set<std::string> after = DataServerTest::treeContents(root.path());
    ASSERT_EQ(after, (std::set<std::string>{"Modules/", "Modules/a.modules.bundle=old a", "Inverters/",
                                            "Inverters/x.inverters.bundle=old x"}));
    // The same rule holds in this direction: "old a" has to be flushed while it is still called
    // "a.modules.backup", and its folder once it is called "a.modules.bundle".
    const std::size_t lastPut = expectFlushedBeforeRenameAndFolderAfter(root.path(), before, after, recorder.m_Events);
    const std::string base = fs::canonical(root.path()).string();
    // If the removal of the journal reached the disk before the last bundle was back, a power cut
    // between the two would leave a backup that no journal names any more.
    EXPECT_NE(std::find_if(recorder.m_Events.begin() + lastPut, recorder.m_Events.end(),
                           [&](const FlushEvent& e) {
                               return e.m_Folder && e.m_Path == base && e.m_Names.count(INSTALLATION_JOURNAL) == 0;
                           }),
              recorder.m_Events.end());
}

// A journal that lists nothing to undo - the empty one an earlier version
// wrote when it had nothing to set aside, one whose lines name no bundle of
// a category folder, one of this version that lists nothing - is removed at
// the start and moves nothing; the next installation goes ahead.
TEST(TidyUserDataBase, AJournalThatListsNothingToUndoIsRemoved)
{
    const struct
    {
        const char* name;
        std::string journal;
    } cases[] = {
        {"empty", ""},
        {"no bundle of a category folder", "Projects/p.orventa.bundle\n/etc/passwd\nModules/../evil.bundle\n"},
        {"this version's, listing nothing", "#orventa installation 2\n#placing\n"},
    };
    for (const auto& c : cases)
    {
        TemporaryDirectory documents;
        const std::string root = documents.file("Database");
        // Bundles the interrupted installation may have placed, and a backup
        // of an earlier one.
        const std::set<std::string> before = {"Modules/", "Modules/new.modules.bundle=placed modules", "Inverters/",
                                              "Inverters/eu.inverters.bundle=inverters",
                                              "Inverters/eu.inverters.backup=older inverters"};
        // The expected tree doubles as the recipe for it: "Modules/new.modules.bundle=placed
        // modules" is split at the first "=" into path and content. Folder entries are passed
        // over, as makeFile creates the folders itself.
        for (const std::string& entry : before)
            if (entry.back() != '/')
                makeFile(root + "/" + entry.substr(0, entry.find('=')), entry.substr(entry.find('=') + 1));
        makeFile(root + "/" + INSTALLATION_JOURNAL, c.journal);

        EXPECT_TRUE(tidyUserDataBase(root, std::string(), CUT).empty()) << c.name;
        // The journal was written after "before" was set up and is not part of it, so equality
        // shows two things at once: it is gone and no bundle or backup has moved.
        EXPECT_EQ(DataServerTest::treeContents(root), before) << c.name;

        // The first call removed the journal, so it is written again: installBundles has to cope
        // with it too, even when no tidying ran before.
        makeFile(root + "/" + INSTALLATION_JOURNAL, c.journal);
        const C_InstallReport report = installBundles(
            root, CATEGORIES, {}, [](const std::string&) { return std::string(); }, 0, InstallProgress());
        // The text after the check is evaluated only if the check fails, that is when there is a
        // first failure to read; front() is not called on an empty list.
        EXPECT_TRUE(report.m_Failures.empty()) << c.name << ": " << report.m_Failures.front().second.m_Detail;
        EXPECT_TRUE(report.m_BackupFailures.empty()) << c.name;
        EXPECT_FALSE(fs::exists(root + "/" + INSTALLATION_JOURNAL)) << c.name;
    }
}

TEST(TidyUserDataBase, ACategoryLeftHoldingOnlyBackupsGetsItsBundlesBack)
{
    // As a kill of an installation that wrote no journal leaves the
    // database: every bundle renamed aside, no download placed yet, and a
    // download's temporary file left behind.
    TemporaryDirectory documents;
    const std::string root = documents.file("Database");
    makeFile(root + "/Batteries/eu.batteries.backup", "old batteries");
    makeFile(root + "/Inverters/eu.inverters.backup", "old inverters");
    makeFile(root + "/Inverters/mine.inverters.backup", "the user's inverters");
    // Put back, it would be "notes.bundle", which is no bundle name of "Inverters";
    // "x.modules.backup" is left for the same reason, its middle part being that of another kind.
    makeFile(root + "/Inverters/notes.backup", "not named as a bundle of the folder");
    makeFile(root + "/Inverters/x.modules.backup", "another kind's name");
    makeFile(root + "/Inverters/mine.inverter.xml", "the user's own inverter");
    makeFile(root + "/Modules/eu.modules.backup", "old modules");
    makeFile(root + "/Modules/.download-0a1b-c2d3-e4f5.tmp", "half a download");
    // makeFile has just stamped it with the present time, which is later than CUT; without this it
    // would count as a file still being written and stay.
    setWriteTime(root + "/Modules/.download-0a1b-c2d3-e4f5.tmp", LONG_AGO);
    // A backup named as a bundle but not a file stays where it is.
    fs::create_directories(root + "/Sites/s.sites.backup");
    // Not a category of bundles.
    makeFile(root + "/Projects/p.projects.backup", "not a category");

    EXPECT_TRUE(tidyUserDataBase(root, std::string(), CUT).empty());
    // The temporary download is missing from the list, so the same call both puts the bundles back
    // and clears away stale files.
    EXPECT_EQ(DataServerTest::treeContents(root),
              (std::set<std::string>{"Batteries/", "Batteries/eu.batteries.bundle=old batteries", "Inverters/",
                                     "Inverters/eu.inverters.bundle=old inverters",
                                     "Inverters/mine.inverters.bundle=the user's inverters",
                                     "Inverters/notes.backup=not named as a bundle of the folder",
                                     "Inverters/x.modules.backup=another kind's name",
                                     "Inverters/mine.inverter.xml=the user's own inverter", "Modules/",
                                     "Modules/eu.modules.bundle=old modules", "Projects/",
                                     "Projects/p.projects.backup=not a category", "Sites/", "Sites/s.sites.backup/"}));

    // A second start finds nothing more to do.
    const std::set<std::string> after = DataServerTest::treeContents(root);
    // Now the three categories hold bundles and no backups with a proper name, so a repeated start
    // must change nothing.
    EXPECT_TRUE(tidyUserDataBase(root, std::string(), CUT).empty());
    EXPECT_EQ(DataServerTest::treeContents(root), after);
}

TEST(TidyUserDataBase, ACategoryAWholeInstallationLeftWithoutBundlesStaysSo)
{
    // A whole installation whose set has modules and no regulators: the
    // regulators stay aside at every start, the set stays whole.
    TemporaryDirectory documents;
    const std::string root = documents.file("Database");
    makeFile(root + "/Modules/eu.modules.bundle", "new modules");
    makeFile(root + "/Modules/eu.modules.backup", "old modules");
    // Taken by itself this folder looks like those put back in the test before. What differs is
    // the bundle in "Modules": it shows that an installation did place its set, so the absence of
    // regulators is a result and not an interruption.
    makeFile(root + "/Regulators/eu.regulators.backup", "old regulators");
    const std::set<std::string> before = DataServerTest::treeContents(root);
    // Twice, because a first start that changed something small could lead the second one to move
    // the regulators back.
    for (int start = 0; start < 2; ++start)
    {
        EXPECT_TRUE(tidyUserDataBase(root, std::string(), CUT).empty());
        EXPECT_EQ(DataServerTest::treeContents(root), before);
    }
}

TEST(TidyUserDataBase, RemovesOnlyTheProgramsStaleTemporaryFiles)
{
    struct Case
    {
        const char* path;
        std::time_t written;
        bool removed;
    };
    // Two shapes are removed: ".download-" with the groups, and a dot, a file name, a dot and the
    // groups, both ending in ".tmp". The groups are three times four lower-case hexadecimal
    // digits, so "e4g5" and "0A1B" fail. The refused rows differ from a valid name in one point
    // each, or in age or depth.
    const Case cases[] = {
        {".download-0a1b-c2d3-e4f5.tmp", LONG_AGO, true},
        {"Modules/.download-0a1b-c2d3-e4f5.tmp", LONG_AGO, true},
        {"Modules/.eu.module.xml.0a1b-c2d3-e4f5.tmp", LONG_AGO, true},
        {"Projects/.p.orventa.0123-4567-89ab.tmp", LONG_AGO, true},
        {"Preferences/.OrventaPreferences.xml.cdef-0123-4567.tmp", LONG_AGO, true},
        // Written after the cut: another instance may be writing it.
        {"Modules/.download-0a1b-c2d3-e4f6.tmp", CUT + 10, false},
        {"Modules/.eu.module.xml.0a1b-c2d3-e4f6.tmp", CUT + 10, false},
        // The user's files that merely look like ours.
        {"Modules/.download-0A1B-C2D3-E4F5.tmp", LONG_AGO, false},
        {"Modules/download-0a1b-c2d3-e4f5.tmp", LONG_AGO, false},
        {"Modules/.download-0a1b-c2d3.tmp", LONG_AGO, false},
        {"Modules/.download-0a1b-c2d3-e4f5.tmp.txt", LONG_AGO, false},
        {"Modules/eu.module.xml.0a1b-c2d3-e4f5.tmp", LONG_AGO, false},
        {"Modules/..0a1b-c2d3-e4f5.tmp", LONG_AGO, false},
        {"Modules/.eu.module.xml-0a1b-c2d3-e4f5.tmp", LONG_AGO, false},
        {"Modules/.eu.module.xml.0a1b-c2d3-e4g5.tmp", LONG_AGO, false},
        {"Modules/notes.tmp", LONG_AGO, false},
        {"Modules/eu.modules.bundle", LONG_AGO, false},
        // Deeper than a folder of the database: not ours to look into.
        {"Modules/deeper/.download-0a1b-c2d3-e4f5.tmp", LONG_AGO, false},
    };
    TemporaryDirectory documents;
    const std::string root = documents.file("Database");
    // Beside the database, not in it, and passed to tidyUserDataBase as its own argument.
    const std::string preferences = documents.file("Preferences");
    for (const Case& c : cases)
    {
        // rfind with position 0 tests the beginning of the path. "Preferences/x" is placed at
        // documents/Preferences/x, while "Modules/x" goes to documents/Database/Modules/x. The
        // loop that checks the results must use the same mapping.
        const std::string path = std::string(c.path).rfind("Preferences/", 0) == 0
                                     ? documents.file(c.path)
                                     : root + "/" + c.path;
        makeFile(path, c.path);
        // After makeFile, since writing the file sets its time to the present.
        setWriteTime(path, c.written);
    }
    // A folder named like a temporary file stays too.
    fs::create_directories(root + "/Modules/.x.y.0a1b-c2d3-e4f5.tmp");
    // Old enough and rightly named, so being a folder is the one thing that can save it.
    setWriteTime(root + "/Modules/.x.y.0a1b-c2d3-e4f5.tmp", LONG_AGO);

    EXPECT_TRUE(tidyUserDataBase(root, preferences, CUT).empty());
    for (const Case& c : cases)
    {
        const std::string path = std::string(c.path).rfind("Preferences/", 0) == 0
                                     ? documents.file(c.path)
                                     : root + "/" + c.path;
        // One call tidied all the cases together; each path is then checked alone, so the message
        // names the row that went wrong.
        EXPECT_EQ(!fs::exists(path), c.removed) << c.path;
    }
    EXPECT_TRUE(fs::is_directory(root + "/Modules/.x.y.0a1b-c2d3-e4f5.tmp"));
}

TEST(TidyUserDataBase, ATempFileOfTheSaveHelperIsRecognised)
{
    // The save helper's own temporary name, as it makes it.
    TemporaryDirectory folder;
    const std::string target = folder.file("eu.module.xml");
    std::string seen;
    // The function passed in is called while the new content is being written, when the temporary
    // file exists and the target does not yet. It is thus the single entry of the folder, and its
    // real name is caught without repeating the pattern here.
    CatalogueFiles::saveAtomically(target, false, std::string(), [&](std::ostream&) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
            seen = entry.path().filename().string();
    });
    EXPECT_TRUE(CatalogueFiles::isSaveTemporaryName(seen)) << seen;
    // The two recognisers must not overlap: a name made by saving is not taken for that of a
    // download.
    EXPECT_FALSE(isDownloadTemporaryName(seen)) << seen;
}
