#include "screens/editors/dataserver/BundleInstallation.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/FileErrors.h"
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

std::string systemMessage(int errorNumber) { return std::system_category().message(errorNumber); }

// Flushes folder's entries to the disk; a failure is added to failures.
void flushFolder(const fs::path& folder, std::vector<std::string>& failures)
{
    const int error = Platform::flushFolderToDisk(folder.string());
    if (error != 0)
        failures.push_back(folder.string() + " : not flushed to the disk : " + systemMessage(error));
}

// Renames from to to, a regular file's contents flushed to the disk first,
// so that the new name never comes without them. The caller flushes the
// folder after. Returns 0 or the system's error number.
int renameFlushed(const fs::path& from, const fs::path& to)
{
    boost::system::error_code ignored;
    if (fs::is_regular_file(fs::symlink_status(from, ignored)))
        if (const int error = Platform::flushPathToDisk(from.string()))
            return error;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Puts the backup of target back in its place when target is missing.
bool restoreBackup(const fs::path& target, std::string& failure)
{
    if (target.extension() != BUNDLE_EXTENSION || !isMissing(target))
        return true;
    boost::system::error_code ignored;
    const fs::path backup = backupOf(target);
    if (!fs::is_regular_file(fs::status(backup, ignored)))
        return true;
    if (const int error = renameFlushed(backup, target))
    {
        failure = backup.string() + " : " + systemMessage(error);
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
        C_InstallFailure transfer = failure(InstallProblem::Transfer, describe(result.m_Failure));
        transfer.m_Transfer = result.m_Failure;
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

// The journal's lines: the bundles renamed aside, relative to the user
// database directory ("Modules/abc.modules.bundle").
void writeJournal(const fs::path& journal, const std::vector<std::string>& bundles)
{
    std::string text;
    for (const std::string& bundle : bundles)
        text += bundle + '\n';
    // A save's temporary file, flushed to the disk before its rename and
    // the folder after, so that the journal is there before any backup.
    CatalogueFiles::saveAtomically(journal.string(), false, std::string(),
                                   [&text](std::ostream& out) { out << text; });
}

// Removes the journal, its removal on the disk.
void removeJournal(const fs::path& journal, std::vector<std::string>& failures)
{
    removeQuietly(journal);
    flushFolder(journal.parent_path(), failures);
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
            failures.push_back(folder.string() + " : " + error.message());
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
                failures.push_back(bundle.string() + " : " + systemMessage(error));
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
    report.m_BackupFailures = restoreInterruptedInstallation(userDataBasePath);
    const std::time_t staleBefore = std::time(nullptr) - STALE_AFTER_SECONDS;
    for (const std::string& category : categories)
        removeStaleTemporaryFiles((root / category).string(), staleBefore);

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

    // The bundles about to be renamed aside are listed first, so that a kill
    // from here on is put right at the next start.
    const fs::path journal = root / INSTALLATION_JOURNAL;
    if (!report.m_Cancelled && report.m_Failures.empty())
    {
        try
        {
            writeJournal(journal, bundlesToBackUp(root, categories));
        }
        catch (const std::exception& e)
        {
            report.m_Failures.emplace_back(journal.string(), failure(InstallProblem::NotWritten, e.what()));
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

    const std::vector<std::string> backupFailures = backupBundleFiles(userDataBasePath, categories);
    report.m_BackupFailures.insert(report.m_BackupFailures.end(), backupFailures.begin(), backupFailures.end());
    for (const C_FetchedBundle& bundle : fetched)
    {
        const C_InstallFailure placed = placeFetchedBundle(bundle);
        if (placed.failed())
            report.m_Failures.emplace_back(bundle.m_LocalPath, placed);
    }
    // The new names on the disk before the journal goes.
    for (const fs::path& folder : foldersToFlush(fetched))
        flushFolder(folder, report.m_BackupFailures);
    removeJournal(journal, report.m_BackupFailures);
    return report;
}

std::vector<std::string> restoreInterruptedInstallation(const std::string& userDataBasePath)
{
    std::vector<std::string> failures;
    const fs::path root(userDataBasePath);
    const fs::path journal = root / INSTALLATION_JOURNAL;
    if (isMissing(journal))
        return restoreEmptiedCategories(userDataBasePath);
    std::vector<std::string> bundles;
    try
    {
        CatalogueFiles::readFile(journal.string(), true, [&bundles](std::istream& in) {
            std::string line;
            while (std::getline(in, line))
                bundles.push_back(line);
        });
    }
    catch (const std::exception& e)
    {
        failures.push_back(journal.string() + " : " + e.what());
        return failures;
    }
    for (const std::string& bundle : bundles)
    {
        // Only a bundle file of a category folder is put back, whatever the
        // journal holds.
        const fs::path relative(bundle);
        const std::string category = relative.parent_path().string();
        const std::string name = relative.filename().string();
        try
        {
            CatalogueFiles::checkFileName(category, name);
        }
        catch (const std::exception&)
        {
            continue;
        }
        if (kindOfCategory(category) == nullptr || relative.extension() != BUNDLE_EXTENSION)
            continue;
        std::string failure;
        if (!restoreBackup(root / category / name, failure))
            failures.push_back(failure);
    }
    if (failures.empty())
        removeJournal(journal, failures);
    return failures;
}

std::vector<std::string> restoreEmptiedCategories(const std::string& userDataBasePath)
{
    std::vector<std::string> failures;
    for (const Kind& kind : serverKinds())
    {
        const std::vector<fs::path> entries = entriesOf(fs::path(userDataBasePath) / kind.m_Category);
        const bool holdsABundle = std::any_of(entries.begin(), entries.end(), [](const fs::path& entry) {
            return entry.extension() == BUNDLE_EXTENSION;
        });
        if (holdsABundle)
            continue;
        for (const fs::path& entry : entries)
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
        boost::system::error_code error;
        if (!fs::is_regular_file(fs::symlink_status(entry, error)))
            continue;
        const std::time_t written = fs::last_write_time(entry, error);
        if (error || written >= staleBefore)
            continue;
        fs::remove(entry, error);
        if (error)
            failures.push_back(entry.string() + " : " + error.message());
    }
    return failures;
}

std::vector<std::string> tidyUserDataBase(const std::string& userDataBasePath, const std::string& preferencesPath,
                                          std::time_t staleBefore)
{
    std::vector<std::string> failures = restoreInterruptedInstallation(userDataBasePath);
    std::vector<fs::path> folders{fs::path(userDataBasePath)};
    for (const fs::path& entry : entriesOf(userDataBasePath))
        if (isDirectory(entry))
            folders.push_back(entry);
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
