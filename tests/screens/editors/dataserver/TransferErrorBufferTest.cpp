// The transfer library may write a transfer's error buffer until the handle
// that holds it is cleaned up (libcurl's documentation of
// CURLOPT_ERRORBUFFER), so the buffer must live that long.
//
// The library's two entry points that concern the buffer are stood in for in
// this test program and hand every call on to the library: while the watch is
// on, the stand-in cleanup writes the buffer as the library may. A buffer
// that ended before the cleanup is then written after its end, which an
// AddressSanitizer build that checks the scope of locals (clang's) reports.

#include "screens/editors/dataserver/HttpTransfer.h"

#include "support/LocalHttpServer.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>

namespace
{
// What the stand-ins saw of the transfers made while the watch is on.
struct BufferWatch
{
    bool m_On = false;
    CURL* m_Handle = nullptr;
    char* m_Buffer = nullptr;
    int m_WrittenAtCleanup = 0;
};

BufferWatch& bufferWatch()
{
    static BufferWatch watch;
    return watch;
}

// The library's own entry point of that name.
template <class Function>
Function library(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

const char* const LAST_WORDS = "written by the library at the cleanup";
} // namespace

// Hands the option on with the type its number gives it (curl.h: CURLOPTTYPE_*).
// The signature is the library's own, an enumeration before the "...", as
// the library's own definition reads its arguments.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wvarargs"
#endif
extern "C" CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    typedef CURLcode (*SetOption)(CURL*, CURLoption, ...);
    typedef void (*AnyFunction)();
    static const SetOption forward = library<SetOption>("curl_easy_setopt");
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = forward(handle, option, va_arg(arguments, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
    {
        void* value = va_arg(arguments, void*);
        if (option == CURLOPT_ERRORBUFFER && bufferWatch().m_On)
        {
            bufferWatch().m_Handle = handle;
            bufferWatch().m_Buffer = static_cast<char*>(value);
        }
        result = forward(handle, option, value);
    }
    else if (option < CURLOPTTYPE_OFF_T)
        result = forward(handle, option, va_arg(arguments, AnyFunction));
    else if (option < CURLOPTTYPE_BLOB)
        result = forward(handle, option, va_arg(arguments, curl_off_t));
    else
        result = forward(handle, option, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

extern "C" void curl_easy_cleanup(CURL* handle)
{
    typedef void (*Cleanup)(CURL*);
    static const Cleanup forward = library<Cleanup>("curl_easy_cleanup");
    BufferWatch& watch = bufferWatch();
    if (watch.m_On && handle != nullptr && handle == watch.m_Handle && watch.m_Buffer != nullptr)
    {
        std::strcpy(watch.m_Buffer, LAST_WORDS);
        ++watch.m_WrittenAtCleanup;
    }
    forward(handle);
}

TEST(TransferErrorBuffer, LivesUntilTheTransferIsCleanedUp)
{
    using TestSupport::LocalHttpServer;
    LocalHttpServer server(LocalHttpServer::response(200, "answer"));
    const struct
    {
        const char* name;
        std::string url;
        long status;
    } cases[] = {
        {"an answer", server.url("/"), 200},
        {"no answer", "http://127.0.0.1:" + std::to_string(TestSupport::unusedLocalPort()) + "/", DataServer::NO_ANSWER},
    };
    for (const auto& c : cases)
    {
        bufferWatch() = BufferWatch();
        bufferWatch().m_On = true;
        std::string body;
        const DataServer::C_TransferResult result = DataServer::fetchAnswer(c.url, "", "", body);
        bufferWatch().m_On = false;
        EXPECT_EQ(bufferWatch().m_WrittenAtCleanup, 1) << c.name;
        EXPECT_EQ(result.m_Status, c.status) << c.name;
        // The reason was read before the cleanup wrote the buffer.
        EXPECT_EQ(result.m_Detail.find(LAST_WORDS), std::string::npos) << c.name;
    }
}
