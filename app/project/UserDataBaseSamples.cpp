#include "app/project/UserDataBaseSamples.h"

#include "catalogue/C_OrventaPreferences.h"

#include <boost/filesystem.hpp>

namespace fs = boost::filesystem;

const char* const UserDataBaseSamples::SAMPLES_FOLDER = "../Data/Samples";

namespace
{
// Copies the regular files of one kind folder into a missing or empty target.
bool seedKind(const fs::path& samples, const fs::path& target)
{
    boost::system::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (fs::exists(status))
    {
        if (!fs::is_directory(status))
            return true; // a file of that name: the user's, left alone
        if (fs::directory_iterator(target, error) != fs::directory_iterator() || error)
            return !error; // the user's own folder: left alone
    }
    else
    {
        error.clear();
        fs::create_directories(target, error);
        if (error)
            return false;
    }
    bool complete = true;
    for (fs::directory_iterator it(samples, error), end; !error && it != end; it.increment(error))
    {
        if (!fs::is_regular_file(it->status()))
            continue;
        boost::system::error_code copyError;
        // Without options the copy fails rather than write over a file that
        // appeared meanwhile.
        fs::copy_file(it->path(), target / it->path().filename(), fs::copy_options::none, copyError);
        complete = complete && !copyError;
    }
    return complete && !error;
}
} // namespace

bool UserDataBaseSamples::copySamples(const std::string& samplesFolder, const std::string& userDataBase)
{
    boost::system::error_code error;
    if (userDataBase.empty() || !fs::is_directory(samplesFolder, error))
        return false;
    bool complete = true;
    for (fs::directory_iterator it(samplesFolder, error), end; !error && it != end; it.increment(error))
    {
        if (fs::is_directory(it->status()))
            complete = seedKind(it->path(), fs::path(userDataBase) / it->path().filename()) && complete;
    }
    return complete && !error;
}

bool UserDataBaseSamples::seedUserDataBase()
{
    try
    {
        return copySamples(SAMPLES_FOLDER, C_OrventaPreferences::getUserDataBasePath());
    }
    catch (const std::exception&)
    {
        return false; // the preferences could not be read: no samples, the program goes on
    }
}
