#pragma once
// Asks an HTTP server for the number of the latest version of the application.
// The server answers with a plain text body that begins with the version
// number in decimal (for example 9.4); nothing after the number is read.

#include <cstddef>
#include <string>

class C_UpdateManager
{
public:
    // Performs the whole query (blocking): at most 5 s to connect and 5 s for
    // the whole transfer. Only http and https addresses are queried. Reports
    // nothing: a failure shows as getLastVersionNumber() == -1.
    explicit C_UpdateManager(const std::string& url);
    ~C_UpdateManager();

    C_UpdateManager(const C_UpdateManager&) = delete;
    C_UpdateManager& operator=(const C_UpdateManager&) = delete;

    // libcurl's write callback: keeps the beginning of the body.
    static std::size_t DecodeHTTPStream(void* data, std::size_t size, std::size_t count, void* manager);

    // The version number when the server answered one, else -1.
    double getLastVersionNumber() const;

private:
    const std::string& m_URL; // used during construction only
    bool m_IsAnswerValid;
    double m_LastVersionNumber;
    std::string m_Body; // the beginning of the answer, read once the transfer has ended
    bool m_GlobalInitDone;
};
