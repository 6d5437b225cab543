/*
 * Fixes the application's identity and the place of its preferences in statics that the whole
 * process shares. Constructing with a name and a build code fills them and makes the folder when
 * it is missing. The default constructor leaves them alone, so the paths stay empty until the
 * other one has run.
 */
#include "foundation/C_ApplicationPreferences.h"

#include "foundation/C_RunTimeContext.h"
#include "platform/Platform.h"

#include <boost/filesystem.hpp>

std::string C_ApplicationPreferences::ms_ApplicationName;
std::string C_ApplicationPreferences::ms_ApplicationBuildCode;
std::string C_ApplicationPreferences::ms_ApplicationPreferencePath;
std::string C_ApplicationPreferences::ms_ApplicationPreferenceFilePath;

C_ApplicationPreferences::C_ApplicationPreferences() = default;

C_ApplicationPreferences::C_ApplicationPreferences(const std::string& applicationName, const std::string& buildCode)
{
    ms_ApplicationName = applicationName;
    ms_ApplicationBuildCode = buildCode;
    const boost::filesystem::path folder = boost::filesystem::path(C_RunTimeContext::getUserDirectory()) / applicationName;
    ms_ApplicationPreferencePath = folder.string();
    // A folder that cannot be created shows when the preferences file is read
    // or written.
    if (!boost::filesystem::exists(folder))
        Platform::makeDirectory(folder.string());
    ms_ApplicationPreferenceFilePath = (folder / "Preferences.xml").string();
}

C_ApplicationPreferences::~C_ApplicationPreferences() = default;

std::string C_ApplicationPreferences::getApplicationPreferencePath()
{
    // make_preferred works on a temporary path, so the stored static keeps its own separators; on
    // Windows a "/" is returned as "\".
    return boost::filesystem::path(ms_ApplicationPreferencePath).make_preferred().string();
}
