#pragma once
// The data-server client's traffic and the small text work around it: one
// HTTP transfer whose answer lands in a string or in an open file, opening a
// page in the user's browser, splitting a text into fields, comparing two
// version texts and reading an integer. The functions know nothing of the
// server: the caller builds every URL, credentials text ("user:password",
// empty for none) and post-field text (empty for none).
//
// Every transfer goes through libcurl and blocks the calling thread, within a
// connect time-out and a total time-out, so that a silent or absent server
// never holds the caller for long; a download may report its progress (and be
// stopped) through a function the caller gives. An answer is held in memory
// only up to a small limit, a download is written only up to a large one, and
// only a few redirections are followed, and the headers of the answers are
// bounded too. Only http and https are spoken, downloads https only. Credentials are sent only over https with the server's certificate
// and host name verified: a transfer with credentials to any other URL is
// refused without a connection, and a redirect never carries them to another
// host, port or scheme.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace DataServer
{
// Status returned when no complete answer came back: no connection, a
// refused transfer, a time-out or an answer cut before its end.
const long NO_ANSWER = 0;

// Time limits of the transfers, in milliseconds.
struct C_HttpTimeouts
{
    long m_ConnectMs = 5000;    // to reach the server
    long m_RequestMs = 10000;   // a whole httpRequest
    long m_DownloadMs = 300000; // a whole httpDownload
};
const C_HttpTimeouts& getHttpTimeouts();
void setHttpTimeouts(const C_HttpTimeouts& timeouts);

// Size and count limits of the transfers.
struct C_HttpLimits
{
    long long m_AnswerBytes = 256 * 1024;              // body of an httpRequest (version and login texts)
    long long m_DownloadBytes = 512LL * 1024 * 1024;   // body of a download
    long m_Redirections = 5;                           // redirections followed by one transfer
    long long m_HeaderBytes = 64 * 1024;               // the answers' headers of one transfer
};
const C_HttpLimits& getHttpLimits();
void setHttpLimits(const C_HttpLimits& limits);

// Why a transfer gave no complete answer.
enum class TransferFailure
{
    None,             // a complete answer came back, whatever its status
    Refused,          // not a web address, or credentials that would not travel over verified https
    NoAnswer,         // no server, a failed exchange, or an answer cut before its end
    TimedOut,         // the time limit passed
    TooLarge,         // the body, or the headers, are longer than their limit
    Certificate,      // the server's certificate failed verification (expired, another host, unknown issuer)
    TooManyRedirects, // more redirections than the limit
    Cancelled,        // the caller's progress function stopped it
    NotWritten        // the body could not be written into the caller's file
};

// The end of a transfer: the status of the final answer (NO_ANSWER without a
// complete answer) and, without one, why.
struct C_TransferResult
{
    long m_Status = NO_ANSWER;
    TransferFailure m_Failure = TransferFailure::NoAnswer;
    // The reason the transfer library gives for a failure (a refused
    // certificate's, say); empty when it gives none.
    std::string m_Detail;
};

// Told, about every 50 ms while a download runs, the bytes received so far
// and the size the server announced (0 when it announced none); returns
// false to stop the download.
typedef std::function<bool(long long received, long long expected)> TransferProgress;

// A PEM file of the certificate authorities that https servers are checked
// against; empty (the default) uses the system's store.
const std::string& getCertificateAuthorities();
void setCertificateAuthorities(const std::string& pemFile);

// One transfer whose body lands in the returned string: a GET, or a POST of
// postFields unchanged when they are not empty. Returns the status of the
// final answer (redirections are followed) and its body; NO_ANSWER and
// whatever arrived when no complete answer came back (nothing when the body
// passed its limit). An error answer of the server (4xx, 5xx) is returned
// like any other.
std::pair<long, std::string> httpRequest(const std::string& url,
                                         const std::string& credentials,
                                         const std::string& postFields);
// The same, telling why no complete answer came back; body receives the answer.
C_TransferResult fetchAnswer(const std::string& url, const std::string& credentials, const std::string& postFields,
                             std::string& body);

// The same transfer with the body written into file, which the caller has
// opened for writing in binary mode and closes afterwards (it is neither
// opened, flushed nor closed here). Returns the status as httpRequest does.
long httpDownload(const std::string& url, FILE* file, const std::string& credentials, const std::string& postFields);
// The same, with at most maxBytes of body (a longer one ends the transfer;
// 0 takes the limits' download size), progress told to progress when it is
// set, and why no complete answer came back. The URL and every redirection
// must be https: a download never travels in clear.
C_TransferResult fetchToFile(const std::string& url, FILE* file, const std::string& credentials,
                             long long maxBytes, const TransferProgress& progress);

// libcurl's write callbacks of the two transfers. Each returns the number of
// bytes (of whole items) it kept; anything less makes libcurl end the transfer.
std::size_t writeToStringCallback(const char* data, std::size_t size, std::size_t count, std::string* body);
std::size_t writeToFileCallback(const char* data, std::size_t size, std::size_t count, FILE* file);

// Opens a URL or a document with the desktop's default application (a URL in
// the browser), through the platform's argument-vector opener.
void openUrl(const std::string& url);

// True for an absolute http or https URL with a host.
bool isWebUrl(const std::string& url);
// True for an absolute https URL with a host.
bool isSecureUrl(const std::string& url);
// True when both URLs name the same scheme, host and port.
bool isSameOrigin(const std::string& url, const std::string& otherUrl);

// The fields of text between characters of delimiters: every delimiter ends
// one field, so neighbouring delimiters give an empty field, a delimiter at
// the end gives an empty last field and an empty text gives one empty field.
std::vector<std::string> splitString(const std::string& text, const std::string& delimiters);

// True when version is older than otherVersion. Each text is cut at its first
// point into a major and a minor part (a text without a point uses the whole
// text for both), each read with stringToInt; majors are compared first, then
// minors, as integers ("9.4" is older than "9.10").
bool isOlderVersion(const std::string& version, const std::string& otherVersion);

// The share of a transfer received, from 0 to 1; 0 while the size is
// unknown (expected 0) and 1 at most.
double transferFraction(long long received, long long expected);
// What a progress bar shows of a transfer, in units of unitBytes bytes with
// one decimal and the unit's symbol: "12.3 MB" while the size is unknown,
// "12.3 / 45.6 MB (27 %)" once it is (the percentage rounded down).
std::string transferProgressText(long long received, long long expected, double unitBytes, const std::string& unit);
// The same in kilobytes (1000 bytes, kilobytes' symbol) while the size, or
// what came of an unannounced one, is below a megabyte, in megabytes
// (1000000 bytes) from there on, so that a small file does not show as 0.0.
std::string transferProgressText(long long received, long long expected, const std::string& kilobytes,
                                 const std::string& megabytes);

// The decimal integer at the start of text (leading white space skipped, an
// optional sign); 0 when the text does not begin with a number.
int stringToInt(const std::string& text);
} // namespace DataServer
