#include "screens/editors/dataserver/HttpTransfer.h"

#include "platform/Platform.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

namespace DataServer
{
namespace
{
// How often a download with a progress function hands control back to it.
const int PROGRESS_INTERVAL_MS = 50;

C_HttpTimeouts& timeouts()
{
    static C_HttpTimeouts instance;
    return instance;
}

C_HttpLimits& limits()
{
    static C_HttpLimits instance;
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

// Where a transfer's body goes (a string or a file) and how much of it came.
struct Sink
{
    std::string* m_Body = nullptr;
    FILE* m_File = nullptr;
    long long m_Limit = 0;
    long long m_Received = 0;
    long long m_HeaderBytes = 0;
    bool m_TooLarge = false;
};

// Counts the answers' header bytes: beyond their limit the transfer ends.
std::size_t countHeader(const char*, std::size_t size, std::size_t count, Sink* sink)
{
    sink->m_HeaderBytes += static_cast<long long>(size * count);
    if (sink->m_HeaderBytes > limits().m_HeaderBytes)
    {
        sink->m_TooLarge = true;
        return 0;
    }
    return size * count;
}

std::size_t writeToSink(const char* data, std::size_t size, std::size_t count, Sink* sink)
{
    const long long bytes = static_cast<long long>(size * count);
    if (sink->m_Received + bytes > sink->m_Limit)
    {
        sink->m_TooLarge = true;
        return 0;
    }
    // The string callback counts bytes, the file callback whole items.
    const std::size_t written = sink->m_Body != nullptr ? writeToStringCallback(data, size, count, sink->m_Body)
                                                        : writeToFileCallback(data, size, count, sink->m_File) * size;
    sink->m_Received += static_cast<long long>(written);
    return written;
}

TransferFailure failureOf(CURLcode code, const Sink& sink)
{
    switch (code)
    {
    case CURLE_OK:
        return TransferFailure::None;
    case CURLE_OPERATION_TIMEDOUT:
        return TransferFailure::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
    // libcurl's own bound of one header line (its buffer refuses to grow).
    case CURLE_OUT_OF_MEMORY:
        return TransferFailure::TooLarge;
    case CURLE_TOO_MANY_REDIRECTS:
        return TransferFailure::TooManyRedirects;
    case CURLE_UNSUPPORTED_PROTOCOL: // a redirection to a scheme that is not allowed
        return TransferFailure::Refused;
    case CURLE_ABORTED_BY_CALLBACK:
        return TransferFailure::Cancelled;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
        return TransferFailure::Certificate;
    case CURLE_WRITE_ERROR:
        return sink.m_TooLarge ? TransferFailure::TooLarge : TransferFailure::NotWritten;
    default:
        return TransferFailure::NoAnswer;
    }
}

struct CurlMultiDeleter
{
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using CurlMulti = std::unique_ptr<CURLM, CurlMultiDeleter>;

// Runs a set-up transfer, handing control to progress between waits of at
// most PROGRESS_INTERVAL_MS; CURLE_ABORTED_BY_CALLBACK when progress stops it.
CURLcode performWithProgress(CURL* handle, const Sink& sink, const TransferProgress& progress)
{
    CurlMulti multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running > 0)
    {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
        {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (running == 0)
        {
            int left = 0;
            result = CURLE_RECV_ERROR;
            while (CURLMsg* message = curl_multi_info_read(multi.get(), &left))
                if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
                    result = message->data.result;
            break;
        }
        curl_off_t expected = -1;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        if (!progress(sink.m_Received, expected > 0 ? static_cast<long long>(expected) : 0))
            break;
        curl_multi_poll(multi.get(), nullptr, 0, PROGRESS_INTERVAL_MS, nullptr);
    }
    curl_multi_remove_handle(multi.get(), handle);
    return result;
}

// Sets up and runs one transfer into sink. The status of the final answer,
// or NO_ANSWER and why no complete answer came back.
C_TransferResult perform(const std::string& url, const std::string& credentials, const std::string& postFields,
                         long totalTimeoutMs, bool secureOnly, Sink& sink, const TransferProgress& progress)
{
    C_TransferResult refused;
    refused.m_Failure = TransferFailure::Refused;
    // Credentials go nowhere but to an https server whose certificate is checked.
    secureOnly = secureOnly || !credentials.empty();
    if (!isWebUrl(url) || (secureOnly && !isSecureUrl(url)))
        return refused;
    // The library may write the error buffer until the handle is cleaned up:
    // declared first, it ends after the handle.
    char reason[CURL_ERROR_SIZE] = "";
    CurlHandle owned(curl_easy_init());
    if (!owned)
        return C_TransferResult();
    CURL* handle = owned.get();

    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    if (!postFields.empty())
    {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(postFields.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, postFields.c_str());
    }
    // The addresses come from the preferences and from the server's answers:
    // nothing but the web protocols, and https only where credentials travel,
    // redirections included.
    const char* protocols = secureOnly ? "https" : "http,https";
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
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, limits().m_Redirections);
    // An announced size beyond the limit ends the transfer before its body;
    // the sink stops one that grows beyond it unannounced.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.m_Limit));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &writeToSink);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &countHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, reason);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeouts().m_ConnectMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
    // Time-outs without signals: the GUI thread's signal handling stays as it is.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);

    const CURLcode code = progress ? performWithProgress(handle, sink, progress) : curl_easy_perform(handle);
    C_TransferResult result;
    result.m_Failure = failureOf(code, sink);
    if (result.m_Failure != TransferFailure::None)
        result.m_Detail = reason[0] != '\0' ? std::string(reason) : std::string(curl_easy_strerror(code));
    // A time-out or a cut connection after the status line must not pass for
    // a complete answer of that status.
    if (result.m_Failure == TransferFailure::None)
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.m_Status);
    return result;
}
} // namespace

const C_HttpTimeouts& getHttpTimeouts() { return timeouts(); }

void setHttpTimeouts(const C_HttpTimeouts& newTimeouts) { timeouts() = newTimeouts; }

const C_HttpLimits& getHttpLimits() { return limits(); }

void setHttpLimits(const C_HttpLimits& newLimits) { limits() = newLimits; }

const std::string& getCertificateAuthorities() { return certificateAuthorities(); }

void setCertificateAuthorities(const std::string& pemFile) { certificateAuthorities() = pemFile; }

C_TransferResult fetchAnswer(const std::string& url, const std::string& credentials, const std::string& postFields,
                             std::string& body)
{
    body.clear();
    Sink sink;
    sink.m_Body = &body;
    sink.m_Limit = limits().m_AnswerBytes;
    const C_TransferResult result =
        perform(url, credentials, postFields, timeouts().m_RequestMs, false, sink, TransferProgress());
    // What came of an answer beyond its limit is not kept.
    if (result.m_Failure == TransferFailure::TooLarge)
        std::string().swap(body);
    return result;
}

std::pair<long, std::string> httpRequest(const std::string& url,
                                         const std::string& credentials,
                                         const std::string& postFields)
{
    std::pair<long, std::string> answer(NO_ANSWER, std::string());
    answer.first = fetchAnswer(url, credentials, postFields, answer.second).m_Status;
    return answer;
}

C_TransferResult fetchToFile(const std::string& url, FILE* file, const std::string& credentials,
                             long long maxBytes, const TransferProgress& progress)
{
    Sink sink;
    sink.m_File = file;
    sink.m_Limit = maxBytes > 0 ? maxBytes : limits().m_DownloadBytes;
    return perform(url, credentials, std::string(), timeouts().m_DownloadMs, true, sink, progress);
}

long httpDownload(const std::string& url, FILE* file, const std::string& credentials, const std::string& postFields)
{
    Sink sink;
    sink.m_File = file;
    sink.m_Limit = limits().m_DownloadBytes;
    return perform(url, credentials, postFields, timeouts().m_DownloadMs, false, sink, TransferProgress()).m_Status;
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

double transferFraction(long long received, long long expected)
{
    if (expected <= 0 || received <= 0)
        return 0.0;
    return received >= expected ? 1.0 : static_cast<double>(received) / static_cast<double>(expected);
}

std::string transferProgressText(long long received, long long expected, double unitBytes, const std::string& unit)
{
    const auto amount = [unitBytes](long long bytes) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / unitBytes);
        return std::string(text);
    };
    if (expected <= 0)
        return amount(received) + " " + unit;
    const long long percent = static_cast<long long>(std::floor(100.0 * transferFraction(received, expected)));
    return amount(received) + " / " + amount(expected) + " " + unit + " (" + std::to_string(percent) + " %)";
}

std::string transferProgressText(long long received, long long expected, const std::string& kilobytes,
                                 const std::string& megabytes)
{
    const double MEGABYTE = 1.0e6;
    const long long size = expected > 0 ? expected : received;
    return static_cast<double>(size) < MEGABYTE ? transferProgressText(received, expected, 1.0e3, kilobytes)
                                               : transferProgressText(received, expected, MEGABYTE, megabytes);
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
