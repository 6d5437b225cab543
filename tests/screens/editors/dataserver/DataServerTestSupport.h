#pragma once
// Settings of the data-server client that tests change and put back: short
// time-outs, small limits and the test certificate as the one trusted
// authority; and a picture of a user database folder to compare.

#include "screens/editors/dataserver/HttpTransfer.h"
#include "support/ScopedSetting.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <set>
#include <string>

namespace DataServerTest
{
// One setting of the client, given for the lifetime of the object and put
// back as it was afterwards.
using TestSupport::ScopedSetting;

inline DataServer::C_HttpTimeouts timeoutsOf(long requestMs, long downloadMs, long connectMs)
{
    DataServer::C_HttpTimeouts timeouts;
    timeouts.m_ConnectMs = connectMs;
    timeouts.m_RequestMs = requestMs;
    timeouts.m_DownloadMs = downloadMs;
    return timeouts;
}

inline DataServer::C_HttpLimits limitsOf(long long answerBytes, long long downloadBytes, long redirections)
{
    DataServer::C_HttpLimits limits;
    limits.m_AnswerBytes = answerBytes;
    limits.m_DownloadBytes = downloadBytes;
    limits.m_Redirections = redirections;
    return limits;
}

// Short time-outs.
class ShortTimeouts
    : private ScopedSetting<DataServer::C_HttpTimeouts, &DataServer::getHttpTimeouts, &DataServer::setHttpTimeouts>
{
public:
    explicit ShortTimeouts(long requestMs = 400, long downloadMs = 400, long connectMs = 400)
        : ScopedSetting(timeoutsOf(requestMs, downloadMs, connectMs))
    {
    }
};

// Size limits of the transfers.
class SmallLimits
    : private ScopedSetting<DataServer::C_HttpLimits, &DataServer::getHttpLimits, &DataServer::setHttpLimits>
{
public:
    SmallLimits(long long answerBytes, long long downloadBytes, long redirections = 5)
        : ScopedSetting(limitsOf(answerBytes, downloadBytes, redirections))
    {
    }
};

// The given PEM file as the only trusted authority.
using TrustedAuthority =
    ScopedSetting<std::string, &DataServer::getCertificateAuthorities, &DataServer::setCertificateAuthorities>;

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
