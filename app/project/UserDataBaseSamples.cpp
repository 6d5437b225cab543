#include "app/project/UserDataBaseSamples.h"

#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/FileErrors.h"

#include <boost/filesystem.hpp>

#include <cerrno>

namespace fs = boost::filesystem;

const char* const UserDataBaseSamples::SAMPLES_FOLDER = "../Data/Samples";

namespace UserDataBaseSamples
{
namespace
{
// Keeps the first failure only: the user is told once.
void failed(C_SeedingOutcome& outcome, const fs::path& folder, int error, bool inSamples = false)
{
    if (!outcome)
        return;
    outcome.m_Folder = folder.string();
    outcome.m_Cause = FileErrors::systemCause(error != 0 ? error : EIO);
    outcome.m_SamplesUnreadable = inSamples;
}

// A regular file (not a link) of no bytes.
bool isEmptyFile(const fs::path& path)
{
    boost::system::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error)))
        return false;
    return fs::file_size(path, error) == 0 && !error;
}

// Copies the regular files of one kind folder into a missing or empty target,
// and again over the files of the samples' names that an earlier failed copy
// left empty.
void seedKind(const fs::path& samples, const fs::path& target, C_SeedingOutcome& outcome)
{
    boost::system::error_code error;
    const fs::file_status status = fs::status(target, error);
    bool fresh = true;
    if (fs::exists(status))
    {
        if (!fs::is_directory(status))
            return; // a file of that name: the user's, left alone
        fresh = fs::directory_iterator(target, error) == fs::directory_iterator();
        if (error)
            return failed(outcome, target, error.value());
    }
    else
    {
        error.clear();
        fs::create_directories(target, error);
        if (error)
            return failed(outcome, target, error.value());
    }
    for (fs::directory_iterator it(samples, error), end; !error && it != end; it.increment(error))
    {
        if (!fs::is_regular_file(it->status()))
            continue;
        const fs::path copy = target / it->path().filename();
        // In the user's own folder only a sample left empty is copied again.
        if (!fresh && !isEmptyFile(copy))
            continue;
        const int copyError = CatalogueFiles::copyFile(it->path().string(), copy.string());
        if (copyError != 0)
            failed(outcome, target, copyError);
    }
    if (error)
        failed(outcome, samples, error.value(), true);
}
} // namespace

C_SeedingOutcome copySamples(const std::string& samplesFolder, const std::string& userDataBase)
{
    C_SeedingOutcome outcome;
    boost::system::error_code error;
    if (userDataBase.empty())
    {
        failed(outcome, userDataBase, ENOENT);
        return outcome;
    }
    if (!fs::is_directory(samplesFolder, error))
    {
        failed(outcome, samplesFolder, error ? error.value() : ENOENT, true);
        return outcome;
    }
    for (fs::directory_iterator it(samplesFolder, error), end; !error && it != end; it.increment(error))
    {
        if (fs::is_directory(it->status()))
            seedKind(it->path(), fs::path(userDataBase) / it->path().filename(), outcome);
    }
    if (error)
        failed(outcome, samplesFolder, error.value(), true);
    return outcome;
}

C_SeedingOutcome seedUserDataBase()
{
    std::string userDataBase;
    try
    {
        userDataBase = C_OrventaPreferences::getUserDataBasePath();
    }
    catch (const std::exception& e)
    {
        // The preferences could not be read: no samples, the program goes on.
        C_SeedingOutcome outcome;
        outcome.m_Cause = e.what();
        return outcome;
    }
    return copySamples(SAMPLES_FOLDER, userDataBase);
}

std::string failureMessage(const C_SeedingOutcome& outcome)
{
    if (outcome)
        return std::string();
    // The folder as the user knows it: a full path.
    const fs::path absolute = fs::absolute(outcome.m_Folder);
    const std::string folder = outcome.m_Folder.empty() ? outcome.m_Folder : absolute.lexically_normal().string();
    return outcome.m_SamplesUnreadable ? FileErrors::samplesNotRead(folder, outcome.m_Cause)
                                       : FileErrors::samplesNotCopied(folder, outcome.m_Cause);
}
} // namespace UserDataBaseSamples
