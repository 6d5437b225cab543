/*
 * Asks the platform layer for the process's paths and turns an empty answer into a
 * C_ZarkelException. The getters return references to shared static strings, so a later call for
 * the current or user directory also changes what an earlier reference shows; copy the string to
 * keep a value.
 */
#include "foundation/C_RunTimeContext.h"

#include "foundation/C_ZarkelException.h"
#include "platform/Platform.h"

std::string C_RunTimeContext::m_CurrentDirectory;
std::string C_RunTimeContext::m_ExecutableDirectory;
std::string C_RunTimeContext::m_UserDirectory;

C_RunTimeContext::C_RunTimeContext() = default;

C_RunTimeContext::~C_RunTimeContext() = default;

const std::string& C_RunTimeContext::getCurrentDirectory()
{
    // Cleared before the query, so that a failure leaves an empty string rather than the previous
    // directory.
    m_CurrentDirectory.clear();
    const std::string directory = Platform::currentDirectory();
    if (directory.empty())
        throw C_ZarkelException("\nError while reading current path");
    m_CurrentDirectory = directory;
    return m_CurrentDirectory;
}

const std::string& C_RunTimeContext::getExecutableDirectory()
{
    // Empty means not read yet; a failed read stores nothing, so the next call tries again.
    if (m_ExecutableDirectory.empty())
    {
        const std::string path = Platform::executablePath();
        if (path.empty())
            throw C_ZarkelException("\nError while reading current executable path");
        m_ExecutableDirectory = path;
    }
    return m_ExecutableDirectory;
}

const std::string& C_RunTimeContext::getUserDirectory()
{
    m_UserDirectory.clear();
    const std::string directory = Platform::documentsDirectory(true);
    if (directory.empty())
        throw C_ZarkelException("\nError while reading current user Documents path");
    m_UserDirectory = directory;
    return m_UserDirectory;
}
