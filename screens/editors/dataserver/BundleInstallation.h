#pragma once
// The file work of installing product-database bundles from the data server
// into the user database directory. Every bundle of an installation is first
// downloaded into a temporary file of its category folder and checked to read
// as a bundle of that category's kind; only when every one of them came whole
// are the older bundles renamed aside and the new ones put in place, so that
// a cancelled installation, or one whose downloads did not all succeed,
// leaves the database exactly as it was. Every file put in place (a download,
// the journal, a rename) is flushed to the disk before its rename and its
// folder after, so that a power cut leaves either name with its whole
// contents. What a killed program leaves behind (its temporary files, bundles
// renamed aside by an installation that did not end) is put right at the
// next start and before every installation.

#include "screens/editors/dataserver/HttpTransfer.h"

#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace DataServer
{
// The category folders whose bundles the data server delivers, in the order
// "Batteries", "Economics", "HVConverters", "Inverters", "MeteoStations",
// "Modules", "Regulators", "Sites".
std::vector<std::string> serverCategories();
// The bundle extension of the kind stored in a category folder
// (".modules.bundle" for "Modules"); empty for any other folder.
std::string bundleExtensionOf(const std::string& category);
// True when fileName names a bundle of the category's kind: it ends with the
// kind's bundle extension and has a name before it.
bool isBundleNameOfCategory(const std::string& category, const std::string& fileName);

// Renames every "*.bundle" entry of each category folder below
// userDataBasePath to "*.backup" (an older file of that name is removed
// first); other entries stay. A missing category folder is skipped. Each
// entry is flushed to the disk before its rename, each folder after. Returns
// one text per entry that could not be renamed or folder that could not be
// flushed (path and reason); the other entries are renamed all the same.
std::vector<std::string> backupBundleFiles(const std::string& userDataBasePath,
                                           const std::vector<std::string>& categories);

// Throws C_ZarkelException, or the archive's error, unless file reads to its
// end as a bundle of the catalogue kind stored in the category folder (one
// of serverCategories()).
void checkBundleOfCategory(const std::string& category, const std::string& file);

// Why one bundle was not installed.
enum class InstallProblem
{
    None,
    Transfer,     // no complete answer: m_Transfer tells why
    ErrorStatus,  // the server answered with another status than 200 (m_Status)
    NotABundle,   // the body is not a whole bundle of the folder's kind
    BeyondLimits, // a bundle beyond what one may hold (m_Detail names the limit)
    NotWritten    // the folder or the file could not be made, written or put in place
};

struct C_InstallFailure
{
    InstallProblem m_Problem = InstallProblem::None;
    TransferFailure m_Transfer = TransferFailure::None;
    long m_Status = NO_ANSWER;
    // The cause in the system's words, for the error output; for BeyondLimits
    // in the user's words, naming the limit.
    std::string m_Detail;
    // The reason the transfer library gives for a failed transfer (a refused
    // certificate's, say), for the user; empty when it gives none.
    std::string m_TransferDetail;

    bool failed() const { return m_Problem != InstallProblem::None; }
};

// A bundle downloaded and checked into a temporary file of its folder.
struct C_FetchedBundle
{
    std::string m_LocalPath;
    std::string m_Temporary; // empty when the fetch failed
    C_InstallFailure m_Failure;
    // The folders the fetch made for localPath, the deepest first.
    std::vector<std::string> m_MadeFolders;
};

// Downloads url into a new temporary file of localPath's folder (created
// when missing) and checks that it reads as a bundle of the folder's kind;
// the file is on the disk before the function returns. On failure the
// temporary file is removed again. At most maxBytes are taken (0: the
// transfer's default limit); progress, when set, is told as the download goes
// and may stop it. Nothing else in the folder changes.
C_FetchedBundle fetchBundleFile(const std::string& localPath, const std::string& url, const std::string& credentials,
                                long long maxBytes, const TransferProgress& progress);

// Puts a fetched bundle in place of its local path (the caller flushes its
// folder to the disk after); when that fails, or when the fetch had failed,
// the fetch is discarded and the local path's backup ("*.backup") is put
// back where the local path is missing. Returns the fetch's failure, or the
// failure to put it in place.
C_InstallFailure placeFetchedBundle(const C_FetchedBundle& fetched);
// Removes a fetched bundle's temporary file, then the folders the fetch made
// that are empty again; nothing else changes.
void discardFetchedBundle(const C_FetchedBundle& fetched);

// Downloads url into the file localPath (a file of a category folder, whose
// name is the folder's name) and puts it in place: fetchBundleFile, then
// placeFetchedBundle, then its folder (and those made for it) flushed.
C_InstallFailure installBundleFile(const std::string& localPath, const std::string& url,
                                   const std::string& credentials);

// Where an installation stands: the bundle being downloaded (0-based) among
// count, its bytes received and announced (0 when unknown). Returns false to
// cancel the installation.
typedef std::function<bool(std::size_t index, std::size_t count, long long received, long long expected)>
    InstallProgress;

struct C_InstallReport
{
    bool m_Cancelled = false;
    // Cancelled, or a bundle (or the journal) failed before anything was
    // renamed: the database is as it was.
    bool m_ChangedNothing = false;
    // Entries the backup could not rename aside or put back, and folders
    // whose renames could not be flushed to the disk.
    std::vector<std::string> m_BackupFailures;
    // (local path, failure) of each bundle that was not installed.
    std::vector<std::pair<std::string, C_InstallFailure>> m_Failures;
    // After a failure once bundles had moved: the entries that could not be
    // put back (the journal then stays, and the next start tries again).
    std::vector<std::string> m_NotPutBack;
};

// Installs the (local path, URL) bundles of an account into the category
// folders below userDataBasePath, all or nothing. First what an interrupted
// installation left is put right (restoreInterruptedInstallation; when it
// cannot be, nothing is done) and the folders' stale temporary files are
// removed (removeStaleTemporaryFiles). A local path that is not a bundle file
// of a category folder, or whose name the file system cannot take, stops the
// installation before anything is fetched. Then every bundle is fetched. When
// progress cancels, or when any bundle failed (each failure is reported), the
// fetched files and the folders made for them are removed and nothing else
// changes. Otherwise the installation journal lists the bundles to set aside
// and the new ones with their downloads; the bundles of the categories are
// renamed aside (backupBundleFiles); the journal says so, and each fetched
// bundle takes its place, its folder flushed; then the journal goes. A
// failure from the setting aside on puts every bundle back as it was before
// the report is made, the journal marked first as being undone.
// credentialsFor gives the credentials sent with a URL (empty for none).
C_InstallReport installBundles(const std::string& userDataBasePath, const std::vector<std::string>& categories,
                               const std::vector<std::pair<std::string, std::string>>& files,
                               const std::function<std::string(const std::string&)>& credentialsFor,
                               long long maxBytes, const InstallProgress& progress);

// The installation journal in the user database directory: while an
// installation moves bundles it lists the bundles it sets aside, the new
// bundles with the downloads that take their place, and whether every
// bundle was set aside already.
extern const char* const INSTALLATION_JOURNAL; // ".orventa-installation.journal"

// When the journal is there, an installation was interrupted after it wrote
// it, and the user database gets the old set or the new set of bundles back,
// never a mix. Once every bundle was set aside and every new one is placed or
// still downloaded, the installation is finished (the rest placed), unless
// its undo had begun (the journal says so, or a bundle set aside is back);
// otherwise it is undone (the new bundles placed so far and the downloads
// removed, every bundle set aside - a file or a symbolic link - back under
// its name; a name whose backup is gone holds its old bundle and stays), the
// journal marked first, so that an undo cut short is undone again. Every move
// is flushed as an installation's renames are; then the journal is removed.
// A journal of an earlier version (the bundles set aside only) is undone: a
// bundle it does not list was placed by it and goes. A journal that lists
// nothing (an earlier version's empty one) is removed and nothing moves.
// Without a journal, restoreEmptiedCategories runs instead. Returns one text
// per entry that could not be put right (the journal then stays for the next
// try).
std::vector<std::string> restoreInterruptedInstallation(const std::string& userDataBasePath);

// A user database whose category folders hold "*.backup" files and no
// "*.bundle" at all is what an installation of an earlier version (which
// wrote no journal) leaves when it was killed between its backup and its
// first placed bundle: each backup named as a bundle of its folder's kind is
// put back under its bundle name. Once any category holds a bundle nothing is
// put back: a category left without bundles beside others that hold some is
// what a whole installation whose set lacks that category leaves. Returns one
// text per backup that could not be put back.
std::vector<std::string> restoreEmptiedCategories(const std::string& userDataBasePath);

// True when the file systems take name as a file name: not empty and at most
// 255 bytes long (a bundle's backup name is as long as its own).
bool isStorableFileName(const std::string& name);

// True for the name of an installation's temporary download file:
// ".download-" + CatalogueFiles::TEMPORARY_NAME_TAIL filled in.
bool isDownloadTemporaryName(const std::string& name);

// Removes the regular files of folder named as the program's temporary files
// (a save's or a download's) and last written before staleBefore; any other
// file, one that merely looks like them included, stays. Returns one text per
// file that could not be removed.
std::vector<std::string> removeStaleTemporaryFiles(const std::string& folder, std::time_t staleBefore);

// What a killed program leaves in the user's folders, put right: an
// interrupted installation (restoreInterruptedInstallation), and the stale
// temporary files of the user database directory and of each of its folders
// (kept while the journal could not be settled: it may need them), and of
// the preferences folder.
std::vector<std::string> tidyUserDataBase(const std::string& userDataBasePath, const std::string& preferencesPath,
                                          std::time_t staleBefore);

// At start-up: tidyUserDataBase on the folders of the preferences, for the
// temporary files older than a quarter of an hour (a save or a download of
// another running instance writes its file more often than that). What
// cannot be put right is written to the error output.
void tidyUserDataBaseAtStartUp();
} // namespace DataServer
