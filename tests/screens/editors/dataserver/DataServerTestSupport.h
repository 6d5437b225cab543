#pragma once
// Settings of the data-server client that tests change and put back: short
// time-outs, small limits and the test certificate as the one trusted
// authority; and a picture of a user database folder to compare.

#include "screens/editors/dataserver/HttpTransfer.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <set>
#include <string>

namespace DataServerTest
{
// Short time-outs for the lifetime of the object; the defaults come back after.
class ShortTimeouts
{
public:
    explicit ShortTimeouts(long requestMs = 400, long downloadMs = 400, long connectMs = 400)
        : m_Saved(DataServer::getHttpTimeouts())
    {
        DataServer::C_HttpTimeouts timeouts;
        timeouts.m_ConnectMs = connectMs;
        timeouts.m_RequestMs = requestMs;
        timeouts.m_DownloadMs = downloadMs;
        DataServer::setHttpTimeouts(timeouts);
    }
    ~ShortTimeouts() { DataServer::setHttpTimeouts(m_Saved); }
    ShortTimeouts(const ShortTimeouts&) = delete;
    ShortTimeouts& operator=(const ShortTimeouts&) = delete;

private:
    DataServer::C_HttpTimeouts m_Saved;
};

// Size limits of the transfers for the lifetime of the object.
class SmallLimits
{
public:
    SmallLimits(long long answerBytes, long long downloadBytes, long redirections = 5)
        : m_Saved(DataServer::getHttpLimits())
    {
        DataServer::C_HttpLimits limits;
        limits.m_AnswerBytes = answerBytes;
        limits.m_DownloadBytes = downloadBytes;
        limits.m_Redirections = redirections;
        DataServer::setHttpLimits(limits);
    }
    ~SmallLimits() { DataServer::setHttpLimits(m_Saved); }
    SmallLimits(const SmallLimits&) = delete;
    SmallLimits& operator=(const SmallLimits&) = delete;

private:
    DataServer::C_HttpLimits m_Saved;
};

// The given PEM file as the only trusted authority for the lifetime of the object.
class TrustedAuthority
{
public:
    explicit TrustedAuthority(const std::string& pemFile) : m_Saved(DataServer::getCertificateAuthorities())
    {
        DataServer::setCertificateAuthorities(pemFile);
    }
    ~TrustedAuthority() { DataServer::setCertificateAuthorities(m_Saved); }
    TrustedAuthority(const TrustedAuthority&) = delete;
    TrustedAuthority& operator=(const TrustedAuthority&) = delete;

private:
    std::string m_Saved;
};

// Every entry below root: "relative/path/" for a folder, "relative/path=" and
// the contents for a file. Two equal pictures are the same tree, byte for byte.
inline std::set<std::string> treeContents(const std::string& root)
{
    namespace fs = boost::filesystem;
    std::set<std::string> entries;
    for (fs::recursive_directory_iterator entry(root), end; entry != end; ++entry)
    {
        const std::string relative = entry->path().lexically_relative(root).string();
        entries.insert(fs::is_directory(entry->path()) ? relative + "/"
                                                        : relative + "=" + TestSupport::readFile(entry->path().string()));
    }
    return entries;
}
} // namespace DataServerTest
