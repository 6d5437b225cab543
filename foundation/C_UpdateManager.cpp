#include "foundation/C_UpdateManager.h"

#include <curl/curl.h>

#include <algorithm>
#include <sstream>

namespace
{
const long TRANSFER_TIMEOUT_S = 5;
const long CONNECT_TIMEOUT_S = 5;
// The number is at the start of the body; a longer answer is not kept whole.
const std::size_t KEPT_BODY_BYTES = 256;
} // namespace

C_UpdateManager::C_UpdateManager(const std::string& url)
    : m_URL(url), m_IsAnswerValid(false), m_LastVersionNumber(-1.0), m_GlobalInitDone(false)
{
    if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK)
        return;
    m_GlobalInitDone = true;
    CURL* handle = curl_easy_init();
    if (handle == nullptr)
        return;
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, TRANSFER_TIMEOUT_S);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_S);
    // Time-outs without signals, so that a query never disturbs other threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // The address comes from the preferences: never let it reach local files
    // or other protocols.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_URL, m_URL.c_str());
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &C_UpdateManager::DecodeHTTPStream);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    const CURLcode result = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    if (result != CURLE_OK)
        return;

    // A valid answer begins with a decimal number (white space before it is
    // skipped); any other body is not an answer.
    std::istringstream body(m_Body);
    double number = 0.0;
    if (body >> number)
    {
        m_LastVersionNumber = number;
        m_IsAnswerValid = true;
    }
}

C_UpdateManager::~C_UpdateManager()
{
    if (m_GlobalInitDone)
        curl_global_cleanup();
}

std::size_t C_UpdateManager::DecodeHTTPStream(void* data, std::size_t size, std::size_t count, void* manager)
{
    C_UpdateManager* self = static_cast<C_UpdateManager*>(manager);
    const std::size_t length = size * count;
    if (self->m_Body.size() < KEPT_BODY_BYTES)
    {
        const std::size_t kept = std::min(length, KEPT_BODY_BYTES - self->m_Body.size());
        self->m_Body.append(static_cast<const char*>(data), kept);
    }
    return length;
}

double C_UpdateManager::getLastVersionNumber() const { return m_IsAnswerValid ? m_LastVersionNumber : -1.0; }
