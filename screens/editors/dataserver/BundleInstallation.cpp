#include "screens/editors/dataserver/BundleInstallation.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "foundation/C_ZarkelException.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_Regulator.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "screens/editors/dataserver/HttpTransfer.h"

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <cstdio>
#include <istream>

namespace fs = boost::filesystem;

namespace DataServer
{
namespace
{
const std::string BUNDLE_EXTENSION = ".bundle";
const std::string BACKUP_EXTENSION = ".backup";

// Reads the whole file as a bundle of T: the archive must hold a bundle and
// nothing after it, so that a bundle of another kind does not pass for one.
template <class T>
void checkBundle(const std::string& file)
{
    BundleStreams::read(file, [](std::istream& in) {
        C_CommercialDatabaseBundle<T> bundle;
        {
            boost::archive::portable_binary_iarchive archive(in);
            archive >> bundle;
        }
        if (in.peek() != std::char_traits<char>::eof())
            throw C_ZarkelException("data follow the bundle's objects");
    });
}

typedef void (*BundleCheck)(const std::string&);

struct Kind
{
    const std::string& m_Category;
    BundleCheck m_Check;
};

template <class T>
Kind kindOf()
{
    return Kind{T::ms_CollectionName, &checkBundle<T>};
}

// The kinds whose bundles the data server delivers, by category folder.
std::vector<Kind> serverKinds()
{
    return {kindOf<C_Battery>(),   kindOf<C_EconomicParameters>(), kindOf<C_HVConverter>(), kindOf<C_Inverter>(),
            kindOf<C_MeteoStation>(), kindOf<C_PVModule>(),         kindOf<C_Regulator>(),   kindOf<C_PVSite>()};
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

// Puts the backup of target back in its place when target is missing.
void restoreBackup(const fs::path& target)
{
    if (target.extension() != BUNDLE_EXTENSION)
        return;
    boost::system::error_code ignored;
    const fs::path backup = backupOf(target);
    if (!fs::exists(fs::symlink_status(target, ignored)) && fs::is_regular_file(fs::status(backup, ignored)))
        fs::rename(backup, target, ignored);
}

// Downloads into a new temporary file of folder; returns what failed or empty.
std::string download(const std::string& url, const std::string& credentials, const fs::path& temporary)
{
    FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (file == nullptr)
        return "cannot be created";
    const long status = httpDownload(url, file, credentials, "");
    const bool written = std::fflush(file) == 0 && !std::ferror(file);
    const bool closed = std::fclose(file) == 0;
    if (status != 200)
        return status == NO_ANSWER ? "no complete answer" : "answer " + std::to_string(status);
    if (!written || !closed)
        return "cannot be written";
    return std::string();
}
} // namespace

std::vector<std::string> backupBundleFiles(const std::string& userDataBasePath,
                                           const std::vector<std::string>& categories)
{
    std::vector<std::string> failures;
    for (const std::string& category : categories)
    {
        const fs::path folder = fs::path(userDataBasePath) / category;
        boost::system::error_code absent;
        if (!fs::is_directory(fs::status(folder, absent)))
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
            boost::system::error_code failure;
            boost::system::error_code absent;
            if (fs::exists(fs::symlink_status(backup, absent)))
                fs::remove(backup, failure);
            if (!failure)
                fs::rename(bundle, backup, failure);
            if (failure)
                failures.push_back(bundle.string() + " : " + failure.message());
        }
    }
    return failures;
}

void checkBundleOfCategory(const std::string& category, const std::string& file)
{
    for (const Kind& kind : serverKinds())
        if (kind.m_Category == category)
        {
            kind.m_Check(file);
            return;
        }
    throw C_ZarkelException(category + " is not a category of bundles");
}

std::string installBundleFile(const std::string& localPath, const std::string& url, const std::string& credentials)
{
    const fs::path target(localPath);
    const fs::path folder = target.parent_path();
    const std::string category = folder.filename().string();
    std::string failure;
    boost::system::error_code absent;
    boost::system::error_code error;
    if (!fs::is_directory(fs::status(folder, absent)))
        fs::create_directories(folder, error);
    if (error)
        failure = "folder " + folder.string() + " cannot be created : " + error.message();

    const fs::path temporary = folder / fs::unique_path(".download-%%%%-%%%%-%%%%.tmp");
    if (failure.empty())
        failure = download(url, credentials, temporary);
    if (failure.empty())
    {
        try
        {
            checkBundleOfCategory(category, temporary.string());
        }
        catch (const std::exception& e)
        {
            failure = std::string("not a bundle of ") + category + " : " + e.what();
        }
    }
    if (failure.empty() && std::rename(temporary.c_str(), target.c_str()) != 0)
        failure = "cannot replace the file";
    if (failure.empty())
        return failure;
    removeQuietly(temporary);
    restoreBackup(target);
    return failure;
}
} // namespace DataServer
