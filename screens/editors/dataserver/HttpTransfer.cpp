#include "screens/editors/dataserver/HttpTransfer.h"

#include "platform/Platform.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

namespace DataServer
{
namespace
{
C_HttpTimeouts& timeouts()
{
    static C_HttpTimeouts instance;
    return instance;
}

std::string& certificateAuthorities()
{
    static std::string instance;
    return instance;
}

struct CurlHandleDeleter
{
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlHandleDeleter>;

struct CurlUrlDeleter
{
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlDeleter>;

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// One part of a URL as libcurl's parser reads it; empty when absent or when
// the text is not an absolute URL.
std::string urlPart(const std::string& url, CURLUPart part, unsigned int flags = 0)
{
    CurlUrl parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::string();
    char* value = nullptr;
    if (curl_url_get(parsed.get(), part, &value, flags) != CURLUE_OK || value == nullptr)
        return std::string();
    const std::string result(value);
    curl_free(value);
    return result;
}

std::string schemeOf(const std::string& url) { return lowerCase(urlPart(url, CURLUPART_SCHEME)); }

// Sets up and runs one transfer; the caller has set the write function and
// its data. Returns the status of the final answer, or NO_ANSWER when no
// complete answer came back.
long perform(CURL* handle, const std::string& url, const std::string& credentials, const std::string& postFields,
             long totalTimeoutMs)
{
    // Credentials go nowhere but to an https server whose certificate is checked.
    if (!credentials.empty() && !isSecureUrl(url))
        return NO_ANSWER;

    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    if (!postFields.empty())
    {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(postFields.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, postFields.c_str());
    }
    // The addresses come from the preferences and from the server's answers:
    // nothing but the web protocols, and https only where credentials travel,
    // redirections included.
    const char* protocols = credentials.empty() ? "http,https" : "https";
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    if (!credentials.empty())
    {
        curl_easy_setopt(handle, CURLOPT_USERPWD, credentials.c_str());
        // libcurl's default, stated: a redirection to another host, port or
        // scheme goes there without the credentials.
        curl_easy_setopt(handle, CURLOPT_UNRESTRICTED_AUTH, 0L);
    }
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificateAuthorities().empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, certificateAuthorities().c_str());
    curl_easy_setopt(handle, CURLOPT_HEADER, 0L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeouts().m_ConnectMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
    // Time-outs without signals: the GUI thread's signal handling stays as it is.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);

    const CURLcode result = curl_easy_perform(handle);
    long status = NO_ANSWER;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // A time-out or a cut connection after the status line must not pass for
    // a complete answer of that status.
    return result == CURLE_OK ? status : NO_ANSWER;
}
} // namespace

const C_HttpTimeouts& getHttpTimeouts() { return timeouts(); }

void setHttpTimeouts(const C_HttpTimeouts& newTimeouts) { timeouts() = newTimeouts; }

const std::string& getCertificateAuthorities() { return certificateAuthorities(); }

void setCertificateAuthorities(const std::string& pemFile) { certificateAuthorities() = pemFile; }

std::pair<long, std::string> httpRequest(const std::string& url,
                                         const std::string& credentials,
                                         const std::string& postFields)
{
    std::pair<long, std::string> answer(NO_ANSWER, std::string());
    CurlHandle handle(curl_easy_init());
    if (!handle)
        return answer;
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, &writeToStringCallback);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &answer.second);
    answer.first = perform(handle.get(), url, credentials, postFields, timeouts().m_RequestMs);
    return answer;
}

long httpDownload(const std::string& url, FILE* file, const std::string& credentials, const std::string& postFields)
{
    CurlHandle handle(curl_easy_init());
    if (!handle)
        return NO_ANSWER;
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, &writeToFileCallback);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, file);
    return perform(handle.get(), url, credentials, postFields, timeouts().m_DownloadMs);
}

std::size_t writeToStringCallback(const char* data, std::size_t size, std::size_t count, std::string* body)
{
    if (body == nullptr)
        return 0;
    body->append(data, size * count);
    return size * count;
}

std::size_t writeToFileCallback(const char* data, std::size_t size, std::size_t count, FILE* file)
{
    if (file == nullptr)
        return 0;
    return std::fwrite(data, size, count, file);
}

void openUrl(const std::string& url) { Platform::openDocument(url); }

bool isWebUrl(const std::string& url)
{
    const std::string scheme = schemeOf(url);
    return (scheme == "http" || scheme == "https") && !urlPart(url, CURLUPART_HOST).empty();
}

bool isSecureUrl(const std::string& url)
{
    return schemeOf(url) == "https" && !urlPart(url, CURLUPART_HOST).empty();
}

bool isSameOrigin(const std::string& url, const std::string& otherUrl)
{
    const std::string scheme = schemeOf(url);
    const std::string host = lowerCase(urlPart(url, CURLUPART_HOST));
    if (scheme.empty() || host.empty())
        return false;
    return scheme == schemeOf(otherUrl) && host == lowerCase(urlPart(otherUrl, CURLUPART_HOST)) &&
           urlPart(url, CURLUPART_PORT, CURLU_DEFAULT_PORT) == urlPart(otherUrl, CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

std::vector<std::string> splitString(const std::string& text, const std::string& delimiters)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true)
    {
        const std::string::size_type end =
            delimiters.empty() ? std::string::npos : text.find_first_of(delimiters, start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

namespace
{
// The major and minor numbers of a version text.
std::pair<int, int> versionNumbers(const std::string& version)
{
    const std::string::size_type point = version.find('.');
    if (point == std::string::npos)
        return {stringToInt(version), stringToInt(version)};
    return {stringToInt(version.substr(0, point)), stringToInt(version.substr(point + 1))};
}
} // namespace

bool isOlderVersion(const std::string& version, const std::string& otherVersion)
{
    const std::pair<int, int> first = versionNumbers(version);
    const std::pair<int, int> other = versionNumbers(otherVersion);
    return first.first < other.first || (first.first == other.first && first.second < other.second);
}

int stringToInt(const std::string& text)
{
    // A failed extraction stores 0 (no number) or the nearest bound of int
    // (a number out of range), which is the value wanted in both cases.
    std::istringstream stream(text);
    int value = 0;
    stream >> value;
    return value;
}
} // namespace DataServer
