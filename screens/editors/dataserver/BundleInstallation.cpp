#include "screens/editors/dataserver/BundleInstallation.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/FileErrors.h"
#include "catalogue/LabelTexts.h"
#include "foundation/C_ZarkelException.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_Regulator.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "platform/Platform.h"

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <istream>
#include <set>
#include <system_error>

namespace fs = boost::filesystem;

namespace DataServer
{
const char* const INSTALLATION_JOURNAL = ".orventa-installation.journal";

namespace
{
const std::string BUNDLE_EXTENSION = ".bundle";
const std::string BACKUP_EXTENSION = ".backup";
const std::string DOWNLOAD_PREFIX = ".download-";
// Temporary files this old are no longer written by anybody.
const std::time_t STALE_AFTER_SECONDS = 15 * 60;
// The longest file name, in bytes, that the file systems of Linux take
// (NAME_MAX); a bundle's backup name has the same length as its own.
const std::size_t MAX_FILE_NAME_BYTES = 255;

typedef void (*BundleCheck)(const std::string&);

struct Kind
{
    const std::string& m_Category;
    const std::string& m_Extension;
    BundleCheck m_Check;
};

template <class T>
Kind kindOf()
{
    // The whole file read as a bundle of T, each object dropped as it is read.
    return Kind{T::ms_CollectionName, T::ms_BundleFileExtension, &C_CommercialDatabaseBundle<T>::checkFile};
}

// The kinds whose bundles the data server delivers, by category folder.
const std::vector<Kind>& serverKinds()
{
    static const std::vector<Kind> kinds = {
        kindOf<C_Battery>(),      kindOf<C_EconomicParameters>(), kindOf<C_HVConverter>(), kindOf<C_Inverter>(),
        kindOf<C_MeteoStation>(), kindOf<C_PVModule>(),           kindOf<C_Regulator>(),   kindOf<C_PVSite>()};
    return kinds;
}

const Kind* kindOfCategory(const std::string& category)
{
    for (const Kind& kind : serverKinds())
        if (kind.m_Category == category)
            return &kind;
    return nullptr;
}

// The backup name of a bundle file: ".backup" in place of ".bundle".
fs::path backupOf(const fs::path& bundle)
{
    fs::path backup = bundle;
    return backup.replace_extension(BACKUP_EXTENSION);
}

void removeQuietly(const fs::path& path)
{
    boost::system::error_code ignored;
    fs::remove(path, ignored);
}

bool isMissing(const fs::path& path)
{
    boost::system::error_code ignored;
    return !fs::exists(fs::symlink_status(path, ignored));
}

bool isRegularFile(const fs::path& path)
{
    boost::system::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

// A bundle or a backup as the user may keep it: a file, or a symbolic link
// (to a catalogue shared between accounts, say), which moves as a link
// whatever it points to.
bool isFileOrLink(const fs::path& path)
{
    boost::system::error_code ignored;
    const fs::file_status status = fs::symlink_status(path, ignored);
    return fs::is_regular_file(status) || fs::is_symlink(status);
}

// The system's words of an error, for the error output.
std::string systemMessage(int errorNumber) { return std::system_category().message(errorNumber); }

// An entry that could not be moved, removed or listed, as the designer is
// told it: its path as the messages name one, and the cause in the
// designer's words and language (FileErrors).
std::string failureOf(const fs::path& entry, int errorNumber)
{
    return LabelTexts::detailed(FileErrors::shownPath(entry.string()), FileErrors::systemCause(errorNumber));
}
std::string failureOf(const fs::path& entry, const boost::system::error_code& error)
{
    return failureOf(entry, error.value());
}

// Flushes folder's entries to the disk; a failure is added to failures.
void flushFolder(const fs::path& folder, std::vector<std::string>& failures)
{
    const int error = Platform::flushFolderToDisk(folder.string());
    if (error != 0)
        failures.push_back(FileErrors::folderNotFlushed(folder.string(), FileErrors::systemCause(error)));
}

// Renames from to to, a regular file's contents flushed to the disk first,
// so that the new name never comes without them. The caller flushes the
// folder after. Returns 0 or the system's error number.
int renameFlushed(const fs::path& from, const fs::path& to)
{
    if (isRegularFile(from))
        if (const int error = Platform::flushPathToDisk(from.string()))
            return error;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Puts the backup of target back in its place when target is missing.
bool restoreBackup(const fs::path& target, std::string& failure)
{
    if (target.extension() != BUNDLE_EXTENSION || !isMissing(target))
        return true;
    const fs::path backup = backupOf(target);
    if (!isFileOrLink(backup))
        return true;
    if (const int error = renameFlushed(backup, target))
    {
        failure = failureOf(backup, error);
        return false;
    }
    std::vector<std::string> notFlushed;
    flushFolder(target.parent_path(), notFlushed);
    if (!notFlushed.empty())
        failure = notFlushed.front();
    return notFlushed.empty();
}

void restoreBackupQuietly(const fs::path& target)
{
    std::string ignored;
    restoreBackup(target, ignored);
}

C_InstallFailure failure(InstallProblem problem, const std::string& detail)
{
    C_InstallFailure result;
    result.m_Problem = problem;
    result.m_Detail = detail;
    return result;
}

std::string describe(TransferFailure transfer)
{
    switch (transfer)
    {
    case TransferFailure::Refused:
        return "transfer refused";
    case TransferFailure::TimedOut:
        return "time limit passed";
    case TransferFailure::TooLarge:
        return "larger than the download limit";
    case TransferFailure::Certificate:
        return "server certificate refused";
    case TransferFailure::TooManyRedirects:
        return "too many redirections";
    case TransferFailure::Cancelled:
        return "cancelled";
    case TransferFailure::NotWritten:
        return "cannot be written";
    default:
        return "no complete answer";
    }
}

// Downloads into a new temporary file; returns what failed.
C_InstallFailure download(const std::string& url, const std::string& credentials, const fs::path& temporary,
                          long long maxBytes, const TransferProgress& progress)
{
    FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (file == nullptr)
        return failure(InstallProblem::NotWritten, "cannot be created");
    const C_TransferResult result = fetchToFile(url, file, credentials, maxBytes, progress);
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    // A body that may be put in place is on the disk before its rename.
    if (written && result.m_Failure == TransferFailure::None && result.m_Status == 200)
        written = Platform::flushFileToDisk(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    if (result.m_Failure != TransferFailure::None)
    {
        C_InstallFailure transfer = failure(InstallProblem::Transfer,
                                            describe(result.m_Failure) +
                                                (result.m_Detail.empty() ? std::string() : " : " + result.m_Detail));
        transfer.m_Transfer = result.m_Failure;
        transfer.m_TransferDetail = result.m_Detail;
        return transfer;
    }
    if (result.m_Status != 200)
    {
        C_InstallFailure status = failure(InstallProblem::ErrorStatus, "answer " + std::to_string(result.m_Status));
        status.m_Status = result.m_Status;
        return status;
    }
    if (!written || !closed)
        return failure(InstallProblem::NotWritten, "cannot be written");
    return C_InstallFailure();
}

// The entries of folder as the file system lists them; empty when it cannot.
std::vector<fs::path> entriesOf(const fs::path& folder)
{
    std::vector<fs::path> entries;
    boost::system::error_code error;
    fs::directory_iterator entry(folder, error), end;
    for (; !error && entry != end; entry.increment(error))
        entries.push_back(entry->path());
    return entries;
}

bool isDirectory(const fs::path& path)
{
    boost::system::error_code ignored;
    return fs::is_directory(fs::status(path, ignored));
}

// The installation journal. Its lines, relative to the user database
// directory:
//   "#orventa installation 2"        first line (a journal of an earlier
//                                     version has none and lists only the
//                                     bundles it set aside)
//   "Modules/abc.modules.bundle"     a bundle set aside (renamed to its backup)
//   "#new Modules/x.modules.bundle .download-0123-4567-89ab.tmp"
//                                     a new bundle and the checked download
//                                     that takes its place
//   "#placing"                       every bundle is set aside and flushed:
//                                     the new ones are being placed
//   "#undo"                          the installation failed and is being
//                                     undone: it is never finished
// An earlier version reads the lines it knows and skips the others (they
// name no bundle of a category folder). An earlier version wrote an empty
// journal when it had nothing to set aside.
const std::string JOURNAL_HEADER = "#orventa installation 2";
const std::string JOURNAL_NEW = "#new ";
const std::string JOURNAL_PLACING = "#placing";
const std::string JOURNAL_UNDO = "#undo";

struct C_Journal
{
    bool m_Legacy = false;  // written by an earlier version: no header, no new bundles, no stage
    bool m_Placing = false; // every bundle set aside; new ones being placed
    bool m_Undoing = false; // the undo has begun
    std::vector<std::string> m_SetAside;
    // (bundle, download temporary file of its folder), relative paths.
    std::vector<std::pair<std::string, std::string>> m_New;
};

std::string journalText(const C_Journal& journal)
{
    std::string text = JOURNAL_HEADER + '\n';
    for (const std::string& bundle : journal.m_SetAside)
        text += bundle + '\n';
    for (const auto& bundle : journal.m_New)
        text += JOURNAL_NEW + bundle.first + ' ' + bundle.second + '\n';
    if (journal.m_Placing)
        text += JOURNAL_PLACING + '\n';
    return text;
}

void writeJournal(const fs::path& file, const C_Journal& journal)
{
    const std::string text = journalText(journal);
    // A save's temporary file, flushed to the disk before its rename and
    // the folder after, so that the journal is there before any backup.
    CatalogueFiles::saveAtomically(file.string(), false, std::string(),
                                   [&text](std::ostream& out) { out << text; });
}

// True when relative names a bundle file of a category folder of its kind
// ("Modules/abc.modules.bundle"): whatever a journal holds, nothing else is
// moved.
bool isCategoryBundle(const std::string& relative)
{
    const fs::path path(relative);
    const std::string category = path.parent_path().string();
    const std::string name = path.filename().string();
    try
    {
        CatalogueFiles::checkFileName(category, name);
    }
    catch (const std::exception&)
    {
        return false;
    }
    return kindOfCategory(category) != nullptr && path.extension() == BUNDLE_EXTENSION;
}

// A path without the separators that end it, lexically normal.
fs::path normalFolder(const fs::path& folder)
{
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return fs::path(text).lexically_normal();
}

// The path of localPath relative to root ("Modules/abc.modules.bundle") when
// it is a bundle file of a category folder of root; empty otherwise.
std::string categoryBundlePath(const fs::path& root, const std::string& localPath)
{
    const fs::path path(localPath);
    if (normalFolder(path.parent_path().parent_path()) != normalFolder(root))
        return std::string();
    const std::string relative = path.parent_path().filename().string() + "/" + path.filename().string();
    return isCategoryBundle(relative) ? relative : std::string();
}

C_Journal readJournal(const fs::path& file)
{
    C_Journal journal;
    boost::system::error_code error;
    // An earlier version's journal of an installation that set nothing aside.
    if (fs::is_regular_file(fs::status(file, error)) && fs::file_size(file, error) == 0 && !error)
    {
        journal.m_Legacy = true;
        return journal;
    }
    std::vector<std::string> lines;
    CatalogueFiles::readFile(file.string(), true, [&lines](std::istream& in) {
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
    });
    journal.m_Legacy = lines.empty() || lines.front() != JOURNAL_HEADER;
    for (const std::string& line : lines)
    {
        if (line == JOURNAL_PLACING)
            journal.m_Placing = !journal.m_Legacy;
        else if (line == JOURNAL_UNDO)
            journal.m_Undoing = !journal.m_Legacy;
        else if (!journal.m_Legacy && line.compare(0, JOURNAL_NEW.size(), JOURNAL_NEW) == 0)
        {
            const std::string::size_type blank = line.find(' ', JOURNAL_NEW.size());
            if (blank == std::string::npos)
                continue;
            const std::string bundle = line.substr(JOURNAL_NEW.size(), blank - JOURNAL_NEW.size());
            const std::string temporary = line.substr(blank + 1);
            if (isCategoryBundle(bundle) && isDownloadTemporaryName(temporary))
                journal.m_New.emplace_back(bundle, temporary);
        }
        else if (isCategoryBundle(line))
            journal.m_SetAside.push_back(line);
    }
    return journal;
}

// Removes the journal, its removal on the disk.
void removeJournal(const fs::path& journal, std::vector<std::string>& failures)
{
    removeQuietly(journal);
    flushFolder(journal.parent_path(), failures);
}

// Renames from over to (to may exist), flushed as every rename of an
// installation; a failure is added to failures.
void moveFlushed(const fs::path& from, const fs::path& to, std::vector<std::string>& failures)
{
    if (const int error = renameFlushed(from, to))
        failures.push_back(failureOf(from, error));
}

void removeFile(const fs::path& path, std::vector<std::string>& failures)
{
    boost::system::error_code error;
    fs::remove(path, error);
    if (error)
        failures.push_back(failureOf(path, error));
}

// The category folders a journal names, flushed once its moves are done.
void flushJournalFolders(const fs::path& root, const C_Journal& journal, std::vector<std::string>& failures)
{
    std::vector<std::string> folders;
    for (const std::string& bundle : journal.m_SetAside)
        folders.push_back(fs::path(bundle).parent_path().string());
    for (const auto& bundle : journal.m_New)
        folders.push_back(fs::path(bundle.first).parent_path().string());
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    for (const std::string& folder : folders)
        if (isDirectory(root / folder))
            flushFolder(root / folder, failures);
}

// Ends the journal once its moves are done: the folders it names flushed,
// then the journal removed, unless anything failed (failures holds the moves'
// failures too), for then it stays for the next start.
void closeJournal(const fs::path& root, const C_Journal& journal, std::vector<std::string>& failures)
{
    flushJournalFolders(root, journal, failures);
    if (failures.empty())
        removeJournal(root / INSTALLATION_JOURNAL, failures);
}

// True when the undo has not begun, every bundle set aside still has its
// backup, and every new bundle is placed or its checked download is still
// there to be placed: the installation can be finished. Each move of an undo
// makes one of these false, so that an undo cut short is undone again.
bool canFinish(const fs::path& root, const C_Journal& journal)
{
    if (journal.m_Undoing)
        return false;
    for (const std::string& bundle : journal.m_SetAside)
        if (isMissing(backupOf(root / bundle)))
            return false;
    for (const auto& bundle : journal.m_New)
    {
        const fs::path temporary = (root / bundle.first).parent_path() / bundle.second;
        if (!isRegularFile(temporary) && !isRegularFile(root / bundle.first))
            return false;
    }
    return true;
}

// Finishes an installation whose bundles were all set aside: every download
// still under its temporary name takes its bundle's place.
void finishInstallation(const fs::path& root, const C_Journal& journal, std::vector<std::string>& failures)
{
    for (const auto& bundle : journal.m_New)
    {
        const fs::path temporary = (root / bundle.first).parent_path() / bundle.second;
        if (isRegularFile(temporary))
            moveFlushed(temporary, root / bundle.first, failures);
    }
}

// Undoes an installation: the downloads not placed yet and the new bundles
// placed under names nothing was set aside from are removed, and every
// bundle set aside gets its name back. Run again from any point it ends the
// same way: a new bundle of an old one's name is only ever replaced by its
// backup, so that a name whose backup is gone holds the old bundle, put back
// already, and stays. Before the placing stage no new bundle is in place, so
// a bundle present under its name is an old one not set aside yet and stays.
void undoInstallation(const fs::path& root, const C_Journal& journal, std::vector<std::string>& failures)
{
    const std::set<std::string> setAside(journal.m_SetAside.begin(), journal.m_SetAside.end());
    for (const auto& bundle : journal.m_New)
    {
        const fs::path target = root / bundle.first;
        const fs::path temporary = target.parent_path() / bundle.second;
        if (isRegularFile(temporary))
            removeFile(temporary, failures);
        if (journal.m_Placing && setAside.count(bundle.first) == 0 && isRegularFile(target))
            removeFile(target, failures);
    }
    for (const std::string& bundle : journal.m_SetAside)
    {
        const fs::path target = root / bundle;
        const fs::path backup = backupOf(target);
        if (isFileOrLink(backup) && (journal.m_Placing || isMissing(target)))
            moveFlushed(backup, target, failures);
    }
}

// Adds the undo's mark to the journal in place, flushed to the disk before
// the undo's first move, so that a kill during the undo is undone again at
// the next start and never finished. It goes on a line of its own: a mark
// cut short names nothing and is skipped. False when it could not be written.
bool markJournalUndoing(const fs::path& file)
{
    FILE* journal = std::fopen(file.c_str(), "ab");
    if (journal == nullptr)
        return false;
    const std::string line = '\n' + JOURNAL_UNDO + '\n';
    bool written = std::fwrite(line.data(), 1, line.size(), journal) == line.size() && std::fflush(journal) == 0;
    written = written && Platform::flushFileToDisk(fileno(journal)) == 0;
    return std::fclose(journal) == 0 && written;
}

// Marks the journal, then undoes the installation it tells of. A mark that
// cannot be written does not stop the undo: each of its moves makes the
// installation one that cannot be finished (canFinish) all the same.
void undoJournaledInstallation(const fs::path& root, C_Journal& journal, std::vector<std::string>& failures)
{
    if (!journal.m_Legacy && !journal.m_Undoing)
        journal.m_Undoing = markJournalUndoing(root / INSTALLATION_JOURNAL);
    undoInstallation(root, journal, failures);
}

// A journal of an earlier version lists only the bundles it set aside; that
// version set them all aside before placing any new one. A bundle of a
// category folder that it does not list can only have been placed by it: the
// placing had begun, so each listed bundle with a backup was set aside and
// any bundle under its name is new. Without such a bundle the placing cannot
// be told from the setting aside for bundles of equal names: only the
// missing ones get their backups back.
void undoLegacyInstallation(const fs::path& root, const C_Journal& journal, std::vector<std::string>& failures)
{
    const std::set<std::string> listed(journal.m_SetAside.begin(), journal.m_SetAside.end());
    std::vector<fs::path> placed;
    for (const Kind& kind : serverKinds())
        for (const fs::path& entry : entriesOf(root / kind.m_Category))
            if (entry.extension() == BUNDLE_EXTENSION && isRegularFile(entry) &&
                listed.count(kind.m_Category + "/" + entry.filename().string()) == 0)
                placed.push_back(entry);
    for (const fs::path& bundle : placed)
        removeFile(bundle, failures);
    C_Journal undo = journal;
    undo.m_Placing = !placed.empty();
    undoInstallation(root, undo, failures);
    for (const fs::path& bundle : placed)
        flushFolder(bundle.parent_path(), failures);
}

// Puts right what the journal tells of an installation that did not end,
// then removes the journal; it stays when anything could not be put right.
// A journal that lists nothing has nothing to put right: it goes, and
// nothing moves.
std::vector<std::string> settleJournal(const fs::path& root, C_Journal journal)
{
    std::vector<std::string> failures;
    if (!journal.m_SetAside.empty() || !journal.m_New.empty())
    {
        if (journal.m_Legacy)
            undoLegacyInstallation(root, journal, failures);
        else if (journal.m_Placing && canFinish(root, journal))
            finishInstallation(root, journal, failures);
        else
            undoJournaledInstallation(root, journal, failures);
    }
    closeJournal(root, journal, failures);
    return failures;
}

// The folders whose entries fetched bundles put in place change: each
// bundle's folder and the parent of each folder made for it, the deepest first.
std::vector<fs::path> foldersToFlush(const std::vector<C_FetchedBundle>& fetched)
{
    std::vector<fs::path> folders;
    for (const C_FetchedBundle& bundle : fetched)
    {
        folders.push_back(fs::path(bundle.m_LocalPath).parent_path());
        for (const std::string& folder : bundle.m_MadeFolders)
            folders.push_back(fs::path(folder).parent_path());
    }
    std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
        return a.string().size() != b.string().size() ? a.string().size() > b.string().size() : a < b;
    });
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    return folders;
}

// The folders from folder up to the first one that exists, the deepest first.
std::vector<std::string> missingFolders(const fs::path& folder)
{
    std::vector<std::string> missing;
    for (fs::path path = folder; !path.empty() && isMissing(path); path = path.parent_path())
        missing.push_back(path.string());
    return missing;
}

// The bundles of the categories that a backup renames aside, relative to root.
std::vector<std::string> bundlesToBackUp(const fs::path& root, const std::vector<std::string>& categories)
{
    std::vector<std::string> bundles;
    for (const std::string& category : categories)
        for (const fs::path& entry : entriesOf(root / category))
            if (entry.extension() == BUNDLE_EXTENSION)
                bundles.push_back(category + "/" + entry.filename().string());
    return bundles;
}
} // namespace

std::vector<std::string> serverCategories()
{
    std::vector<std::string> categories;
    for (const Kind& kind : serverKinds())
        categories.push_back(kind.m_Category);
    return categories;
}

std::string bundleExtensionOf(const std::string& category)
{
    const Kind* kind = kindOfCategory(category);
    return kind == nullptr ? std::string() : kind->m_Extension;
}

bool isBundleNameOfCategory(const std::string& category, const std::string& fileName)
{
    const std::string extension = bundleExtensionOf(category);
    return !extension.empty() && fileName.size() > extension.size() &&
           fileName.compare(fileName.size() - extension.size(), extension.size(), extension) == 0;
}

std::vector<std::string> backupBundleFiles(const std::string& userDataBasePath,
                                           const std::vector<std::string>& categories)
{
    std::vector<std::string> failures;
    for (const std::string& category : categories)
    {
        const fs::path folder = fs::path(userDataBasePath) / category;
        if (!isDirectory(folder))
            continue;
        boost::system::error_code error;
        fs::directory_iterator entry(folder, error), end;
        if (error)
        {
            failures.push_back(failureOf(folder, error));
            continue;
        }
        // Collect first: renaming while iterating may show an entry twice.
        std::vector<fs::path> bundles;
        for (; entry != end; entry.increment(error))
        {
            if (error)
                break;
            if (entry->path().extension() == BUNDLE_EXTENSION)
                bundles.push_back(entry->path());
        }
        for (const fs::path& bundle : bundles)
        {
            const fs::path backup = backupOf(bundle);
            boost::system::error_code removal;
            if (!isMissing(backup))
                fs::remove(backup, removal);
            const int error = removal ? removal.value() : renameFlushed(bundle, backup);
            if (error != 0)
                failures.push_back(failureOf(bundle, error));
        }
        if (!bundles.empty())
            flushFolder(folder, failures);
    }
    return failures;
}

void checkBundleOfCategory(const std::string& category, const std::string& file)
{
    const Kind* kind = kindOfCategory(category);
    if (kind == nullptr)
        throw C_ZarkelException(category + " is not a category of bundles");
    kind->m_Check(file);
}

C_FetchedBundle fetchBundleFile(const std::string& localPath, const std::string& url, const std::string& credentials,
                                long long maxBytes, const TransferProgress& progress)
{
    C_FetchedBundle fetched;
    fetched.m_LocalPath = localPath;
    const fs::path target(localPath);
    const fs::path folder = target.parent_path();
    const std::string category = folder.filename().string();
    if (!isDirectory(folder))
    {
        fetched.m_MadeFolders = missingFolders(folder);
        boost::system::error_code error;
        fs::create_directories(folder, error);
        if (error)
        {
            fetched.m_Failure = failure(InstallProblem::NotWritten,
                                        "folder " + folder.string() + " cannot be created : " + error.message());
            return fetched;
        }
    }
    const fs::path temporary = folder / fs::unique_path(DOWNLOAD_PREFIX + CatalogueFiles::TEMPORARY_NAME_TAIL);
    fetched.m_Failure = download(url, credentials, temporary, maxBytes, progress);
    if (!fetched.m_Failure.failed())
    {
        try
        {
            checkBundleOfCategory(category, temporary.string());
        }
        catch (const CatalogueFiles::C_FileBeyondLimits& e)
        {
            fetched.m_Failure = failure(InstallProblem::BeyondLimits, e.cause());
        }
        catch (const std::exception& e)
        {
            fetched.m_Failure = failure(InstallProblem::NotABundle, "not a bundle of " + category + " : " + e.what());
        }
    }
    if (fetched.m_Failure.failed())
        removeQuietly(temporary);
    else
        fetched.m_Temporary = temporary.string();
    return fetched;
}

void discardFetchedBundle(const C_FetchedBundle& fetched)
{
    if (!fetched.m_Temporary.empty())
        removeQuietly(fetched.m_Temporary);
    // Only an empty folder goes: removing one that holds anything fails.
    for (const std::string& folder : fetched.m_MadeFolders)
        removeQuietly(folder);
}

C_InstallFailure placeFetchedBundle(const C_FetchedBundle& fetched)
{
    C_InstallFailure result = fetched.m_Failure;
    // The temporary file is on the disk already (fetchBundleFile).
    if (!result.failed() && std::rename(fetched.m_Temporary.c_str(), fetched.m_LocalPath.c_str()) != 0)
        result = failure(InstallProblem::NotWritten, "cannot replace the file");
    if (!result.failed())
        return result;
    discardFetchedBundle(fetched);
    restoreBackupQuietly(fetched.m_LocalPath);
    return result;
}

C_InstallFailure installBundleFile(const std::string& localPath, const std::string& url,
                                   const std::string& credentials)
{
    const C_FetchedBundle fetched = fetchBundleFile(localPath, url, credentials, 0, TransferProgress());
    const C_InstallFailure placed = placeFetchedBundle(fetched);
    if (placed.failed())
        return placed;
    std::vector<std::string> notFlushed;
    for (const fs::path& folder : foldersToFlush({fetched}))
        flushFolder(folder, notFlushed);
    return notFlushed.empty() ? placed : failure(InstallProblem::NotWritten, notFlushed.front());
}

C_InstallReport installBundles(const std::string& userDataBasePath, const std::vector<std::string>& categories,
                               const std::vector<std::pair<std::string, std::string>>& files,
                               const std::function<std::string(const std::string&)>& credentialsFor,
                               long long maxBytes, const InstallProgress& progress)
{
    C_InstallReport report;
    const fs::path root(userDataBasePath);
    const fs::path journalFile = root / INSTALLATION_JOURNAL;
    report.m_BackupFailures = restoreInterruptedInstallation(userDataBasePath);
    // A journal that could not be settled is kept for the next start: a new
    // one must not take its place.
    if (!isMissing(journalFile))
    {
        report.m_ChangedNothing = true;
        report.m_Failures.emplace_back(journalFile.string(),
                                       failure(InstallProblem::NotWritten,
                                               "an interrupted installation could not be put right"));
        return report;
    }
    const std::time_t staleBefore = std::time(nullptr) - STALE_AFTER_SECONDS;
    for (const std::string& category : categories)
        removeStaleTemporaryFiles((root / category).string(), staleBefore);

    // Every name is one the journal can tell and the file system can take,
    // before anything is fetched.
    std::vector<std::string> relativePaths;
    for (const auto& file : files)
    {
        relativePaths.push_back(categoryBundlePath(root, file.first));
        if (relativePaths.back().empty())
            report.m_Failures.emplace_back(
                file.first, failure(InstallProblem::NotWritten, "not a bundle file of a category folder"));
        else if (!isStorableFileName(fs::path(file.first).filename().string()))
            report.m_Failures.emplace_back(file.first,
                                           failure(InstallProblem::NotWritten, "name too long for the file system"));
    }
    if (!report.m_Failures.empty())
    {
        report.m_ChangedNothing = true;
        return report;
    }

    // Every download first: until all are in, whole, the database is untouched.
    std::vector<C_FetchedBundle> fetched;
    for (std::size_t i = 0; i < files.size() && !report.m_Cancelled; ++i)
    {
        const TransferProgress told = [&](long long received, long long expected) {
            return !progress || progress(i, files.size(), received, expected);
        };
        fetched.push_back(fetchBundleFile(files[i].first, files[i].second, credentialsFor(files[i].second),
                                          maxBytes, told));
        report.m_Cancelled = fetched.back().m_Failure.m_Transfer == TransferFailure::Cancelled;
    }
    if (!report.m_Cancelled)
        for (const C_FetchedBundle& bundle : fetched)
            if (bundle.m_Failure.failed())
                report.m_Failures.emplace_back(bundle.m_LocalPath, bundle.m_Failure);

    // The bundles about to be set aside and the new ones are listed first,
    // so that a kill from here on is put right at the next start.
    C_Journal journal;
    if (!report.m_Cancelled && report.m_Failures.empty())
    {
        journal.m_SetAside = bundlesToBackUp(root, categories);
        for (std::size_t i = 0; i < fetched.size(); ++i)
            journal.m_New.emplace_back(relativePaths[i], fs::path(fetched[i].m_Temporary).filename().string());
        try
        {
            writeJournal(journalFile, journal);
        }
        catch (const std::exception& e)
        {
            // Its rename may have been done: no bundle moved, no journal stays.
            removeQuietly(journalFile);
            report.m_Failures.emplace_back(journalFile.string(), failure(InstallProblem::NotWritten, e.what()));
        }
    }
    // All or nothing: what was fetched goes again, with the folders made for it.
    if (report.m_Cancelled || !report.m_Failures.empty())
    {
        report.m_ChangedNothing = true;
        for (auto bundle = fetched.rbegin(); bundle != fetched.rend(); ++bundle)
            discardFetchedBundle(*bundle);
        return report;
    }

    // From here a failure undoes every step made: the user database keeps
    // the old set whole.
    std::vector<std::string> problems = backupBundleFiles(userDataBasePath, categories);
    if (problems.empty())
    {
        journal.m_Placing = true;
        try
        {
            writeJournal(journalFile, journal);
        }
        catch (const std::exception& e)
        {
            problems.push_back(LabelTexts::detailed(FileErrors::shownPath(journalFile.string()), e.what()));
        }
    }
    for (std::size_t i = 0; i < fetched.size() && problems.empty() && report.m_Failures.empty(); ++i)
    {
        if (const int error = renameFlushed(fetched[i].m_Temporary, fetched[i].m_LocalPath))
            report.m_Failures.emplace_back(fetched[i].m_LocalPath,
                                           failure(InstallProblem::NotWritten, "cannot replace the file : " +
                                                                                   systemMessage(error)));
        else
            // A folder that cannot be flushed starts the undo at once.
            for (const fs::path& folder : foldersToFlush({fetched[i]}))
                if (problems.empty())
                    flushFolder(folder, problems);
    }
    if (!problems.empty() || !report.m_Failures.empty())
    {
        report.m_BackupFailures.insert(report.m_BackupFailures.end(), problems.begin(), problems.end());
        undoJournaledInstallation(root, journal, report.m_NotPutBack);
        closeJournal(root, journal, report.m_NotPutBack);
        for (auto bundle = fetched.rbegin(); bundle != fetched.rend(); ++bundle)
            discardFetchedBundle(*bundle);
        report.m_ChangedNothing = report.m_NotPutBack.empty();
        return report;
    }
    removeJournal(journalFile, report.m_BackupFailures);
    return report;
}

std::vector<std::string> restoreInterruptedInstallation(const std::string& userDataBasePath)
{
    const fs::path root(userDataBasePath);
    const fs::path journal = root / INSTALLATION_JOURNAL;
    if (isMissing(journal))
        return restoreEmptiedCategories(userDataBasePath);
    try
    {
        return settleJournal(root, readJournal(journal));
    }
    catch (const std::exception& e)
    {
        return {LabelTexts::detailed(FileErrors::shownPath(journal.string()), e.what())};
    }
}

std::vector<std::string> restoreEmptiedCategories(const std::string& userDataBasePath)
{
    std::vector<std::string> failures;
    // A category left without bundles beside categories holding some is
    // what a whole installation whose set lacks that category leaves: it
    // stays so.
    for (const Kind& kind : serverKinds())
        for (const fs::path& entry : entriesOf(fs::path(userDataBasePath) / kind.m_Category))
            if (entry.extension() == BUNDLE_EXTENSION)
                return failures;
    for (const Kind& kind : serverKinds())
    {
        for (const fs::path& entry : entriesOf(fs::path(userDataBasePath) / kind.m_Category))
        {
            if (entry.extension() != BACKUP_EXTENSION)
                continue;
            fs::path bundle = entry;
            bundle.replace_extension(BUNDLE_EXTENSION);
            if (!isBundleNameOfCategory(kind.m_Category, bundle.filename().string()))
                continue;
            std::string failure;
            if (!restoreBackup(bundle, failure))
                failures.push_back(failure);
        }
    }
    return failures;
}

bool isStorableFileName(const std::string& name)
{
    return !name.empty() && name.size() <= MAX_FILE_NAME_BYTES;
}

bool isDownloadTemporaryName(const std::string& name)
{
    return name.size() == DOWNLOAD_PREFIX.size() + std::string(CatalogueFiles::TEMPORARY_NAME_TAIL).size() &&
           name.compare(0, DOWNLOAD_PREFIX.size(), DOWNLOAD_PREFIX) == 0 &&
           CatalogueFiles::endsWithTemporaryNameTail(name);
}

std::vector<std::string> removeStaleTemporaryFiles(const std::string& folder, std::time_t staleBefore)
{
    std::vector<std::string> failures;
    for (const fs::path& entry : entriesOf(folder))
    {
        const std::string name = entry.filename().string();
        if (!CatalogueFiles::isSaveTemporaryName(name) && !isDownloadTemporaryName(name))
            continue;
        if (!isRegularFile(entry))
            continue;
        boost::system::error_code error;
        const std::time_t written = fs::last_write_time(entry, error);
        if (error || written >= staleBefore)
            continue;
        removeFile(entry, failures);
    }
    return failures;
}

std::vector<std::string> tidyUserDataBase(const std::string& userDataBasePath, const std::string& preferencesPath,
                                          std::time_t staleBefore)
{
    std::vector<std::string> failures = restoreInterruptedInstallation(userDataBasePath);
    std::vector<fs::path> folders;
    // A journal that could not be settled may still need the downloads it
    // names: the database's temporary files stay until it is.
    if (isMissing(fs::path(userDataBasePath) / INSTALLATION_JOURNAL))
    {
        folders.emplace_back(userDataBasePath);
        for (const fs::path& entry : entriesOf(userDataBasePath))
            if (isDirectory(entry))
                folders.push_back(entry);
    }
    if (!preferencesPath.empty())
        folders.emplace_back(preferencesPath);
    for (const fs::path& folder : folders)
    {
        const std::vector<std::string> left = removeStaleTemporaryFiles(folder.string(), staleBefore);
        failures.insert(failures.end(), left.begin(), left.end());
    }
    return failures;
}

void tidyUserDataBaseAtStartUp()
{
    const std::string& userDataBase = C_OrventaPreferences::getUserDataBasePath();
    // The folder the preferences file is saved in.
    const std::string preferences = fs::path(C_ApplicationPreferences::ms_ApplicationPreferenceFilePath).parent_path().string();
    const std::vector<std::string> failures =
        tidyUserDataBase(userDataBase, preferences, std::time(nullptr) - STALE_AFTER_SECONDS);
    for (const std::string& failure : failures)
        std::cerr << "Error : not put right in the user database : " << failure << std::endl;
}
} // namespace DataServer
